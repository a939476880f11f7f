/*
 * Lets the user enter the extraction test values of the current mix record and compare them with
 * the combined gradation. Each showing rebuilds the grid, hides the columns that have no sieve,
 * loads the record and draws the chart. From then on the grid holds the working values: the chart,
 * the over-100 check, the simulation exchange and the store all read its cells, and a column width
 * of 0 marks a column without a sieve. The record and the remembered specification text change
 * only when the step is left with mrOk.
 */
#include "calc/sitemix/TFormSikenneriChusyutu.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "calc/mix/BlendGradation.h"
#include "calc/sitemix/TGenbaHaigoSiken.h"
#include "calc/sitemix/TSikenneriChusyutu.h"
#include "calc/sitemix/TfAsCyusyutuSIMForm.h"
#include "core/EntryKinds.h"
#include "core/SettingsStore.h"
#include "core/Sieves.h"
#include "core/SystemInfo.h"
#include "core/windows/EntryFields.h"
#include "platform/CommandGuard.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/GridClipboardMenu.h"
#include "platform/NumberField.h"
#include "record/TPrintHaigoritu.h"

namespace {

// Column 0 holds the asphalt content and columns 1 to 18 the sieves, so column c goes with index c
// - 1 of the record's arrays and of sieves_.
constexpr int kSikenneriChusyutuCols = 19;
constexpr int kTitleRow = 2;
constexpr int kExtractedRow = 3;
constexpr int kCombinedRow = 4;
// StepLeaving writes this setting and Button2Click reads it back, so both must use the same key.
const QString kSpecSetting = QStringLiteral("OldSinnyudoKikaku");

} // namespace

TFormSikenneriChusyutu::TFormSikenneriChusyutu(QWidget *parent)
    : TDesignStepForm(parent, QStringLiteral("FormSikenneriChusyutu"), QStringLiteral("試験練り混合物の抽出試験"))
{
    using platform::NewControl;
    BackButton->setObjectName(QStringLiteral("BitBtn1"));
    NextButton->setObjectName(QStringLiteral("BitBtn2"));
    CloseButton->setObjectName(QStringLiteral("BitBtn3"));
    setClientSize(900, 620);

    Ad1 = NewControl<platform::Grid>(this, QStringLiteral("Ad1"));
    Ad1->setColCount(kSikenneriChusyutuCols);
    Ad1->setRowCount(5);
    Ad1->setFixedRows(0);
    Ad1->setFixedCols(0);
    Ad1->setEditing(true);
    // The height comes to 170 for the five rows set above; a change in the row count must be made
    // here and in the loop of MakeAd as well.
    Ad1->setFixedHeight(5 * 28 + 30);
    // Only the extracted values are typed: the other rows are titles and the combined gradation.
    Ad1->setEntryCells([](int, int row) { return row == kExtractedRow; });
    // The extracted asphalt content and the extracted gradation are numbers, named by what they are and the sieve.
    Ad1->setNumberCells([](int, int row) { return row == kExtractedRow; }, [this](int col, int) { return cellName(col); },
                        KindRule(EntryKind::Decimal, platform::kNonNegative));
    body()->addWidget(Ad1);

    auto *pen = new QHBoxLayout;
    Edit1 = NewControl<QLineEdit>(this, QStringLiteral("Edit1"));
    Edit2 = NewControl<QLineEdit>(this, QStringLiteral("Edit2"));
    // The penetration is a number; its specification ("40以上") stays as typed, as long as its record field.
    platform::SetNumberField(Edit1, QStringLiteral("回収アスファルトの針入度"),
                             KindRule(EntryKind::Decimal, platform::kNonNegative));
    SetEntryField(Edit2, EntryKind::FreeText, QStringLiteral("回収AS針入度規格値"),
                  platform::TextBytes<decltype(TIPData::ISinnyudoKikaku)>);
    Button2 = NewControl<QPushButton>(this, QStringLiteral("Button2"), QStringLiteral("入力値読込"));
    Button1 = NewControl<QPushButton>(this, QStringLiteral("Button1"), QStringLiteral("シミュレーション"));
    pen->addWidget(new QLabel(QStringLiteral("回収アスファルトの針入度"), this));
    pen->addWidget(new QLabel(QStringLiteral("試験練り混合物から回収したアスファルトの針入度　P="), this));
    pen->addWidget(Edit1);
    pen->addWidget(new QLabel(QStringLiteral("(1/10mm)"), this));
    pen->addWidget(new QLabel(QStringLiteral("回収AS針入度規格値"), this));
    pen->addWidget(Edit2);
    pen->addWidget(Button2);
    pen->addStretch();
    pen->addWidget(Button1);
    body()->addLayout(pen);

    Image1 = NewControl<QLabel>(this, QStringLiteral("Image1"));
    Image1->setFixedSize(520, 360);
    auto *chart = new QHBoxLayout;
    chart->addWidget(Image1);
    auto *legend = new QVBoxLayout;
    legend->addWidget(new QLabel(QStringLiteral("赤線：抽出骨材粒度"), this));
    legend->addWidget(new QLabel(QStringLiteral("黒色：合成粒度"), this));
    legend->addStretch();
    chart->addLayout(legend);
    chart->addStretch();
    body()->addLayout(chart, 1);

    PopupMenu1 = platform::AddGridClipboardMenu(
        Ad1, {QStringLiteral("PopupMenu1"), QStringLiteral("C1"), QStringLiteral("X1"), QStringLiteral("V1"), QString()});

    using platform::OnCommand;
    OnCommand(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    OnCommand(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    OnCommand(Ad1, &platform::Grid::gridEnter, this, [this] { SetImeOff(this); });
    // Each finished edit looks at the whole extracted row, not only the edited cell: with two
    // cells above 100, correcting one leaves "次へ＞" blocked with the reason of the other.
    OnCommand(Ad1, &platform::Grid::editingDone, this, [this] {
        DrawGraph();
        const QString why = Over100Reason();
        SetNextAllowed(why.isEmpty(), why);
    });
}

void TFormSikenneriChusyutu::showEvent(QShowEvent *event)
{
    // The form is filled again on every show event, so values typed but not stored are replaced by
    // those of the record.
    TDesignStepForm::showEvent(event);
    platform::RunCommand([this] { FormShow(); });
}

QString TFormSikenneriChusyutu::cellName(int col) const
{
    // The sieve part of the name is read from the title row, so it is complete only after SetTitle
    // has run.
    return col == 0 ? QStringLiteral("抽出再生アスファルト量(%)")
                    : QStringLiteral("抽出骨材粒度 %1").arg(Ad1->cells(col, kTitleRow));
}

QString TFormSikenneriChusyutu::Over100Reason() const
{
    // The cells are tried from left to right and the first reason found is returned, so an asphalt
    // content above 100 is named before any gradation value.
    for (int c = 0; c < kSikenneriChusyutuCols; ++c)
        if (QString why = PercentOver100Reason(cellName(c), Ad1->cells(c, kExtractedRow)); !why.isEmpty())
            return why;
    return {};
}

bool TFormSikenneriChusyutu::StepLeaving(int result)
{
    // Only mrOk stores; any other result leaves at once with the record and the setting untouched.
    // The percentages are looked at again here, whatever state the button is in, and the throw
    // comes before the first write, so a refused row changes neither the record nor the setting.
    if (result == platform::mrOk) {
        // Neither more asphalt nor more passing aggregate than the whole is stored.
        if (const QString why = Over100Reason(); !why.isEmpty())
            throw platform::CommandError(why);
        CopyFromForm();
        WriteSettingString(kSpecSetting, Edit2->text());
    }
    return true;
}

void TFormSikenneriChusyutu::FormShow()
{
    // The order matters: MakeAd resets the cells and merges, FormClear and SetTitle settle titles,
    // widths and sieves_, CopyToForm fills in the values, and DrawGraph needs both sieves_ and the
    // filled cells.
    MakeAd();
    setWindowTitle(PrintMixData().KongoubutuName.str() + QStringLiteral(".G15"));
    FormClear();
    SetTitle();
    CopyToForm();
    DrawGraph();
}

void TFormSikenneriChusyutu::MakeAd()
{
    // The merges of the previous showing are undone first, since this runs on every showing and
    // the loop below has to reach single cells.
    Ad1->splitAllCells();
    for (int c = 0; c < kSikenneriChusyutuCols; ++c)
        for (int r = 0; r < 5; ++r) {
            Ad1->setAlignments(c, r, Qt::AlignCenter);
            Ad1->setColors(c, r, r == kCombinedRow ? QColor(0xc0, 0xc0, 0xc0) : QColor());
            // Only the extracted values are typed.
            Ad1->setReadOnly(c, r, r != kExtractedRow);
        }
    Ad1->setColWidths(0, 75);
    Ad1->setCells(0, 0, QStringLiteral("抽出再生\nｱｽﾌｧﾙﾄ量\n(%)"));
    // The title covers rows 0 to 2 of column 0, so this column has no separate text in the title
    // row.
    Ad1->mergeCells(0, 0, 1, 3);
    Ad1->setCells(1, 0, QStringLiteral("抽出骨材粒度(通過重量百分率％)"));
    Ad1->setAlignments(1, 0, Qt::AlignLeft | Qt::AlignVCenter);
    // The heading spans the 18 sieve columns in row 0 only; the sieve labels stand in row 2.
    Ad1->mergeCells(1, 0, kSikenneriChusyutuCols - 1, 1);
    Ad1->setCells(0, kCombinedRow, QStringLiteral("合成粒度"));
}

void TFormSikenneriChusyutu::FormClear()
{
    Edit1->clear();
    // Starting at 1 leaves the asphalt column alone. Widths go back to 50 so that a column hidden
    // for an earlier mix is not taken as hidden before SetTitle decides again.
    for (int c = 1; c < kSikenneriChusyutuCols; ++c) {
        Ad1->setCells(c, kTitleRow, QString());
        Ad1->setColWidths(c, 50);
    }
}

void TFormSikenneriChusyutu::SetTitle()
{
    const TIPData &d = PrintMixData();
    sieves_ = sitemix::SiteMixRowSieves(d, Value1Setting());
    for (int c = 1; c < kSikenneriChusyutuCols; ++c) {
        // With 8 sieves, columns 1 to 8 get a label and width 50, while columns 9 to 18 get an
        // empty label and width 0. The comparison also keeps the index c - 1 inside sieves_.
        const bool shown = c <= int(sieves_.size());
        Ad1->setCells(c, kTitleRow, shown ? sitemix::SiteMixRowLabel(sieves_[size_t(c - 1)]) : QString());
        Ad1->setColWidths(c, shown ? 50 : 0);
    }
}

void TFormSikenneriChusyutu::CopyToForm()
{
    const TIPData &d = PrintMixData();
    const TISikenNeriChusyutu &x = d.ISikenNeriChuSyutu;
    Ad1->setCells(0, kExtractedRow, x.IAsRyo.str());
    // All 18 sieve columns read from this row without a bounds test, so it must hold at least 18
    // entries even when fewer sieves are shown.
    const std::vector<QString> combined = sitemix::ExtractionCombinedRow(d.IGenbaHaigo);
    for (int c = 1; c < kSikenneriChusyutuCols; ++c) {
        Ad1->setCells(c, kExtractedRow, x.IChukotuRyudo[c - 1].str());
        Ad1->setCells(c, kCombinedRow, combined[size_t(c - 1)]);
    }
    Edit1->setText(x.IKaisyuAsSinnyu.str());
    Edit2->setText(d.ISinnyudoKikaku.str());
}

void TFormSikenneriChusyutu::CopyFromForm()
{
    TIPData &d = PrintMixData();
    TISikenNeriChusyutu &x = d.ISikenNeriChuSyutu;
    x.IAsRyo = Ad1->cells(0, kExtractedRow);
    for (int c = 1; c < kSikenneriChusyutuCols; ++c) {
        // A hidden column is stored as empty, which removes a value left from a time when the mix
        // had more sieves. The label is stored beside the value, so the record itself tells which
        // sieve each entry belongs to.
        const bool shown = Ad1->colWidths(c) != 0;
        x.IFuruiName[c - 1] = shown ? Ad1->cells(c, kTitleRow) : QString();
        x.IChukotuRyudo[c - 1] = shown ? Ad1->cells(c, kExtractedRow) : QString();
    }
    x.IKaisyuAsSinnyu = Edit1->text();
    d.ISinnyudoKikaku = Edit2->text();
}

void TFormSikenneriChusyutu::DrawGraph()
{
    const TIPData &d = PrintMixData();
    // Builds one curve with a point for each shown sieve. sieves_ counts from 0 and the curve
    // entries from 1, while value receives the grid column: sieves_[0] = 5 gives entry 6 with the
    // value of column 1.
    const auto layer = [&](auto value, int style, QColor color = Qt::black) {
        TGradationCurve curve;
        curve.lineStyle = style;
        curve.color = color;
        for (size_t j = 0; j < sieves_.size(); ++j)
            curve.points << TRyudoFDEntry{sieves_[j] + 1, value(int(j) + 1)};
        return curve;
    };
    // The gradations come from the grid cells, so edits show before they are stored; only the
    // specification values come from the record. The curves are kept in curves_, where GraphCurves
    // gives them out.
    curves_ = {layer([](int) { return QStringLiteral("_"); }, kCurveSolid),
               layer([&](int c) { return d.MainRyudo.kikakuti[sieves_[size_t(c - 1)]].str(); }, kCurveSolid),
               layer([&](int c) { return Ad1->cells(c, kCombinedRow); }, kCurveDashDot),
               // The extracted gradation in red, as the legend beside the chart says.
               layer([&](int c) { return Ad1->cells(c, kExtractedRow); }, kCurveSolid, Qt::red),
               layer([](int) { return QStringLiteral("_"); }, kCurveSolid)};
    try {
        Image1->setPixmap(GradationChartPicture(Image1->size(), curves_));
    } catch (...) {
        // A chart that cannot be drawn leaves the table as it is.
    }
}

void TFormSikenneriChusyutu::Button2Click()
{
    const QString stored = ReadSettingString(kSpecSetting);
    const QString typed = Edit2->text();
    // A blank box, or one that already equals the stored text, takes the stored text without a
    // question: nothing typed can be lost. A box holding "50以上" against a stored "40以上" goes on to
    // the question below.
    if (typed == stored || typed.trimmed().isEmpty()) {
        Edit2->setText(stored);
        return;
    }
    // A value typed in the box is never replaced without the user's word, nor by nothing.
    if (stored.trimmed().isEmpty()) {
        platform::Dialogs::information(
            QStringLiteral("前回の回収AS針入度規格値は記録されていません。入力した値をそのまま使います。"));
        return;
    }
    if (platform::Dialogs::yesNo(
            QStringLiteral("入力した回収AS針入度規格値「%1」を、前回の値「%2」に置き換えますか？").arg(typed, stored)))
        Edit2->setText(stored);
}

void TFormSikenneriChusyutu::Button1Click()
{
    const TIPData &d = PrintMixData();
    TfAsCyusyutuSIMForm sim(this);
    sim.MakeAd();
    sim.Edit2->setText(Ad1->cells(0, kExtractedRow));
    platform::Grid *g = sim.Ad1;
    for (int c = 1; c < kSikenneriChusyutuCols; ++c) {
        if (Ad1->colWidths(c) == 0)
            continue;
        // The two grids are matched by sieve label, as their rows and columns are numbered
        // differently. Row i of the simulation goes with kikakuti[i - 1] because row 0 holds its
        // titles, and a sieve whose specification is "-" is not handed over.
        for (int i = 1; i < g->rowCount(); ++i)
            if (g->cells(0, i) == Ad1->cells(c, kTitleRow) && d.MainRyudo.kikakuti[i - 1].str() != QStringLiteral("-")) {
                g->setCells(1, i, Ad1->cells(c, kCombinedRow));
                g->setCells(2, i, Ad1->cells(c, kExtractedRow));
            }
    }
    // Any result but mrOk returns before the first write, so a cancelled simulation leaves the
    // extracted row as it was.
    if (sim.showModal() != platform::mrOk)
        return;
    for (int i = 1; i < g->rowCount(); ++i)
        for (int c = 1; c < kSikenneriChusyutuCols; ++c)
            if (Ad1->colWidths(c) != 0 && g->cells(0, i) == Ad1->cells(c, kTitleRow))
                Ad1->setCells(c, kExtractedRow, g->cells(2, i));
    // The asphalt content is taken back only when Edit1 of the simulation holds text; otherwise
    // column 0 keeps its value.
    if (!sim.Edit1->text().isEmpty())
        Ad1->setCells(0, kExtractedRow, sim.Edit2->text());
    DrawGraph();
}
