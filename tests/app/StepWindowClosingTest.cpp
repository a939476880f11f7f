// Closing a step window of a design run with entries typed in it: the window asks about its own entries before
// anything is dropped ("残す" / "破棄" / "キャンセル"), keeps them in the mix record when told to (and refuses to
// where "次へ＞" refuses), puts the record back as it found it on 破棄, and the save question that ends the run
// names the steps whose results it would save.
#include <algorithm>

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "StepsRunHost.h"
#include "app/DesignSteps.h"
#include "calc/MarshallFixture.h"
#include "calc/TDesignStepForm.h"
#include "calc/marshall/TFormMrs.h"
#include "calc/mix/TFormKotuHaigo.h"
#include "calc/mix/TFormSaiTenkaryo.h"
#include "platform/Grid.h"
#include "core/SettingsStore.h"
#include "record/TPrintHaigoritu.h"
#include "support/GridInput.h"
#include "support/ScriptedResponder.h"
#include "support/TestEnvironment.h"
#include "support/TestScreen.h"

using platform::mrCancel;
using platform::mrNo;
using platform::mrNone;
using platform::mrOk;
using platform::mrYes;

namespace {

const QString kKeepQuestion =
    QStringLiteral("この画面で入力した内容と計算した結果は、まだ確定していません。残しますか？\n"
                   "残す：「次へ＞」と同じく配合データに入れて、データ入力を終えます。\n"
                   "破棄：配合データをこの画面を開いたときの内容に戻して、データ入力を終えます。");

// One part of the record as bytes, to compare it whole.
template <class T> QByteArray bytesOf(const T &part)
{
    return QByteArray(reinterpret_cast<const char *>(&part), int(sizeof part));
}

void useDataFolder()
{
    const QString folder = testenv::makeFolder(QStringLiteral("data"));
    WriteSettingString(QStringLiteral("qx09passdata"), folder);
    WriteSettingString(QStringLiteral("HaigoDataPath09"), folder);
}

// How a step window is closed: each of them asks alike.
enum class Closing { Escape, CloseBox, CloseButton };

void closeStep(TDesignStepForm *f, Closing how)
{
    switch (how) {
    case Closing::Escape:
        QTest::keyClick(f, Qt::Key_Escape);
        break;
    case Closing::CloseBox:
        testscreen::pressCloseBox(f);
        break;
    case Closing::CloseButton:
        QTest::mouseClick(f->CloseButton, Qt::LeftButton);
        break;
    }
}

// A recycled mix with a recycling additive: a run from "データ入力" reaches "再生添加量の計算".
void fillRecycledMix(TIPData &d)
{
    d = TIPData{};
    d.Plant.PlantName = QStringLiteral("第一プラント");
    d.SinkotuKikaku[0].SinkotuName = QStringLiteral("6号砕石");
    d.SaikotuKikaku[0].SaikotuName = QStringLiteral("再生骨材13-0");
    d.SaiseiTenkaKikaku.TenkaName = QStringLiteral("再生用添加剤A");
    d.AsData.Sikenti[1][13] = QStringLiteral("60");
}

TEST(StepWindowClosing, DiscardPutsBackWhatTheWindowsCommandsWroteIntoTheRecord)
{
    // "再生添加量の計算" computes the amount into the record as each typed point is taken. 破棄, however the window
    // is closed, leaves that part of the record as the window found it, and the save question names the steps
    // passed only.
    useDataFolder();
    const struct {
        const char *name;
        Closing how;
    } cases[] = {{"Escape", Closing::Escape}, {"close box", Closing::CloseBox}, {"閉じる", Closing::CloseButton}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TIPData &d = PrintHaigoritu().PData;
        fillRecycledMix(d);
        const QByteArray before = bytesOf(d.ISaitenkaryo);
        StepsRunHost host(QStringLiteral("再生密粒13"));
        ScriptedResponder r;
        for (const char *w : {"TFormMokuhyoryudo", "TFormKotuHaigo", "TFormHijyuhosei"})
            r.window(QString::fromLatin1(w), [](QWidget *) { return mrOk; });
        r.window(QStringLiteral("TFormSaiTenkaryo"), [&](QWidget *w) {
            auto *f = static_cast<TFormSaiTenkaryo *>(w);
            const std::pair<QLineEdit *, const char *> points[] = {{f->Edit2, "20"}, {f->Edit3, "10"}, {f->Edit4, "80"}};
            for (const auto &[box, text] : points) {
                box->setFocus();
                box->selectAll();
                QTest::keyClicks(box, QString::fromLatin1(text));
                QTest::keyClick(box, Qt::Key_Return); // the box takes the point: it recalculates
            }
            EXPECT_EQ(d.ISaitenkaryo.ISaiSeiTenkaRyo.str(), QStringLiteral("7.9"));
            closeStep(f, c.how);
            EXPECT_FALSE(f->isVisible());
            return mrNone;
        });
        r.answer(mrNo); // 破棄
        r.answer(mrNo); // the save question
        TDesignSteps(host, PrintHaigoritu()).Start(TDesignEntry::DataInput);
        EXPECT_TRUE(r.allAnswered());
        ASSERT_EQ(r.texts().size(), 2);
        EXPECT_EQ(r.texts()[0], kKeepQuestion);
        EXPECT_FALSE(r.texts()[1].contains(QStringLiteral("再生添加量の計算"))) << r.texts()[1].toStdString();
        EXPECT_EQ(bytesOf(d.ISaitenkaryo), before);
        FreePrintHaigoritu();
    }
}

TEST(StepWindowClosing, KeepRefusesWhatNextRefusesAndTheWindowStays)
{
    // A blend whose ratios add up to 103 %: "次へ＞" is greyed out with its reason, and "残す" says the same reason
    // and keeps the window open with the ratio typed; 破棄 then drops it.
    useDataFolder();
    TIPData &d = PrintHaigoritu().PData;
    d = TIPData{};
    d.Plant.PlantName = QStringLiteral("第一プラント");
    d.MainRyudo.kikakuti[8] = QStringLiteral("100");
    d.MainRyudo.kikakuti[17] = QStringLiteral("4_8");
    // Two materials, as no single ratio may be typed above 100 %.
    d.SinkotuKikaku[0].SinkotuName = QStringLiteral("粗目砂");
    d.SinkotuKikaku[1].SinkotuName = QStringLiteral("細目砂");
    for (int m : {0, 1})
        for (int s : {8, 17})
            d.SinkotuData[m].Ryudo[s] = QStringLiteral("100");
    const QByteArray before = bytesOf(d.IKotuhaigo);
    StepsRunHost host(QStringLiteral("密粒度13"));
    ScriptedResponder r;
    QString reason;
    r.window(QStringLiteral("TFormMokuhyoryudo"), [](QWidget *) { return mrOk; });
    r.window(QStringLiteral("TFormKotuHaigo"), [&](QWidget *w) {
        auto *f = static_cast<TFormKotuHaigo *>(w);
        gridinput::enterText(*f->Ad1, 1, 1, QStringLiteral("60"));
        gridinput::enterText(*f->Ad1, 2, 1, QStringLiteral("43"));
        EXPECT_FALSE(f->NextButton->isEnabled());
        reason = f->NextReason->text();
        EXPECT_FALSE(reason.isEmpty());
        testscreen::pressCloseBox(f); // 残す: refused
        EXPECT_TRUE(f->isVisible());
        EXPECT_TRUE(f->Ad1->cells(2, 1).startsWith(QStringLiteral("43")));
        QTest::keyClick(f, Qt::Key_Escape); // 破棄
        EXPECT_FALSE(f->isVisible());
        return mrNone;
    });
    r.answer(mrYes).answer(mrOk); // 残す, and the refusal read
    r.answer(mrNo);               // 破棄
    r.answer(mrNo);               // the save question
    TDesignSteps(host, PrintHaigoritu()).Start(TDesignEntry::DataInput);
    EXPECT_TRUE(r.allAnswered());
    ASSERT_EQ(r.texts().size(), 4);
    EXPECT_EQ(r.texts()[0], kKeepQuestion);
    EXPECT_TRUE(r.texts()[1].startsWith(reason)) << r.texts()[1].toStdString();
    const auto refusal = std::find_if(r.shown().begin(), r.shown().end(),
                                      [&r](const platform::Shown &s) { return s.text == r.texts()[1]; });
    ASSERT_NE(refusal, r.shown().end());
    EXPECT_EQ(refusal->kind, platform::Shown::Warning);
    EXPECT_EQ(r.texts()[2], kKeepQuestion);
    EXPECT_FALSE(r.texts()[3].contains(QStringLiteral("骨材配合率の設定")));
    EXPECT_EQ(bytesOf(d.IKotuhaigo), before);
    FreePrintHaigoritu();
}

TEST(StepWindowClosing, TheMarshallTestAsksAboutItsEntriesAndKeepsThemWhenTold)
{
    useDataFolder();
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
        EXPECT_TRUE(save.startsWith(QStringLiteral("混合物「密粒度アスコン13」を保存しますか？\n") +
                                    QString::fromUtf8(c.stored) + QLatin1Char('\n')))
            << save.toStdString();
        // No to the save question reloads a mix that has a file; this one has none, so the record shows what the
        // run left in it.
        EXPECT_EQ(d.IMrs.ISikenOndo.str(), c.kept ? QStringLiteral("58") : QStringLiteral("60"));
        FreePrintHaigoritu();
    }
}

} // namespace
