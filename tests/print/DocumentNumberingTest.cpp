// The whole document of a mix design, printed and on the preview control: the item, table and figure numbers run
// on in each section without gap or repeat, every table a note cites is one the document prints under that
// title, the printed pages are numbered one after another from the summary sheet to the last report page, and
// the contents name the pages the blocks stand on.
#include <QCheckBox>
#include <QRegularExpression>
#include <map>

#include <gtest/gtest.h>

#include "core/SettingsStore.h"
#include "print/draw/CvDraw.h"
#include "print/frame/Contents.h"
#include "print/frame/PrintDriver.h"
#include "print/frame/ReportBlocks.h"
#include "print/frame/TFormPrint.h"
#include "print/marshall/MrsReportsRegistration.h"
#include "print/marshall/MrsSheets.h"
#include "print/mixreports/MixReportsRegistration.h"
#include "print/preview/TFormPrev.h"
#include "print/preview/TPrevX.h"
#include "print/second/PreviewDriver.h"
#include "print/summary/SummaryRegistration.h"
#include "record/TPrintHaigoritu.h"
#include "support/FakePrinters.h"
#include "support/PageCheck.h"
#include "support/TestEnvironment.h"
#include "MixReportsFixture.h"

namespace {

const QString kFont = QStringLiteral("ＭＳ ゴシック");

QStringList textsOf(const platform::Page &page)
{
    QStringList out;
    for (const auto &op : page.ops)
        if (op.kind == platform::PageOp::TextRect || op.kind == platform::PageOp::Text)
            out << op.text;
    return out;
}

// The numbers of one section of the reports, in the order they are drawn.
struct Section {
    std::vector<int> items, tables, figures;
    std::map<int, QString> captions; // table number → its title
    std::vector<int> cited;          // table numbers the texts refer to
    QStringList citingTexts;
};

// Reads the numbered headings and captions of the report pages: from the first section's heading on, the second
// section from its heading on. Item headings read "N）…", captions "表－N…" and "図－N…"; any other text naming
// "表－N" cites that table.
std::vector<Section> readSections(const platform::PageDocument &doc)
{
    static const QRegularExpression item(QStringLiteral("^(\\d+)）"));
    static const QRegularExpression caption(QStringLiteral("^表－(\\d+)(.*)$"));
    static const QRegularExpression figure(QStringLiteral("^図－(\\d+)"));
    static const QRegularExpression cite(QStringLiteral("表－(\\d+)"));
    std::vector<Section> sections;
    for (const auto &page : doc.pages) {
        for (const QString &t : textsOf(page)) {
            if (t == QStringLiteral("１．室内配合試験") || t == QStringLiteral("２．現場配合試験")) {
                sections.emplace_back();
                continue;
            }
            if (sections.empty())
                continue;
            Section &s = sections.back();
            if (const auto m = item.match(t); m.hasMatch())
                s.items.push_back(m.captured(1).toInt());
            if (const auto m = figure.match(t); m.hasMatch())
                s.figures.push_back(m.captured(1).toInt());
            if (const auto m = caption.match(t); m.hasMatch()) {
                s.tables.push_back(m.captured(1).toInt());
                s.captions[m.captured(1).toInt()] = m.captured(2).trimmed();
            } else if (t.contains(QStringLiteral("表－"))) {
                for (auto it = cite.globalMatch(t); it.hasNext();)
                    s.cited.push_back(it.next().captured(1).toInt());
                s.citingTexts << t;
            }
        }
    }
    return sections;
}

std::vector<int> oneTo(size_t n)
{
    std::vector<int> v(n);
    for (size_t i = 0; i < n; ++i)
        v[i] = int(i) + 1;
    return v;
}

// Every number runs on from 1 in each section; every cited table is printed; the indoor mix notes cite the
// aggregate blend and new asphalt tables by their own numbers.
void expectNumbersRunOn(const std::vector<Section> &sections, bool recycled, const char *set)
{
    ASSERT_EQ(sections.size(), 2u) << set;
    for (size_t k = 0; k < sections.size(); ++k) {
        const Section &s = sections[k];
        EXPECT_FALSE(s.items.empty()) << set << " section " << k + 1;
        EXPECT_EQ(s.items, oneTo(s.items.size())) << set << " section " << k + 1;
        EXPECT_EQ(s.tables, oneTo(s.tables.size())) << set << " section " << k + 1;
        EXPECT_EQ(s.figures, oneTo(s.figures.size())) << set << " section " << k + 1;
        for (int n : s.cited)
            EXPECT_TRUE(s.captions.count(n)) << set << " cites 表－" << n << " which section " << k + 1
                                             << " does not print";
    }
    const Section &first = sections[0];
    if (!recycled) {
        EXPECT_TRUE(first.cited.empty()) << set;
        return;
    }
    // The notes of the indoor mix table: blend and new asphalt tables, the table itself and its example.
    auto numberOf = [&](const QString &title) {
        for (const auto &[n, t] : first.captions)
            if (t == title)
                return n;
        return 0;
    };
    const int blend = numberOf(QStringLiteral("骨材配合"));
    const int newAsphalt = numberOf(QStringLiteral("新アスファルト量"));
    const int table = numberOf(QStringLiteral("室内配合表"));
    const int example = numberOf(QStringLiteral("室内配合計算例 （骨材配合種１の場合）"));
    ASSERT_GT(blend, 0) << set;
    ASSERT_GT(newAsphalt, 0) << set;
    ASSERT_GT(table, 0) << set;
    EXPECT_EQ(example, table + 1) << set;
    const std::vector<int> expected{blend, newAsphalt, table, example};
    EXPECT_EQ(first.cited, expected) << set << ": " << first.citingTexts.join(QStringLiteral(" | ")).toStdString();
}

struct MixCase {
    const char *name;
    bool recycled;
};

class DocumentNumbering : public ::testing::TestWithParam<MixCase> {
protected:
    void SetUp() override
    {
        testenv::useDataFolder();
        print::RegisterSummarySheets();
        print::RegisterMixReports();
        print::RegisterMrsReports();
        WriteSettingString(QStringLiteral("PrintPageCountMake"), QStringLiteral("True"));
        WriteSettingString(QStringLiteral("HaigouFASaiKeisan"), QStringLiteral("True"));
        WriteSettingString(QStringLiteral("GenbaHaigoKeiryoMake"), QStringLiteral("False"));
        d = GetParam().recycled ? mixtest::recycledMix() : mixtest::newMaterialMix();
        mixtest::FillReportExtras(*d);
        // F/A set, blend corrected by the aggregate densities.
        d->IRironMax.IFbyA = QStringLiteral("1.20");
        d->IHijyuHosei.IHosei = 0;
        auto &g = d->IHijyuHosei.IGrid1;
        for (int e = 1; e < 11 && !g[e][0].str().isEmpty(); ++e)
            if (g[e][2].str().isEmpty())
                g[e][2] = QStringLiteral("2.650");
        if (GetParam().recycled)
            d->ISetASKotuhaigo = d->IKotuhaigo;
    }
    void TearDown() override
    {
        print::ClearReportRoutines();
        print::MrsReportBlocks() = {};
        FreePrintHaigoritu();
    }

    std::unique_ptr<TIPData> d;
};

TEST_P(DocumentNumbering, PrintedDocumentNumbersRunOnAndTheContentsFollowThePages)
{
    platform::TplPrev PL;
    QImage Glyph;
    print::PrintRequest req;
    for (auto &c : req.Check)
        c = true;
    req.Mokuji = true;
    const print::PrintContext ctx{*d, kFont, 1.0};
    const int next = print::MakePrintDocument(PL, ctx, Glyph, req);
    const auto &doc = PL.Document();

    expectNumbersRunOn(readSections(doc), GetParam().recycled, "printed");

    // Page numbers: none on the cover and the contents, then 1 (the summary sheet), 2, 3 … on every page up to the
    // last report page; the indirect tensile sheet that closes the document has none.
    QStringList numbers;
    for (const auto &page : doc.pages) {
        QString n;
        for (const QString &t : textsOf(page))
            if (t.startsWith(QStringLiteral("〔")) && t.endsWith(QStringLiteral("〕")))
                n = t.mid(1, t.size() - 2);
        numbers << n;
    }
    ASSERT_GE(numbers.size(), 5);
    QStringList expected{QString(), QString()};
    for (int n = 1; n <= int(numbers.size()) - 3; ++n)
        expected << QString::number(n);
    expected << QString();
    EXPECT_EQ(numbers, expected);
    EXPECT_EQ(next, int(numbers.size()) - 2);

    // The corrected gradation stands on a numbered page of its own.
    int corrected = -1;
    for (int p = 0; p < int(doc.pages.size()); ++p)
        for (const QString &t : textsOf(doc.pages[size_t(p)]))
            if (t.endsWith(QStringLiteral("）補正後合成粒度")))
                corrected = p;
    ASSERT_GE(corrected, 0);
    EXPECT_FALSE(numbers[corrected].isEmpty());

    // The contents: each entry's page is the page that shows its block.
    auto pageShowing = [&](const QString &heading) {
        for (int p = 0; p < int(doc.pages.size()); ++p)
            for (const QString &t : textsOf(doc.pages[size_t(p)]))
                if (t.contains(heading))
                    return numbers[p];
        return QStringLiteral("none");
    };
    const struct {
        const char *entry, *heading;
    } blocks[] = {
        {"使用骨材の性状", "） 骨材性状"},
        {"骨材配合率の設定", "）補正前合成粒度"},
        {"室内試験配合率設定", "）骨材配合"},
        {"理論最大密度の計算", "）室内配合表"},
        {")マーシャル安定度試験－", "マーシャル安定度試験結果一覧表"},
        {"設定アスファルト量マーシャル安定度試験", "）設定アスファルト量における室内配合"},
        {"最適アスファルト量の設定", "） マーシャル試験結果"},
        {"設定アスファルト量における合成粒度", "）設定As量における合成粒度"},
        {"プラント配合の設定", "２．現場配合試験"},
        {"プラント試験練り", "）現場配合"},
        {"最終現場配合表", "）最終現場配合"},
    };
    int checked = 0;
    for (const auto &e : print::MakeContentsEntries(ctx, req.Check)) {
        if (e.page.isEmpty())
            continue;
        for (const auto &b : blocks)
            if (e.text.contains(QString::fromUtf8(b.entry))) {
                EXPECT_EQ(e.page, pageShowing(QString::fromUtf8(b.heading))) << b.entry;
                ++checked;
            }
    }
    EXPECT_GE(checked, 9);
    EXPECT_PAGES_READ_RIGHT(doc);
}

TEST_P(DocumentNumbering, PreviewControlNumbersRunOn)
{
    FakePrinters printers;
    print::CmOriginX = 0;
    print::CmOriginY = 0;
    print::CvInitFromPrinter();
    PrintHaigoritu().PData = *d;
    TFormPrint form;
    print::TFormPrev formPrev;
    for (int b = 1; b <= 18; ++b)
        form.CheckBoxN(b)->setChecked(true);
    print::MakePreview(form, formPrev, false);
    expectNumbersRunOn(readSections(formPrev.PrevX1->Document()), GetParam().recycled, "control");
    EXPECT_PAGES_READ_RIGHT(formPrev.PrevX1->Document());
}

INSTANTIATE_TEST_SUITE_P(Mixes, DocumentNumbering,
                         ::testing::Values(MixCase{"recycled", true}, MixCase{"newMaterial", false}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
