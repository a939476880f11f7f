// A design run reaches the recycled-additive step for a recycled mix with a recycling additive: the window shows
// its chart, computes from the points typed and leaves the amount in the mix record for the next step.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "app/DesignSteps.h"
#include "app/TSummaryGrids.h"
#include "calc/ChartPicture.h"
#include "calc/mix/TFormSaiTenkaryo.h"
#include "core/SettingsStore.h"
#include "record/TPrintHaigoritu.h"
#include "StepsRunHost.h"
#include "support/ScriptedResponder.h"
#include "support/TestEnvironment.h"

using platform::mrCancel;
using platform::mrNo;
using platform::mrNone;
using platform::mrOk;

namespace {

TEST(RecycledAdditiveStepRun, TheStepShowsItsChartAndStoresTheAmount)
{
    const QString folder = testenv::makeFolder(QStringLiteral("data"));
    WriteSettingString(QStringLiteral("qx09passdata"), folder);
    WriteSettingString(QStringLiteral("HaigoDataPath09"), folder);
    // A reference into the same record that is later handed to TDesignSteps, so what the run
    // stores can be read back through d.
    TIPData &d = PrintHaigoritu().PData;
    d.Plant.PlantName = QStringLiteral("第一プラント");
    d.SinkotuKikaku[0].SinkotuName = QStringLiteral("6号砕石");
    d.SaikotuKikaku[0].SaikotuName = QStringLiteral("再生骨材13-0");
    d.SaiseiTenkaKikaku.TenkaName = QStringLiteral("再生用添加剤A");
    d.AsData.Sikenti[1][13] = QStringLiteral("60");

    StepsRunHost host(QStringLiteral("再生密粒13"));
    {
        // The handlers and the answer must be in place before Start, which runs through the
        // windows before it returns.
        ScriptedResponder r;
        for (const char *w : {"TFormMokuhyoryudo", "TFormKotuHaigo", "TFormHijyuhosei"})
            r.window(QString::fromLatin1(w), [](QWidget *) { return mrOk; });
        r.window(QStringLiteral("TFormSaiTenkaryo"), [](QWidget *w) {
            // The cast is unchecked and relies on the class name this handler is registered under.
            auto *f = static_cast<TFormSaiTenkaryo *>(w);
            EXPECT_EQ(f->windowTitle(), QStringLiteral("再生添加量の計算：再生密粒13.G06"));
            EXPECT_TRUE(f->Image1->isVisible());
            EXPECT_FALSE(f->Image1->Recorded().ops.empty()); // the chart's frame
            f->Edit2->setText(QStringLiteral("20"));
            f->Edit3->setText(QStringLiteral("10"));
            f->Edit4->setText(QStringLiteral("80"));
            // The 7.9 fits a logarithmic line from 20 at amount 0 to 80 at amount 10, read at the
            // 60 set above: 10 × ln(60/20) / ln(80/20) = 7.92. A straight line would give 6.7.
            EXPECT_EQ(f->Edit6->text(), QStringLiteral("7.9"));
            f->NextButton->click();
            // The step is left through its own button, so the handler itself gives no result.
            return mrNone;
        });
        // Cancelling the following window stops the run just after the step under test.
        r.window(QStringLiteral("TFormSinAsRyo"), [](QWidget *) { return mrCancel; });
        r.answer(mrNo);
        TDesignSteps(host, PrintHaigoritu()).Start(TDesignEntry::DataInput);
        EXPECT_TRUE(r.allAnswered());
    }
    // The amount stays in the record although the next window was cancelled.
    EXPECT_EQ(d.ISaitenkaryo.ISaiSeiTenkaRyo.str(), QStringLiteral("7.9"));
    EXPECT_EQ(d.ISaitenkaryo.IZeroChi.str(), QStringLiteral("20"));
    EXPECT_FALSE(ReadSettingString(QStringLiteral("LASTTENKARYODATA")).isEmpty());
    // Comes last because d refers into the record.
    FreePrintHaigoritu();
}

} // namespace
