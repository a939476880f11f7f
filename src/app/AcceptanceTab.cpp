/*
 * Builds the tab that shows a mix's acceptance values, fills it from the open mix and prints the
 * sheets for up to six batch masses. The open mix record is turned into the shared quality-control
 * record, and both the grids and the sheets are computed from that record together with the plant
 * and a batch mass. The record therefore has to be filled before anything is computed, and the
 * grids laid out before values are written into them. Saving a mix can also store the record and
 * its grading specification in the quality-control database. Options, stored batch masses and the
 * printed plant name pass through the settings, which the print code reads back.
 */
#include "app/AcceptanceTab.h"

#include <memory>
#include <stdexcept>

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/TfrmEditTallomere.h"
#include "calc/acceptance/GozaiHanteiFill.h"
#include "core/EntryKinds.h"
#include "core/NumberText.h"
#include "core/SettingsStore.h"
#include "core/windows/EntryFields.h"
#include "platform/CommandGuard.h"
#include "platform/Database.h"
#include "platform/DelphiFormat.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/NumberField.h"
#include "platform/print/PdfExport.h"
#include "print/acceptance/GokakuSheets.h"
#include "print/draw/CvDraw.h"
#include "print/preview/TPrevX.h"
#include "print/preview/TUpDown.h"
#include "print/preview/TfPrevgamen.h"
#include "print/preview/Tfprinterset.h"
#include "record/DesignUse.h"
#include "record/TPrintHaigoritu.h"
#include "registers/HinkanRyudoKikaku.h"
#include "registers/TGozaiDef.h"
#include "registers/TPlant.h"
#include "registers/windows/DropDownComboBox.h"
#include "registers/windows/RadioGroup.h"
#include "registers/windows/TfCyokinSetForm.h"

using platform::Dialogs;
using platform::OnCommand;

namespace {

// A reference into the shared mix record, not a copy: each use sees the mix as it stands at that
// moment.
TIPData &PData() { return PrintHaigoritu().PData; }

// The readers of these settings compare with exactly "True", so an empty or differently written
// value counts as off.
QString trueFalse(bool on) { return on ? QStringLiteral("True") : QStringLiteral("False"); }

// A bin name matches only as a whole and in one of these two spellings, full-width or half-width;
// "ガラス砂" would not count.
bool isGlass(const QString &s) { return s == QStringLiteral("ガラス") || s == QStringLiteral("ｶﾞﾗｽ"); }

// Gives a widget its object name and hands it back with its own type, so that creating, naming and
// storing it fit in one expression.
template <class T>
T *named(QWidget *parent, const char *name, T *w)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// Runs a store of the quality-control database; a failure is reported (never passed as success). False when the
// failure ends the command (the server cannot be reached): the command stores nothing more and says nothing more.
template <class Fn>
bool reportingStore(const QString &what, Fn fn)
{
    // The database error has to be caught before std::exception, because only it can tell whether
    // the failure ends the command. Any other failure is reported and returns true, so the caller
    // goes on with its remaining parts.
    try {
        fn();
        return true;
    } catch (const platform::DatabaseError &e) {
        Dialogs::error(what + QStringLiteral("\n") + e.message());
        return !e.endsCommand(); // the server cannot be reached: the other parts are not tried (said once)
    } catch (const std::exception &e) {
        Dialogs::error(what + QStringLiteral("\n") + QString::fromUtf8(e.what()));
        return true;
    }
}

} // namespace

// The window is the parent of this object, while the widgets made here belong to the page or to a
// box on it. Values are not loaded here: the grids are filled when a mix is opened or saved, the
// print fields by FillPrintControls.
TAcceptanceTab::TAcceptanceTab(TfrmEditTallomere &window, QWidget *page) : QObject(&window), w_(window)
{
    // A page that already has a vertical layout keeps it and the tab's rows are appended; a second
    // layout on the same widget would be refused by Qt.
    auto *v = qobject_cast<QVBoxLayout *>(page->layout());
    if (!v)
        v = new QVBoxLayout(page);
    Label42 = named(page, "Label42", new QLabel(QStringLiteral("合格判定値"), page));
    v->addWidget(Label42);

    auto *top = new QHBoxLayout;
    auto *grids = new QVBoxLayout;
    // Grids 17 and 18 are obtained from the window and only moved onto this page; the other
    // methods go on reaching them through w_.Ad.
    w_.Ad(17)->setParent(page);
    w_.Ad(18)->setParent(page);
    grids->addWidget(w_.Ad(17), 0, Qt::AlignLeft);
    grids->addWidget(w_.Ad(18), 0, Qt::AlignLeft);
    // Why a value has no band (its formula does not hold for this mix), where the values stand.
    HanteiReason = named(page, "HanteiReason", new QLabel(page));
    HanteiReason->setWordWrap(true);
    HanteiReason->setStyleSheet(QStringLiteral("color: #c00000;"));
    HanteiReason->hide();
    grids->addWidget(HanteiReason);
    top->addLayout(grids, 1);
    auto *symbols = new QGridLayout;
    const char *const captions[] = {"W=", "Wa=", "A=", "F=", "S=", "G=", "H=", "W'="};
    // Addresses of the member pointers, so that the loop can assign the members themselves. The
    // order has to match the captions above and the symbols array in showResult, which fills the
    // same eight fields by position.
    QLineEdit **edits[] = {&Edit27, &Edit28, &Edit29, &Edit30, &Edit31, &Edit32, &Edit33, &Edit34};
    for (int i = 0; i < 8; ++i) {
        *edits[i] = named(page, QStringLiteral("Edit%1").arg(27 + i).toLatin1().constData(), new QLineEdit(page));
        (*edits[i])->setReadOnly(true);
        (*edits[i])->setMaximumWidth(90);
        symbols->addWidget(new QLabel(QString::fromUtf8(captions[i]), page), i, 0);
        symbols->addWidget(*edits[i], i, 1);
    }
    top->addLayout(symbols);
    v->addLayout(top);

    auto *options = new QGridLayout;
    CheckBox12 = named(page, "CheckBox12", new QCheckBox(QStringLiteral("新材は小数点第1位表示とする"), page));
    CheckBox13 = named(page, "CheckBox13",
                       new QCheckBox(QStringLiteral("2.36mm直近ホットビンは常に最終ビンの手前のビンまでの累計"), page));
    CheckBox15 = named(page, "CheckBox15", new QCheckBox(QStringLiteral("R材を最終ビン計量値に累積する"), page));
    CheckBox14 = named(page, "CheckBox14", new QCheckBox(QStringLiteral("顔料を除く"), page));
    CheckBox23 = named(page, "CheckBox23", new QCheckBox(QStringLiteral("描画を石粉+顔料にする"), page));
    Button31 = named(page, "Button31", new QPushButton(QStringLiteral("2.36直近設定"), page));
    options->addWidget(CheckBox12, 0, 0);
    options->addWidget(CheckBox13, 0, 1);
    options->addWidget(CheckBox15, 1, 0);
    options->addWidget(CheckBox14, 1, 1);
    options->addWidget(CheckBox23, 2, 0);
    options->addWidget(Button31, 2, 1, Qt::AlignLeft);
    v->addLayout(options);

    auto *printRow = new QHBoxLayout;
    auto *mass = named(page, "GroupBox10", new QGroupBox(QStringLiteral("計量重量"), page));
    auto *mg = new QGridLayout(mass);
    const char *const boxNames[] = {"CheckBox16", "CheckBox17", "CheckBox18", "CheckBox19", "CheckBox21", "CheckBox22"};
    const char *const editNames[] = {"Edit35", "Edit36", "Edit37", "Edit38", "Edit40", "Edit41"};
    QCheckBox **boxes[] = {&CheckBox16, &CheckBox17, &CheckBox18, &CheckBox19, &CheckBox21, &CheckBox22};
    QLineEdit **masses[] = {&Edit35, &Edit36, &Edit37, &Edit38, &Edit40, &Edit41};
    for (int i = 0; i < 6; ++i) {
        *boxes[i] = named(mass, boxNames[i], new QCheckBox(mass));
        *masses[i] = named(mass, editNames[i], new QLineEdit(mass));
        (*masses[i])->setMaximumWidth(80);
        // Three pairs to a row, each pair taking two columns: i = 4 gives row 1, with the box in
        // column 2 and its mass in column 3.
        mg->addWidget(*boxes[i], i / 3, (i % 3) * 2);
        mg->addWidget(*masses[i], i / 3, (i % 3) * 2 + 1);
    }
    // The first mass is the plant's own batch, put here by SetPlantBatch and FillPrintControls. It
    // is not typed, so the number rule below starts at index 1.
    Edit35->setReadOnly(true);
    // The stored batch masses are numbers the sheets compute with, each more than zero.
    for (int i = 1; i < 6; ++i)
        platform::SetNumberField(*masses[i], QStringLiteral("計量重量（%1）").arg(i + 1),
                                 KindRule(EntryKind::Mass, platform::kPositive));
    Button29 = named(mass, "Button29", new QPushButton(QStringLiteral("全ﾁｪｯｸ"), mass));
    Button30 = named(mass, "Button30", new QPushButton(QStringLiteral("全ﾁｪｯｸ外"), mass));
    mg->addWidget(Button29, 2, 0, 1, 3);
    mg->addWidget(Button30, 2, 3, 1, 3);
    printRow->addWidget(mass);
    RadioGroup2 = new TRadioGroup(QStringLiteral("RadioGroup2"), QStringLiteral("印刷"),
                                  {QStringLiteral("判定値のみ"), QStringLiteral("計算表のみ"), QStringLiteral("両方印刷")},
                                  1, page);
    // Index 2 prints both sheets. HinkanMakePreview works with these indexes, so the order of the
    // captions must not change without it.
    RadioGroup2->setItemIndex(2);
    printRow->addWidget(RadioGroup2);
    auto *plantBox = new QVBoxLayout;
    CheckBox20 = named(page, "CheckBox20", new QCheckBox(QStringLiteral("入力したプラント名で印刷する"), page));
    Edit39 = named(page, "Edit39", new QLineEdit(page));
    // Printed in the sheet's header in place of the plant's name, which the sheet fits to its cell: a print name,
    // kept in the settings, which hold a text of any length.
    SetEntryField(Edit39, EntryKind::PrintName, QStringLiteral("プラント印刷名"));
    plantBox->addWidget(CheckBox20);
    plantBox->addWidget(new QLabel(QStringLiteral("プラント印刷名"), page));
    plantBox->addWidget(Edit39);
    BitBtn5 = named(page, "BitBtn5", new QPushButton(QStringLiteral("印刷"), page));
    plantBox->addWidget(BitBtn5);
    printRow->addLayout(plantBox);
    printRow->addStretch();
    v->addLayout(printRow);

    // The signal is clicked, not toggled: MakeAd1718 sets this box and CheckBox13 from the
    // settings with setChecked, which then neither writes the setting again nor starts a
    // computation. The setting is written before the computation because the options are built
    // from the settings.
    OnCommand(CheckBox12, &QCheckBox::clicked, this, [this] {
        checkBoxToSetting(CheckBox12, "GokakuHanteiti_V1keta");
        CopyHanteiToForm();
    });
    OnCommand(CheckBox13, &QCheckBox::clicked, this, [this] {
        checkBoxToSetting(CheckBox13, "GokakuHanteiti_236mmChokkin_is_always_Second_from_endbin");
        CopyHanteiToForm();
    });
    OnCommand(CheckBox14, &QCheckBox::clicked, this, [this] {
        checkBoxToSetting(CheckBox14, "GokakuHanteiti_GNARYONASI");
        CopyHanteiToForm();
    });
    // This state is not stored in the settings; Gokakuhantei2 takes it straight from the box at
    // each computation.
    OnCommand(CheckBox15, &QCheckBox::clicked, this, [this] { CopyHanteiToForm(); });
    // Only the printed sheet uses this choice, through SheetData, so the grids need no new
    // computation.
    OnCommand(CheckBox23, &QCheckBox::clicked, this, [this] { checkBoxToSetting(CheckBox23, "GokakuHanteiti_GANRYOMOJI"); });
    OnCommand(CheckBox20, &QCheckBox::clicked, this, [this] { checkBoxToSetting(CheckBox20, "GOUKAKUPLANTNAMECHECK"); });
    OnCommand(Button29, &QPushButton::clicked, this, [this] {
        for (QCheckBox *b : {CheckBox16, CheckBox17, CheckBox18, CheckBox19, CheckBox21, CheckBox22})
            b->setChecked(true);
    });
    OnCommand(Button30, &QPushButton::clicked, this, [this] {
        for (QCheckBox *b : {CheckBox16, CheckBox17, CheckBox18, CheckBox19, CheckBox21, CheckBox22})
            b->setChecked(false);
    });
    OnCommand(Button31, &QPushButton::clicked, this, [this] { ChooseInji236Chokin(PData().Plant, &w_); });
    OnCommand(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
}

void TAcceptanceTab::checkBoxToSetting(QCheckBox *box, const char *setting)
{
    WriteSettingString(QString::fromLatin1(setting), trueFalse(box->isChecked()));
}

// --- the quality-control record ------------------------------------------------------------------------------

void TAcceptanceTab::setMethodCaption()
{
    // For a mix with RCheck the caption names the calculation method: the setting "0" gives the
    // first, and any other value, an empty one included, gives the second. The one-decimal option
    // is offered only without RCheck.
    if (w_.RCheck()) {
        const QString method = ReadSettingString(QStringLiteral("GoukakuHanteiKeisan"));
        Label42->setText(method == QStringLiteral("0")
                             ? QStringLiteral("合格判定値計算方法：[プラント再生舗装技術指針]")
                             : QStringLiteral("合格判定値計算方法：[舗装再生便覧(R06)]"));
        CheckBox12->hide();
    } else {
        Label42->setText(QStringLiteral("合格判定値計算"));
        CheckBox12->show();
    }
}

void TAcceptanceTab::fill(bool save)
{
    // The record is built from an empty one and then replaces the shared record as a whole, so
    // nothing of the mix shown before stays in it. If the filling throws, the shared record is
    // left as it was.
    TGouzaiD g{};
    g.Ruiseki = QStringLiteral("cbUnChecked");
    FillGozaiHantei(g, PData(), {save});
    GozaiDef().GouzaiData = g;
}

void TAcceptanceTab::MakeGozaiHantei(const QString &Name)
{
    Q_UNUSED(Name); // the record is made from the mix record itself
    // Opening a mix and printing both come through here. The record is rebuilt without the save
    // option, so the mix's own quality-control data is not stored; only a missing grading
    // specification may be.
    setMethodCaption();
    fill(false);
    // Opening a mix adds its 粒度規格 to the quality-control side when missing, and never replaces one there.
    const QString spec = PData().MainRyudo.RyudoKikakuName.str();
    if (!spec.isEmpty()) {
        // The result is not needed: whatever happens to the specification, the values are still
        // shown, since they come from the record in memory.
        reportingStore(QStringLiteral("品質管理の粒度規格を登録できませんでした。"), [&] {
            TRyudoKikaku &k = HinkanRyudoKikaku();
            if (!k.Exists(spec)) {
                // PutData2 is given only the name, so the bands have to be in the shared register
                // object before the call.
                k.kikakuti = MixRyudoBands(PData());
                k.PutData2(spec);
            }
        });
    }
    showValues();
}

void TAcceptanceTab::showValues()
{
    // The layout comes first: it sets the number of columns, writes the headings and clears the
    // old cells that showResult then fills. A failure of the computation becomes a warning, so the
    // caller goes on, for example to store the record in SaveGozaiHantei.
    MakeAd1718();
    try {
        CopyHanteiToForm();
    } catch (const std::exception &e) {
        Dialogs::warning(QString::fromUtf8(e.what()));
    }
}

void TAcceptanceTab::SaveGozaiHantei(const QString &Name)
{
    Q_UNUSED(Name);
    setMethodCaption();
    // An empty setting or 2 asks the user, 1 declines without asking, and any other value, such as
    // 0, updates without asking.
    const QString select = ReadSettingString(QStringLiteral("GozaiDefUpdateSelect"));
    bool update = true;
    if (select.isEmpty() || StrToIntOrZero(select) == 2)
        update = Dialogs::yesNo(QStringLiteral("品質管理の合材データを更新しますか？"));
    else if (StrToIntOrZero(select) == 1)
        update = false;
    // Without an update nothing is stored on the quality-control side, but the tab shows the values of the mix just
    // saved, as opening it shows them: a design run that ends with its save leaves the tab filled.
    if (!update) {
        fill(false);
        showValues();
        return;
    }
    fill(true);
    const QString spec = PData().MainRyudo.RyudoKikakuName.str();
    if (!spec.isEmpty()) {
        const bool goOn = reportingStore(QStringLiteral("品質管理の粒度規格を保存できませんでした。"), [&] {
            TRyudoKikaku &k = HinkanRyudoKikaku();
            k.kikakuti = MixRyudoBands(PData());
            k.PutData2(spec);
            k.GetData2(spec);
        });
        // False means that the server cannot be reached. The command stops here, before the values
        // are shown and before a second store would report the same failure again.
        if (!goOn)
            return;
    }
    // The values are shown before the record is stored, so a failed store still leaves the tab
    // with the figures of the mix just saved.
    showValues();
    reportingStore(QStringLiteral("品質管理の合材データを保存できませんでした。"), [] { GozaiDef().PutData(); });
}

// --- computation and grids -----------------------------------------------------------------------------------

TIoutPutGokakuHanteiti TAcceptanceTab::Gokakuhantei() { return Gokakuhantei2(PData().Plant.Batch.str()); }

// The mix's side comes from the shared record, so fill must have run for the open mix before this.
// Only the batch mass differs from call to call, which lets one record serve the screen and every
// printed batch.
TIoutPutGokakuHanteiti TAcceptanceTab::Gokakuhantei2(const QString &BatchData)
{
    const auto options = TGokakuHanteiOptions::FromSettings(CheckBox15->isChecked(), CheckBox14->isChecked());
    return ::Gokakuhantei(GozaiDef().GouzaiData, PData().Plant, BatchData, options);
}

// Prepares both grids for the open mix's plant, with empty value cells, and brings two option
// boxes in line with the settings. It has to run again whenever the plant's bins may have changed.
void TAcceptanceTab::MakeAd1718()
{
    // A zoom that is not above zero would give columns without width, so 1.0 stands in for it.
    const double z = w_.DispZoomF > 0 ? w_.DispZoomF : 1.0;
    platform::Grid *a = w_.Ad(17);
    a->setRowCount(4);
    a->clearNormalCells();
    // Besides the bins there is one column for the row names and five for the fixed headings,
    // hence the 6: four bins make 10 columns. Without named bins the grid keeps its column count,
    // and the heading loop below stops at that count.
    const QStringList bins = NamedBins(PData().Plant);
    if (!bins.isEmpty())
        a->setColCount(int(bins.size()) + 6);
    for (int c = 0; c < a->colCount(); ++c) {
        a->setColWidths(c, int((c == 0 ? 90 : 80) * z));
        for (int r = 0; r < 4; ++r)
            a->setAlignments(c, r, c == 0 || r == 0 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    }
    a->setCells(0, 1, QStringLiteral("配合率(%)"));
    a->setCells(0, 2, QStringLiteral("重量(kg)"));
    a->setCells(0, 3, QStringLiteral("累計(kg)"));
    // This order is the index order of the result arrays: the bins from 0, then the five fixed
    // entries from n to n + 4. A heading moved here would stand over another entry's figures.
    QStringList heads = bins;
    heads << QStringLiteral("再生") << QStringLiteral("石粉") << QStringLiteral("アス") << QStringLiteral("添加剤")
          << QStringLiteral("合計");
    for (int i = 0; i < heads.size() && i + 1 < a->colCount(); ++i)
        a->setCells(i + 1, 0, heads[i]);
    CheckBox12->setChecked(ReadSettingString(QStringLiteral("GokakuHanteiti_V1keta")) == QStringLiteral("True"));
    CheckBox13->setChecked(
        ReadSettingString(QStringLiteral("GokakuHanteiti_236mmChokkin_is_always_Second_from_endbin")) ==
        QStringLiteral("True"));

    platform::Grid *b = w_.Ad(18);
    b->setRowCount(7);
    b->setColCount(3);
    b->clearNormalCells();
    for (int c = 0; c < 3; ++c) {
        b->setColWidths(c, int((c == 0 ? 130 : 180) * z));
        for (int r = 0; r < 7; ++r)
            b->setAlignments(c, r, c == 0 || r == 0 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    }
    // Row r of this list becomes grid row r + 1, and showResult addresses its cells by these fixed
    // row numbers.
    const char *const rows[] = {"骨材累計最終ビン", "2.36直近ﾎｯﾄﾋﾞﾝ", "石粉", "新アス+添加剤", "再生混合物累計", "再生骨材累計"};
    for (int r = 0; r < 6; ++r)
        b->setCells(0, r + 1, QString::fromUtf8(rows[r]));
    b->setCells(1, 0, QStringLiteral("合格判定値Ⅰ"));
    b->setCells(2, 0, QStringLiteral("合格判定値Ⅱ"));
}

// The screen's version uses the plant's own batch and also updates the reason line below the
// grids.
void TAcceptanceTab::CopyHanteiToForm() { showResult(Gokakuhantei(), true); }

// The printing version puts one batch's figures into the grids but leaves the reason line alone.
void TAcceptanceTab::CopyHanteiToForm2(const QString &BatchData) { showResult(Gokakuhantei2(BatchData), false); }

// Writes one result into both grids and the symbol fields. The grids must already have the layout
// of the same plant, because the column of each figure is found by counting its bins.
void TAcceptanceTab::showResult(const TIoutPutGokakuHanteiti &r, bool screen)
{
    const TGouzaiD &g = GozaiDef().GouzaiData;
    const int kind = GokakuKindNo(g.Kosyu.str());
    const QString m = GokakuMask(GozaiRCheck(g));
    // Without a bin's mass nothing was computed: no mass, share or symbol is shown as if it had been.
    const bool computed = r.Wa != 0;
    // Gives an empty text instead of a number when nothing was computed, so the cells are
    // overwritten with blanks and old figures do not remain.
    auto F = [&](double x) { return computed ? platform::FormatFloat(m, x) : QString(); };
    const QStringList bins = NamedBins(PData().Plant);
    const int n = int(bins.size());
    platform::Grid *a = w_.Ad(17);
    // Runs over the bins and the five fixed entries: with four bins e goes from 0 to 8 and fills
    // columns 1 to 9.
    for (int e = 0; e <= n + 4; ++e) {
        a->setCells(e + 1, 1, F(r.Haigoritu[e]));
        a->setCells(e + 1, 2, F(r.Jyuryo[e]));
        // On the screen a glass bin shows its own mass in the cumulative row instead of the
        // running total. The test e < n keeps the fixed entries, which have no bin name, from
        // being looked up in bins.
        const bool glass = screen && e < n && isGlass(bins[e]);
        a->setCells(e + 1, 3, F(glass ? r.Jyuryo[e] : r.Ruikei[e]));
    }
    platform::Grid *b = w_.Ad(18);
    // Each pair is column, then row. Column 2 has no value in rows 1 and 5, so those cells keep
    // the blank that MakeAd1718 left.
    const std::pair<std::pair<int, int>, const TGokakuHanteiRslt *> cells[] = {
        {{1, 1}, &r.Ryudo1_1}, {{1, 2}, &r.Ryudo1_2},  {{2, 2}, &r.Ryudo2},    {{1, 3}, &r.IsikoRyo1},
        {{2, 3}, &r.IsikoRyo2}, {{1, 4}, &r.AsRyo1},   {{2, 4}, &r.AsRyo2},    {{1, 5}, &r.Saisei1_1},
        {{1, 6}, &r.Saisei1_2}, {{2, 6}, &r.Saisei2}};
    for (const auto &[cell, value] : cells)
        b->setCells(cell.first, cell.second, HanteiCellText(*value, m));
    // Matched by position with the fields below and with the captions set in the constructor.
    const double symbols[] = {r.W, r.Wa, r.A, r.F, r.S, r.G, r.R, r.WD};
    QLineEdit *edits[] = {Edit27, Edit28, Edit29, Edit30, Edit31, Edit32, Edit33, Edit34};
    for (int i = 0; i < 8; ++i)
        edits[i]->setText(F(symbols[i]));
    // Kind 1 shows no values in the first two rows. They are blanked after the loop above, which
    // would otherwise write them again.
    if (kind == 1)
        for (auto [c, row] : {std::pair{1, 1}, {1, 2}, {2, 1}, {2, 2}})
            b->setCells(c, row, QString());
    if (screen) {
        HanteiReason->setText(r.impossible);
        HanteiReason->setVisible(!r.impossible.isEmpty());
    }
}

// --- printing ------------------------------------------------------------------------------------------------

std::vector<std::pair<QCheckBox *, QLineEdit *>> TAcceptanceTab::batchSlots() const
{
    // The order here is the order in which the ticked batches are printed. The first slot is the
    // plant's own batch, the other five are the masses kept in the settings.
    return {{CheckBox16, Edit35}, {CheckBox17, Edit36}, {CheckBox18, Edit37},
            {CheckBox19, Edit38}, {CheckBox21, Edit40}, {CheckBox22, Edit41}};
}

// Gathers all that the drawing routines need for one batch. The result is computed anew from the
// record and the given mass, not read back from the grids, where it is already formatted text.
print::TGokakuSheetData TAcceptanceTab::SheetData(const QString &BatchData)
{
    print::TGokakuSheetData d;
    d.r = Gokakuhantei2(BatchData);
    const TGouzaiD &g = GozaiDef().GouzaiData;
    const TIPlant &plant = PData().Plant;
    d.bins = NamedBins(plant);
    // The sheet marks the first weighing as the plant window shows it (an empty one is "細骨計量").
    d.syokiKeiryo = CoarseFirst(plant) ? QStringLiteral("1") : QStringLiteral("0");
    // Both the choice and the name are read from the settings, not from the fields on the tab;
    // BitBtn5Click stores them before any sheet is made.
    d.plantName = ReadSettingString(QStringLiteral("GOUKAKUPLANTNAMECHECK")) == QStringLiteral("True")
                      ? ReadSettingString(QStringLiteral("GOUKAKUPLANTNAME"))
                      : plant.PlantName.str();
    d.printName = g.PrintName.str();
    d.batch = BatchData;
    d.defNo = GokakuKindNo(g.Kosyu.str());
    d.recycled = GozaiRCheck(g);
    d.mask = GokakuMask(d.recycled);
    d.ganryoMoji = ReadSettingString(QStringLiteral("GokakuHanteiti_GANRYOMOJI")) == QStringLiteral("True");
    d.keisanMethod = ReadSettingString(QStringLiteral("GoukakuHanteiKeisan"));
    return d;
}

// Checks, stores the print fields, has the use of the design confirmed, rebuilds the record and
// only then opens the print dialog. A refusal on the way ends the command before a sheet is drawn,
// but the fields stored by then stay stored.
void TAcceptanceTab::BitBtn5Click()
{
    // A batch mass still being typed is checked before anything is stored or printed.
    if (!platform::CheckNumberFields(Edit36->parentWidget()))
        return;
    // The plant's own batch in Edit35 is left out because it comes from the plant. The numbering
    // is by position, Edit36 to key 1 and Edit41 to key 5, and FillPrintControls reads the keys
    // back in the same order.
    QLineEdit *stored[] = {Edit36, Edit37, Edit38, Edit40, Edit41};
    for (int i = 0; i < 5; ++i)
        WriteSettingString(QStringLiteral("GOUKAKUHANTEIBATH%1").arg(i + 1), stored[i]->text());
    WriteSettingString(QStringLiteral("GOUKAKUPLANTNAME"), Edit39->text());
    WriteSettingString(QStringLiteral("GOUKAKUPLANTNAMECHECK"), trueFalse(CheckBox20->isChecked()));
    // The acceptance values follow from the design's hot-bin ratios: the design is judged as every print judges it.
    if (!ConfirmDesignUse(QStringLiteral("印刷")))
        return;
    GozaiPlant().GetDefaultPlantData();
    // The sheets print what the open mix gives, never a record left by another product or a declined update.
    const QString name = w_.mixNameBoxText();
    MakeGozaiHantei(name);
    // Ratios that are no blend give no acceptance value: no sheet is printed from them.
    if (const QString why = HotBinTableImpossible(GozaiDef().GouzaiData); !why.isEmpty())
        throw platform::CommandError(why + QStringLiteral("合格判定値の表は印刷しません。"));
    // Nor is a sheet printed for a batch that gives no figure at all (no bin ratio, a batch mass not above 0).
    for (const auto &[box, edit] : batchSlots())
        if (box->isChecked())
            if (const TIoutPutGokakuHanteiti r = Gokakuhantei2(edit->text()); r.Wa == 0)
                throw platform::CommandError(r.impossible + QStringLiteral("\n合格判定値の表は印刷しません。"));
    // One dialog object serves the whole loop, so it comes back as the user left it after each
    // preview.
    auto settings = std::make_unique<print::Tfprinterset>(&w_);
    // The sheets are centred by the portrait margins: no other one keeps them on the paper.
    settings->SetShiftRooms(print::ShiftRoom{}, print::GokakuMarginRoom());
    // OK prints and ends the loop, Yes shows a preview and returns to the dialog, and any other
    // result leaves without printing.
    for (;;) {
        const int result = settings->showModal();
        if (result == platform::mrOk) {
            HinkanMakePreview(1, pdfFile);
            break;
        }
        if (result != platform::mrYes)
            break;
        HinkanMakePreview(0, pdfFile);
    }
    settings.reset();
    // Each printed or previewed batch has put its own figures into the grids. Making the record
    // again brings back the values for the plant's own batch.
    MakeGozaiHantei(name);
}

// Draws the sheets of all ticked batches into one document, then prints it when mode is not 0 or
// shows it in the preview window when mode is 0. With a PDF path given, the file is written in
// both cases.
void TAcceptanceTab::HinkanMakePreview(int mode, const QString &pdf)
{
    auto window = std::make_unique<print::TfPrevgamen>(&w_);
    print::TPrevX &prev = *window->PrevX1;
    // A laboratory PC often has no printer set up: the sheets are still previewed and written as PDF, on the
    // paper the centimetre routines assume then; only printing asks for a printer.
    prev.SetPreviewWithoutPrinter(true);
    prev.SetTitle(QStringLiteral("計量自記記録の合格判定値計算表"));
    const QString font = ReadSettingString(QStringLiteral("hin_prnfont2"));
    window->FontName = font.isEmpty() ? QStringLiteral("ＭＳ ゴシック") : font;
    // The origins are shared by the drawing routines rather than kept in the window, so they are
    // set from the margin settings again for each document.
    print::CmOriginX2 = print::GokakuOriginX(StrToIntOrZero(ReadSettingString(QStringLiteral("hin_YohakuX2"))));
    print::CmOriginY2 = print::GokakuOriginY(StrToIntOrZero(ReadSettingString(QStringLiteral("hin_YohakuY2"))));
    print::CvInitFromPrinter2();
    prev.SetZoomScale(60);
    prev.BeginDoc();
    // The ticked batches are counted beforehand so that the loop can tell the last one and not end
    // the document with an empty page.
    int ticked = 0;
    for (const auto &[box, edit] : batchSlots())
        ticked += box->isChecked() ? 1 : 0;
    int count = 0;
    const int which = RadioGroup2->itemIndex();
    for (const auto &[box, edit] : batchSlots()) {
        if (!box->isChecked())
            continue;
        const QString batch = edit->text();
        // Shows the batch's figures in the tab's grids as well; the sheet itself takes its figures
        // from SheetData.
        CopyHanteiToForm2(batch);
        const print::TGokakuSheetData d = SheetData(batch);
        // Index 0 draws only the acceptance values, 1 only the calculation table and 2 both, each
        // on its own page. Two ticked batches give four pages with 2, and two pages with 0 or 1.
        if (which == 2 || which == 0) {
            print::PrintGokakuhanteitiForm(prev, window->FontName, d);
            print::PrintGokakuhanteitiData(prev, window->FontName, d);
        }
        if (which == 2)
            prev.NewPage();
        if (which != 0) {
            print::PrintKeisanHyoForm(prev, window->FontName, d);
            print::PrintKeisanHyoData(prev, window->FontName, d);
        }
        ++count;
        // A new page is begun only while more ticked batches follow: with two ticked, after the
        // first (count 1) but not after the second (count 2).
        if (ticked != count)
            prev.NewPage();
    }
    prev.EndDoc();
    window->Edit1->setText(QString::number(prev.PageNumber()));
    window->UpDown1->SetMax(prev.PageCount());
    // Written after EndDoc, when the document is complete, and before printing or showing: a file
    // that cannot be written throws, and then neither of them happens.
    if (!pdf.isEmpty()) {
        QString error;
        if (!platform::writePdf(prev.Document(), pdf, &error))
            throw std::runtime_error(QStringLiteral("PDFを書き込めませんでした。%1").arg(error).toStdString());
    }
    if (mode != 0) {
        // The range is set to the whole document, so all ticked batches are printed at once.
        prev.SetFromPage(1);
        prev.SetToPage(prev.PageCount());
        prev.Print();
    } else {
        window->showModal();
    }
}

// --- start-up and the header ---------------------------------------------------------------------------------

void TAcceptanceTab::FillPrintControls(const QString &plantBatch)
{
    // Same order as in BitBtn5Click, so each mass returns to the field it was stored from. Edit35
    // takes the plant's batch from the caller, and its box is ticked so that a print has a batch
    // from the start.
    QLineEdit *stored[] = {Edit36, Edit37, Edit38, Edit40, Edit41};
    Edit35->setText(plantBatch);
    for (int i = 0; i < 5; ++i)
        stored[i]->setText(ReadSettingString(QStringLiteral("GOUKAKUHANTEIBATH%1").arg(i + 1)));
    Edit39->setText(ReadSettingString(QStringLiteral("GOUKAKUPLANTNAME")));
    CheckBox16->setChecked(true);
}

// Changes only the mass that would be printed. The grids follow the batch in the mix record's
// plant and change with the next computation.
void TAcceptanceTab::SetPlantBatch(const QString &batch) { Edit35->setText(batch); }

// Empties the eight symbol fields only; the grids and the reason line keep their contents.
void TAcceptanceTab::FormClear()
{
    for (QLineEdit *e : {Edit27, Edit28, Edit29, Edit30, Edit31, Edit32, Edit33, Edit34})
        e->clear();
}
