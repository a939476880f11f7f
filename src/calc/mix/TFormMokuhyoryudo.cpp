/*
 * Shows one grid row for each listed sieve, with its range, the median of that range and a target
 * the user may type, and draws these columns as a chart. FormShowData sets sieves_ and the rows
 * together; DrawGraph, Button1Click and SaveStep then take grid row r to be sieves_[r - 1], so the
 * rows must never be reordered alone. Typing and "初期値" change only the grid, and SaveStep carries
 * it into the record.
 */
#include "calc/mix/TFormMokuhyoryudo.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "calc/mix/TMokuhyoRyudo.h"
#include "core/EntryKinds.h"
#include "core/Sieves.h"
#include "platform/CommandGuard.h"
#include "platform/Grid.h"
#include "platform/UnsavedEntries.h"
#include "record/TPrintHaigoritu.h"

namespace {
constexpr int kRangeCol = 1;
constexpr int kMedianCol = 2;
constexpr int kMokuhyoryudoTargetCol = 3;
} // namespace

TFormMokuhyoryudo::TFormMokuhyoryudo(QWidget *parent)
    : TDesignStepForm(parent, QStringLiteral("FormMokuhyoryudo"), QStringLiteral("目標粒度の設定"), false)
{
    auto *nameRow = new QHBoxLayout;
    auto *label1 = new QLabel(QStringLiteral("作成中の混合物　："), this);
    label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    nameRow->addWidget(label1);
    nameRow->addWidget(Label2, 1);
    body()->addLayout(nameRow);

    Ad1 = new platform::Grid(this);
    Ad1->setObjectName(QStringLiteral("Ad1"));
    Ad1->setColCount(4);
    // Only a starting size: FormShowData sets the count from the number of sieves.
    Ad1->setRowCount(20);
    Ad1->setFixedCols(1);
    Ad1->setFixedRows(1);
    Ad1->setColWidths(0, 60);
    for (int c = 1; c <= 3; ++c)
        Ad1->setColWidths(c, 80);
    Ad1->setMinimumSize(330, 420);
    // Only the target column is typed into.
    Ad1->setEditing(true);
    Ad1->setRangeSelect(false);
    Ad1->setColEditable(kRangeCol, false);
    Ad1->setColEditable(kMedianCol, false);
    Ad1->setAdvanceOnEnter(true);
    Ad1->setAdvanceDirection(platform::Grid::AdvanceDirection::TopBottom);
    UseStepGrid(Ad1);
    // The percent rule is tied to the target column alone; the range column holds text that is not
    // a single number.
    Ad1->setNumberCells([](int col, int) { return col == kMokuhyoryudoTargetCol; }, {}, KindRule(EntryKind::Percent));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(400, 340);

    auto *middle = new QHBoxLayout;
    middle->addWidget(Ad1);
    middle->addWidget(Image1, 0, Qt::AlignTop);
    body()->addLayout(middle);

    auto *foot = new QHBoxLayout;
    CheckBox1 = new QCheckBox(QStringLiteral("印刷時、室内での「目標粒度」の文字を「中央粒度」にする"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    Button1 = new QPushButton(QStringLiteral("初期値"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    foot->addWidget(CheckBox1, 1);
    foot->addWidget(Button1);
    body()->addLayout(foot);

    platform::OnCommand(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    platform::OnCommand(Ad1, &platform::Grid::keyDown, this, [this](int key) {
        if (key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down)
            DrawGraph();
    });
    platform::OnCommand(Ad1, &platform::Grid::editingDone, this, [this] { DrawGraph(); });
}

void TFormMokuhyoryudo::showEvent(QShowEvent *event)
{
    TDesignStepForm::showEvent(event);
    platform::RunCommand([this] { FormShowData(); });
}

void TFormMokuhyoryudo::FormShowData()
{
    const TIPData &d = PrintHaigoritu().PData;
    const QString name = d.KongoubutuName.str();
    setWindowTitle(QStringLiteral("目標粒度の設定：") + name + QStringLiteral(".G03"));

    // Clears what an earlier showing left, perhaps with other sieves. The sieve labels stand in
    // the fixed column 0, which the loop below empties separately.
    Ad1->setRowCount(20);
    Ad1->clearNormalCells();
    Ad1->setCells(kRangeCol, 0, QStringLiteral("粒度範囲"));
    Ad1->setCells(kMedianCol, 0, QStringLiteral("中央粒度"));
    Ad1->setCells(kMokuhyoryudoTargetCol, 0, QStringLiteral("目標粒度"));
    for (int r = 1; r < Ad1->rowCount(); ++r)
        Ad1->setCells(0, r, QString());
    Label2->setText(name.isEmpty() ? QStringLiteral("不明") : name);

    sieves_ = ListedSieves(d);
    // One row more than the sieves, for the titles: 8 sieves give 9 rows. At least 2 are kept, so
    // that row 1 exists for setCurrentCell below even when no sieve is listed.
    Ad1->setRowCount(std::max(int(sieves_.size()) + 1, 2));
    int row = 1;
    for (int s : sieves_) {
        const QString range = d.MainRyudo.kikakuti[s].str();
        // Worked out from the range on each showing and not read from the stored ChuouRyudo, so it
        // follows a range that has changed.
        const QString median = TMokuhyoRyudo::MedianCellText(range);
        const QString stored = d.IMokuhyoRyudo.MokuhyoRyudo[s].str();
        // sieves_ counts from 0 but the labels from 1: index 3 asks for label 4. DrawGraph adds
        // the same 1 to its points.
        Ad1->setCells(0, row, GetFuruimeGridLabel(s + 1));
        Ad1->setCells(kRangeCol, row, range);
        Ad1->setCells(kMedianCol, row, median);
        // A stored target wins over the median; a sieve without one starts at its median.
        Ad1->setCells(kMokuhyoryudoTargetCol, row, stored.isEmpty() ? median : stored);
        ++row;
    }
    CheckBox1->setChecked(d.IMokuhyoRyudo.CyuouMoji);
    Ad1->setCurrentCell(kMokuhyoryudoTargetCol, 1);
    DrawGraph();
}

void TFormMokuhyoryudo::Button1Click()
{
    // The medians take the place of the targets: what was typed since they were shown is dropped only when the
    // user says so (nothing is asked when every target already is its median).
    bool drops = false;
    // The cells are compared as text, so a target "50" against a median "50.0" counts as a
    // difference.
    for (int r = 1; r <= int(sieves_.size()); ++r)
        drops = drops || Ad1->cells(kMokuhyoryudoTargetCol, r) != Ad1->cells(kMedianCol, r);
    // The question comes last, so it is put only in a visible window with changed entries that
    // would be lost. On a refusal the grid stays as it is.
    if (isVisible() && drops && entriesModified() &&
        !platform::UnsavedEntries::ConfirmReplace({QStringLiteral("目標粒度")}, QStringLiteral("中央粒度")))
        return;
    for (int r = 1; r <= int(sieves_.size()); ++r)
        Ad1->setCells(kMokuhyoryudoTargetCol, r, Ad1->cells(kMedianCol, r));
    DrawGraph();
}

// Draws from the cells as they stand, not from the record, so entries not yet stored already show
// in the chart. Without sieves the curves have no points.
void TFormMokuhyoryudo::DrawGraph()
{
    const auto column = [this](int col) {
        QList<TRyudoFDEntry> points;
        for (int r = 1; r <= int(sieves_.size()); ++r)
            points << TRyudoFDEntry{sieves_[size_t(r - 1)] + 1, Ad1->cells(col, r)};
        return points;
    };
    // Four curves come from three columns: the range goes in twice, once solid and once dotted.
    // They stay in curves_, the same data the picture is made from.
    curves_ = {{column(kRangeCol), kCurveSolid},
               {column(kRangeCol), kCurveDots},
               {column(kMedianCol), kCurveDashDot},
               {column(kMokuhyoryudoTargetCol), kCurveSolid}};
    Image1->setPixmap(GradationChartPicture(Image1->size(), curves_));
}

bool TFormMokuhyoryudo::SaveStep()
{
    std::vector<QString> targets;
    for (int r = 1; r <= int(sieves_.size()); ++r)
        targets.push_back(Ad1->cells(kMokuhyoryudoTargetCol, r));
    // Converts the whole column before the record is touched. The loop below reads the result by
    // the same r - 1, so it must hold one entry for each target, in the same order.
    const std::vector<QString> stored = TMokuhyoRyudo::TargetsToStore(targets);

    TIPData &d = PrintHaigoritu().PData;
    for (int r = 1; r <= int(sieves_.size()); ++r) {
        const int s = sieves_[size_t(r - 1)];
        // The range column cannot be edited, so this writes back the text FormShowData read.
        // Sieves that are not listed keep what the record holds for them.
        d.MainRyudo.kikakuti[s] = Ad1->cells(kRangeCol, r);
        d.IMokuhyoRyudo.ChuouRyudo[s] = Ad1->cells(kMedianCol, r);
        d.IMokuhyoRyudo.MokuhyoRyudo[s] = stored[size_t(r - 1)];
    }
    d.IMokuhyoRyudo.CyuouMoji = CheckBox1->isChecked();
    return true;
}
