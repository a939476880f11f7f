/*
 * Runs the design step that lists the mix's materials with the density the calculations use. Each
 * showing sets the texts and titles, takes the rule from the mix record and then has the rows
 * computed from the current material data; a click on another rule repeats only that computation.
 * The grid itself is the working state: the check for missing densities and the saving both read
 * its cells back, so rows must be filled before either runs. Saving checks first and writes to the
 * record afterwards.
 */
#include "calc/mix/TFormSaiyohijyu.h"

#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "calc/StepGrid.h"
#include "calc/mix/DensityChecks.h"
#include "core/SettingsStore.h"
#include "core/SystemInfo.h"
#include "platform/CommandGuard.h"
#include "platform/Grid.h"
#include "record/TPrintHaigoritu.h"
#include "registers/windows/RadioGroup.h"

namespace {

// Rows 0 and 1 hold the titles, so material i (from 0) stands in row 2 + i.
constexpr int kFirstRow = 2;
constexpr int kShownRows = 13; // the title rows and eleven materials; a twelfth is held below them

// Only the exact text "true" turns this on; any other value, "True" included, counts as off.
bool ovenDryInSurfaceDrySlot()
{
    return ReadSettingString(QStringLiteral("PMA_Saiyomitudo")) == QStringLiteral("true");
}

} // namespace

TFormSaiyohijyu::TFormSaiyohijyu(QWidget *parent)
    : TDesignStepForm(parent, QStringLiteral("FormSaiyohijyu"), QStringLiteral("計算に用いる材料の密度"))
{
    RadioGroup1 = new TRadioGroup(QStringLiteral("RadioGroup1"), QStringLiteral("吸水率が１．５％を超える場合の採用条件"),
                                  {QStringLiteral("細・粗骨材の見掛け密度と表乾密度の平均値"),
                                   QStringLiteral("粗骨材のみの見掛け密度と表乾密度の平均値"),
                                   QStringLiteral("細・粗骨材は、見掛け密度を使用"), QStringLiteral("絶乾密度を使用"),
                                   QStringLiteral("細・粗骨材の見掛け密度と絶乾密度の平均値")},
                                  1, this);
    body()->addWidget(RadioGroup1);

    Ad1 = new platform::Grid(this);
    Ad1->setObjectName(QStringLiteral("Ad1"));
    Ad1->setColCount(5);
    Ad1->setRowCount(kShownRows);
    Ad1->setFixedCols(0);
    Ad1->setFixedRows(0);
    Ad1->setEditing(false);
    Ad1->setColWidths(0, 160);
    for (int c = 1; c < 5; ++c)
        Ad1->setColWidths(c, 90);
    Ad1->setRowHeights(0, 36);
    Ad1->setRowHeights(1, 36);
    FitGridToCells(Ad1);
    UseStepGrid(Ad1);
    body()->addWidget(Ad1);

    Button1 = new QPushButton(QStringLiteral("選択データ消去"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setVisible(false);

    platform::OnCommand(RadioGroup1, &TRadioGroup::clicked, this, [this] { AdoptHijyu(); });
}

// A rule clicked but not saved is lost at the next showing, because the refill takes the rule from
// the record again.
void TFormSaiyohijyu::showEvent(QShowEvent *event)
{
    TDesignStepForm::showEvent(event);
    platform::RunCommand([this] { FillFromRecord(); });
}

// The order matters: InitHyo clears the whole grid, so it precedes the loading, and AdoptHijyu
// comes last because it computes with the rule LoadHyo has just selected.
void TFormSaiyohijyu::FillFromRecord()
{
    setRuleTexts();
    InitHyo();
    setWindowTitle(
        StepCaption(QStringLiteral("計算に用いる材料の密度"), mixData().KongoubutuName, 150, QStringLiteral(".G08")));
    LoadHyo();
    AdoptHijyu();
}

bool TFormSaiyohijyu::ShowUnseen()
{
    FillFromRecord();
    return true;
}

// Only the first two rules name the second density by the setting; the other three keep their
// constructor texts.
void TFormSaiyohijyu::setRuleTexts()
{
    const bool ovenDry = ovenDryInSurfaceDrySlot();
    const QString second = ovenDry ? QStringLiteral("絶乾") : QStringLiteral("表乾");
    RadioGroup1->button(0)->setText(QStringLiteral("細・粗骨材の見掛け密度と%1密度の平均値").arg(second));
    RadioGroup1->button(1)->setText(QStringLiteral("粗骨材のみの見掛け密度と%1密度の平均値").arg(second));
}

void TFormSaiyohijyu::InitHyo()
{
    // Merges left by an earlier call are undone first, so that the titles are laid out on plain
    // cells each time.
    Ad1->splitAllCells();
    Ad1->clearAll();
    Ad1->setRowCount(kShownRows);
    Ad1->setCells(0, 0, QStringLiteral("材料名"));
    Ad1->setCells(1, 0, QStringLiteral("密　　　度"));
    Ad1->mergeCells(1, 0, 2, 1);
    Ad1->setCells(3, 0, QStringLiteral("吸水率\n(％)"));
    Ad1->mergeCells(3, 0, 1, 2);
    Ad1->setCells(4, 0, QStringLiteral("計算に用いる\n密度"));
    Ad1->mergeCells(4, 0, 1, 2);
    Ad1->setCells(1, 1, QStringLiteral("見　掛"));
    Ad1->setCells(2, 1, QStringLiteral("表　乾"));
    for (int c = 0; c < Ad1->colCount(); ++c)
        Ad1->setColAlignment(c, Qt::AlignCenter);
}

void TFormSaiyohijyu::ClearHyo()
{
    Ad1->clearRows(kFirstRow, Ad1->rowCount() - 1);
    Ad1->setRowCount(kShownRows);
}

// The grid grows only past eleven materials: 5 rows leave it at 13, while 13 rows need 2 + 13 =
// 15.
void TFormSaiyohijyu::fillRows(const std::vector<TSaiyoHijyuRow> &rows)
{
    ClearHyo();
    // A thirteenth material is shown too, so that "次へ＞" can say it cannot be stored.
    Ad1->setRowCount(std::max(kShownRows, kFirstRow + int(rows.size())));
    int r = kFirstRow;
    for (const TSaiyoHijyuRow &row : rows) {
        Ad1->setCells(0, r, row.name);
        Ad1->setCells(1, r, row.mikake);
        Ad1->setCells(2, r, row.hyokan);
        Ad1->setCells(3, r, row.kyusui);
        Ad1->setCells(4, r, row.hijyu);
        ++r;
    }
}

// The stored rows are shown only until AdoptHijyu replaces them; the selected rule is what carries
// over.
void TFormSaiyohijyu::LoadHyo()
{
    const TISaiyoHijyu &h = mixData().ISaiyoHijyu;
    RadioGroup1->setItemIndex(h.IJoken);
    std::vector<TSaiyoHijyuRow> rows;
    for (int i = 0; i < TSaiyoHijyu::kSlots; ++i)
        rows.push_back({h.IZairyoName[i], h.IMikakeHijyu[i], h.IHyokanHijyu[i], h.IKyusuiritu[i], h.IHijyu[i]});
    fillRows(rows);
}

void TFormSaiyohijyu::AdoptHijyu()
{
    // An index below 0 counts as rule 0, here as in SaveHyo, so the list and the stored rule
    // agree.
    const int rule = std::max(RadioGroup1->itemIndex(), 0);
    fillRows(TSaiyoHijyu::AdoptHijyu(mixData(), rule));
    setColumn2Title();
    // Checked after the rows are filled, since the check reads the grid's cells.
    const QString why = densityMissing();
    SetNextAllowed(why.isEmpty(), why);
}

QString TFormSaiyohijyu::densityMissing() const
{
    // The blend of the design with the densities the list adopts (the last row of a name counts, as GetHijyu
    // reads the stored list).
    std::vector<TBlendDensity> blend = DesignBlend(mixData());
    for (TBlendDensity &m : blend) {
        // Cleared first, so a material absent from the grid counts as having no density. With two
        // rows of one name holding 2.65 and then 2.70, 2.70 remains.
        m.density.clear();
        for (int r = kFirstRow; r < Ad1->rowCount(); ++r)
            if (Ad1->cells(0, r) == m.name)
                m.density = Ad1->cells(4, r).trimmed();
    }
    return BlendDensityMissing(blend, QStringLiteral("理論最大密度"), QStringLiteral("材料の試験値"));
}

// The oven-dry title needs both a named new aggregate and one of the two oven-dry rules.
void TFormSaiyohijyu::setColumn2Title()
{
    const int rule = RadioGroup1->itemIndex();
    bool newAggregate = false;
    for (const auto &k : mixData().SinkotuKikaku)
        newAggregate = newAggregate || !k.SinkotuName.isEmpty();
    const bool ovenDry = newAggregate && (rule == TSaiyoHijyu::OvenDry || rule == TSaiyoHijyu::MeanOvenDry);
    Ad1->setCells(2, 1, ovenDry ? QStringLiteral("絶乾") : QStringLiteral("表　乾"));
}

void TFormSaiyohijyu::SaveHyo()
{
    std::vector<TSaiyoHijyuRow> rows;
    for (int r = kFirstRow; r < Ad1->rowCount(); ++r) {
        TSaiyoHijyuRow row{Ad1->cells(0, r), Ad1->cells(1, r), Ad1->cells(2, r), Ad1->cells(3, r), Ad1->cells(4, r)};
        // Blank rows within the first kSlots are kept, so later rows hold their positions; beyond
        // them only named rows are passed on.
        if (r - kFirstRow >= TSaiyoHijyu::kSlots && row.name.isEmpty())
            continue;
        rows.push_back(row);
    }
    TSaiyoHijyu::Save(mixData(), std::max(RadioGroup1->itemIndex(), 0), rows);
}

bool TFormSaiyohijyu::SaveStep()
{
    // Checked again before anything is written, so a refusal leaves the stored list as it was.
    if (const QString why = densityMissing(); !why.isEmpty())
        throw platform::CommandError(why);
    SaveHyo();
    return true;
}
