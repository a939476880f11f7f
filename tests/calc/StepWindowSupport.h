#pragma once
#include <functional>
#include <vector>

#include <QLineEdit>
#include <QList>
#include <QSpinBox>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

#include "core/SettingsStore.h"
#include "record/TPrintHaigoritu.h"
#include "registers/windows/RyudoGraph.h"
#include "support/ScriptedResponder.h"
#include "support/TestEnvironment.h"

// A step-window test: its own data folder for the mix design object, the global mix record freed afterwards,
// and a gradation chart drawer that records the curves it is asked to draw (mode, line style, points).
class StepWindowTest : public ::testing::Test {
protected:
    struct Layer {
        int mode;
        int style;
        QList<TRyudoFDEntry> points;
    };

    // The data folder is set before anything else of a fixture is made: a window that is a member of a derived
    // fixture reaches the databases when it is constructed (the chart-method simulation window makes its table).
    StepWindowTest() : folder(testenv::makeFolder(QStringLiteral("data")))
    {
        WriteSettingString(QStringLiteral("qx09passdata"), folder);
        WriteSettingString(QStringLiteral("HaigoDataPath09"), folder);
    }

    void SetUp() override
    {
        SetRyudoCurveLayerDrawer([this](const QList<TRyudoFDEntry> &points, QPainter &, const QRect &, int mode,
                                        int style, const QColor &) { layers.push_back({mode, style, points}); });
    }
    void TearDown() override
    {
        SetRyudoCurveLayerDrawer(nullptr);
        FreePrintHaigoritu();
    }

    TIPData &d() { return PrintHaigoritu().PData; }

    QString folder;
    std::vector<Layer> layers;
};

// The count box of a simulation (a shown window's box and its up-down): a count typed is taken with Return when it
// is a whole number of 1 to max, and the up-down follows it then, never a number half typed; anything else is
// refused, naming what, and the box shows what it held. A step of the up-down shows its count in the box.
inline void ExpectCountBox(QLineEdit *box, QSpinBox *upDown, const QString &what, int max)
{
    const struct {
        QString typed;
        bool taken;
    } cases[] = {{QStringLiteral("0"), false},          {QStringLiteral("abc"), false},
                 {QString::number(max + 1), false},     {QStringLiteral("1e5"), false},
                 {QStringLiteral("1.5"), false},          {QStringLiteral("2"), true},
                 {QString::number(max), true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        const QString before = box->text();
        const int stepped = upDown->value();
        ScriptedResponder r;
        r.answerAllWith(platform::mrOk);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, c.typed);
        EXPECT_EQ(upDown->value(), stepped) << "half typed";
        QTest::keyClick(box, Qt::Key_Return);
        if (c.taken) {
            EXPECT_EQ(box->text(), c.typed);
            EXPECT_EQ(upDown->value(), c.typed.toInt());
            EXPECT_TRUE(r.shown().empty()) << r.texts().join(QLatin1Char('|')).toStdString();
        } else {
            EXPECT_EQ(box->text(), before);
            EXPECT_EQ(upDown->value(), stepped);
            ASSERT_EQ(r.shown().size(), 1u);
            EXPECT_TRUE(r.shown().front().text.contains(what)) << r.shown().front().text.toStdString();
        }
    }
    upDown->stepDown();
    EXPECT_EQ(box->text(), QString::number(max - 1));
}
