#include "app/TSummaryGrids.h"

#include <QFont>
#include <QWidget>

#include "app/MixChecks.h"
#include "core/EntryKinds.h"
#include "core/RangeText.h"
#include "core/Sieves.h"
#include "core/windows/EntryFields.h"
#include "platform/Fonts.h"
#include "platform/Grid.h"
#include "record/DesignRecords.h"

namespace {

struct GridSpec {
    int cols;
    int rows;
    bool fixedCol;
    int colWidth;
    std::initializer_list<int> rowHeights; // the last height repeats for the remaining rows
    bool editable;
};

// Ad1 … Ad18 as they are created. Ad17 and Ad18 belong to the acceptance values; only their size is set here.
const GridSpec kSpecs[TSummaryGrids::kGridCount] = {
    {16, 5, true, 55, {22, 20}, false},        // Ad1 asphalt
    {9, 4, false, 64, {22, 20, 19, 22}, false}, // Ad2 modifiers
    {8, 5, false, 64, {22, 20, 22}, false},     // Ad3 additive materials
    {6, 3, true, 64, {22, 20}, false},          // Ad4 recycling agent
    {15, 5, false, 60, {22}, false},            // Ad5 fine aggregates
    {15, 6, false, 60, {22}, false},            // Ad6 coarse aggregates
    {15, 4, false, 60, {22}, true},             // Ad7 recycled aggregates
    {9, 4, false, 60, {22}, true},              // Ad8 stone dusts
    {11, 5, false, 60, {20}, false},            // Ad9 pigments
    {16, 3, true, 45, {19}, false},             // Ad10 mix table
    {5, 4, true, 45, {19}, false},              // Ad11 combined gradation
    {12, 4, true, 45, {19}, false},             // Ad12 Marshall properties
    {5, 10, true, 45, {19}, true},              // Ad13 hot-bin gradation
    {12, 6, true, 45, {19}, true},              // Ad14 site mix table
    {19, 2, true, 45, {19}, true},              // Ad15 extraction test
    {16, 3, true, 64, {22}, false},             // Ad16 modifier-mixing properties
    {15, 8, true, 64, {20}, false},             // Ad17 acceptance values
    {4, 8, true, 64, {20}, false},              // Ad18 acceptance values
};

using platform::kAqua;

void setRow(platform::Grid *g, int row, int firstCol, std::initializer_list<const char *> texts)
{
    int c = firstCol;
    for (const char *t : texts)
        g->setCells(c++, row, QString::fromUtf8(t));
}

// Row 0 of the asphalt grid and of the modifier-mixing grid.
const std::initializer_list<const char *> kAsfaltTitles = {"針入度", "軟化点", "伸度",   "蒸針比", "薄変化",
                                                           "薄針入", "可溶分", "引火点", "密度",   "混粘度",
                                                           "締粘度", "ﾀﾌﾈｽ",   "ﾃﾅｼﾃｨ",  "設針入", "ﾌﾗｰｽ脆化点"};

// Title columns set to their first width again, then as wide as their titles and the values already in them in
// this platform's fonts (the widths were chosen for narrower Windows fonts). Starting from the first width keeps a
// column from staying wide after a long title was replaced by a short one; widening to the values keeps a value
// written before the titles changed ("1250.00" under a new material) whole.
void fitTitleCols(platform::Grid *g, int firstCol, int lastCol, int width)
{
    for (int c = firstCol; c <= lastCol && c < g->colCount(); ++c)
        if (g->colWidths(c) > 0)
            g->setColWidths(c, width);
    g->widenColsToTexts();
}

} // namespace

TSummaryGrids::TSummaryGrids(QWidget *parent)
{
    for (int i = 0; i < kGridCount; ++i) {
        const GridSpec &s = kSpecs[i];
        auto *g = new platform::Grid(parent);
        g->setObjectName(QStringLiteral("Ad%1").arg(i + 1));
        g->setColCount(s.cols);
        g->setRowCount(s.rows);
        g->setFixedRows(1);
        g->setFixedCols(s.fixedCol ? 1 : 0);
        g->setFixedFontBold(true);
        g->setClipboardKeys(true);
        g->setRangeSelect(true);
        g->setEditing(s.editable);
        g->setDefaultColWidth(s.colWidth);
        for (int c = 0; c < s.cols; ++c)
            g->setColWidths(c, s.colWidth);
        int r = 0;
        int last = 20;
        for (int h : s.rowHeights) {
            if (r < s.rows)
                g->setRowHeights(r++, h);
            last = h;
        }
        g->setDefaultRowHeight(last);
        for (; r < s.rows; ++r)
            g->setRowHeights(r, last);
        QFont f = platform::makeFont(QStringLiteral("Tahoma"), 0);
        f.setPixelSize(i < 9 ? 11 : 12);
        g->setFont(f);
        // The sheet's grids are small: the window shows them whole and scrolls its page instead.
        g->setShowAllCells(true);
        // Nothing the sheet shows is cut: a column widens to the longest text written into it, whoever writes it
        // (the widths were chosen for narrower Windows fonts; "1140.00", a band "95_100", a bin's or a
        // material's name may not fit them). A grid of a set width grows by as much. Only the texts written are
        // measured: the column's others were measured when they were written, and columns only grow here (the
        // sheet fills a grid cell by cell, and measuring a whole column at every cell costs the start dearly).
        QObject::connect(g->model(), &QAbstractItemModel::dataChanged, g,
                         [g](const QModelIndex &from, const QModelIndex &to, const QList<int> &roles) {
                             if (!roles.isEmpty() && !roles.contains(Qt::DisplayRole))
                                 return;
                             // A text merged over several columns counts for the last of them.
                             QList<int> ends;
                             for (int r = from.row(); r <= to.row(); ++r)
                                 for (int c = from.column(); c <= to.column(); ++c)
                                     if (const int end = c + qMax(1, g->columnSpan(r, c)) - 1; !ends.contains(end))
                                         ends << end;
                             for (const int c : ends) {
                                 const int width = g->colWidths(c);
                                 if (width == 0)
                                     continue;
                                 const int needed = g->textWidthNeeded(c, from.row(), to.row());
                                 if (needed <= width)
                                     continue;
                                 g->setColWidths(c, needed);
                                 if (g->minimumWidth() == g->maximumWidth())
                                     g->setFixedWidth(g->maximumWidth() + needed - width);
                             }
                         });
        grids_[i] = g;
    }
    SetCellRules();
}

void TSummaryGrids::SetCellRules()
{
    // The grids the user types into hold entries in these cells only; the others (the 規格値 title of a row,
    // cells no copy reads) keep what the program writes. A grid that is not typed into takes nothing at all.
    const auto named = [this](int n) {
        platform::Grid *g = Ad(n);
        return [g](int col, int row) {
            const QString rowName = g->cells(0, row).simplified();
            const QString colName = g->cells(col, 0).simplified();
            return QStringList{rowName.isEmpty() ? QStringLiteral("%1行目").arg(row) : rowName,
                               colName.isEmpty() ? QStringLiteral("%1列目").arg(col + 1) : colName}
                .join(QLatin1Char(' '));
        };
    };
    // The recycled aggregates: only the 規格値 row, from column 1, holds entries, bands ('95-100' kept as "95_100",
    // "-" for not applicable) stored in the 8-byte texts of SaikotuKikaku2: of the percentages passing a sieve within
    // 0 to 100, as the values below them; of the other values ordered. The material rows show what was picked from
    // the register, which the mix record holds, and the stone dusts' grid all of it: a change of a material's values
    // is made in its register and picked again, never typed here, where the mix would not keep it.
    {
        platform::Grid *g = Ad(7);
        const int firstSieve = 8;
        g->setEntryCells([](int col, int row) { return row == 1 && col >= 1; });
        const int bandBytes = platform::TextBytes<decltype(TISaikotukikaku::Kikakuti)>;
        SetBandCells(g, [firstSieve](int col, int row) { return row == 1 && col >= firstSieve; }, platform::kPercent,
                     named(7), bandBytes);
        SetBandCells(g, [firstSieve](int col, int row) { return row == 1 && col >= 1 && col < firstSieve; }, {},
                     named(7), bandBytes);
    }
    Ad(8)->setEntryCells([](int, int) { return false; });
    // The hot-bin gradation and the extraction test: percentages passing (and the asphalt content); the site mix
    // table: shares and masses.
    Ad(13)->setNumberCells([](int, int) { return true; }, named(13), KindRule(EntryKind::Percent));
    Ad(14)->setNumberCells([](int, int) { return true; }, named(14),
                           KindRule(EntryKind::Decimal, platform::kNonNegative));
    Ad(15)->setNumberCells([](int, int) { return true; }, named(15), KindRule(EntryKind::Percent));
}

platform::Grid *TSummaryGrids::Ad(int n) const
{
    return n >= 1 && n <= kGridCount ? grids_[n - 1] : nullptr;
}

int TSummaryGrids::FitWidth(const platform::Grid *g, int extra)
{
    int w = 0;
    for (int c = 0; c < g->colCount(); ++c)
        w += g->colWidths(c) + 1;
    return w + extra;
}

QString TSummaryGrids::SieveHeading(int k)
{
    const double size = GetFuruimeValue(k);
    if (size <= 1.0)
        return QString::number(qRound(size * 1000.0)) + QStringLiteral("μ");
    return GetFuruimeStr(k);
}

void TSummaryGrids::SetKaisituTitle()
{
    platform::Grid *ad2 = Ad(2);
    if (!Label52.isEmpty() && Label52 != QStringLiteral("Not")) {
        const QStringList names = kaishitsuKoumoku ? kaishitsuKoumoku(Label52) : QStringList();
        for (int i = 0; i < names.size() && i < 4; ++i)
            ad2->setCells(4 + i, 0, names.at(i));
    } else {
        setRow(ad2, 0, 1, {"産地", "納入者", "固形分", "粘度", "ｽﾁﾚﾝ", "ｐH", "凝固分", "密度"});
    }
    fitTitleCols(ad2, 4, 7, kSpecs[1].colWidth);
}

void TSummaryGrids::SetTenkazairyoTitle()
{
    platform::Grid *ad3 = Ad(3);
    if (!Label53.isEmpty() && Label53 != QStringLiteral("Not")) {
        const QStringList names = tenkazairyouKoumoku ? tenkazairyouKoumoku(Label53) : QStringList();
        // The first items from column 4 on, the last one in column 7 (column 6 is the amount per asphalt).
        for (int i = 0; i < names.size() && i < 3; ++i)
            ad3->setCells(i == 2 ? 7 : 4 + i, 0, names.at(i));
    } else {
        setRow(ad3, 0, 1, {"産地", "納入者", "真比重", "α-ｾﾙﾛｰｽ含有量", "pH", "対As計量値", ""});
    }
    fitTitleCols(ad3, 4, 7, kSpecs[2].colWidth);
}

void TSummaryGrids::SetTitle()
{
    platform::Grid *ad1 = Ad(1);
    setRow(ad1, 0, 1, kAsfaltTitles);
    setRow(Ad(16), 0, 1, kAsfaltTitles);
    ad1->setCells(0, 1, QStringLiteral("規格値"));
    ad1->setCells(0, 2, QStringLiteral("混合後規格値"));
    ad1->setCells(0, 3, QStringLiteral("新A性状"));
    ad1->setCells(0, 4, QStringLiteral("混合後性状"));

    platform::Grid *ad2 = Ad(2);
    setRow(ad2, 0, 1, {"産地", "納入者", "固形分"});
    if (!Label52.isEmpty() && Label52 != QStringLiteral("Not"))
        SetKaisituTitle();
    else
        setRow(ad2, 0, 4, {"粘度", "ｽﾁﾚﾝ", "ｐH", "凝固分"});
    ad2->setCells(8, 0, QStringLiteral("密度"));
    ad2->setCells(0, 1, QStringLiteral("規格値"));

    platform::Grid *ad4 = Ad(4);
    setRow(ad4, 0, 1, {"密度", "動粘度", "引火点", "薄変化", "薄粘比", "添加量"});
    ad4->setCells(0, 1, QStringLiteral("規格値"));
    ad4->setCells(0, 2, QStringLiteral("性状値"));

    platform::Grid *ad8 = Ad(8);
    setRow(ad8, 0, 0, {"材料名", "産地", "納入者", "密度", "水分", "600μ", "300μ", "150μ", "75μ"});
    ad8->setCells(0, 1, QStringLiteral("規格値"));

    platform::Grid *ad9 = Ad(9);
    setRow(ad9, 0, 0,
           {"材料名", "産地", "納入者", "真比重", "かさ比重", "ｐH", "粒子系", "水分", "300μ", "150μ", "75μ"});
    ad9->setCells(0, 1, QStringLiteral("規格値"));

    for (int n : {5, 6}) {
        platform::Grid *g = Ad(n);
        setRow(g, 0, 0, {"材料名", "産地", "納入者", "見密度", "表密度", "吸水率", "安定性", "ロス減"});
        const int points = static_cast<int>(DispZoomF * 8);
        for (int r = 2; r < g->rowCount(); ++r)
            g->setFontSizes(0, r, points);
        g->setCells(0, 1, QStringLiteral("規格値"));
    }

    platform::Grid *ad7 = Ad(7);
    setRow(ad7, 0, 0, {"材料名", "産地", "納入者", "旧A含有", "旧A針入", "密度", "洗損失"});
    ad7->setCells(0, 1, QStringLiteral("規格値"));

    platform::Grid *ad10 = Ad(10);
    setRow(ad10, 0, 1, {"新ｱｽ", "改質材", "添加剤", "石粉", "顔料", "", "", "", "", "", "", "", "", "", "合計"});
    ad10->setCells(0, 1, QStringLiteral("骨材"));
    ad10->setCells(0, 2, QStringLiteral("全配合"));

    platform::Grid *ad11 = Ad(11);
    ad11->setCells(0, 0, QStringLiteral("ﾌﾙｲ目"));
    ad11->setCells(0, 1, QStringLiteral("規格値"));
    ad11->setCells(0, 2, QStringLiteral("室内"));
    ad11->setCells(0, 3, QStringLiteral("ﾌﾟﾗﾝﾄ"));
    Ad(13)->setCells(0, 0, QStringLiteral("ﾌﾙｲ目"));

    platform::Grid *ad12 = Ad(12);
    setRow(ad12, 0, 1,
           {"ｱｽ量", "実密度", "理密度", "容積率", "空隙率", "間隙率", "飽和度", "安定度", "ﾌﾛｰ値", "S/F", "残安定"});
    ad12->setCells(0, 1, QStringLiteral("規格値"));
    ad12->setCells(0, 2, QStringLiteral("室内"));
    ad12->setCells(0, 3, QStringLiteral("ﾌﾟﾗﾝﾄ"));

    platform::Grid *ad14 = Ad(14);
    setRow(ad14, 0, 1, {"新ｱｽ", "改質材", "添加剤", "石粉", "顔料", "", "", "", "", "", "合計"});
    const char *rowTitles[] = {"骨材A", "骨材B", "全配合", "計質量", "記質量"};
    for (int r = 0; r < 5; ++r)
        ad14->setCells(0, r + 1, QString::fromUtf8(rowTitles[r]));

    platform::Grid *ad3 = Ad(3);
    setRow(ad3, 0, 1, {"産地", "納入者", "真比重"});
    if (!Label53.isEmpty() && Label53 != QStringLiteral("Not")) {
        ad3->setCells(6, 0, QStringLiteral("対As計量値"));
        SetTenkazairyoTitle();
    }
    else
        setRow(ad3, 0, 4, {"α-ｾﾙﾛｰｽ含有量", "pH", "対As計量値", ""});
    ad3->setCells(0, 1, QStringLiteral("規格値"));

    Ad(15)->setCells(0, 1, QStringLiteral("抽出粒度"));
    Ad(15)->setCells(1, 0, QStringLiteral("アス量(%)"));
    Ad(16)->setCells(0, 1, QStringLiteral("規格値"));
    Ad(16)->setCells(0, 2, QStringLiteral("混合後性状"));

    for (platform::Grid *g : grids_)
        g->widenColsToTitles();
    ad12->setFixedWidth(FitWidth(ad12, 4));
    ad14->setFixedWidth(FitWidth(ad14, 4));
    SetColor();
}

void TSummaryGrids::SetColor()
{
    for (int n : {1, 4, 11, 12, 16}) {
        platform::Grid *g = Ad(n);
        for (int c = 1; c < g->colCount(); ++c)
            g->setColors(c, 1, kAqua);
    }
    for (int n : {2, 3, 5, 6, 7, 8, 9}) {
        platform::Grid *g = Ad(n);
        for (int c = 0; c < g->colCount(); ++c)
            g->setColors(c, 1, kAqua);
    }
}

void TSummaryGrids::SetHaigoHyoTitle(const UsedMaterials &u, bool recycled)
{
    platform::Grid *ad10 = Ad(10);
    for (int c = 0; c < ad10->colCount(); ++c)
        ad10->setCells(c, 0, QString());
    QStringList names;
    auto add = [&](const QString &name) {
        if (!name.isEmpty())
            names << name;
    };
    if (recycled)
        names << QStringLiteral("再アス量");
    if (!u.asfalt.isEmpty())
        names << QStringLiteral("新アス量");
    if (recycled)
        names << QStringLiteral("旧アス量");
    for (const QString &n : u.kaisitu)
        add(n);
    add(u.saiseiTenka);
    for (const QString &n : u.sinkotu)
        add(n);
    for (const QString &n : u.saikotu)
        add(n);
    for (const QString &n : u.isiko)
        add(n);
    for (const QString &n : u.ganryo)
        add(n);
    for (const QString &n : u.tenkaZairyo)
        add(n);
    // The column count is set first, so that every heading lands in a column.
    const int c = 1 + static_cast<int>(names.size());
    ad10->setColCount(c >= 3 ? c : 2);
    for (int i = 0; i < names.size(); ++i)
        ad10->setCells(i + 1, 0, names.at(i));
    fitTitleCols(ad10, 1, ad10->colCount() - 1, kSpecs[9].colWidth);
    ad10->setFixedWidth(FitWidth(ad10, 4));

    // The site mix table: one column per weighed item.
    QStringList site;
    if (!u.asfalt.isEmpty())
        site << QStringLiteral("新アスファルト");
    if (!u.kaisitu[0].isEmpty())
        site << QStringLiteral("改質剤1");
    if (!u.kaisitu[1].isEmpty())
        site << QStringLiteral("改質剤2");
    if (!u.saiseiTenka.isEmpty())
        site << QStringLiteral("再生用添加剤");
    for (const QString &b : u.binName)
        if (!b.isEmpty())
            site << b;
    const bool merged =
        !u.saikotu[0].trimmed().isEmpty() && !u.saikotu[1].trimmed().isEmpty() && u.hotbinSaikotuTougou;
    if (merged) {
        site << QStringLiteral("再生骨材");
    } else {
        for (const QString &n : u.saikotu)
            if (!n.isEmpty())
                site << n;
    }
    for (const QString &n : u.isiko)
        if (!n.isEmpty())
            site << n;
    for (const QString &n : u.ganryo)
        if (!n.isEmpty())
            site << n;
    for (const QString &n : u.tenkaZairyo)
        if (!n.isEmpty())
            site << n;
    if (site.size() <= 2)
        return;
    platform::Grid *ad14 = Ad(14);
    ad14->setColCount(site.size() + 1);
    for (int i = 0; i < site.size(); ++i)
        ad14->setCells(i + 1, 0, site.at(i));
    fitTitleCols(ad14, 1, ad14->colCount() - 1, kSpecs[13].colWidth);
    ad14->setFixedWidth(FitWidth(ad14, 4));
}

QList<int> TSummaryGrids::SetRyudoTitle(const RyudoBands &ryudo, bool value1)
{
    QList<int> shown;
    for (int k = 1; k <= 19; ++k)
        if (CheckYukoKikaku(ryudo.bands[k - 1], value1))
            shown << k;
    const int n = shown.size();

    platform::Grid *ad5 = Ad(5);
    for (int g : {5, 6, 7})
        Ad(g)->setColCount(n + 8);
    int fixedWidth = 0;
    for (int c = 0; c <= 7; ++c)
        fixedWidth += ad5->colWidths(c) + 1;
    const int w = (ad5->width() - fixedWidth - 4) / (n == 0 ? 1 : n);
    for (int i = 0; i < n; ++i)
        for (int g : {5, 6, 7}) {
            Ad(g)->setCells(8 + i, 0, SieveHeading(shown.at(i)));
            Ad(g)->setColWidths(8 + i, std::max(w - 1, 20));
        }
    for (int g : {5, 6, 7})
        Ad(g)->widenColsToTexts();

    platform::Grid *ad11 = Ad(11);
    platform::Grid *ad13 = Ad(13);
    platform::Grid *ad15 = Ad(15);
    ad11->setColCount(n + 1);
    ad13->setColCount(n + 1);
    ad15->setColCount(n + 2);
    int c = 0;
    for (int k = 1; k <= 19; ++k) {
        const QString band = ryudo.bands[k - 1];
        const QString t = band.trimmed();
        if (t.isEmpty())
            continue;
        if (t == QStringLiteral("-") && !value1 && ryudo.name != QStringLiteral("[0]標準"))
            continue;
        const QString heading = SieveHeading(k);
        ad11->setCells(c + 1, 0, heading);
        ad13->setCells(c + 1, 0, heading);
        ad15->setCells(c + 2, 0, heading);
        ad11->setCells(c + 1, 1, band);
        ++c;
    }
    for (int g : {11, 13, 15})
        for (int col = 1; col < Ad(g)->colCount(); ++col)
            Ad(g)->setColWidths(col, 45);
    for (int g : {11, 13, 15})
        Ad(g)->widenColsToTexts();
    ad11->setFixedWidth(FitWidth(ad11, 4));
    ad13->setFixedWidth(FitWidth(ad13, 2));
    ad15->setFixedWidth(FitWidth(ad15, 4));
    SetColor();
    return shown;
}

void TSummaryGrids::ClearColumns()
{
    struct Cols {
        int grid, first, last;
    };
    const Cols cols[] = {{2, 0, 9},   {3, 0, 8},   {9, 0, 11},  {7, 1, 24},  {8, 1, 9},
                         {10, 0, 15}, {11, 1, 20}, {13, 0, 20}, {12, 1, 11}, {14, 1, 15},
                         {15, 0, 20}, {17, 0, 14}, {18, 0, 3}};
    for (const Cols &c : cols) {
        platform::Grid *g = Ad(c.grid);
        g->clearCols(c.first, std::min(c.last, g->colCount() - 1));
    }
}
