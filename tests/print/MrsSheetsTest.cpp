// The print loop of the Marshall windows: the print settings dialog again and
// again, a direct print of the sheet (one page, two for the list of more than
// five contents), the installed report blocks drawn at their origins.
#include <gtest/gtest.h>

#include "calc/marshall/MrsPrinting.h"
#include "core/SettingsStore.h"
#include "platform/print/TplPrev.h"
#include "print/draw/PlDraw.h"
#include "print/marshall/MrsReportsRegistration.h"
#include "print/marshall/MrsSheets.h"
#include "print/marshall/MrsSimSheet.h"
#include "print/frame/ReportBlocks.h"
#include "record/TPrintHaigoritu.h"
#include "support/FakePrinters.h"
#include "support/ScriptedResponder.h"
#include "support/TestEnvironment.h"

namespace {

TEST(MrsSheets, PrintsEachSheetUntilTheDialogIsClosed) {
    testenv::useDataFolder();
  print::InstallMrsSheetPrinter();
  FakePrinters printers;
  TIPData &d = PrintHaigoritu().PData;
  struct Case {
    TMrsSheet sheet;
    int contents;
    int pages;
    QStringList blocks;
  };
  const Case cases[] = {{TMrsSheet::Itiran, 5, 1, {"Itiran 0"}},
                        {TMrsSheet::Itiran, 6, 2, {"Itiran 0", "Itiran 1"}},
                        {TMrsSheet::SetteiAs, 6, 1, {"SetteiAs"}},
                        {TMrsSheet::Plant, 6, 1, {"Plant ＭＳ ゴシック"}},
                        {TMrsSheet::Kekka, 6, 1, {"Kekka"}},
                        {TMrsSheet::Simulation, 6, 1, {"Simulation"}}};
  QStringList drawn;
  print::TMrsReportBlocks &blocks = print::MrsReportBlocks();
  blocks.PrintMrsItiran2 = [&](platform::TplPrev &, double, double, int mode) {
    drawn << QStringLiteral("Itiran %1").arg(mode);
  };
  blocks.PrintSetteiAsMrs2 = [&](platform::TplPrev &, int, int, int, double,
                                 double) { drawn << "SetteiAs"; };
  blocks.PrintPlntMrs2 = [&](platform::TplPrev &, int, int, double, double,
                             const QString &font) {
    drawn << QStringLiteral("Plant ") + font;
  };
  blocks.PrintMrs = [&](platform::TplPrev &, int, int, double, double) {
    drawn << "Kekka";
  };
  blocks.PrintMrsSim = [&](platform::TplPrev &) { drawn << "Simulation"; };
  for (const Case &c : cases) {
    for (int i = 0; i < 9; ++i)
      d.ISinAsRyo.ISaiAsUti[i] =
          i < c.contents ? QStringLiteral("5.0") : QString();
    drawn.clear();
    printers.jobs.clear();
    int stored = 0;
    ScriptedResponder r;
    r.window(QStringLiteral("print::Tfprinterset"),
             [](QWidget *) { return platform::mrOk; });
    r.window(QStringLiteral("print::Tfprinterset"),
             [](QWidget *) { return platform::mrCancel; });
    MrsSheetPrinter()(c.sheet, [&] { ++stored; });
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(stored, 1);
    ASSERT_EQ(printers.jobs.size(), 1u);
    EXPECT_EQ(printers.jobs[0].title, QStringLiteral("マーシャル試験一覧表"));
    EXPECT_EQ(printers.jobs[0].pageCount, c.pages);
    EXPECT_EQ(drawn, c.blocks);
  }
  blocks = {};
  SetMrsSheetPrinter(nullptr);
  FreePrintHaigoritu();
}

// The frame of the list sheet takes in every column the list draws: the S/F column as well as the caliper
// columns end at 20.5 cm; without them the frame stays at 19.5 cm.
TEST(MrsSheets, ListSheetFrameHoldsEveryColumn) {
    testenv::useDataFolder();
  print::InstallMrsSheetPrinter();
  print::RegisterMrsReports();
  FakePrinters printers;
  // No shift in the print settings: the sheet stands where the driver's origin (2.5, 2.0 cm) puts it.
  WriteSettingString(QStringLiteral("hin_YohakuX2"), QStringLiteral("0"));
  WriteSettingString(QStringLiteral("hin_YohakuY2"), QStringLiteral("0"));
  TIPData &d = PrintHaigoritu().PData;
  for (int i = 0; i < 3; ++i) {
    d.ISinAsRyo.ISaiAsUti[i] = QStringLiteral("5.%1").arg(i);
    d.IMrs.IMrsData[i].IAsRyo = d.ISinAsRyo.ISaiAsUti[i].str();
    d.IMrs.IMrsData[i].ISByF = QStringLiteral("3.21");
    for (int s = 0; s < 6; ++s)
      d.IMrs.IMrsData[i].IKyoSitaiData[s][13] = QStringLiteral("3.2%1").arg(s);
  }
  const struct {
    bool sByF, five, kyoSitai;
    double right;
  } cases[] = {{true, false, false, 20.5},
               {false, false, false, 19.5},
               {false, true, false, 20.5},
               {true, false, true, 20.5}};
  for (const auto &c : cases) {
    d.ISByFPrev = c.sByF;
    d.ISMANogisuFivePrev = c.five;
    d.IMrs.IKyoSitaiPrint = c.kyoSitai;
    printers.jobs.clear();
    ScriptedResponder r;
    r.window(QStringLiteral("print::Tfprinterset"),
             [](QWidget *) { return platform::mrOk; });
    r.window(QStringLiteral("print::Tfprinterset"),
             [](QWidget *) { return platform::mrCancel; });
    MrsSheetPrinter()(TMrsSheet::Itiran, [] {});
    ASSERT_EQ(printers.jobs.size(), 1u);
    const auto &ops = printers.jobs[0].document.pages.at(0).ops;
    ASSERT_FALSE(ops.empty());
    // The frame is drawn first; the sheet's units are 0.1 mm from the page origin. Every rule ends inside it and
    // every text stands in it (its cell's centre).
    double frame = 0, widest = 0;
    for (const auto &p : ops.front().points)
      frame = std::max(frame, p.x());
    for (const auto &op : ops) {
      if (op.points.size() < 2)
        continue;
      const double x = op.kind == platform::PageOp::TextRect
                           ? (op.x(0) + op.x(1)) / 2
                           : std::max(op.x(0), op.x(1));
      widest = std::max(widest, x);
    }
    EXPECT_NEAR(frame, print::PlUnitX(float(c.right)), 1) << c.sByF << c.five;
    EXPECT_LE(widest, frame + 1) << c.sByF << c.five;
  }
  print::ClearReportRoutines();
  print::MrsReportBlocks() = {};
  SetMrsSheetPrinter(nullptr);
  FreePrintHaigoritu();
}

// The shift of the print settings moves the sheet on the paper, but never its frame off it: the default shift
// (20 mm right, 10 mm down) is cut to what the widest list sheet leaves, a small shift is kept as entered.
TEST(MrsSheets, ShiftKeepsTheFrameOnThePaper) {
    testenv::useDataFolder();
  print::InstallMrsSheetPrinter();
  print::RegisterMrsReports();
  FakePrinters printers;
  TIPData &d = PrintHaigoritu().PData;
  for (int i = 0; i < 3; ++i) {
    d.ISinAsRyo.ISaiAsUti[i] = QStringLiteral("5.%1").arg(i);
    d.IMrs.IMrsData[i].IAsRyo = d.ISinAsRyo.ISaiAsUti[i].str();
  }
  const struct {
    const char *x, *y; // the settings, nullptr for the default
    bool wide;
    double left, top, right, bottom; // the frame on the paper (cm)
  } cases[] = {
      // default shift, wide list: cut to the paper, the frame's stroke on it
      {nullptr, nullptr, true, 2.98, 2.68, 20.98, 29.68},
      {nullptr, nullptr, false, 3.98, 2.68, 20.98, 29.68}, // default shift, narrow list: 1.48 cm of the 2 cm
      {"5", "3", true, 2.98, 2.3, 20.98, 29.3},          // a small shift kept as entered
      {"-40", "-30", false, 0.02, 0.02, 17.02, 27.02},   // far up and left: the frame stops at the paper's corner
  };
  for (const auto &c : cases) {
    WriteSettingString(QStringLiteral("hin_YohakuX2"), c.x ? QString::fromLatin1(c.x) : QString());
    WriteSettingString(QStringLiteral("hin_YohakuY2"), c.y ? QString::fromLatin1(c.y) : QString());
    d.ISByFPrev = c.wide;
    printers.jobs.clear();
    ScriptedResponder r;
    r.window(QStringLiteral("print::Tfprinterset"), [](QWidget *) { return platform::mrOk; });
    r.window(QStringLiteral("print::Tfprinterset"), [](QWidget *) { return platform::mrCancel; });
    MrsSheetPrinter()(TMrsSheet::Itiran, [] {});
    ASSERT_EQ(printers.jobs.size(), 1u);
    const auto &doc = printers.jobs[0].document;
    const auto &page = doc.pages.at(0);
    // The frame is drawn first; units are 0.1 mm from the page origin, which lies page.origin from the corner.
    const auto &points = page.ops.front().points;
    ASSERT_FALSE(points.empty());
    QRectF frame(points.front(), points.front());
    for (const auto &p : points)
      frame = QRectF(QPointF(std::min(frame.left(), p.x()), std::min(frame.top(), p.y())),
                     QPointF(std::max(frame.right(), p.x()), std::max(frame.bottom(), p.y())));
    const QPointF corner = page.origin / 100.0;
    const QRectF onPaper(frame.topLeft() / 100.0 + corner, frame.bottomRight() / 100.0 + corner);
    const std::string where = std::string(c.x ? c.x : "default") + (c.wide ? " wide" : " narrow");
    EXPECT_NEAR(onPaper.left(), c.left, 0.02) << where;
    EXPECT_NEAR(onPaper.top(), c.top, 0.02) << where;
    EXPECT_NEAR(onPaper.right(), c.right, 0.02) << where;
    EXPECT_NEAR(onPaper.bottom(), c.bottom, 0.02) << where;
  }
  print::ClearReportRoutines();
  print::MrsReportBlocks() = {};
  SetMrsSheetPrinter(nullptr);
  FreePrintHaigoritu();
}

// The simulation sheet's two-line column titles print as two lines, each in half of the title cell, never
// squeezed onto one.
TEST(MrsSheets, SimulationTitlesPrintOnTwoLines) {
  platform::TplPrev PL;
  PL.SetMargins(0, 0); // unit (0, 0) on the paper's corner: the sheet stands where the print driver puts it
  PL.BeginDoc();
  print::CmOriginX = 0;
  print::CmOriginY = 0;
  TISimData sim{};
  print::PrintMrsSim(PL, sim);
  PL.EndDoc();
  const QStringList expected{"供試体", "厚さ係数", "空中重量と", "表乾質量の差", "空隙率の",
                             "範囲",   "安定度の", "範囲",         "フロー値の", "範囲"};
  QStringList lines;
  for (const auto &op : PL.Document().pages.at(0).ops) {
    if (op.kind != platform::PageOp::TextRect || op.text.isEmpty())
      continue;
    EXPECT_FALSE(op.text.contains(QLatin1Char('\n'))) << op.text.toStdString();
    const double top = std::min(op.y(0), op.y(1)), bottom = std::max(op.y(0), op.y(1));
    // The title row spans 2.0 to 3.0 cm; a line of a two-line title takes half of it.
    if (top >= 199 && bottom <= 301 && bottom - top < 60)
      lines << op.text;
  }
  EXPECT_EQ(lines, expected);
}

} // namespace
