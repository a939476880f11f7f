// The aggregate properties, theoretical maximum density, recycled set-asphalt-content and hot-bin blocks as the
// report build on the preview control draws them: read off recorded pages of the control in page centimetres, and
// a recycled mix with these blocks through the whole build into a PDF.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <functional>

#include "MixReportsFixture.h"
#include "core/SettingsStore.h"
#include "print/draw/CvDraw.h"
#include "print/frame/ReportBlocks.h"
#include "print/frame/TFormPrint.h"
#include "print/mixreports/HotBinSeijoBlock.h"
#include "print/mixreports/KotuzaiSeijoBlock.h"
#include "print/mixreports/MixReportsRegistration.h"
#include "print/mixreports/RironSaidaiBlock.h"
#include "print/mixreports/SetteiAsSitunaiBlock.h"
#include "print/preview/TFormPrev.h"
#include "print/preview/TPrevX.h"
#include "record/TPrintHaigoritu.h"
#include "support/FakePrinters.h"
#include "support/PreviewPages.h"
#include "support/SettingsInput.h"
#include "support/TestEnvironment.h"
#include "support/PageCheck.h"

using namespace mixtest;

namespace {

using testenv::setSetting;

const QString kSecondMixBlocksFont = QStringLiteral("ＭＳ ゴシック");

// One block drawn on the first page of a fresh preview control, read back in page centimetres (the page origin at
// the sheet's corner).
struct ControlPage {
    // Declared before prev, so the fake printers are in place when the control is constructed and
    // are taken away after it is destroyed.
    FakePrinters printers;
    print::TPrevX prev;

    explicit ControlPage(const std::function<void(print::CmSurface &)> &draw)
    {
        // The origin is shared by all drawing in centimetres. It is set to zero before anything is
        // drawn, since a value left by an earlier drawing would shift every position read back.
        print::CmOriginX = 0;
        print::CmOriginY = 0;
        print::CvInitFromPrinter();
        prev.BeginDoc();
        // The surface draws on prev itself, so draw has to run between BeginDoc and EndDoc. The
        // page is read only after the document is closed.
        print::PrevXSurface S(prev);
        draw(S);
        prev.EndDoc();
    }
    const platform::Page &page() const { return prev.Document().pages.at(0); }
    // Recorded points count from the page's origin, so that is added back before scaling. With 600
    // units per inch and an origin of 100, for example, u = 500 gives (500 + 100) / 600 * 2.54 =
    // 2.54 cm.
    double cmX(double u) const { return (u + page().origin.x()) / page().unitsPerInchX * 2.54; }
    double cmY(double u) const { return (u + page().origin.y()) / page().unitsPerInchY * 2.54; }

    // The control records a text at the point where it starts (its top-left corner). The texts starting in the
    // cell (cm), joined left to right: a decimal-aligned number reads whole.
    QString cell(double x1, double y1, double x2, double y2) const
    {
        struct Found {
            double x, y;
            QString text;
        };
        std::vector<Found> found;
        for (const auto &op : page().ops) {
            if (op.kind != platform::PageOp::Text || op.points.empty())
                continue;
            const double x = cmX(op.x(0)), y = cmY(op.y(0));
            // Only the starting point decides: a text that begins further left and runs into the
            // cell is not found. The lower bound is 0.02 looser and the upper y bound 0.02
            // tighter, so a text starting on the line between two rows belongs to the lower row
            // and not to both.
            if (x > x1 - 0.02 && x < x2 && y > y1 - 0.02 && y < y2 - 0.02)
                found.push_back({x, y, op.text});
        }
        // Texts whose x differs by no more than 0.01 are read top down, so the characters of a
        // vertical text come out in reading order.
        std::sort(found.begin(), found.end(), [](const auto &a, const auto &b) {
            return std::abs(a.x - b.x) > 0.01 ? a.x < b.x : a.y < b.y;
        });
        QString s;
        for (const auto &f : found)
            s += f.text;
        return s;
    }
    // The distinct x positions of the texts starting in the cell: the columns a vertical text takes.
    int columnsIn(double x1, double y1, double x2, double y2) const
    {
        std::vector<double> xs;
        for (const auto &op : page().ops) {
            if (op.kind != platform::PageOp::Text || op.points.empty())
                continue;
            const double x = cmX(op.x(0)), y = cmY(op.y(0));
            // A text stacked under another shares its x and is not counted again; x positions
            // closer than 0.01 cm are taken as the same column.
            if (x > x1 - 0.02 && x < x2 && y > y1 - 0.02 && y < y2 - 0.02 &&
                std::none_of(xs.begin(), xs.end(), [x](double o) { return std::abs(o - x) < 0.01; }))
                xs.push_back(x);
        }
        return int(xs.size());
    }
    // Where the first text showing exactly s starts (cm); {-1, -1} when there is none.
    std::pair<double, double> where(const QString &s) const
    {
        // Takes the first match in drawing order. A missing text gives coordinates that a text on
        // the page cannot have here, so a caller may test first >= 0 for presence.
        for (const auto &op : page().ops)
            if (op.kind == platform::PageOp::Text && op.text == s && !op.points.empty())
                return {cmX(op.x(0)), cmY(op.y(0))};
        return {-1, -1};
    }
    int count(const QString &s) const
    {
        return int(std::count_if(page().ops.begin(), page().ops.end(), [&](const auto &op) { return op.text == s; }));
    }
    // The lines from (x1, y1) to (x2, y2) (cm, either direction, 0.02 cm tolerance): their pen widths.
    std::vector<int> lines(double x1, double y1, double x2, double y2) const
    {
        std::vector<int> out;
        const auto near = [](double a, double b) { return std::abs(a - b) < 0.02; };
        for (const auto &op : page().ops) {
            if (op.kind != platform::PageOp::Line || op.points.size() < 2)
                continue;
            const double a = cmX(op.x(0)), b = cmY(op.y(0)), c = cmX(op.x(1)), d = cmY(op.y(1));
            // Both ends have to match, so a rule drawn in several pieces is not found here. The
            // widths come back in drawing order, one for each line drawn over the same place,
            // which lets a test tell a rule drawn once from a frame lying over a rule.
            if ((near(a, x1) && near(b, y1) && near(c, x2) && near(d, y2)) ||
                (near(a, x2) && near(b, y2) && near(c, x1) && near(d, y1)))
                out.push_back(op.pen.width);
        }
        return out;
    }
    // The horizontal pieces at y between x1 and x2 drawn at the medium pen, left to right (cm).
    std::vector<std::pair<double, double>> segments(double y, double x1, double x2) const
    {
        std::vector<std::pair<double, double>> out;
        for (const auto &op : page().ops) {
            // For rules that come out as dashes, which lines() cannot match as a whole. Pieces of
            // another pen width are left out, and the first recorded point is taken as the left
            // end.
            if (op.kind != platform::PageOp::Line || op.points.size() < 2 || op.pen.width != pen(5))
                continue;
            const double a = cmX(op.x(0)), b = cmX(op.x(1));
            if (std::abs(cmY(op.y(0)) - y) < 0.02 && std::abs(cmY(op.y(1)) - y) < 0.02 && a > x1 && b < x2)
                out.emplace_back(a, b);
        }
        std::sort(out.begin(), out.end());
        return out;
    }
    // The tests compare with the width the control itself gives for a nominal size, so they hold
    // no fixed number of device units.
    int pen(int size) const { return prev.PenWidth(size); }
};

// --- aggregate properties (X 2.3, Y 3.0) ----------------------------------------------------------------------

constexpr double kSx = 2.3, kSy = 3.0;

ControlPage seijoPage(const TIPData &D, print::KotuzaiSeijoLayout layout = print::KotuzaiSeijoLayout::Basic)
{
    return ControlPage([&](print::CmSurface &S) { print::PrintKotuzaiSeijo(S, D, kSecondMixBlocksFont, layout, 1, 1, kSx, kSy); });
}
// The rows start 2.4 below the block's origin and are 0.4 high: row 0 at y 5.4, row 9 at 9.0.
double seijoRow(int r) { return kSy + 2.4 + 0.4 * r; }
// The texts of row r in the label column (x 1.2-3.9) and in material column c of width w.
QString seijoLabel(const ControlPage &p, int r) { return p.cell(kSx + 1.2, seijoRow(r), kSx + 3.9, seijoRow(r + 1)); }
// Material columns start 3.9 right of the origin, and w must be the width the block chose for this
// mix. Column 1 at 2.52 reaches from x 8.72 to 11.24.
QString seijoValue(const ControlPage &p, int r, int c, double w)
{
    return p.cell(kSx + 3.9 + c * w, seijoRow(r), kSx + 3.9 + (c + 1) * w, seijoRow(r + 1));
}

// Slot j counts from 0. The printed name is set along with the name, so the tests can look for the
// same text on the page.
void addIsiko(TIPData &d, int j, const char *name)
{
    d.IsikoKikaku[j].ISikoName = QString::fromUtf8(name);
    d.IsikoKikaku[j].PrintName = QString::fromUtf8(name);
}
void addSinkotu(TIPData &d, int j, const char *name)
{
    d.SinkotuKikaku[j].SinkotuName = QString::fromUtf8(name);
    d.SinkotuKikaku[j].PrintName = QString::fromUtf8(name);
}

} // namespace

TEST(SecondKotuzaiSeijo, ColumnWidthFollowsTheMaterialsAndEveryStoneDustCounts)
{
    // Switched on for all cases, yet a dust named with 回収 is still expected below: on the control
    // this option does not remove its column.
    setSetting("ISHIKOKAISYUNOTPRINT", "True");
    // The materials share 12.6 cm, with five places at the least. One aggregate and one dust, or
    // two and two, give 12.6 / 5 = 2.52; seven aggregates and two dusts fill nine places of 12.6 /
    // 9 = 1.4.
    const struct {
        int sinkotu;
        bool kaisyu; // a second stone dust named with "回収"
        double width;
    } cases[] = {{1, false, 2.52}, {2, true, 2.52}, {7, true, 1.4}};
    for (const auto &c : cases) {
        auto d = newMaterialMix();
        // All seven aggregate slots are emptied first, so the number of columns follows from the
        // case and not from the fixture.
        for (int j = 0; j < 7; ++j)
            d->SinkotuKikaku[j] = {};
        for (int j = 0; j < c.sinkotu; ++j)
            addSinkotu(*d, j, QStringLiteral("骨材%1").arg(j + 1).toUtf8().constData());
        if (c.kaisyu)
            addIsiko(*d, 1, "回収石粉");
        const ControlPage p = seijoPage(*d);
        EXPECT_EQ(p.where(QStringLiteral("回収石粉")).first >= 0, c.kaisyu) << c.sinkotu;
        // The foot of the table: nine sieve rows and twelve rows of densities and other properties
        // below them, which puts it at y 13.8.
        const double B = seijoRow(9 + 12);
        EXPECT_EQ(p.lines(kSx + 3.9 + c.width, kSy + 1.6, kSx + 3.9 + c.width, B), std::vector<int>{p.pen(2)})
            << c.sinkotu;
        // The empty places to the right keep their rules.
        const int places = int(std::lround(12.6 / c.width));
        for (int k = 1; k <= places; ++k)
            EXPECT_EQ(p.lines(kSx + 3.9 + k * c.width, kSy + 1.6, kSx + 3.9 + k * c.width, B).size(), 1u) << k;
    }
    setSetting("ISHIKOKAISYUNOTPRINT", "");
}

TEST(SecondKotuzaiSeijo, SieveRowsAndTheirLabels)
{
    // Only the first sieve of each unit group carries the unit, which is why 1.18 and 75 stand
    // bare. A band of "-" gives a row only with value1 at "true". When the first sieve is already
    // at 1 mm or less, ㎜ does not appear.
    const struct {
        const char *name;
        std::vector<std::pair<int, const char *>> bands; // sieve index 0..18, band
        const char *value1;
        QStringList labels; // label column, sieve rows top down
    } cases[] = {
        {"dash not listed", {{7, "100"}, {12, "-"}, {13, "18_30"}}, "", {"19.0㎜", "600μm"}},
        {"dash listed", {{7, "100"}, {12, "-"}, {13, "18_30"}}, "true", {"19.0㎜", "1.18", "600μm"}},
        {"first at 1 mm or less", {{13, "18_30"}, {17, "4_8"}}, "", {"600μm", "75"}},
    };
    for (const auto &c : cases) {
        setSetting("value1", c.value1);
        auto d = newMaterialMix();
        for (auto &k : d->MainRyudo.kikakuti)
            k = QString();
        for (const auto &[i, band] : c.bands)
            d->MainRyudo.kikakuti[i] = QString::fromLatin1(band);
        const ControlPage p = seijoPage(*d);
        QStringList labels;
        for (int r = 0; r < c.labels.size(); ++r)
            labels << p.cell(kSx + 2.0, seijoRow(r), kSx + 3.85, seijoRow(r + 1));
        EXPECT_EQ(labels, c.labels) << c.name;
        // The density rows follow the sieve rows, five at least (those below a short 粒度規格 empty).
        EXPECT_EQ(seijoLabel(p, std::max(5, int(c.labels.size()))), QStringLiteral("見掛")) << c.name;
        // Two sieves still leave five sieve rows, so rows 2 to 4 have to be empty and 見掛 stays in
        // row 5.
        for (int r = int(c.labels.size()); r < 5; ++r)
            EXPECT_EQ(p.cell(kSx + 2.0, seijoRow(r), kSx + 3.85, seijoRow(r + 1)), QString()) << c.name << r;
        // The unit is a text of its own, so count finds it alone although cell read it joined to
        // the number.
        EXPECT_EQ(p.count(QStringLiteral("㎜")), c.labels.front().endsWith(QStringLiteral("㎜")) ? 1 : 0) << c.name;
        EXPECT_EQ(p.count(QStringLiteral("μm")), 1) << c.name;
    }
    setSetting("value1", "");
}

TEST(SecondKotuzaiSeijo, DensityLabelsAndStoneDustPrefixesFollowTheSettings)
{
    // PMA_SaiyoMitudo changes the second density label from 表乾 to 絶乾 and empties the third row,
    // while ISHIKOHIJYUMOJISET only puts "(比重)" before the dust's density.
    const struct {
        const char *pma, *hijyu;
        const char *second, *third, *thirdValue, *dust;
    } cases[] = {
        {"", "", "表乾", "かさ", "2.610", "2.720"},
        {"true", "", "絶乾", "", "-", "2.720"},
        {"", "True", "表乾", "かさ", "2.610", "(比重)2.720"},
    };
    for (const auto &c : cases) {
        setSetting("PMA_SaiyoMitudo", c.pma);
        setSetting("ISHIKOHIJYUMOJISET", c.hijyu);
        auto d = newMaterialMix();
        d->ISikoData[0].Sikenti[0] = QStringLiteral("2.720");
        d->ISikoData[0].Sikenti[1] = QString(); // no water content: "(水分)" alone
        // The value is in the record in all three cases, so the "-" expected with PMA_SaiyoMitudo
        // on comes from the setting and not from a missing value.
        d->SinkotuData[0].Sikenti[2] = QStringLiteral("2.610");
        const int n = 9; // sieve rows of the fixture
        const double w = 2.52;
        const ControlPage p = seijoPage(*d);
        EXPECT_EQ(seijoLabel(p, n + 1), QString::fromUtf8(c.second)) << c.pma;
        EXPECT_EQ(seijoLabel(p, n + 2), QString::fromUtf8(c.third)) << c.pma;
        EXPECT_EQ(seijoValue(p, n + 2, 1, w), QString::fromUtf8(c.thirdValue)) << c.pma;
        // The stone dust stands in column 0 and the first aggregate in column 1. The density rows
        // begin at row n, directly below the nine sieve rows, and the dust's water content is read
        // three rows further down.
        EXPECT_EQ(seijoValue(p, n, 0, w), QString::fromUtf8(c.dust)) << c.hijyu;
        EXPECT_EQ(seijoValue(p, n + 3, 0, w), QStringLiteral("(水分)"));
    }
    setSetting("PMA_SaiyoMitudo", "");
    setSetting("ISHIKOHIJYUMOJISET", "");
}

TEST(SecondKotuzaiSeijo, SoundnessAndAbrasionComeFromTheRecordInTheFirstLayout)
{
    auto d = recycledMix();
    d->SinkotuData[0].Sikenti[4] = QStringLiteral("3.1");
    d->SinkotuData[0].Sikenti[5] = QStringLiteral("18.5");
    d->AtsuKeisu = QStringLiteral("1.2"); // the control keeps the penetration label
    d->SaikotuData[0].Sikenti[1] = QStringLiteral("25");
    // The page is asked for in another layout, and still the checks below are those of the first
    // one: on the control the layout argument does not change the rows or the place of the block.
    const ControlPage p = seijoPage(*d, print::KotuzaiSeijoLayout::NendoNanseki);
    const int n = 9;
    const double w = 2.52;
    // Columns: stone dust, 6号砕石, スクリーニングス, recycled.
    EXPECT_EQ(seijoLabel(p, n + 8), QStringLiteral("安定性(％)"));
    EXPECT_EQ(seijoValue(p, n + 8, 1, w), QStringLiteral("3.1"));
    EXPECT_EQ(seijoValue(p, n + 9, 1, w), QStringLiteral("18.5"));
    // The second aggregate has no soundness value in its record, so its cell shows a dash and is
    // not left blank.
    EXPECT_EQ(seijoValue(p, n + 8, 2, w), QStringLiteral("-"));
    EXPECT_EQ(seijoLabel(p, n + 6), QStringLiteral("旧アス針入度"));
    EXPECT_EQ(seijoValue(p, n + 6, 3, w), QStringLiteral("25"));
    // Labels of the other forms must not turn up: the flatness row belongs to the layout asked
    // for, and the tensile coefficient would stand where the penetration is if AtsuKeisu were
    // followed.
    EXPECT_EQ(p.count(QStringLiteral("細長扁平(％)")), 0);
    EXPECT_EQ(p.count(QStringLiteral("圧裂係数(MPa/mm)")), 0);
    // The first layout's place: heading on the origin's line, the second note line at x 3.6.
    EXPECT_NEAR(p.where(QStringLiteral("1） 骨材性状")).second, kSy, 0.02);
    EXPECT_NEAR(p.where(QStringLiteral("また、最大密度は旧アスファルトを含んだ物である")).first, kSx + 3.6, 0.02);
    // The group heading 新骨材 covers the stone dust too, so it spans the first three columns, and
    // 再生骨材 takes just the fourth.
    EXPECT_EQ(p.cell(kSx + 3.9, kSy + 1.2, kSx + 3.9 + 3 * w, kSy + 1.6), QStringLiteral("新骨材"));
    EXPECT_EQ(p.cell(kSx + 3.9 + 3 * w, kSy + 1.2, kSx + 3.9 + 4 * w, kSy + 1.6), QStringLiteral("再生骨材"));
}

// --- theoretical maximum density (X 3.0, Y 2.5) -------------------------------------------------------------------

namespace {

constexpr double kTx = 3.0, kTy = 2.5;

ControlPage rironPage(const TIPData &D)
{
    return ControlPage([&](print::CmSurface &S) { print::PrintRironSaidai(S, D, kSecondMixBlocksFont, 1, 2, kTx, kTy); });
}

void setContents(TIPData &d, int a)
{
    // The first a contents run from 4.0 in steps of 0.5 and the rest are emptied, so a = 6 ends at
    // 6.5. A missing asphalt ratio is filled in for the contents in use, while a ratio the fixture
    // already has is kept.
    for (int i = 0; i < 9; ++i) {
        d.ISinAsRyo.ISaiAsUti[i] = i < a ? QString::number(4.0 + 0.5 * i, 'f', 1) : QString();
        if (i < a && d.IRironMax.IHaigoritu[i][0].str().isEmpty())
            d.IRironMax.IHaigoritu[i][0] = QString::number(4.0 + 0.5 * i, 'f', 2);
    }
}

} // namespace

TEST(SecondRironSaidai, ContentsBeyondFiveGoToASecondTableWithMediumRules)
{
    const int n = 6; // materials of the recycled fixture
    // The foot of the first table, which grows with the materials and not with the contents: 3.6 +
    // 0.8 * 6 = 8.4. Up to five contents the notes start right there; from the sixth on, the
    // second table adds 2.4 + 4.8 = 7.2 and pushes them to 15.6.
    const double V = 3.6 + 0.8 * n;
    const struct {
        int a;
        QStringList firstHeads, secondHeads;
        double notesTop;
    } cases[] = {
        {3, {"1", "2", "3"}, {}, V},
        {5, {"1", "2", "3", "4", "5"}, {}, V},
        {6, {"1", "2", "3", "4", "5"}, {"6"}, V + 2.4 + 0.8 * n},
        {9, {"1", "2", "3", "4", "5"}, {"6", "7", "8", "9"}, V + 2.4 + 0.8 * n},
    };
    for (const auto &c : cases) {
        auto d = recycledMix();
        setContents(*d, c.a);
        const ControlPage p = rironPage(*d);
        const int C = std::min(c.a, 5);
        QStringList heads;
        // A content column is 2.0 wide and the first starts at 5.9. All five places are read and
        // the empty ones dropped, so a head too many would show as well as one too few.
        for (int S = 1; S <= 5; ++S)
            heads << p.cell(kTx + 3.9 + 2 * S, kTy + 1.6, kTx + 5.9 + 2 * S, kTy + 2.0);
        heads.removeAll(QString());
        EXPECT_EQ(heads, c.firstHeads) << c.a;
        // The first table's right edge: its frame over the last column's rule.
        EXPECT_EQ(p.lines(kTx + 5.9 + 2 * C, kTy + 1.6, kTx + 5.9 + 2 * C, kTy + V),
                  (std::vector<int>{p.pen(10), p.pen(2)}))
            << c.a;
        // The rule between (％) and (Ｋ): thin in the first table, medium in the second.
        EXPECT_EQ(p.lines(kTx + 6.9, kTy + 2.0, kTx + 6.9, kTy + 2.4 + 0.8 * n), std::vector<int>{p.pen(2)}) << c.a;
        QStringList second;
        // The second table's heads stand 0.4 below the foot of the first. It goes on counting
        // where the first stopped, so its first column is number 6.
        for (int S = 1; S <= 4; ++S)
            second << p.cell(kTx + 3.9 + 2 * S, kTy + V + 0.4, kTx + 5.9 + 2 * S, kTy + V + 0.8);
        second.removeAll(QString());
        EXPECT_EQ(second, c.secondHeads) << c.a;
        if (!c.secondHeads.isEmpty()) {
            EXPECT_EQ(p.lines(kTx + 6.9, kTy + V + 0.8, kTx + 6.9, kTy + V + 1.2 + 0.8 * n),
                      std::vector<int>{p.pen(5)});
            // The rule under the asphalt row runs only as far as the columns in use: to 7.9 for
            // six contents and to 13.9 for nine.
            EXPECT_EQ(p.lines(kTx + 0.9, kTy + V + 2.0, kTx + 5.9 + 2 * (c.a - 5), kTy + V + 2.0),
                      std::vector<int>{p.pen(5)});
            // The lower half of the second table's last row. It ends at V + 2.4 + 0.8 * n, exactly
            // where the notes begin.
            EXPECT_EQ(p.cell(kTx + 0.9, kTy + V + 2.0 + 0.8 * n, kTx + 2.9, kTy + V + 2.4 + 0.8 * n),
                      QStringLiteral("（100／ΣK）"));
        }
        EXPECT_EQ(p.cell(kTx + 0.9, kTy + c.notesTop, kTx + 15.9, kTy + c.notesTop + 0.4),
                  QStringLiteral("計算に用いる密度は、見かけ密度を用いる。"))
            << c.a;
    }
}

TEST(SecondRironSaidai, NotesFollowTheAdoptedDensities)
{
    // IJoken chooses the wording. 3 and 2 give one line, for bulk and for apparent density. 0 adds
    // a line whose second density is 絶乾 or 表乾 by PMA_SaiyoMitudo; 1 names the coarse aggregate
    // alone, without the fine one; 4 says 絶乾 with the setting off.
    const struct {
        int joken;
        const char *pma, *first, *second;
    } cases[] = {
        {3, "", "計算に用いる密度は、かさ密度を用いる。", ""},
        {2, "", "計算に用いる密度は、見かけ密度を用いる。", ""},
        {0, "true", "計算に用いる密度は、見かけ密度を用いる。",
         "ただし、吸水率１．５％をこえる細・粗骨材については、見かけ密度と絶乾密度の平均値を用いる。"},
        {0, "", "計算に用いる密度は、見かけ密度を用いる。",
         "ただし、吸水率１．５％をこえる細・粗骨材については、見かけ密度と表乾密度の平均値を用いる。"},
        {1, "true", "計算に用いる密度は、見かけ密度を用いる。",
         "ただし、吸水率１．５％をこえる粗骨材については、見かけ密度と絶乾密度の平均値を用いる。"},
        {4, "", "計算に用いる密度は、見かけ密度を用いる。",
         "ただし、吸水率１．５％をこえる細・粗骨材については、見かけ密度と絶乾密度の平均値を用いる。"},
    };
    // The fixture's contents fit in one table, so the notes stand at its foot, 3.6 + 0.8 * 6 =
    // 8.4.
    const double T = 3.6 + 0.8 * 6;
    for (const auto &c : cases) {
        setSetting("PMA_SaiyoMitudo", c.pma);
        auto d = recycledMix();
        d->ISaiyoHijyu.IJoken = c.joken;
        const ControlPage p = rironPage(*d);
        EXPECT_EQ(p.cell(kTx + 0.9, kTy + T, kTx + 15.9, kTy + T + 0.4), QString::fromUtf8(c.first)) << c.joken;
        EXPECT_EQ(p.cell(kTx + 0.9, kTy + T + 0.4, kTx + 15.9, kTy + T + 0.8), QString::fromUtf8(c.second))
            << c.joken;
    }
    setSetting("PMA_SaiyoMitudo", "");
}

TEST(SecondRironSaidai, DashesAndTheNewAsphaltNameInTheFirstTableOnly)
{
    const int n = 6;
    // The material rows are 0.8 high and start at F in the first table and at G, 9.6, in the
    // second.
    const double F = 2.4, V = 3.6 + 0.8 * n, G = V + 1.2;
    for (const bool recycled : {true, false}) {
        auto d = recycledMix();
        if (!recycled) {
            d->SaikotuKikaku[0] = {};
            d->SaikotuKikaku[1] = {};
        }
        // Six contents are the least that bring out the second table. Its first column then shows
        // content index 5.
        setContents(*d, 6);
        auto &R = d->IRironMax;
        // Index 0 is the first column of the first table and index 5 that of the second. Both get
        // the same input, so any difference on the page comes from how the two tables print it.
        for (int W : {0, 5}) {
            R.IHaigoritu[W][0] = QStringLiteral("4.00");
            R.IHaigoritu[W][1] = QStringLiteral("0");
            R.IK[W][1] = QStringLiteral("-1");
            R.IHaigoritu[W][2] = QStringLiteral("x");
            R.IK[W][2] = QStringLiteral("1.811");
        }
        const ControlPage p = rironPage(*d);
        const auto first = [&](int r, double x1, double x2) {
            return p.cell(kTx + x1, kTy + F + 0.8 * r, kTx + x2, kTy + F + 0.8 * r + 0.8);
        };
        const auto second = [&](int r, double x1, double x2) {
            return p.cell(kTx + x1, kTy + G + 0.8 * r, kTx + x2, kTy + G + 0.8 * r + 0.8);
        };
        // The first table turns a value that is not a positive number into "-": "0", "-1" and "x"
        // alike. The second prints the stored text as it is. A positive K such as 1.811 shows the
        // same in both, even beside a ratio that is no number.
        const struct {
            int r;
            double x1, x2;
            const char *firstTable, *secondTable;
        } cells[] = {{1, 5.9, 6.9, "-", "0"}, {1, 6.9, 7.9, "-", "-1"}, {2, 5.9, 6.9, "-", "x"},
                     {2, 6.9, 7.9, "1.811", "1.811"}};
        for (const auto &c : cells) {
            EXPECT_EQ(first(c.r, c.x1, c.x2), QString::fromUtf8(c.firstTable)) << c.r << " " << c.x1;
            EXPECT_EQ(second(c.r, c.x1, c.x2), QString::fromUtf8(c.secondTable)) << c.r << " " << c.x1;
        }
        EXPECT_EQ(p.cell(kTx + 0.9, kTy + F, kTx + 2.9, kTy + F + 0.4),
                  recycled ? QStringLiteral("新ｱｽﾌｧﾙﾄ") : QStringLiteral("ストアス"));
        // The asphalt's density is in the lower half of its row in the first table. The second
        // table's row holds the name alone, which the check on the full row height below proves.
        EXPECT_EQ(p.cell(kTx + 0.9, kTy + F + 0.4, kTx + 2.9, kTy + F + 0.8), QStringLiteral("(1.030)"));
        EXPECT_EQ(second(0, 0.9, 2.9), QStringLiteral("ストアス"));
        // The changed name appears at most once: the second table keeps ストアス even for a recycled
        // mix.
        EXPECT_EQ(p.count(QStringLiteral("新ｱｽﾌｧﾙﾄ")), recycled ? 1 : 0);
        EXPECT_EQ(p.count(QStringLiteral("(R材,石粉含む)")), recycled ? 1 : 0);
    }
}

// --- indoor mix at the set asphalt content, recycled (X 3.0, Y 2.0) -------------------------------------------------

namespace {

constexpr double kAx = 3.0, kAy = 2.0;

ControlPage setteiPage(const TIPData &D)
{
    return ControlPage([&](print::CmSurface &S) { print::PrintSetteiAsSitunai(S, D, kSecondMixBlocksFont, 1, 1, kAx, kAy); });
}
// Rows start 2.8 below the origin and are 0.8 high, so row 5 begins 6.8 below it.
double setteiRow(int r) { return kAy + 2.8 + 0.8 * r; }
QString setteiCell(const ControlPage &p, int r, double x1, double x2)
{
    return p.cell(kAx + x1, setteiRow(r), kAx + x2, setteiRow(r + 1));
}

// A recycled mix whose indoor mix has one aggregate of 94.0 % (density 2.700), one recycled aggregate without an
// adopted density and 6.0 % asphalt (1.030), no recycling additive.
std::unique_ptr<TIPData> kMix()
{
    auto d = recycledMix();
    auto &s = d->ISitunai;
    s = {};
    s.ISinkotu[0].Name = QStringLiteral("骨材A");
    s.ISinkotu[0].Soto = QStringLiteral("94.0");
    s.ISinkotu[0].Uti = QStringLiteral("94.0");
    s.ISaikotu[0].Name = QStringLiteral("再生骨材13-0");
    s.IAsfalt = {QStringLiteral("ストアス60-80"), QStringLiteral("6.4"), QStringLiteral("6.0")};
    d->SaiseiTenkaKikaku = {};
    // The fixture's densities are cleared before the two are entered. One left over under the
    // recycled aggregate's name would give that row a K and change the sums the tests expect.
    d->ISaiyoHijyu = {};
    setDensities(*d, {{"骨材A", "2.700"}, {"ストアス60-80", "1.030"}});
    return d;
}

} // namespace

TEST(SecondSetteiAsSitunai, RecycledRowsFollowTheNewMaterialsOrFiveEmptyRows)
{
    // Without new materials five empty rows are kept above the recycled ones, so these start at
    // row 5; with three they follow directly at row 3. One recycled row is too low for the four
    // characters of the label in one column, so it breaks in two, while two rows hold it in one.
    const struct {
        int newMaterials, recycled;
        int recycledRow;
        int labelColumns; // "再生骨材" in one column, "再生" / "骨材" in two
    } cases[] = {{0, 1, 5, 2}, {0, 2, 5, 1}, {3, 1, 3, 2}, {3, 2, 3, 1}};
    for (const auto &c : cases) {
        auto d = recycledMix();
        auto &s = d->ISitunai;
        // The stone dust and the aggregates of the fixture are removed, so that the number of new
        // materials is exactly the one the case gives.
        s.IIsiko[0] = {};
        for (auto &e : s.ISinkotu)
            e = {};
        const QString names[] = {QStringLiteral("6号砕石"), QStringLiteral("スクリーニングス"), QStringLiteral("石粉A")};
        // The mix names a material by its full name while the page shows its printed name: "石粉A"
        // comes out as "石粉". The recycled aggregate is shortened in the same way below.
        const QString printed[] = {QStringLiteral("6号砕石"), QStringLiteral("スクリーニングス"), QStringLiteral("石粉")};
        for (int j = 0; j < c.newMaterials; ++j)
            s.ISinkotu[j].Name = names[j];
        if (c.recycled == 2)
            s.ISaikotu[1].Name = QStringLiteral("再生骨材2");
        const ControlPage p = setteiPage(*d);
        EXPECT_EQ(setteiCell(p, c.recycledRow, 2.1, 5.9), QStringLiteral("再生13-0")) << c.newMaterials;
        EXPECT_EQ(p.columnsIn(kAx + 1.1, setteiRow(c.recycledRow), kAx + 1.9, setteiRow(c.recycledRow + c.recycled)),
                  c.labelColumns)
            << c.newMaterials << " " << c.recycled;
        EXPECT_EQ(setteiCell(p, c.recycledRow + c.recycled, 2.1, 5.9), QStringLiteral("新アスファルト"));
        // Above the recycled group only the new materials are named.
        for (int r = 0; r < c.recycledRow; ++r)
            EXPECT_EQ(setteiCell(p, r, 2.1, 5.9), r < c.newMaterials ? printed[r] : QString())
                << r;
    }
}

TEST(SecondSetteiAsSitunai, KSumAndTheoreticalMaximumDensityWithADashedAdditive)
{
    for (const bool additive : {false, true}) {
        auto d = kMix();
        if (additive) {
            d->TenkaZairyouKikaku[0].ZairyoName = QStringLiteral("添加材X");
            d->ISitunai.ITenzai[0] = {QStringLiteral("添加材X"), QString(), QStringLiteral("0")};
            d->ISaiyoHijyu.IZairyoName[2] = QStringLiteral("添加材X");
            d->ISaiyoHijyu.IHijyu[2] = QStringLiteral("1.100");
        }
        const ControlPage p = setteiPage(*d);
        // T is the row of the sum: after the aggregate, the recycled aggregate and the asphalt,
        // and one lower when the additive has a row. The maximum density follows at T + 1.
        const int T = additive ? 4 : 3;
        // K is ratio over density: 94.0 / 2.700 = 34.815 and 6.0 / 1.030 = 5.825. They add up to
        // 40.640, and 100 / 40.640 = 2.461. The recycled aggregate has no density, so its K stays
        // empty and adds nothing. The additive's ratio of 0 leaves both results as they are.
        const struct {
            int r;
            double x1, x2;
            const char *text;
        } cells[] = {
            {0, 13, 15, "34.815"}, {0, 11, 13, "2.700"}, {1, 13, 15, ""},      {2, 13, 15, "5.825"},
            {2, 10, 11, "6.0"},    {2, 7.5, 8.5, "6.4"}, {T, 13, 15, "40.640"}, {T + 1, 13, 15, "2.461"},
        };
        for (const auto &c : cells)
            EXPECT_EQ(setteiCell(p, c.r, c.x1, c.x2), QString::fromUtf8(c.text)) << c.r << " " << c.x1 << additive;
        if (additive) {
            // Its outer and inner share and its K are all dashes, although a density of 1.100 is
            // listed for it.
            for (auto [x1, x2] : {std::pair{7.5, 8.5}, {10.0, 11.0}, {13.0, 15.0}})
                EXPECT_EQ(setteiCell(p, 3, x1, x2), QStringLiteral("-")) << x1;
        }
        // The notes stand under the density box: from Y + 3.6 + 0.8 (n + 1).
        const auto note = p.where(QStringLiteral("[注] 再生骨材中の網掛部分は、骨材中の旧アス分を示す。"));
        // T equals the n above: with three rows 2.8 + 0.8 * 5 and 3.6 + 0.8 * 4 both give 6.8.
        EXPECT_NEAR(note.second, setteiRow(T + 2), 0.1);
        EXPECT_NEAR(p.where(QStringLiteral("　　 再生アス量は、旧アス＋新アスの合計値。")).second, setteiRow(T + 2) + 0.4,
                    0.1);
    }
}

// --- hot bins (X 2.5, Y 3.8) --------------------------------------------------------------------------------------

namespace {

constexpr double kHx = 2.5, kHy = 3.8;

ControlPage hotBinPage(const TIPData &D)
{
    return ControlPage([&](print::CmSurface &S) { print::PrintHotBinSeijo(S, D, kSecondMixBlocksFont, 1, 2, 3, kHx, kHy); });
}

} // namespace

TEST(SecondHotBinSeijo, CombinedAndTargetColumns)
{
    // The height of the upper table from 1.6 down: nine sieve rows and three more. The lower
    // table's sieve rows begin at 3.2 + H = 8.0.
    const double H = 0.4 * (9 + 3);
    const auto column = [&](const ControlPage &p, double x1, double x2) {
        QStringList out;
        for (int r = 0; r < 9; ++r)
            out << p.cell(kHx + x1, kHy + 3.2 + H + 0.4 * r, kHx + x2, kHy + 3.6 + H + 0.4 * r);
        return out;
    };
    // In a run of 100s only the last is printed, so 100, 100, 100, 95 reads "-", "-", "100", "95".
    // A single 100 at the top therefore stays, as the second case shows.
    const struct {
        const char *name;
        bool jyogai;
        QStringList gosei, expectGosei, expectMokuhyo;
    } cases[] = {
        {"only the smallest sieve passing all shows",
         false,
         {"100", "100", "100", "95", "70", "50", "30", "15", "5"},
         {"-", "-", "100", "95", "70", "50", "30", "15", "5"},
         {"100", "97.5", "82.5", "55.0", "42.5", "24.0", "15.5", "11.0", "6.0"}},
        {"not computed where the blend's target is -",
         true,
         {"100", "95", "80", "60", "40", "25", "15", "10", "5"},
         {"100", "95", "80", "60", "40", "-", "15", "10", "5"},
         {"100", "97.5", "82.5", "55.0", "42.5", "-", "15.5", "11.0", "6.0"}},
    };
    for (const auto &c : cases) {
        auto d = recycledMix();
        FillReportExtras(*d);
        for (int k = 0; k < 9; ++k)
            d->IGenbaHaigo.IGosei[k] = c.gosei[k];
        d->IRyudoJyogai = c.jyogai;
        // Set in both cases, but it takes effect only with IRyudoJyogai on: row 5 then shows "-"
        // in both columns, while without it 50 and 24.0 are printed.
        d->IKotuhaigo.IGrid2[1][5] = QStringLiteral("-");
        const ControlPage p = hotBinPage(*d);
        EXPECT_EQ(column(p, 13.0, 14.5), c.expectGosei) << c.name;
        EXPECT_EQ(column(p, 14.5, 16.0), c.expectMokuhyo) << c.name;
    }
}

TEST(SecondHotBinSeijo, SieveLabelsBinColumnsAndHeadings)
{
    auto d = recycledMix();
    FillReportExtras(*d);
    d->MainRyudo.kikakuti[12] = QStringLiteral("25_40"); // 1.18 listed: ten rows
    const ControlPage p = hotBinPage(*d);
    const double H = 0.4 * (10 + 3);
    // The label column is drawn twice, in the upper table from 2.8 and in the lower one from 3.2 +
    // H. Ten rows make H 5.2, so the second starts at 8.4.
    for (const double top : {2.8, 3.2 + H}) {
        QStringList labels, units;
        for (int r = 0; r < 10; ++r) {
            labels << p.cell(kHx + 1.6, kHy + top + 0.4 * r, kHx + 3.0, kHy + top + 0.4 * r + 0.4);
            units << p.cell(kHx + 3.0, kHy + top + 0.4 * r, kHx + 3.6, kHy + top + 0.4 * r + 0.4);
        }
        EXPECT_EQ(labels, (QStringList{"19.0", "13.2", "9.5", "4.75", "2.36", "1.18", "600", "300", "150", "75"}));
        EXPECT_EQ(units, (QStringList{"㎜", "", "", "", "", "", "μm", "", "", ""}));
    }
    // "1.18" stands with its point at the middle of the cell; "600" ends at the right of it.
    EXPECT_NEAR(p.where(QStringLiteral(".18")).first, kHx + 2.3, 0.05);
    // Labels with a decimal point are drawn in two pieces meeting at the point, so ".18" can be
    // looked up alone; "600" is one text in the right half of the cell.
    EXPECT_LT(p.where(QStringLiteral("600")).first, kHx + 3.0);
    EXPECT_GT(p.where(QStringLiteral("600")).first, kHx + 2.3);

    // No named bin: one column of the full width, numbered 1.
    for (auto &bin : d->IGenbaHaigo.IBin)
        bin.IBinName = QString();
    const ControlPage one = hotBinPage(*d);
    EXPECT_EQ(one.cell(kHx + 3.6, kHy + 1.6, kHx + 6.7, kHy + 2.0), QStringLiteral("1"));
    EXPECT_EQ(one.cell(kHx + 6.7, kHy + 1.6, kHx + 16, kHy + 2.0), QString());
    // The mix still lists 1.18, so H with its ten rows holds for this page too.
    EXPECT_EQ(one.lines(kHx + 3.6, kHy + 1.6, kHx + 3.6, kHy + 1.6 + H), std::vector<int>{one.pen(5)});
}

TEST(SecondHotBinSeijo, RecycledBinHeadingAndNote)
{
    // The heading needs both a second recycled aggregate and IHotbinSaikotuTougou. The bin itself
    // bears the name 再生骨材 in all three cases, so the name alone is not enough.
    const struct {
        bool second, flag;
        const char *heading;
    } cases[] = {{true, true, "再生骨材"}, {false, true, ""}, {true, false, ""}};
    for (const auto &c : cases) {
        auto d = recycledMix();
        FillReportExtras(*d);
        d->IGenbaHaigo.IBin[1].IBinName = QStringLiteral("再生骨材");
        if (c.second)
            d->SaikotuKikaku[1].SaikotuName = QStringLiteral("再生骨材5-0");
        d->IHotbinSaikotuTougou = c.flag;
        const ControlPage p = hotBinPage(*d);
        // Two named bins share the 12.4 cm, 6.2 each. The first keeps its number "1" in the
        // heading row whatever the second one shows.
        const double w = 12.4 / 2;
        EXPECT_EQ(p.cell(kHx + 3.6, kHy + 2.0, kHx + 3.6 + w, kHy + 2.4), QStringLiteral("1"));
        EXPECT_EQ(p.cell(kHx + 3.6 + w, kHy + 2.0, kHx + 16, kHy + 2.4), QString::fromUtf8(c.heading))
            << c.second << c.flag;
    }
    // The height of both tables together, 9.6 for nine sieves. The note and the figure are placed
    // below them, so their positions carry it.
    const double H2 = 2 * 0.4 * (9 + 3);
    for (const bool recycled : {true, false}) {
        auto d = recycled ? recycledMix() : newMaterialMix();
        FillReportExtras(*d);
        const ControlPage p = hotBinPage(*d);
        EXPECT_EQ(p.cell(kHx + 1.6, kHy + 2.0 + H2, kHx + 11.6, kHy + 2.4 + H2),
                  recycled ? QStringLiteral("[注]合成粒度は、再生骨材の配合率を一定として試算により求めた。") : QString());
        // The control's figure: axis title and legend 0.5 cm lower, each legend line one rule at the medium pen.
        EXPECT_NEAR(p.where(QStringLiteral("ふるい目（mm）")).second, kHy + 11.4 + H2, 0.1);
        EXPECT_NEAR(p.where(QStringLiteral("目標粒度")).second, kHy + 12.2 + H2, 0.1);
        EXPECT_EQ(p.lines(kHx + 5.0, kHy + 12.4 + H2, kHx + 6.8, kHy + 12.4 + H2), std::vector<int>{p.pen(5)});
        // The styled rules come out as their dashes, all within 1.8 cm from where they start.
        for (const double x : {9.0, 13.0}) {
            // A dashed rule has no single line for lines() to match, so its pieces are collected
            // from a window reaching slightly past both ends. More than two pieces prove that it
            // is broken up; the first start and the last end pin its length to 1.8.
            const auto dashes = p.segments(kHy + 12.4 + H2, kHx + x - 0.1, kHx + x + 1.9);
            ASSERT_GT(dashes.size(), 2u) << x;
            EXPECT_NEAR(dashes.front().first, kHx + x, 0.02) << x;
            EXPECT_LE(dashes.back().second, kHx + x + 1.82) << x;
        }
    }
}

// --- the whole build ----------------------------------------------------------------------------------------------

// A recycled fixture mix with the four blocks chosen, built on FormPrev by the preview driver and written as PDF.
// Set KOBRANT_SECOND_MIX_PDF to keep the file for a look at the pages.
TEST(SecondMixBlocksOutput, RecycledMixPreviewsTheFourBlocksAndExportsThem)
{
    testenv::useDataFolder();
    FakePrinters printers;
    print::RegisterMixReports();
    auto d = recycledMix();
    FillReportExtras(*d);
    d->SinkotuData[0].Sikenti[4] = QStringLiteral("3.1");
    d->SinkotuData[0].Sikenti[5] = QStringLiteral("18.5");
    // The record has to be filled before the preview is built, because the registered blocks take
    // their data from it.
    PrintHaigoritu().PData = *d;

    TFormPrint form;
    print::TFormPrev formPrev;
    for (int box : {3, 9, 12, 14})
        form.CheckBoxN(box)->setChecked(true);
    testenv::buildPreview(form, formPrev);
    // The build is over, so the shared routines and the record are released before the pages are
    // read; the control's document has to do without them.
    print::ClearReportRoutines();
    FreePrintHaigoritu();

    const print::TPrevX &X = *formPrev.PrevX1;
    ASSERT_GE(X.PageCount(), 2);
    EXPECT_PAGES_READ_RIGHT(X.Document());
    QString all;
    for (const auto &page : X.Document().pages)
        for (const auto &op : page.ops)
            all += op.text + QLatin1Char('|');
    // The headings are given with their numbers here, so the count is checked too: the first three
    // blocks run from 1 to 3, and the hot bins start again at 1.
    for (const char16_t *s : {u"1） 骨材性状", u"|18|.5|", u"2） 理論最大密度の計算", u"新ｱｽﾌｧﾙﾄ",
                              u"3）設定アスファルト量における室内配合", u"1）ホットビンの性状と合成粒度",
                              u"[注]合成粒度は、再生骨材の配合率を一定として試算により求めた。"})
        EXPECT_TRUE(all.contains(QString::fromUtf16(s))) << QString::fromUtf16(s).toStdString();

    // Here the variable is the whole file name and not a folder.
    QString file = qEnvironmentVariable("KOBRANT_SECOND_MIX_PDF");
    if (file.isEmpty())
        file = testenv::root() + QStringLiteral("/second-mix.pdf");
    ASSERT_TRUE(testenv::writePreviewPdf(formPrev, file));
    EXPECT_GT(QFileInfo(file).size(), 10000);
}
