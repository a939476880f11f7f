/*
 * Keeps an editable table of blend shares and weighed masses in step with a working copy of the
 * record, so that a visit can be dropped without trace. A showing loads Work and Order from the
 * mix record, fills the grids and computes everything once. After that, edits, switches and
 * buttons go through compute(), which reads the cells into Work, runs sitemix::TGenbaHaigoHyo on
 * it and writes the result back to the cells. Changes to the weighing order live in the cells of
 * Ad2 until ReadWeighingOrder takes them into Order. Leaving with mrOk hands both to the record,
 * together with the binder content for the Marshall step.
 */
#include "calc/sitemix/TFormGenbaHaigoHyo2.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstring>

#include "calc/marshall/TFormMrs.h"
#include "calc/sitemix/HaigoHyoGrid.h"
#include "core/NumberText.h"
#include "core/SystemInfo.h"
#include "core/windows/RadioGroup.h"
#include "platform/CommandGuard.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/GridClipboardMenu.h"
#include "record/TPrintHaigoritu.h"

using sitemix::kHaigoHyoFirstRow;

namespace {

constexpr int kMarshallTopRow = 70; // the plant trial mix's rows of the Marshall window's specimen grid

} // namespace

TFormGenbaHaigoHyo2::TFormGenbaHaigoHyo2(QWidget *parent)
    : TDesignStepForm(parent, QStringLiteral("FormGenbaHaigoHyo2"), QStringLiteral("現場配合表"))
{
    using platform::NewControl;
    BackButton->setObjectName(QStringLiteral("BitBtn1"));
    NextButton->setObjectName(QStringLiteral("BitBtn2"));
    CloseButton->setObjectName(QStringLiteral("BitBtn3"));
    setClientSize(820, 720);

    auto *top = new QHBoxLayout;
    Label1 = NewControl<QLabel>(this, QStringLiteral("Label1"), QStringLiteral("現場配合表"));
    BitBtn4 = NewControl<QPushButton>(this, QStringLiteral("BitBtn4"), QStringLiteral("再計算"));
    top->addWidget(Label1);
    top->addStretch();
    top->addWidget(BitBtn4);
    body()->addLayout(top);

    // This call sets Ad1 and Ad2, so everything that uses the grids, from the entry rule to the
    // popup menu and the signal connections, has to come after it.
    sitemix::NewHaigoHyoGrids(this, body(), true, Ad1, Ad2);
    // Of the table only the asphalt's ② is typed: every other figure follows from the hot bins, the laboratory mix
    // and that share, and each computation (an edit, 再計算, every showing) writes it afresh, so a value typed there
    // would be dropped unseen.
    Ad1->setEntryCells([this](int col, int row) {
        // The name is read from the record at every query, so the editable row follows the mix on
        // show and not the one present at construction. Without the check for an empty name, rows
        // with a blank first cell would match it and become editable.
        const QString asphalt = PrintMixData().AsKikaku.AsfaltName.str();
        return col == 2 && row >= kHaigoHyoFirstRow && !asphalt.isEmpty() && Ad1->cells(0, row) == asphalt;
    });

    const QStringList yesNo{QStringLiteral("Yes"), QStringLiteral("No")};
    RadioGroup1 = new TRadioGroup(QStringLiteral("RadioGroup1"), QStringLiteral("再生のみで累積"), yesNo, 2, this);
    RadioGroup2 = new TRadioGroup(QStringLiteral("RadioGroup2"), QStringLiteral("アス+改質+添加"), yesNo, 2, this);
    RadioGroup3 = new TRadioGroup(QStringLiteral("RadioGroup3"), QStringLiteral("石粉累計"), yesNo, 2, this);
    auto *switches = new QHBoxLayout;
    for (TRadioGroup *g : {RadioGroup1, RadioGroup2, RadioGroup3})
        switches->addWidget(g);
    switches->addStretch();
    body()->addLayout(switches);
    CheckBox1 = NewControl<QCheckBox>(this, QStringLiteral("CheckBox1"),
                                      QStringLiteral("添加材料のAS計量値に対しての配合率を追加する(混合物配合)"));
    CheckBox2 = NewControl<QCheckBox>(this, QStringLiteral("CheckBox2"), QStringLiteral("顔料の計算を比率で算出する(F/A時)"));
    CheckBox3 = NewControl<QCheckBox>(this, QStringLiteral("CheckBox3"),
                                      QStringLiteral("印刷時、「記録質量」を「計量質量」に変更する"));
    for (QCheckBox *b : {CheckBox1, CheckBox2, CheckBox3})
        body()->addWidget(b);

    PopupMenu1 = platform::AddGridClipboardMenu(
        Ad1, {QStringLiteral("PopupMenu1"), QStringLiteral("C1"), QStringLiteral("X1"), QStringLiteral("V1"),
              QStringLiteral("D1")});

    using platform::OnCommand;
    OnCommand(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    // Both boxes go through the recalculate button, so ticking one also returns the asphalt to the
    // laboratory value. They react to clicked, which setChecked does not emit, so FormShow can set
    // the boxes without starting a computation.
    OnCommand(CheckBox1, &QCheckBox::clicked, this, [this] { BitBtn4->click(); });
    OnCommand(CheckBox2, &QCheckBox::clicked, this, [this] { BitBtn4->click(); });
    OnCommand(RadioGroup1, &TRadioGroup::clicked, this, [this] { RadioGroupClick(1); });
    OnCommand(RadioGroup2, &TRadioGroup::clicked, this, [this] { RadioGroupClick(2); });
    OnCommand(RadioGroup3, &TRadioGroup::clicked, this, [this] { RadioGroupClick(3); });
    OnCommand(Ad1, &platform::Grid::editingDone, this, [this] { Ad1EditingDone(); });
    OnCommand(Ad1, &platform::Grid::gridEnter, this, [this] { SetImeOff(this); });
    OnCommand(Ad2, &platform::Grid::gridEnter, this, [this] { SetImeOff(this); });
    OnCommand(Ad2, &platform::Grid::rightClickCell, this, [this](int, int row) { Ad2RightClick(row); });
}

// The pigment choice is taken from CheckBox2 itself and not from Work.IGanryoKeisanFlg, so a
// computation follows the box as it stands at that moment.
sitemix::TSiteTableOptions TFormGenbaHaigoHyo2::options() const
{
    return sitemix::TSiteTableOptions::FromSettings(PrintMixData(), CheckBox2->isChecked());
}

// The cap of 19 is the length of Order: every material row needs a place in the weighing order.
int TFormGenbaHaigoHyo2::materialCount() const
{
    return std::min(int(sitemix::HaigoHyoMaterials(PrintMixData()).size()), 19);
}

// The grid is read first, so that typed cells are part of the computation, and is rewritten last
// from Work. Order is used as it stands; a caller that wants the swaps made in Ad2 to count calls
// ReadWeighingOrder before this.
template <class Fn> void TFormGenbaHaigoHyo2::compute(Fn fn)
{
    gridToWork();
    sitemix::TGenbaHaigoHyo table(PrintMixData(), Work, Order, options());
    fn(table);
    workToGrid();
}

// Lines are matched to the rows of Work by material name, not by position. A line without a name
// is skipped, a line whose name Work lacks has no effect, and the first row of that name takes the
// values. Rows of Work that no line names keep what they had.
void TFormGenbaHaigoHyo2::gridToWork()
{
    for (const sitemix::THaigoHyoLine &line : sitemix::HaigoHyoRows(Ad1)) {
        for (auto &row : Work.IRow) {
            if (line.Name.isEmpty() || row.IName.str() != line.Name)
                continue;
            row.IHaigoA = line.V[0];
            row.IHaigoB = line.V[1];
            row.IKongoHaigo = line.V[2];
            row.IKeijuryo = line.V[3];
            row.IKijuryo = line.V[4];
            break;
        }
    }
}

void TFormGenbaHaigoHyo2::workToGrid()
{
    sitemix::THaigoHyoLine total;
    const std::vector<sitemix::THaigoHyoLine> lines = sitemix::BlockLines(Work, &total);
    sitemix::ShowHaigoHyoRows(Ad1, lines, total);
}

void TFormGenbaHaigoHyo2::showEvent(QShowEvent *event)
{
    TDesignStepForm::showEvent(event);
    platform::RunCommand([this] {
        FormShow();
        // The table has a row for each material of the mix only now.
        ShowWholePage();
    });
}

bool TFormGenbaHaigoHyo2::ShowUnseen()
{
    FormShow(true);
    return true;
}

// The order of steps matters. Work and the titles come first, then the rows go into the grid,
// because compute() reads the grid back. The switches and boxes are set before RecalcAll, since
// options() looks at CheckBox2. The chosen asphalt share is applied last, on top of the fully
// computed table.
void TFormGenbaHaigoHyo2::FormShow(bool unseen)
{
    const TIPData &d = PrintMixData();
    // The asphalt's ② the table stored (typed at a showing before) is kept unless the user takes the laboratory's;
    // unseen, the table is computed from the laboratory's.
    const QString asphalt = d.AsKikaku.AsfaltName.str();
    // Stays empty when the asphalt has no name or the stored table has no row for it. If several
    // rows bear the name, the last one counts.
    QString storedB;
    for (const auto &row : d.IGenbaHaigoHyo[0].IRow)
        if (!asphalt.isEmpty() && row.IName.str() == asphalt)
            storedB = row.IHaigoB.str();
    const QString asphaltB =
        KeptValue({QStringLiteral("GenbaHaigoHyoAsHaigoB"), QStringLiteral("現場配合表の「%1」の②配合(B)").arg(asphalt),
                   QStringLiteral("室内配合"), QStringLiteral(" ％")},
                  storedB, d.ISitunai.IAsfalt.Soto.str(), unseen);
    setWindowTitle(d.KongoubutuName.str() + QStringLiteral(".G14"));
    Work = d.IGenbaHaigoHyo[0];
    // The number of bytes is that of the record's field, so Order must stay at least as large as
    // IJunban.
    std::memcpy(Order.data(), &d.IKeiryoJun.IJunban, sizeof d.IKeiryoJun.IJunban); // a packed int array
    // A first pick left over from an earlier showing must not be completed by the first right
    // click of this one.
    Picked = false;
    MakeTitles();
    {
        // The rows of the record's table, rebuilt for the mix's materials, before the grid is read back.
        sitemix::TGenbaHaigoHyo table(d, Work, Order, options());
        table.BuildRows();
    }
    // The first compute() in RecalcAll reads these cells back into Work. The freshly loaded rows
    // must therefore be in the grid by now, or cells left from before could overwrite them.
    workToGrid();
    ShowWeighingOrder();
    RadioGroup1->setItemIndex(Work.IRuikeiSaiseiNomi);
    RadioGroup2->setItemIndex(Work.IRuikeiAs);
    RadioGroup3->setItemIndex(Work.IRuikeiIsiko);
    // An empty field and the exact text "False" mean off; any other text means on. The comparison
    // is case-sensitive, so "false" would count as on.
    const auto flag = [](const platform::ShortStr<8> &f) { return !f.isEmpty() && f.str() != QStringLiteral("False"); };
    CheckBox1->setChecked(flag(Work.ITenkaZairyoTuika));
    CheckBox2->setChecked(flag(Work.IGanryoKeisanFlg));
    RecalcAll();
    // Order takes over the column as it is shown, where entries below 1 stand as 1, before the
    // recorded masses are totalled again.
    ReadWeighingOrder();
    compute([&](sitemix::TGenbaHaigoHyo &t) {
        t.ApplyAsphaltBlendB(asphaltB);
        t.CalcRecordedTotal();
    });
    CheckBox3->setChecked(d.KirokuMoji);
}

// Column 0 gets the material names here, and ShowWeighingOrder later reads them from there to
// build a default order, so this has to run before it. The heading of the mixture column changes
// with the formula used, which depends on whether the mix has recycled aggregate.
void TFormGenbaHaigoHyo2::MakeTitles()
{
    const int n = materialCount();
    sitemix::MakeHaigoHyoTitles(Ad1, n,
                                sitemix::UsesRecycledAggregate(PrintMixData()) ? QStringLiteral("②×100/⑥")
                                                                          : QStringLiteral("①×(100-As量)\n/100"));
    sitemix::MakeWeighingOrderColumn(Ad2, n, Ad1);
    // Materials beyond the row count are left out, so the list has exactly n names and the index
    // below stays in range.
    std::vector<QString> names;
    for (const auto &m : sitemix::HaigoHyoMaterials(PrintMixData()))
        if (int(names.size()) < n)
            names.push_back(m.Name);
    for (int i = 0; i < n; ++i)
        Ad1->setCells(0, kHaigoHyoFirstRow + i, names[size_t(i)]);
    sitemix::ColourWeighingOrder(Ad2, PrintMixData(), names);
}

// Row r shows Order[r - 1], raised to at least 1: an Order beginning 3, 0, 2 appears as 3, 1, 2.
// When the record has no order yet, a default is made from the names in Ad1. Order itself keeps
// its low values until the column is read back.
void TFormGenbaHaigoHyo2::ShowWeighingOrder()
{
    const int n = Ad2->rowCount() - 1;
    if (!sitemix::HasWeighingOrder(Order)) {
        std::vector<QString> names;
        for (int i = 0; i < n; ++i)
            names.push_back(Ad1->cells(0, kHaigoHyoFirstRow + i));
        Order = sitemix::DefaultWeighingOrder(PrintMixData(), names, false);
    }
    for (int r = 1; r <= n && r <= 19; ++r)
        Ad2->setCells(0, r, QString::number(std::max(Order[size_t(r - 1)], 1)));
}

void TFormGenbaHaigoHyo2::ReadWeighingOrder() { Order = sitemix::ReadWeighingOrderColumn(Ad2); }

// Two passes are needed. ShowWeighingOrder takes the names from the rows the first pass has
// rebuilt and may replace Order by the default, and the second pass computes with that Order.
void TFormGenbaHaigoHyo2::RecalcAll()
{
    compute([](sitemix::TGenbaHaigoHyo &t) { t.BuildRows(); });
    ShowWeighingOrder();
    compute([](sitemix::TGenbaHaigoHyo &t) {
        t.CalcBlendB();
        t.CalcMixtureBlend();
        t.CalcWeighingMasses();
        t.CalcRecordedTotal();
    });
}

// The state of CheckBox1 must be in Work and the swapped cells in Order before the table is
// computed; CheckBox2 comes in by way of options(). Passing the laboratory's asphalt share drops
// one typed in the grid.
void TFormGenbaHaigoHyo2::BitBtn4Click()
{
    Work.ITenkaZairyoTuika = CheckBox1->isChecked() ? QStringLiteral("True") : QStringLiteral("False");
    ReadWeighingOrder();
    bool laboratory = false;
    compute([&](sitemix::TGenbaHaigoHyo &t) {
        laboratory = t.ApplyAsphaltBlendB(PrintMixData().ISitunai.IAsfalt.Soto.str());
        t.CalcRecordedTotal();
    });
    if (laboratory)
        ShowWeighingOrder();
}

// Index 0 is "Yes" and 1 is "No"; a group with nothing chosen gives -1 and is stored as 0. Only
// the recorded total is computed again, with the order as it now stands in Ad2, so blend shares
// and an asphalt share typed earlier remain.
void TFormGenbaHaigoHyo2::RadioGroupClick(int group)
{
    TRadioGroup *g = group == 1 ? RadioGroup1 : group == 2 ? RadioGroup2 : RadioGroup3;
    // Set by name: the fields lie at any offset of the packed record, so no reference is bound to them.
    const int32_t sw = std::max(g->itemIndex(), 0);
    if (group == 1)
        Work.IRuikeiSaiseiNomi = sw;
    else if (group == 2)
        Work.IRuikeiAs = sw;
    else
        Work.IRuikeiIsiko = sw;
    ReadWeighingOrder();
    compute([](sitemix::TGenbaHaigoHyo &t) { t.CalcRecordedTotal(); });
}

// Looks for the first row with the asphalt's name, leaving out the last two rows of the grid. If
// the asphalt has no name or no row, nothing is recomputed.
void TFormGenbaHaigoHyo2::Ad1EditingDone()
{
    const QString asphalt = PrintMixData().AsKikaku.AsfaltName.str();
    int row = -1;
    for (int r = kHaigoHyoFirstRow; r < Ad1->rowCount() - 2 && !asphalt.isEmpty(); ++r)
        if (Ad1->cells(0, r) == asphalt) {
            row = r;
            break;
        }
    if (row < 0)
        return;
    const QString text = Ad1->cells(2, row);
    bool laboratory = false;
    compute([&](sitemix::TGenbaHaigoHyo &t) { laboratory = t.ApplyAsphaltBlendB(text); });
    // In this case the switches and the weighing order are shown again from Work and Order, so
    // that the controls agree with the state the table was computed in.
    if (laboratory) {
        RadioGroup1->setItemIndex(Work.IRuikeiSaiseiNomi);
        RadioGroup2->setItemIndex(Work.IRuikeiAs);
        RadioGroup3->setItemIndex(Work.IRuikeiIsiko);
        ShowWeighingOrder();
    }
}

// The first right click remembers a row and the second exchanges the two cells: with 1, 2, 3 on
// show, clicks on rows 1 and 3 give 3, 2, 1. Clicking the same row twice changes nothing and ends
// the pick. The masses follow only when a later action reads the column into Order.
void TFormGenbaHaigoHyo2::Ad2RightClick(int row)
{
    if (row < 1 || row >= Ad2->rowCount())
        return;
    if (!Picked) {
        Picked = true;
        PickRow = row;
        return;
    }
    const QString picked = Ad2->cells(0, PickRow);
    Ad2->setCells(0, PickRow, Ad2->cells(0, row));
    Ad2->setCells(0, row, picked);
    Picked = false;
}

// The closing up is done on a copy, so Work keeps its own row layout. Table and order go into the
// record together, because a place in the order refers to a row of the stored table.
void TFormGenbaHaigoHyo2::CopyFromForm()
{
    gridToWork();
    // The used rows, closed up in the order of the table; the weighing order counts them the same way.
    TIGenbaHaigoHyo stored = Work;
    sitemix::StoreLines(stored, sitemix::HaigoHyoRows(Ad1), sitemix::HaigoHyoTotal(Ad1));
    ReadWeighingOrder();
    TIPData &d = PrintMixData();
    d.IGenbaHaigoHyo[0] = stored;
    std::memcpy(&d.IKeiryoJun.IJunban, Order.data(), sizeof d.IKeiryoJun.IJunban); // a packed int array
}

// With any result but mrOk the record stays untouched. Otherwise the switches go into Work before
// CopyFromForm stores it, and the binder content is worked out after that, because it looks up the
// asphalt share in the stored table.
bool TFormGenbaHaigoHyo2::StepLeaving(int result)
{
    if (result != platform::mrOk)
        return true;
    TIPData &d = PrintMixData();
    Work.IRuikeiSaiseiNomi = std::max(RadioGroup1->itemIndex(), 0);
    Work.IRuikeiAs = std::max(RadioGroup2->itemIndex(), 0);
    Work.IRuikeiIsiko = std::max(RadioGroup3->itemIndex(), 0);
    const QString tsuika = CheckBox1->isChecked() ? QStringLiteral("True") : QStringLiteral("False");
    const QString ganryo = CheckBox2->isChecked() ? QStringLiteral("True") : QStringLiteral("False");
    Work.ITenkaZairyoTuika = tsuika;
    Work.IGanryoKeisanFlg = ganryo;
    CopyFromForm();

    // The Marshall step of the plant trial mix opens on its rows.
    if (QWidget *owner = parentWidget())
        if (auto *mrs = owner->findChild<TFormMrs *>(QString(), Qt::FindDirectChildrenOnly)) {
            // Row 70 goes to the top, or the last row if the grid is shorter: with 60 rows it
            // would be row 59.
            mrs->Ad2->setTopRow(std::min(kMarshallTopRow, mrs->Ad2->rowCount() - 1));
            mrs->Ad2->setLeftCol(0);
        }

    // The binder content the plant trial mix starts from.
    const QString asphalt = d.AsKikaku.AsfaltName.str();
    QString asphaltB;
    for (const auto &row : d.IGenbaHaigoHyo[0].IRow)
        if (!asphalt.isEmpty() && row.IName.str() == asphalt) {
            asphaltB = row.IHaigoB.str();
            break;
        }
    QString content;
    // The shares are compared as text, so "5.0" and "5.00" count as different. An unchanged
    // laboratory share takes the laboratory's binder content as it is written; otherwise the
    // content is computed from the table.
    if (!asphalt.isEmpty() && asphaltB == d.ISitunai.IAsfalt.Soto.str()) {
        content = d.ISitunai.IAsRyo.str();
    } else {
        // The computation gets copies, so Work and Order cannot be changed by it after they have
        // been stored.
        TIGenbaHaigoHyo copy = Work;
        std::array<int, 19> order = Order;
        content = sitemix::TGenbaHaigoHyo(d, copy, order, options()).TotalBinderContent();
    }
    d.IMrs.IMrsData[11].IAsRyo = content;
    d.IMrs.IMrsData[12].IAsRyo = content;
    // The two flags go into every block of the site mix table, although the table itself was
    // stored in block 0 only.
    for (auto &block : d.IGenbaHaigoHyo) {
        block.ITenkaZairyoTuika = tsuika;
        block.IGanryoKeisanFlg = ganryo;
    }
    d.KirokuMoji = CheckBox3->isChecked();
    return true;
}
