// The print loop of the Marshall windows: the print settings dialog again and
// again, a direct print of the sheet (one page, two for the list of more than
// five contents), the installed report blocks drawn at their origins.
#include <gtest/gtest.h>

#include "calc/marshall/MrsPrinting.h"
#include "platform/print/TplPrev.h"
#include "print/marshall/MrsSheets.h"
#include "record/TPrintHaigoritu.h"
#include "support/FakePrinters.h"
#include "support/ScriptedResponder.h"

namespace {

TEST(MrsSheets, PrintsEachSheetUntilTheDialogIsClosed) {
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

} // namespace
