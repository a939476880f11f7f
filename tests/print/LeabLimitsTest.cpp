// Both LEAB reports printed whole over a table that reaches their limits: with and without the test's results,
// with the trade name set and left empty. Every page passes the page check, and a report printed without a trade
// name says what the LEAB windows show then, word for word as with that name set.
#include <gtest/gtest.h>

#include "LeabFlowFixture.h"
#include "LeabPrintFixture.h"
#include "calc/leab/LeabPrinting.h"
#include "core/SettingsStore.h"
#include "platform/Cp932.h"
#include "platform/print/TplPrev.h"
#include "print/draw/CmSurface.h"
#include "print/draw/PlDraw.h"
#include "print/leab/LeabPages.h"
#include "print/leab/TfLeabPrintSet.h"
#include "support/PageCheck.h"
#include "support/TestEnvironment.h"

namespace {

using print::leab::TLeabPage;
using print::leab::TLeabPageContext;

// The mix of both fixtures: the first method's finished test and the second's overview and results.
std::unique_ptr<TIPData> leabDesign(bool results)
{
    auto d = leabtest::leabMix();
    leabprint::FillLeabTest(*d);
    if (!results) {
        d->IMrsLEAB = TIMrsLEAB{};
        d->IMrsLEAB2 = TIMrsLEAB2{};
        leabtest::setOverview(d->IMrsLEAB2);
    }
    return d;
}

// Every page of one method, as the print window draws them one after the other.
platform::PageDocument printMethod(const TIPData &d, const std::vector<TLeabPage> &pages)
{
    platform::TplPrev pl;
    print::DocumentSurface S(pl);
    pl.SetMargins(0, 0);
    print::CmOriginX = 0.5f;
    print::CmOriginY = 0.0f;
    pl.BeginDoc();
    TLeabPageContext ctx{d, QStringLiteral("ＭＳ ゴシック"), QImage()};
    for (size_t p = 0; p < pages.size(); ++p) {
        if (p > 0)
            S.newPage();
        pages[p](S, ctx);
    }
    pl.EndDoc();
    return pl.Document();
}

QStringList texts(const platform::PageDocument &doc)
{
    QStringList out;
    for (const platform::Page &page : doc.pages)
        for (const platform::PageOp &op : page.ops)
            if (op.kind == platform::PageOp::Text || op.kind == platform::PageOp::TextRect)
                out << op.text;
    return out;
}

// A print name of the mix as long as its field holds (128 bytes): head followed by full-width ones.
QString printNameAtFieldLength(const QString &head)
{
    QString s = head;
    while (platform::cp932::encode(s + QStringLiteral("１")).size() <= 128)
        s += QStringLiteral("１");
    return s;
}

struct LeabCase {
    const char *name;
    bool second;
    bool results;
};

class LeabLimits : public ::testing::TestWithParam<LeabCase> {
protected:
    void SetUp() override
    {
        WriteSettingString(QStringLiteral("SeirekiHyouki"), QStringLiteral("1"));
        WriteSettingString(QStringLiteral("GraphColorMrs"), QStringLiteral("65535"));
    }
    const std::vector<TLeabPage> &pages() const
    {
        static const print::leab::TLeabPageSets sets = print::leab::DefaultLeabPageSets();
        return GetParam().second ? sets.Second : sets.First;
    }
};

TEST_P(LeabLimits, EveryPageReadsRightAndAnUnsetNameReadsAsTheWindowShowsIt)
{
    const auto d = leabDesign(GetParam().results);
    WriteSettingString(QStringLiteral("LNameSet"), LeabDefaultTradeName());
    const platform::PageDocument named = printMethod(*d, pages());
    EXPECT_PAGES_READ_RIGHT(named);

    for (const QString &unset : {QString(), QStringLiteral("　 ")}) {
        WriteSettingString(QStringLiteral("LNameSet"), unset);
        const platform::PageDocument doc = printMethod(*d, pages());
        EXPECT_PAGES_READ_RIGHT(doc);
        const QStringList printed = texts(doc);
        EXPECT_EQ(printed, texts(named));
        for (const QString &t : printed) {
            EXPECT_FALSE(t.contains(QStringLiteral("【】")) || t.contains(QStringLiteral("（）")) ||
                         t.contains(QStringLiteral("()")) || t.contains(QStringLiteral("。については")))
                << t.toStdString();
        }
    }
}

// A trade name of twenty characters and the mix's print names at their fields' length: every paragraph that names
// them keeps one size (the name wraps or the paragraph shrinks as a whole), and the second method's chart keeps its
// points inside its plot; the pages with running text of both methods.
TEST(LeabParagraphs, LongNamesKeepEveryParagraphAtOneSize)
{
    WriteSettingString(QStringLiteral("SeirekiHyouki"), QStringLiteral("1"));
    const auto d = leabDesign(true);
    d->PrintMei1 = printNameAtFieldLength(QStringLiteral("再生密粒度アスファルト混合物"));
    d->PrintMei2 = printNameAtFieldLength(QStringLiteral("（改質Ⅱ型）"));
    for (const QString &name : {QStringLiteral("フォームドアスファルト混合物ＬＥＡＢ改良型２０"),
                                QStringLiteral("Tulvo-Foamed-Asphalt-Mixture-2024")}) {
        WriteSettingString(QStringLiteral("LNameSet"), name);
        const std::vector<TLeabPage> pages = {print::leab::PrintNo1, print::leab::PrintMrs,
                                              print::leab::PrintNo1Leab2, print::leab::PrintMrsGraph};
        const platform::PageDocument doc = printMethod(*d, pages);
        EXPECT_PAGES_READ_RIGHT(doc);
    }
}

// Both methods' pages at the edges of the room the LEAB print window's offset boxes take stay on the paper, with
// every drawing that reaches far (the cover's version line) and the longest texts (a trade name of 84 characters,
// the mix's print names at their fields' length): every page reads right, paragraphs stop above their tables, and
// the ink of every drawing, texts included, stays on the paper.
TEST(LeabShifts, EveryPageStaysOnThePaperAtTheEdgesOfTheRoom)
{
    WriteSettingString(QStringLiteral("SeirekiHyouki"), QStringLiteral("1"));
    WriteSettingString(QStringLiteral("VerSionVisible"), QStringLiteral("true"));
    QString trade = QStringLiteral("フォームドアスファルト混合物ＬＥＡＢ改良型");
    while (trade.size() < 84)
        trade += QStringLiteral("中温化");
    WriteSettingString(QStringLiteral("LNameSet"), trade.left(84));
    const auto d = leabDesign(true);
    d->PrintMei1 = printNameAtFieldLength(QStringLiteral("再生密粒度アスファルト混合物"));
    d->PrintMei2 = printNameAtFieldLength(QStringLiteral("（改質Ⅱ型）"));
    const print::leab::TLeabPageSets sets = print::leab::DefaultLeabPageSets();
    for (const int method : {0, 1}) {
        const print::ShiftRoom room = print::leab::TfLeabPrintSet::LeabShiftRoom(method);
        const auto pagesAt = [&](int right, int down) {
            platform::TplPrev pl;
            print::DocumentSurface S(pl);
            pl.SetMargins(0, 0);
            print::CmOriginX = print::leab::TfLeabPrintSet::OriginX(QString::number(right));
            print::CmOriginY = print::leab::TfLeabPrintSet::OriginY(QString::number(down));
            pl.BeginDoc();
            TLeabPageContext ctx{*d, QStringLiteral("ＭＳ ゴシック"), QImage()};
            const auto &pages = method == 0 ? sets.First : sets.Second;
            for (size_t p = 0; p < pages.size(); ++p) {
                if (p > 0)
                    S.newPage();
                pages[p](S, ctx);
            }
            pl.EndDoc();
            return pl.Document();
        };
        SCOPED_TRACE(method);
        for (const bool largest : {true, false}) {
            const platform::PageDocument doc =
                largest ? pagesAt(room.maxRight, room.maxDown) : pagesAt(room.minRight, room.minDown);
            EXPECT_PAGES_READ_RIGHT(doc);
            const testenv::PaperGaps gaps = testenv::paperGaps(doc);
            for (const double gap : {gaps.left, gaps.top, gaps.right, gaps.bottom})
                EXPECT_GE(gap, 0.0) << largest << ": " << gaps.left << " " << gaps.top << " " << gaps.right << " "
                                    << gaps.bottom;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Reports, LeabLimits,
                         ::testing::Values(LeabCase{"firstMethodWithResults", false, true},
                                           LeabCase{"firstMethodWithoutResults", false, false},
                                           LeabCase{"secondMethodWithResults", true, true},
                                           LeabCase{"secondMethodWithoutResults", true, false}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
