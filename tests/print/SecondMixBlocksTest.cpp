// The aggregate properties, theoretical maximum density, recycled set-asphalt-content and hot-bin blocks as the
// report build on the preview control draws them: read off recorded pages of the control in page centimetres, and
// a recycled mix with these blocks through the whole build into a PDF.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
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
#include "support/TestEnvironment.h"

using namespace mixtest;

namespace {

const QString kFont = QStringLiteral("ＭＳ ゴシック");

void set(const char *name, const char *value) { WriteSettingString(QString::fromLatin1(name), QString::fromUtf8(value)); }

// One block drawn on the first page of a fresh preview control, read back in page centimetres (the page origin at
// the sheet's corner).
struct ControlPage {
    FakePrinters printers;
    print::TPrevX prev;

    explicit ControlPage(const std::function<void(print::CmSurface &)> &draw)
    {
        print::CmOriginX = 0;
        print::CmOriginY = 0;
        print::CvInitFromPrinter();
        prev.BeginDoc();
        print::PrevXSurface S(prev);
        draw(S);
        prev.EndDoc();
    }
    const platform::Page &page() const { return prev.Document().pages.at(0); }
    double cmX(double u) const { return (u + page().origin.x()) / page().unitsPerInchX * 2.54; }
    double cmY(double u) const { return (u + page().origin.y()) / page().unitsPerInchY * 2.54; }

    // The control records a text at the point where it starts (its top-left corner). The texts starting in the
    // cell (cm), joined left to right: a decimal-aligned number reads whole.
    QString cell(double x1, double y1, double x2, double y2) const
    {
        std::vector<std::pair<double, QString>> found;
        for (const auto &op : page().ops) {
            if (op.kind != platform::PageOp::Text || op.points.empty())
                continue;
            const double x = cmX(op.x(0)), y = cmY(op.y(0));
            if (x > x1 - 0.02 && x < x2 && y > y1 - 0.02 && y < y2 - 0.02)
                found.emplace_back(x, op.text);
        }
        std::sort(found.begin(), found.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        QString s;
        for (const auto &f : found)
            s += f.second;
        return s;
    }
    // Where the first text showing exactly s starts (cm); {-1, -1} when there is none.
    std::pair<double, double> where(const QString &s) const
    {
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
            if ((near(a, x1) && near(b, y1) && near(c, x2) && near(d, y2)) ||
                (near(a, x2) && near(b, y2) && near(c, x1) && near(d, y1)))
                out.push_back(op.pen.width);
        }
        return out;
    }
    int pen(int size) const { return prev.PenWidth(size); }
};

// --- aggregate properties (X 2.3, Y 3.0) ----------------------------------------------------------------------

constexpr double kSx = 2.3, kSy = 3.0;

ControlPage seijoPage(const TIPData &D, print::KotuzaiSeijoLayout layout = print::KotuzaiSeijoLayout::Basic)
{
    return ControlPage([&](print::CmSurface &S) { print::PrintKotuzaiSeijo(S, D, kFont, layout, 1, 1, kSx, kSy); });
}
double seijoRow(int r) { return kSy + 2.4 + 0.4 * r; }
// The texts of row r in the label column (x 1.2-3.9) and in material column c of width w.
QString seijoLabel(const ControlPage &p, int r) { return p.cell(kSx + 1.2, seijoRow(r), kSx + 3.9, seijoRow(r + 1)); }
QString seijoValue(const ControlPage &p, int r, int c, double w)
{
    return p.cell(kSx + 3.9 + c * w, seijoRow(r), kSx + 3.9 + (c + 1) * w, seijoRow(r + 1));
}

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
    set("ISHIKOKAISYUNOTPRINT", "True");
    const struct {
        int sinkotu;
        bool kaisyu; // a second stone dust named with "回収"
        double width;
    } cases[] = {{1, false, 2.52}, {2, true, 2.52}, {7, true, 1.4}};
    for (const auto &c : cases) {
        auto d = newMaterialMix();
        for (int j = 0; j < 7; ++j)
            d->SinkotuKikaku[j] = {};
        for (int j = 0; j < c.sinkotu; ++j)
            addSinkotu(*d, j, QStringLiteral("骨材%1").arg(j + 1).toUtf8().constData());
        if (c.kaisyu)
            addIsiko(*d, 1, "回収石粉");
        const ControlPage p = seijoPage(*d);
        EXPECT_EQ(p.where(QStringLiteral("回収石粉")).first >= 0, c.kaisyu) << c.sinkotu;
        const double B = seijoRow(9 + 12);
        EXPECT_EQ(p.lines(kSx + 3.9 + c.width, kSy + 1.6, kSx + 3.9 + c.width, B), std::vector<int>{p.pen(2)})
            << c.sinkotu;
        // The empty places to the right keep their rules.
        const int places = int(std::lround(12.6 / c.width));
        for (int k = 1; k <= places; ++k)
            EXPECT_EQ(p.lines(kSx + 3.9 + k * c.width, kSy + 1.6, kSx + 3.9 + k * c.width, B).size(), 1u) << k;
    }
    set("ISHIKOKAISYUNOTPRINT", "");
}

TEST(SecondKotuzaiSeijo, SieveRowsAndTheirLabels)
{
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
        set("value1", c.value1);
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
        EXPECT_EQ(seijoLabel(p, int(c.labels.size())), QStringLiteral("見掛")) << c.name;
        EXPECT_EQ(p.count(QStringLiteral("㎜")), c.labels.front().endsWith(QStringLiteral("㎜")) ? 1 : 0) << c.name;
        EXPECT_EQ(p.count(QStringLiteral("μm")), 1) << c.name;
    }
    set("value1", "");
}

TEST(SecondKotuzaiSeijo, DensityLabelsAndStoneDustPrefixesFollowTheSettings)
{
    const struct {
        const char *pma, *hijyu;
        const char *second, *third, *thirdValue, *dust;
    } cases[] = {
        {"", "", "表乾", "かさ", "2.610", "2.720"},
        {"true", "", "絶乾", "", "-", "2.720"},
        {"", "True", "表乾", "かさ", "2.610", "(比重)2.720"},
    };
    for (const auto &c : cases) {
        set("PMA_SaiyoMitudo", c.pma);
        set("ISHIKOHIJYUMOJISET", c.hijyu);
        auto d = newMaterialMix();
        d->ISikoData[0].Sikenti[0] = QStringLiteral("2.720");
        d->ISikoData[0].Sikenti[1] = QString(); // no water content: "(水分)" alone
        d->SinkotuData[0].Sikenti[2] = QStringLiteral("2.610");
        const int n = 9; // sieve rows of the fixture
        const double w = 2.52;
        const ControlPage p = seijoPage(*d);
        EXPECT_EQ(seijoLabel(p, n + 1), QString::fromUtf8(c.second)) << c.pma;
        EXPECT_EQ(seijoLabel(p, n + 2), QString::fromUtf8(c.third)) << c.pma;
        EXPECT_EQ(seijoValue(p, n + 2, 1, w), QString::fromUtf8(c.thirdValue)) << c.pma;
        EXPECT_EQ(seijoValue(p, n, 0, w), QString::fromUtf8(c.dust)) << c.hijyu;
        EXPECT_EQ(seijoValue(p, n + 3, 0, w), QStringLiteral("(水分)"));
    }
    set("PMA_SaiyoMitudo", "");
    set("ISHIKOHIJYUMOJISET", "");
}

TEST(SecondKotuzaiSeijo, SoundnessAndAbrasionComeFromTheRecordInTheFirstLayout)
{
    auto d = recycledMix();
    d->SinkotuData[0].Sikenti[4] = QStringLiteral("3.1");
    d->SinkotuData[0].Sikenti[5] = QStringLiteral("18.5");
    d->AtsuKeisu = QStringLiteral("1.2"); // the control keeps the penetration label
    d->SaikotuData[0].Sikenti[1] = QStringLiteral("25");
    const ControlPage p = seijoPage(*d, print::KotuzaiSeijoLayout::NendoNanseki);
    const int n = 9;
    const double w = 2.52;
    // Columns: stone dust, 6号砕石, スクリーニングス, recycled.
    EXPECT_EQ(seijoLabel(p, n + 8), QStringLiteral("安定性(％)"));
    EXPECT_EQ(seijoValue(p, n + 8, 1, w), QStringLiteral("3.1"));
    EXPECT_EQ(seijoValue(p, n + 9, 1, w), QStringLiteral("18.5"));
    EXPECT_EQ(seijoValue(p, n + 8, 2, w), QStringLiteral("-"));
    EXPECT_EQ(seijoLabel(p, n + 6), QStringLiteral("旧アス針入度"));
    EXPECT_EQ(seijoValue(p, n + 6, 3, w), QStringLiteral("25"));
    EXPECT_EQ(p.count(QStringLiteral("細長扁平(％)")), 0);
    EXPECT_EQ(p.count(QStringLiteral("圧裂係数(MPa/mm)")), 0);
    // The first layout's place: heading on the origin's line, the second note line at x 3.6.
    EXPECT_NEAR(p.where(QStringLiteral("1） 骨材性状")).second, kSy, 0.02);
    EXPECT_NEAR(p.where(QStringLiteral("また、最大密度は旧アスファルトを含んだ物である")).first, kSx + 3.6, 0.02);
    EXPECT_EQ(p.cell(kSx + 3.9, kSy + 1.2, kSx + 3.9 + 3 * w, kSy + 1.6), QStringLiteral("新骨材"));
    EXPECT_EQ(p.cell(kSx + 3.9 + 3 * w, kSy + 1.2, kSx + 3.9 + 4 * w, kSy + 1.6), QStringLiteral("再生骨材"));
}

