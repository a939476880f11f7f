/*
 * Lets the user blend hot bins and other materials by percentage and compares the resulting
 * gradation with the target, in a table and a chart. Ad1 is where figures are entered, but the
 * computing is done on the mix record: Recalculate copies the cells into it, lets
 * SiteMix::GetGoseiRyudo work there and shows the result. The list rows_ ties grid rows to sieves
 * and has to be set by SetFuruime before cells are copied. Manual edits, the arrows and both
 * automatic calculations change cells of Ad1 and then recalculate. As the record changes during
 * the visit, GenbaHaigoBak keeps the state to return to.
 */
#include "calc/sitemix/TFormGenbaHaigoSiken.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

#include "calc/GridColumnStrip.h"
#include "calc/StepGrid.h"
#include "calc/TArrowButtons.h"
#include "calc/mix/BlendGradation.h"
#include "calc/mix/TMokuhyoRyudo.h"
#include "calc/sitemix/KeySieveCalc.h"
#include "calc/sitemix/SiteMixSolver.h"
#include "calc/sitemix/TFormGHSimulation.h"
#include "calc/sitemix/TGHSimulation.h"
#include "calc/sitemix/THotSim.h"
#include "calc/sitemix/TfHotbinHenkan.h"
#include "core/EntryKinds.h"
#include "core/NumberText.h"
#include "core/SettingsStore.h"
#include "core/SystemInfo.h"
#include "platform/CommandGuard.h"
#include "platform/DelphiFormat.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "record/TPrintHaigoritu.h"

using SiteMix = sitemix::TGenbaHaigoSiken;
using sitemix::TSiteMixOptions;

namespace {

// Layout of Ad1: row 1 holds the names, row 2 the ratios, and the passings start in row 3. Columns
// 2 to 11 are the ten materials, and column c belongs to IBin[c - 2] of the record.
constexpr int kNameRow = 1;
constexpr int kRatioRow = 2;
constexpr int kGenbaHaigoSikenFirstRow = 3;
constexpr int kFirstCol = 2;
constexpr int kLastCol = 11;

// The fixing box above each material column 2..11, and the up-down pair (its index from 0).
constexpr int kFixingBox[12] = {0, 0, 2, 3, 5, 4, 9, 8, 7, 6, 10, 11};

using platform::kYellow;
const QColor kLime(0x00, 0xff, 0x00);

} // namespace

TFormGenbaHaigoSiken::TFormGenbaHaigoSiken(QWidget *parent)
    : TDesignStepForm(parent, QStringLiteral("FormGenbaHaigoSiken"), QStringLiteral("現場配合試験"))
{
    BackButton->setObjectName(QStringLiteral("BitBtn1"));
    NextButton->setObjectName(QStringLiteral("BitBtn2"));
    CloseButton->setObjectName(QStringLiteral("BitBtn3"));
    setClientSize(766, 772);

    const auto button = [this](const char *name, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    auto *top = new QHBoxLayout;
    Label1 = new QLabel(QStringLiteral("ホットビンの性状と合成粒度"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    BitBtn4 = button("BitBtn4", QStringLiteral("再計算"));
    BitBtn5 = button("BitBtn5", QStringLiteral("自動計算"));
    BitBtn5->hide(); // the linear solver has no place on the window's surface
    BitBtn7 = button("BitBtn7", QStringLiteral("自動計算"));
    BitBtn6 = button("BitBtn6", QStringLiteral("シミュレーション1"));
    Button1 = button("Button1", QStringLiteral("シミュレーション2"));
    CheckBox1 = new QCheckBox(QStringLiteral("再骨材は一つのビンで取り扱う"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox12 = new QCheckBox(QStringLiteral("CB"), this);
    CheckBox12->setObjectName(QStringLiteral("CheckBox12"));
    CheckBox12->hide();
    top->addWidget(Label1);
    top->addStretch();
    for (QWidget *w : std::initializer_list<QWidget *>{CheckBox1, BitBtn4, BitBtn5, BitBtn7, BitBtn6, Button1})
        top->addWidget(w);
    body()->addLayout(top);

    Ad1 = new platform::Grid(this);
    Ad1->setObjectName(QStringLiteral("Ad1"));
    Ad1->setColCount(12);
    Ad1->setRowCount(20);
    Ad1->setFixedRows(1);
    Ad1->setFixedCols(0);
    Ad1->setEditing(true);
    // Rows as high as the register windows' keep the chart below in view on a laptop's screen and at 150 %.
    Ad1->setDefaultRowHeight(kStepGridRowHeight);
    Ad1->setColEditable(0, false);
    Ad1->setColEditable(1, false);
    Ad1->setEntryCells([](int, int row) { return row >= 2; });
    // The blend ratios and the passings of the materials are percentages of 0 to 100 (row 1 holds their names),
    // named by the row's label and the material.
    Ad1->setNumberCells([](int col, int row) { return col >= 2 && row >= 2; },
                        [this](int col, int row) { return cellName(col, row); }, KindRule(EntryKind::Percent));

    // The boxes above the material columns: the fixing boxes, and the up-down pairs that shift 0.1 %. Each stands
    // over its own column of Ad1 however the columns are sized or scrolled.
    GroupBox1 = new QGroupBox(QStringLiteral("自動計算時に配合率を固定する骨材"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto *groupLayout = new QVBoxLayout(GroupBox1);
    groupLayout->setContentsMargins(0, groupLayout->contentsMargins().top(), 0, 2);
    auto *boxes = new TGridColumnStrip(Ad1, GroupBox1);
    groupLayout->addWidget(boxes);
    // Boxes 2 to 11 fix a material's ratio and 13 to 22 choose the pairs for the arrows. Number 12
    // already exists as CheckBox12 and only gets its place in the array.
    for (int n = 2; n <= 22; ++n) {
        if (n == 12) {
            CheckBox[12] = CheckBox12;
            continue;
        }
        CheckBox[size_t(n)] = new QCheckBox(this);
        CheckBox[size_t(n)]->setObjectName(QStringLiteral("CheckBox") + QString::number(n));
    }
    for (int col = kFirstCol; col <= kLastCol; ++col) {
        boxes->addControl(CheckBox[size_t(kFixingBox[col])], 0, col);
        // The numbering of the controls differs from that of the columns. Column 4, for example,
        // has fixing box 5, pair index 2, pair box 15 and the arrows UpDown3.
        const int pair = col - kFirstCol;
        auto *arrows = new TArrowButtons(this);
        arrows->setObjectName(QStringLiteral("UpDown") + QString::number(pair + 1));
        UpDown[size_t(pair + 1)] = arrows;
        boxes->addControl(CheckBox[size_t(13 + pair)], 1, col);
        boxes->addControl(arrows, 2, col);
        // The arrows of a column work only while its own pair box is ticked; SetUpDownClick then
        // looks for a second ticked box to take the opposite shift.
        platform::OnCommand(arrows, &TArrowButtons::upClicked, this, [this, pair] {
            if (CheckBox[size_t(13 + pair)]->isChecked())
                SetUpDownClick(pair, 0);
        });
        platform::OnCommand(arrows, &TArrowButtons::downClicked, this, [this, pair] {
            if (CheckBox[size_t(13 + pair)]->isChecked())
                SetUpDownClick(pair, 1);
        });
    }
    body()->addWidget(GroupBox1);
    // The whole table shows; on a low screen the window's page scrolls instead.
    Ad1->setShowAllCells(true);
    body()->addWidget(Ad1, 1);

    auto *bottom = new QHBoxLayout;
    Ad2 = new platform::Grid(this);
    Ad2->setObjectName(QStringLiteral("Ad2"));
    Ad2->setColCount(3);
    Ad2->setRowCount(20);
    Ad2->setFixedRows(1);
    Ad2->setFixedCols(0);
    Ad2->setColWidths(0, 65);
    Ad2->setColWidths(1, 65);
    Ad2->setColWidths(2, 62);
    Ad2->setFixedWidth(215);
    Ad2->setShowAllCells(true);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(kGradationChartSize);
    bottom->addWidget(Ad2);
    bottom->addWidget(Image1, 1);
    body()->addLayout(bottom);

    // This grid stays hidden and receives the matrix of the key sieve calculation. Its 22 columns
    // and 21 rows are the bounds of the loop in BitBtn7Click that fills it.
    StringGrid1 = new platform::Grid(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setColCount(22);
    StringGrid1->setRowCount(21);
    StringGrid1->hide();

    PopupMenu1 = new QMenu(Ad1);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    const auto action = [this](const char *name, const QString &text) {
        QAction *a = PopupMenu1->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    C1 = action("C1", QStringLiteral("コピー(&C)"));
    X1 = action("X1", QStringLiteral("切り取り(&X)"));
    V1 = action("V1", QStringLiteral("貼り付け(&V)"));
    D1 = action("D1", QStringLiteral("補完(I)"));
    Ad1->setPopupMenu(PopupMenu1);

    using platform::OnCommand;
    OnCommand(BitBtn4, &QPushButton::clicked, this, [this] { Recalculate(); });
    OnCommand(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
    OnCommand(BitBtn7, &QPushButton::clicked, this, [this] { BitBtn7Click(); });
    OnCommand(BitBtn6, &QPushButton::clicked, this, [this] { BitBtn6Click(); });
    OnCommand(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    OnCommand(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    OnCommand(CheckBox12, &QCheckBox::clicked, this, [this] { SetBinName(); });
    OnCommand(Ad1, &platform::Grid::editingDone, this, [this] {
        Recalculate();
        CheckGoukei();
    });
    OnCommand(Ad1, &platform::Grid::gridEnter, this, [this] { SetImeOff(Ad1); });
    // The fill-up command writes a ratio, so it is offered only while the current cell lies in the
    // ratio row.
    OnCommand(PopupMenu1, &QMenu::aboutToShow, this, [this] { D1->setEnabled(Ad1->row() == kRatioRow); });
    OnCommand(C1, &QAction::triggered, this, [this] { Ad1->copySelectionToClipboard(); });
    OnCommand(X1, &QAction::triggered, this, [this] {
        Ad1->cutSelectionToClipboard();
        Recalculate();
        CheckGoukei();
    });
    OnCommand(V1, &QAction::triggered, this, [this] {
        Ad1->pasteSelectionFromClipboard();
        Recalculate();
        CheckGoukei();
    });
    OnCommand(D1, &QAction::triggered, this, [this] { D1Click(); });
}

TSiteMixOptions TFormGenbaHaigoSiken::options() const { return TSiteMixOptions::FromSettings(PrintMixData()); }

// Gives null outside columns 2 to 11, so callers that use the result directly must keep to that
// range. The boxes are not numbered in column order: column 6 has CheckBox9.
QCheckBox *TFormGenbaHaigoSiken::FixingBox(int col) const
{
    return col >= kFirstCol && col <= kLastCol ? CheckBox[size_t(kFixingBox[col])] : nullptr;
}

void TFormGenbaHaigoSiken::showEvent(QShowEvent *event)
{
    TDesignStepForm::showEvent(event);
    platform::RunCommand([this] {
        FormShow();
        ShowWholePage();
    });
}

// Going on is refused by an exception before anything is copied. With mrOk the cells are stored
// and computed once more. With mrRetry the blend saved at the showing, or at the last click on
// CheckBox1, is put back. Any other result leaves the record as the last computation made it.
bool TFormGenbaHaigoSiken::StepLeaving(int result)
{
    TIPData &d = PrintMixData();
    if (result == platform::mrOk) {
        if (const QString why = NotGoingOnReason(); !why.isEmpty())
            throw platform::CommandError(why);
        CopyFromForm();
        SiteMix::GetGoseiRyudo(d, options());
    } else if (result == platform::mrRetry) {
        d.IGenbaHaigo = GenbaHaigoBak; // the edits of this visit are dropped
    }
    return true;
}

// CheckBox1 is set before CopyFromForm, which writes its state back to the record. The stored bins
// are shown before SetBinName, which replaces the columns of the other materials. SetFuruime must
// precede both SetBinName and CopyFromForm, because they count rows by rows_. The backup is taken
// last and so holds the blend after this first computation.
void TFormGenbaHaigoSiken::FormShow()
{
    TIPData &d = PrintMixData();
    setWindowTitle(QStringLiteral("現場配合試験：") + d.KongoubutuName.str().left(142) + QStringLiteral(".G13"));
    FormClear();
    CheckBox1->setChecked(d.IHotbinSaikotuTougou);
    BitBtn6->setVisible(true);
    Button1->setVisible(true);
    CopyBinToForm();
    SetFuruime();
    SetBinName();
    CopyFromForm();
    SiteMix::GetGoseiRyudo(d, options());
    CopyToForm();
    SetUpDownForm();
    DrawGraph();
    CheckGoukei();
    GenbaHaigoBak = d.IGenbaHaigo;
}

// Merged cells are split before clearing and merged again by MakeAd. The widths are reset as well,
// because SetBinName gives unused columns width 0 and other methods take that width to mean that
// there is no material. The heading row 0 is left alone.
void TFormGenbaHaigoSiken::FormClear()
{
    for (int c = 1; c < Ad1->colCount(); ++c)
        Ad1->setColWidths(c, c == 1 ? 70 : 60);
    Ad1->splitAllCells();
    Ad1->clearRect(1, 1, Ad1->colCount() - 1, Ad1->rowCount() - 1);
    Ad1->clearRect(0, 1, 0, Ad1->rowCount() - 1);
    Ad2->clearRect(1, 1, Ad2->colCount() - 1, Ad2->rowCount() - 1);
    Ad2->clearRect(0, 2, 0, Ad2->rowCount() - 1);
    Image1->clear();
    MakeAd();
}

// Colours, fixed labels and merges depend on the number of rows, so this runs again after each
// change of the row count. The label of the passings spans from row 3 to the last row: with 20
// rows it covers 17. At least one row is merged even when there are no sieves.
void TFormGenbaHaigoSiken::MakeAd()
{
    Ad1->setColWidths(0, 70);
    Ad1->setColWidths(1, 70);
    for (int c = 0; c < Ad1->colCount(); ++c)
        for (int r = 0; r < Ad1->rowCount(); ++r) {
            Ad1->setAlignments(c, r, Qt::AlignCenter);
            QColor colour;
            if (r == kNameRow || (c == 1 && r >= 1))
                colour = kYellow;
            else if (r == kRatioRow && c >= kFirstCol)
                colour = kLime;
            Ad1->setColors(c, r, colour);
        }
    Ad1->setCells(0, kNameRow, QStringLiteral("項目／骨材"));
    Ad1->mergeCells(0, kNameRow, 2, 1);
    Ad1->setCells(0, kRatioRow, QStringLiteral("配合率％"));
    Ad1->mergeCells(0, kRatioRow, 2, 1);
    Ad1->setCells(0, kGenbaHaigoSikenFirstRow, QStringLiteral("通\n過\n百\n分\n率\n％"));
    Ad1->mergeCells(0, kGenbaHaigoSikenFirstRow, 1, std::max(Ad1->rowCount() - kGenbaHaigoSikenFirstRow, 1));

    for (int c = 0; c < Ad2->colCount(); ++c)
        for (int r = 0; r < Ad2->rowCount(); ++r) {
            Ad2->setAlignments(c, r, Qt::AlignCenter);
            Ad2->setColors(c, r, r == 1 || c == 0 ? kYellow : QColor());
        }
    Ad2->setCells(0, 1, QStringLiteral("フルイ目"));
    Ad2->setCells(1, 1, QStringLiteral("合成粒度"));
    Ad2->setCells(2, 1, QStringLiteral("目標粒度"));
}

// Sieve k of rows_ stands in row k + 3 of Ad1 and in row k + 2 of Ad2, so ten sieves give 13 and
// 12 rows. MakeAd follows because the merged label must fit the new height.
void TFormGenbaHaigoSiken::SetFuruime()
{
    rows_ = sitemix::SiteMixRowSieves(PrintMixData(), options().Value1);
    Ad1->setRowCount(rowCount() + kGenbaHaigoSikenFirstRow);
    Ad2->setRowCount(rowCount() + 2);
    for (int k = 0; k < 18; ++k) {
        const QString label = k < rowCount() ? sitemix::SiteMixRowLabel(rows_[size_t(k)]) : QString();
        Ad1->setCells(1, k + kGenbaHaigoSikenFirstRow, label);
        Ad2->setCells(0, k + 2, label);
    }
    MakeAd();
}

// The number of named plant bins decides how many columns are filled from the record. With four
// names, IBin[0] to IBin[3] go to columns 2 to 5; the columns after them are left to SetBinName.
void TFormGenbaHaigoSiken::CopyBinToForm()
{
    const TIPData &d = PrintMixData();
    int n = 0;
    for (int j = 0; j < 6; ++j)
        if (!d.Plant.BinName[0][j].str().isEmpty())
            ++n;
    for (int i = 0; i < n; ++i) {
        const TIGenbaHaigoBin &bin = d.IGenbaHaigo.IBin[i];
        Ad1->setCells(i + kFirstCol, kNameRow, bin.IBinName.str());
        Ad1->setCells(i + kFirstCol, kRatioRow, bin.IHaigoritu.str());
        for (int q = 0; q < 18; ++q)
            Ad1->setCells(i + kFirstCol, q + kGenbaHaigoSikenFirstRow, bin.IRyudo[q].str());
    }
}

// Lays out the material columns from the mix. A hot bin keeps the ratio already in the grid, since
// it is entered in this window, while any other material gets the ratio of the mix written over
// its cell.
void TFormGenbaHaigoSiken::SetBinName()
{
    const std::vector<sitemix::TSiteMixColumn> cols = sitemix::SiteMixColumns(PrintMixData(), options());
    int c = kFirstCol;
    for (const sitemix::TSiteMixColumn &m : cols) {
        // The grid has room for ten materials; further ones are not shown.
        if (c > kLastCol)
            break;
        Ad1->setColWidths(c, 60);
        Ad1->setCells(c, kNameRow, m.Name);
        if (!m.HotBin)
            Ad1->setCells(c, kRatioRow, m.Ratio);
        // A hot bin without passings of its own keeps those in the grid. In the other cases the
        // whole column is rewritten, and sieves beyond the end of the supplied list become blank.
        if (!m.HotBin || !m.Ryudo.empty())
            for (int q = 0; q < rowCount(); ++q)
                Ad1->setCells(c, q + kGenbaHaigoSikenFirstRow, q < int(m.Ryudo.size()) ? m.Ryudo[size_t(q)] : QString());
        ++c;
    }
    // A fixing box stands over each material column only.
    for (int col = kFirstCol; col <= kLastCol; ++col)
        FixingBox(col)->setVisible(col < c);
    // Here c is the first unused column. A blank name and width 0 mark the rest as unused: the
    // checks and columnOf go by the width, SetUpDownForm and BitBtn7Click by the name.
    for (; c <= kLastCol; ++c) {
        Ad1->setCells(c, kNameRow, QString());
        Ad1->setColWidths(c, 0);
    }
    // The material names and labels show whole in this platform's font.
    Ad1->widenColsToTexts();
}

// Copies all ten columns, used or not, so a column that has lost its material leaves no old name
// in the record. A ratio that is zero, negative or unreadable is stored as empty. A blank passing
// stays blank, whereas unreadable text there becomes a formatted zero.
void TFormGenbaHaigoSiken::CopyFromForm()
{
    TIPData &d = PrintMixData();
    const TSiteMixOptions o = options();
    const QString grid = o.GridPattern();
    for (int c = kFirstCol; c <= kLastCol; ++c) {
        TIGenbaHaigoBin &bin = d.IGenbaHaigo.IBin[c - kFirstCol];
        bin.IBinName = Ad1->cells(c, kNameRow);
        const double ratio = StrToFloatOrZero(Ad1->cells(c, kRatioRow));
        bin.IHaigoritu = ratio > 0 ? platform::FormatFloat(grid, ratio) : QString();
        // The record has 18 sieve places. Those beyond the rows on show are emptied, so figures
        // from a longer sieve list do not stay behind.
        for (int k = 0; k < 18; ++k) {
            const QString cell = k < rowCount() ? Ad1->cells(c, k + kGenbaHaigoSikenFirstRow) : QString();
            bin.IRyudo[k] = cell.isEmpty() ? QString() : platform::FormatFloat(grid, StrToFloatOrZero(cell));
            bin.IAXB[k].clear();
        }
    }
    for (auto &t : d.IGenbaHaigo.IMokuhyo)
        t.clear();
    // The sieve labels and both gradations are taken as Ad2 shows them. During FormShow the
    // gradations have just been cleared, so blanks are stored here, and figures shown afterwards
    // come from GetGoseiRyudo.
    for (int k = 0; k < 18; ++k) {
        d.IGenbaHaigo.IFuruime[k] = k < rowCount() ? Ad2->cells(0, k + 2) : QString();
        d.IGenbaHaigo.IGosei[k] = k < rowCount() ? Ad2->cells(1, k + 2) : QString();
        d.IGenbaHaigo.IMokuhyo[k] = k < rowCount() ? Ad2->cells(2, k + 2) : QString();
    }
    d.IHotbinSaikotuTougou = CheckBox1->isChecked();
}

// Blank cells stay blank and the others come back in the number format of the settings, so a typed
// "5" may change its look after a recalculation.
void TFormGenbaHaigoSiken::CopyToForm()
{
    const TIPData &d = PrintMixData();
    const TSiteMixOptions o = options();
    const QString grid = o.GridPattern();
    const auto reformat = [&](const QString &t) {
        return t.isEmpty() ? QString() : platform::FormatFloat(grid, StrToFloatOrZero(t));
    };
    for (int c = kFirstCol; c <= kLastCol; ++c) {
        const TIGenbaHaigoBin &bin = d.IGenbaHaigo.IBin[c - kFirstCol];
        Ad1->setCells(c, kNameRow, bin.IBinName.str());
        Ad1->setCells(c, kRatioRow, reformat(bin.IHaigoritu.str()));
        for (int k = 0; k < rowCount(); ++k)
            Ad1->setCells(c, k + kGenbaHaigoSikenFirstRow, reformat(bin.IRyudo[k].str()));
    }
    // The blend table is taken from the set that fits the mode, as the marks for sieves left out
    // stand in its second column.
    const auto &grid2 = o.FAMode ? d.ISetASKotuhaigo.IGrid2 : d.IKotuhaigo.IGrid2;
    for (int k = 0; k < rowCount(); ++k) {
        Ad1->setCells(1, k + kGenbaHaigoSikenFirstRow, d.IGenbaHaigo.IFuruime[k].str());
        // Both gradations of such a sieve show a dash in place of the record's figures, but only
        // while the exclusion is switched on for the mix.
        const bool left = d.IRyudoJyogai && grid2[1][k].str() == QStringLiteral("-");
        Ad2->setCells(1, k + 2, left ? QStringLiteral("-") : d.IGenbaHaigo.IGosei[k].str());
        Ad2->setCells(2, k + 2, left ? QStringLiteral("-") : d.IGenbaHaigo.IMokuhyo[k].str());
    }
}

// The target and combined curves are read from the cells of Ad2, so CopyToForm has to run first.
// The entries of rows_ count sieves from 0, as the specification array does, while the chart's
// points take the index plus one.
void TFormGenbaHaigoSiken::DrawGraph()
{
    const TIPData &d = PrintMixData();
    const auto layer = [&](auto value, int style) {
        TGradationCurve c;
        c.lineStyle = style;
        for (int k = 0; k < rowCount(); ++k)
            c.points << TRyudoFDEntry{rows_[size_t(k)] + 1, value(k)};
        return c;
    };
    curves_ = {layer([](int) { return QStringLiteral("_"); }, kCurveSolid),
               layer([&](int k) { return d.MainRyudo.kikakuti[rows_[size_t(k)]].str(); }, kCurveDots),
               layer([&](int k) { return Ad2->cells(2, k + 2); }, kCurveDashDot),
               layer([&](int k) { return Ad2->cells(1, k + 2); }, kCurveSolid)};
    try {
        Image1->setPixmap(GradationChartPicture(Image1->size(), curves_));
    } catch (...) {
        // A chart that cannot be drawn leaves the table as it is.
    }
}

// To be called after a change to ratios or passings. The cells pass through the record and return
// formatted, so the table shows the rounded figures used for the gradation. Whether the user may
// go on is not decided here; callers that change ratios run CheckGoukei afterwards.
void TFormGenbaHaigoSiken::Recalculate()
{
    CopyFromForm();
    SiteMix::GetGoseiRyudo(PrintMixData(), options());
    CopyToForm();
    DrawGraph();
}

// On a sieve row the label comes from column 1. On the ratio row column 1 is blank under the
// merged label, so the text of column 0 is used, giving "配合率％" followed by the material's name.
QString TFormGenbaHaigoSiken::cellName(int col, int row) const
{
    const QString label = Ad1->cells(1, row).trimmed();
    return QStringLiteral("%1 %2").arg(label.isEmpty() ? Ad1->cells(0, row).trimmed() : label,
                                       Ad1->cells(col, 1).trimmed());
}

// Returns the first reason found, or an empty text when the step may be left. The sum of the
// ratios is tested before the single passings. Columns of width 0 are passed over, because old
// figures in an unused column must not block the user.
QString TFormGenbaHaigoSiken::NotGoingOnReason() const
{
    std::vector<QString> ratios;
    for (int c = kFirstCol; c < Ad1->colCount(); ++c)
        if (Ad1->colWidths(c) != 0)
            ratios.push_back(Ad1->cells(c, kRatioRow));
    if (QString why = RatiosNot100Reason(ratios); !why.isEmpty())
        return why;
    // No bin passes more than all of its aggregate.
    for (int c = kFirstCol; c < Ad1->colCount(); ++c)
        for (int r = kGenbaHaigoSikenFirstRow; c <= kLastCol && Ad1->colWidths(c) != 0 && r < Ad1->rowCount(); ++r)
            if (QString why = PercentOver100Reason(cellName(c, r), Ad1->cells(c, r)); !why.isEmpty())
                return why;
    return {};
}

// Uses the same test as StepLeaving, so the state of the next button and the refusal on leaving
// cannot disagree about the same cells.
void TFormGenbaHaigoSiken::CheckGoukei()
{
    const QString why = NotGoingOnReason();
    SetNextAllowed(why.isEmpty(), why);
}

// The names must already be in the grid, because a column without one loses its controls. The
// ticks are removed so that no pair chosen for an earlier set of columns goes on working.
void TFormGenbaHaigoSiken::SetUpDownForm()
{
    for (int pair = 0; pair < 10; ++pair) {
        CheckBox[size_t(13 + pair)]->setChecked(false);
        const bool shown = !Ad1->cells(pair + kFirstCol, kNameRow).isEmpty();
        CheckBox[size_t(13 + pair)]->setVisible(shown);
        UpDown[size_t(pair + 1)]->setVisible(shown);
    }
}

void TFormGenbaHaigoSiken::SetUpDownClick(int pair, int direction)
{
    int partner = -1;
    for (int p = 0; p < 10; ++p)
        if (p != pair && CheckBox[size_t(13 + p)]->isChecked())
            partner = p;
    if (partner < 0)
        return;
    const double step = direction == 0 ? 0.1 : -0.1;
    const auto shift = [this](int p, double by) {
        const int col = p + kFirstCol;
        Ad1->setCells(col, kRatioRow,
                      platform::FormatFloat(QStringLiteral("0.0"), StrToFloatOrZero(Ad1->cells(col, kRatioRow)) + by));
    };
    shift(pair, step);
    shift(partner, -step);
    Recalculate();
    CheckGoukei();
}

// The flag goes into the record first, because the columns are laid out from the record. The grid
// is then emptied and refilled from there; figures entered before survive, as each recalculation
// has stored them. The backup is renewed too, so dropping the visit later returns to the state
// after this click.
void TFormGenbaHaigoSiken::CheckBox1Click()
{
    TIPData &d = PrintMixData();
    d.IHotbinSaikotuTougou = CheckBox1->isChecked();
    FormClear();
    CopyBinToForm();
    SetFuruime();
    SetBinName();
    Recalculate();
    SetUpDownForm();
    CheckGoukei();
    GenbaHaigoBak = d.IGenbaHaigo;
}

// Gives the current column what the others leave of 100: beside 30, 25 and 20 it gets 25. The
// label columns count as zero. If the others already exceed 100, say 104, the result is -4, which
// CopyFromForm stores as empty, so the cell ends up blank.
void TFormGenbaHaigoSiken::D1Click()
{
    const int col = Ad1->col();
    double others = 0;
    for (int c = 0; c < Ad1->colCount(); ++c)
        if (c != col)
            others += StrToFloatOrZero(Ad1->cells(c, kRatioRow));
    Ad1->setCells(col, kRatioRow, platform::FormatFloat(options().GridPattern(), 100 - others));
    Recalculate();
    CheckGoukei();
}

// Returns -1 for an empty name and for a material without a visible column. Unused columns have
// blank names, so an empty search text must not be compared with them.
int TFormGenbaHaigoSiken::columnOf(const QString &name) const
{
    if (name.isEmpty())
        return -1;
    for (int c = kFirstCol; c <= kLastCol; ++c)
        if (Ad1->colWidths(c) != 0 && Ad1->cells(c, kNameRow) == name)
            return c;
    return -1;
}

// Collects labels, targets and materials from the cells, has the key sieve calculation propose
// ratios and takes them only if they pass a check. Both lists end at the first blank label or
// name, so material b always belongs to column b + 2. Fixed materials are passed along with their
// present ratios.
void TFormGenbaHaigoSiken::BitBtn7Click()
{
    std::vector<QString> labels;
    for (int r = kGenbaHaigoSikenFirstRow; r < Ad1->rowCount() && !Ad1->cells(1, r).isEmpty(); ++r)
        labels.push_back(Ad1->cells(1, r));
    std::vector<QString> targets;
    for (size_t k = 0; k < labels.size(); ++k)
        targets.push_back(Ad2->cells(2, int(k) + 2));
    std::vector<sitemix::TKeySieveMaterial> materials;
    for (int c = kFirstCol; c <= kLastCol && !Ad1->cells(c, kNameRow).isEmpty(); ++c) {
        sitemix::TKeySieveMaterial m;
        m.Name = Ad1->cells(c, kNameRow);
        m.Fixed = FixingBox(c)->isChecked();
        m.Ratio = Ad1->cells(c, kRatioRow);
        for (size_t k = 0; k < labels.size(); ++k)
            m.Ryudo.push_back(Ad1->cells(c, int(k) + kGenbaHaigoSikenFirstRow));
        materials.push_back(m);
    }
    sitemix::TKeySieveCalc calc(labels, materials, targets);
    calc.Run();
    const std::vector<QString> ratios = calc.Ratios();
    for (int c = 0; c < 22; ++c)
        for (int r = 0; r < 21; ++r)
            StringGrid1->setCells(c, r, calc.Matrix()[size_t(c)][size_t(r)]);
    // The proposal is checked on the table as it stands before it is taken: a result out of sense leaves the
    // ratios the user had, and says why.
    CopyFromForm();
    // The proposal is tried on a copy of the blend. CopyFromForm has just brought the record up to
    // date, so the copy differs from the table in the ratios alone.
    TIGenbaHaigo trial = PrintMixData().IGenbaHaigo;
    for (size_t b = 0; b < ratios.size() && b < 10; ++b)
        trial.IBin[b].IHaigoritu = ratios[b];
    const QString problem = sitemix::KeySieveProposalProblem(trial, rowCount(), calc, options());
    if (problem.isEmpty())
        for (size_t b = 0; b < ratios.size(); ++b)
            Ad1->setCells(int(b) + kFirstCol, kRatioRow, ratios[b]);
    // Runs in both cases; after a refusal it works with the ratios the user had.
    Recalculate();
    CheckGoukei();
    // A refused proposal is reported in preference to missing convergence. The second message can
    // therefore appear only when the ratios were taken although the calculation did not settle.
    if (!problem.isEmpty())
        platform::Dialogs::warning(problem);
    else if (!calc.NotConverged().isEmpty())
        platform::Dialogs::information(calc.NotConverged());
}

// Copies the table into plain numbers for the linear solver and writes the solved ratios back.
// Nothing in the grid changes until the result has passed its check, so both early returns leave
// the table as it was.
void TFormGenbaHaigoSiken::BitBtn5Click()
{
    const TIPData &d = PrintMixData();
    const TSiteMixOptions o = options();
    sitemix::TGenbaKeisanData data{};
    const int n = rowCount();
    for (int j = 0; j < n && j < 21; ++j) {
        data.GoseiRyudo[size_t(j)] = StrToFloatOrZero(Ad2->cells(1, j + 2));
        data.MokuhyoRyudo[size_t(j)] = StrToFloatOrZero(Ad2->cells(2, j + 2));
    }
    // The stone dusts, pigments and recycled aggregates are weighed as the indoor mix has them: always fixed.
    QStringList fixedNames{QStringLiteral("再生骨材")};
    for (int g = 0; g < 2; ++g)
        fixedNames << d.IsikoKikaku[g].ISikoName.str() << d.SaikotuKikaku[g].SaikotuName.str();
    for (int h = 0; h < 3; ++h)
        fixedNames << d.GanryoKikaku[h].GanryoName.str();
    fixedNames.removeAll(QString());

    std::vector<int> columns;
    // Columns without a name or without a single passing are left out, so the solver's materials
    // are packed together. If column 3 is left out, solver index 1 stands for column 4, and the
    // list of columns remembers this for the way back.
    for (int c = kFirstCol; c <= kLastCol && int(columns.size()) < 11; ++c) {
        const QString name = Ad1->cells(c, kNameRow);
        bool hasData = false;
        for (int r = kGenbaHaigoSikenFirstRow; r < n + kGenbaHaigoSikenFirstRow; ++r)
            hasData = hasData || !Ad1->cells(c, r).isEmpty();
        if (name.isEmpty() || !hasData)
            continue;
        const size_t m = columns.size();
        // A material is held either because its name is on the list above or because the user
        // ticked its box; clearing the box does not free a listed one.
        data.Kotei[m] = fixedNames.contains(name) || FixingBox(c)->isChecked();
        data.Haigoritu[m] = StrToFloatOrZero(Ad1->cells(c, kRatioRow));
        for (int j = 0; j < n && j < 21; ++j)
            data.TukaRitu[m][size_t(j)] = StrToFloatOrZero(Ad1->cells(c, j + kGenbaHaigoSikenFirstRow));
        columns.push_back(c);
    }
    std::vector<QString> labels;
    for (int j = 0; j < n; ++j)
        labels.push_back(Ad2->cells(0, j + 2));
    std::vector<QString> names;
    for (int c : columns)
        names.push_back(Ad1->cells(c, kNameRow));
    // Ratios no blend can have are neither solved from nor taken: the table keeps what it had.
    if (const QString why = BlendRatiosImpossible(data, int(columns.size()), names, true); !why.isEmpty()) {
        platform::Dialogs::warning(why);
        return;
    }
    // The solved ratios replace the starting ones in data, which is why the same check runs again
    // on data afterwards.
    sitemix::HaigorituKeisanGenba(int(columns.size()), n, data, sitemix::GenbaKeySieve(labels), o.Decimals);
    if (const QString why = BlendRatiosImpossible(data, int(columns.size()), names, false); !why.isEmpty()) {
        platform::Dialogs::warning(why);
        return;
    }
    for (size_t m = 0; m < columns.size(); ++m)
        Ad1->setCells(columns[m], kRatioRow, platform::FormatFloat(QStringLiteral("0.0"), data.Haigoritu[m]));
    Recalculate();
    CheckGoukei();
}

// An already known window is used first, then one that is a direct child of this window's parent,
// and only then is a new one made. The link back to this window is set each time, since a window
// that was found may not have it yet.
void TFormGenbaHaigoSiken::BitBtn6Click()
{
    TFormGHSimulation *sim = GHSimulation;
    if (!sim && parentWidget())
        sim = parentWidget()->findChild<TFormGHSimulation *>(QString(), Qt::FindDirectChildrenOnly);
    if (!sim) {
        sim = new TFormGHSimulation(this);
        GHSimulation = sim;
    }
    sim->GenbaHaigoSiken = this;
    sim->showModal();
}

QString TFormGenbaHaigoSiken::SimulationProblem(const TIGHSimData &sim, const std::array<bool, 6> &ticked) const
{
    return sitemix::SimulationDataProblem(sim, ticked, rows_);
}

// The drawn passings go straight into the record, so the gradation is computed from there without
// CopyFromForm. Calling that before the cells are filled would put the old passings back. Bins
// that are not ticked keep their columns.
void TFormGenbaHaigoSiken::GetSimulationData(const TIGHSimData &sim, const std::array<bool, 6> &ticked)
{
    TIPData &d = PrintMixData();
    sitemix::GetSimulationData(sim, ticked, rows_, d.IGenbaHaigo);
    for (int p = 0; p < 6; ++p)
        if (ticked[size_t(p)])
            for (int q = 0; q < rowCount(); ++q)
                Ad1->setCells(p + kFirstCol, q + kGenbaHaigoSikenFirstRow, d.IGenbaHaigo.IBin[p].IRyudo[q].str());
    SiteMix::GetGoseiRyudo(d, options());
    CopyToForm();
    DrawGraph();
}

// Loads the hot bin simulation with this mix, runs it once and shows its window, then takes the
// resulting passings into the table if the user accepts. A plant problem or a refused computation
// ends the command before the window opens and leaves the table unchanged. Materials and bins are
// matched by name and passings by sieve, because the two windows lay out their rows differently.
void TFormGenbaHaigoSiken::Button1Click()
{
    TIPData &d = PrintMixData();
    const TSiteMixOptions o = options();
    TfHotbinHenkan *hb = HotbinHenkan ? HotbinHenkan : TfHotbinHenkan::Instance();
    if (!hb) {
        hb = new TfHotbinHenkan(this);
        HotbinHenkan = hb;
    }
    THotSim &sim = hb->HotSim;
    // The simulation object stays with a window that is used again, so entries from an earlier mix
    // have to go before this one is loaded.
    sim.Clear();
    sim.Plant = d.Plant;
    sim.MixName = d.KongoubutuName.str();
    sim.Value1 = o.Value1;
    // Looks at the setting's own text, because a setting that was never stored is not the same as
    // one that says "false".
    sim.Value1False = ReadSettingString(QStringLiteral("value1")) == QStringLiteral("false");
    const QString problem = sim.PlantProblem();
    if (!problem.isEmpty()) {
        platform::Dialogs::warning(problem);
        return;
    }
    hb->ComboBox1->setCurrentText(d.RyudoName.str());
    // The specification is loaded by this direct call, so the row sieves can be tested right after
    // it. They have to be known before the passings are copied further down.
    hb->ComboBox1Click();
    if (sim.RowSieve.empty()) {
        // No specification of that name was ever registered: the mix's own bands lay the tables out.
        QStringList bands;
        for (const auto &b : d.MainRyudo.kikakuti)
            bands << b.str();
        sim.SetKikaku(bands);
    }
    hb->SetBinColumns();

    // The cold-feed materials: new aggregates 1 to 3 are fine (columns 6..8), 4 to 7 coarse (1..5).
    // A blend row holds its ratio in cell 1 and its passing % on the listed sieves from cell 2: each is copied to
    // the simulation's row of the same sieve.
    const auto &grid = o.FAMode ? d.ISetASKotuhaigo.IGrid1 : d.IKotuhaigo.IGrid1;
    const std::vector<int> listed = ListedSieves(d);
    // Fills the columns from "from" to "to" without gaps, as col moves on only when a blend row
    // bears the name. If new aggregates 1 and 3 are named and 2 is not, they take columns 6 and 7.
    // A name found in two blend rows takes two columns, and whatever no longer fits is left out.
    const auto place = [&](int first, int last, int from, int to) {
        int col = from;
        for (int a = first; a <= last; ++a) {
            const QString name = d.SinkotuKikaku[a].SinkotuName.str();
            if (name.isEmpty())
                continue;
            for (int m = 0; m < 9 && col <= to; ++m) {
                if (grid[m][0].str() != name)
                    continue;
                sim.Ad[15].setCells(col, 1, grid[m][1].str());
                sim.InputNames[size_t(col)] = name;
                // A sieve of the simulation that the blend does not list keeps its cell untouched.
                // The bound of 21 keeps the read inside the cells of a blend row.
                for (size_t r = 0; r < sim.RowSieve.size(); ++r)
                    for (size_t j = 0; j < listed.size() && j + 2 < 21; ++j)
                        if (listed[j] == sim.RowSieve[r])
                            sim.Ad[15].setCells(col, int(r) + 2, grid[m][j + 2].str());
                ++col;
            }
        }
    };
    place(0, 2, 6, 8);
    place(3, 6, 1, 5);

    // The bins' ratios, matched by bin name.
    for (int j = 1; j < sim.Ad[17].colCount(); ++j) {
        const QString name = sim.Ad[17].cells(j, 0);
        const int c = columnOf(name);
        // A bin missing from the site mix table, and a glass bin, get no ratio from here.
        if (c >= 0 && !IsGlassBin(name))
            sim.Ad[17].setCells(j, 1, Ad1->cells(c, kRatioRow));
    }
    // The ratios were set by code, so the step that follows an edit of this table is called by
    // hand, before the computation that needs it.
    sim.Ad17EditingDone();

    if (const QString refused = hb->Button4Click(); !refused.isEmpty()) {
        // Nothing to take over: the window is not shown and the table stays as it is.
        platform::Dialogs::warning(refused);
        return;
    }
    for (const QString &m : sim.Messages)
        platform::Dialogs::information(m);
    // Taken over by bin name and by sieve; a bin the simulation left empty keeps its gradation.
    const auto takeOver = [this, hb, &sim] {
        const THotTable result = hb->ResultTable();
        for (int c = 1; c < result.colCount(); ++c) {
            const QString name = result.cells(c, 0);
            const int col = columnOf(name);
            if (col < 0 || IsGlassBin(name))
                continue;
            // Looks for at least one filled cell from row 2 down. Once there is one, the whole
            // column is copied, including its blank cells.
            bool any = false;
            for (int r = 2; r < result.rowCount(); ++r)
                any = any || !result.empty(c, r);
            if (!any)
                continue;
            for (int r = 2; r < result.rowCount() && r - 2 < int(sim.RowSieve.size()); ++r) {
                // Result row r belongs to sieve RowSieve[r - 2], which is then looked up in rows_.
                // If that sieve is entry 3 of rows_, the value goes to row 6 of Ad1. Sieves that
                // this table does not show are passed over.
                const int sieve = sim.RowSieve[size_t(r - 2)];
                for (int q = 0; q < rowCount(); ++q)
                    if (rows_[size_t(q)] == sieve)
                        Ad1->setCells(col, q + kGenbaHaigoSikenFirstRow, result.cells(c, r));
            }
        }
    };
    // Ended by a signal while the table shows the user's edits, it is taken over and computed as "転　記" would
    // have it: the step then keeps it with its own entries.
    hb->setKeepAtEnd([this, &takeOver] {
        takeOver();
        BitBtn4->click();
    });
    // The window outlives this command (one for the program's life): it never keeps a way back into it.
    const auto forget = qScopeGuard([hb] { hb->setKeepAtEnd({}); });
    // The callback is cleared when the command ends in whatever way, an exception included. The
    // guard was created after takeOver and is thus destroyed before it, so the window never holds
    // a reference to a lambda that is gone.
    const int taken = hb->showModal();
    if (taken == platform::mrOk)
        takeOver();
    // Recalculates also when nothing was taken over, so table, record and chart agree after the
    // window has closed.
    BitBtn4->click();
}
