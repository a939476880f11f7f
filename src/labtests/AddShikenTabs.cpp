// The three tabs of the additional-test window: their grids, their copies between controls and records, and their
// computations on the grids.
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QCheckBox>
#include <QTabWidget>

#include "core/NumberText.h"
#include "core/SettingsStore.h"
#include "core/windows/DropDownComboBox.h"
#include "core/windows/RadioGroup.h"
#include "labtests/AddShikenKeisan.h"
#include "labtests/TfAddShikengamen.h"
#include "labtests/TestWindowCommands.h"
#include "labtests/TfTestPickLists.h"
#include "platform/DelphiFormat.h"
#include "platform/Grid.h"
#include "labtests/TestLookups.h"

namespace {

using platform::kMoneyGreen;
using platform::kSilver;

QString todayText() { return TestDayText(platform::today()); }

// Memo lines 1 to 3 into the three remarks (a missing line gives an empty text). A memo of more lines, or a line
// longer than its remark holds, is refused naming the line (StoredTextError): nothing of it is dropped or cut.
void memoToBikou(const QPlainTextEdit *memo, platform::ShortStr<255> &b1, platform::ShortStr<255> &b2,
                 platform::ShortStr<255> &b3)
{
    QStringList lines = memo->toPlainText().split(QLatin1Char('\n'));
    // Blank lines go from the end only, and only beyond the third: three lines and two final line
    // breaks are accepted, but a blank fourth line with text below it still counts and is refused.
    while (lines.size() > 3 && lines.last().trimmed().isEmpty())
        lines.removeLast();
    if (lines.size() > 3)
        throw platform::StoredTextError(
            QStringLiteral("記事は3行までしか保存できません（いまは%1行）。4行目からを消すか前の行にまとめてください。").arg(lines.size()));
    platform::ShortStr<255> *remarks[3] = {&b1, &b2, &b3};
    for (int i = 0; i < 3; ++i) {
        platform::RequireStoredText(lines.value(i), platform::ShortStr<255>::capacity,
                                    QStringLiteral("記事の%1行目").arg(i + 1));
        *remarks[i] = lines.value(i);
    }
}

// The remarks that are not empty, one a line.
void bikouToMemo(QPlainTextEdit *memo, const platform::ShortStr<255> &b1, const platform::ShortStr<255> &b2,
                 const platform::ShortStr<255> &b3)
{
    QStringList lines;
    for (const auto *b : {&b1, &b2, &b3})
        if (!b->isEmpty())
            lines << b->str();
    memo->setPlainText(lines.join(QLatin1Char('\n')));
}

// Adds three entries every time, empty ones included, and does not clear the list first.
void appendBikou(QStringList &SL, const platform::ShortStr<255> &b1, const platform::ShortStr<255> &b2,
                 const platform::ShortStr<255> &b3)
{
    SL << b1.str() << b2.str() << b3.str();
}

// Adding to an empty combo box selects the first item, so a caller that wants no choice has to
// blank the text afterwards.
void setItems(QComboBox *box, const QStringList &items)
{
    box->clear();
    box->addItems(items);
}

void centre(platform::Grid &g, int col, int row) { g.setAlignments(col, row, Qt::AlignCenter); }

} // namespace

// The header of a tab into its record's head, and back.
namespace {

// Borrowed pointers to one tab's header controls. The struct is filled by position and several
// members share a type, so a list in the wrong order still compiles and swaps fields, such as the
// sample and the project.
struct HeaderControls {
    QLineEdit *code;
    QComboBox *project, *sample, *date;
    QLineEdit *print, *origin;
    QComboBox *tester;
};

// Combo boxes are read by text, not index, so a name typed by hand is stored too. A date that
// cannot be read becomes 0.
void headerToRecord(const HeaderControls &c, TAddShikenHead &h)
{
    h.KoujiID = c.code->text();
    h.Koujimei = c.project->currentText();
    h.Siryoumei = c.sample->currentText();
    h.Printmei = c.print->text();
    h.Sikenbi = StrToDateOrZero(c.date->currentText());
    h.Santi = c.origin->text();
    h.Sikensyamei = c.tester->currentText();
}

// Must keep the same pairing of control and field as headerToRecord. Setting edit text lets a
// stored name appear even when the list lacks it.
void recordToHeader(const TAddShikenHead &h, const HeaderControls &c)
{
    c.code->setText(h.KoujiID);
    c.project->setEditText(h.Koujimei);
    c.sample->setEditText(h.Siryoumei);
    c.print->setText(h.Printmei);
    c.date->setEditText(TestDayText(h.Sikenbi));
    c.origin->setText(h.Santi);
    c.tester->setEditText(h.Sikensyamei);
}

} // namespace

// --- unit volume ------------------------------------------------------------------------------------------------------

void TfAddShikengamen::TanniYousekiAdInitialize()
{
    // Grid row r takes kLabels[r - 1], and its circled number is r + 2: row 4 is ⑥, row 7 is ⑨.
    // The ① in the formula of row 10 is not a row of this grid.
    static const QString kLabels[12][2] = {
        {QStringLiteral("③ 容器の容積 　　　　　　　　　　　　　　　　　　　(L)"), QStringLiteral("")},
        {QStringLiteral("④ 容器の質量 　　　　　　　　　　　　　　　　　  　(Kg)"), QStringLiteral("")},
        {QStringLiteral("⑤ (試料+容器)の質量 　　　　　　　　　          　(Kg)"), QStringLiteral("")},
        {QStringLiteral("⑥ 試料質量 　　　　　　　　　　　　　　            　 (Kg)"), QStringLiteral("⑤ ― ④")},
        {QStringLiteral("⑦ 含水率測定のための乾燥前の試料の質量　(g)"), QStringLiteral("")},
        {QStringLiteral("⑧ ⑦の乾燥後の試料の質量 　　　　　　　          (g)"), QStringLiteral("")},
        {QStringLiteral("⑨ 単位容積質量 　　　　　　　　　　　　          　 (Kg/L)"), QStringLiteral("⑥/③ または⑥/③×⑧/⑦")},
        {QStringLiteral("平均値 "), QStringLiteral("")},
        {QStringLiteral("⑪ 平均値からの差　　　 (Kg/L)"), QStringLiteral("")},
        {QStringLiteral("⑫ 実積率 　　　　　　　　(％)"), QStringLiteral("⑨×100/①")},
        {QStringLiteral("平均値"), QStringLiteral("")},
        {QStringLiteral("⑭ 平均値からの差"), QStringLiteral("")},
    };
    platform::Grid &g = *Ad1;
    g.beginUpdate();
    g.clearAll();
    const int widths[] = {270, 120, 105, 105};
    for (int c = 0; c < 4; ++c)
        g.setColWidths(c, widths[c]);
    g.mergeCells(0, 0, 2, 1);
    g.setCells(0, 0, QStringLiteral("測定番号"));
    g.setCells(2, 0, QStringLiteral("1"));
    g.setCells(3, 0, QStringLiteral("2"));
    for (int r = 1; r <= 12; ++r) {
        g.setCells(0, r, kLabels[r - 1][0]);
        g.setCells(1, r, kLabels[r - 1][1]);
    }
    // Widening comes last, when all the titles are in place; the widths above are starting values.
    Ad1GridSetting();
    g.widenColsToTitles();
    g.endUpdate();
}

void TfAddShikengamen::Ad1GridSetting()
{
    platform::Grid &g = *Ad1;
    centre(g, 0, 0);
    // A mean or its difference is one value for both measurements. It stands in column 3, where
    // SetDataToTanniyouseki reads it, so column 2 is closed to typing in these rows.
    for (int r : {8, 9, 11, 12})
        g.setReadOnly(2, r, true);
    for (int r : {8, 11})
        for (int c = 0; c <= 3; ++c)
            g.setColors(c, r, kMoneyGreen);
    // Silver marks the values worked out from other rows, such as row 4, which is ⑤ minus ④.
    for (int r : {4, 7, 9, 10, 12})
        for (int c = 2; c <= 3; ++c)
            g.setColors(c, r, kSilver);
    for (int r = 0; r < g.rowCount(); ++r)
        for (int c = 1; c <= 3; ++c)
            centre(g, c, r);
    centre(g, 0, 8);
    centre(g, 0, 11);
}

void TfAddShikengamen::TanniYousekiFormInitialize()
{
    // Edit1 and ComboBox1, the project code and name, are left out and keep what they show. The
    // other two tabs spare their own pair in the same way.
    for (QLineEdit *e : {Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10})
        e->clear();
    Radiogroup1->setItemIndex(0);
    Memo1->clear();
    for (QComboBox *box : std::initializer_list<QComboBox *>{ComboBox2, ComboBox3, ComboBox4, ComboBox5, ComboBox6,
                                                             ComboBox7})
        box->clear();
    for (QComboBox *box : std::initializer_list<QComboBox *>{ComboBox2, ComboBox5, ComboBox6, ComboBox7})
        box->setEditText(QString());
    ComboBox3->setEditText(todayText());
    ComboBox4->setEditText(ReadSettingString(QStringLiteral("HinkanDefSikensya")));
    tanni_->DataClear();
    QStringList names, testers, states, packings, moistures;
    tanni_->GetSiryoumei(names);
    // The texts were set before the lists are loaded; setItemsKeepingText leaves them standing,
    // such as the default tester in ComboBox4.
    ComboBox2->setItemsKeepingText(names);
    tanni_->GetSokuteisya(testers);
    ComboBox4->setItemsKeepingText(testers);
    tanni_->GetSiryouSikenData(states, packings, moistures);
    setItems(ComboBox5, states);
    setItems(ComboBox6, packings);
    setItems(ComboBox7, moistures);
    // setItems leaves the first entry showing, which would be saved as a condition nobody chose.
    for (QComboBox *box : {ComboBox5, ComboBox6, ComboBox7})
        box->setEditText(QString());
    CheckBox1->setChecked(IsTrueStr(ReadSettingString(QStringLiteral("hinkan_printkoujimei"))));
    TanniYousekiAdInitialize();
}

void TfAddShikengamen::TanniYousekiKeisan()
{
    // The cells are copied out, calculated as a plain table and written back; Edit9 and Edit10
    // supply figures the grid does not hold. The leading :: is needed because this method hides
    // the free function of the same name.
    TKeisanCells cells = KeisanCellsOf(*Ad1);
    const QStringList why = ::TanniYousekiKeisan(cells, Edit9->text(), Edit10->text());
    SetKeisanCells(*Ad1, cells);
    sayImpossible(Ad1, why);
}

void TfAddShikengamen::SetDataToTanniyouseki()
{
    TTanniyouseki &d = tanni_->Tanniyouseki;
    headerToRecord({Edit1, ComboBox1, ComboBox2, ComboBox3, Edit2, Edit3, ComboBox4}, d);
    // Without a selection the index is -1, which is stored as 0.
    d.KotuzaiKubun = std::max(0, Radiogroup1->itemIndex());
    d.ZekkanMitudo = Edit9->text();
    d.Kyusuiritu = Edit10->text();
    d.Situon = Edit4->text();
    d.Situdo = Edit5->text();
    d.Suion = Edit6->text();
    d.KansouOndo = Edit7->text();
    d.SiryouZyoutai = ComboBox5->currentText();
    d.SiryouTumekata = ComboBox6->currentText();
    d.GansuirituSokutei = ComboBox7->currentText();
    d.Kiji = Edit8->text();
    // These four repeat cells the loop below stores as well: row 8, column 3 goes to
    // YousekiHeikinti and to AdInputValues[7][1].
    d.YousekiHeikinti = Ad1->cells(3, 8);
    d.YousekiHeikintiSabun = Ad1->cells(3, 9);
    d.ZissekirituHeikinti = Ad1->cells(3, 11);
    d.ZissekirituHeikintiSabun = Ad1->cells(3, 12);
    // If this throws, the fields above are already new and the grid values still old, so the
    // record must not be saved after a refusal.
    memoToBikou(Memo1, d.Bikou1, d.Bikou2, d.Bikou3);
    for (int r = 1; r <= 12; ++r)
        for (int m = 0; m < 2; ++m)
            d.AdInputValues[r - 1][m] = Ad1->cells(2 + m, r);
}

void TfAddShikengamen::SetTanniyousekiToForm()
{
    const TTanniyouseki &d = tanni_->Tanniyouseki;
    recordToHeader(d, {Edit1, ComboBox1, ComboBox2, ComboBox3, Edit2, Edit3, ComboBox4});
    Radiogroup1->setItemIndex(d.KotuzaiKubun == 1 ? 1 : 0);
    Edit9->setText(d.ZekkanMitudo);
    Edit10->setText(d.Kyusuiritu);
    Edit4->setText(d.Situon);
    Edit5->setText(d.Situdo);
    Edit6->setText(d.Suion);
    Edit7->setText(d.KansouOndo);
    ComboBox5->setEditText(d.SiryouZyoutai);
    ComboBox6->setEditText(d.SiryouTumekata);
    ComboBox7->setEditText(d.GansuirituSokutei);
    Edit8->setText(d.Kiji);
    // Calculated rows are filled from the record too, so it opens with the figures it was saved
    // with; no calculation is started here. The separate mean fields are not read.
    for (int r = 1; r <= 12; ++r)
        for (int m = 0; m < 2; ++m)
            Ad1->setCells(2 + m, r, d.AdInputValues[r - 1][m]);
    bikouToMemo(Memo1, d.Bikou1, d.Bikou2, d.Bikou3);
}

void TfAddShikengamen::SetTanniYousekiBikouStrings(QStringList &SL) const
{
    // Reads the record, not the memo: text typed since the last SetDataToTanniyouseki is not
    // included.
    const TTanniyouseki &d = tanni_->Tanniyouseki;
    appendBikou(SL, d.Bikou1, d.Bikou2, d.Bikou3);
}

// The address is just a key into said_, so each grid or field has its own entry and a message
// about one does not disturb another's. A new source gets a fresh entry.
void TfAddShikengamen::sayImpossible(const void *source, const QStringList &why)
{
    SayImpossible(said_[source], why);
}

// --- abrasion ---------------------------------------------------------------------------------------------------------

void TfAddShikengamen::SuriheriAdInitialize()
{
    // The groups join without a gap: each passing size is the retaining size of the next row, so
    // 2.5 closes the first group and opens the second. Change a size in both lists.
    static const char *const kRetained[] = {"-", "2.5", "5", "13", "15", "20", "25", "40", "50", "60"};
    static const char *const kPassing[] = {"2.5", "5", "13", "15", "20", "25", "40", "50", "60", "80"};
    platform::Grid &g = *Ad2;
    g.beginUpdate();
    g.clearAll();
    const int widths[] = {120, 120, 120, 140};
    for (int c = 0; c < 4; ++c)
        g.setColWidths(c, widths[c]);
    g.setCells(0, 0, QStringLiteral("測定番号"));
    g.setCells(3, 0, QStringLiteral("\r\n試験前の試料の質量(g)"));
    g.setCells(0, 1, QStringLiteral("とどまるふるい(mm)"));
    g.setCells(1, 1, QStringLiteral("通るふるい(mm)"));
    g.setCells(2, 1, QStringLiteral("各群の質量分率(％)"));
    // Two title rows come first, so the ten groups fill rows 2 to 11, right above the total in row
    // 12.
    for (int k = 0; k < 10; ++k) {
        g.setCells(0, k + 2, QString::fromLatin1(kRetained[k]));
        g.setCells(1, k + 2, QString::fromLatin1(kPassing[k]));
    }
    g.setCells(0, 12, QStringLiteral("① 合　　計"));
    g.setCells(0, 13, QStringLiteral("② 試験後、1.7mmふるいにとどまった試料の乾燥質量(g)"));
    g.setCells(0, 14, QStringLiteral("③ すりへり損失質量(g)"));
    g.setCells(0, 15, QStringLiteral("④ すりへり減量(％)"));
    for (int r = 12; r <= 15; ++r)
        g.mergeCells(0, r, 2, 1);
    g.setReadOnly(2, 13, true);
    Ad2GridSetting();
    g.widenColsToTitles();
    g.endUpdate();
}

void TfAddShikengamen::Ad2GridSetting()
{
    platform::Grid &g = *Ad2;
    for (int c = 0; c <= 3; ++c)
        g.setColors(c, 12, kMoneyGreen);
    // Green marks the figures that SetDataToSuriheri also keeps in fields of their own; the loss
    // mass in row 14 is an intermediate step.
    g.setColors(3, 15, kMoneyGreen);
    g.setColors(3, 14, kSilver);
    g.mergeCells(0, 0, 3, 1);
    g.mergeCells(3, 0, 1, 2);
    for (auto [c, r] : {std::pair{0, 0}, {0, 1}, {0, 3}, {1, 0}, {1, 1}, {1, 2}})
        centre(g, c, r);
    // Fixed formula texts, not values: the cells are locked below, and SetSuriheriToForm passes
    // over them.
    g.setCells(2, 14, QStringLiteral("① - ②"));
    g.setCells(2, 15, QStringLiteral("③ / ① × 100"));
    for (int r = 2; r <= 15; ++r) {
        if (r <= 12) {
            centre(g, 0, r);
            centre(g, 1, r);
        }
        if (r <= 11)
            g.setAlignments(2, r, Qt::AlignRight | Qt::AlignVCenter);
        centre(g, 3, r);
    }
    for (int r = 12; r <= 15; ++r)
        g.setReadOnly(2, r, true);
    for (int r = 12; r <= 15; ++r)
        centre(g, 2, r);
}

void TfAddShikengamen::SuriheriFormInitialize()
{
    for (QLineEdit *e : {Edit12, Edit13, Edit14, Edit15, Edit16, Edit17, Edit18, Edit19, Edit20, Edit21, Edit22})
        e->clear();
    Memo2->clear();
    ComboBox9->setEditText(QString());
    ComboBox10->setEditText(todayText());
    ComboBox11->setEditText(ReadSettingString(QStringLiteral("HinkanDefSikensya")));
    {
        // A change of class sets test conditions, so filling the list must not send signals. The
        // braces end the blocking before the rest of the form is set up.
        const QSignalBlocker quiet(ComboBox12);
        ComboBox12->clear();
        ComboBox12->addItems({"A", "B", "C", "D", "E", "F", "G", "H", "I"});
        // addItems has selected A; -1 takes the choice back.
        ComboBox12->setCurrentIndex(-1);
    }
    CheckBox2->setChecked(IsTrueStr(ReadSettingString(QStringLiteral("hinkan_printkoujimei"))));
    QStringList names, testers;
    suriheri_->GetSiryoumei(names);
    ComboBox9->setItemsKeepingText(names);
    suriheri_->GetSokuteisya(testers);
    ComboBox11->setItemsKeepingText(testers);
    suriheri_->DataClear();
    SuriheriAdInitialize();
}

void TfAddShikengamen::SuriheriKeisan()
{
    TKeisanCells cells = KeisanCellsOf(*Ad2);
    const QStringList why = ::SuriheriKeisan(cells);
    SetKeisanCells(*Ad2, cells);
    sayImpossible(Ad2, why);
}

void TfAddShikengamen::SetDataToSuriheri()
{
    TSuriheri &d = suriheri_->Suriheri;
    headerToRecord({Edit11, ComboBox8, ComboBox9, ComboBox10, Edit12, Edit13, ComboBox11}, d);
    d.RyudoKubun = ComboBox12->currentText();
    d.KoukyuCount = Edit18->text();
    d.KaitensuuSokudo = Edit19->text();
    d.Koukyusituryou = Edit20->text();
    d.Kaitensuu = Edit21->text();
    d.Kiji = Edit22->text();
    d.Situon = Edit14->text();
    d.Situdo = Edit15->text();
    d.Suion = Edit16->text();
    d.KansouOndo = Edit17->text();
    memoToBikou(Memo2, d.Bikou1, d.Bikou2, d.Bikou3);
    // Index [r][c] is grid row r + 2, column c + 2. The formula texts in column 2 are stored along
    // with the values, the one of row 14 as AdInputValues[12][0].
    for (int r = 0; r < 14; ++r)
        for (int c = 0; c < 2; ++c)
            d.AdInputValues[r][c] = Ad2->cells(2 + c, r + 2);
    // The same cells as AdInputValues[10][1] and [13][1]; the grid has to be calculated before
    // they are read.
    d.SikenmaeSiryouGoukei = Ad2->cells(3, 12);
    d.SuriheriGenryou = Ad2->cells(3, 15);
}

void TfAddShikengamen::SetSuriheriToForm()
{
    const TSuriheri &d = suriheri_->Suriheri;
    recordToHeader(d, {Edit11, ComboBox8, ComboBox9, ComboBox10, Edit12, Edit13, ComboBox11});
    {
        const QSignalBlocker quiet(ComboBox12); // the stored conditions stand, not the class's presets
        // findText gives -1 for a class not in the list, such as an empty one, and the box then
        // shows no choice.
        ComboBox12->setCurrentIndex(ComboBox12->findText(d.RyudoKubun));
    }
    Edit18->setText(d.KoukyuCount);
    Edit19->setText(d.KaitensuuSokudo);
    Edit20->setText(d.Koukyusituryou);
    Edit21->setText(d.Kaitensuu);
    Edit22->setText(d.Kiji);
    Edit14->setText(d.Situon);
    Edit15->setText(d.Situdo);
    Edit16->setText(d.Suion);
    Edit17->setText(d.KansouOndo);
    for (int r = 0; r < 14; ++r) {
        // r = 10 is the total in row 12, the last row whose column 2 is a value; further down the
        // stored text would overwrite the formulas of rows 14 and 15.
        if (r <= 10)
            Ad2->setCells(2, r + 2, d.AdInputValues[r][0]);
        Ad2->setCells(3, r + 2, d.AdInputValues[r][1]);
    }
    bikouToMemo(Memo2, d.Bikou1, d.Bikou2, d.Bikou3);
}

void TfAddShikengamen::SetSuriheriBikouStrings(QStringList &SL) const
{
    const TSuriheri &d = suriheri_->Suriheri;
    appendBikou(SL, d.Bikou1, d.Bikou2, d.Bikou3);
}

// --- soundness --------------------------------------------------------------------------------------------------------

void TfAddShikengamen::MakeAd12()
{
    // The passing sieve, then the retaining one. Each group starts where the last one ended: 0.6
    // to 0.3 is followed by 1.18 to 0.6.
    static const char *const kFine[][2] = {{"0.3", "-"},  {"0.6", "0.3"},  {"1.18", "0.6"},
                                           {"2.36", "1.18"}, {"4.75", "2.36"}, {"9.5", "4.75"}};
    static const char *const kCoarse[][2] = {{"4.75", "2.36"}, {"9.5", "4.75"},  {"13.2", "9.5"},  {"19.0", "13.2"},
                                             {"31.5", "19.0"}, {"37.5", "31.5"}, {"53.0", "37.5"}};
    static const QString kHeads[7] = {
        QStringLiteral("通るふるい\r　\r(mm)"),        QStringLiteral("とどまるふ\rるい\r(mm)"),
        QStringLiteral("①各群の質\r量分率\r(％)"),     QStringLiteral("②試験前の\r各群の質量\r(g)"),
        QStringLiteral("③試験後の\r各群の質量\r(g)"), QStringLiteral("④各群の損失質量分率\r　\r(1-③/②)×100 (％)"),
        QStringLiteral("骨材の損失\r質量分率\r  ①×④/100 (％)")};
    for (platform::Grid *g : {AAd1, AAd2}) {
        const bool fine = g == AAd1;
        g->beginUpdate();
        g->clearAll();
        g->setCells(1, 1, fine ? QStringLiteral("細　　骨　　材　　の　　安　　定　　性　　試　　験")
                               : QStringLiteral("粗　　骨　　材　　の　　安　　定　　性　　試　　験"));
        for (int c = 1; c <= 7; ++c)
            g->setCells(c, 0, kHeads[c - 1]);
        // The total row follows the grid's row count here, but AnteiseiKeisan and the record
        // copies use fixed rows: 8 for the fine grid, after groups in rows 2 to 7, and 9 for the
        // coarse one. The grids must therefore have 9 and 10 rows.
        const int last = g->rowCount() - 1;
        g->setCells(1, last, QStringLiteral("合　　計"));
        const int groups = fine ? 6 : 7;
        for (int k = 0; k < groups; ++k) {
            g->setCells(1, k + 2, QString::fromLatin1(fine ? kFine[k][0] : kCoarse[k][0]));
            g->setCells(2, k + 2, QString::fromLatin1(fine ? kFine[k][1] : kCoarse[k][1]));
        }
        AAdGridSetting(*g);
        g->widenColsToTitles();
        g->endUpdate();
    }
}

void TfAddShikengamen::AAdGridSetting(platform::Grid &g)
{
    const int last = g.rowCount() - 1;
    for (int c = 0; c < g.colCount(); ++c)
        for (int r = 0; r < g.rowCount(); ++r)
            centre(g, c, r);
    for (int c = 1; c <= 7; ++c)
        g.setColors(c, last, kMoneyGreen);
    for (int r = 2; r < last; ++r)
        for (int c = 6; c <= 7; ++c)
            g.setColors(c, r, kSilver);
    g.mergeCells(1, 1, 7, 1);
    g.mergeCells(1, last, 2, 1);
    // Columns 3 and 7 of the total row stay unlocked; AnteiseiKeisan reads the fraction and loss
    // totals there.
    for (int c = 4; c <= 6; ++c)
        g.setReadOnly(c, last, true);
}

void TfAddShikengamen::MakeAd3()
{
    platform::Grid &g = *AAd3;
    g.beginUpdate();
    g.clearAll();
    g.setCells(0, 1, QStringLiteral("①試験前の試料の質量　　　　　　　　　　(g)"));
    g.setCells(0, 2, QStringLiteral("②試験後の3片以上くだけた粒の質量  　 (g)"));
    g.setCells(0, 3, QStringLiteral("③損失質量分率　　(1-①-②/①)×100 　(g)"));
    AAd3GridSetting();
    // The titles end in their unit, which shows whole in this platform's font.
    g.widenColsToTitles();
    g.endUpdate();
}

void TfAddShikengamen::AAd3GridSetting()
{
    platform::Grid &g = *AAd3;
    for (int r = 1; r <= 3; ++r) {
        g.setAlignments(0, r, Qt::AlignLeft | Qt::AlignVCenter);
        centre(g, 1, r);
    }
    g.setColors(1, 3, kMoneyGreen);
}

void TfAddShikengamen::AnteiseiFormInitialize()
{
    // Edit33 is a result, cleared here because the grids it is added up from are emptied below.
    for (QLineEdit *e : {Edit24, Edit25, Edit26, Edit27, Edit28, Edit29, Edit30, Edit31, Edit32, Edit33})
        e->clear();
    Memo3->clear();
    ComboBox14->setEditText(QString());
    ComboBox15->setEditText(todayText());
    ComboBox16->setEditText(ReadSettingString(QStringLiteral("HinkanDefSikensya")));
    CheckBox5->setChecked(IsTrueStr(ReadSettingString(QStringLiteral("hinkan_printkoujimei"))));
    QStringList names, testers;
    anteisei_->GetSiryoumei(names);
    ComboBox14->setItemsKeepingText(names);
    anteisei_->GetSokuteisya(testers);
    ComboBox16->setItemsKeepingText(testers);
    anteisei_->DataClear();
    MakeAd12();
    MakeAd3();
}

void TfAddShikengamen::AnteiseiKeisan(platform::Grid &Ad)
{
    // One grid is recalculated, but the combined loss is renewed from both, since either one
    // alters it.
    TKeisanCells cells = KeisanCellsOf(Ad);
    const QStringList why = ::AnteiseiKeisan(cells);
    SetKeisanCells(Ad, cells);
    Edit33->setText(AnteiseiSonsitu(AAd1->cells(7, 8), AAd2->cells(7, 9)));
    sayImpossible(&Ad, why);
    // The fractions of the two grids are judged together. Their message is filed under Edit33,
    // apart from the grid's own, and an empty text becomes an empty list: no objection.
    const QString total = AnteiseiFractionTotal(AAd1->cells(3, 8), AAd2->cells(3, 9));
    sayImpossible(Edit33, total.isEmpty() ? QStringList() : QStringList{total});
}

void TfAddShikengamen::AnteiseiGansekiKeisan()
{
    // AAd3 stands alone: its result does not enter the combined loss in Edit33.
    TKeisanCells cells = KeisanCellsOf(*AAd3);
    const QStringList why = ::AnteiseiGansekiKeisan(cells);
    SetKeisanCells(*AAd3, cells);
    sayImpossible(AAd3, why);
}

void TfAddShikengamen::SetDataToAnteisei()
{
    TAnteisei &d = anteisei_->Anteisei;
    headerToRecord({Edit23, ComboBox13, ComboBox14, ComboBox15, Edit24, Edit25, ComboBox16}, d);
    d.Kiji = Edit30->text();
    d.Situon = Edit26->text();
    d.Situdo = Edit27->text();
    d.Suion = Edit28->text();
    d.KansouOndo = Edit29->text();
    d.MikakeizyouCount = Edit31->text();
    d.HakaiZyoukyou = Edit32->text();
    memoToBikou(Memo3, d.Bikou1, d.Bikou2, d.Bikou3);
    // Grid columns 3 to 7 become c = 0 to 4. Fine rows 2 to 8 go to entries 0 to 6 and coarse rows
    // 2 to 9 to entries 7 to 14, which puts the totals at 6 and 14; SetAnteiseiToForm relies on
    // these places.
    for (int c = 0; c < 5; ++c) {
        for (int r = 0; r <= 6; ++r)
            d.AdInputValues[c][r] = AAd1->cells(c + 3, r + 2);
        for (int r = 0; r <= 7; ++r)
            d.AdInputValues[c][r + 7] = AAd2->cells(c + 3, r + 2);
    }
    for (int k = 0; k < 3; ++k)
        d.AdInputValues1[k] = AAd3->cells(1, k + 1);
    d.SaikotuSonsitu = AAd1->cells(7, 8);
    d.KotuzaiSonsitsu = AAd2->cells(7, 9);
    // An empty total counts as 0.
    d.SonsituGoukei = KeisanText(StrToFloatOrZero(d.SaikotuSonsitu) + StrToFloatOrZero(d.KotuzaiSonsitsu), 1);
}

void TfAddShikengamen::SetAnteiseiToForm()
{
    const TAnteisei &d = anteisei_->Anteisei;
    recordToHeader(d, {Edit23, ComboBox13, ComboBox14, ComboBox15, Edit24, Edit25, ComboBox16});
    Edit30->setText(d.Kiji);
    Edit26->setText(d.Situon);
    Edit27->setText(d.Situdo);
    Edit28->setText(d.Suion);
    Edit29->setText(d.KansouOndo);
    Edit31->setText(d.MikakeizyouCount);
    Edit32->setText(d.HakaiZyoukyou);
    for (int c = 0; c < 5; ++c) {
        for (int r = 0; r <= 6; ++r)
            AAd1->setCells(c + 3, r + 2, d.AdInputValues[c][r]);
        for (int r = 0; r <= 7; ++r)
            AAd2->setCells(c + 3, r + 2, d.AdInputValues[c][r + 7]);
    }
    for (int k = 0; k < 3; ++k)
        AAd3->setCells(1, k + 1, d.AdInputValues1[k]);
    // Column index 4 is grid column 7, and entries 6 and 14 are the two total rows. The sum is
    // taken from these, not from SonsituGoukei.
    Edit33->setText(KeisanText(StrToFloatOrZero(d.AdInputValues[4][6]) + StrToFloatOrZero(d.AdInputValues[4][14]), 1));
    bikouToMemo(Memo3, d.Bikou1, d.Bikou2, d.Bikou3);
}

void TfAddShikengamen::SetAnteiseiBikouStrings(QStringList &SL) const
{
    const TAnteisei &d = anteisei_->Anteisei;
    appendBikou(SL, d.Bikou1, d.Bikou2, d.Bikou3);
}
