// The specimen grids of both LEAB Marshall windows at a display scale of 150 %: Qt scales every window by the
// screen's device pixel ratio already, so a grid shows at 1.5 the columns it shows at 1. The display scale holds
// for a whole process from its start, so the scaled run is this test program started again with QT_SCALE_FACTOR
// 1.5, running the one test that measures there and compares with what the unscaled run measured.
#include <QApplication>
#include <QProcess>
#include <QScreen>
#include <QTabWidget>

#include "LeabFixture.h"
#include "StepWindowSupport.h"
#include "calc/leab/TfLEABMrsSetForm.h"
#include "calc/leab/TfLeabMrsSetForm2.h"
#include "platform/Grid.h"
#include "support/ScriptedResponder.h"
#include "support/TestScreen.h"

namespace {

const QString kLeabDisplayScaleMix = QStringLiteral("密粒度13");
const char *const kExpected = "KOBRANT_TEST_LEAB_COLUMNS";

class LeabDisplayScale : public StepWindowTest {
protected:
    void SetUp() override
    {
        StepWindowTest::SetUp();
        // A monitor large enough at both scales (1600 x 1000 at 1.5), so that no window is shrunk to fit the
        // screen and the grids are compared at the sizes the windows ask for.
        testscreen::setSize(QSize(2400, 1500));
        leabfixture::WriteMix(kLeabDisplayScaleMix);
        d().KongoubutuName = kLeabDisplayScaleMix;
    }
    void TearDown() override
    {
        testscreen::restore();
        StepWindowTest::TearDown();
    }

    // How many columns of a grid show whole, and the widths of the first and last, as "n:first:last".
    static QString Shown(platform::Grid &g)
    {
        int whole = 0;
        for (int c = 0; c < g.colCount(); ++c)
            if (g.columnViewportPosition(c) >= 0 && g.columnViewportPosition(c) + g.columnWidth(c) <= g.viewport()->width())
                ++whole;
        return QStringLiteral("%1:%2:%3").arg(whole).arg(g.columnWidth(0)).arg(g.columnWidth(g.colCount() - 1));
    }
    static void Front(QTabWidget *pages, QWidget *page)
    {
        pages->setCurrentWidget(page);
        QApplication::processEvents();
    }

    // The specimen grids of both windows, each on its own page in front.
    QStringList Measure()
    {
        QStringList shown;
        ScriptedResponder r;
        r.window(QStringLiteral("TfLEABMrsSetForm"), [&](QWidget *w) {
            auto &f = *static_cast<TfLEABMrsSetForm *>(w);
            for (platform::Grid *g : {f.Ad1, f.Ad2}) {
                Front(f.PageControl1, g);
                shown << Shown(*g);
            }
            return platform::mrCancel;
        });
        TfLEABMrsSetForm::Open(nullptr, kLeabDisplayScaleMix);
        r.window(QStringLiteral("TfLeabMrsSetForm2"), [&](QWidget *w) {
            auto &f = *static_cast<TfLeabMrsSetForm2 *>(w);
            Front(f.PageControl1, f.Ad1);
            shown << Shown(*f.Ad1);
            return platform::mrCancel;
        });
        TfLeabMrsSetForm2::Open(nullptr, kLeabDisplayScaleMix);
        return shown;
    }
};

TEST_F(LeabDisplayScale, GridsShowTheSameColumnsAtOneAndAHalf)
{
    const QStringList atOne = Measure();
    ASSERT_EQ(atOne.size(), 3);
    for (const QString &s : atOne)
        EXPECT_TRUE(s.startsWith(QStringLiteral("16:"))) << s.toStdString(); // all sixteen columns at scale 1

    QProcess scaled;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("1.5"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QString::fromLatin1(kExpected), atOne.join(QLatin1Char(' ')));
    scaled.setProcessEnvironment(env);
    scaled.setProcessChannelMode(QProcess::MergedChannels);
    scaled.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=LeabDisplayScale.MeasuredInAProgramAtOneAndAHalf")});
    ASSERT_TRUE(scaled.waitForFinished(120000));
    const QString output = QString::fromLocal8Bit(scaled.readAll());
    EXPECT_EQ(scaled.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
}

// Run by the test above in a program started at scale 1.5; skipped in an ordinary run.
TEST_F(LeabDisplayScale, MeasuredInAProgramAtOneAndAHalf)
{
    const QString expected = qEnvironmentVariable(kExpected);
    if (expected.isEmpty())
        GTEST_SKIP() << "runs in the scaled program only";
    ASSERT_DOUBLE_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.5);
    EXPECT_EQ(Measure().join(QLatin1Char(' ')), expected);
}

} // namespace
