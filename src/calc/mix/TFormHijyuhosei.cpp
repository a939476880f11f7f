/*
 * Corrects the blend ratios by the materials' densities in a table whose figures the user may type
 * over, and shows the gradation that results. FillFromRecord computes the table from the
 * materials, compares it with the one adopted earlier and shows one of the two. An edit then
 * recomputes the dependent figures, the combined gradation, the chart and the permission to go on.
 * typed_ remembers the cells the user typed, and filling_ keeps the program's own writes from
 * being counted among them. SaveStep stores the table along with the typed cells, which the next
 * FillFromRecord reads back.
 */
#include "calc/mix/TFormHijyuhosei.h"

#include <memory>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>

#include "calc/mix/BlendGradation.h"
#include "calc/mix/TKotuHaigo.h"
#include "calc/mix/TMokuhyoRyudo.h"
#include "core/EntryKinds.h"
#include "core/NumberText.h"
#include "core/WholeSettings.h"
#include "core/Rounding.h"
#include "core/Sieves.h"
#include "core/SettingsStore.h"
#include "core/SystemInfo.h"
#include "platform/CommandGuard.h"
#include "platform/DelphiFormat.h"
#include "platform/Grid.h"
#include "record/TPrintHaigoritu.h"
#include "registers/windows/RadioGroup.h"

namespace {

// The value of IHosei for a correction that is carried out. It equals the index of "する", which
// lets RadioGroup1Click store the index unchanged.
constexpr int kCorrect = 0;
// Row layout of the hidden grid Ad3. The columns of the blend table use the same layout, so
// kWorkFirstSieveRow is also the offset of their first passing.
constexpr int kWorkNameRow = 0;
constexpr int kWorkRatioRow = 1;
constexpr int kWorkFirstSieveRow = 2;

} // namespace

// The signals are connected at the very end, so nothing written while the controls are set up can
// reach the handlers.
TFormHijyuhosei::TFormHijyuhosei(QWidget *parent)
    : TDesignStepForm(parent, QStringLiteral("FormHijyuhosei"), QStringLiteral("比重補正"))
{
    auto *top = new QHBoxLayout;
    RadioGroup1 = new TRadioGroup(QStringLiteral("RadioGroup1"), QStringLiteral("密度補正を"),
                                  {QStringLiteral("する"), QStringLiteral("しない")}, 2, this);
    CheckBox1 = new QCheckBox(QStringLiteral("見掛密度を使用する"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    top->addWidget(RadioGroup1);
    top->addWidget(CheckBox1);
    top->addStretch();
    body()->addLayout(top);

    Ad1 = new platform::Grid(this);
    Ad1->setObjectName(QStringLiteral("Ad1"));
    Ad1->setColCount(THijyuHosei::kSlots);
    Ad1->setRowCount(THijyuHosei::kRows);
    Ad1->setFixedCols(1);
    Ad1->setFixedRows(1);
    Ad1->setEditing(true);
    Ad1->setColWidths(0, 80);
    for (int c = 1; c < THijyuHosei::kSlots; ++c)
        Ad1->setColWidths(c, 76);
    FitGridToCells(Ad1);
    UseStepGrid(Ad1);
    // Ratios, densities, products and corrected ratios, which "次へ＞" adopts as they stand: numbers no less than
    // zero, named by their row and material ("①配合比 砕石6号").
    Ad1->setNumberCells([](int, int row) { return row >= 1; }, {},
                        KindRule(EntryKind::Decimal, platform::kNonNegative));
    body()->addWidget(Ad1);

    auto *rule = new QLabel(QStringLiteral("＊密度補正後の配合率計算は　①×②/[①×②の合計]×100にて行う"), this);
    rule->setObjectName(QStringLiteral("Label1"));
    body()->addWidget(rule);

    auto *kept = new QHBoxLayout;
    KeptNote = new QLabel(this);
    KeptNote->setObjectName(QStringLiteral("KeptNote"));
    KeptNote->setWordWrap(true);
    KeptNote->setStyleSheet(QStringLiteral("color: #c00000;"));
    Button1 = new QPushButton(QStringLiteral("入力した表に戻す"), this);
    Button1->setVisible(false);
    Button1->setObjectName(QStringLiteral("Button1"));
    kept->addWidget(KeptNote, 1);
    kept->addWidget(Button1);
    body()->addLayout(kept);

    Ad2 = new platform::Grid(this);
    Ad2->setObjectName(QStringLiteral("Ad2"));
    Ad2->setColCount(3);
    Ad2->setRowCount(20);
    Ad2->setFixedCols(1);
    Ad2->setFixedRows(1);
    Ad2->setEditing(false);
    Ad2->setColWidths(0, 60);
    Ad2->setColWidths(1, 80);
    Ad2->setColWidths(2, 80);
    FitGridToCells(Ad2);

    Ad3 = new platform::Grid(this);
    Ad3->setObjectName(QStringLiteral("Ad3"));
    Ad3->setVisible(false);
    UseStepGrid(Ad3);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(400, 340);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(Ad2);
    bottom->addWidget(Image1, 0, Qt::AlignTop);
    bottom->addStretch();
    body()->addLayout(bottom);

    // The signal gives the row first, while tableEdited takes the column first. It is also sent
    // for cells the program writes, which tableEdited tells apart by filling_.
    platform::OnCommand(Ad1, &QTableWidget::cellChanged, this, [this](int row, int col) { tableEdited(col, row); });
    // clicked is sent for the user's clicks and not for setChecked, so FillFromRecord can set the
    // tick without starting a second calculation.
    platform::OnCommand(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    platform::OnCommand(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    platform::OnCommand(RadioGroup1, &TRadioGroup::clicked, this, [this](int index) { RadioGroup1Click(index); });
}

// Each showing fills the window from the record again, so figures typed but not adopted by then
// are replaced.
void TFormHijyuhosei::showEvent(QShowEvent *event)
{
    TDesignStepForm::showEvent(event);
    platform::RunCommand([this] {
        FillFromRecord();
        ShowWholePage();
    });
}

// Names a cell by its material and row, not by its column, so the entry is still found when the
// materials change places. Row 2 of 砕石6号 gives "HijyuhoseiTyped/砕石6号/2". Columns with the same
// name share one key.
QString TFormHijyuhosei::TypedKey(const QString &material, int row)
{
    return QStringLiteral("HijyuhoseiTyped/%1/%2").arg(material).arg(row);
}

// Shows the computed table first and then decides whether the adopted one takes its place. unseen
// is passed on to the question and kept for SaveStep, which then leaves the record of typed cells
// alone.
void TFormHijyuhosei::FillFromRecord(bool unseen)
{
    unseen_ = unseen;
    const TIPData &d = mixData();
    setWindowTitle(QStringLiteral("密度補正：") + d.KongoubutuName.str() + QStringLiteral(".G05"));
    RadioGroup1->setItemIndex(d.IHijyuHosei.IHosei == kCorrect ? 0 : 1);
    // Has to precede HoseiKeisan, which reads the tick itself and not the record.
    CheckBox1->setChecked(d.IHijyuHosei.IMikakeFlg);
    ClearHoseiGrid();
    SetHoseiTitle();
    Image1->setPixmap(GradationChartPicture(Image1->size(), {}));
    HoseiKeisan();
    // Runs before the table is read back as fresh, so a density brought over here counts as part
    // of the computed table and raises no question.
    keepTypedDensities();
    // A table adopted with figures the user typed over the computation is not replaced without a word: the window
    // says which of them the computation from the materials gives otherwise, and "入力した表に戻す" shows the table
    // as adopted.
    const TDesignStamps &stamps = PrintHaigoritu().Stamps;
    // Without figures of the user's own this is an empty table. The loops below then find nothing,
    // kept_ stays empty, and no note, button or question appears.
    const THijyuHosei::Table stored =
        stamps.holdsOwnFigures(TDesignStep::Hijyuhosei) ? storedTable() : THijyuHosei::Table{};
    QStringList differing, typed, computed;
    const THijyuHosei::Table fresh = HoseiGrid();
    const auto cellName = [](const THijyuHosei::Column &column, int r) {
        return THijyuHosei::Titles()[size_t(r)] + QLatin1Char(' ') + column[THijyuHosei::NameRow];
    };
    // The cells the user typed when the table was adopted, where the design knows them: the table kept is the one
    // computed from the materials now with those entries in it, and only they are asked about, each with the value
    // the computation puts in its place (a material's density changed in its register since is taken as it is now).
    typed_.clear();
    keptTyped_.clear();
    // Column 0 holds the row titles and the name row is no figure, so the loops start at column 1
    // and at the ratio row.
    for (size_t c = 1; c < stored.size(); ++c)
        for (int r = THijyuHosei::RatioRow; r < THijyuHosei::kRows; ++r)
            if (stamps.answeredFor(TypedKey(stored[c][THijyuHosei::NameRow], r), stored[c][size_t(r)]))
                typed_.insert({stored[c][THijyuHosei::NameRow], r});
    // The overlay uses one column index for both tables, which is why they must have the same
    // number of columns.
    if (!typed_.empty() && fresh.size() == stored.size()) {
        kept_ = fresh;
        // Puts the typed cells of the given rows into kept_ and, if there were any, recomputes
        // what depends on them. For ratio and density together one recomputation from the density
        // row is enough, as both rows are complete by then.
        const auto overlay = [&](int from, int to) {
            bool any = false;
            for (size_t c = 1; c < stored.size(); ++c)
                for (int r = from; r <= to; ++r)
                    if (typed_.count({stored[c][THijyuHosei::NameRow], r})) {
                        kept_[c][size_t(r)] = stored[c][size_t(r)];
                        any = true;
                    }
            if (any)
                THijyuHosei::Recompute(mixData(), kept_, from == THijyuHosei::RatioRow ? THijyuHosei::DensityRow : from,
                                       CheckBox1->isChecked());
        };
        // The passes go from the inputs to the results. A typed product or corrected ratio is thus
        // put in after the figures above it have been recomputed, and that recomputation cannot
        // overwrite it.
        overlay(THijyuHosei::RatioRow, THijyuHosei::DensityRow);
        overlay(THijyuHosei::ProductRow, THijyuHosei::ProductRow);
        overlay(THijyuHosei::CorrectedRow, THijyuHosei::CorrectedRow);
        // Names a typed cell only if the computation now gives another value, for example "①配合比
        // 砕石6号 30（計算 28）". typed and computed receive the two sides of the question in the same
        // order.
        for (size_t c = 1; c < stored.size(); ++c)
            for (int r = THijyuHosei::RatioRow; r < THijyuHosei::kRows; ++r)
                if (typed_.count({stored[c][THijyuHosei::NameRow], r}) &&
                    KeptValueDiffers(stored[c][size_t(r)], fresh[c][size_t(r)])) {
                    const QString cell = cellName(stored[c], r);
                    differing << QStringLiteral("%1 %2（計算 %3）").arg(cell, stored[c][size_t(r)], fresh[c][size_t(r)]);
                    typed << cell + QLatin1Char(' ') + stored[c][size_t(r)];
                    computed << cell + QLatin1Char(' ') + fresh[c][size_t(r)];
                }
    } else {
        // A table adopted before the design knew its typed cells: the figures that differ, as typed.
        kept_ = stored;
        // The two tables may differ in width here, so the comparison ends with the narrower one.
        for (size_t c = 1; c < kept_.size() && c < fresh.size(); ++c)
            for (int r = THijyuHosei::RatioRow; r < THijyuHosei::kRows; ++r)
                if (kept_[c][size_t(r)] != fresh[c][size_t(r)]) {
                    const QString cell = cellName(kept_[c], r);
                    differing << QStringLiteral("%1 %2（計算 %3）").arg(cell, kept_[c][size_t(r)], fresh[c][size_t(r)]);
                    // The question names the figures typed (①×② follows from them).
                    if (r != THijyuHosei::ProductRow && typed.size() < 6) {
                        typed << cell + QLatin1Char(' ') + kept_[c][size_t(r)];
                        computed << cell + QLatin1Char(' ') + fresh[c][size_t(r)];
                    }
                }
    }
    // From here on a filled kept_ means that there is a table to go back to. The button, the
    // question and Button1Click all go by it.
    if (differing.isEmpty())
        kept_.clear();
    // The notes name six cells at most, however many differ.
    keptNames_ = typed.mid(0, 6).join(QStringLiteral("、"));
    KeptNote->setText(differing.isEmpty()
                          ? QString()
                          : QStringLiteral("前に「次へ＞」で採用した表の入力した値は、材料の値から計算し直した表と違います: %1"
                                           "\nその表に戻すには「入力した表に戻す」を押してください。")
                                .arg(differing.mid(0, 6).join(QStringLiteral("、"))));
    Button1->setVisible(!kept_.empty());
    // The computation does not replace the adopted figures unasked: いいえ shows the table as adopted.
    if (!kept_.empty()) {
        const QString adopted = typed.join(QStringLiteral("、"));
        // KeptValue returns the text of the side chosen. If that is the text of the adopted
        // figures, the adopted table is shown.
        if (KeptValue({QStringLiteral("HijyuhoseiTable"), QStringLiteral("密度補正の表に入力した値"),
                       QStringLiteral("材料の値"), QString()},
                      adopted, computed.join(QStringLiteral("、")), unseen) == adopted.trimmed()) {
            // keptTyped_ is still empty at this point, so Button1Click leaves typed_ as it was
            // collected above.
            Button1Click();
            return;
        }
    }
    // The table computed from the materials is shown: nothing in it is typed ("入力した表に戻す" brings them back).
    keptTyped_ = std::move(typed_);
    // A container that has been moved from may still hold anything, so it is emptied explicitly
    // before new entries are recorded in it.
    typed_.clear();
    RefreshGoseiRyudo();
    checkNext();
}

// Puts the adopted table back in place of the computed one and hides the button. It does nothing
// when no such table is kept.
void TFormHijyuhosei::Button1Click()
{
    if (kept_.empty())
        return;
    // Brings back the typed cells that belong to this table, so that SaveStep records them again.
    // If none are known, typed_ stays as it is.
    if (!keptTyped_.empty())
        typed_ = keptTyped_;
    showTable(kept_);
    KeptNote->setText(keptNames_.isEmpty()
                          ? QStringLiteral("前に「次へ＞」で採用した、入力した値のある表です。")
                          : QStringLiteral("前に「次へ＞」で採用した、入力した値のある表です（入力した値: %1）。")
                                .arg(keptNames_));
    Button1->setVisible(false);
    RefreshGoseiRyudo();
    checkNext();
}

// An empty result means there is nothing to compare with. It comes back when a material is
// missing, added, renamed or moved, and also when no "合計" column is found.
THijyuHosei::Table TFormHijyuhosei::storedTable() const
{
    // The stored table as far as its "合計" column, when its materials are those of the blend now, in its order.
    const TIPData &d = mixData();
    const std::vector<THijyuHosei::BlendEntry> blend = THijyuHosei::BlendOf(d);
    const THijyuHosei::Table stored = THijyuHosei::StoredTable(d);
    THijyuHosei::Table table;
    for (int c = 0; c < THijyuHosei::kSlots; ++c) {
        const THijyuHosei::Column &column = stored[size_t(c)];
        table.push_back(column);
        if (c == 0)
            continue;
        // The total has to follow directly after the last material: with three materials it stands
        // in column 4, and the table returned has five columns, the titles included.
        if (column[THijyuHosei::NameRow] == QStringLiteral("合計"))
            return size_t(c) == blend.size() + 1 ? table : THijyuHosei::Table{};
        if (size_t(c) > blend.size() || blend[size_t(c) - 1].name != column[THijyuHosei::NameRow])
            return {};
    }
    return {};
}

// Carries densities typed earlier into the computed table where the materials give none, then
// recomputes from the density row and shows the result.
void TFormHijyuhosei::keepTypedDensities()
{
    // Only a table adopted with figures of the user's own, from the inputs the design has now: a density the
    // materials gave before it was taken away is no entry (the table is then out of date).
    const TDesignStamps &stamps = PrintHaigoritu().Stamps;
    // Both conditions have to hold: the adopted table contains figures of the user's own, and the
    // fingerprint of the step's inputs is still the one noted at adoption.
    if (!stamps.holdsOwnFigures(TDesignStep::Hijyuhosei) ||
        stamps.of(TDesignStep::Hijyuhosei) !=
            DesignStepInputFingerprint(*MixRecordAsFileKeepsIt(mixData()), TDesignStep::Hijyuhosei))
        return;
    const THijyuHosei::Table stored = storedTable();
    THijyuHosei::Table table = HoseiGrid();
    bool kept = false;
    for (size_t c = 1; c < stored.size() && c < table.size(); ++c) {
        const QString &name = stored[c][THijyuHosei::NameRow];
        const QString &density = stored[c][THijyuHosei::DensityRow];
        // A density is taken over only into a blank cell of the same material in the same column.
        // One that the materials do give is never replaced by the stored one.
        if (name.isEmpty() || name == QStringLiteral("合計") || table[c][THijyuHosei::NameRow] != name ||
            !table[c][THijyuHosei::DensityRow].trimmed().isEmpty() || density.trimmed().isEmpty())
            continue;
        table[c][THijyuHosei::DensityRow] = density;
        kept = true;
    }
    if (!kept)
        return;
    THijyuHosei::Recompute(mixData(), table, THijyuHosei::DensityRow, CheckBox1->isChecked());
    showTable(table);
}

// Does the same work as a showing, but marks it as unseen, so a SaveStep that follows neither adds
// nor removes notes of typed cells.
bool TFormHijyuhosei::ShowUnseen()
{
    FillFromRecord(true);
    return true;
}

void TFormHijyuhosei::SetHoseiTitle()
{
    // The rollback restores the earlier value on every way out, an exception included, so a caller
    // that had already set the flag keeps it set.
    const QScopedValueRollback<bool> writing(filling_, true);
    const THijyuHosei::Column titles = THijyuHosei::Titles();
    for (int r = 0; r < THijyuHosei::kRows; ++r)
        Ad1->setCells(0, r, titles[size_t(r)]);
}

// The titles go as well, so the callers set them again straight afterwards.
void TFormHijyuhosei::ClearHoseiGrid()
{
    const QScopedValueRollback<bool> writing(filling_, true);
    Ad1->clearAll();
    Ad1->setColCount(THijyuHosei::kSlots);
}

// Computes the whole table from the record's blend, with the density choice taken from the tick as
// it stands. The result goes into the grid only; the record is not changed here.
void TFormHijyuhosei::HoseiKeisan()
{
    const TIPData &d = mixData();
    showTable(THijyuHosei::HoseiTable(d, THijyuHosei::BlendOf(d), {CheckBox1->isChecked(), THijyuHosei::MethodSetting()}));
}

void TFormHijyuhosei::showTable(const THijyuHosei::Table &table)
{
    // Without this flag each cell written would count as an entry of the user's, and tableEdited
    // would call showTable again from inside this loop.
    const QScopedValueRollback<bool> writing(filling_, true);
    // At least two columns, so that one remains beside the fixed title column even for an empty
    // table.
    Ad1->setColCount(std::max(int(table.size()), 2));
    for (int c = 0; c < int(table.size()); ++c)
        for (int r = 0; r < THijyuHosei::kRows; ++r)
            Ad1->setCells(c, r, table[size_t(c)][size_t(r)]);
    // The material names and values show whole in this platform's font.
    Ad1->widenColsToTexts();
    FitGridToCells(Ad1);
}

// Takes one entry of the user's: notes the cell, recomputes from the edited row and renews
// everything shown from the result. Cells the program writes and the titles are passed over.
void TFormHijyuhosei::tableEdited(int col, int row)
{
    if (filling_ || col < 1 || row < 1)
        return;
    typed_.insert({Ad1->cells(col, THijyuHosei::NameRow), row});
    THijyuHosei::Table table = HoseiGrid();
    // Anything less than titles, one material and the total is no table to recompute.
    if (table.size() < 3)
        return;
    THijyuHosei::Recompute(mixData(), table, row, CheckBox1->isChecked());
    showTable(table);
    RefreshGoseiRyudo();
    checkNext();
}

// Judges the table as it is in the grid, edits included, and SaveStep puts the same question again
// before it stores anything.
void TFormHijyuhosei::checkNext()
{
    const QString why = THijyuHosei::Refusal(HoseiGrid(), RadioGroup1->itemIndex() == 0);
    SetNextAllowed(why.isEmpty(), why);
}

// Takes the title column along, so a column index means the same in this table, in the grid and in
// the stored table.
THijyuHosei::Table TFormHijyuhosei::HoseiGrid() const
{
    THijyuHosei::Table table;
    for (int c = 0; c < Ad1->colCount(); ++c) {
        THijyuHosei::Column column;
        for (int r = 0; r < THijyuHosei::kRows; ++r)
            column[size_t(r)] = Ad1->cells(c, r);
        table.push_back(column);
    }
    return table;
}

// The other kind of density changes the basis of the table, so it is computed anew as a whole and
// the computed figures replace those typed into it. The correction choice is read back from the
// record, where RadioGroup1Click has put it.
void TFormHijyuhosei::CheckBox1Click()
{
    ClearHoseiGrid();
    SetHoseiTitle();
    RadioGroup1->setItemIndex(mixData().IHijyuHosei.IHosei == kCorrect ? 0 : 1);
    HoseiKeisan();
    RefreshGoseiRyudo();
    checkNext();
}

void TFormHijyuhosei::RadioGroup1Click(int index)
{
    // This choice goes into the record at once, whereas the tick and the table wait for SaveStep.
    mixData().IHijyuHosei.IHosei = index;
    RefreshGoseiRyudo();
    checkNext();
}

// Combines the materials' gradations with the corrected ratios from Ad1 and fills Ad2, the hidden
// Ad3 and the chart. Ad1 has to be complete before the call.
void TFormHijyuhosei::RefreshGoseiRyudo()
{
    const TIPData &d = mixData();
    sieves_ = ListedSieves(d);
    const int sieveCount = int(sieves_.size());
    // The blend table as the blend window builds it from the materials, without touching the record's.
    auto work = std::make_unique<TIPData>(d);
    if (d.INarabekaeCheck)
        TKotuHaigo::SetData2(*work);
    else
        TKotuHaigo::SetData(*work);
    const auto &grid = work->IKotuhaigo.IGrid1;
    int materials = 0;
    // Counts names up to the first empty one. The limit is tested first, so the index never goes
    // past the ninth column.
    while (materials < 9 && !grid[materials][0].isEmpty())
        ++materials;

    Ad3->clearAll();
    Ad3->setColCount(materials + 1);
    // Leaves room for one sieve row below name and ratio even when no sieve is listed.
    Ad3->setRowCount(std::max(sieveCount + kWorkFirstSieveRow, 3));
    Ad3->setCells(0, kWorkNameRow, QStringLiteral("骨材名"));
    Ad3->setCells(0, kWorkRatioRow, QStringLiteral("配合率"));
    Ad2->clearAll();
    Ad2->setRowCount(std::max(sieveCount + 1, 2));
    Ad2->setCells(1, 0, QStringLiteral("合成粒度"));
    Ad2->setCells(2, 0, QStringLiteral("目標粒度"));
    for (int r = 0; r < sieveCount; ++r) {
        const QString label = GetFuruimeGridLabel(sieves_[size_t(r)] + 1);
        Ad3->setCells(0, kWorkFirstSieveRow + r, label);
        Ad2->setCells(0, r + 1, label);
        Ad2->setCells(2, r + 1, work->IKotuhaigo.IGrid2[1][r].str());
    }

    const TBlendDecimals dec = BlendDecimalsOf(BlendDecimalsSetting());
    std::vector<TBlendColumn> columns;
    // Ratio and passings are brought together by column number, so the correction table and the
    // blend table have to list the materials in the same order.
    for (int c = 1; c <= materials; ++c) {
        TBlendColumn column;
        // The corrected ratios, whichever choice "密度補正を" shows.
        column.ratio = Ad1->cells(c, THijyuHosei::CorrectedRow);
        Ad3->setCells(c, kWorkNameRow, grid[c - 1][0].str().trimmed());
        Ad3->setColors(c, kWorkRatioRow, QColor(Qt::cyan));
        for (int r = 0; r < sieveCount; ++r) {
            column.passing.push_back(grid[c - 1][kWorkFirstSieveRow + r].str());
            Ad3->setCells(c, kWorkFirstSieveRow + r, column.passing.back());
        }
        // Only the text shown in Ad3 is rounded. The combined gradation below works with the ratio
        // as it stands in Ad1.
        Ad3->setCells(c, kWorkRatioRow,
                      platform::FormatFloat(dec.mask, RoundKeta(dec.decimals, StrToFloatOrZero(column.ratio))));
        columns.push_back(column);
    }
    std::vector<QString> targets;
    for (int r = 0; r < sieveCount; ++r)
        targets.push_back(work->IKotuhaigo.IGrid2[1][r].str());
    const std::vector<QString> texts =
        CombinedGradationTexts(CombinedGradation(columns, sieveCount, dec.decimals), targets, d.IRyudoJyogai, dec);
    for (int r = 0; r < sieveCount; ++r)
        Ad2->setCells(1, r + 1, texts[size_t(r)]);

    // The chart is drawn from the texts just written to Ad2, so both show the same rounded
    // figures.
    curves_ = BlendChartCurves(d, sieves_, texts);
    Image1->setPixmap(GradationChartPicture(Image1->size(), curves_));
}

void TFormHijyuhosei::SaveHosei()
{
    THijyuHosei::SaveHosei(mixData(), RadioGroup1->itemIndex() == 0 ? kCorrect : 1, HoseiGrid(),
                           CheckBox1->isChecked());
}

// Makes both checks before the first write, so a refused table leaves the record and the stamps as
// they were. The refusals are thrown as command errors carrying the text for the user.
bool TFormHijyuhosei::SaveStep()
{
    const THijyuHosei::Table table = HoseiGrid();
    // A total column is the sign of a finished calculation; storedTable later looks for the same
    // column when it reads the table back.
    bool complete = false;
    for (size_t c = 1; c < table.size(); ++c)
        complete = complete || table[c][THijyuHosei::NameRow] == QStringLiteral("合計");
    if (!complete)
        throw platform::CommandError(QStringLiteral("密度補正の計算ができていません。\n骨材配合率を確認してください。"));
    if (const QString why = THijyuHosei::Refusal(table, RadioGroup1->itemIndex() == 0); !why.isEmpty())
        throw platform::CommandError(why);
    SaveHosei();
    HijyuHosei().Adopt(table, RadioGroup1->itemIndex() == 0);
    // The design keeps which cells were typed (with the value stored), so that a later showing asks about them alone;
    // a computation unseen types nothing.
    if (!unseen_) {
        TDesignStamps &stamps = PrintHaigoritu().Stamps;
        // Goes through each cell and either notes it or removes its note. A cell typed for an
        // earlier adoption but computed this time thus loses its old note and is not asked about
        // again.
        for (size_t c = 1; c < table.size(); ++c)
            for (int r = THijyuHosei::RatioRow; r < THijyuHosei::kRows; ++r) {
                const QString &name = table[c][THijyuHosei::NameRow];
                if (typed_.count({name, r}))
                    stamps.setAnswered(TypedKey(name, r), table[c][size_t(r)], true);
                else
                    stamps.forgetAnswer(TypedKey(name, r));
            }
    }
    return true;
}
