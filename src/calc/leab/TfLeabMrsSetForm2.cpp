/*
 * Runs the second LEAB method on one series of five compaction temperatures and edits the overview
 * texts printed with it. Open fills the mix record from a recovery file, the test's own file or
 * the mix's defaults, and then the window from the record. Shiken takes the specimens from the
 * grid into IMrsLEAB2 and computes them, KekkaToForm turns them into the results table, and
 * DrawGraph shows the curve and reads the rolling temperature off it; they run in that order
 * because each uses what the one before left. The test and the overview go to separate files, and
 * a snapshot of each tells whether it has unsaved changes.
 */
#include "calc/leab/TfLeabMrsSetForm2.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include "calc/leab/LeabGraph2.h"
#include "calc/leab/LeabMarshall.h"
#include "calc/leab/LeabMarshall2.h"
#include "calc/leab/LeabPrinting.h"
#include "calc/leab/LeabSimulation.h"
#include "calc/leab/LeabSimulation2.h"
#include "calc/leab/LeabWindowParts.h"
#include "calc/leab/TfLeabSimForm2.h"
#include "core/EntryKinds.h"
#include "core/windows/EntryFields.h"
#include "core/NumberText.h"
#include "core/SettingsStore.h"
#include "core/StoredName.h"
#include "core/SystemInfo.h"
#include "core/windows/DropDownComboBox.h"
#include "graph/TMGraphEX.h"
#include "platform/CommandGuard.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/NumberField.h"
#include "platform/RegularFile.h"
#include "platform/ScrollPage.h"
#include "record/LeabOverviewFile.h"
#include "record/LeabRecords.h"
#include "record/LeabSecondFile.h"
#include "record/MixFile.h"
#include "record/TPrintHaigoritu.h"

using leabwindow::LabelledEdit;
using platform::NewControl;
using platform::OnCommand;

namespace {

// A reference into the program's single mix record, so whatever is written through it is seen at
// once by the simulation, the graph and the file functions.
TIMrsLEAB2 &Leab2() { return PrintHaigoritu().PData.IMrsLEAB2; }

using leabwindow::FileThere;
using leabwindow::MixFile;
using leabwindow::ReadLeabFileOrSay;

const QColor kSeriesRow(245, 247, 185);
const QColor kStandardRow(182, 230, 235);

// The overview texts: fifteen fields of the record, some of several lines. Field f is IMrsGaiyo<f>.
struct FieldLines {
    // Points into the record itself and copies nothing. A single-line field is treated as an array
    // of one, so the same loops serve both kinds.
    platform::ShortStr<255> *line;
    int count;
};

// Gives the fifteen differently sized fields one numbered access, which clearing, loading and
// storing share. The counts must match the array sizes in the record, because the loops write up
// to them.
FieldLines Field(TIMrsLEAB2 &m, int f)
{
    switch (f) {
    case 0: return {m.IMrsGaiyo0, 7};
    case 1: return {&m.IMrsGaiyo1, 1};
    case 2: return {m.IMrsGaiyo2, 7};
    case 3: return {m.IMrsGaiyo3, 5};
    case 4: return {m.IMrsGaiyo4, 5};
    case 5: return {m.IMrsGaiyo5, 5};
    case 6: return {m.IMrsGaiyo6, 5};
    case 7: return {m.IMrsGaiyo7, 5};
    case 8: return {m.IMrsGaiyo8, 5};
    case 9: return {m.IMrsGaiyo9, 5};
    case 10: return {m.IMrsGaiyo10, 5};
    case 11: return {m.IMrsGaiyo11, 5};
    case 12: return {m.IMrsGaiyo12, 5};
    case 13: return {&m.IMrsGaiyo13, 1};
    default: return {&m.IMrsGaiyo14, 1};
    }
}

// The field of memo k (Memo1 … Memo12): IMrsGaiyo0, IMrsGaiyo2, then IMrsGaiyo3 … IMrsGaiyo12.
int MemoField(int k) { return k == 0 ? 0 : k + 1; }

// The default lines of field f for the trade name n; forBox gives the texts of the "初期化" buttons, which differ
// from the record's defaults in two places.
QStringList DefaultLines(int f, const QString &n, bool forBox)
{
    // May give fewer lines than the field holds: field 0 gets four of its seven and field 12 none.
    // Callers therefore have to check both lengths.
    switch (f) {
    case 0:
        return {QStringLiteral("　施工性改善型アスファルト混合物(商品名:") + n + QStringLiteral(")は、アスファルト混合物製造時に"),
                QStringLiteral("特殊な機械によりアスファルトをフォームド化※1することで、通常のアスファルト混合物"),
                QStringLiteral("に比べて作業性および締固め性を向上させたものである。"),
                QStringLiteral("混合物名称としては、通常のアスファルト混合物名の後ろに(T)をつけて表す。")};
    case 1: return {QStringLiteral("※1「舗装施工便覧」（日本道路協会）")};
    case 2:
        return {QStringLiteral("　配合設計のフローを図－1に示す。まず、通常の配合試験により混合物の配合を決定する。"),
                QStringLiteral("その後、決定配合についてフォームドアスファルトを使用して混合物を製造し、突き固め"),
                QStringLiteral("温度を変化させてマーシャル試験を行う。マーシャル試験により締固め密度および物理性状"),
                QStringLiteral("の確認を行い、所定の品質を保てる温度範囲を決定する。")};
    case 3: return {QStringLiteral("通常のアスファルト混合物の配合設計を"), QStringLiteral("実施し、配合決定")};
    case 4:
        return {QStringLiteral("決定配合について、フォームドアスファ"),
                QStringLiteral("ルトを使用して混合物（") + n + QStringLiteral("）を製造")};
    case 5: return {QStringLiteral("締固め温度を変化させてマーシャル安定"), QStringLiteral("度試験の供試体を作製")};
    case 6: return {QStringLiteral("締固め温度と締固め密度の関係を確認、"), n + QStringLiteral("の締固め温度範囲を決定")};
    case 7: return {QStringLiteral("必要に応じて混合物性状の確認を行い、"), QStringLiteral("規格値を満足できれば配合決定")};
    case 8: return {QStringLiteral("・マーシャル安定度試験方法により配合試験"), QStringLiteral("を実施する。")};
    case 9: return {QStringLiteral("・フォームドアスファルトを使用して決定"), QStringLiteral("配合で混合物を製造する。")};
    case 10:
        return {QStringLiteral("・通常の締固め温度を上限に、温度を変化"),
                forBox ? QStringLiteral("させて、突き固めを行う。") : QStringLiteral("（10℃低減毎4点）させて、突き固めを行う。")};
    case 11: return {QStringLiteral("・通常混合物の密度を基準とし、締固め度"), QStringLiteral("が100+0.5％となる温度範囲を求める※2")};
    case 12: return {};
    case 13: return {QStringLiteral("図－1　施工性改善型アスファルト混合物（") + n + QStringLiteral("）の配合設計フロー")};
    default:
        return {forBox ? QStringLiteral("※2 低炭素(中温化)アスファルト舗装の手引き((一社)日本アスファルト合材協会・(一社)日本道路建設業協会))")
                       : QStringLiteral("※2「中温化アスファルト舗装の手引き」（日本道路建設業協会）")};
    }
}

QString TradeName() { return ReadSettingString(QStringLiteral("LNameSet")); }

// Writes only where nothing is stored, so a user's choice survives. An emptied setting counts as
// missing and gets the default again.
void DefaultSetting(const char *name, const QString &value)
{
    const QString key = QString::fromLatin1(name);
    if (ReadSettingString(key).isEmpty())
        WriteSettingString(key, value);
}

// The name of overview box b in the question of its "初期化".
QString OverviewBoxTitle(int box)
{
    // Boxes 3 to 7 are the five flow steps and 8 to 12 their explanations, each numbered from 1.
    // Box 10, for example, is the explanation of step 3.
    if (box >= 3 && box <= 7)
        return QStringLiteral("フロー%1").arg(box - 2);
    if (box >= 8 && box <= 12)
        return QStringLiteral("フロー%1の説明").arg(box - 7);
    switch (box) {
    case 0: return QStringLiteral("施工性改善型アスファルト混合物の概要");
    case 1: return QStringLiteral("※1");
    case 2: return QStringLiteral("配合設計方法");
    case 13: return QStringLiteral("フローの図の題");
    default: return QStringLiteral("※2");
    }
}

QPushButton *InitButton(QWidget *parent, int box)
{
    // The offset of 2 names these buttons Button2 to Button16, between Button1 and Button17 of the
    // graph page.
    return NewControl<QPushButton>(parent, QStringLiteral("Button%1").arg(box + 2), QStringLiteral("初期化"));
}

} // namespace

TfLeabMrsSetForm2::TfLeabMrsSetForm2(QWidget *parent)
    : LeabMrsForm(parent, "fLeabMrsSetForm2", QStringLiteral("LEABマーシャル試験２"))
{
    // Header panel.
    QWidget *top = headerPanel();
    QGridLayout *g = header();
    Edit11 = LabelledEdit(top, g, 1, 3, "Edit11", QStringLiteral("Leab最大温度"), QStringLiteral("から、各-10℃"));
    Edit11->setText(QStringLiteral("145"));
    g->addWidget(new QLabel(QStringLiteral("Enterで自動入力"), top), 1, 6);
    Edit5 = LabelledEdit(top, g, 2, 3, "Edit5", QStringLiteral("締固め度目標　100±"), QStringLiteral("％"));
    g->addWidget(new QLabel(QStringLiteral("Enterでグラフ更新"), top), 2, 6);
    Edit12 = LabelledEdit(top, g, 3, 0, "Edit12", QStringLiteral("製品名"));
    addDateAndTester(7);
    addActionButtons({{0, 10}, {1, 10}, {2, 10}, {3, 10}});
    Button18 = NewControl<QPushButton>(top, "Button18", QStringLiteral("Button18"));
    Button18->hide();

    startPages();

    // "概要": the overview texts.
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("TabSheet1"));
    scroll->setWidgetResizable(true);
    auto *gaiyo = new QWidget;
    auto *og = new QGridLayout(gaiyo);
    for (int k = 0; k < 12; ++k) {
        Memo[k] = NewControl<QPlainTextEdit>(gaiyo, QStringLiteral("Memo%1").arg(k + 1));
        // Without wrapping, a line on the screen is a line of the record, since FromFormGaiyo
        // splits the text at line breaks and limits their number.
        Memo[k]->setLineWrapMode(QPlainTextEdit::NoWrap);
    }
    for (int b = 0; b < 15; ++b)
        ButtonInit[b] = InitButton(gaiyo, b);
    Edit8 = NewControl<QLineEdit>(gaiyo, "Edit8");
    Edit9 = NewControl<QLineEdit>(gaiyo, "Edit9");
    Edit10 = NewControl<QLineEdit>(gaiyo, "Edit10");
    ComboBox1 = NewControl<TDropDownComboBox>(gaiyo, "ComboBox1");
    BitBtn6 = NewControl<QPushButton>(gaiyo, "BitBtn6", QStringLiteral("保存"));
    Button19 = NewControl<QPushButton>(gaiyo, "Button19", QStringLiteral("全初期化"));
    int row = 0;
    auto *nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(QStringLiteral("データ"), gaiyo));
    ComboBox1->setMinimumWidth(240);
    nameRow->addWidget(ComboBox1);
    nameRow->addWidget(BitBtn6);
    nameRow->addWidget(Button19);
    nameRow->addStretch(1);
    og->addLayout(nameRow, row++, 0, 1, 4);
    og->addWidget(new QLabel(QStringLiteral("１．施工性改善型アスファルト混合物の概要"), gaiyo), row++, 0, 1, 4);
    og->addWidget(Memo[0], row, 0, 1, 3);
    og->addWidget(ButtonInit[0], row++, 3);
    og->addWidget(Edit8, row, 0, 1, 3);
    og->addWidget(ButtonInit[1], row++, 3);
    og->addWidget(new QLabel(QStringLiteral("２．配合設計方法"), gaiyo), row++, 0, 1, 4);
    og->addWidget(Memo[1], row, 0, 1, 3);
    og->addWidget(ButtonInit[2], row++, 3);
    og->addWidget(new QLabel(QStringLiteral("３．フロー"), gaiyo), row++, 0, 1, 4);
    og->addWidget(new QLabel(QStringLiteral("施工性改善型アスファルト混合物の配合試験"), gaiyo), row++, 0, 1, 4);
    // Each round lays out one flow step with its explanation beside it. For k = 2 these are
    // Memo[4] and Memo[9], which hold fields 5 and 10 and belong to reset buttons 5 and 10.
    for (int k = 0; k < 5; ++k) {
        if (k > 0)
            og->addWidget(new QLabel(QStringLiteral("↓"), gaiyo), row++, 0, Qt::AlignHCenter);
        og->addWidget(Memo[k + 2], row, 0);
        og->addWidget(ButtonInit[k + 3], row, 1);
        og->addWidget(Memo[k + 7], row, 2);
        og->addWidget(ButtonInit[k + 8], row++, 3);
    }
    og->addWidget(Edit9, row, 0, 1, 3);
    og->addWidget(ButtonInit[13], row++, 3);
    og->addWidget(Edit10, row, 0, 1, 3);
    og->addWidget(ButtonInit[14], row++, 3);
    scroll->setWidget(gaiyo);
    PageControl1->addTab(scroll, QStringLiteral("概要"));

    // "性状確認試験(マーシャル試験)": the specimens.
    Ad1 = NewControl<platform::Grid>(nullptr, "Ad1");
    PageControl1->addTab(Ad1, QStringLiteral("性状確認試験(マーシャル試験)"));

    // "詳細": results, temperatures and the graph.
    auto *detail = new QWidget;
    detail->setObjectName(QStringLiteral("TabSheet2"));
    auto *dg = new QGridLayout(detail);
    dg->addWidget(new QLabel(QStringLiteral("LEABの配合試験結果"), detail), 0, 0, 1, 3);
    Ad3 = NewControl<platform::Grid>(detail, "Ad3");
    dg->addWidget(Ad3, 1, 0, 1, 3);
    dg->addWidget(new QLabel(QStringLiteral("温度管理範囲(推奨値)"), detail), 2, 0, 1, 2);
    Ad4 = NewControl<platform::Grid>(detail, "Ad4");
    dg->addWidget(Ad4, 3, 0, Qt::AlignTop);
    dg->addWidget(new QLabel(QStringLiteral("℃"), detail), 3, 1, Qt::AlignTop);
    CheckBox1 = NewControl<QCheckBox>(detail, "CheckBox1", QStringLiteral("敷均し温度を締固め温度に変更"));
    CheckBox2 = NewControl<QCheckBox>(detail, "CheckBox2", QStringLiteral("下限値の文字を描画する"));
    // Options of the chart, stored the moment they are ticked.
    platform::UnsavedEntries::NotAnEntry(CheckBox1);
    platform::UnsavedEntries::NotAnEntry(CheckBox2);
    dg->addWidget(CheckBox1, 4, 0);
    dg->addWidget(CheckBox2, 5, 0);
    MGraphEX1 = NewControl<TMGraphEX>(detail, "MGraphEX1");
    MGraphEX1->setMinimumSize(480, 360);
    dg->addWidget(MGraphEX1, 2, 2, 4, 1);
    Button1 = NewControl<QPushButton>(detail, "Button1", QStringLiteral("今の試験結果をグラフ化"));
    Button17 = NewControl<QPushButton>(detail, "Button17", QStringLiteral("グラフ初期化"));
    dg->addWidget(Button1, 6, 0);
    dg->addWidget(Button17, 6, 1);
    dg->addWidget(new QLabel(QStringLiteral("※グラフ内をダブルクリックでグラフをリセット出来ます。"), detail), 6, 2);
    dg->setRowStretch(3, 1);
    // The results, the temperatures and the graph scroll on a screen lower than they are; the header with its
    // buttons stays above the tabs.
    PageControl1->addTab(platform::NewScrollPage(this, detail, QStringLiteral("ScrollBox2")), QStringLiteral("詳細"));
    finishPages(1092, 787);
    // The test and the overview are stored apart: leaving offers the save of each that changed.
    setSaveOnClosing([this] {
        if (testPrint() != savedTest_)
            Save();
        if (overviewPrint() != savedOverview_)
            SaveOverview(true);
    });
    platform::SetNumberField(Edit11, QStringLiteral("Leab最大温度"),
                             KindRule(EntryKind::Decimal, platform::kMixTemperature));

    leabwindow::OnEnter(Ad1, this, [this] { AdEnter(); });
    OnCommand(Edit11, &QLineEdit::returnPressed, this, [this] { Edit11Enter(); });
    // This handler renews only the criterion in row 6 of the results while the target is typed; it
    // does not recompute or redraw.
    OnCommand(Edit5, &QLineEdit::textChanged, this,
              [this] { Ad3->setCells(2, 6, LeabShimekatameRange(Edit5->text())); });
    for (platform::Grid *grid : {Ad1, Ad3})
        OnCommand(grid, &platform::Grid::clickCell, this, [this] { SetImeOff(this); });
    // The trade name is a setting printed on every LEAB page: one line, without the blanks at its ends. The
    // overview's single lines are stored in fields of their own.
    SetEntryField(Edit12, EntryKind::PrintName, QStringLiteral("製品名"));
    // Written when the entry is finished, by Enter or by leaving the box, and not at every key.
    OnCommand(Edit12, &QLineEdit::editingFinished, this,
              [this] { WriteSettingString(QStringLiteral("LNameSet"), Edit12->text()); });
    const std::pair<QLineEdit *, const char *> overviewLines[] = {
        {Edit8, "概要（便覧の注記）"}, {Edit9, "概要（図の表題）"}, {Edit10, "概要（中温化便覧の注記）"}};
    for (const auto &[box, what] : overviewLines)
        SetEntryField(box, EntryKind::FreeText, QString::fromUtf8(what), platform::TextBytes<decltype(TIMrsLEAB2::IMrsGaiyo1)>);
    // setChecked does not raise clicked, so showEvent calls these two handlers itself after it has
    // set a box.
    OnCommand(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    OnCommand(CheckBox2, &QCheckBox::clicked, this, [this] { CheckBox2Click(); });
    OnCommand(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    OnCommand(Button17, &QPushButton::clicked, this, [this] { Button17Click(); });
    OnCommand(Button18, &QPushButton::clicked, this, [this] { ThicknessCheck(); });
    OnCommand(MGraphEX1, &TMGraph::mouseUp, this, [this] { GraphReleased(); });
    OnCommand(MGraphEX1, &TMGraph::doubleClicked, this, [this] {
        // "※グラフ内をダブルクリックでグラフをリセット出来ます。": every point back to its result.
        LeabGraphForgetDrags(Leab2(), *MGraphEX1);
        // Dropping the dragged points changes what a save would store, so the test counts as
        // changed here just as after a drag.
        graphMoved_ = true;
        DrawGraph();
    });
    OnCommand(ComboBox1, &TDropDownComboBox::dropDown, this, [this] {
        // The list is built anew each time it drops down, so an overview saved meanwhile appears
        // in it.
        QStringList names;
        PrintHaigoritu().GaiyoList(names);
        ComboBox1->setItemsKeepingText(names);
    });
    OnCommand(ComboBox1, &TDropDownComboBox::chosen, this, [this](const QString &name) {
        PrintHaigoritu().GetDataXMLLEAB2Gaiyo(name);
        ToFormGaiyo();
        // Must follow ToFormGaiyo: the snapshot is taken from the boxes, and taken earlier it
        // would hold the previous overview's texts.
        markOverviewSaved();
    });
    OnCommand(BitBtn6, &QPushButton::clicked, this, [this] { SaveOverview(true); });
    OnCommand(Button19, &QPushButton::clicked, this, [this] { ResetOverview(); });
    for (int b = 0; b < 15; ++b)
        OnCommand(ButtonInit[b], &QPushButton::clicked, this, [this, b] { InitBox(b); });
    // Comes last because it fills grids and header boxes that must exist by then.
    MakeAd();
}

TfLeabMrsSetForm2::~TfLeabMrsSetForm2() = default;

TfLeabMrsSetForm2 *TfLeabMrsSetForm2::Current() { return shown<TfLeabMrsSetForm2>(); }

// Three starts are possible: a recovered test already in the record, the test's file, or defaults
// when there is neither. Each ends with an overview loaded and shown before the window runs.
void TfLeabMrsSetForm2::Open(QWidget *owner, const QString &mixBoxText)
{
    const QString GName = mixToOpen();
    if (GName.isEmpty())
        return;
    // Lives on the stack, so the window is gone as soon as the modal run returns.
    TfLeabMrsSetForm2 form(owner);
    // A test a recovery file restored is what the window opens on, as the record holds it.
    const bool recovered = openRecovered(1);
    // Skipped for a recovered test, because the record then holds the only copy the window is to
    // show.
    if (!recovered)
        form.DBClear();
    TIMrsLEAB2 &m = Leab2();
    if (recovered || FileThere(MixFile(GName, kLeabSecondExtension))) {
        if (!recovered) {
            for (int k = 0; k < 5; ++k) {
                m.AtaiX[k].clear();
                m.AtaiY[k].clear();
                m.MoveAtaiX[k].clear();
                m.MoveAtaiY[k].clear();
            }
            // A file that cannot be read is said; the window opens on the record cleared above.
            ReadLeabFileOrSay(MixFile(GName, kLeabSecondExtension),
                              [&GName] { PrintHaigoritu().GetDataXMLLEAB2(GName); });
        }
        // Needs the record complete, from the file or the recovery, since it only copies from
        // there into the window.
        form.CopySikenKekkaToForm();
        // A test without an overview name shows the standard overview, never the texts of the mix opened before.
        const QString overview = m.IGaiyoName.str().isEmpty() ? kLeabStandardOverviewName : m.IGaiyoName.str();
        form.ComboBox1->setEditText(overview);
        // Called after the test was read, because the overview's name comes from the test.
        form.LoadOverviewOrSay(overview);
    } else {
        form.LoadDefaults(mixBoxText);
        form.ComboBox1->setEditText(kLeabStandardOverviewName);
        form.LoadOverviewOrSay(kLeabStandardOverviewName);
    }
    // The overview has so far been loaded into the record only; this brings it into the boxes,
    // whichever start was taken.
    form.ToFormGaiyo();
    if (recovered)
        sayRecovered();
    runModal(form);
}

void TfLeabMrsSetForm2::LoadOverviewOrSay(const QString &name)
{
    ReadLeabFileOrSay(MixFile(name, kLeabOverviewExtension), [this, &name] { LoadOverview(name); });
}

void TfLeabMrsSetForm2::LoadOverview(const QString &name)
{
    // The defaults first: a missing overview file then shows them rather than what the record held before.
    DataClear(Leab2());
    PrintHaigoritu().GetDataXMLLEAB2Gaiyo(name);
}

// Puts the mix's temperatures and theoretical maximum density into the grids. These cells reach
// the record when the window is next read, by Shiken or FromSikenkekkatoDB.
void TfLeabMrsSetForm2::LoadDefaults(const QString &G)
{
    designDefaults(G);
    Ad4->setCells(1, 1, GetKongouOndo(G));
    Ad4->setCells(1, 2, GetShikiNarashiOndo(G));
    leabwindow::RironMaxToGrid(*Ad1, GetRironMax(G));
}

// Brings the boxes in line with the stored settings each time the window is shown. The defaults
// are written first, so the comparisons below find a definite "True" or "False".
void TfLeabMrsSetForm2::showEvent(QShowEvent *event)
{
    platform::Form::showEvent(event);
    platform::RunCommand([this] {
        DefaultSetting("LEABSimekatame", QStringLiteral("False"));
        DefaultSetting("MrsLeabCutLineString", QStringLiteral("False"));
        const bool simekatame = ReadSettingString(QStringLiteral("LEABSimekatame")) == QLatin1String("True");
        const bool cutLine = ReadSettingString(QStringLiteral("MrsLeabCutLineString")) == QLatin1String("True");
        if (CheckBox1->isChecked() != simekatame) {
            CheckBox1->setChecked(simekatame);
            CheckBox1Click();
        }
        // The handler runs only if the box differs from the setting. This matters because
        // CheckBox2Click recomputes the test and redraws the graph: a new, unticked box with
        // "True" stored leads to one such pass, with "False" to none.
        if (CheckBox2->isChecked() != cutLine) {
            CheckBox2->setChecked(cutLine);
            CheckBox2Click();
        }
        BitBtn4->setVisible(true);
        // Before the box is filled, so that a first start shows the default trade name and not an
        // empty line.
        DefaultSetting("LNameSet", LeabDefaultTradeName());
        Edit12->setText(TradeName());
    });
}


// Lays out the three grids. The specimen grid has five groups that start at rows 4, 10, 16, 22 and
// 28, which the formula 6 * i + 4 gives throughout this window.
void TfLeabMrsSetForm2::MakeAd()
{
    DispZoomF = GetDpiRateOf(this);
    leabwindow::LayoutSpecimenGrid(*Ad1, DispZoomF);

    static const char *const h3[] = {"混合物種別", "突固め温度(℃)", "締固め度(%)", "密度(g/cm3)", "空隙率(%)",
                                     "飽和度(%)",  "安定度(kN)",     "フロー(1/100cm)"};
    // Eight columns and seven rows: the titles, one row for each of the five temperatures, and the
    // criteria in row 6.
    leabwindow::StartResultsTable(*Ad3, h3, 8, 7, TradeName());
    Ad3->setDefaultColWidth(95);
    Ad3->setDefaultRowHeight(28);
    Ad3->setCells(0, 6, QStringLiteral("基準値"));
    paintAd3();
    Ad3->widenColsToTitles();
    // Measured only now, after the row heights and column widths are settled; an earlier value
    // would not fit the finished table.
    Ad3->setMinimumHeight(Ad3->fullSize().height());

    // The second label depends on the stored setting and must make the same choice as
    // CheckBox1Click, which changes it later.
    leabwindow::StartTemperatureTable(
        *Ad4, {QStringLiteral("混合温度"),
               ReadSettingString(QStringLiteral("LEABSimekatame")) == QLatin1String("True") ? QStringLiteral("締固め温度")
                                                                                         : QStringLiteral("敷均し温度"),
               QStringLiteral("最適初期転圧温度"), QStringLiteral("(転圧温度基準値)")});
    Ad4->setCells(1, 4, QStringLiteral("(110℃以上)"));
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 2; ++c)
            Ad4->setAlignments(c, r, Qt::AlignCenter);
    Ad4->setColWidths(1, 120);
    Ad4->widenColsToTitles();
    // Fixes the table at its full size, so it has to follow the last change of a width.
    Ad4->setFixedSize(Ad4->fullSize());
    resetHeader();
}

// Empties the test part of the record. The overview texts are not among the fields handled here;
// DataClear resets those.
void TfLeabMrsSetForm2::DBClear()
{
    TIMrsLEAB2 &m = Leab2();
    clearShared(m);
    for (auto *t : {&m.IShikiNarashiOndo, &m.ITenAtsuKijyun, &m.IShikenbi})
        t->clear();
    // Assigning a fresh block returns all its members to their initial values, including members
    // added to the type later.
    for (TIMrsDataLEAB &b : m.IMrsDataTsujyou)
        b = TIMrsDataLEAB{};
    for (TIMrsDataLEAB &b : m.IMrsDataINLeab)
        b = TIMrsDataLEAB{};
    for (auto *arr : {&m.IMrsKekkaTsujyoKugeki, &m.IMrsKekkaTsujyoHouwado, &m.IMrsKekkaTsujyoMitsudo})
        for (auto &t : *arr)
            t.clear();
    for (auto &t : m.IMrsKekkaSyosai2)
        t.clear();
    // Both the computed points and the dragged ones go. Drags left behind would move the curve of
    // the next test.
    for (int k = 0; k < 5; ++k) {
        m.AtaiX[k].clear();
        m.AtaiY[k].clear();
        m.MoveAtaiX[k].clear();
        m.MoveAtaiY[k].clear();
    }
}

// The way from the record to the window, the counterpart of FromSikenkekkatoDB. A cell added to
// one of them has to be added to the other, or it is lost between saving and opening.
void TfLeabMrsSetForm2::CopySikenKekkaToForm()
{
    const TIMrsLEAB2 &m = Leab2();
    designToForm(m);
    // A record without a maximum temperature leaves the box as it is (145 for a new window).
    if (!m.IOndoMax.str().isEmpty())
        Edit11->setText(m.IOndoMax);
    Ad4->setCells(1, 1, m.IMakeOndo);
    Ad4->setCells(1, 2, m.IShikiNarashiOndo);
    Ad4->setCells(1, 3, m.IFirstTenatsuOndo);
    Ad4->setCells(1, 4, m.ITenAtsuKijyun);
    for (int i = 0; i < 5; ++i)
        leabwindow::BlockToGrid(m.IMrsDataTsujyou[i], m.IRironMax, *Ad1, i);
    resultsToAd3();
    // Criterion k stands in column k + 1, because column 0 holds the row titles.
    for (int k = 0; k < 7; ++k)
        Ad3->setCells(k + 1, 6, m.IMrsKekkaSyosai2[k]);
}

// Fills rows 1 to 5 only. The criteria in row 6 are left to the caller, since KekkaToForm must not
// replace all of them.
void TfLeabMrsSetForm2::resultsToAd3()
{
    const TIMrsLEAB2 &m = Leab2();
    for (int i = 0; i < 5; ++i) {
        const int r = i + 1;
        Ad3->setCells(1, r, m.IMrsKekkaTsujyoOndo[i]);
        Ad3->setCells(2, r, m.IMrsKekkaTsujyoShimekatamedo[i]);
        Ad3->setCells(3, r, m.IMrsKekkaTsujyoMitsudo[i]);
        Ad3->setCells(4, r, m.IMrsKekkaTsujyoKugeki[i]);
        Ad3->setCells(5, r, m.IMrsKekkaTsujyoHouwado[i]);
        Ad3->setCells(6, r, m.IMrsKekkaTsujyoAnteido[i]);
        Ad3->setCells(7, r, m.IMrsKekkaTsujyoFllow[i]);
    }
}

void TfLeabMrsSetForm2::paintAd3()
{
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 8; ++c) {
            Ad3->setAlignments(c, r, Qt::AlignCenter);
            // The title row and the label column are centred but keep their colour.
            if (c >= 1 && r >= 1)
                Ad3->setColors(c, r, r == 6 ? kStandardRow : kSeriesRow);
        }
}

// Takes everything a file needs from the window into the record, including the name of the
// overview the test uses. Results are taken as the table shows them and not recomputed, so Save
// computes before it calls this.
void TfLeabMrsSetForm2::FromSikenkekkatoDB()
{
    TIMrsLEAB2 &m = Leab2();
    headerToRecord();
    m.IShikenbi = Edit6->text();
    m.IOndoMax = Edit11->text();
    for (int i = 0; i < 5; ++i)
        leabwindow::GridToBlock(m.IMrsDataTsujyou[i], *Ad1, i, false);
    for (int i = 0; i < 5; ++i) {
        const int r = i + 1;
        m.IMrsKekkaTsujyoOndo[i] = Ad3->cells(1, r);
        m.IMrsKekkaTsujyoShimekatamedo[i] = Ad3->cells(2, r);
        m.IMrsKekkaTsujyoMitsudo[i] = Ad3->cells(3, r);
        m.IMrsKekkaTsujyoKugeki[i] = Ad3->cells(4, r);
        m.IMrsKekkaTsujyoHouwado[i] = Ad3->cells(5, r);
        m.IMrsKekkaTsujyoAnteido[i] = Ad3->cells(6, r);
        m.IMrsKekkaTsujyoFllow[i] = Ad3->cells(7, r);
    }
    for (int k = 0; k < 7; ++k)
        m.IMrsKekkaSyosai2[k] = Ad3->cells(k + 1, 6);
    m.IGaiyoName = ComboBox1->currentText();
    // The graph's points go into the record too, so a curve adjusted by hand is stored with its
    // test.
    LeabGraphSavePoints(m, *MGraphEX1);
}

// Kept apart from the specimens so that Shiken can bring the header and the temperature table up
// to date before it computes.
void TfLeabMrsSetForm2::headerToRecord()
{
    TIMrsLEAB2 &m = Leab2();
    designToRecord(m);
    m.IMakeOndo = Ad4->cells(1, 1);
    m.IShikiNarashiOndo = Ad4->cells(1, 2);
    m.IFirstTenatsuOndo = Ad4->cells(1, 3);
    m.ITenAtsuKijyun = Ad4->cells(1, 4);
}

// Always records the maximum temperature, but fills in the series only while the first group has
// no temperature. Temperatures already entered are thus not overwritten; to get a new series, the
// first one has to be emptied. Zero, which unreadable text also gives, fills nothing.
void TfLeabMrsSetForm2::SetOndo(double ondo)
{
    Leab2().IOndoMax = Edit11->text();
    if (ondo <= 0 || !Ad1->cells(1, 4).isEmpty())
        return;
    // Writes one temperature into the first row of each group: rows 4, 10, 16, 22 and 28.
    for (int i = 0; i < 5; ++i)
        Ad1->setCells(1, 6 * i + 4, LeabSeriesOndo(ondo, i));
}

// Computes the series from what the grid shows now, with the factor of mix GName. It leaves the
// results in the record only; KekkaToForm has to follow to show them.
void TfLeabMrsSetForm2::Shiken(const QString &GName)
{
    TIMrsLEAB2 &m = Leab2();
    headerToRecord();
    // Kept in a member because Print computes the saved test with it again.
    Keisu = mixKeisu(GName);
    for (int i = 0; i < 5; ++i)
        leabwindow::GridToBlock(m.IMrsDataTsujyou[i], *Ad1, i, true);
    // Receives the reason why the figures cannot be those of a real specimen, or an empty text
    // when there is none.
    impossible_ = LeabShikenSeries2(m, Keisu);
    ThicknessCheck();
}

// Marks specimens whose thickness is out of bounds in red. The others are set to white explicitly,
// so a corrected entry loses its mark.
void TfLeabMrsSetForm2::ThicknessCheck()
{
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j) {
            // Five specimens follow each other in a group: the third one (j = 2) of the second
            // group (i = 1) is in row 12.
            const int r = 6 * i + 4 + j;
            Ad1->setColors(2, r, LeabAtsusaOk(Ad1->cells(2, r)) ? Qt::white : Qt::red);
        }
}

void TfLeabMrsSetForm2::KekkaToForm()
{
    TIMrsLEAB2 &m = Leab2();
    // Renewed from the target first, so the table and the computation below use the same value.
    Ad3->setCells(2, 6, LeabShimekatameRange(Edit5->text()));
    m.IPlantMitsudo = Edit2->text();
    m.IShimekatameMokuhyo = Edit5->text();
    // Criteria 1, 5 and 6 are columns 2, 6 and 7: compaction degree, stability and flow. The first
    // follows from the target and the other two are shown from the record further down, so the
    // table's text is not taken for them. The remaining four are typed and must reach the record
    // before the results are built.
    for (int k = 0; k < 7; ++k)
        if (k != 1 && k != 5 && k != 6)
            m.IMrsKekkaSyosai2[k] = Ad3->cells(k + 1, 6);
    const QString G = mixName();
    // Stability and flow limits come from the mix itself, read anew at each call.
    LeabKekka2(m, GetAnteido(G), GetFllow(G));
    m.IShikenbi = Edit6->text();
    paintAd3();
    resultsToAd3();
    // After LeabKekka2, so that the table shows the stability and flow criteria the record now
    // holds.
    Ad3->setCells(6, 6, m.IMrsKekkaSyosai2[5]);
    Ad3->setCells(7, 6, m.IMrsKekkaSyosai2[6]);
}

// Sets the axis ranges, draws, and then reads the rolling temperature off the result. A failure in
// the ranges does not stop the drawing.
void TfLeabMrsSetForm2::DrawGraph()
{
    TMGraphEX &g = *MGraphEX1;
    try {
        g.SetRangesLong(g.Canvas(), g.ClipRect());
    } catch (const std::exception &) {
        // Points that give no axis ranges: the chart shows what it can.
    }
    g.DrawLinesLong(g.Canvas(), g.ClipRect());
    g.update();
    // Comes after the drawing, because the range is read from the graph as it now stands.
    DisplayRanges();
}

// Overwrites the rolling temperature at every redraw, so a value typed into this cell lasts only
// until the next one.
void TfLeabMrsSetForm2::DisplayRanges()
{
    Ad4->setCells(1, 3, LeabGraphRollingRange(*MGraphEX1));
}

void TfLeabMrsSetForm2::Button1Click()
{
    Shiken(mixName());
    // The graph shows the specimens as they stand, not the table of the last refresh.
    KekkaToForm();
    // Reset before new points are taken, so the drawing does not start with the mark of an earlier
    // one.
    PrintHaigoritu().PData.IMrsZuhyo.IOverRange = false;
    LeabGraphTakeResults(Leab2(), *MGraphEX1, Edit5->text());
    DrawGraph();
}

// Takes the same steps as Button1Click, but resets the graph to the computed results and no longer
// counts it as moved.
void TfLeabMrsSetForm2::Button17Click()
{
    Shiken(mixName());
    KekkaToForm();
    PrintHaigoritu().PData.IMrsZuhyo.IOverRange = false;
    LeabGraphResetToResults(Leab2(), *MGraphEX1, Edit5->text());
    graphMoved_ = false;
    DrawGraph();
}

// The release is handed to the graph functions before the redraw, so the curve and the rolling
// temperature read off it follow the dragged point at once.
void TfLeabMrsSetForm2::GraphReleased()
{
    LeabGraphRelease(Leab2(), *MGraphEX1);
    graphMoved_ = true;
    DrawGraph();
}

void TfLeabMrsSetForm2::AdEnter()
{
    // The results depend on the plant density, so without it nothing is computed.
    if (!plantDensityEntered())
        return;
    recompute();
}

void TfLeabMrsSetForm2::Edit11Enter()
{
    if (!plantDensityEntered())
        return;
    // Before the recompute, so that the new temperatures are already part of its results.
    SetOndo(StrToFloatOrZero(Edit11->text()));
    recompute();
}

// Stores the choice and then takes the label from the stored setting, by the same test as MakeAd.
void TfLeabMrsSetForm2::CheckBox1Click()
{
    WriteSettingString(QStringLiteral("LEABSimekatame"), BoolToTrueFalse(CheckBox1->isChecked()));
    Ad4->setCells(0, 2, ReadSettingString(QStringLiteral("LEABSimekatame")) == QLatin1String("True")
                            ? QStringLiteral("締固め温度")
                            : QStringLiteral("敷均し温度"));
}

void TfLeabMrsSetForm2::CheckBox2Click()
{
    // Stored before the redraw; the other way round the graph would be drawn while the old choice
    // is still the stored one.
    WriteSettingString(QStringLiteral("MrsLeabCutLineString"), BoolToTrueFalse(CheckBox2->isChecked()));
    Button1Click();
}

// Checks entries, tester, plant density and file name, asks before overwriting, and only then
// computes and writes. Each refusal leaves the file untouched and the test marked as changed.
// Without a mix name only the trade name is stored.
void TfLeabMrsSetForm2::Save()
{
    if (!checkEntries())
        return;
    if (!testerTaken())
        return;
    const QString GName = mixName();
    if (!GName.isEmpty()) {
        clearResults();
        KekkaToForm();
        if (!plantDensityEntered())
            return;
        // An empty path means that the name cannot be used for a file.
        const QString path = MixFile(GName, kLeabSecondExtension);
        if (path.isEmpty())
            throw platform::CommandError(QStringLiteral("「%1」はデータ名として使用できません。").arg(GName));
        if (platform::existsAt(path) && !platform::Dialogs::yesNo(QStringLiteral("データを上書き保存しますか？")))
            return;
        // The results saved are those of the specimens saved.
        Shiken(GName);
        refuseImpossible();
        KekkaToForm();
        // The results go to the window and straight back into the record. After this round trip
        // the file holds what the user sees, together with the graph's points.
        CopySikenKekkaToForm();
        FromSikenkekkatoDB();
        PrintHaigoritu().PutDataXMLLEAB2(GName);
        savedRecovered(1);
        WriteSettingString(QStringLiteral("HaigouLEABShikensya"), Edit7->text());
        // Only after the file is written, so a failed write still leaves the test marked as
        // unsaved.
        markTestSaved();
    }
    WriteSettingString(QStringLiteral("LNameSet"), Edit12->text());
}

void TfLeabMrsSetForm2::Delete()
{
    // After a deletion the state of the window counts as saved, so closing does not offer to store
    // the deleted test again.
    if (deleteTest(MixFile(mixName(), kLeabSecondExtension)))
        markTestSaved();
}

void TfLeabMrsSetForm2::Print()
{
    WriteSettingString(QStringLiteral("LNameSet"), Edit12->text());
    // The print shows the saved test; the record goes back to what the window holds afterwards.
    TIMrsLEAB2 &m = Leab2();
    // A full copy and not a reference, because reading the saved test overwrites the record.
    const TIMrsLEAB2 shown = m;
    PrintHaigoritu().GetDataXMLLEAB2(mixName());
    // The destructor puts the window's data back on every way out, also when the check below or
    // the printing raises an error. It is declared after the copy it refers to and is therefore
    // destroyed before it.
    struct Restore {
        TIMrsLEAB2 &m;
        const TIMrsLEAB2 &shown;
        ~Restore() { m = shown; }
    } restore{m, shown};
    // A saved test whose entries give figures no specimen can have (a file of an earlier version) is not printed.
    TIMrsLEAB2 saved = m;
    // The check works on its own copy, so the figures it computes do not replace the saved ones
    // that are printed.
    if (const QString why = LeabShikenSeries2(saved, Keisu); !why.isEmpty())
        throw platform::CommandError(why + QStringLiteral("\n保存された試験を直すまで印刷できません。"));
    if (LeabPrinter())
        LeabPrinter()(this, TLeabMethod::Second);
}

// Brings temperatures, results and target up to date in the record before the simulation window
// opens, so that it starts from the present state of the test.
void TfLeabMrsSetForm2::ShowSimulation()
{
    if (!plantDensityEntered())
        return;
    SetOndo(StrToFloatOrZero(Edit11->text()));
    recompute();
    Leab2().IShimekatameMokuhyo = Edit5->text();
    showSimulationWindow<TfLeabSimForm2>();
}

void TfLeabMrsSetForm2::Simulation()
{
    TIPData &d = PrintHaigoritu().PData;
    simulate(LeabSimulation2, d.IMrsSIMLEAB2, d.IMrsLEAB2);
}

// Only groups that were ticked and really generated are copied; the others keep the specimens they
// have. The maximum temperature is taken from the simulation in any case.
void TfLeabMrsSetForm2::CopySimDataToForm()
{
    const TIMrsSIMLEAB2 &sim = PrintHaigoritu().PData.IMrsSIMLEAB2;
    for (int s = 0; s < 5; ++s)
        if (sim.ICheck[s] && LeabSimGenerated(sim.IMrsData[s]))
            leabwindow::SpecimensToGrid(sim.IMrsData[s], *Ad1, s);
    Edit11->setText(sim.IMaxOndo);
}

// --- overview ---

void TfLeabMrsSetForm2::DataClear(TIMrsLEAB2 &m)
{
    // Emptied first because a default may be shorter than its field. Without this, the last three
    // lines of field 0 would keep the previous overview's text.
    DataClear2(m);
    const QString n = TradeName();
    for (int f = 0; f < 15; ++f) {
        const FieldLines field = Field(m, f);
        const QStringList lines = DefaultLines(f, n, false);
        for (int i = 0; i < field.count && i < lines.size(); ++i)
            field.line[i] = lines[i];
    }
}

void TfLeabMrsSetForm2::DataClear2(TIMrsLEAB2 &m)
{
    for (int f = 0; f < 15; ++f) {
        const FieldLines field = Field(m, f);
        for (int i = 0; i < field.count; ++i)
            field.line[i].clear();
    }
}

void TfLeabMrsSetForm2::ToFormGaiyo()
{
    TIMrsLEAB2 &m = Leab2();
    for (int k = 0; k < 12; ++k) {
        const FieldLines field = Field(m, MemoField(k));
        QStringList lines;
        // Empty lines are kept, so the memo shows as many lines as the field has and the texts
        // below a gap stay in their place.
        for (int i = 0; i < field.count; ++i)
            lines << field.line[i].str();
        Memo[k]->setPlainText(lines.join(QLatin1Char('\n')));
    }
    Edit8->setText(m.IMrsGaiyo1);
    Edit9->setText(m.IMrsGaiyo13);
    Edit10->setText(m.IMrsGaiyo14);
}

// Moves the overview from the boxes into the record. The counterpart is ToFormGaiyo, and both must
// use the same assignment of boxes to fields.
void TfLeabMrsSetForm2::FromFormGaiyo()
{
    TIMrsLEAB2 &m = Leab2();
    // A text shorter than before would otherwise leave old lines below its end.
    DataClear2(m);
    // Each box keeps as many lines as its field has, each line as long as a line holds: a longer text is refused
    // naming the box and the line, never stored cut.
    for (int k = 0; k < 12; ++k) {
        const FieldLines field = Field(m, MemoField(k));
        QStringList lines = Memo[k]->toPlainText().split(QLatin1Char('\n'));
        // Blank lines at the end are dropped only as long as there are too many. In a five-line
        // field, seven lines with the last two blank are accepted, while six lines with text in
        // the sixth are refused.
        while (lines.size() > field.count && lines.last().trimmed().isEmpty())
            lines.removeLast();
        const QString what = QStringLiteral("概要の%1番目の欄").arg(k + 1);
        if (lines.size() > field.count)
            throw platform::StoredTextError(QStringLiteral("%1は%2行までしか保存できません（いまは%3行）。")
                                                .arg(what)
                                                .arg(field.count)
                                                .arg(lines.size()));
        for (int i = 0; i < lines.size(); ++i) {
            // Checked before the line is assigned, so an overlong line raises an error and is not
            // stored in part.
            platform::RequireStoredText(lines[i], platform::ShortStr<255>::capacity,
                                        QStringLiteral("%1の%2行目").arg(what).arg(i + 1));
            field.line[i] = lines[i];
        }
    }
    m.IMrsGaiyo1 = Edit8->text();
    m.IMrsGaiyo13 = Edit9->text();
    m.IMrsGaiyo14 = Edit10->text();
}

void TfLeabMrsSetForm2::InitBox(int box, bool ask)
{
    // Box b: Button(b + 2); its field is IMrsGaiyo<b>.
    const QStringList lines = DefaultLines(box, TradeName(), true);
    // Boxes 1, 13 and 14 are single-line edits and the rest are memos. A null pointer means memo
    // in all that follows.
    QLineEdit *edit = box == 1 ? Edit8 : box == 13 ? Edit9 : box == 14 ? Edit10 : nullptr;
    // Reverses MemoField: box 0 is memo 0, box 2 is memo 1 and box 12 is memo 11. For the three
    // single-line boxes the number is not used.
    const int memo = box == 0 ? 0 : box - 1;
    QStringList shown;
    for (const QString &l : lines)
        if (!l.isEmpty())
            shown << l;
    const QString value = edit ? lines.value(0) : shown.join(QLatin1Char('\n'));
    // A text typed into the box since the overview was loaded or stored gives way to the default only when the
    // user says so; its place in the overview as marked: Edit8, Edit9, Edit10, then the memos.
    const int part = edit == Edit8 ? 0 : edit == Edit9 ? 1 : edit == Edit10 ? 2 : 3 + memo;
    const QString now = edit ? edit->text() : Memo[memo]->toPlainText();
    // No question is asked when the caller has asked already or the window is not visible. Only a
    // box is changed here; the record follows with SaveOverview.
    if (ask && isVisible() &&
        platform::UnsavedEntries::DropsTyped(now, savedOverview_.split(QChar(0x1f)).value(part), value) &&
        !platform::UnsavedEntries::ConfirmReplace({OverviewBoxTitle(box)}, QStringLiteral("初期値")))
        return;
    if (edit)
        edit->setText(value);
    else
        Memo[memo]->setPlainText(value);
}

void TfLeabMrsSetForm2::MakeMemo()
{
    for (int b = 0; b < 15; ++b)
        InitBox(b, false);
}

// Reads the boxes first, so a text that is too long stops the save before any question is asked. A
// refused name or a declined overwrite returns without marking the overview as saved.
void TfLeabMrsSetForm2::SaveOverview(bool ask)
{
    FromFormGaiyo();
    // Named as every stored name is: without the blanks at its ends, the box showing the name the file takes.
    QString name = StoredNameOf(ComboBox1->currentText());
    // A blank name stands for the standard overview, which is then the file written.
    if (name.isEmpty())
        name = QStringLiteral("標準");
    if (name != ComboBox1->currentText())
        ComboBox1->setEditText(name);
    const QString path = MixFile(name, kLeabOverviewExtension);
    if (path.isEmpty()) {
        platform::Dialogs::warning(QStringLiteral("「%1」はデータ名として使用できません。").arg(name));
        return;
    }
    if (ask && platform::existsAt(path) &&
        !platform::Dialogs::yesNo(QStringLiteral("概要「%1」は既にあります。上書きしますか？").arg(name)))
        return;
    PrintHaigoritu().PutDataXMLLEAB2Gaiyo(name);
    markOverviewSaved();
}

void TfLeabMrsSetForm2::ResetOverview()
{
    const QString typed = StoredNameOf(ComboBox1->currentText());
    // The same rule for a blank name as in SaveOverview, so the question names the file that will
    // really be written.
    const QString name = typed.isEmpty() ? QStringLiteral("標準") : typed;
    if (!platform::Dialogs::yesNo(
            QStringLiteral("概要をすべて初期値に戻し、「%1」に保存します。よろしいですか？").arg(name)))
        return;
    MakeMemo();
    // Asks nothing more, because the question above already covers the overwriting.
    SaveOverview(false);
}

// --- what has been saved ---

QString TfLeabMrsSetForm2::testPrint() const
{
    // Joins the entries into one text that can be compared with the last saved one. Computed
    // results are left out, so a mere recompute does not look like a change.
    QStringList p;
    for (const QLineEdit *e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit11})
        p << e->text();
    for (int r = 1; r <= 4; ++r)
        if (r != 3) // the rolling temperature is read off the graph
            p << Ad4->cells(1, r);
    static const int inputCols[] = {1, 2, 3, 4, 5, 13, 15};
    for (int i = 0; i < 5; ++i) {
        // The theoretical density of a group stands below its five specimens: row 9 for the first
        // group and row 15 for the second.
        p << Ad1->cells(8, 6 * i + 9);
        for (int j = 0; j < 5; ++j)
            for (int c : inputCols)
                p << Ad1->cells(c, 6 * i + 4 + j);
    }
    // Dragged points appear in no cell, so the flag stands for them in the comparison.
    p << (graphMoved_ ? QStringLiteral("moved") : QString());
    p << ComboBox1->currentText(); // the overview the test names
    return p.join(QChar(0x1f));
}

// The order, three single lines and then the twelve memos, is what InitBox relies on when it picks
// one part out of the saved text.
QString TfLeabMrsSetForm2::overviewPrint() const
{
    QStringList p{Edit8->text(), Edit9->text(), Edit10->text()};
    for (const QPlainTextEdit *memo : Memo)
        p << memo->toPlainText();
    return p.join(QChar(0x1f));
}

void TfLeabMrsSetForm2::markTestSaved()
{
    // Must come before the snapshot. Otherwise the saved text would contain the mark for a moved
    // graph, and the next drag would not show up as a change.
    graphMoved_ = false;
    savedTest_ = testPrint();
}

void TfLeabMrsSetForm2::markOverviewSaved() { savedOverview_ = overviewPrint(); }

// True if either half has changed. The same two comparisons decide on closing which of the two
// saves is offered.
bool TfLeabMrsSetForm2::IsModified() const
{
    return testPrint() != savedTest_ || overviewPrint() != savedOverview_;
}
