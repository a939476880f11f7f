/*
 * Runs a simulated LEAB test at five temperatures from the ranges entered for each test row, and
 * hands the outcome to the open Marshall window. Ranges, ticks and the maximum temperature travel
 * between the grid and IMrsSIMLEAB2 of the shared mix record, which is saved and loaded under a
 * simulation name. Execute copies the entries into the record, drives the window that marshall()
 * returns through generation, computation and display, and then draws the degrees of compaction on
 * this window's own graph. GraphInit has to run before GraphResults, which takes its X values from
 * the points laid there. fileName_ remembers which saved simulation is held and so decides whether
 * an overwrite is asked.
 */
#include "calc/leab/TfLeabSimForm2.h"

#include <QAction>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "calc/StepGrid.h"
#include "calc/leab/LeabGraph2.h"
#include "calc/leab/LeabSimulation2.h"
#include "calc/leab/LeabWindowParts.h"
#include "calc/leab/TfLeabMrsSetForm2.h"
#include "core/EntryKinds.h"
#include "core/windows/CommonDialogs.h"
#include "core/NumberText.h"
#include "core/windows/DropDownComboBox.h"
#include "graph/TMGraph.h"
#include "platform/CommandGuard.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/NumberEntry.h"
#include "platform/NumberField.h"
#include "platform/RegularFile.h"
#include "record/TPrintHaigoritu.h"
#include "registers/windows/WindowSupport.h"

using platform::NewControl;
using platform::OnCommand;

namespace {

// The record's arrays behind grid columns 2 … 9, in column order.
using SecondRange = LeabSimWindow::Column<TIMrsSIMLEAB2, 5>;
// The position in this table is the grid column minus 2, so column 2 goes to ISaiAsRyo and column
// 9 to IShimekatamedo_R. Reordering either side alone would store values under the wrong quantity.
const SecondRange kSecondColumns[8] = {&TIMrsSIMLEAB2::ISaiAsRyo, &TIMrsSIMLEAB2::IAtusa_R,  &TIMrsSIMLEAB2::IKuchu_R,
                           &TIMrsSIMLEAB2::IKyusui_R, &TIMrsSIMLEAB2::IKugeki_R, &TIMrsSIMLEAB2::IAntei_R,
                           &TIMrsSIMLEAB2::IFllow_R,  &TIMrsSIMLEAB2::IShimekatamedo_R};
// Entry 6 − 2 = 4 of the table above, IKugeki_R; SetUpFor gives this column width 0.
constexpr int kVoidsCol = 6;
constexpr int kSecondLastCol = 9;

// Whether a Marshall simulation was read; a missing or unreadable one is said, and nothing is taken from it.
bool Taken(LeabSim2Read read, const QString &missing, const QString &error)
{
    if (read == LeabSim2Read::Missing)
        platform::Dialogs::information(missing);
    else if (read == LeabSim2Read::Failed)
        platform::Dialogs::warning(error);
    return read == LeabSim2Read::Read;
}

// Needed beside StrToFloatOrZero, whose 0 for unusable text could not be told from a typed 0.
// Blanks around the number are accepted.
bool IsNumber(const QString &text)
{
    double value = 0;
    return TryStrToFloat(text.trimmed(), value);
}

} // namespace

TfLeabSimForm2::TfLeabSimForm2(QWidget *parent)
    : OneLeabSimWindow(parent, QStringLiteral("fLeabSimForm2"), QStringLiteral("LEABシミュレーション"))
{
    MainMenu1 = NewControl<QMenuBar>(this, QStringLiteral("MainMenu1"));
    AddFileMenu(MainMenu1);
    AddNameAndCount();
    Edit3 = NewControl<QLineEdit>(Top, "Edit3");
    platform::SetNumberField(Edit3, QStringLiteral("最大温度"), KindRule(EntryKind::Decimal, platform::kMixTemperature));
    TopGrid->addWidget(new QLabel(QStringLiteral("最大温度"), Top), 4, 0);
    TopGrid->addWidget(Edit3, 4, 1);
    TopGrid->addWidget(new QLabel(QStringLiteral("から、各-10℃"), Top), 4, 2);
    Button1 = NewControl<QPushButton>(Top, "Button1", QStringLiteral("データ取得1"));
    Button2 = NewControl<QPushButton>(Top, "Button2", QStringLiteral("データ取得2"));
    TopGrid->addWidget(Button1, 0, 4);
    TopGrid->addWidget(Button2, 1, 4);
    AddCommandButtons();
    TopGrid->addWidget(BitBtn1, 4, 4);
    TopGrid->addWidget(BitBtn2, 4, 5);
    AddRangeGrid();
    MGraph1 = NewControl<TMGraph>(this, "MGraph1");
    MGraph1->setMinimumSize(480, 300);
    Body->addWidget(MGraph1, 1);
    Edit4 = NewControl<QLineEdit>(this, "Edit4");
    Edit4->setReadOnly(true);
    Body->addWidget(Edit4);
    MakeAd();
    SizeToPage(QSize(840, 780));
    // Kept in the menu for the user's habit but not offered: this method has no void-ratio step.
    AddGridMenu(QStringLiteral("空隙率算出"));
    Kugeki1->setVisible(false);

    ConnectShared(LeabSim2FileNames);
    OnCommand(Button1, &QPushButton::clicked, this, [this] {
        // The rows are filled only after a successful read, so a failed one leaves the grid as it
        // was.
        if (XMLSimGetData(ComboBox1->currentText()))
            ToFormSimDataCenter();
    });
    OnCommand(Button2, &QPushButton::clicked, this, [this] {
        // The asphalt content comes from the Marshall window: without it open nothing is taken.
        TfLeabMrsSetForm2 *m = marshall();
        if (m && XMLSimGetDataNo2(ComboBox1->currentText()))
            ToFormSimDataCenter2(m->Edit1->text());
    });
    OnCommand(BitBtn1, &QPushButton::clicked, this, [this] {
        // Rows 1 to 5 are the tests; row 0 holds the titles and has no tick box.
        for (int r = 1; r <= 5; ++r)
            Ad1->setCheckBoxState(0, r, true);
    });
    OnCommand(BitBtn2, &QPushButton::clicked, this, [this] {
        for (int r = 1; r <= 5; ++r)
            Ad1->setCheckBoxState(0, r, false);
    });
}

TfLeabSimForm2::~TfLeabSimForm2() = default;

// Returns null after telling the user when the Marshall window is closed, so callers only have to
// stop. The window is looked up at each call because it can close while this one stays open.
TfLeabMrsSetForm2 *TfLeabSimForm2::marshall()
{
    TfLeabMrsSetForm2 *m = TfLeabMrsSetForm2::Current();
    if (!m)
        platform::Dialogs::information(QStringLiteral("LEABマーシャル試験２の画面が開いていません。"));
    return m;
}

void TfLeabSimForm2::MakeAd()
{
    Ad1->clearAll();
    Ad1->setColCount(10);
    Ad1->setRowCount(6);
    Ad1->setFixedRows(1);
    Ad1->setFixedCols(0);
    Ad1->setEditing(true);
    // Below the titles: the asphalt content is a number, the settings right of it ranges or single numbers,
    // named by their column and the entry.
    UseValueCells(
        Ad1, [](int col, int row) { return row >= 1 && col == 2; }, [](int col, int row) { return row >= 1 && col >= 3; },
        TitleAndLabelCellName(Ad1, 1), KindRule(EntryKind::Decimal, platform::kNonNegative));
    // Starting widths only: SetUpFor later changes columns 0, 6 and 9.
    const int widths[] = {30, 70, 55, 70, 110, 85, 85, 85, 83, 64};
    for (int c = 0; c < 10; ++c) {
        Ad1->setColWidths(c, widths[c]);
        Ad1->setColAlignment(c, Qt::AlignCenter);
    }
    Ad1->setRowHeights(0, 50);
    for (int r = 1; r <= 5; ++r)
        Ad1->setRowHeights(r, 25);
    const char *heads[] = {"",
                           "試験番号",
                           "アス量",
                           "供試体\n厚さ係数",
                           "空中質量範囲",
                           "空中と表乾の差",
                           "空隙率の\n範囲",
                           "安定度の\n範囲",
                           "フロー値の\n範囲",
                           "締固度の\n範囲"};
    for (int c = 0; c < 10; ++c)
        Ad1->setCells(c, 0, QString::fromUtf8(heads[c]));
    Ad1->widenColsToTitles();
    for (int r = 1; r <= 5; ++r) {
        Ad1->addCheckBox(0, r, false);
        Ad1->setCells(1, r, QStringLiteral("ＬＥＡＢ%1").arg(r));
    }
    // The first column holds each test's tick and its temperature, taken from the Marshall results each showing:
    // nothing typed there would last; the second names the tests.
    Ad1->setColEditable(0, false);
    Ad1->setColEditable(1, false);
    ShowTemperatures();
}

void TfLeabSimForm2::ShowTemperatures()
{
    // Grid row r shows series r − 1, so row 1 has the first series temperature. A series without
    // one leaves the cell empty instead of showing a bare ℃.
    for (int r = 1; r <= 5; ++r) {
        const QString t = PrintMixData().IMrsLEAB2.IMrsDataTsujyou[r - 1].IOndo.str();
        Ad1->setCells(0, r, t.isEmpty() ? QString() : t + QStringLiteral("℃"));
    }
}

void TfLeabSimForm2::FormClear()
{
    ClearNameAndCount();
    // Starts at column 2, so the ticks, temperatures and test names stay.
    Ad1->clearRect(2, 1, kSecondLastCol, 5);
    // With no held name, saving over an existing file asks first, whatever its name.
    fileName_.clear();
}

void TfLeabSimForm2::ISimDataClear()
{
    TIMrsSIMLEAB2 &s = PrintMixData().IMrsSIMLEAB2;
    ClearSim(s, kSecondColumns, PrintMixData().KongoubutuName);
    // As the maximum of a test without temperatures, 145 gives the series 145, 135, 125, 115 and
    // 105.
    s.IMaxOndo = QStringLiteral("145");
}

void TfLeabSimForm2::CopyFromForm()
{
    TIMrsSIMLEAB2 &s = PrintMixData().IMrsSIMLEAB2;
    SimFromForm(s, kSecondColumns);
    s.IMaxOndo = Edit3->text();
}

void TfLeabSimForm2::CopyToForm()
{
    const TIMrsSIMLEAB2 &s = PrintMixData().IMrsSIMLEAB2;
    SimToForm(s, kSecondColumns);
    Edit3->setText(s.IMaxOndo);
}

void TfLeabSimForm2::XMLGetData(const QString &Name)
{
    // The name is taken over only when the read succeeds; otherwise the window still counts as
    // holding the earlier simulation.
    if (LeabSim2XMLGetData(PrintMixData().IMrsSIMLEAB2, Name))
        fileName_ = Name;
}

// Returns false when nothing was written, either because the name gives no path or because the
// user declined the overwrite.
bool TfLeabSimForm2::PutXMLData(const QString &name)
{
    const QString path = LeabSim2FilePath(name);
    if (path.isEmpty()) {
        platform::Dialogs::warning(QStringLiteral("シミュレーション名に使えない文字が含まれています。"));
        return false;
    }
    // The simulation the window holds is saved again silently; another one's file only after a question.
    if (name != fileName_ && !LeabSim2Files().fileOf(name).isEmpty()
        && !platform::Dialogs::yesNo(QStringLiteral("シミュレーション「%1」は既にあります。上書きしますか？").arg(name)))
        return false;
    LeabSim2PutXMLData(PrintMixData().IMrsSIMLEAB2, name);
    // From here on a save under this name no longer asks.
    fileName_ = name;
    return true;
}

void TfLeabSimForm2::DelXMLData(const QString &Name)
{
    // The held name is dropped only if the deletion went through and concerned that very
    // simulation; a declined one changes nothing.
    if (DeleteFilesAsked(LeabSim2Files().filesOf(Name), Name) && Name == fileName_)
        fileName_.clear();
}

bool TfLeabSimForm2::DeleteSim(const QString &name)
{
    PrintMixData().IMrsSIMLEAB2.SimName = name;
    // False means that no file has this name. Once a file is found the result is true, even if the
    // user then declines the deletion.
    if (LeabSim2Files().fileOf(name).isEmpty())
        return false;
    DelXMLData(name);
    return true;
}

void TfLeabSimForm2::ShownAgain()
{
    // The Marshall window may have changed the series temperatures in the meantime, and both the
    // first column and the graph's X values come from them.
    ShowTemperatures();
    GraphInit();
}

void TfLeabSimForm2::SetUpFor(const QString &mix)
{
    SetUpShared(PrintMixData().IMrsSIMLEAB2.SimName, mix);
    GraphInit();
    MrsSimA = TISimData{};
    // The voids range is taken from the simulations but not typed here.
    Ad1->setColWidths(kVoidsCol, 0);
    // Widened from 30 because the cell shows the temperature beside the tick box.
    Ad1->setColWidths(0, 70);
    Ad1->setColWidths(kSecondLastCol, 120);
}

void TfLeabSimForm2::Execute()
{
    TfLeabMrsSetForm2 *m = marshall();
    if (!m)
        return;
    const QString maxText = Edit3->text().trimmed();
    // An empty maximum is allowed and leaves the test's temperatures alone; only text that is not
    // a number stops the run, before anything is changed.
    if (!maxText.isEmpty() && !IsNumber(maxText)) {
        platform::Dialogs::warning(QStringLiteral("最大温度は数値で入力してください。"));
        return;
    }
    if (!StoreBeforeRun())
        return;
    TIMrsSIMLEAB2 &s = PrintMixData().IMrsSIMLEAB2;
    if (!maxText.isEmpty()) {
        // The test keeps the maximum and, while its first series has no temperature, takes the five temperatures
        // falling from it; temperatures the user already set stay.
        m->Edit11->setText(maxText);
        m->SetOndo(StrToFloatOrZero(maxText));
    }
    const QString mix = PrintMixData().KongoubutuName;
    // Without a simulation name no specimens are generated, and the steps below work on what the
    // Marshall window already holds.
    if (!s.SimName.isEmpty()) {
        CopyFromForm();
        // A ticked row takes part only if its asphalt content in column 2 is filled in.
        for (int r = 1; r <= 5; ++r)
            s.ICheck[r - 1] = Ad1->checkBoxState(0, r) && !Ad1->cells(2, r).isEmpty();
        // The order matters: Shiken reads its input from the window, so the generated specimens
        // must be put there first, and the computed record is shown only afterwards.
        m->Simulation();
        m->CopySimDataToForm();
        m->Shiken(mix);
        m->CopySikenKekkaToForm();
    }
    m->Ad3->clearNormalCells();
    m->KekkaToForm();
    m->Button1Click();
    m->Shiken(mix);
    GraphInit();
    m->KekkaToForm();
    std::array<QString, 5> degrees;
    // Ad3 has a title row, so the degree of series k stands in row k + 1.
    for (int k = 0; k < 5; ++k)
        degrees[k] = m->Ad3->cells(2, k + 1);
    GraphResults(degrees);
    ShowTemperatures();
    // Button1 keeps points the user dragged, so Button17 follows to lay every point from the new
    // results; Button18 then checks the thicknesses.
    m->Button1->click();
    m->Button17->click();
    m->Button18->click();
}

void TfLeabSimForm2::GraphInit()
{
    PrintMixData().IMrsZuhyo.IOverRange = false;
    // The compaction graph of the test, laid over the series temperatures rather than the points last drawn there.
    TIMrsLEAB2 series = PrintMixData().IMrsLEAB2;
    for (int k = 0; k < 5; ++k)
        series.AtaiX[k] = series.IMrsDataTsujyou[k].IOndo.str();
    LeabGraphPrepare(*MGraph1, series);
    MGraph1->SetRangesLong(MGraph1->Canvas(), MGraph1->ClipRect());
    MGraph1->DrawLinesLong(MGraph1->Canvas(), MGraph1->ClipRect());
    DisplayRanges();
}

void TfLeabSimForm2::GraphResults(const std::array<QString, 5> &degrees)
{
    // Each series' point (laid by GraphInit at its temperature) takes the degree of its series; a series without a
    // degree has no point, not one at 0.
    std::vector<graph::GraphModel::PositionValue> series;
    // PointOf(k) is negative when series k has no point. An empty entry is then pushed so that
    // later series keep their index: if series 1 is missing, series 2 still lands in position 2.
    for (int k = 0; k < 5; ++k) {
        const int i = MGraph1->PointOf(k);
        if (i < 0)
            series.push_back({});
        else
            series.push_back({MGraph1->PVal[size_t(i)].X, graph::GraphModel::PlottedValue(degrees[size_t(k)])});
    }
    MGraph1->SetPoints(series);
    MGraph1->SetRangesLong(MGraph1->Canvas(), MGraph1->ClipRect());
    MGraph1->DrawLinesLong(MGraph1->Canvas(), MGraph1->ClipRect());
    DisplayRanges();
}

void TfLeabSimForm2::DisplayRanges()
{
    // Read from the graph as it now stands, hence called after each drawing.
    Edit4->setText(LeabGraphRollingRange(*MGraph1));
}

bool TfLeabSimForm2::XMLSimGetData(const QString &Name)
{
    QString error;
    const LeabSim2Read read = LeabSim2ReadNumericSim(MrsSimA, Name, error);
    return Taken(read, QStringLiteral("マーシャルシミュレーション「%1」が見つかりません。").arg(Name), error);
}

bool TfLeabSimForm2::XMLSimGetDataNo2(const QString &Name)
{
    QString error;
    const LeabSim2Read read = LeabSim2ReadChartSim(MrsSim2, Name, error);
    return Taken(read, QStringLiteral("図表法のマーシャルシミュレーション「%1」が見つかりません。").arg(Name), error);
}

void TfLeabSimForm2::ToFormSimDataCenter() { StartToRows(LeabSim2StartFromNumeric(MrsSimA)); }

void TfLeabSimForm2::ToFormSimDataCenter2(const QString &asRyo)
{
    StartToRows(LeabSim2StartFromChart(MrsSim2, asRyo));
}

void TfLeabSimForm2::StartToRows(const LeabSim2Start &start)
{
    // Every test row gets the same seven starting values, in columns 2 to 8 (c = 0 goes to column
    // 2, c = 6 to column 8). Column 9, the compaction range, keeps what it had.
    for (int r = 1; r <= 5; ++r)
        for (int c = 0; c < 7; ++c)
            Ad1->setCells(c + 2, r, start.values[c]);
    // A simulation without a count leaves the count shown.
    if (start.count > 0)
        UpDown1->setValue(start.count);
}
