// The report build on the preview control: the driver, the sequencer's preview-control rendering and its page
// wrappers, checked on the recorded pages of the control and on the calls of the block drawers.
#include <QCheckBox>
#include <QLineEdit>
#include <cmath>
#include <stdexcept>

#include "FrameTestSupport.h"

#include "print/draw/CvDraw.h"
#include "print/draw/PlDraw.h"
#include "print/frame/ReportSequencer.h"
#include "print/frame/TFormPrint.h"
#include "print/preview/EPrevError.h"
#include "print/preview/TFormPrev.h"
#include "print/preview/TPrevX.h"
#include "print/second/PreviewDriver.h"
#include "record/TPrintHaigoritu.h"
#include "support/FakePrinters.h"
#include "support/PageCheck.h"
#include "support/TestEnvironment.h"

using print::ReportChecks;
using print::ReportRoutine;

namespace {

// A rectangle of a recorded page in paper centimetres.
struct CmRect {
    double x1, y1, x2, y2;
    int penWidth;
};

double secondSetPaperCm(double units, double origin, double perInch) { return (units + origin) / perInch * 2.54; }

// The frames of a page: the canvas routines draw a frame as four lines round the rectangle.
std::vector<CmRect> framesOn(const platform::PageDocument &doc, int page)
{
    std::vector<CmRect> out;
    const platform::Page &p = doc.pages.at(size_t(page - 1));
    const auto &ops = p.ops;
    for (size_t i = 0; i + 3 < ops.size(); ++i) {
        bool loop = true;
        for (size_t k = 0; k < 4; ++k)
            loop = loop && ops[i + k].kind == platform::PageOp::Line &&
                   ops[i + k].points.at(1) == ops[i + (k + 1) % 4].points.at(0);
        if (!loop || ops[i].y(0) != ops[i].y(1) || ops[i + 1].x(0) != ops[i + 1].x(1))
            continue;
        const auto &a = ops[i];
        const auto &c = ops[i + 2];
        out.push_back({secondSetPaperCm(a.x(0), p.origin.x(), p.unitsPerInchX), secondSetPaperCm(a.y(0), p.origin.y(), p.unitsPerInchY),
                       secondSetPaperCm(c.x(0), p.origin.x(), p.unitsPerInchX), secondSetPaperCm(c.y(0), p.origin.y(), p.unitsPerInchY),
                       a.pen.width});
        i += 3;
    }
    return out;
}

QStringList textsOnDoc(const platform::PageDocument &doc, int page)
{
    QStringList out;
    for (const auto &op : doc.pages.at(size_t(page - 1)).ops)
        if (op.kind == platform::PageOp::TextRect || op.kind == platform::PageOp::Text)
            out << op.text;
    return out;
}

} // namespace

// One run of the sequencer's preview-control rendering on a fresh document of prev, ended when the run goes.
struct ControlRun {
    ControlRun(print::TPrevX &p, const TIPData &D) : prev(p), ctx{D, QStringLiteral("ＭＳ ゴシック"), 1.0}
    {
        prev.BeginDoc();
    }
    ~ControlRun() { prev.EndDoc(); }
    print::TPrevX &prev;
    const print::PrintContext ctx;
    print::PrevXSurface S{prev};
    int pnum = 1;
    print::ReportSequencer seq{S, ctx, pnum, print::ReportSet::PreviewControl};
};

class SecondSetTest : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        testenv::useDataFolder();
        print::CmOriginX = 0;
        print::CmOriginY = 0;
        print::CvInitFromPrinter();
    }
    void TearDown() override
    {
        // Every page the test built on either control reads right.
        EXPECT_PAGES_READ_RIGHT(prev.Document());
        EXPECT_PAGES_READ_RIGHT(pages());
        FrameTest::TearDown();
        FreePrintHaigoritu();
    }

    // The sequencer's preview-control rendering on a fresh control document.
    void run(const ReportChecks &check)
    {
        ControlRun r(prev, *D);
        r.seq.PrintHaigo(check);
        EXPECT_EQ(r.pnum, 1); // handed along, never counted
    }

    // The driver with the boxes of the print settings window; the record is the fixture's.
    void drive(std::initializer_list<int> list, const QString &right = QStringLiteral("0"),
               const QString &down = QStringLiteral("0"))
    {
        PrintHaigoritu().PData = *D;
        for (int b : list)
            form.CheckBoxN(b)->setChecked(true);
        form.Edit1->setText(right);
        form.Edit2->setText(down);
        print::MakePreview(form, formPrev, false);
    }
    const platform::PageDocument &pages() const { return formPrev.PrevX1->Document(); }
    // The one call of a routine.
    const RoutineCall &only(ReportRoutine r) const
    {
        const auto list = callsOf(r);
        EXPECT_EQ(list.size(), 1u);
        return *list.front();
    }

    FakePrinters printers;
    print::TPrevX prev;
    TFormPrint form;
    print::TFormPrev formPrev;
};

TEST_F(SecondSetTest, DriverPlacesTheChosenSheetsOnTheirPages)
{
    // Nothing chosen: one blank page.
    drive({});
    EXPECT_EQ(pages().pageCount(), 1);
    EXPECT_TRUE(pages().pages[0].ops.empty());
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(formPrev.PrevX1->Title(), QStringLiteral("密粒度13"));
    EXPECT_EQ(formPrev.PrevX1->Canvas(), nullptr); // the document was ended

    // Cover and summary: the summary sheet on page 2.
    calls.clear();
    drive({1, 2});
    EXPECT_EQ(pages().pageCount(), 2);
    EXPECT_EQ(only(ReportRoutine::Kagami).page, 1);
    EXPECT_EQ(only(ReportRoutine::TallomereForm2).page, 2);
    EXPECT_TRUE(callsOf(ReportRoutine::TallomereForm2AsSettei).empty());
}

TEST_F(SecondSetTest, HotBinsAloneStartTheSecondSectionOnTheFirstPage)
{
    drive({14});
    EXPECT_EQ(pages().pageCount(), 1);
    EXPECT_TRUE(textsOnDoc(pages(), 1).contains(QStringLiteral("２．現場配合試験")));
    const RoutineCall &c = only(ReportRoutine::HotBinSeijo);
    EXPECT_EQ(c.page, 1);
    EXPECT_DOUBLE_EQ(c.call.Y, 3.8);
    EXPECT_DOUBLE_EQ(c.call.X, 2.5);
    EXPECT_EQ(c.call.N1, 1);
}

TEST_F(SecondSetTest, SkippedFirstSectionBlockLeavesItsFramedPageEmpty)
{
    // A new-material mix: the new asphalt amount is not drawn, yet its box opens the first section.
    setAsphaltContents(3);
    drive({7, 15});
    ASSERT_EQ(pages().pageCount(), 2);
    EXPECT_EQ(framesOn(pages(), 1).size(), 1u);
    EXPECT_TRUE(textsOnDoc(pages(), 1).isEmpty());
    const RoutineCall &c = only(ReportRoutine::GenbaHaigo);
    EXPECT_EQ(c.page, 2);
    EXPECT_DOUBLE_EQ(c.call.Y, 2.5);
    EXPECT_EQ(c.call.Mode, 0);
}

TEST_F(SecondSetTest, PagesLieWhereThePrintedDocumentPutsThem)
{
    const struct {
        const char *right, *down;
        double left, top;
    } cases[] = {{"0", "0", 2.5, 2.0},     {"4", "0", 2.9, 2.0}, {"abc", "abc", 2.5, 2.0}, {"0", "5", 2.5, 2.5},
                 // Beyond the room the pages leave on the paper (4 mm right, the frames' strokes on it): held at
                 // its edge.
                 {"10", "0", 2.9, 2.0}};
    for (const auto &c : cases) {
        drive({3}, QLatin1String(c.right), QLatin1String(c.down));
        const auto frames = framesOn(pages(), 1);
        ASSERT_FALSE(frames.empty());
        EXPECT_NEAR(frames[0].x1, c.left, 0.01) << c.right;
        EXPECT_NEAR(frames[0].y1, c.top, 0.01) << c.down;
        EXPECT_NEAR(frames[0].y2 - frames[0].y1, 25.95, 0.01);
    }
    // The printed document puts the same frame at the same paper point.
    platform::TplPrev PL;
    PL.BeginDoc();
    print::CmOriginX = 2.5f;
    print::CmOriginY = 2.0f;
    print::PlRect(PL, 2.5f, 2.0f, 19.5f, 27.95f);
    const auto &op = PL.Document().pages[0].ops[0];
    EXPECT_NEAR(secondSetPaperCm(op.x(0), PL.Document().pages[0].origin.x(), 254), 2.5, 0.01);
    EXPECT_NEAR(secondSetPaperCm(op.y(0), PL.Document().pages[0].origin.y(), 254), 2.0, 0.01);
}

TEST_F(SecondSetTest, DocumentEndsOnEveryPath)
{
    print::RegisterReportRoutine(ReportRoutine::TallomereForm2,
                                 [](print::CmSurface &, const print::PrintContext &, const print::ReportCall &) {
                                     throw std::runtime_error("broken block");
                                 });
    EXPECT_THROW(drive({1, 2, 3}), std::runtime_error);
    EXPECT_EQ(pages().pageCount(), 2); // the cover's page and the page the summary began
    EXPECT_EQ(formPrev.PrevX1->Canvas(), nullptr);

    printers.setNames({});
    try {
        drive({1});
        FAIL() << "no printer";
    } catch (const print::EPrevError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("プリンタが登録されていません"));
    }
    EXPECT_EQ(formPrev.PrevX1->Canvas(), nullptr);
}

TEST_F(SecondSetTest, WrappersBreakBelowTheirLimit)
{
    const struct {
        ReportRoutine routine;
        double F2;
        bool breaks;
        double top, frameBottom;
    } cases[] = {
        {ReportRoutine::Mrs, 27.9, false, 10.0, 0},       {ReportRoutine::Mrs, 27.91, true, 2.5, 27.95},
        {ReportRoutine::MrsItiran2, 29.0, false, 10.0, 0}, {ReportRoutine::MrsItiran2, 29.01, true, 0.0, 29.0},
        {ReportRoutine::Chusyutu, NAN, true, 2.5, 27.95},
    };
    for (const auto &c : cases) {
        calls.clear();
        {
            ControlRun r(prev, *D);
            r.seq.F1 = 10.0;
            r.seq.F2 = c.F2;
            r.seq.PlaceBlock(c.routine);
        }
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(prev.PageCount(), c.breaks ? 2 : 1) << c.F2;
        EXPECT_DOUBLE_EQ(calls[0].call.Y, c.top) << c.F2;
        if (c.breaks) {
            const auto frames = framesOn(prev.Document(), 2);
            ASSERT_EQ(frames.size(), 1u);
            EXPECT_NEAR(frames[0].y2, c.frameBottom, 0.01);
            EXPECT_EQ(frames[0].penWidth, prev.PenWidth(10));
        }
    }
}

TEST_F(SecondSetTest, WrappersShowAndConsumeTheirNumbers)
{
    const struct {
        ReportRoutine routine;
        int hosei;
        int N1, N2, N3;
        int dNum, dHyo, dZu;
    } cases[] = {
        {ReportRoutine::GoseiRyudo, 0, 3, 4, 5, 2, 3, 1},  {ReportRoutine::GoseiRyudo, 1, 3, 4, 5, 1, 1, 1},
        {ReportRoutine::SekkeiSinnyudo, 1, 3, 5, 0, 1, 0, 1}, {ReportRoutine::Chusyutu, 1, 3, 5, 0, 2, 0, 0},
        // No aggregate blend table before it in this run: the notes cite none (N3 = 0).
        {ReportRoutine::SitunaiHaigohyo, 1, 3, 4, 0, 1, 1, 0}, {ReportRoutine::SetteiAsMrs2, 1, 3, 4, 7, 1, 1, 0},
        // The gradation at the set asphalt content shows one item, one table and one figure, corrected or not.
        {ReportRoutine::GoseiRyudoAsSettei, 0, 3, 4, 5, 1, 1, 1},
        {ReportRoutine::HotBinSeijo, 1, 3, 4, 5, 1, 1, 1},  {ReportRoutine::PlntMrs, 1, 4, 5, 0, 0, 0, 0},
    };
    for (const auto &c : cases) {
        D->IHijyuHosei.IHosei = c.hosei;
        calls.clear();
        ControlRun r(prev, *D);
        r.seq.Num = 3;
        r.seq.Hyo = 4;
        r.seq.Zu = 5;
        r.seq.keisanhou = 7;
        r.seq.F2 = 5;
        r.seq.PlaceBlock(c.routine);
        ASSERT_EQ(calls.size(), 1u);
        const auto &call = calls[0].call;
        EXPECT_EQ(call.N1, c.N1) << int(c.routine);
        EXPECT_EQ(call.N2, c.N2) << int(c.routine);
        EXPECT_EQ(call.N3, c.N3) << int(c.routine);
        EXPECT_EQ(r.seq.Num - 3, c.dNum) << int(c.routine);
        EXPECT_EQ(r.seq.Hyo - 4, c.dHyo) << int(c.routine);
        EXPECT_EQ(r.seq.Zu - 5, c.dZu) << int(c.routine);
    }
}

TEST_F(SecondSetTest, SixContentsGiveTheListASecondPageFramedTo29)
{
    setAsphaltContents(6);
    run(boxes({10}));
    // The list's pages and modes are the printed document's; both its pages are framed down to 29.0, the first
    // too, where the list opens the section (its notes end below 27.95).
    const auto list = callsOf(ReportRoutine::MrsItiran2);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1]->page, 2);
    EXPECT_EQ(list[1]->call.Mode, 1);
    EXPECT_NEAR(framesOn(prev.Document(), 1)[0].y2, 29.0, 0.01);
    EXPECT_NEAR(framesOn(prev.Document(), 2)[0].y2, 29.0, 0.01);
}

TEST_F(SecondSetTest, CaliperOptionWidensEveryFrame)
{
    makeRecycled();
    setAsphaltContents(6);
    for (bool caliper : {false, true}) {
        D->IMrs.IKyoSitaiPrint = caliper;
        D->ISByFPrev = true; // widens only the printed document's frames
        run(boxes({3, 5, 10, 14, 15, 16, 18}));
        ASSERT_GE(prev.PageCount(), 4);
        for (int p = 1; p <= prev.PageCount(); ++p)
            for (const auto &f : framesOn(prev.Document(), p))
                if (f.penWidth == prev.PenWidth(10)) {
                    EXPECT_NEAR(f.x2, caliper ? 20.5 : 19.5, 0.01) << p;
                }
    }
}

TEST_F(SecondSetTest, ControlRenderingDiffersOnlyInItsOwnRules)
{
    makeRecycled();
    D->AtsuKeisu = QStringLiteral("0.5"); // an indirect tensile coefficient, no recycling additive
    D->ISaitenkaryo.IHouhou = 1;
    D->ISaitenkaryo.ISekkei = QStringLiteral("40");
    WriteSettingString(QStringLiteral("HaigouKeijyouPrint"), QStringLiteral("True"));
    WriteSettingString(QStringLiteral("PrintPageCountMake"), QStringLiteral("True"));
    D->IRironMax.IFbyA = QStringLiteral("1.2");
    WriteSettingString(QStringLiteral("HaigouFASaiKeisan"), QStringLiteral("True"));

    run(boxes({3, 4, 16}));
    EXPECT_TRUE(callsOf(ReportRoutine::SekkeiSinnyudo).empty());
    EXPECT_EQ(callsOf(ReportRoutine::KotuzaiSeijo).size(), 1u);
    const QStringList page1 = textsOnDoc(prev.Document(), 1);
    EXPECT_TRUE(page1.contains(QStringLiteral("設計針入度")));
    EXPECT_TRUE(page1.contains(QStringLiteral("４０(1/10mm)")));
    for (int p = 1; p <= prev.PageCount(); ++p)
        for (const QString &t : textsOnDoc(prev.Document(), p))
            EXPECT_FALSE(t.startsWith(QStringLiteral("〔"))) << t.toStdString();

    // The same mix on the printed document, where the print driver puts it: the coefficient brings the adjustment,
    // the settings the layout.
    calls.clear();
    print::CmOriginX = 2.5f;
    print::CmOriginY = 2.0f;
    platform::TplPrev PL;
    PL.BeginDoc();
    print::DocumentSurface S(PL);
    int pnum = 1;
    const print::PrintContext ctx{*D, QStringLiteral("ＭＳ ゴシック"), 1.0};
    print::ReportSequencer(S, ctx, pnum).PrintHaigo(boxes({3, 4}));
    EXPECT_EQ(callsOf(ReportRoutine::SekkeiSinnyudo).size(), 1u);
    EXPECT_EQ(callsOf(ReportRoutine::KotuzaiSeijo2).size(), 1u);
    PL.EndDoc();
    print::CmOriginX = 0;
    print::CmOriginY = 0;
    print::CvInitFromPrinter();

    // The set asphalt content of a new-material mix has no F/A form on the control.
    D->SaikotuKikaku[0].SaikotuName = QString();
    D->IKotuhaigo.IGrid1[0][0] = QString();
    calls.clear();
    run(boxes({12}));
    EXPECT_EQ(callsOf(ReportRoutine::SetteiAsVSitunai).size(), 1u);
    EXPECT_TRUE(callsOf(ReportRoutine::GoseiRyudoAsSettei).empty());
}

TEST_F(SecondSetTest, FramesAndRulesTakeTheControlsPenWidths)
{
    run(boxes({3}));
    const auto frames = framesOn(prev.Document(), 1);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].penWidth, prev.PenWidth(10));
    EXPECT_EQ(prev.Document().pages[0].ops.back().pen.width, prev.PenWidth(5)); // the heading's texts follow

    // NextPage starts its page on the control it frames: the narrow frame, the frame pen kept, font size 10.
    D->IMrs.IKyoSitaiPrint = true;
    ControlRun r(prev, *D);
    r.seq.NextPage();
    EXPECT_EQ(prev.PageCount(), 2);
    const auto next = framesOn(prev.Document(), 2);
    ASSERT_EQ(next.size(), 1u);
    EXPECT_NEAR(next[0].x2, 19.5, 0.01);
    EXPECT_EQ(prev.Canvas()->pen().width, prev.PenWidth(10));
    EXPECT_EQ(prev.Canvas()->fontSize(), 10);
}
