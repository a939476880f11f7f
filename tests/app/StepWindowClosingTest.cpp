// Closing a step window of a design run with entries typed in it: the window asks about its own entries before
// anything is dropped ("残す" / "破棄" / "キャンセル"), keeps them in the mix record when told to, and the save
// question that ends the run names the steps whose results it would save.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "StepsRunHost.h"
#include "app/DesignSteps.h"
#include "calc/MarshallFixture.h"
#include "calc/marshall/TFormMrs.h"
#include "core/SettingsStore.h"
#include "record/TPrintHaigoritu.h"
#include "support/ScriptedResponder.h"
#include "support/TestEnvironment.h"
#include "support/TestScreen.h"

using platform::mrCancel;
using platform::mrNo;
using platform::mrNone;
using platform::mrYes;

namespace {

const QString kKeepQuestion =
    QStringLiteral("この画面で入力した内容は、まだ配合データに入っていません。入力した内容を残しますか？\n"
                   "残す：「次へ＞」と同じく配合データに入れて、データ入力を終えます。\n"
                   "破棄：入力した内容を捨てて、データ入力を終えます。");

TEST(StepWindowClosing, TheMarshallTestAsksAboutItsEntriesAndKeepsThemWhenTold)
{
    const QString folder = testenv::makeFolder(QStringLiteral("data"));
    WriteSettingString(QStringLiteral("qx09passdata"), folder);
    WriteSettingString(QStringLiteral("HaigoDataPath09"), folder);
    struct Case {
        const char *name;
        bool typed;
        int answer; // to the question at the close box: mrYes 残す, mrNo 破棄
        bool kept;
        const char *stored; // what the save question names
    };
    const Case cases[] = {
        {"nothing typed closes at once", false, mrNone, false, "このデータ入力で確定した画面はありません。"},
        {"残す keeps the entry in the record", true, mrYes, true, "このデータ入力で確定した画面: 「マーシャル安定度試験」"},
        {"破棄 drops the entry", true, mrNo, false, "このデータ入力で確定した画面はありません。"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TIPData &d = PrintHaigoritu().PData;
        d = TIPData{};
        d.Plant.PlantName = QStringLiteral("第一プラント");
        THijyuHosei unused;
        marshallfixture::FillMix(d, unused);
        marshallfixture::FillSeries(d);
        // This run adopts no blend, so the standard and water-immersion blocks would be computed against the
        // density of the asphalt alone (voids below 0), which the window refuses to go on with: they are left out.
        d.IMrs.IMrsData[9].IAsRyo.clear();
        d.IMrs.IMrsData[10].IAsRyo.clear();
        d.IMrs.ISikenOndo = QStringLiteral("60");
        StepsRunHost host(QStringLiteral("密粒度アスコン13"));
        ScriptedResponder r;
        r.window(QStringLiteral("TFormMrs"), [&](QWidget *w) {
            auto *f = static_cast<TFormMrs *>(w);
            if (!c.typed) {
                QTest::keyClick(f->Edit4, Qt::Key_Escape);
                EXPECT_FALSE(f->isVisible());
                return mrNone;
            }
            // The test temperature typed over, then Escape: the window asks, and キャンセル keeps it open with
            // the entry.
            f->Edit4->setFocus();
            f->Edit4->selectAll();
            QTest::keyClicks(f->Edit4, QStringLiteral("58"));
            QTest::keyClick(f->Edit4, Qt::Key_Escape);
            EXPECT_TRUE(f->isVisible());
            EXPECT_EQ(f->Edit4->text(), QStringLiteral("58"));
            // The close box asks again.
            testscreen::pressCloseBox(f);
            EXPECT_FALSE(f->isVisible());
            return mrNone;
        });
        if (c.typed)
            r.answer(mrCancel).answer(c.answer); // at Escape, then at the close box
        r.answer(mrNo); // the save question
        TDesignSteps(host, PrintHaigoritu()).Start(TDesignEntry::MrsSeijo);
        EXPECT_TRUE(r.allAnswered());
        QStringList expected;
        if (c.typed)
            expected << kKeepQuestion << kKeepQuestion;
        ASSERT_EQ(r.texts().size(), expected.size() + 1);
        EXPECT_EQ(r.texts().mid(0, expected.size()), expected);
        const QString save = r.texts().last();
        EXPECT_TRUE(save.startsWith(QStringLiteral("材料名密粒度アスコン13を保存しますか？\n") +
                                    QString::fromUtf8(c.stored) + QLatin1Char('\n')))
            << save.toStdString();
        // No to the save question reloads a mix that has a file; this one has none, so the record shows what the
        // run left in it.
        EXPECT_EQ(d.IMrs.ISikenOndo.str(), c.kept ? QStringLiteral("58") : QStringLiteral("60"));
        FreePrintHaigoritu();
    }
}

} // namespace
