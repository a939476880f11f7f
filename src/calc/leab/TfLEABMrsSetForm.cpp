/*
 * Edits, computes, saves and prints a mix's LEAB Marshall test, with one specimen grid for the
 * normal mixture, one for the LEAB mixture and a page of results, temperatures and a graph. The
 * controls and the shared record hold the same test: Shiken and FromSikenkekkatoDB carry entries
 * into the record, the calculations work there, and CopySikenkekkatoForm and resultsToAd3 bring
 * the figures back. Since printing and the simulation work from that record too, entries must
 * reach it before either a calculation or the simulation uses them. Open picks the starting data,
 * and Save runs the whole round before it writes the file.
 */
#include "calc/leab/TfLEABMrsSetForm.h"
#include "calc/leab/LeabPrinting.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "calc/leab/LeabMarshall.h"
#include "calc/leab/LeabSimulation.h"
#include "calc/leab/LeabWindowParts.h"
#include "calc/leab/TfLEABSIMForm.h"
#include "core/EntryKinds.h"
#include "core/windows/EntryFields.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "core/SettingsStore.h"
#include "core/SystemInfo.h"
#include "graph/TLEABACGraph.h"
#include "platform/CommandGuard.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/NumberField.h"
#include "record/LeabMarshallFile.h"
#include "record/MixFile.h"
#include "record/TPrintHaigoritu.h"

using platform::NewControl;
using platform::OnCommand;
using leabwindow::LabelledEdit;

namespace {

// A reference into the shared print data, not a copy: whatever is written through it is what
// saving and the simulation see next.
TIMrsLEAB &Leab() { return PrintHaigoritu().PData.IMrsLEAB; }

QString LeabFilePath(const QString &GName) { return leabwindow::MixFile(GName, kLeabMarshallExtension); }

const QColor kNormalRow(245, 247, 185);
const QColor kLeabRow(182, 230, 235);

} // namespace

// Builds the controls first, then connects them, and calls MakeAd last, because the "℃" labels
// need the final row count and heights of Ad4.
TfLEABMrsSetForm::TfLEABMrsSetForm(QWidget *parent)
    : LeabMrsForm(parent, "fLEABMrsSetForm", QStringLiteral("LEABマーシャル試験"))
{
    QWidget *top = headerPanel();
    QGridLayout *g = header();
    Edit9 = LabelledEdit(top, g, 1, 3, "Edit9", QStringLiteral("力計の係数"));
    Edit8 = LabelledEdit(top, g, 2, 3, "Edit8", QStringLiteral("製品名"));
    addDateAndTester(6);
    CheckBox1 = NewControl<QCheckBox>(top, "CheckBox1", QStringLiteral("マーシャル安定度試験の描画を変更する"));
    g->addWidget(CheckBox1, 2, 6, 1, 2);
    addActionButtons({{0, 9}, {0, 10}, {1, 10}, {2, 10}});
    // Kept hidden; its command is also reached by Enter in Edit2, the plant density.
    Button1 = NewControl<QPushButton>(top, "Button1", QStringLiteral("Button1"));
    Button1->hide();

    startPages();
    // Created without a parent: addTab makes the tab widget their owner.
    Ad1 = NewControl<platform::Grid>(nullptr, "Ad1");
    Ad2 = NewControl<platform::Grid>(nullptr, "Ad2");
    PageControl1->addTab(Ad1, QStringLiteral("通常アスファルト混合物"));
    PageControl1->addTab(Ad2, QStringLiteral("LEABアスファルト混合物"));
    auto *detail = new QWidget;
    auto *dg = new QGridLayout(detail);
    Edit5 = NewControl<QLineEdit>(detail, "Edit5");
    dg->addWidget(new QLabel(QStringLiteral("締固め度目標"), detail), 0, 0);
    dg->addWidget(new QLabel(QStringLiteral("100±"), detail), 0, 1);
    dg->addWidget(Edit5, 0, 2);
    dg->addWidget(new QLabel(QStringLiteral("％"), detail), 0, 3);
    dg->addWidget(new QLabel(QStringLiteral("LEABの配合試験結果"), detail), 1, 0, 1, 4);
    Ad3 = NewControl<platform::Grid>(detail, "Ad3");
    dg->addWidget(Ad3, 2, 0, 1, 4, Qt::AlignTop | Qt::AlignLeft);
    dg->addWidget(new QLabel(QStringLiteral("温度管理範囲(推奨値)"), detail), 3, 0, 1, 4);
    Ad4 = NewControl<platform::Grid>(detail, "Ad4");
    // "℃" right beside each temperature row of Ad4, placed on the rows once their heights are known.
    auto *temperatures = new QHBoxLayout;
    temperatures->setSpacing(2);
    temperatures->addWidget(Ad4, 0, Qt::AlignTop | Qt::AlignLeft);
    auto *celsius = new QWidget(detail);
    celsius->setObjectName(QStringLiteral("CelsiusUnits"));
    auto *cl = new QVBoxLayout(celsius);
    cl->setContentsMargins(0, 0, 0, 0);
    cl->setSpacing(0);
    temperatures->addWidget(celsius, 0, Qt::AlignTop);
    temperatures->addStretch();
    dg->addLayout(temperatures, 4, 0, 1, 4);
    LEABACGraph1 = NewControl<TLEABACGraph>(detail, "LEABACGraph1");
    LEABACGraph1->setMinimumSize(480, 360);
    dg->addWidget(LEABACGraph1, 0, 4, 5, 1);
    dg->addWidget(new QLabel(QStringLiteral("※グラフ内をダブルクリックでグラフをリセット出来ます。"), detail), 5, 4);
    dg->setRowStretch(5, 1);
    // The results and temperature tables show every row and column; the graph takes the room beside them.
    Ad3->setShowAllCells(true);
    Ad4->setShowAllCells(true);
    PageControl1->addTab(detail, QStringLiteral("詳細"));
    finishPages(1052, 772);
    platform::SetNumberField(Edit9, QStringLiteral("力計の係数"), KindRule(EntryKind::Decimal, platform::kPositive));

    leabwindow::OnEnter(Ad1, this, [this] { AdEnter(true); });
    leabwindow::OnEnter(Ad2, this, [this] { AdEnter(false); });
    OnCommand(Edit2, &QLineEdit::returnPressed, this, [this] { Button1Click(); });
    // textChanged also fires when code sets the text, so the range in Ad3 follows a target loaded
    // from a record as well as a typed one.
    OnCommand(Edit5, &QLineEdit::textChanged, this, [this] { Edit5Change(); });
    OnCommand(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    OnCommand(Edit8, &QLineEdit::editingFinished, this,
              [this] { WriteSettingString(QStringLiteral("LNameSet"), Edit8->text()); });
    // The trade name and the drawing option are stored as they are entered: closing drops nothing of them. The
    // trade name is printed on every LEAB page: one line, without the blanks at its ends.
    SetEntryField(Edit8, EntryKind::PrintName, QStringLiteral("製品名"));
    platform::UnsavedEntries::NotAnEntry(Edit8);
    platform::UnsavedEntries::NotAnEntry(CheckBox1);
    // clicked, unlike toggled, is not emitted by setChecked, so showEvent can restore the box
    // without writing the setting again.
    OnCommand(CheckBox1, &QCheckBox::clicked, this, [this](bool on) {
        WriteSettingString(QStringLiteral("LeabPlantMitudoMake"), BoolToTrueFalse(on));
    });
    MakeAd();
    // Skips the frame and the title row, so that the label made for row r stands level with row r
    // of the table.
    cl->addSpacing(Ad4->frameWidth() + Ad4->rowHeights(0));
    for (int r = 1; r < Ad4->rowCount(); ++r) {
        auto *unit = new QLabel(QStringLiteral("℃"), celsius);
        unit->setFixedHeight(Ad4->rowHeights(r));
        cl->addWidget(unit);
    }
}

TfLEABMrsSetForm::~TfLEABMrsSetForm() = default;

TfLEABMrsSetForm *TfLEABMrsSetForm::Current() { return shown<TfLEABMrsSetForm>(); }

// Takes the first source there is: recovered entries, then the mix's file, then the defaults. The
// form lives on the stack, so it exists only until runModal returns.
void TfLEABMrsSetForm::Open(QWidget *owner, const QString &mixBoxText)
{
    const QString GName = mixToOpen();
    if (GName.isEmpty())
        return;
    TfLEABMrsSetForm form(owner);
    const QString path = LeabFilePath(GName);
    if (openRecovered(0)) {
        form.CopySikenkekkatoForm();
        sayRecovered();
    } else if (leabwindow::FileThere(path)) {
        // A failed read leaves the record unchanged, which may still hold another mix's test;
        // emptying it keeps those figures out of this window.
        if (!leabwindow::ReadLeabFileOrSay(path, [&GName] { PrintHaigoritu().GetDataXMLLEAB(GName); }))
            Leab() = TIMrsLEAB{};
        form.CopySikenkekkatoForm();
    } else {
        form.LoadDefaults(mixBoxText);
    }
    runModal(form);
}

// Starts a mix that has no test yet. Row 11 of Ad3 gets the stability in column 3 and the flow in
// column 4, the cells that resultsToAd3 later fills from IMrsKekkaSyosai[2] and [3].
void TfLEABMrsSetForm::LoadDefaults(const QString &G)
{
    designDefaults(G);
    Ad3->setCells(3, 11, GetAnteido(G));
    Ad3->setCells(4, 11, GetFllow(G));
    Edit9->setText(GetPlantRikikei(G));
    const QString riron = GetRironMax(G);
    leabwindow::RironMaxToGrid(*Ad1, riron);
    leabwindow::RironMaxToGrid(*Ad2, riron);
}

void TfLEABMrsSetForm::showEvent(QShowEvent *event)
{
    platform::Form::showEvent(event);
    platform::RunCommand([this] {
        QString make = ReadSettingString(QStringLiteral("LeabPlantMitudoMake"));
        // A setting never written is stored as "False", so that it has a definite value from the
        // first showing on. Only the exact text "True" ticks the box.
        if (make.isEmpty()) {
            make = QStringLiteral("False");
            WriteSettingString(QStringLiteral("LeabPlantMitudoMake"), make);
        }
        CheckBox1->setChecked(make == QStringLiteral("True"));
        Edit8->setText(ReadSettingString(QStringLiteral("LNameSet")));
        BitBtn4->setVisible(true);
    });
}

namespace {

// Widens every column of g that is narrower than a text it holds (a compaction range such as "98.5_101.5" is wider
// than the column's title), measured as the grid draws it, with its grid line.
void widenToTexts(platform::Grid &g)
{
    // Cells spanning several columns are left out, since their text has more room than column c
    // alone. Columns only grow: with a hint of 90 and a grid line of 1, a width of 80 becomes 91
    // and a width of 100 stays.
    const int gridLine = g.showGrid() ? 1 : 0;
    for (int c = 0; c < g.colCount(); ++c)
        for (int r = 0; r < g.rowCount(); ++r)
            if (!g.cells(c, r).isEmpty() && g.columnSpan(r, c) <= 1) {
                // The model counts row first, the grid's own cells(c, r) column first; swapping
                // them would measure another cell.
                const int needed = g.sizeHintForIndex(g.model()->index(r, c)).width() + gridLine;
                if (g.colWidths(c) < needed)
                    g.setColWidths(c, needed);
            }
}

} // namespace

void TfLEABMrsSetForm::MakeAd()
{
    // Set before the layouts, which multiply their sizes by it.
    DispZoomF = GetDpiRateOf(this);
    leabwindow::LayoutSpecimenGrid(*Ad1, DispZoomF);
    leabwindow::LayoutSpecimenGrid(*Ad2, DispZoomF);

    static const char *const h3[] = {"混合物種別", "突固め温度(℃)", "締固め度(%)", "安定度(kN)", "フロー(1/100cm)"};
    // Twelve rows: the titles, rows 1 to 5 for the normal mixture, 6 to 10 for LEAB and 11 for the
    // criteria. resultsToAd3, FromSikenkekkatoDB and GraphFromTable rely on these positions.
    leabwindow::StartResultsTable(*Ad3, h3, 5, 12, QStringLiteral("通常混合物"));
    Ad3->mergeCells(0, 6, 1, 5);
    Ad3->setCells(0, 6, QStringLiteral("LEAB"));
    Ad3->setCells(0, 11, QStringLiteral("基準値"));
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 5; ++c) {
            Ad3->setAlignments(c, r, Qt::AlignCenter);
            if (c >= 1 && r >= 1 && r <= 10)
                Ad3->setColors(c, r, r <= 5 ? kNormalRow : kLeabRow);
        }

    leabwindow::StartTemperatureTable(
        *Ad4, {QStringLiteral("製造温度"), QStringLiteral("最適初期転圧温度"), QStringLiteral("転圧温度基準値")});
    Ad3->widenColsToTitles();
    Ad4->setColWidths(1, 120);
    Ad4->widenColsToTitles();
    resetHeader();
}

// Shows the whole record, the counterpart of FromSikenkekkatoDB. The single theoretical density of
// the record goes to all ten series.
void TfLEABMrsSetForm::CopySikenkekkatoForm()
{
    TIMrsLEAB &m = Leab();
    designToForm(m);
    Edit9->setText(m.IPlantRikikei);
    Ad4->setCells(1, 1, m.IMakeOndo);
    Ad4->setCells(1, 2, m.IFirstTenatsuOndo);
    Ad4->setCells(1, 3, m.ITenatsuKijyun);
    for (int i = 0; i < 5; ++i) {
        leabwindow::BlockToGrid(m.IMrsDataTsujyou[i], m.IRironMax, *Ad1, i);
        leabwindow::BlockToGrid(m.IMrsDataINLeab[i], m.IRironMax, *Ad2, i);
    }
    // From 0, so that the temperature criterion is taken from the record too.
    resultsToAd3(0);
}

// Writes the result rows and the criteria from firstCriterion on. Series i fills rows i + 1 and i
// + 6, so i = 2 gives rows 3 and 8; criterion c goes to column c + 1, so starting at 1 leaves the
// temperature cell in column 1 untouched.
void TfLEABMrsSetForm::resultsToAd3(int firstCriterion)
{
    const TIMrsLEAB &m = Leab();
    for (int i = 0; i < 5; ++i) {
        Ad3->setCells(1, i + 1, m.IMrsKekkaTsujyoOndo[i]);
        Ad3->setCells(2, i + 1, m.IMrsKekkaTsujyoShimekatamedo[i]);
        Ad3->setCells(3, i + 1, m.IMrsKekkaTsujyoAnteido[i]);
        Ad3->setCells(4, i + 1, m.IMrsKekkaTsujyoFllow[i]);
        Ad3->setCells(1, i + 6, m.IMrsKekkaLeabOndo[i]);
        Ad3->setCells(2, i + 6, m.IMrsKekkaLeabShimekatamedo[i]);
        Ad3->setCells(3, i + 6, m.IMrsKekkaLeabAnteido[i]);
        Ad3->setCells(4, i + 6, m.IMrsKekkaLeabFllow[i]);
    }
    for (int c = firstCriterion; c < 4; ++c)
        Ad3->setCells(c + 1, 11, m.IMrsKekkaSyosai[c]);
    // Comes last because it measures the texts just written.
    widenToTexts(*Ad3);
}

void TfLEABMrsSetForm::headerToRecord()
{
    TIMrsLEAB &m = Leab();
    designToRecord(m);
    m.IMakeOndo = Ad4->cells(1, 1);
    m.IFirstTenatsuOndo = Ad4->cells(1, 2);
    m.ITenatsuKijyun = Ad4->cells(1, 3);
    m.IPlantRikikei = Edit9->text();
}

// Takes everything shown into the record, averages and results included, whereas Shiken takes the
// specimens only.
void TfLEABMrsSetForm::FromSikenkekkatoDB()
{
    TIMrsLEAB &m = Leab();
    headerToRecord();
    m.IShikenbi = Edit6->text();
    for (int i = 0; i < 5; ++i) {
        leabwindow::GridToBlock(m.IMrsDataTsujyou[i], *Ad1, i, false);
        leabwindow::GridToBlock(m.IMrsDataINLeab[i], *Ad2, i, false);
        m.IMrsKekkaTsujyoOndo[i] = Ad3->cells(1, i + 1);
        m.IMrsKekkaTsujyoShimekatamedo[i] = Ad3->cells(2, i + 1);
        m.IMrsKekkaTsujyoAnteido[i] = Ad3->cells(3, i + 1);
        m.IMrsKekkaTsujyoFllow[i] = Ad3->cells(4, i + 1);
        m.IMrsKekkaLeabOndo[i] = Ad3->cells(1, i + 6);
        m.IMrsKekkaLeabShimekatamedo[i] = Ad3->cells(2, i + 6);
        m.IMrsKekkaLeabAnteido[i] = Ad3->cells(3, i + 6);
        m.IMrsKekkaLeabFllow[i] = Ad3->cells(4, i + 6);
    }
    for (int c = 0; c < 4; ++c)
        m.IMrsKekkaSyosai[c] = Ad3->cells(c + 1, 11);
}

void TfLEABMrsSetForm::DBClear()
{
    TIMrsLEAB &m = Leab();
    clearShared(m);
    m.ITenatsuKijyun.clear();
    // The blocks keep their theoretical densities and the specimens' last value.
    for (TIMrsDataLEAB *blocks : {m.IMrsDataTsujyou, m.IMrsDataINLeab})
        for (int i = 0; i < 5; ++i) {
            // A reference, so the record itself is cleared. The two arrays have decayed to
            // pointers in the loop's list, which is why the count of 5 is written out.
            TIMrsDataLEAB &b = blocks[i];
            for (auto *t : {&b.IOndo, &b.IJituMituHeikin, &b.IAsYosekiRitu, &b.IKugekiritu, &b.IKotuKangeki,
                            &b.IHowado, &b.IAnteidoHeikin, &b.IFllowHeikin, &b.ISByF, &b.IKyoJitumituHeikin})
                t->clear();
            for (auto &specimen : b.IKyoSitaiData)
                for (int k = 0; k < 13; ++k)
                    specimen[k].clear();
        }
}

// Brings the current entries into the record and computes both sets of blocks there. The averages
// are not read from the grids, as they are results of this step. Any reason why the figures cannot
// be stays in impossible_ for the caller to act on.
void TfLEABMrsSetForm::Shiken(const QString &GName)
{
    TIMrsLEAB &m = Leab();
    headerToRecord();
    Keisu = mixKeisu(GName);
    for (int i = 0; i < 5; ++i) {
        leabwindow::GridToBlock(m.IMrsDataTsujyou[i], *Ad1, i, true);
        leabwindow::GridToBlock(m.IMrsDataINLeab[i], *Ad2, i, true);
    }
    impossible_ = LeabShikenBlocks(m, Keisu);
}

void TfLEABMrsSetForm::KekkaToForm()
{
    TIMrsLEAB &m = Leab();
    m.IPlantMitsudo = Edit2->text();
    m.IShimekatameMokuhyo = Edit5->text();
    // The temperature criterion is the user's entry, so it is read from the table before the
    // calculation, and resultsToAd3(1) below does not write it back.
    m.IMrsKekkaSyosai[0] = Ad3->cells(1, 11);
    LeabKekka(m, GetAnteido(mixName()), GetFllow(mixName()));
    m.IShikenbi = Edit6->text();
    m.IPlantRikikei = Edit9->text();
    resultsToAd3(1);
}

void TfLEABMrsSetForm::DrawGraph() { GraphFromTable(*LEABACGraph1, *Ad3); }

// Works on its arguments alone, so any table laid out like Ad3 can be drawn. Each point pairs a
// temperature with a compaction degree, from rows 1 to 5 for FormData2 and 6 to 10 for FormData.
void TfLEABMrsSetForm::GraphFromTable(TLEABACGraph &graph, const platform::Grid &ad3)
{
    for (int k = 0; k < 5; ++k) {
        graph.FormData2[size_t(k)] = {ad3.cells(1, k + 1), ad3.cells(2, k + 1)};
        graph.FormData[size_t(k)] = {ad3.cells(1, k + 6), ad3.cells(2, k + 6)};
    }
    const QString range = ad3.cells(2, 11);
    const qsizetype p = range.indexOf(QLatin1Char('_'));
    // "98.5_101.5" has its "_" at index 4, giving 98.5 and 101.5 as the two limits. Without a "_"
    // the whole text becomes the first limit and the second is empty.
    graph.KData[0].Y = p < 0 ? range : range.left(p);
    graph.KData[1].Y = p < 0 ? QString() : range.mid(p + 1);
    graph.KData[2].Y.clear();
    graph.AtsuCheck = true;
    graph.Repaint();
}

// The "_" leaves the range open at its upper end: a temperature of 143 gives "143_".
QString TfLEABMrsSetForm::SetteiryoText(const TLEABACGraph &graph)
{
    // No crossing with the range gives no temperature rather than "0_".
    return graph.SetteiryoFound() ? LeabFixed(graph.Setteiryo(), 0) + QLatin1Char('_') : QString();
}

// The graph needs the table's present values and its AutoClick before the temperature is read from
// it. The result replaces what was typed in the cell, with an empty text when there is no
// crossing.
void TfLEABMrsSetForm::Button1Click()
{
    DrawGraph();
    LEABACGraph1->AutoClick();
    Ad4->setCells(1, 2, SetteiryoText(*LEABACGraph1));
}

void TfLEABMrsSetForm::AdEnter(bool normal)
{
    if (!plantDensityEntered())
        return;
    recompute();
    if (!normal)
        return;
    // Each series takes six rows from row 4 on, five specimens and the average, so the cells
    // copied are in rows 4, 10, 16, 22 and 28. They overwrite what Ad2 held there.
    for (int i = 0; i < 5; ++i)
        Ad2->setCells(1, 6 * i + 4, Ad1->cells(1, 6 * i + 4));
    // Needed again because the first pass ran before Ad2 had the copied cells.
    recompute();
}

// A target of 1.5 stands for 100±1.5, shown as "98.5_101.5", the form that GraphFromTable splits.
// The graph is not redrawn here.
void TfLEABMrsSetForm::Edit5Change()
{
    Ad3->setCells(2, 11, LeabShimekatameRange(Edit5->text()));
    widenToTexts(*Ad3);
}

// The checks come first and the file is written near the end, so an early return leaves the stored
// test as it was.
void TfLEABMrsSetForm::Save()
{
    if (!checkEntries())
        return;
    if (!testerTaken())
        return;
    WriteSettingString(QStringLiteral("LNameSet"), Edit8->text());
    const QString GName = mixName();
    if (GName.isEmpty())
        return;
    clearResults();
    KekkaToForm();
    if (!plantDensityEntered())
        return;
    Shiken(GName);
    // Has to stay after Shiken, which sets impossible_, and before PutDataXMLLEAB, which writes
    // the file.
    refuseImpossible();
    // The computed figures go to the controls and the full form is then read back, so that the
    // file holds what the window shows.
    CopySikenkekkatoForm();
    FromSikenkekkatoDB();
    PrintHaigoritu().PutDataXMLLEAB(GName);
    // From here on the file is written; dropping the recovered entries or marking the form saved
    // any earlier would lose work if the write failed.
    savedRecovered(0);
    WriteSettingString(QStringLiteral("HaigouLEABShikensya"), Edit7->text());
    markEntriesSaved();
}

void TfLEABMrsSetForm::Delete()
{
    // Only a deletion that took place marks the entries as saved; otherwise they still count as
    // unsaved.
    if (deleteTest(LeabFilePath(mixName())))
        markEntriesSaved();
}

void TfLEABMrsSetForm::Print()
{
    WriteSettingString(QStringLiteral("LNameSet"), Edit8->text());
    // Reads the file again, so the print shows the saved test and not entries typed since; the
    // shared record is replaced by it.
    PrintHaigoritu().GetDataXMLLEAB(mixName());
    // A saved test whose entries give figures no specimen can have (a file of an earlier version) is not printed.
    TIMrsLEAB saved = Leab();
    if (const QString why = LeabShikenBlocks(saved, Keisu); !why.isEmpty())
        throw platform::CommandError(why + QStringLiteral("\n保存された試験を直すまで印刷できません。"));
    // With no printer function set, nothing is printed.
    if (LeabPrinter())
        LeabPrinter()(this, TLeabMethod::First);
}

void TfLEABMrsSetForm::ShowSimulation()
{
    WriteSettingString(QStringLiteral("LNameSet"), Edit8->text());
    // Brings the record up to date with the entries before the simulation window works from it.
    recompute();
    showSimulationWindow<TfLEABSIMForm>();
}

void TfLEABMrsSetForm::Simulation()
{
    TIPData &d = PrintHaigoritu().PData;
    simulate(LeabSimulation, d.IMrsSIMLEAB, d.IMrsLEAB);
}

// Blocks 0 to 4 go to the normal grid and 5 to 9 to the LEAB grid; block 7 becomes series 2 of
// Ad2. Blocks not ticked or not generated leave their series as it is, and the averages are not
// copied, so they wait for the next computation.
void TfLEABMrsSetForm::CopySimDataToForm()
{
    const TIMrsSIMLEAB &sim = PrintHaigoritu().PData.IMrsSIMLEAB;
    for (int b = 0; b < 10; ++b)
        if (sim.ICheck[b] && LeabSimGenerated(sim.IMrsData[b]))
            leabwindow::SpecimensToGrid(sim.IMrsData[b], b < 5 ? *Ad1 : *Ad2, b % 5);
}
