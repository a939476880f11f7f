// A summary sheet whose record fills more than its page: a final site mix of more entries than the block's twelve
// columns, and every kind of other material (five kinds for four boxes). The sheet goes on over a second page, on
// the printed document and on the preview control, and both drivers frame, number and list that page.
#include <QCheckBox>

#include <gtest/gtest.h>

#include "DesignFixtures.h"
#include "RecordingSurface.h"
#include "core/NumberText.h"
#include "core/SettingsStore.h"
#include "print/draw/CvDraw.h"
#include "print/frame/Contents.h"
#include "print/frame/PrintDriver.h"
#include "print/frame/ReportBlocks.h"
#include "print/frame/TFormPrint.h"
#include "print/mixreports/MixReportsRegistration.h"
#include "print/preview/TFormPrev.h"
#include "print/preview/TPrevX.h"
#include "print/second/PreviewDriver.h"
#include "print/summary/SummaryRegistration.h"
#include "print/summary/SummarySheet.h"
#include "record/TPrintHaigoritu.h"
#include "support/FakePrinters.h"
#include "support/PageCheck.h"
#include "support/TestEnvironment.h"

using print::CmSurface;
using printtest::RecordingSurface;

namespace {

const QString kGoesOnFont = QStringLiteral("ＭＳ ゴシック");

// The block's columns: twelve of entries, then the total.
constexpr float kGoesOnColumn = 15.1f / 13.0f;
float goesOnX(int c) { return 4.4f + float(c) * kGoesOnColumn; }

// The site mix block's cells as one page shows them: the heading of each of its 13 columns and the five value
// rows' texts, each cell's texts joined (a decimal-aligned number is drawn in two parts about its point).
struct SiteBlock {
    QString head[13];
    QString value[13][5];
};

SiteBlock siteBlockOf(const RecordingSurface &S, int page, float top)
{
    SiteBlock b;
    for (int c = 0; c < 13; ++c) {
        const float x1 = goesOnX(c), x2 = c == 12 ? 19.5f : goesOnX(c + 1);
        b.head[c] = S.textsIn(x1, top + 0.368f, x2, top + 1.104f, page).join(QString());
        for (int r = 0; r < 5; ++r) {
            const float y = top + 1.104f + 0.368f * float(r);
            b.value[c][r] = S.textsIn(x1, y, x2, y + 0.368f, page).join(QString());
        }
    }
    return b;
}

// The top of the block's heading on a page (-1 when the page has none).
float siteTopOn(const RecordingSurface &S, int page)
{
    for (const auto &op : S.ops)
        if (op.kind == printtest::SurfaceOp::Text && op.page == page && op.text.startsWith(QStringLiteral("【最終現場配合表】")))
            return op.y1;
    return -1;
}

} // namespace

// The fourteen entries of the everyMaterialMix site mix stand once each, twelve on the first page and two on the
// second under the block's row headings; the total column of the first page says that the table goes on and holds
// no figure; the second page's totals are the sums of every column printed, on both report sets.
TEST(SummaryGoesOn, AFinalSiteMixOfFourteenEntriesGoesOnWithItsTotals)
{
    testenv::useDataFolder();
    const auto d = mixtest::everyMaterialMix();
    // Entry by entry: the column heading and the weighed mass.
    const struct {
        const char16_t *head;
        const char *mass;
    } entries[] = {{u"1番", "170.10"},      {u"2番", "198.45"},    {u"3番", "226.80"},     {u"4番", "141.75"},
                   {u"5番", "113.40"},      {u"6番", "85.05"},     {u"再生13-0", "283.50"}, {u"再生5-0", "113.40"},
                   {u"", "56.70"},          {u"石粉B", "28.35"},   {u"改質剤", "4.50"},    {u"改質剤２", "3.00"},
                   {u"再生添加剤", "1.50"}, {u"新ｱｽﾌｧﾙﾄ", "73.50"}};
    const char *totals[5] = {"100.00", "100.00", "100.00", "1500.00", "1500.00"};
    for (const auto target : {CmSurface::Target::PreviewDocument, CmSurface::Target::PreviewControl}) {
        SCOPED_TRACE(target == CmSurface::Target::PreviewDocument ? "document" : "control");
        RecordingSurface S(target);
        if (target == CmSurface::Target::PreviewDocument)
            print::PrintTallomereForm2(S, *d, kGoesOnFont);
        else
            print::PrintTallomereForm2OnControl(S, *d, kGoesOnFont);
        ASSERT_EQ(S.pageCount(), 2);
        const float top1 = siteTopOn(S, 1), top2 = siteTopOn(S, 2);
        ASSERT_GE(top1, 0);
        ASSERT_GE(top2, 0);
        const SiteBlock first = siteBlockOf(S, 1, top1), second = siteBlockOf(S, 2, top2);
        double weighed = 0;
        for (int e = 0; e < 14; ++e) {
            const SiteBlock &b = e < 12 ? first : second;
            const int c = e % 12;
            if (entries[e].head[0] != 0)
                EXPECT_EQ(b.head[c], QString::fromUtf16(entries[e].head)) << e;
            else
                EXPECT_FALSE(b.head[c].isEmpty()) << e;
            EXPECT_EQ(b.value[c][3], QString::fromLatin1(entries[e].mass)) << e;
            weighed += StrToFloatOrZero(b.value[c][3]);
        }
        for (int c = 2; c < 12; ++c)
            EXPECT_TRUE(second.head[c].isEmpty() && second.value[c][3].isEmpty()) << c;
        EXPECT_EQ(first.head[12], QStringLiteral("次頁へ"));
        EXPECT_EQ(second.head[12], QStringLiteral("合計"));
        for (int r = 0; r < 5; ++r) {
            EXPECT_TRUE(first.value[12][r].isEmpty()) << r;
            EXPECT_EQ(second.value[12][r], QString::fromLatin1(totals[r])) << r;
        }
        // The weighed total is the sum of the columns printed, at their two decimals.
        EXPECT_EQ(QString::number(weighed, 'f', 2), QString::fromLatin1(totals[3]));
        // Both pages head the value rows.
        for (int page : {1, 2})
            for (const char16_t *label : {u"骨材率(A)%", u"全配合率 %", u"計量質量Kg"})
                EXPECT_FALSE(S.textsIn(2.5f, 0, 4.4f, 29.7f, page).filter(QString::fromUtf16(label)).isEmpty())
                    << page;
    }
}

// Every kind of other material is on the sheet: the four boxes of the first page in their order, and the fifth
// kind, the additive materials, in its box on the second page with its three materials, on both report sets. A mix
// of twelve entries and four kinds stays one page.
TEST(SummaryGoesOn, EveryKindOfOtherMaterialHasItsBox)
{
    testenv::useDataFolder();
    const auto every = mixtest::everyMaterialMix();
    for (const auto target : {CmSurface::Target::PreviewDocument, CmSurface::Target::PreviewControl}) {
        SCOPED_TRACE(target == CmSurface::Target::PreviewDocument ? "document" : "control");
        RecordingSurface S(target);
        if (target == CmSurface::Target::PreviewDocument)
            print::PrintTallomereForm2(S, *every, kGoesOnFont);
        else
            print::PrintTallomereForm2OnControl(S, *every, kGoesOnFont);
        ASSERT_EQ(S.pageCount(), 2);
        const struct {
            const char16_t *heading;
            int page;
        } boxes[] = {{u"【改質剤】", 1}, {u"【再生添加剤】", 1}, {u"【石　粉】", 1}, {u"【顔　料】", 1}, {u"【添加材料】", 2}};
        for (const auto &b : boxes) {
            const auto found = S.texts(QString::fromUtf16(b.heading));
            ASSERT_EQ(found.size(), 1u) << QString::fromUtf16(b.heading).toStdString();
            EXPECT_EQ(found.front()->page, b.page) << QString::fromUtf16(b.heading).toStdString();
        }
        for (const char16_t *name : {u"繊維", u"防止剤", u"中温化剤"}) {
            const auto found = S.texts(QString::fromUtf16(name));
            ASSERT_FALSE(found.empty()) << QString::fromUtf16(name).toStdString();
            EXPECT_EQ(found.back()->page, 2) << QString::fromUtf16(name).toStdString();
        }
    }
    // Without the pigments four kinds fill the four boxes; with twelve entries the site mix fits its block.
    auto fewer = mixtest::everyMaterialMix();
    for (auto &g : fewer->GanryoKikaku)
        g.GanryoName = QString();
    for (int e = 12; e < 19; ++e)
        fewer->IGenbaHaigoSiken.BinName[e] = QString();
    EXPECT_EQ(print::SummarySheetPages(*fewer), 1);
    RecordingSurface one(CmSurface::Target::PreviewDocument);
    print::PrintTallomereForm2(one, *fewer, kGoesOnFont);
    EXPECT_EQ(one.pageCount(), 1);
    EXPECT_NE(one.text(QStringLiteral("【添加材料】")), nullptr);
    EXPECT_NE(one.text(QStringLiteral("合計")), nullptr);
}

namespace {

class SummaryGoesOnDrivers : public ::testing::Test {
protected:
    void SetUp() override
    {
        testenv::useDataFolder();
        print::RegisterSummarySheets();
        print::RegisterMixReports();
        WriteSettingString(QStringLiteral("PrintPageCountMake"), QStringLiteral("True"));
        d = mixtest::everyMaterialMix();
        mixtest::fillIndoorMix(*d);
    }
    void TearDown() override
    {
        print::ClearReportRoutines();
        FreePrintHaigoritu();
    }
    std::unique_ptr<TIPData> d;
};

// The page numbers drawn on a page ("〔3〕").
QStringList pageNumbersOn(const platform::Page &page)
{
    QStringList out;
    for (const auto &op : page.ops)
        if ((op.kind == platform::PageOp::Text || op.kind == platform::PageOp::TextRect) &&
            op.text.startsWith(QStringLiteral("〔")) && op.text.endsWith(QStringLiteral("〕")))
            out << op.text;
    return out;
}

} // namespace

// The printed document: the summary sheet's two pages are numbered 1 and 2, the reports begin at 3 and the table of
// contents says so; every page reads right.
TEST_F(SummaryGoesOnDrivers, ThePrintedDocumentNumbersAndListsTheSecondPage)
{
    platform::TplPrev PL;
    QImage Glyph;
    print::PrintRequest req;
    req.Check[1] = true;  // the summary sheet
    req.Check[17] = true; // the final site mix table
    req.Mokuji = true;
    const print::PrintContext ctx{*d, kGoesOnFont, 1.0};
    print::MakePrintDocument(PL, ctx, Glyph, req);
    const platform::PageDocument &doc = PL.Document();
    // The contents, the two summary pages, the final site mix and the indirect tensile test sheet.
    ASSERT_EQ(doc.pageCount(), 5);
    EXPECT_PAGES_READ_RIGHT(doc);
    EXPECT_EQ(pageNumbersOn(doc.pages[1]), QStringList{QStringLiteral("〔1〕")});
    EXPECT_EQ(pageNumbersOn(doc.pages[2]), QStringList{QStringLiteral("〔2〕")});
    EXPECT_EQ(pageNumbersOn(doc.pages[3]), QStringList{QStringLiteral("〔3〕")});
    QString listed;
    for (const auto &e : print::MakeContentsEntries(ctx, req.Check))
        if (e.text.contains(QStringLiteral("最終現場配合表")))
            listed = e.page;
    EXPECT_EQ(listed, QStringLiteral("3"));
}

// The preview control: the summary sheet's second page stands behind the first and before the reports; every page
// reads right.
TEST_F(SummaryGoesOnDrivers, ThePreviewControlDrawsTheSecondPage)
{
    FakePrinters printers;
    print::CmOriginX = 0;
    print::CmOriginY = 0;
    print::CvInitFromPrinter();
    PrintHaigoritu().PData = *d;
    TFormPrint form;
    print::TFormPrev formPrev;
    form.CheckBoxN(2)->setChecked(true);
    form.CheckBoxN(18)->setChecked(true);
    print::MakePreview(form, formPrev, false);
    const platform::PageDocument &doc = formPrev.PrevX1->Document();
    ASSERT_EQ(doc.pageCount(), 3);
    EXPECT_PAGES_READ_RIGHT(doc);
    bool goesOn = false;
    for (const auto &op : doc.pages[1].ops)
        goesOn = goesOn || op.text == QStringLiteral("アスファルト混合物配合設定総括表（続き）");
    EXPECT_TRUE(goesOn);
}
