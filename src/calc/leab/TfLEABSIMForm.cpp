/*
 * Keeps the ranges for simulated specimens in a ten-row grid, rows 1 to 5 for the normal mixture
 * and 6 to 10 for LEAB, and runs them on the open LEAB Marshall window. Values pass from the grid
 * into IMrsSIMLEAB of the mix record and from there into a named file, and come back the same way.
 * Execute is the main path: it stores the ranges, lets the Marshall window generate and recompute,
 * then draws its own graph from that window's results table. The Marshall window can close while
 * this one stays, so its pointer is fetched again for each command and not kept.
 */
#include "calc/leab/TfLEABSIMForm.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QGridLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "calc/leab/LeabMarshall.h"
#include "calc/leab/LeabSimulation.h"
#include "calc/leab/LeabWindowParts.h"
#include "calc/leab/TfKugekiForm.h"
#include "calc/leab/TfLEABMrsSetForm.h"
#include "core/EntryKinds.h"
#include "core/NumberText.h"
#include "core/windows/CommonDialogs.h"
#include "graph/TLEABACGraph.h"
#include "platform/CommandGuard.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/RegularFile.h"
#include "record/TPrintHaigoritu.h"
#include "registers/windows/WindowSupport.h"

using platform::NewControl;
using platform::OnCommand;

namespace {

using Range = LeabSimWindow::Column<TIMrsSIMLEAB, 10>;
// The order follows the titles MakeAd gives grid columns 2 to 8, from asphalt content to flow
// value. A change to one list needs the same change in the other.
const Range kColumns[7] = {&TIMrsSIMLEAB::ISaiAsRyo, &TIMrsSIMLEAB::IAtusa_R,  &TIMrsSIMLEAB::IKuchu_R,
                           &TIMrsSIMLEAB::IKyusui_R, &TIMrsSIMLEAB::IKugeki_R, &TIMrsSIMLEAB::IAntei_R,
                           &TIMrsSIMLEAB::IFllow_R};

} // namespace

TfLEABSIMForm::TfLEABSIMForm(QWidget *parent)
    : OneLeabSimWindow(parent, QStringLiteral("fLEABSIMForm"), QStringLiteral("ＬＥＡＢシミュレーション"))
{
    AddFileMenu(new QMenuBar(this));
    AddNameAndCount();
    CheckBox1 = NewControl<QCheckBox>(Top, "CheckBox1", QStringLiteral("通常混合物にチェックする"));
    CheckBox2 = NewControl<QCheckBox>(Top, "CheckBox2", QStringLiteral("ＬＥＡＢにチェックする"));
    TopGrid->addWidget(CheckBox1, 4, 0, 1, 2);
    TopGrid->addWidget(CheckBox2, 4, 2, 1, 2);
    AddCommandButtons();
    BitBtn1->hide();
    BitBtn2->hide();
    AddRangeGrid();
    LEABACGraph1 = NewControl<TLEABACGraph>(this, "LEABACGraph1");
    LEABACGraph1->setMinimumSize(480, 300);
    Body->addWidget(LEABACGraph1, 1);
    MakeAd();
    SizeToPage(QSize(760, 760));
    AddGridMenu(QStringLiteral("空隙率を算出"));

    ConnectShared(LeabSimFileNames);
    // clicked comes from the user only, not from setChecked, so code that sets these boxes has to
    // call CheckRows itself, as FormClear does.
    OnCommand(CheckBox1, &QCheckBox::clicked, this, [this](bool on) { CheckRows(true, on); });
    OnCommand(CheckBox2, &QCheckBox::clicked, this, [this](bool on) { CheckRows(false, on); });
    OnCommand(Ad1, &platform::Grid::editingDone, this, [this] { NamesToLeabRows(); });
    OnCommand(BitBtn2, &QPushButton::clicked, this, [this] {
        for (int r = 1; r <= 10; ++r)
            Ad1->setCheckBoxState(0, r, false);
    });
    OnCommand(Kugeki1, &QAction::triggered, this, [this] { KugekiSanshutsu(); });
}

TfLEABSIMForm::~TfLEABSIMForm() = default;

// Tells the user when the Marshall window is closed and then returns null, on which the caller
// must stop. Code that should stay silent in that case asks TfLEABMrsSetForm::Current() directly.
TfLEABMrsSetForm *TfLEABSIMForm::marshall()
{
    TfLEABMrsSetForm *m = TfLEABMrsSetForm::Current();
    if (!m)
        platform::Dialogs::information(QStringLiteral("LEABマーシャル試験の画面が開いていません。"));
    return m;
}

void TfLEABSIMForm::MakeAd()
{
    Ad1->clearAll();
    Ad1->setColCount(9);
    Ad1->setRowCount(11);
    Ad1->setFixedRows(1);
    Ad1->setFixedCols(0);
    Ad1->setEditing(true);
    // Below the titles: the asphalt content is a number, the settings right of it ranges or single numbers,
    // named by their column and the entry. The test name of a normal-mixture row, once typed, is its specimen
    // group's compaction temperature in the LEAB Marshall window (Execute): a temperature. The LEAB rows carry the
    // names of the normal rows (NamesToLeabRows) and the ticks are no text: neither is typed.
    UseValueCells(
        Ad1, [](int col, int row) { return row >= 1 && (col == 2 || (col == 1 && row <= 5)); },
        [](int col, int row) { return row >= 1 && col >= 3; },
        [this](int col, int row) {
            if (col == 1)
                return QStringLiteral("試験番号（%1行目の突固め温度）").arg(row);
            // Titles such as the one of column 3 hold a line break for the grid. It is taken out
            // so that a message names the cell in one line: title, then the row's test name in
            // brackets.
            return QStringLiteral("%1（%2）").arg(Ad1->cells(col, 0).remove(QLatin1Char('\n')), Ad1->cells(1, row).trimmed());
        },
        [](int col, int) {
            return col == 1 ? KindRule(EntryKind::Decimal, platform::kMixTemperature)
                            : KindRule(EntryKind::Decimal, platform::kNonNegative);
        });
    Ad1->setEntryCells([](int col, int row) { return col >= 2 || (col == 1 && row <= 5); });
    const int widths[] = {30, 70, 55, 70, 110, 85, 85, 85, 83};
    for (int c = 0; c < 9; ++c) {
        Ad1->setColWidths(c, widths[c]);
        Ad1->setColAlignment(c, Qt::AlignCenter);
    }
    // Twice the height of the rows below, because several titles take two lines.
    Ad1->setRowHeights(0, 40);
    for (int r = 1; r <= 10; ++r)
        Ad1->setRowHeights(r, 20);
    const char *heads[] = {"",           "試験番号",        "アス量",         "供試体\n厚さ係数",  "空中質量範囲",
                           "空中と表乾の差", "空隙率の\n範囲", "安定度の\n範囲", "フロー値の\n範囲"};
    for (int c = 0; c < 9; ++c)
        Ad1->setCells(c, 0, QString::fromUtf8(heads[c]));
    for (int r = 1; r <= 10; ++r) {
        Ad1->addCheckBox(0, r, false);
        Ad1->setCells(1, r, LeabSimEntryName(r - 1));
    }
    Ad1->widenColsToTitles();
}

// Empties columns 2 to 8 of the ten rows and leaves the test names in column 1. With fileName_
// forgotten, the next save under a name that already has a file asks before overwriting.
void TfLEABSIMForm::FormClear()
{
    ClearNameAndCount();
    fileName_.clear();
    Ad1->clearRect(2, 1, 8, 10);
    CheckBox1->setChecked(false);
    CheckBox2->setChecked(false);
    // Unticks the rows and puts the captions of both boxes back to their "tick" wording, which
    // setChecked alone would not do.
    CheckRows(true, false);
    CheckRows(false, false);
}

void TfLEABSIMForm::ISimDataClear() { ClearSim(PrintMixData().IMrsSIMLEAB, kColumns, PrintMixData().KongoubutuName); }

void TfLEABSIMForm::CopyFromForm() { SimFromForm(PrintMixData().IMrsSIMLEAB, kColumns); }

void TfLEABSIMForm::CopyToForm() { SimToForm(PrintMixData().IMrsSIMLEAB, kColumns); }

// A file of that name wins; only without one are ranges derived from the other simulation.
// fileName_ changes only when a file was really read, since derived values have no file behind
// them yet.
void TfLEABSIMForm::XMLGetData(const QString &Name)
{
    TIMrsSIMLEAB &s = PrintMixData().IMrsSIMLEAB;
    if (LeabSimXMLGetData(s, Name)) { // a file that cannot be read raises, the record unchanged
        fileName_ = Name;
        return;
    }
    // Deriving needs the asphalt content of the open LEAB Marshall window; without one the record stays.
    if (TfLEABMrsSetForm *m = TfLEABMrsSetForm::Current())
        LeabSimFromMrsSim(s, Name, m->Edit1->text());
}

void TfLEABSIMForm::SetUpFor(const QString &mix) { SetUpShared(PrintMixData().IMrsSIMLEAB.SimName, mix); }

// Returns false for an unusable name, a declined question or a failed write. For example, with "A"
// loaded, saving as "A" writes at once, while saving as "B" asks first if "B" already has a file.
bool TfLEABSIMForm::PutXMLData(const QString &name)
{
    const QString path = LeabSimFilePath(name);
    if (path.isEmpty()) {
        platform::Dialogs::warning(QStringLiteral("シミュレーション名に使えない文字が含まれています。"));
        return false;
    }
    // The simulation the window holds is saved again silently; another one's file only after a question.
    if (name != fileName_ && !LeabSimFiles().fileOf(name).isEmpty() &&
        !platform::Dialogs::yesNo(QStringLiteral("シミュレーション「%1」は既にあります。上書きしますか？").arg(name)))
        return false;
    if (!LeabSimPutXMLData(PrintMixData().IMrsSIMLEAB, name))
        return false;
    // Set only after the write succeeded, so a failed save does not make this name count as the
    // one the window holds.
    fileName_ = name;
    return true;
}

// The result says whether files of that name were found, not whether they were deleted: it is true
// as well when the user declines.
bool TfLEABSIMForm::DeleteSim(const QString &name)
{
    PrintMixData().IMrsSIMLEAB.SimName = name;
    const QStringList files = LeabSimFiles().filesOf(name);
    if (files.isEmpty())
        return false;
    if (DeleteFilesAsked(files, name) && name == fileName_)
        fileName_.clear();
    return true;
}

// With a simulation name the specimens are generated first; without one the steps up to the
// recompute are skipped and only the results and the graph are refreshed from what the Marshall
// window holds.
void TfLEABSIMForm::Execute()
{
    TfLEABMrsSetForm *m = marshall();
    if (!m || !StoreBeforeRun())
        return;
    TIMrsSIMLEAB &s = PrintMixData().IMrsSIMLEAB;
    if (!s.SimName.isEmpty()) {
        // Refused before anything is generated or copied: the test's specimens stay as they are.
        if (const QString missing = LeabSimMissing(PrintMixData().IMrsLEAB); !missing.isEmpty()) {
            platform::Dialogs::warning(missing);
            return;
        }
        CopyFromForm();
        for (int i = 0; i < 10; ++i) {
            // A ticked row takes part only if its asphalt content in column 2 is filled in. Entry
            // i belongs to grid row i + 1.
            s.ICheck[i] = Ad1->checkBoxState(0, i + 1) && !Ad1->cells(2, i + 1).isEmpty();
            const QString testName = Ad1->cells(1, i + 1);
            // A name that still contains the default word is a label and no temperature, so it is
            // not copied. Otherwise it goes to the first row of specimen group i in both grids:
            // rows 4, 10, 16, 22 and 28, so test row 3 (i = 2) lands in row 16.
            if (i < 5 && !testName.contains(QStringLiteral("通常"))) {
                m->Ad1->setCells(1, 6 * i + 4, testName);
                m->Ad2->setCells(1, 6 * i + 4, testName);
            }
        }
        // The order matters: the specimens are generated, copied into the grids, computed from
        // there, and the outcome is shown last.
        m->Simulation();
        m->CopySimDataToForm();
        m->Shiken(PrintMixData().KongoubutuName);
        m->CopySikenkekkatoForm();
    }
    m->Ad3->clearRect(1, 1, 4, 10);
    m->KekkaToForm();
    m->Button1Click();
    MakeGraph();
    LEABACGraph1->AutoClick();
    // Read after the graph is filled and AutoClick has run on it. The text is empty when the curve
    // never meets the range.
    m->Ad4->setCells(1, 2, TfLEABMrsSetForm::SetteiryoText(*LEABACGraph1));
}

// Takes its points from the Marshall window's Ad3, so that table must be filled before the call.
// Does nothing when the window is closed.
void TfLEABSIMForm::MakeGraph()
{
    TfLEABMrsSetForm *m = TfLEABMrsSetForm::Current();
    if (!m)
        return;
    TfLEABMrsSetForm::GraphFromTable(*LEABACGraph1, *m->Ad3);
}

// Switching off unticks all five rows of the group. Switching on ticks only rows that stand for a
// real test, and leaves the others as they are.
void TfLEABSIMForm::CheckRows(bool normal, bool on)
{
    QCheckBox *box = normal ? CheckBox1 : CheckBox2;
    const QString word = normal ? QStringLiteral("通常") : QStringLiteral("ＬＥＡＢ");
    box->setText(normal ? (on ? QStringLiteral("通常混合物のチェックを外す") : QStringLiteral("通常混合物にチェックする"))
                        : (on ? QStringLiteral("ＬＥＡＢのチェックを外す") : QStringLiteral("ＬＥＡＢにチェックする")));
    TfLEABMrsSetForm *m = on ? TfLEABMrsSetForm::Current() : nullptr;
    for (int k = 0; k < 5; ++k) {
        const int r = (normal ? 1 : 6) + k;
        if (!on) {
            Ad1->setCheckBoxState(0, r, false);
            continue;
        }
        // A row counts as named when the Marshall window already has a temperature for its group.
        // For k = 2 that is row 3 or 8 here and row 16 there. With that window closed only the
        // name typed here decides.
        const bool named = m && !(normal ? m->Ad1 : m->Ad2)->cells(1, 6 * k + 4).isEmpty();
        if (named || !Ad1->cells(1, r).contains(word))
            Ad1->setCheckBoxState(0, r, true);
    }
}

// Copies each typed temperature five rows down, so 130 in row 2 also appears in row 7. A default
// name is not copied, which keeps the LEAB rows' own labels.
void TfLEABSIMForm::NamesToLeabRows()
{
    for (int r = 1; r <= 5; ++r) {
        const QString name = Ad1->cells(1, r);
        if (!name.contains(QStringLiteral("通常")))
            Ad1->setCells(1, r + 5, name);
    }
}

void TfLEABSIMForm::KugekiSanshutsu()
{
    TfLEABMrsSetForm *m = marshall();
    if (!m)
        return;
    TfKugekiForm kugeki(this);
    kugeki.SetDensities(m->Edit2->text(), m->Ad1->cells(8, 9));
    kugeki.MakeAd();
    kugeki.Keisan();
    // Nothing reaches the ranges unless the dialog is closed with OK.
    if (platform::Dialogs::execModal(&kugeki) != platform::mrOk)
        return;
    // A void ratio that could not be computed (no theoretical density) is never written over the range entered.
    QStringList notComputed;
    // Row r of the dialog belongs to row r here, and its result goes into column 6, the void ratio
    // range. Rows without an entry in the dialog are skipped, so their ranges stay.
    for (int r = 1; r <= 10; ++r) {
        if (kugeki.Ad1->cells(1, r).isEmpty())
            continue;
        const QString voids = kugeki.Ad1->cells(2, r);
        if (voids.isEmpty())
            notComputed << kugeki.Ad1->cells(0, r);
        else if (Ad1->cells(6, r) != voids)
            Ad1->setCells(6, r, voids);
    }
    // The wording depends on the cause: with a theoretical density above zero only the listed
    // compaction degrees failed, otherwise the density itself is absent.
    if (!notComputed.isEmpty())
        platform::Dialogs::warning((StrToFloatOrZero(m->Ad1->cells(8, 9)) > 0
                                        ? QStringLiteral("空隙率を算出できない締固め度のため、転記しませんでした：\n")
                                        : QStringLiteral("理論最大密度がないため空隙率を算出できず、転記しませんでした：\n")) +
                                   notComputed.join(QStringLiteral("、")));
}
