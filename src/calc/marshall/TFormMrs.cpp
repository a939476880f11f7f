/*
 * Shows a mix design's Marshall test in a grid, where specimen readings are typed, pasted or
 * simulated, and works out the block figures from them. The grid is the source of a computation:
 * Siken reads it into the record, MrsSiken computes there, and the caller writes the record back,
 * so anything put straight into the record must reach the grid before the next Siken. Count picks
 * the blocks this window answers for; the others keep their stored figures while their entries
 * stay unchanged. atShowing_ holds the record from before a showing alters it, BackUpMrs from
 * after it.
 */
#include "calc/marshall/TFormMrs.h"

#include <algorithm>
#include <cstring>

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "calc/NamedControls.h"
#include "calc/SimProgress.h"
#include "calc/marshall/MrsPrinting.h"
#include "calc/marshall/MrsZuhyoSimGen.h"
#include "calc/marshall/TMRsSimData.h"
#include "calc/mix/THijyuHosei.h"
#include "core/EntryKinds.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "core/SettingsStore.h"
#include "platform/CommandCancelled.h"
#include "core/SystemInfo.h"
#include "platform/CommandGuard.h"
#include "platform/DelphiFormat.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/NumberField.h"
#include "platform/Random.h"
#include "platform/NumberEntry.h"
#include "record/MixMaterialChecks.h"
#include "registers/windows/WindowSupport.h"
#include "record/TPrintHaigoritu.h"

using platform::Dialogs;
using platform::OnCommand;

namespace {

constexpr int kBlocks = 13;
using platform::kAqua;
using platform::kYellow;
const QColor kRed(255, 0, 0);

// Specimen columns 2..7, 13..15 and (SSD mode) 16..19 with their specimen value
// index.
struct SpecimenCol {
  int col;
  int index;
};
// The second number indexes IKyoSitaiData[j]: grid column 14, the stability, is value 7. Columns 8
// to 12 are absent because they hold one figure per block, which also makes this table the list of
// cells that take typing.
constexpr SpecimenCol kSpecimenCols[] = {
    {2, 0},  {3, 1},  {4, 2},  {5, 3},   {6, 4},   {7, 5},  {13, 6},
    {14, 7}, {15, 8}, {16, 9}, {17, 10}, {18, 11}, {19, 12}};

// The caliper method narrows the grid to kCaliperCols, so the loops over the column tables skip
// these columns then. Reading them back would replace the stored values with whatever a column
// that is not there returns.
bool caliperCol(int col) { return col >= 16; }

using Mean = platform::ShortStr<8> TIMrsData::*;
struct MeanCol {
  int col;
  Mean field;
};
// Pairs a column of the mean row with its record field. writeBlock and readBlocks both go through
// this table, so a figure added here is shown and stored alike.
constexpr MeanCol kMeanCols[] = {
    {7, &TIMrsData::IJituMituHeikin},    {8, &TIMrsData::IRironMitudo},
    {9, &TIMrsData::IAsYosekiRitu},      {10, &TIMrsData::IKugekiritu},
    {11, &TIMrsData::IKotuKangeki},      {12, &TIMrsData::IHowado},
    {14, &TIMrsData::IAnteidoHeikin},    {15, &TIMrsData::IFllowHeikin},
    {19, &TIMrsData::IKyoJitumituHeikin}};

// The leading line breaks lower the text inside the label cell, which formatGrid merges over six
// specimen rows. Index 0 reads "1"; 9 to 12 are the standard and immersed pairs that shownSeries
// assigns to Count 1 and 2.
QString blockLabel(int i) {
  switch (i) {
  case 9:
    return QStringLiteral("\n\n標準\n試験");
  case 10:
    return QStringLiteral("\n\n水侵\n試験");
  case 11:
    return QStringLiteral("\nﾌﾟﾗﾝﾄ\n標準\n試験");
  case 12:
    return QStringLiteral("\nﾌﾟﾗﾝﾄ\n水侵\n試験");
  default:
    return QStringLiteral("\n\n") + QString::number(i + 1);
  }
}

// The asphalt's density and the load-cell coefficients: numbers more than zero.
QLineEdit *numberEdit(const char *name, const QString &field, QWidget *parent) {
  auto *e = Named<QLineEdit>(name, parent);
  platform::SetNumberField(e, field, KindRule(EntryKind::Decimal, platform::kPositive));
  return e;
}

// Each action is named prefix plus name, so "Ad2" and "Cut" give "Ad2Cut". The constructor finds
// the actions by these names to attach the recomputation, so renaming one here breaks that lookup.
QMenu *gridMenu(platform::Grid *grid, const QString &prefix) {
  auto *menu = new QMenu(grid);
  menu->setObjectName(prefix + QStringLiteral("Menu"));
  const auto add = [&](const char *name, const QString &text, auto fn) {
    QAction *a = menu->addAction(text);
    a->setObjectName(prefix + QString::fromLatin1(name));
    OnCommand(a, &QAction::triggered, grid, fn);
    return a;
  };
  add("Copy", QStringLiteral("コピー(&C)"),
      [grid] { grid->copySelectionToClipboard(); });
  add("Cut", QStringLiteral("切り取り(&X)"),
      [grid] { grid->cutSelectionToClipboard(); });
  add("Paste", QStringLiteral("貼り付け(&V)"),
      [grid] { grid->pasteSelectionFromClipboard(); });
  grid->setPopupMenu(menu);
  return menu;
}

} // namespace

// Builds the widgets and their connections without putting record data in them; that waits for
// FormShowData. Until CopyToForm has run once, filled_ keeps Siken from reading the blank grid.
TFormMrs::TFormMrs(QWidget *parent)
    : TDesignStepForm(parent, QStringLiteral("FormMrs"),
                      QStringLiteral("マーシャル安定度試験")) {
  BackButton->setObjectName(QStringLiteral("BitBtn1"));
  NextButton->setObjectName(QStringLiteral("BitBtn2"));
  CloseButton->setObjectName(QStringLiteral("BitBtn3"));

  auto *upper = new QHBoxLayout;
  auto *entries = new QGridLayout;
  Edit3 = Named<QLineEdit>("Edit3", this);
  Edit4 = Named<QLineEdit>("Edit4", this);
  platform::SetNumberField(Edit3, QStringLiteral("締固め回数"),
                           KindRule(EntryKind::WholeNumber, platform::kPositive));
  platform::SetNumberField(Edit4, QStringLiteral("試験温度"),
                           KindRule(EntryKind::Decimal, platform::kMixTemperature));
  Edit1 = numberEdit("Edit1", QStringLiteral("Asの密度"), this);
  Edit2 = numberEdit("Edit2", QStringLiteral("力計の係数"), this);
  Edit6 = numberEdit("Edit6", QStringLiteral("力計の係数（2）"), this);
  entries->addWidget(
      Named<QLabel>("Label1", QStringLiteral("締固め回数"), this), 0, 0);
  entries->addWidget(Edit3, 0, 1);
  entries->addWidget(Named<QLabel>("Label2", QStringLiteral("試験温度"), this),
                     1, 0);
  entries->addWidget(Edit4, 1, 1);
  entries->addWidget(
      Named<QLabel>("Label3", QStringLiteral("(3,40分水浸)"), this), 1, 2);
  entries->addWidget(
      Named<QLabel>("Label4", QStringLiteral("Asの密度　A="), this), 2, 0);
  entries->addWidget(Edit1, 2, 1);
  entries->addWidget(
      Named<QLabel>("Label5", QStringLiteral("力計の係数　B="), this), 3, 0);
  auto *factors = new QHBoxLayout;
  factors->addWidget(Edit2);
  factors->addWidget(Edit6);
  entries->addLayout(factors, 3, 1);
  upper->addLayout(entries);

  auto *method = new QGroupBox(QStringLiteral("容積の求め方"), this);
  method->setObjectName(QStringLiteral("GroupBox1"));
  auto *methodLayout = new QVBoxLayout(method);
  CheckBox2 =
      Named<QCheckBox>("CheckBox2", QStringLiteral("ノギス法で求める"), method);
  methodLayout->addWidget(CheckBox2);
  StaticText1 = Named<QLabel>("StaticText1", QStringLiteral("ノギス"), method);
  CheckBox3 =
      Named<QCheckBox>("CheckBox3", QStringLiteral("ノギスを印刷する"), method);
  CheckBox4 = Named<QCheckBox>("CheckBox4",
                               QStringLiteral("5点のノギスを印刷する"), method);
  methodLayout->addWidget(StaticText1);
  methodLayout->addWidget(CheckBox3);
  methodLayout->addWidget(CheckBox4);
  upper->addWidget(method);

  auto *options = new QVBoxLayout;
  CheckBox5 =
      Named<QCheckBox>("CheckBox5", QStringLiteral("S/Fを表示する"), this);
  CheckBox6 = Named<QCheckBox>("CheckBox6", QStringLiteral("安定度設定"), this);
  CheckBox1 =
      Named<QCheckBox>("CheckBox1", QStringLiteral("残留安定度非表示"), this);
  Panel1 = Named<QWidget>("Panel1", this);
  auto *panel = new QHBoxLayout(Panel1);
  panel->setContentsMargins(0, 0, 0, 0);
  Edit5 = Named<QLineEdit>("Edit5", Panel1);
  // The residual stability the computation gives: shown, never read back, so it takes no typing.
  Edit5->setReadOnly(true);
  Edit5->setStyleSheet(
      QStringLiteral("QLineEdit { background-color: #00FFFF; }"));
  panel->addWidget(
      Named<QLabel>("Label6", QStringLiteral("残留安定度"), Panel1));
  panel->addWidget(Edit5);
  panel->addWidget(Named<QLabel>("Label7", QStringLiteral("％"), Panel1));
  for (QWidget *w :
       {static_cast<QWidget *>(CheckBox5), static_cast<QWidget *>(CheckBox6),
        static_cast<QWidget *>(CheckBox1), Panel1})
    options->addWidget(w);
  upper->addLayout(options);

  auto *commands = new QGridLayout;
  BitBtn4 = NamedButton("BitBtn4", QStringLiteral("再計算"), this);
  BitBtn5 = NamedButton("BitBtn5", QStringLiteral("印刷"), this);
  BitBtn6 = NamedButton("BitBtn6", QStringLiteral("シミュレーション"), this);
  BitBtn7 =
      NamedButton("BitBtn7", QStringLiteral("シミュレーション(図表法)"), this);
  BitBtn8 = NamedButton("BitBtn8", QStringLiteral("↕"), this);
  BitBtn9 = NamedButton("BitBtn9", QStringLiteral("力計再取得"), this);
  commands->addWidget(BitBtn4, 0, 0);
  commands->addWidget(BitBtn5, 0, 1);
  commands->addWidget(BitBtn9, 0, 2);
  commands->addWidget(BitBtn6, 1, 0);
  commands->addWidget(BitBtn7, 1, 1);
  commands->addWidget(BitBtn8, 1, 2);
  upper->addLayout(commands);
  upper->addStretch();
  body()->addLayout(upper);

  Ad1 = Named<platform::Grid>("Ad1", this);
  platform::SetInputMethodOff(Ad1); // numbers only
  Ad1->setColCount(4);
  Ad1->setRowCount(3);
  Ad1->setFixedRows(1);
  Ad1->setFixedCols(1);
  Ad1->setEditing(true);
  Ad1->setShowAllCells(true);
  // The temperatures are ranges or single numbers ("155_165", "160"), as the asphalt's test values give them;
  // the viscosities are notes ("180±20") the computation never reads, each as long as its record field.
  UseValueCells(Ad1, {}, [](int col, int) { return col >= 2; }, {}, KindRule(EntryKind::Decimal),
                [](int col, int) { return col == 1 ? platform::TextBytes<decltype(TIMrs::IKongoNendo)> : 0; });
  Ad1Menu = gridMenu(Ad1, QStringLiteral("Ad1"));
  body()->addWidget(Ad1, 0, Qt::AlignLeft);

  Ad2 = Named<platform::Grid>("Ad2", this);
  platform::SetInputMethodOff(Ad2); // numbers only
  // Every column right of the specimen labels holds a number; a cell is named by its column's title. The sizes,
  // masses, volumes and densities (columns 2 to 8 and 16 to 19) are more than zero; the voids, the aggregate voids
  // and the saturation (10 to 12) follow from the others and are taken with any sign; the rest are no less than
  // zero.
  Ad2->setNumberCells(
      [](int col, int) { return col >= 1; },
      [this](int col, int) {
        // Title and unit come from heading rows 1 and 2, so the name follows a change of method.
        // "水中\n質量" with the unit "g" gives "水中質量(g)"; a unit that already has its bracket, such as
        // "(cm3)", is appended as it is. The full-width space that pads one-line titles is
        // dropped.
        QString name = Ad2->cells(col, 1);
        name.remove(QLatin1Char('\n')).remove(QChar(0x3000));
        const QString unit = Ad2->cells(col, 2).trimmed();
        if (!unit.isEmpty())
          name += unit.startsWith(QLatin1Char('(')) ? unit : QStringLiteral("(%1)").arg(unit);
        return name.trimmed();
      },
      [](int col, int) {
        if ((col >= 2 && col <= 8) || col >= 16)
          return KindRule(EntryKind::Decimal, platform::kPositive);
        return col >= 10 && col <= 12 ? KindRule(EntryKind::Decimal)
                                      : KindRule(EntryKind::Decimal, platform::kNonNegative);
      });
  Ad2->setEditing(true);
  // The first column names the blocks: no entry. Nor do the asphalt contents (the steps that decide them write
  // them at every showing), the means and the block's figures beside the specimens (理論密度 to 飽和度: every
  // computation writes them afresh from the specimens and never reads them back): a value typed there would be
  // dropped unseen.
  Ad2->setColEditable(0, false);
  Ad2->setEntryCells([](int col, int row) {
    // A block takes seven rows, six specimens and the mean. Counted from the first specimen row,
    // offset 6 is the first mean, 7 the first specimen of the second block and 13 its mean, since
    // 13 % 7 = 6. Heading rows come before offset 0 and are refused too.
    if (row < SpecimenRow(0, 0) || (row - SpecimenRow(0, 0)) % 7 == 6)
      return false;
    return std::any_of(std::begin(kSpecimenCols), std::end(kSpecimenCols),
                       [col](const SpecimenCol &s) { return s.col == col; });
  });
  Ad2->setAdvanceOnEnter(true);
  Ad2Menu = gridMenu(Ad2, QStringLiteral("Ad2"));
  Ad2Menu->addSeparator();
  QAction *del = Ad2Menu->addAction(QStringLiteral("安定度・フロー値削除"));
  del->setObjectName(QStringLiteral("Ad2DeleteStability"));
  OnCommand(del, &QAction::triggered, this,
            [this] { DeleteStabilityAndFlow(); });
  // A cut or paste in the specimens recomputes.
  for (const char *name : {"Ad2Cut", "Ad2Paste"}) {
    // Connected after the menu's own handler. Qt runs slots in the order of connection, so Siken
    // reads the cells as the cut or paste has left them.
    auto *a = Ad2Menu->findChild<QAction *>(QString::fromLatin1(name));
    OnCommand(a, &QAction::triggered, this, [this] {
      Siken();
      CopyToForm();
    });
  }
  body()->addWidget(Ad2, 1);

  MakeAd();

  OnCommand(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
  OnCommand(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
  OnCommand(BitBtn6, &QPushButton::clicked, this, [this] {
    // The ring factor is asked for first because Simulation takes it from Edit2, where an empty
    // entry would count as 0. With no ShowSimulation set the button does nothing more.
    if (ringFactorEntered() && ShowSimulation)
      ShowSimulation();
  });
  OnCommand(BitBtn7, &QPushButton::clicked, this, [this] {
    // The chart simulation can start without typed factors: an empty entry is stored as the
    // plant's factor, cut to eight characters. Both are written to the record here, before the
    // other window opens, because no computation need have stored them yet.
    TIMrs &m = d().IMrs;
    const QString plant = d().Plant.Rikikei.str().left(8);
    m.IRikikei[0] = Edit2->text().isEmpty() ? plant : Edit2->text();
    m.IRikikei[1] = Edit6->text().isEmpty() ? plant : Edit6->text();
    if (ShowChartSimulation)
      ShowChartSimulation();
  });
  // Stretches the window to the usable height of its screen, keeping its left edge and width.
  OnCommand(BitBtn8, &QPushButton::clicked, this, [this] {
    if (QScreen *s = screen())
      setGeometry(x(), s->availableGeometry().top(), width(),
                  s->availableGeometry().height());
  });
  OnCommand(BitBtn9, &QPushButton::clicked, this, [this] { BitBtn9Click(); });
  // Changes the display alone. The tick reaches the record through CopyFromForm or BitBtn4Click.
  OnCommand(CheckBox1, &QCheckBox::clicked, this,
            [this](bool on) { Panel1->setVisible(!on); });
  // Qt emits clicked for the user's action but not for setChecked, so CopyToForm and FormClear can
  // set this box without running CheckBox2Click, which empties specimen cells. Connecting toggled
  // instead would lose that protection.
  OnCommand(CheckBox2, &QCheckBox::clicked, this, [this] { CheckBox2Click(); });
  OnCommand(CheckBox3, &QCheckBox::clicked, this,
            [this](bool on) { d().IMrs.IKyoSitaiPrint = on; });
  OnCommand(CheckBox4, &QCheckBox::clicked, this,
            [this](bool on) { d().ISMANogisuFivePrev = on; });
  OnCommand(CheckBox5, &QCheckBox::clicked, this,
            [this](bool on) { d().ISByFPrev = on; });
  OnCommand(CheckBox6, &QCheckBox::clicked, this,
            [this](bool on) { d().IMrs.IAnteidoKeisanFlg = on; });
  OnCommand(Ad2, &platform::Grid::keyDown, this,
            [this](int key, Qt::KeyboardModifiers) {
              if (key == Qt::Key_Return || key == Qt::Key_Enter)
                gridEnter();
            });
  setClientSize(1180, 760);
}

TIPData &TFormMrs::d() const { return mixData(); }

double TFormMrs::DispZoom() const {
  return GetDpiRateOf(this);
}

// Rebuilds the headings, labels and formats for the full set of columns, whatever the method. In
// the caliper method CopyToForm has to follow, since its setHeadings narrows the grid again.
// Specimen values are not written here.
void TFormMrs::MakeAd() {
  DispZoomF = DispZoom();
  const double z = DispZoomF;
  // The three tables are indexed by column up to kGridCols, so a new column needs an entry in each
  // of them, or the loop below reads past the end.
  const char *const titles[] = {
      "試験\n番号",   "アスファ\nルト量", "供試体\n平均厚", "空中\n重量",
      "水中\n重量",   "表乾\n質量",       "容積\n　",       "実際\n密度",
      "理論\n密度",   "アス\n容積",       "空隙率\n　",     "骨材\n間隙率",
      "飽和度\n　",   "力計\nの読み",     "安定度\n　",     "フロー値\n　",
      "供試体\n直径", "供試体\n断面積",   "供試体\n容積",   "実際\n密度"};
  const char *const units[] = {
      "",        "(％)",      "(cm)", "(g)",   "(g)",   "(g)",    "(cm3)",
      "(g/cm3)", "(g/cm3)",   "(％)", "(％)",  "(％)",  "(％)",   "",
      "(kN)",    "(1/100cm)", "(cm)", "(cm3)", "(cm3)", "(g/cm3)"};
  const char *const formulas[] = {"",
                                  "",
                                  "",
                                  "",
                                  "",
                                  "",
                                  "⑤-④",
                                  "③／⑥",
                                  "",
                                  "((①×⑦))\n／A",
                                  "1-(⑦/⑧)\n×100",
                                  "⑨+⑩",
                                  "⑨/⑪\n×100",
                                  "",
                                  "B×⑬",
                                  "",
                                  "",
                                  "",
                                  "",
                                  ""};
  Ad2->beginUpdate();
  Ad2->setColCount(kGridCols);
  Ad2->setRowCount(kGridRows);
  Ad2->setFixedRows(3);
  Ad2->setFixedCols(0);
  Ad2->setDefaultRowHeight(16);
  for (int c = 0; c < kGridCols; ++c) {
    // U+2460 is ①, so column 1 is headed ① and column 8 ⑧. The formulas name columns by these
    // signs: "⑤-④" for the volume is column 5 less column 4, so moving a column means rewriting
    // the formulas that mention it.
    Ad2->setCells(c, 0, c == 0 ? QString() : QString(QChar(0x2460 + c - 1)));
    Ad2->setCells(c, 1, QString::fromUtf8(titles[c]));
    Ad2->setCells(c, 2, QString::fromUtf8(units[c]));
    Ad2->setCells(c, 3, QString::fromUtf8(formulas[c]));
  }
  Ad2->setRowHeights(1, int(35 * z));
  // Row 3 holds the formulas but is given no height, so they stay in the grid unseen.
  Ad2->setRowHeights(3, 0);
  for (int i = 0; i < kBlocks; ++i) {
    Ad2->setCells(0, SpecimenRow(i, 0), blockLabel(i));
    Ad2->setCells(0, MeanRow(i), QStringLiteral("平　　　均"));
  }
  // Needs the column count and DispZoomF set above, as it sizes and colours the columns present by
  // that zoom.
  formatGrid();
  Ad2->endUpdate();

  Ad1->setColWidths(0, 115);
  Ad1->setColWidths(1, 70);
  Ad1->setColWidths(2, 100);
  Ad1->setColWidths(3, 70);
  const char *const ad1Titles[][2] = {{"混合・締固め温度", "粘度"},
                                      {"混合物温度", "設定温度"}};
  Ad1->setCells(0, 0, QString::fromUtf8(ad1Titles[0][0]));
  Ad1->setCells(1, 0, QString::fromUtf8(ad1Titles[0][1]));
  Ad1->setCells(2, 0, QString::fromUtf8(ad1Titles[1][0]));
  Ad1->setCells(3, 0, QString::fromUtf8(ad1Titles[1][1]));
  Ad1->setCells(0, 1, QStringLiteral("混合時"));
  Ad1->setCells(0, 2, QStringLiteral("締固め時"));
}

// Widths, colours and merges of the specimen grid for its present columns.
void TFormMrs::formatGrid() {
  const double z = DispZoomF;
  const int cols = Ad2->colCount();
  for (int c = 0; c < cols; ++c) {
    Ad2->setColWidths(c, int((c <= 2 ? 50 : 55) * z));
    Ad2->setColAlignment(c, Qt::AlignCenter);
    for (int r = 1; r <= 3; ++r)
      Ad2->setColors(c, r, kAqua);
  }
  // Merges of an earlier run are undone first, because this runs again at every MakeAd.
  Ad2->splitAllCells();
  for (int i = 0; i < kBlocks; ++i) {
    // Label, asphalt content and theoretical density belong to the whole block, so one cell spans
    // its six specimen rows. In the mean row the caption spans columns 0 to 2 instead, which
    // leaves no separate cell for a mean thickness.
    for (int c : {0, 1, 8})
      Ad2->mergeCells(c, SpecimenRow(i, 0), 1, 6);
    Ad2->mergeCells(0, MeanRow(i), 3, 1);
    for (int c = 0; c < cols; ++c)
      Ad2->setColors(c, MeanRow(i), kYellow);
  }
  // A title wider than its column in this platform's font widens the column
  // rather than being cut.
  Ad2->widenColsToTitles();
}

// Goes by the method in the record, not by the tick box, so readHeader or CopyFromForm must have
// stored a changed tick before this is called. In the caliper method columns 4 and 5 stand for the
// diameter and the sectional area, and the columns from 16 on are dropped.
void TFormMrs::setHeadings() {
  const bool caliper = d().IMrs.INogisu;
  if (caliper) {
    Ad2->setCells(6, 3, QStringLiteral("②×面積"));
    Ad2->setCells(4, 1, QStringLiteral("供試体\r直径"));
    Ad2->setCells(5, 1, QStringLiteral("供試体\r断面積"));
    Ad2->setCells(4, 2, QStringLiteral("cm"));
    Ad2->setCells(5, 2, QStringLiteral("cm"));
  } else {
    Ad2->setCells(6, 3, QStringLiteral("⑤－④"));
    Ad2->setCells(4, 1, QStringLiteral("水中\n質量"));
    Ad2->setCells(5, 1, QStringLiteral("表乾\n質量"));
    Ad2->setCells(4, 2, QStringLiteral("g"));
    Ad2->setCells(5, 2, QStringLiteral("g"));
  }
  const int cols = caliper ? kCaliperCols : kGridCols;
  // The column count is touched just when the method has really changed. Going back to the wide
  // grid calls for MakeAd, as the columns added again have neither titles nor formats.
  if (Ad2->colCount() != cols) {
    Ad2->setColCount(cols);
    if (!caliper)
      MakeAd(); // the caliper columns come back with their titles and colours
  }
  for (QWidget *w :
       {static_cast<QWidget *>(StaticText1), static_cast<QWidget *>(CheckBox3),
        static_cast<QWidget *>(CheckBox4)})
    w->setVisible(!caliper);
  Ad2->widenColsToTitles();
}

// Empties the entries above the specimen grid. The record and Ad2 are left alone, so CopyToForm
// can restore what was shown.
void TFormMrs::FormClear() {
  for (int c = 1; c <= 3; ++c)
    for (int r = 1; r <= 2; ++r)
      Ad1->setCells(c, r, QString());
  for (QLineEdit *e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6})
    e->clear();
  CheckBox1->setChecked(false);
  CheckBox2->setChecked(false);
}

// Shows block i from the record. Without `always`, a block lacking an asphalt content is blanked
// on the grid alone; its specimens stay in the record, and readBlocks skips such a block so that
// the blanks are not stored over them. With `always` the record's values are written whatever the
// content is.
void TFormMrs::writeBlock(int i, bool always) {
  const TIMrsData &b = d().IMrs.IMrsData[i];
  const bool ssd = !d().IMrs.INogisu;
  const int first = SpecimenRow(i, 0);
  if (!always && b.IAsRyo.isEmpty()) {
    Ad2->setCells(1, first, QString());
    for (const MeanCol &m : kMeanCols)
      if (m.col <= 15 && m.col != 8)
        Ad2->setCells(m.col, MeanRow(i), QString());
    for (int j = 0; j < 6; ++j)
      for (const SpecimenCol &s : kSpecimenCols)
        if (ssd || !caliperCol(s.col))
          Ad2->setCells(s.col, first + j, QString());
    return;
  }
  Ad2->setCells(1, first, b.IAsRyo.str());
  for (const MeanCol &m : kMeanCols)
    if (ssd || !caliperCol(m.col))
      Ad2->setCells(m.col, MeanRow(i), (b.*m.field).str());
  for (int j = 0; j < 6; ++j)
    for (const SpecimenCol &s : kSpecimenCols)
      if (ssd || !caliperCol(s.col))
        Ad2->setCells(s.col, first + j, b.IKyoSitaiData[j][s.index].str());
}

// Fills the whole window from the record. Text typed since the last Siken or CopyFromForm is lost,
// so callers store first when they want to keep it.
void TFormMrs::CopyToForm() {
  TIPData &data = d();
  TIMrs &m = data.IMrs;
  Ad2->beginUpdate();
  Ad1->setCells(1, 1, m.IKongoNendo.str());
  Ad1->setCells(1, 2, m.ISimekatameNendo.str());
  Ad1->setCells(2, 1, m.IKongoOndo.str());
  Ad1->setCells(2, 2, m.ISimekatameOndo.str());
  Ad1->setCells(3, 1, m.IKongoSetteiOndo.str());
  Ad1->setCells(3, 2, m.ISimeSetteiOndo.str());
  Edit1->setText(m.IAsHijyu.str());
  const QString plant = data.Plant.Rikikei.str();
  // The plant's factor stands in on the display here; the record gets it when the entries are next
  // read.
  Edit2->setText(m.IRikikei[0].isEmpty() ? plant : m.IRikikei[0].str());
  Edit6->setText(m.IRikikei[1].isEmpty() ? plant : m.IRikikei[1].str());
  CheckBox3->setChecked(m.IKyoSitaiPrint);
  CheckBox6->setChecked(m.IAnteidoKeisanFlg);
  Edit3->setText(m.ISimekatameKaisu.str());
  Edit4->setText(m.ISikenOndo.str());
  CheckBox2->setChecked(m.INogisu);
  CheckBox1->setChecked(data.IZanryuAnteidoHide);
  // Has to precede the blocks: it settles how many columns there are, and writeBlock picks its
  // columns by the same method flag.
  setHeadings();
  // A residual stability compares an immersed block with its standard one, so it has a place in
  // the windows with Count 1 or 2 and none in the list of the numbered blocks.
  Panel1->setVisible(Count != 0 && !CheckBox1->isChecked());
  CheckBox1->setVisible(Count != 0);
  for (int i = 0; i < kBlocks; ++i)
    writeBlock(i, false);
  CheckBox4->setChecked(data.ISMANogisuFivePrev);
  CheckBox5->setChecked(data.ISByFPrev);
  Ad2->endUpdate();
  // From here on the grid mirrors the record, and Siken may read it back.
  filled_ = true;
}

// Refreshes the blocks after a computation and leaves the header entries, tick boxes and headings
// as they are. CopyToForm is the one to use when the method may have changed.
void TFormMrs::CopySikenkekkatoForm() {
  Ad2->beginUpdate();
  for (int i = 0; i < kBlocks; ++i)
    writeBlock(i, true);
  Ad2->endUpdate();
}

// Carries drawn specimens from the record to the grid, where Siken will read them. The means are
// left out, being due for recomputation; in the caliper method the specimen density in column 7 is
// not written either.
void TFormMrs::CopySimDataToForm() {
  const TIMrs &m = d().IMrs;
  const bool caliper = m.INogisu;
  Ad2->beginUpdate();
  for (int i = 0; i < kBlocks; ++i) {
    const TIMrsData &b = m.IMrsData[i];
    Ad2->setCells(1, SpecimenRow(i, 0), b.IAsRyo.str());
    for (int j = 0; j < 6; ++j)
      for (const SpecimenCol &s : kSpecimenCols)
        if (!caliper || (s.col != 7 && !caliperCol(s.col)))
          Ad2->setCells(s.col, SpecimenRow(i, j),
                        b.IKyoSitaiData[j][s.index].str());
  }
  Ad2->endUpdate();
}

// Takes over the entries a computation needs, with no fallbacks: an emptied factor is stored
// empty, and CopyToForm then shows the plant's in its place. CopyFromForm is the fuller version
// that fills such blanks.
void TFormMrs::readHeader() {
  TIMrs &m = d().IMrs;
  // The viscosity notes are read back as the temperatures are, so that a recomputation shows what was typed.
  m.IKongoNendo = Ad1->cells(1, 1);
  m.ISimekatameNendo = Ad1->cells(1, 2);
  m.IKongoOndo = Ad1->cells(2, 1);
  m.IKongoSetteiOndo = Ad1->cells(3, 1);
  m.ISimekatameOndo = Ad1->cells(2, 2);
  m.ISimeSetteiOndo = Ad1->cells(3, 2);
  m.IAsHijyu = Edit1->text();
  m.IRikikei[0] = Edit2->text();
  m.IRikikei[1] = Edit6->text();
  m.ISimekatameKaisu = Edit3->text();
  m.ISikenOndo = Edit4->text();
  // Must be stored before readBlocks runs, which decides by it whether the columns from 16 on are
  // read.
  m.INogisu = CheckBox2->isChecked();
}

// Reads the blocks of the grid into the record. Siken passes false because MrsSiken works out the
// means anew; CopyFromForm passes true to store the window as it stands, and MrsSByF then runs on
// the means just read.
void TFormMrs::readBlocks(bool withMeans) {
  TIMrs &m = d().IMrs;
  const bool ssd = !m.INogisu;
  for (int i = 0; i < kBlocks; ++i) {
    TIMrsData &b = m.IMrsData[i];
    // Read ahead of the check below, so clearing the asphalt content is stored although the
    // specimens of that block are left alone.
    b.IAsRyo = Ad2->cells(1, SpecimenRow(i, 0));
    // A block without an asphalt content shows no specimens; its stored entries
    // are kept, not wiped.
    if (b.IAsRyo.isEmpty())
      continue;
    if (withMeans)
      for (const MeanCol &c : kMeanCols)
        if (ssd || !caliperCol(c.col))
          b.*c.field = Ad2->cells(c.col, MeanRow(i));
    for (int j = 0; j < 6; ++j)
      for (const SpecimenCol &s : kSpecimenCols)
        if (ssd || !caliperCol(s.col))
          b.IKyoSitaiData[j][s.index] = Ad2->cells(s.col, SpecimenRow(i, j));
    if (withMeans)
      MrsSByF(b);
  }
}

// Stores everything the window shows, means included, and computes nothing but MrsSByF for each
// block with an asphalt content. It does not look at filled_, so the window must have been filled
// before.
void TFormMrs::CopyFromForm() {
  TIPData &data = d();
  TIMrs &m = data.IMrs;
  m.IKongoNendo = Ad1->cells(1, 1);
  m.ISimekatameNendo = Ad1->cells(1, 2);
  m.IKongoOndo = Ad1->cells(2, 1);
  m.ISimekatameOndo = Ad1->cells(2, 2);
  m.IKongoSetteiOndo = Ad1->cells(3, 1);
  m.ISimeSetteiOndo = Ad1->cells(3, 2);
  m.ISimekatameKaisu = Edit3->text();
  m.IAsHijyu = Edit1->text();
  m.IRikikei[0] = Edit2->text();
  m.IRikikei[1] = Edit6->text();
  m.ISikenOndo = Edit4->text();
  m.IKyoSitaiPrint = CheckBox3->isChecked();
  m.INogisu = CheckBox2->isChecked();
  data.IZanryuAnteidoHide = CheckBox1->isChecked();
  m.IAnteidoKeisanFlg = CheckBox6->isChecked();
  if (Edit2->text().isEmpty())
    m.IRikikei[0] = data.Plant.Rikikei.str();
  // Comes after the first factor has received its own fallback: with both entries empty both
  // become the plant's factor, while a typed first factor alone serves for both.
  if (Edit6->text().isEmpty())
    m.IRikikei[1] = m.IRikikei[0];
  // An empty density is replaced by the test value at index 8 of the second asphalt set when
  // RCheck holds, otherwise of the first.
  if (Edit1->text().isEmpty())
    m.IAsHijyu =
        RCheck(data) ? data.AsData.Sikenti[1][8] : data.AsData.Sikenti[0][8];
  // Depends on the method flag stored above.
  readBlocks(true);
  data.ISMANogisuFivePrev = CheckBox4->isChecked();
  data.ISByFPrev = CheckBox5->isChecked();
}

// Stores the entries and computes. Apart from the residual stability and the reason beside the
// next button, the results stay in the record until the caller runs CopyToForm or
// CopySikenkekkatoForm.
void TFormMrs::Siken() {
  // Reading a grid that was never filled would wipe the stored specimens.
  if (!filled_)
    CopyToForm();
  // The header goes first because readBlocks needs the method it stores.
  readHeader();
  readBlocks(false);
  computeRecord();
}

// Computes from the record alone, without reading the window, so StepLeaving can call it straight
// after CopyFromForm.
void TFormMrs::computeRecord() {
  // Found before MrsSiken runs, because its results would hide whether an entry had been altered.
  // A block is untouched when its asphalt content and all specimen values, compared byte by byte,
  // match the showing's copy. Before the first showing there is no copy, so every flag stays
  // false.
  std::array<bool, kComputedBlocks> untouched{};
  for (int i = 0; i < kComputedBlocks && atShowing_; ++i) {
    const TIMrsData &now = d().IMrs.IMrsData[i];
    const TIMrsData &then = atShowing_->IMrsData[i];
    untouched[size_t(i)] =
        now.IAsRyo == then.IAsRyo &&
        std::memcmp(&now.IKyoSitaiData, &then.IKyoSitaiData,
                    sizeof now.IKyoSitaiData) == 0;
  }
  // Figures no specimen can have are not shown; the reason waits beside "次へ＞" until the entry is mended.
  QStringList kept;
  // An empty return means the figures are possible. The text is kept in impossible_ because
  // StepLeaving refuses to store on it.
  impossible_ = MrsSiken(d(), HijyuHosei(), &kept);
  keepOtherSeries(untouched);
  SetNextAllowed(impossible_.isEmpty(), impossible_);
  // A specimen kept in the mean although above the theoretical density is named where the reasons stand.
  if (impossible_.isEmpty() && !kept.isEmpty())
    NextReason->setText(kept.join(QLatin1Char('\n')));
  if (Count == 1)
    Edit5->setText(d().IMrs.ISitunaiZanAntei.str());
  else if (Count == 2)
    Edit5->setText(d().IMrs.IPlantZanAntei.str());
}

// Tells whether block i belongs to this window: 9 and 10 for Count 1, 11 and 12 for Count 2,
// otherwise the numbered blocks 0 to 8. Indexes from kComputedBlocks on count as shown in that
// last case.
bool TFormMrs::shownSeries(int block) const {
  switch (Count) {
  case 1: return block == 9 || block == 10;
  case 2: return block == 11 || block == 12;
  default: return block < 9 || block >= kComputedBlocks;
  }
}

// Undoes the recomputation for the blocks of the other series that nobody altered, so a density or
// factor typed in this window does not change their figures. Needs `untouched` as computeRecord
// found it before computing.
void TFormMrs::keepOtherSeries(const std::array<bool, kComputedBlocks> &untouched) {
  if (!atShowing_)
    return;
  TIMrs &m = d().IMrs;
  bool kept[kComputedBlocks] = {};
  for (int i = 0; i < kComputedBlocks; ++i)
    if (!shownSeries(i) && untouched[size_t(i)]) {
      // The whole block is put back, its means and figures together with the specimens, so they
      // still agree with each other.
      m.IMrsData[i] = atShowing_->IMrsData[i];
      kept[i] = true;
    }
  // A residual stability is of its two blocks: that of blocks kept follows from their figures as kept (the mix file
  // does not hold it, so a reopened design had none to keep).
  if (kept[9] && kept[10])
    m.ISitunaiZanAntei = MrsZanAntei(m.IMrsData[10], m.IMrsData[9]);
  // The immersed block is passed first and the standard one second, here 12 against 11. If just
  // one of the pair was kept, the value MrsSiken gave stays.
  if (kept[11] && kept[12])
    m.IPlantZanAntei = MrsZanAntei(m.IMrsData[12], m.IMrsData[11]);
}

// Draws specimens into the record, with density and factors as they stand in the entries even if
// nothing was computed since they were typed. The window is not refreshed here. A refusal or a
// cancellation leaves by an exception, so a returned result means the run went through.
MrsSimResult TFormMrs::Simulation() {
  platform::Randomize();
  Mrs.AsMitu = StrToFloatOrZero(Edit1->text());
  MrsSimInput in;
  in.labKeisu = StrToFloatOrZero(Edit2->text());
  in.plantKeisu = StrToFloatOrZero(Edit6->text());
  in.densityScatter = ReadSettingString(QStringLiteral("Mrs_Jitumitubaratuki"));
  Mrs.Keisu = in.labKeisu;
  // A run of more than about a second shows its progress; cancelled, the blocks are put back as they were.
  SimProgress progress(this);
  in.control = progress.control();
  // Copied before the run because blocks may already have been drawn when the user cancels; the
  // copy then replaces the whole test record.
  const TIMrs before = d().IMrs;
  MrsSimResult result = MrsSimulation(d(), MRsSimData().MrsSim, HijyuHosei(), in);
  if (!result.refused.isEmpty())
    throw platform::CommandError(result.refused);
  if (result.cancelled) {
    d().IMrs = before;
    throw platform::CommandCancelled();
  }
  return result;
}

// Runs the reverse calculation for the ticked numbered blocks, with the ranges saved under the
// record's simulation name, and then computes and shows the result.
void TFormMrs::SimZuhyo(const bool check[9]) {
  TMRsSimData &settings = MRsSimData();
  settings.GetData(d().IMrs.ISimName.str());
  MrsSimZuhyo(d(), check, settings.MrsSim,
              ReadSettingString(QStringLiteral("Mrs_Jitumitubaratuki")));
  // The drawn values have to be in the grid before Siken, which reads the grid into the record and
  // would otherwise replace them with the old cells.
  CopySimDataToForm();
  Siken();
  CopyToForm();
}

// Marks specimen thicknesses out of range and returns whether there were any; the caller decides
// what follows. It also stores the window into the record through CopyFromForm, means as shown
// included, so results computed but not yet displayed are overwritten.
bool TFormMrs::AtsusaCheck() {
  CopyFromForm();
  bool red = false;
  for (int r = 3; r < Ad2->rowCount(); ++r) {
    const QString t = Ad2->cells(2, r);
    const double v = StrToFloatOrZero(t);
    // The limits are 6.35 ± 0.13 cm and belong to the range: 6.22 and 6.48 pass, 6.21 and 6.49
    // turn red. Empty cells, zero and text that does not read as a number are passed over.
    const bool out = !t.isEmpty() && v > 0 && (v < 6.22 || v > 6.48);
    Ad2->setColors(2, r, out ? kRed : Qt::white);
    red = red || out;
  }
  if (red)
    Dialogs::information(QStringLiteral(
        "マーシャル試験の供試体厚さ(赤枠内)を確認してください。"));
  return red;
}

// Checks the first factor alone; the second may be empty. When it is missing the user is told
// here, so callers simply return.
bool TFormMrs::ringFactorEntered() const {
  if (!Edit2->text().isEmpty())
    return true;
  Dialogs::information(QStringLiteral("力計の係数が入力されていません"),
                       QStringLiteral("データ未入力"));
  return false;
}

// The results must be written to the grid before the thickness check, because AtsusaCheck stores
// the grid again and would put the old means back into the record.
void TFormMrs::gridEnter() {
  if (!ringFactorEntered())
    return;
  Siken();
  CopySikenkekkatoForm();
  AtsusaCheck();
}

void TFormMrs::BitBtn4Click() {
  if (!ringFactorEntered())
    return;
  // CopyToForm sets this box from the record, so the tick is stored first; otherwise the
  // recomputation would put the former state back.
  d().IZanryuAnteidoHide = CheckBox1->isChecked();
  Siken();
  CopyToForm();
  AtsusaCheck();
}

void TFormMrs::BitBtn5Click() {
  const TMrsSheet sheet = Count == 1   ? TMrsSheet::SetteiAs
                          : Count == 2 ? TMrsSheet::Plant
                                       : TMrsSheet::Itiran;
  // The printer gets a callback that stores the window, so it can take over the entries as they
  // stand. With no printer set nothing happens.
  if (const TMrsSheetPrinter &printer = MrsSheetPrinter())
    printer(sheet, [this] { CopyFromForm(); });
}

void TFormMrs::BitBtn9Click() {
  // The plant's factor takes the place of one typed since the window showed only when the user says so.
  const QString factor = d().Plant.Rikikei.str();
  if (!mayReplaceTyped({{Edit2, QStringLiteral("力計の係数"), factor}, {Edit6, QStringLiteral("力計の係数（2）"), factor}},
                       QStringLiteral("プラントに登録されている力計の係数")))
    return;
  // Just the entries change; the record and the stabilities follow when the window is next read
  // and computed.
  Edit2->setText(factor);
  Edit6->setText(factor);
}

// Switches between volume by weighing and by caliper. Without a ring factor nothing is cleared or
// computed, and just the headings below change.
void TFormMrs::CheckBox2Click() {
  const bool caliper = CheckBox2->isChecked();
  if (!Edit2->text().isEmpty()) {
    for (int i = 0; i < kBlocks; ++i)
      for (int j = 0; j < 6; ++j) {
        const int r = SpecimenRow(i, j);
        if (Ad2->cells(2, r).isEmpty())
          continue;
        // Columns 4 and 5 change their meaning with the method, from a mass in grams to a diameter
        // or area and back, so a value left there would be computed with as the wrong quantity.
        // Rows without a thickness are passed over.
        Ad2->setCells(4, r, QString());
        Ad2->setCells(5, r, QString());
      }
    Siken();
    CopyToForm();
  }
  // Written last, because setHeadings, and MakeAd on the way back from the caliper method, put
  // their own headings here during CopyToForm.
  Ad2->setCells(4, 1,
                caliper ? QStringLiteral("供試体\n直径")
                        : QStringLiteral("水中\n重量"));
  Ad2->setCells(5, 1,
                caliper ? QStringLiteral("供試体\n断面積")
                        : QStringLiteral("表乾\n質量"));
  Ad2->setCells(6, 1, QStringLiteral("容積\n　"));
  Ad2->setCells(4, 2, caliper ? QStringLiteral("cm") : QStringLiteral("g"));
  Ad2->setCells(5, 2, caliper ? QStringLiteral("cm") : QStringLiteral("g"));
  Ad2->setCells(6, 2, QStringLiteral("cm3"));
}

// Clears the current row's dial reading together with its stability and flow. The reading has to
// go too, since the stability follows from it by the column's formula B×⑬.
void TFormMrs::DeleteStabilityAndFlow() {
  const int r = Ad2->row();
  for (int c : {13, 14, 15})
    Ad2->setCells(c, r, QString());
  Siken();
  CopyToForm();
}

QString TFormMrs::KeptAsphaltDensity(const QString &stored,
                                     const QString &fromMaterials) {
  return KeptValue({QStringLiteral("MrsAsHijyu"),
                    QStringLiteral("マーシャル試験のアスファルトの密度"),
                    QStringLiteral("材料の試験値"), QStringLiteral(" g/cm3")},
                   stored, fromMaterials);
}

// Returns the mixing temperature first and the compaction temperature second, the order of
// kTemperatures. With RCheck the density at [1][8] decides for both: if it is filled and [1][9] is
// empty, the mixing temperature is empty even when [0][9] reads "155_165". Without RCheck each
// temperature falls back by itself, and the same data give "155_165".
std::array<QString, 2> TFormMrs::MaterialsTemperatures(const TIPData &data) {
  const auto &as = data.AsData.Sikenti;
  if (RCheck(data)) {
    const bool blended = !as[1][8].isEmpty();
    return {(blended ? as[1][9] : as[0][9]).str(),
            (blended ? as[1][10] : as[0][10]).str()};
  }
  return {(as[1][9].isEmpty() ? as[0][9] : as[1][9]).str(),
          (as[1][10].isEmpty() ? as[0][10] : as[1][10]).str()};
}

namespace {

// The two mixture temperatures as the user is asked about them.
const TDesignStepForm::TKeptValue kTemperatures[2] = {
    {QStringLiteral("MrsKongoOndo"),
     QStringLiteral("マーシャル試験の混合物温度（混合時）"),
     QStringLiteral("アスファルトの試験値"), QStringLiteral(" ℃")},
    {QStringLiteral("MrsSimekatameOndo"),
     QStringLiteral("マーシャル試験の混合物温度（締固め時）"),
     QStringLiteral("アスファルトの試験値"), QStringLiteral(" ℃")},
};

} // namespace

// The density the materials imply for the asphalt. With RCheck it is a test value, the second
// set's before the first's; with both kaisituName empty it is the first set's, text unchanged;
// otherwise it is blended from the asphalt and the two admixed materials.
QString TFormMrs::MaterialsAsphaltDensity(const TIPData &data) {
  const auto &as = data.AsData.Sikenti;
  if (RCheck(data))
    return !as[1][8].isEmpty() ? as[1][8].str() : as[0][8].str();
  if (data.KaisituKikaku[0].kaisituName.isEmpty() &&
      data.KaisituKikaku[1].kaisituName.isEmpty())
    return as[0][8].str();
  const double r1 = StrToFloatOrZero(data.ISinAsRyo.IKonnyuRitu1);
  const double r2 = StrToFloatOrZero(data.ISinAsRyo.IKonnyuRitu2);
  const double dA = StrToFloatOrZero(as[0][8]);
  const double d1 = StrToFloatOrZero(data.KaiSituData[0].Sikenti[5]);
  const double d2 = StrToFloatOrZero(data.KaiSituData[1].Sikenti[5]);
  // The ratios are percentages of the whole, and the asphalt takes the rest. With ratios 10 and 5
  // and densities 1.040, 1.000 and 1.020 this is 0.85 × 1.040 + 0.10 × 1.000 + 0.05 × 1.020 =
  // 1.035. An empty ratio counts as 0 and leaves its share to the asphalt.
  const double mixed =
      (1 - (r1 + r2) / 100) * dA + r1 / 100 * d1 + r2 / 100 * d2;
  return platform::FormatFloat(QStringLiteral("0.000"), RoundKeta(3, mixed));
}

// Does the work of a showing without opening the window. False means that the density or a
// temperature differs from the materials' value, a choice that needs the user, and nothing has
// been changed.
bool TFormMrs::ShowUnseen() {
  // A value kept over what the showing computes would be asked about.
  const TIPData &data = d();
  const std::array<QString, 2> temperatures = MaterialsTemperatures(data);
  if (KeptValueDiffers(data.IMrs.IAsHijyu.str(),
                       MaterialsAsphaltDensity(data)) ||
      KeptValueDiffers(data.IMrs.IKongoOndo.str(), temperatures[0]) ||
      KeptValueDiffers(data.IMrs.ISimekatameOndo.str(), temperatures[1]))
    return false;
  FormShowData();
  return true;
}

// ShowUnseen must have succeeded before, since CopyFromForm would otherwise store a window that
// was never filled.
bool TFormMrs::StoreUnseen() {
  // What "次へ＞" stores; the thickness check is a question for a showing.
  CopyFromForm();
  return true;
}

void TFormMrs::FormShowData() {
  TIPData &data = d();
  TIMrs &m = data.IMrs;
  setWindowTitle(QStringLiteral("マーシャル安定度試験：") +
                 data.KongoubutuName.str() + QStringLiteral(".G10"));
  // Taken before anything below alters the record. An asphalt content that earlier steps have
  // changed therefore differs from this copy, and computeRecord treats its block as altered
  // instead of restoring old figures.
  atShowing_ = std::make_unique<TIMrs>(m);
  FormClear();
  MakeAd();

  // The temperatures and the density the asphalt gives; one stored that
  // differs (typed here, or taken from the materials before they changed) is
  // kept unless the user takes the materials' one.
  const std::array<QString, 2> temperatures = MaterialsTemperatures(data);
  m.IKongoOndo =
      KeptValue(kTemperatures[0], m.IKongoOndo.str(), temperatures[0]);
  m.ISimekatameOndo =
      KeptValue(kTemperatures[1], m.ISimekatameOndo.str(), temperatures[1]);
  m.IAsHijyu =
      KeptAsphaltDensity(m.IAsHijyu.str(), MaterialsAsphaltDensity(data));
  if (m.IRikikei[0].isEmpty())
    m.IRikikei[0] = data.Plant.Rikikei.str().left(8);
  // Follows the first factor's fallback, so both are the plant's when neither was stored.
  if (m.IRikikei[1].isEmpty())
    m.IRikikei[1] = m.IRikikei[0];
  if (m.ISimekatameKaisu.isEmpty())
    m.ISimekatameKaisu = QStringLiteral("両面各50");
  if (m.ISikenOndo.isEmpty())
    m.ISikenOndo = QStringLiteral("60±1");
  Edit1->setText(m.IAsHijyu.str());
  BitBtn6->setVisible(true);
  BitBtn7->setVisible(true);
  // The nine numbered blocks follow the asphalt contents decided in ISinAsRyo, and the simulation
  // data gets the same ones. Blocks 9 to 12 keep their own contents.
  for (int i = 0; i < 9; ++i) {
    m.IMrsData[i].IAsRyo = data.ISinAsRyo.ISaiAsUti[i].str();
    data.ISimData.ISaiAsRyo[i] = data.ISinAsRyo.ISaiAsUti[i].str();
  }
  CheckBox2->setChecked(m.INogisu);
  Panel1->setVisible(Count != 0);
  CheckBox1->setVisible(Count != 0);
  // The grid is filled first because Siken reads it; the second CopyToForm shows what was
  // computed.
  CopyToForm();
  Siken();
  CopyToForm();
  // Taken after the computation, so leaving without storing returns to the figures as first shown,
  // with the settled density, temperatures and contents.
  BackUpMrs = m;
}

// Every showing reloads from the record and renews both copies, so a former visit's backup is not
// restored by mistake.
void TFormMrs::showEvent(QShowEvent *event) {
  TDesignStepForm::showEvent(event);
  platform::RunCommand([this] { FormShowData(); });
}

// The simulation windows belong to this one and go out of sight with it.
void TFormMrs::hideEvent(QHideEvent *event) {
  TDesignStepForm::hideEvent(event);
  if (HideSimulations)
    platform::RunCommand([this] { HideSimulations(); });
}

// Decides what the record holds when the window is left. False, or an exception, keeps the user
// here.
bool TFormMrs::StepLeaving(int result) {
  // Asked before anything is stored or restored, so a simulation window that refuses to close
  // leaves the record as it is.
  if (CloseSimulations && !CloseSimulations())
    return false;
  TIMrs &m = d().IMrs;
  switch (result) {
  case platform::mrOk: {
    // What is stored follows from the entries as they stand: a density or a load-cell factor typed since the last
    // computation is computed with, as 計算 does, in the record (the window, which closes, keeps what it shows).
    const auto before = std::make_unique<TIPData>(d());
    // CopyFromForm brings in the entries along with the means last shown, which may be out of
    // date; computeRecord replaces them. MrsSByF has to run again afterwards, as CopyFromForm
    // applied it to the old means.
    const auto store = [&] {
      CopyFromForm();
      computeRecord();
      for (TIMrsData &b : m.IMrsData)
        if (!b.IAsRyo.isEmpty())
          MrsSByF(b);
    };
    store();
    if (!impossible_.isEmpty()) {
      // The whole record is put back before the refusal, so figures no specimen can have do not
      // remain stored.
      d() = *before;
      throw platform::CommandError(impossible_);
    }
    // The thickness check reads the window into the record again.
    AtsusaCheck();
    // Repeated because the thickness check has just put the window's means over the computed ones.
    store();
    return true;
  }
  // The backup goes in first, so answering no leaves the state of the showing. On yes the window
  // is stored over it as it stands, without a computation.
  case platform::mrRetry:
    m = BackUpMrs;
    if (Dialogs::yesNo(
            QStringLiteral("入力中のマーシャル試験データを保持しますか？")))
      CopyFromForm();
    return true;
  // Any other way of leaving drops the entries made since the showing.
  default:
    m = BackUpMrs;
    return true;
  }
}
