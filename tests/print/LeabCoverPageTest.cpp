// The cover of the second LEAB method's document: the company block of PLANT.XML with its logo, the mixture named
// as its LEAB version, the recycled content, both dates in each year style (年度 the fiscal year), the remarks and
// the stamp and GHS boxes; bad settings and files leave their cell empty and the rest prints.
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPolygon>

#include <memory>

#include <gtest/gtest.h>

#include "FrameTestSupport.h"
#include "RecordingSurface.h"
#include "core/SettingsStore.h"
#include "platform/System.h"
#include "print/frame/CoverSheet.h"
#include "print/frame/RecordCounts.h"
#include "calc/leab/LeabMarshall.h"
#include "platform/print/TplPrev.h"
#include "print/draw/PlDraw.h"
#include "print/leab/LeabPages.h"
#include "support/PageCheck.h"
#include "support/PdfPreview.h"
#include "record/TIPData.h"
#include "support/SettingsInput.h"
#include "support/TestEnvironment.h"

using printtest::RecordingSurface;
using printtest::SurfaceOp;

namespace {

using testenv::u;
using testenv::setSetting;

class LeabCoverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        D = std::make_unique<TIPData>();
        D->KongoubutuName = u("LEAB配合");
        folder = testenv::makeFolder(QStringLiteral("data"));
        setSetting("HaigoDataPath09", folder.toUtf8().constData());
    }
    void writePlant(const QByteArray &body)
    {
        QFile f(QDir(folder).filePath(QStringLiteral("PLANT.XML")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<会社情報>" + body + "</会社情報>\n");
    }
    // Recycled aggregate slot i named name, in blend row row at ratio.
    void recycled(int slot, const char *name, int row, const char *ratio)
    {
        D->SaikotuKikaku[slot].SaikotuName = u(name);
        D->IKotuhaigo.IGrid1[row][0] = u(name);
        D->IKotuhaigo.IGrid1[row][1] = u(ratio);
    }
    // The cover on a fresh surface, with the print window's RCheck.
    RecordingSurface &draw()
    {
        S = std::make_unique<RecordingSurface>(print::CmSurface::Target::PreviewDocument);
        print::leab::TLeabPageContext ctx{*D, u("ＭＳ ゴシック"), Glyph, print::RCheck(*D)};
        print::leab::MakePreviewKagami(*S, ctx);
        Glyph = ctx.Glyph;
        return *S;
    }
    std::vector<const SurfaceOp *> pictures() const
    {
        std::vector<const SurfaceOp *> out;
        for (const auto &op : S->ops)
            if (op.kind == SurfaceOp::Picture)
                out.push_back(&op);
        return out;
    }
    // The text drawn in the cell that starts at (x1, y1); nullptr when none.
    const SurfaceOp *cellAt(float x1, float y1) const
    {
        const auto ops = S->at(SurfaceOp::Text, x1, y1);
        return ops.empty() ? nullptr : ops.front();
    }
    QString textAt(float x1, float y1) const
    {
        const SurfaceOp *op = cellAt(x1, y1);
        return op ? op->text : QStringLiteral("<none>");
    }

    std::unique_ptr<TIPData> D;
    std::unique_ptr<RecordingSurface> S;
    QString folder;
    QImage Glyph;
};

TEST_F(LeabCoverTest, CompanyBlockAndLogoFromThePlantFile)
{
    writePlant("<会社名>道路舗装株式会社</会社名><事業所名>東工場</事業所名><住所1>東京都港区</住所1>"
               "<住所2>1-2-3</住所2><電話></電話><FAX>03-0000-0001</FAX><画像>" +
               logoBase64() + "</画像>");
    setSetting("HAIGOUKAISYAFONTSIZE", "15");
    D->PrintMei1 = u("密粒度アスコン(13)");
    draw();

    EXPECT_EQ(textAt(6.5f, 5.8f), u("アスファルト混合物"));
    EXPECT_EQ(textAt(6.5f, 7.4f), u("配合設計書"));
    EXPECT_EQ(S->text(u("再生骨材配合率：")), nullptr);
    // One name line of 1 cm with the LEAB suffix.
    const SurfaceOp *name = cellAt(10.2f, 11.0f);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text, u("密粒度アスコン(13)(T)"));
    EXPECT_FLOAT_EQ(name->y2, 12.0f);
    EXPECT_EQ(name->mode, 3);

    // The logo in its 1.5 cm square, the company name right of it at the set size.
    ASSERT_EQ(pictures().size(), 1u);
    EXPECT_FLOAT_EQ(pictures()[0]->x1, 5.6f);
    EXPECT_FLOAT_EQ(pictures()[0]->y1, 23.0f);
    EXPECT_FLOAT_EQ(pictures()[0]->x2, 7.1f);
    EXPECT_FLOAT_EQ(pictures()[0]->y2, 24.5f);
    EXPECT_FALSE(Glyph.isNull());
    const SurfaceOp *company = cellAt(7.5f, 23.0f);
    ASSERT_NE(company, nullptr);
    EXPECT_EQ(company->text, u("道路舗装株式会社"));
    EXPECT_DOUBLE_EQ(company->size, 15);
    // Office, two addresses, an empty phone line (no bare "TEL　") and the fax.
    const char *lines[] = {"東工場", "東京都港区", "1-2-3", "", "FAX　03-0000-0001"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(textAt(4.0f, 24.0f + 0.5f * float(i)), u(lines[i])) << i;
    EXPECT_EQ(S->text(u("TEL　")), nullptr);
}

TEST_F(LeabCoverTest, AnUnreadableOrMissingPlantFileLeavesTheCompanyBlockEmpty)
{
    const struct {
        const char *what;
        QByteArray file; // empty: no file
        bool keptLogo;   // a logo read before
    } cases[] = {
        {"missing", {}, false},
        {"missing, logo kept from the last cover", {}, true},
        {"malformed", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<会社情報><会社名>途中", false},
        {"malformed, logo kept", "<会社情報><会社名>A</会社情報>", true},
    };
    for (const auto &c : cases) {
        QFile::remove(QDir(folder).filePath(QStringLiteral("PLANT.XML")));
        if (!c.file.isEmpty()) {
            QFile f(QDir(folder).filePath(QStringLiteral("PLANT.XML")));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.file);
        }
        Glyph = QImage();
        if (c.keptLogo) {
            Glyph = QImage(4, 4, QImage::Format_RGB32);
            Glyph.fill(Qt::green);
        }
        D->PrintMei1 = u("細粒度");
        draw();
        EXPECT_EQ(pictures().size(), c.keptLogo ? 1u : 0u) << c.what;
        EXPECT_EQ(textAt(c.keptLogo ? 7.5f : 6.0f, 23.0f), QString()) << c.what;
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(textAt(4.0f, 24.0f + 0.5f * float(i)), QString()) << c.what;
        // The rest of the cover prints.
        EXPECT_EQ(textAt(6.5f, 7.4f), u("配合設計書")) << c.what;
        EXPECT_EQ(textAt(10.2f, 11.0f), u("細粒度(T)")) << c.what;
    }
}

TEST_F(LeabCoverTest, RecycledContentInFullWidthFigures)
{
    const struct {
        const char *r1, *r2;
        bool secondInBlend; // the second recycled aggregate has a blend row
        const char *expected;
    } cases[] = {
        {"20.6", "9.9", true, "３０％"},  // 30.5: the fraction is dropped
        {"29.9", "0", true, "２９％"},
        {"29.9", "15.0", false, "２９％"}, // a name in no blend row adds 0
        {"abc", "12.5", true, "１２％"},   // a ratio that is no number counts 0
    };
    setSetting("HaigouSetteisyo", "True");
    for (const auto &c : cases) {
        D = std::make_unique<TIPData>();
        recycled(0, "再生As13", 0, c.r1);
        recycled(1, "再生As5", 3, c.r2);
        if (!c.secondInBlend)
            D->IKotuhaigo.IGrid1[3][0] = u("新規骨材");
        draw();
        EXPECT_EQ(textAt(6.5f, 5.8f), u("再生加熱アスファルト"));
        EXPECT_EQ(textAt(6.5f, 7.4f), u("混合物配合設定書"));
        EXPECT_EQ(textAt(5.5f, 12.0f), u("再生骨材配合率："));
        const SurfaceOp *ratio = cellAt(10.0f, 12.0f);
        ASSERT_NE(ratio, nullptr);
        EXPECT_EQ(ratio->text, u(c.expected)) << c.r1 << " + " << c.r2;
        EXPECT_EQ(ratio->mode, 1);
        EXPECT_EQ(S->at(SurfaceOp::Line, 10.0f, 13.0f).size(), 1u);
    }
    // The last blend row of a name counts.
    D = std::make_unique<TIPData>();
    recycled(0, "再生As13", 0, "10.0");
    recycled(0, "再生As13", 5, "25.2");
    draw();
    EXPECT_EQ(textAt(10.0f, 12.0f), u("２５％"));
}

TEST_F(LeabCoverTest, TwoNameLinesCarryTheSuffixOnTheSecondAtTheFirstLinesSize)
{
    D->PrintMei1 = u("再生密粒度アスファルト混合物（改質Ⅱ型）");
    D->PrintMei2 = u("(13)");
    draw();
    const SurfaceOp *first = cellAt(10.2f, 11.0f);
    const SurfaceOp *second = cellAt(10.2f, 11.5f);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->text, D->PrintMei1.str());
    EXPECT_FLOAT_EQ(first->y2, 11.5f);
    EXPECT_EQ(second->text, u("(13)(T)"));
    EXPECT_FLOAT_EQ(second->y2, 12.0f);
    EXPECT_LT(first->size, 11);
    EXPECT_DOUBLE_EQ(second->size, first->size);
}

TEST_F(LeabCoverTest, DatesInEachYearStyleWithNendoAsTheFiscalYear)
{
    const struct {
        const char *seireki, *monthHide, *sakuseibi, *creation, *submission;
    } cases[] = {
        // January to March belong to the fiscal year begun the April before.
        {"0", "true", "2021/01/15", "令和2年度", "令和3年5月6日"},
        {"1", "true", "2021/01/15", "2020年度", "2021年5月6日"},
        {"2", "true", "2021/01/15", "2020年(令和2年度)", "2021年(令和3年)5月6日"},
        {"1", "true", "2021/04/01", "2021年度", "2021年5月6日"},
        {"1", "", "2021/04/01", "2021年　４月", "2021年5月6日"},
        {"0", "TRUE", "2021/01/15", "令和3年　１月", "令和3年5月6日"},
        {"0", "FULLDATE", "2021/01/15", "令和3年1月15日", "令和3年5月6日"},
        {"2", "", "2021/01/15", "2021年(令和3年)　１月", "2021年(令和3年)5月6日"},
        // Neither date in an unknown style.
        {"3", "true", "2021/01/15", nullptr, nullptr},
        {"", "", "2021/01/15", nullptr, nullptr},
        // A creation date that is no date leaves its cell empty.
        {"1", "true", "2021/02/30", "", "2021年5月6日"},
    };
    setSetting("HaigouMainTeisyutuHiduke", "2021/05/06");
    for (const auto &c : cases) {
        setSetting("SeirekiHyouki", c.seireki);
        setSetting("KagamiMonthHide", c.monthHide);
        D->Sakuseibi = u(c.sakuseibi);
        draw();
        const QString what = u(c.seireki) + u(" ") + u(c.monthHide) + u(" ") + u(c.sakuseibi);
        const SurfaceOp *creation = cellAt(8.0f, 15.0f);
        const SurfaceOp *submission = cellAt(15.0f, 1.5f);
        if (c.creation) {
            ASSERT_NE(creation, nullptr) << what.toStdString();
            EXPECT_EQ(creation->text, u(c.creation)) << what.toStdString();
            EXPECT_DOUBLE_EQ(creation->size, 14);
            EXPECT_EQ(creation->mode, 3);
            ASSERT_NE(submission, nullptr) << what.toStdString();
            EXPECT_EQ(submission->text, u(c.submission)) << what.toStdString();
            EXPECT_EQ(submission->mode, 2);
        } else {
            EXPECT_TRUE(creation == nullptr || creation->text.isEmpty()) << what.toStdString();
            EXPECT_TRUE(submission == nullptr || submission->text.isEmpty()) << what.toStdString();
        }
        EXPECT_EQ(textAt(6.5f, 7.4f), u("配合設計書")) << what.toStdString();
    }
    // A submission date that is no date leaves its cell empty; the creation date prints.
    setSetting("SeirekiHyouki", "1");
    setSetting("KagamiMonthHide", "true");
    setSetting("HaigouMainTeisyutuHiduke", "来月");
    D->Sakuseibi = u("2021/06/01");
    draw();
    EXPECT_EQ(textAt(15.0f, 1.5f), QString());
    EXPECT_EQ(textAt(8.0f, 15.0f), u("2021年度"));
    // No submission date set: nothing in its cell.
    setSetting("HaigouMainTeisyutuHiduke", "");
    draw();
    EXPECT_EQ(cellAt(15.0f, 1.5f), nullptr);
}

TEST(LeabCoverNendo, TheFiscalYearAcrossEraChanges)
{
    const struct {
        const char *date, *era, *western;
    } cases[] = {
        {"2020/03/31", "令和1年度", "2019年度"}, // Reiwa 2 in March: the fiscal year begun in Reiwa 1
        {"2019/04/30", "平成31年度", "2019年度"},
        {"2019/05/01", "令和1年度", "2019年度"},
        {"2019/03/31", "平成30年度", "2018年度"},
        {"1989/02/01", "昭和63年度", "1988年度"}, // Heisei 1 in February: the year before is Showa's
        {"2024/12/31", "令和6年度", "2024年度"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(print::KagamiSakuseiDate(u(c.date), u("0"), u("true"), true), u(c.era)) << c.date;
        EXPECT_EQ(print::KagamiSakuseiDate(u(c.date), u("1"), u("true"), true), u(c.western)) << c.date;
    }
}

TEST_F(LeabCoverTest, RemarksLineByLineAndTheLastLineWithoutABreakToo)
{
    const struct {
        const char *remarks;
        std::vector<const char *> lines;
    } cases[] = {
        {"一行目\r二行目\r", {"一行目", "二行目"}},
        {"一行目\r二行目", {"一行目", "二行目"}}, // the last line had no break: printed all the same
        {"一行目\r\n\r\n三行目\r\n", {"一行目", "", "三行目"}},
        {"", {}},
    };
    setSetting("Haigo_Printbikou", "on");
    for (const auto &c : cases) {
        D->IExtraSpace2 = u(c.remarks);
        draw();
        const QStringList drawn = S->textsIn(5.5f, 17.0f, 20.5f, 22.0f);
        QStringList expected;
        for (const char *l : c.lines)
            expected << u(l);
        EXPECT_EQ(drawn, expected) << c.remarks;
        for (int i = 0; i < int(c.lines.size()); ++i)
            EXPECT_NE(cellAt(5.5f, 17.0f + 0.5f * float(i)), nullptr) << c.remarks << " line " << i;
    }
    setSetting("Haigo_Printbikou", "off");
    D->IExtraSpace2 = u("一行目\r");
    draw();
    EXPECT_EQ(S->text(u("一行目")), nullptr);
}

TEST_F(LeabCoverTest, StampAndGhsBoxes)
{
    const struct {
        const char *stampBox, *ghs;
        bool stamp;
        float ghsX1, ghsX2; // 0: no GHS box
    } cases[] = {
        {"TRUE", "True", true, 14.0f, 17.5f},
        {"TRUE", "False", true, 0, 0},
        {"FALSE", "True", false, 16.3f, 19.5f},
        {"", "", false, 0, 0},
        {"true", "TRUE", false, 0, 0}, // the switches are compared exactly
    };
    for (const auto &c : cases) {
        setSetting("StampBox", c.stampBox);
        setSetting("HaigouGHS", c.ghs);
        draw();
        const std::string what = std::string(c.stampBox) + "/" + c.ghs;
        const SurfaceOp *stamp = S->text(u("報告者"));
        EXPECT_EQ(stamp != nullptr, c.stamp) << what;
        if (stamp) {
            EXPECT_FLOAT_EQ(stamp->x1, 17.5f);
            EXPECT_FLOAT_EQ(stamp->y1, 25.45f);
            EXPECT_EQ(S->at(SurfaceOp::Rect, 17.5f, 25.95f).size(), 1u) << what;
        }
        const SurfaceOp *ghs = S->text(u("GHSラベル"));
        EXPECT_EQ(ghs != nullptr, c.ghsX1 > 0) << what;
        if (ghs) {
            EXPECT_FLOAT_EQ(ghs->x1, c.ghsX1) << what;
            EXPECT_FLOAT_EQ(ghs->x2, c.ghsX2) << what;
            EXPECT_EQ(S->at(SurfaceOp::Rect, c.ghsX1, 25.95f).size(), 1u) << what;
        }
    }
}

TEST_F(LeabCoverTest, FontSizeSettingsThatAreNoNumberTakeTheDefaults)
{
    writePlant("<会社名>会社</会社名><事業所名>工場</事業所名>");
    const struct {
        const char *company, *address;
        double companySize, addressSize;
    } cases[] = {
        {"", "", 13, 10}, {"16.5", "12", 16.5, 12}, {"大", "10.5", 13, 10}, {"0", "x", 13, 10},
    };
    for (const auto &c : cases) {
        setSetting("HAIGOUKAISYAFONTSIZE", c.company);
        setSetting("HAIGOUJYUSYOFONTSIZE", c.address);
        draw();
        ASSERT_NE(S->text(u("会社")), nullptr);
        EXPECT_DOUBLE_EQ(S->text(u("会社"))->size, c.companySize) << c.company;
        EXPECT_DOUBLE_EQ(S->text(u("工場"))->size, c.addressSize) << c.address;
    }
}

TEST_F(LeabCoverTest, VersionLineBelowTheFrameOnlyWhenAskedFor)
{
    draw();
    EXPECT_TRUE(S->textsIn(16.0f, 27.95f, 19.5f, 28.45f).isEmpty());
    setSetting("VerSionVisible", "true");
    draw();
    EXPECT_EQ(S->textsIn(16.0f, 27.95f, 19.5f, 28.45f), QStringList{u("Ver.") + platform::programVersion()});
    // The page frame.
    ASSERT_EQ(S->at(SurfaceOp::Rect, 2.5f, 2.0f).size(), 1u);
    EXPECT_EQ(S->at(SurfaceOp::Rect, 2.5f, 2.0f)[0]->pen, print::PenWeight::Frame);
}

// A GHS pictogram: the red-framed diamond with a mark.
void writePictogram(const QString &file, const char *mark)
{
    QImage image(120, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::red, 9));
    p.drawPolygon(QPolygon({QPoint(60, 6), QPoint(114, 60), QPoint(60, 114), QPoint(6, 60)}));
    p.setPen(Qt::black);
    QFont font = p.font();
    font.setPixelSize(56);
    font.setBold(true);
    p.setFont(font);
    p.drawText(image.rect(), Qt::AlignCenter, QString::fromUtf8(mark));
    p.end();
    ASSERT_TRUE(image.save(file, "BMP"));
}

// A second-method record as the LEAB window computes it: five compaction temperatures of five specimens each.
void fillLeabRecord(TIMrsLEAB2 &m)
{
    m.IAsRyo = u("5.4");
    m.IAsMitsudo = u("1.032");
    m.IRironMax = u("2.468");
    const char *temps[] = {"150", "140", "130", "120", "110"};
    for (int b = 0; b < 5; ++b) {
        TIMrsDataLEAB &g = m.IMrsDataTsujyou[b];
        g.IOndo = u(temps[b]);
        for (int s = 0; s < 5; ++s) {
            auto &k = g.IKyoSitaiData[s];
            const double air = 1205.0 + 2.1 * s - 1.3 * b;
            const double water = 700.0 + 1.2 * s + 1.7 * b;
            k[0] = QString::number(6.30 + 0.02 * s + 0.03 * b, 'f', 2);
            k[1] = QString::number(air, 'f', 1);
            k[2] = QString::number(water, 'f', 1);
            k[3] = QString::number(air + 2.4 + 0.1 * s, 'f', 1);
            k[6] = QString::number(980 - 35 * b + 7 * s);
            k[8] = QString::number(28 + b + s % 3);
        }
        LeabKeisan(g, m, 0.0098);
    }
}

// Both pages of the second method that this cover belongs with, drawn once on the printed document and written as
// PDF; the pictograms come from the program's folder (here one of the test's own).
TEST_F(LeabCoverTest, PictogramsFromTheProgramFolderAndBothPagesAsPdf)
{
    platform::setProgramFolderForTesting(testenv::makeFolder(QStringLiteral("program")));
    struct Restore {
        ~Restore() { platform::setProgramFolderForTesting(QString()); }
    } restore;
    const QString no1 = QDir(platform::programFolder()).filePath(QStringLiteral("No1.bmp"));
    const QString no2 = QDir(platform::programFolder()).filePath(QStringLiteral("No2.bmp"));
    writePictogram(no1, "!");
    setSetting("HaigouGHS", "True");
    setSetting("StampBox", "FALSE");
    draw();
    // No2.bmp is missing: its place stays empty, No1 is drawn unshifted.
    ASSERT_EQ(pictures().size(), 1u);
    EXPECT_FLOAT_EQ(pictures()[0]->x1, 17.9f);
    EXPECT_FLOAT_EQ(pictures()[0]->y1, 26.25f);
    EXPECT_FLOAT_EQ(pictures()[0]->y2, 27.75f);
    writePictogram(no2, "☠");
    setSetting("StampBox", "TRUE");
    draw();
    ASSERT_EQ(pictures().size(), 2u);
    EXPECT_FLOAT_EQ(pictures()[0]->x1, 15.8f);
    EXPECT_FLOAT_EQ(pictures()[1]->x1, 14.3f);

    writePlant("<会社名>東都道路株式会社</会社名><事業所名>技術研究所　品質管理課</事業所名>"
               "<住所1>東京都江東区新砂1丁目2番3号</住所1><住所2>東都ビル4階</住所2><電話>03-1234-5678</電話>"
               "<FAX>03-1234-5679</FAX><画像>" +
               logoBase64() + "</画像>");
    setSetting("SeirekiHyouki", "2");
    setSetting("HaigouMainTeisyutuHiduke", "2024/06/10");
    setSetting("Haigo_Printbikou", "on");
    setSetting("VerSionVisible", "true");
    setSetting("LNameSet", "Tulvo");
    recycled(0, "再生As13-0", 0, "20.6");
    recycled(1, "再生As5-0", 1, "9.9");
    D->PrintMei1 = u("再生密粒度アスコン");
    D->PrintMei2 = u("(13F)");
    D->Sakuseibi = u("2024/06/03");
    D->IExtraSpace2 = u("中温化剤添加による施工温度の低減を確認した。\r試験は社内基準による。\r");
    fillLeabRecord(D->IMrsLEAB2);

    print::CmOriginX = 0.5f;
    print::CmOriginY = 0.0f;
    platform::TplPrev PL;
    PL.SetMargins(0, 0); // the LEAB pages place themselves from the paper's corner
    PL.BeginDoc();
    print::DocumentSurface surface(PL);
    surface.setFont(u("ＭＳ ゴシック"), 8);
    print::leab::TLeabPageContext ctx{*D, u("ＭＳ ゴシック"), QImage(), print::RCheck(*D)};
    print::leab::MakePreviewKagami(surface, ctx);
    surface.newPage();
    print::leab::PrintMrsLeab2(surface, ctx);
    PL.EndDoc();
    print::CmOriginX = print::CmOriginY = 0;

    ASSERT_EQ(PL.Document().pages.size(), 2u);
    EXPECT_PAGES_READ_RIGHT(PL.Document());
    int pictograms = 0;
    for (const auto &op : PL.Document().pages[0].ops)
        pictograms += op.kind == platform::PageOp::Picture;
    EXPECT_EQ(pictograms, 3); // the logo and the two pictograms
    const QString file = testenv::makeFolder(QStringLiteral("out")) + QStringLiteral("/leab.pdf");
    ASSERT_TRUE(PL.SaveToPdf(file));
    const QString text = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), file,
                                                              QStringLiteral("-")});
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    // (Texts spread over their cells come out of the PDF one character at a time.)
    for (const char *expected : {"３０％", "技術研究所", "03-1234-5678", "2024年(令和6年)6月10日",
                                 "性状確認試験（マーシャル試験）結果", "表－1 Tulvoマーシャル性状値"})
        EXPECT_TRUE(text.contains(u(expected))) << expected;
}

} // namespace
