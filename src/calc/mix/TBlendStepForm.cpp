/*
 * Fills the two grids of a blend window from the mix record's table, lets the ratios in them be
 * changed by hand, by arrows or by an automatic calculation, and writes the result back. DispGrid
 * copies the table into the cells and fills sieves_, which ties grid rows to sieves, so it has to
 * run before the calculations. From then on the cells are the working state: the ratio commands
 * and both automatic calculations read them, write new ratios and end in recalc. The table keeps
 * what it had until SaveData copies the cells back.
 */
#include "calc/mix/TBlendStepForm.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "calc/GridColumnStrip.h"
#include "calc/NamedControls.h"
#include "calc/TArrowButtons.h"
#include "calc/mix/BlendAutoCalc.h"
#include "calc/mix/BlendChecks.h"
#include "calc/mix/BlendIteration.h"
#include "calc/mix/BlendSolver.h"
#include "calc/mix/TKotuHaigo.h"
#include "calc/mix/TMokuhyoRyudo.h"
#include "core/EntryKinds.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "core/Sieves.h"
#include "core/SystemInfo.h"
#include "platform/CommandGuard.h"
#include "platform/DelphiFormat.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "record/TPrintHaigoritu.h"
#include "registers/windows/WindowSupport.h"

namespace {

constexpr int kNameRow = 0;
constexpr int kRatioRow = 1;
constexpr int kBlendStepFirstSieveRow = 2;
// Row count of both grids until DispGrid sizes them to the listed sieves.
constexpr int kClearedRows = 20;
constexpr int kTableCells = 21;  // cells of a material's row in the record: name, ratio, 19 sieves
constexpr int kTableSieves = 19; // entries of each gradation column in the record

// The number ends the object name. The constructor passes 1 to 9 for the ticks that fix a ratio
// and 12 to 20 for those that shift one, so no two boxes share a name.
QCheckBox *checkBox(QWidget *parent, int number)
{
    auto *b = new QCheckBox(parent);
    b->setObjectName(QStringLiteral("CheckBox") + QString::number(number));
    return b;
}

} // namespace

// Builds the controls and connects them, but puts no data into the cells: titles, names and
// figures come with rebuildGrids or DispGrid.
TBlendStepForm::TBlendStepForm(QWidget *parent, const QString &objectName, const QString &caption)
    : TDesignStepForm(parent, objectName, caption)
{
    // Over each material column of Ad1, however its columns are sized or scrolled: the tick that fixes the
    // material's ratio in the automatic calculation, and below the group the tick and arrows that shift it 0.1 %.
    // The grid is made first, so that the strips can follow its columns.
    Ad1 = new platform::Grid(this);
    auto *group = new QGroupBox(QStringLiteral("自動計算時に配合率を固定する骨材"), this);
    group->setObjectName(QStringLiteral("GroupBox1"));
    auto *groupLayout = new QVBoxLayout(group);
    groupLayout->setContentsMargins(0, groupLayout->contentsMargins().top(), 0, 2);
    auto *fixedStrip = new TGridColumnStrip(Ad1, group);
    groupLayout->addWidget(fixedStrip);
    auto *moveStrip = new TGridColumnStrip(Ad1, this);
    // Index i belongs to grid column i + 1, because column 0 holds the row titles. For i = 0 this
    // makes CheckBox1, CheckBox12 and UpDown2, all three for column 1.
    for (int i = 0; i < kColumns; ++i) {
        FixedBoxes[size_t(i)] = checkBox(group, i + 1);
        fixedStrip->addControl(FixedBoxes[size_t(i)], 0, i + 1);
        MoveBoxes[size_t(i)] = checkBox(this, i + 12);
        MoveArrows[size_t(i)] = new TArrowButtons(this);
        MoveArrows[size_t(i)]->setObjectName(QStringLiteral("UpDown") + QString::number(i + 2));
        moveStrip->addControl(MoveBoxes[size_t(i)], 0, i + 1);
        moveStrip->addControl(MoveArrows[size_t(i)], 1, i + 1);
    }
    body()->addWidget(group);
    body()->addWidget(moveStrip);

    Ad1->setObjectName(QStringLiteral("Ad1"));
    Ad1->setFixedRows(1);
    Ad1->setFixedCols(1);
    Ad1->setColCount(kColumns + 1);
    Ad1->setRowCount(kClearedRows);
    Ad1->setColWidths(0, 60);
    // Every sieve's row in view: the page scrolls on a low screen, never the grid. Rows as high as the register
    // windows' keep the chart below in view on a laptop's screen and at a display scale of 150 %.
    Ad1->setDefaultRowHeight(kStepGridRowHeight);
    Ad1->setShowAllCells(true);
    UseEntryGridModes(Ad1);
    // The ratio row takes the user's entries: percentages of 0 to 100 (a material's name is a title). The passings
    // below are the materials' gradations as the mix holds them: the window rebuilds them from the materials at
    // every showing and the summary sheet prints the materials', so a passing typed here would be used by the
    // combined gradation alone and then lost; a material's gradation is changed in its register or the summary.
    Ad1->setEntryCells([](int, int row) { return row == kRatioRow; });
    Ad1->setNumberCells([](int, int row) { return row == kRatioRow; }, {}, KindRule(EntryKind::Percent));
    QMenu *menu1 = UseStepGrid(Ad1);
    Hokan1 = menu1->addAction(QStringLiteral("補完(&I)"));
    Hokan1->setObjectName(QStringLiteral("Hokan1"));
    body()->addWidget(Ad1, 1);

    auto *lower = new QHBoxLayout;
    Ad2 = new platform::Grid(this);
    Ad2->setObjectName(QStringLiteral("Ad2"));
    Ad2->setColCount(3);
    Ad2->setRowCount(kClearedRows);
    Ad2->setFixedRows(1);
    Ad2->setFixedCols(1);
    Ad2->setColWidths(0, 60);
    Ad2->setColWidths(1, 70);
    Ad2->setColWidths(2, 70);
    Ad2->setFixedWidth(220);
    Ad2->setShowAllCells(true);
    UseStepGrid(Ad2);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(kGradationChartSize);
    buttons_ = new QVBoxLayout;
    Button1 = Named<QPushButton>("Button1", QStringLiteral("↑"), this);
    Button2 = Named<QPushButton>("Button2", QStringLiteral("↓"), this);
    for (QPushButton *b : {Button1, Button2}) {
        b->setFixedWidth(110);
        buttons_->addWidget(b);
    }
    lower->addWidget(Ad2);
    lower->addWidget(Image1, 0, Qt::AlignTop);
    lower->addLayout(buttons_);
    body()->addLayout(lower);

    StringGrid1 = new platform::Grid(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setColCount(TBlendIteration::kColumns);
    StringGrid1->setRowCount(TBlendIteration::kRows);
    StringGrid1->setVisible(false);

    using platform::OnCommand;
    OnCommand(Button1, &QPushButton::clicked, this, [this] { StepRatio(0.1); });
    OnCommand(Button2, &QPushButton::clicked, this, [this] { StepRatio(-0.1); });
    OnCommand(Hokan1, &QAction::triggered, this, [this] { Hokan(); });
    // Decided each time the menu opens, since the current row may have changed since the last
    // time. Hokan makes the same test again before it writes.
    OnCommand(menu1, &QMenu::aboutToShow, this, [this] { Hokan1->setEnabled(Ad1->row() == kRatioRow); });
    OnCommand(Ad1, &platform::Grid::keyDown, this, [this](int key) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            recalc();
    });
    // The handlers capture i by value: they run long after the loop has ended, and each has to
    // keep its own column.
    for (int i = 0; i < kColumns; ++i) {
        OnCommand(MoveArrows[size_t(i)], &TArrowButtons::upClicked, this, [this, i] { UpDownHaigoritu(i + 1, true); });
        OnCommand(MoveArrows[size_t(i)], &TArrowButtons::downClicked, this,
                  [this, i] { UpDownHaigoritu(i + 1, false); });
    }
}

// The order counts. ClearGrids also empties the title row and title column, so the titles are set
// after it, and DispGrid merely copies the table, so Build has to fill that first.
void TBlendStepForm::rebuildGrids()
{
    TIPData &d = mixData();
    ClearGrids();
    SetGridTitle();
    TKotuHaigo::Build(d, table(), d.INarabekaeCheck);
    DispGrid();
}

// Brings the window to its blank state: empty cells, no ratio fixed and a white chart. The ticks
// for shifting are not touched here; SetUpDownForm resets those.
void TBlendStepForm::ClearGrids()
{
    for (platform::Grid *g : {Ad1, Ad2}) {
        g->setRowCount(kClearedRows);
        g->clearNormalCells();
        // Row 0 from column 1 on, then column 0 from row 1 on. The corner cell lies in neither
        // rectangle.
        g->clearRect(1, 0, g->colCount() - 1, 0);
        g->clearRect(0, 1, 0, g->rowCount() - 1);
    }
    for (QCheckBox *b : FixedBoxes)
        b->setChecked(false);
    QPixmap blank(Image1->size());
    blank.fill(Qt::white);
    Image1->setPixmap(blank);
}

void TBlendStepForm::SetGridTitle()
{
    Ad1->setCells(0, kNameRow, QStringLiteral("骨材名"));
    Ad1->setCells(0, kRatioRow, QStringLiteral("配合率"));
    // The conversion to int cuts the fraction off: a rate of 1.5 gives 10.5 and so a font size of
    // 10.
    const int nameSize = int(GetDpiRate() * 7);
    for (int c = 1; c <= kColumns; ++c) {
        Ad1->setColors(c, kRatioRow, QColor(Qt::cyan));
        Ad1->setFontSizes(c, kNameRow, nameSize);
    }
    Ad2->setCells(1, 0, QStringLiteral("合成粒度"));
    Ad2->setCells(2, 0, QStringLiteral("目標粒度"));
}

// Renews sieves_ first, because the row counts and labels here and the row loops of the other
// methods depend on it. Grid row kBlendStepFirstSieveRow + r of Ad1 and row 1 + r of Ad2 both
// belong to sieves_[r]. With 19 listed sieves Ad1 gets 21 rows and Ad2 gets 20.
void TBlendStepForm::DispGrid()
{
    const TIKotuhaigo &k = table();
    sieves_ = ListedSieves(mixData());
    const int n = int(sieves_.size());
    // The count of names serves as the number of the last material column, which holds as long as
    // the names fill the table from the left without a gap.
    int named = 0;
    for (int c = 0; c < kColumns; ++c)
        named += k.IGrid1[c][0].isEmpty() ? 0 : 1;

    Ad1->setRowCount(n + 2);
    Ad1->setColCount(named + 1);
    // With no sieve listed, Ad2 still keeps one row below its fixed title row.
    Ad2->setRowCount(std::max(n + 1, 2));
    for (int r = 0; r < n; ++r) {
        // sieves_ counts sieves from 0, while the label function is given a number one higher.
        const QString label = GetFuruimeGridLabel(sieves_[size_t(r)] + 1);
        Ad1->setCells(0, kBlendStepFirstSieveRow + r, label);
        Ad2->setCells(0, 1 + r, label);
    }
    // The column count may just have grown, so the further material columns take their width from
    // column 1.
    for (int c = 2; c <= named; ++c)
        Ad1->setColWidths(c, Ad1->colWidths(1));
    // Table and grid use the same row numbers, name, ratio, then passings, and only the column
    // shifts by one. The second limit keeps r inside the 21 cells of the record.
    for (int c = 1; c <= named; ++c)
        for (int r = 0; r < Ad1->rowCount() && r < kTableCells; ++r)
            Ad1->setCells(c, r, k.IGrid1[c - 1][r].str());
    // IGrid2[0] is the combined gradation and IGrid2[1] the target. Their entries have no title
    // row, so grid row r shows entry r - 1.
    for (int r = 1; r <= n && r <= kTableSieves; ++r) {
        Ad2->setCells(1, r, k.IGrid2[0][r - 1].str());
        Ad2->setCells(2, r, k.IGrid2[1][r - 1].str());
    }
    for (int i = 0; i < kColumns; ++i) {
        FixedBoxes[size_t(i)]->setChecked(k.ICheckBox[i]);
        // The tick names the material it fixes; it stands over that material's column.
        const QString name = k.IGrid1[i][0].str().trimmed();
        const QString what = name.isEmpty() ? QString() : QStringLiteral("「%1」の配合率を固定する").arg(name);
        FixedBoxes[size_t(i)]->setToolTip(what);
        FixedBoxes[size_t(i)]->setAccessibleName(what);
        // Hiding a tick leaves its state as read from the record, and SaveData stores that state
        // again.
        FixedBoxes[size_t(i)]->setVisible(!name.isEmpty());
    }
    dispExtras();
}

// Decides by the names in Ad1 which ticks and arrows are shown, so it has to follow DispGrid. The
// ticks are cleared, and the pair to shift between has to be chosen anew.
void TBlendStepForm::SetUpDownForm()
{
    for (int i = 0; i < kColumns; ++i) {
        const bool shown = !Ad1->cells(i + 1, kNameRow).isEmpty();
        MoveBoxes[size_t(i)]->setChecked(false);
        MoveBoxes[size_t(i)]->setVisible(shown);
        MoveArrows[size_t(i)]->setVisible(shown);
    }
}

// CalcGoseiRyudo hands this count to blendColumns as the last column to read, so it relies on
// names that stand side by side from column 1.
int TBlendStepForm::nameColumns() const
{
    int n = 0;
    for (int c = 1; c <= 10 && c < Ad1->colCount(); ++c)
        n += Ad1->cells(c, kNameRow).isEmpty() ? 0 : 1;
    return n;
}

// Takes the cells over as text, without converting or checking them. Entry i of the result is grid
// column i + 1, and its passings follow the order of sieves_.
std::vector<TBlendColumn> TBlendStepForm::blendColumns(int count) const
{
    std::vector<TBlendColumn> columns;
    for (int c = 1; c <= count; ++c) {
        TBlendColumn col;
        col.ratio = Ad1->cells(c, kRatioRow);
        for (int r = 0; r < int(sieves_.size()); ++r)
            col.passing.push_back(Ad1->cells(c, kBlendStepFirstSieveRow + r));
        columns.push_back(col);
    }
    return columns;
}

// Computes from the ratio cells as they stand and rewrites them in rounded form afterwards. With
// one decimal, a typed 33.33 goes into the calculation as 33.33 and is then shown as 33.3.
void TBlendStepForm::CalcGoseiRyudo()
{
    const TIKotuhaigo &k = table();
    const TBlendDecimals dec = Decimals();
    const int n = int(sieves_.size());
    const std::vector<double> combined = CombinedGradation(blendColumns(nameColumns()), n, dec.decimals);
    // The targets come from the record's table, not from Ad2, and the record has 19 entries at
    // most.
    std::vector<QString> storedTargets;
    for (int r = 0; r < n && r < kTableSieves; ++r)
        storedTargets.push_back(k.IGrid2[1][r].str());
    const std::vector<QString> texts = CombinedGradationTexts(combined, storedTargets, mixData().IRyudoJyogai, dec);
    // Reads one text for each listed sieve, so CombinedGradationTexts has to return at least n of
    // them.
    for (int r = 0; r < n; ++r)
        Ad2->setCells(1, r + 1, texts[size_t(r)]);
    for (int c = 1; c < Ad1->colCount(); ++c)
        Ad1->setCells(c, kRatioRow,
                      platform::FormatFloat(dec.mask, RoundKeta(dec.decimals, StrToFloatOrZero(Ad1->cells(c, kRatioRow)))));
}

// Takes the combined gradation from the cells of Ad2, so the chart shows the same rounded figures
// as the grid and CalcGoseiRyudo has to run before it. The curves stay in curves_ for GraphCurves.
void TBlendStepForm::DrawGraph()
{
    std::vector<QString> combined;
    for (int r = 0; r < int(sieves_.size()); ++r)
        combined.push_back(Ad2->cells(1, r + 1));
    curves_ = BlendChartCurves(mixData(), sieves_, combined);
    Image1->setPixmap(GradationChartPicture(Image1->size(), curves_));
}

// The first reason found is the one returned; each later check runs only while none has been
// found.
QString TBlendStepForm::WhyNotNext() const
{
    // First what the window's own step says of the design, then a ratio or a combined passing no blend can have,
    // then the sum.
    QString why = blendRefusal();
    std::vector<QString> ratios;
    std::vector<TBlendRatio> named;
    // A column of width zero is left out of the range check and of the sum alike.
    for (int c = 1; c < Ad1->colCount(); ++c)
        if (Ad1->colWidths(c) > 0) {
            ratios.push_back(Ad1->cells(c, kRatioRow));
            named.push_back({Ad1->cells(c, kNameRow), Ad1->cells(c, kRatioRow)});
        }
    // Labels and passings are collected row by row, so the same index means the same sieve in
    // both.
    if (why.isEmpty()) {
        std::vector<QString> labels, combined;
        for (int r = 1; r < Ad2->rowCount(); ++r) {
            labels.push_back(Ad2->cells(0, r));
            combined.push_back(Ad2->cells(1, r));
        }
        why = BlendOutsideWhole(named, labels, combined);
    }
    if (why.isEmpty())
        why = RatiosNot100Reason(ratios);
    return why;
}

void TBlendStepForm::CheckGokei()
{
    const QString why = WhyNotNext();
    SetNextAllowed(why.isEmpty(), why);
}

// Each step reads what the one before has written: the chart needs the new combined gradation in
// Ad2, and the check needs that as well as the rounded ratios.
void TBlendStepForm::recalc()
{
    CalcGoseiRyudo();
    DrawGraph();
    CheckGokei();
}

// Changes the current cell alone: with one decimal, 33.3 becomes 33.4 or 33.2. The sum moves with
// it, so after a blend of exactly 100 the next step is refused until another ratio makes up for
// the difference. Outside the ratio row nothing happens.
void TBlendStepForm::StepRatio(double delta)
{
    if (Ad1->row() != kRatioRow)
        return;
    const TBlendDecimals dec = Decimals();
    const int c = Ad1->col();
    Ad1->setCells(c, kRatioRow,
                  platform::FormatFloat(dec.mask, RoundKeta(dec.decimals, StrToFloatOrZero(Ad1->cells(c, kRatioRow)) + delta)));
    recalc();
}

// Shifts 0.1 between two ticked columns, which leaves their sum as it was. Nothing happens if the
// column itself is not ticked or no other one is. The result is not limited to 0 to 100 here; the
// check at the end of recalc refuses such a ratio.
void TBlendStepForm::UpDownHaigoritu(int col, bool up)
{
    if (col < 1 || col > kColumns || !MoveBoxes[size_t(col - 1)]->isChecked())
        return;
    // The loop does not stop at the first hit, so the last other ticked column wins. With 2, 4 and
    // 7 ticked, "up" on column 2 adds 0.1 there and takes 0.1 from column 7.
    int partner = 0;
    for (int i = 1; i <= kColumns; ++i)
        if (i != col && MoveBoxes[size_t(i - 1)]->isChecked())
            partner = i;
    if (partner == 0)
        return;
    const double step = up ? 0.1 : -0.1;
    // Writes one decimal whatever the window's own decimals are; recalc puts the cells into those
    // after computing the combined gradation.
    const auto add = [this](int c, double v) {
        Ad1->setCells(c, kRatioRow,
                      platform::FormatFloat(QStringLiteral("0.0"), StrToFloatOrZero(Ad1->cells(c, kRatioRow)) + v));
    };
    add(col, step);
    add(partner, -step);
    recalc();
}

// What the current cell held plays no part: with 40, 25 and 20 in the other columns it becomes 15.
// If the others exceed 100 the result is negative, and the check in recalc refuses it.
void TBlendStepForm::Hokan()
{
    if (Ad1->row() != kRatioRow)
        return;
    const int current = Ad1->col();
    double others = 0;
    for (int c = 1; c < Ad1->colCount(); ++c)
        if (c != current)
            others += StrToFloatOrZero(Ad1->cells(c, kRatioRow));
    Ad1->setCells(current, kRatioRow, platform::FormatFloat(Decimals().complementMask, 100 - others));
    recalc();
}

// Copies the grids into the input, lets TBlendAutoCalc calculate and writes its ratios back.
// Ticked columns go in as fixed. Up to the refusal test nothing in Ad1 or Ad2 has changed, so
// returning there leaves the blend as it was.
void TBlendStepForm::runIteration(const std::vector<QString> &keys)
{
    TBlendAutoCalc::Input in;
    TBlendIteration::Input &it = in.iteration;
    it.mixName = mixData().KongoubutuName.str();
    it.keys = keys;
    const TIPData &d = mixData();
    // A row without a label is skipped in both lists, which keeps each sieve and its band at the
    // same index.
    for (int r = kBlendStepFirstSieveRow; r < Ad1->rowCount(); ++r) {
        if (Ad1->cells(0, r).isEmpty())
            continue;
        it.sieves.push_back(Ad1->cells(0, r));
        const int s = r - kBlendStepFirstSieveRow;
        // The band is looked up by the sieve's own number, not by the grid row: row 4 is the third
        // listed sieve, so its band is kikakuti[sieves_[2]].
        in.bands.push_back(s < int(sieves_.size()) ? d.MainRyudo.kikakuti[sieves_[size_t(s)]].str() : QString());
    }
    const int nSieve = int(it.sieves.size());
    for (int c = 1; c < Ad1->colCount(); ++c) {
        if (Ad1->cells(c, kNameRow).isEmpty())
            continue;
        TBlendIteration::Aggregate a;
        a.name = Ad1->cells(c, kNameRow);
        a.fixed = c <= kColumns && FixedBoxes[size_t(c - 1)]->isChecked();
        a.ratio = Ad1->cells(c, kRatioRow);
        // Passings, and the targets below, are read by a running index from the first sieve row.
        // The labelled rows therefore have to follow one another without a gap.
        for (int s = 0; s < nSieve; ++s)
            a.passing.push_back(Ad1->cells(c, kBlendStepFirstSieveRow + s));
        it.aggregates.push_back(a);
    }
    for (int s = 0; s < nSieve; ++s)
        it.targets.push_back(Ad2->cells(2, s + 1));
    in.decimals = Decimals().decimals;

    const TBlendAutoCalc calc(in);
    // Copied before the refusal is looked at, so the hidden grid also holds the working table of a
    // calculation that was turned down.
    for (int c = 0; c < TBlendIteration::kColumns; ++c)
        for (int r = 0; r < TBlendIteration::kRows; ++r)
            StringGrid1->setCells(c, r, calc.Iteration().Table()[size_t(c)][size_t(r)]);
    // A blend the window cannot take leaves the ratios as they were, and the user is told why.
    if (!calc.Refusal().isEmpty()) {
        platform::Dialogs::warning(calc.Refusal());
        return;
    }
    const std::vector<QString> &ratios = calc.Ratios();
    // k advances at named columns only, just as the aggregates were collected above, so each ratio
    // returns to the column it came from.
    int k = 0;
    for (int c = 1; c < Ad1->colCount() && k < int(ratios.size()); ++c)
        if (!Ad1->cells(c, kNameRow).isEmpty())
            Ad1->setCells(c, kRatioRow, ratios[size_t(k++)]);
    recalc();
}

// Solves on a copy of the grids held in data. All the early returns come before the first cell is
// written, so a failed calculation leaves both grids as they were. Slot s of the data is grid
// column s + 1.
void TBlendStepForm::runSolver()
{
    const TIKotuhaigo &table = this->table();
    const TBlendDecimals dec = Decimals();
    int aggrCount = 0;
    // Counts the filled ratio cells. The count is then used as the number of leading slots, so the
    // ratios have to stand side by side from column 1.
    for (int c = 1; c <= 10 && c < Ad1->colCount(); ++c)
        aggrCount += Ad1->cells(c, kRatioRow).isEmpty() ? 0 : 1;
    const int sieveCount = int(sieves_.size());

    THaigoKeisanData data;
    int ticked = 0;
    for (int i = 0; i < kColumns; ++i) {
        data.Kotei[size_t(i)] = FixedBoxes[size_t(i)]->isChecked();
        ticked += data.Kotei[size_t(i)] ? 1 : 0;
    }
    // Slots beyond the last column of Ad1 are skipped and keep the initial values of
    // THaigoKeisanData.
    for (int slot = 0; slot < 11; ++slot) {
        const int c = slot + 1;
        if (c >= Ad1->colCount())
            continue;
        data.Haigoritu[size_t(slot)] = StrToFloatOrZero(Ad1->cells(c, kRatioRow));
        for (int j = 0; j < 21; ++j)
            data.TukaRitu[size_t(slot)][size_t(j)] = StrToFloatOrZero(Ad1->cells(c, kBlendStepFirstSieveRow + j));
    }
    std::vector<QString> labels;
    for (int j = 0; j < 20; ++j) {
        data.MokuhyoRyudo[size_t(j)] = StrToFloatOrZero(Ad2->cells(2, j + 1));
        data.GoseiRyudo[size_t(j)] = StrToFloatOrZero(Ad2->cells(1, j + 1));
        labels.push_back(Ad2->cells(0, j + 1));
    }
    // 0 stands for no key sieve, without which neither solver is called.
    const int keySieve = KeySieveOf(labels, sieveCount);
    if (keySieve == 0) {
        platform::Dialogs::warning(QStringLiteral("自動計算出来ませんでした。"));
        return;
    }
    std::vector<QString> names;
    for (int slot = 0; slot < aggrCount; ++slot)
        names.push_back(slot + 1 < Ad1->colCount() ? Ad1->cells(slot + 1, kNameRow) : QString());
    // Ratios no blend can have are neither solved from nor shown: the table keeps what it had.
    if (const QString why = BlendRatiosImpossible(data, aggrCount, names, true); !why.isEmpty()) {
        platform::Dialogs::warning(why);
        return;
    }
    // The choice depends on how many ratios are left free. Five materials with three ticked leave
    // 5 - 3 = 2 and go to HaigorituKeisan; any other number goes to HaigorituKeisan2.
    if (aggrCount - ticked == 2)
        HaigorituKeisan(aggrCount, sieveCount, dec.decimals, keySieve, data);
    else
        HaigorituKeisan2(aggrCount, sieveCount, dec.decimals, keySieve, data);
    // Comes before the second check, so that the ratios tested are the ones that will be written.
    NormalizeBlendRatios(data, dec.decimals);
    if (const QString why = BlendRatiosImpossible(data, aggrCount, names, false); !why.isEmpty()) {
        platform::Dialogs::warning(why);
        return;
    }

    for (int slot = 0; slot < 11; ++slot)
        Ad1->setCells(slot + 1, kRatioRow,
                      platform::FormatFloat(dec.mask, RoundKeta(dec.decimals, data.Haigoritu[size_t(slot)])));
    for (int r = 1; r < Ad2->rowCount(); ++r) {
        const int j = r - 1;
        const double target = data.MokuhyoRyudo[size_t(j)];
        const QString stored = j < kTableSieves ? table.IGrid2[1][j].str() : QString();
        // A target of 0 counts as none: the stored text is put back, so a cell that was empty
        // stays empty and does not turn into a formatted zero.
        Ad2->setCells(2, r, target != 0 ? platform::FormatFloat(dec.mask, RoundKeta(dec.decimals, target)) : stored);
        // Provisional, since recalc writes this column once more from the rounded ratios now in
        // Ad1.
        Ad2->setCells(1, r, platform::FormatFloat(dec.mask, RoundKeta(dec.decimals, data.GoseiRyudo[size_t(j)])));
    }
    recalc();
}

// Stores the cells as they stand, with no calculation and no check of its own; whether the blend
// may be stored is for WhyNotNext to say beforehand.
void TBlendStepForm::SaveData()
{
    TIKotuhaigo &k = table();
    for (auto &column : k.IGrid1)
        for (int r = 0; r <= 18; ++r)
            column[r].clear();
    // Emptied first because Ad2 may have fewer rows than the record has entries, and the loop
    // below writes no further than the rows shown.
    for (auto &column : k.IGrid2)
        for (auto &cell : column)
            cell.clear();
    // The reverse of DispGrid: cell (c, r) goes to column c - 1, row r of the table, within the
    // limits of both.
    for (int c = 1; c <= kColumns && c < Ad1->colCount(); ++c)
        for (int r = 0; r < Ad1->rowCount() && r < kTableCells; ++r)
            k.IGrid1[c - 1][r] = Ad1->cells(c, r);
    // With all 19 sieves listed (the pan included) every entry of the gradation columns is a sieve's.
    for (int r = 1; r < Ad2->rowCount() && r <= kTableSieves; ++r) {
        k.IGrid2[0][r - 1] = Ad2->cells(1, r);
        k.IGrid2[1][r - 1] = Ad2->cells(2, r);
    }
    for (int i = 0; i < kColumns; ++i)
        k.ICheckBox[i] = FixedBoxes[size_t(i)]->isChecked();
}
