#include "FrameTestSupport.h"

#include "print/draw/PlDraw.h"
#include "print/frame/PrintDriver.h"
#include "support/PageCheck.h"

using print::ReportRoutine;

class PrintDriverTest : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        WriteSettingString(QStringLiteral("HaigoDataPath09"), testenv::makeFolder(QStringLiteral("data")));
        WriteSettingString(QStringLiteral("PrintPageCountMake"), QStringLiteral("True"));
        setAsphaltContents(3);
    }
    void build(std::initializer_list<int> list, bool mokuji = false)
    {
        print::PrintRequest req;
        for (int b : list)
            req.Check[size_t(b - 1)] = true;
        req.Mokuji = mokuji;
        const print::PrintContext ctx{*D, QStringLiteral("ＭＳ ゴシック"), 1.0};
        calls.clear();
        print::MakePrintDocument(PL, ctx, Glyph, req);
        EXPECT_PAGES_READ_RIGHT(PL.Document());
    }
    // The page number drawn on each page ("" for none).
    QStringList pageNumbers() const
    {
        QStringList out;
        for (const auto &page : PL.Document().pages) {
            QString n;
            for (const auto &op : page.ops)
                if (op.kind == platform::PageOp::TextRect && op.text.startsWith(QStringLiteral("〔")))
                    n = op.text;
            out << n;
        }
        return out;
    }
    platform::TplPrev PL;
    QImage Glyph;
};

TEST_F(PrintDriverTest, PageNumbersOfTheDocument)
{
    const struct {
        std::initializer_list<int> boxes;
        bool mokuji;
        QStringList numbers;
    } cases[] = {
        {{2}, false, {QStringLiteral("〔1〕")}},
        {{1, 2, 3}, true, {QString(), QString(), QStringLiteral("〔1〕"), QStringLiteral("〔2〕")}},
        {{2}, true, {QString(), QStringLiteral("〔1〕")}},
        // Report blocks alone: the first report page is 1, the page of the first break 2.
        {{3, 5}, false, {QStringLiteral("〔1〕"), QStringLiteral("〔2〕")}},
        {{1, 3}, false, {QString(), QStringLiteral("〔1〕")}},
    };
    for (const auto &c : cases) {
        build(c.boxes, c.mokuji);
        EXPECT_EQ(pageNumbers(), c.numbers);
    }
    // The contents page, when there is no cover, is the first page.
    build({2}, true);
    bool contents = false;
    for (const auto &op : PL.Document().pages[0].ops)
        contents = contents || op.text == QStringLiteral("目　次");
    EXPECT_TRUE(contents);
    EXPECT_EQ(callsOf(ReportRoutine::TallomereForm2).front()->page, 2);
}

TEST_F(PrintDriverTest, SummarySheetFormAndItsPageNumberPlace)
{
    build({2});
    EXPECT_EQ(callsOf(ReportRoutine::TallomereForm2).size(), 1u);
    D->IRironMax.IFbyA = QStringLiteral("1.1");
    WriteSettingString(QStringLiteral("HaigouFASaiKeisan"), QStringLiteral("True"));
    D->IHinsituSeinouSikenCheck = true;
    build({2});
    EXPECT_EQ(callsOf(ReportRoutine::TallomereForm2AsSettei).size(), 1u);
    for (const auto &op : PL.Document().pages[0].ops)
        if (op.text == QStringLiteral("〔1〕")) {
            EXPECT_DOUBLE_EQ(op.font.size, 9);
            EXPECT_NEAR(std::min(op.y(0), op.y(1)), (29.2 - 2.0) * 100, 1);
        }
}

TEST_F(PrintDriverTest, OffsetsMoveTheOriginAndTheIndirectTensileSheetFollows)
{
    print::PrintRequest req;
    req.Check[1] = true;
    req.OffsetRight = 10;
    req.OffsetDown = 5;
    D->IAtsuRetsuBackDataName = QStringLiteral("圧裂A");
    const print::PrintContext ctx{*D, QStringLiteral("ＭＳ ゴシック"), 1.0};
    int steps = 0;
    print::MakePrintDocument(PL, ctx, Glyph, req, [&steps](int s) { steps += s; });
    EXPECT_FLOAT_EQ(print::CmOriginX, 1.5f);
    EXPECT_FLOAT_EQ(print::CmOriginY, 1.5f);
    EXPECT_EQ(steps, 80);
    const auto atsu = callsOf(ReportRoutine::AtsuSheet);
    ASSERT_EQ(atsu.size(), 1u);
    EXPECT_EQ(atsu[0]->call.Name, QStringLiteral("圧裂A"));
    EXPECT_EQ(atsu[0]->page, 2);
    EXPECT_EQ(PL.Title(), QStringLiteral("密粒度13"));
    EXPECT_EQ(pageNumbers(), (QStringList{QStringLiteral("〔1〕"), QString()}));
}
