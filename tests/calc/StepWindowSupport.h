#pragma once
#include <functional>
#include <vector>

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QList>
#include <QSpinBox>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

#include "core/SettingsStore.h"
#include "platform/FolderEntries.h"
#include "record/TPrintHaigoritu.h"
#include "registers/windows/RyudoGraph.h"
#include "support/FolderReads.h"
#include "support/ScaleRatio.h"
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

// A store of a simulation window under a typed name, and whether it asks before replacing another simulation (the
// answer given then).
struct NamedStore {
    const char *typed;
    bool asks;
    platform::ModalResult answer;
};

// The stores a user makes in a simulation window, after the window was shown and stored once (the looks a run makes
// once per folder: what killed saves left, the padded names of the store's files): each looks up whether its name
// is taken by that name, so that none lists a folder (counted through the file layer, through which the program
// reads every folder's list) and the question comes where the name is another simulation's.
inline void ExpectStoresListNoFolder(QComboBox *box, const std::function<void()> &store,
                                     const std::vector<NamedStore> &stores)
{
    for (const NamedStore &s : stores) {
        SCOPED_TRACE(s.typed);
        ScriptedResponder r;
        if (s.asks)
            r.answer(s.answer);
        box->setEditText(QString::fromUtf8(s.typed));
        const quint64 before = platform::folderListings();
        store();
        EXPECT_EQ(platform::folderListings() - before, 0u);
        EXPECT_EQ(r.shown().size(), s.asks ? 1u : 0u) << r.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(r.allAnswered());
    }
}

// How the processor time of those stores grows from a mix data folder of 100 files to one of 10,000 (a laboratory's
// years), the databases staying where they are: the quickest of several rounds at each size (timeRatio). A round
// makes the stores eight times over, so that a round is long beside the noise of a clock. The folder entries they
// read, in whatever way, are counted too.
inline double StoresTimeRatio(const QString &root, QComboBox *box, const std::function<void()> &store,
                              const std::vector<NamedStore> &stores)
{
    const auto prepare = [&](int size) {
        const QString folder = root + QStringLiteral("/mix%1").arg(size);
        if (!QDir(folder).exists()) {
            QDir().mkpath(folder);
            for (int i = 0; i < size; ++i)
                testenv::writeFile(folder + QStringLiteral("/配合%1.XGoz").arg(i), "x");
        }
        WriteSettingString(QStringLiteral("HaigoDataPath09FHaigou"), folder);
    };
    const auto rounds = [&](int count) {
        for (int again = 0; again < count; ++again)
            for (const NamedStore &s : stores) {
                ScriptedResponder r;
                r.answerAllWith(s.answer);
                box->setEditText(QString::fromUtf8(s.typed));
                store();
            }
    };
    const auto run = [&](int) { rounds(8); };
    // The folder entries the stores read, in whatever way a listing came in, once the looks a run makes once per
    // folder are made (a round of stores in the new folder): none beside either folder.
    const auto prepareAndStoreOnce = [&](int size) {
        prepare(size);
        rounds(1);
    };
    const testenv::Counted entries =
        testenv::countedGrowth(prepareAndStoreOnce, run, testenv::folderEntriesRead, 100, 10000);
    EXPECT_TRUE(entries.constant()) << entries;
    const double ratio = testenv::timeRatio(prepare, run, 100, 10000, 7);
    WriteSettingString(QStringLiteral("HaigoDataPath09FHaigou"), QString());
    return ratio;
}
