#include <QAction>
#include <QPushButton>
#include <QApplication>
#include <QTest>

#include "SpecRegisterTestSupport.h"
#include "core/DBConnection.h"
#include "platform/Grid.h"
#include "platform/DialogBoxes.h"
#include "platform/Dialogs.h"
#include "platform/LongWork.h"
#include "platform/UnsavedEntries.h"
#include "registers/TKaishitsuSeijo.h"
#include "registers/windows/DropDownComboBox.h"
#include "registers/windows/TfKaisituseijyo.h"
#include "support/ScriptedResponder.h"

namespace {

const QString kOverwrite = QStringLiteral("データを上書き保存しますか？");

class KaishitsuSeijoTest : public SpecRegisterTest {
protected:
    static int rows(const QString &where = QString())
    {
        return haigou(QStringLiteral("select count(*) from KAISITUSEIJYOU ") + where).toInt();
    }
    static QByteArray blobOf(const QString &name)
    {
        auto db = CreateDBConnection(GetFileDBNameHaigou());
        db->Query.setSql(QStringLiteral("select KIKAKU from KAISITUSEIJYOU where ZAIRYONAME=:A"));
        db->Query.setString(QStringLiteral("A"), name);
        db->Query.open();
        return db->Query.eof() ? QByteArray() : db->Query.fieldBlob(QStringLiteral("KIKAKU"));
    }
    // The window as a person fills it: a name and, for each property i, 性状値 "s<i>" and 規格値 "k<i>" + tag.
    static void fill(TfKaisituseijyo &w, const QString &name, const QString &tag)
    {
        w.ComboBox1->setEditText(name);
        for (int i = 0; i < 15; ++i) {
            w.Ad1->setCells(1, i + 1, QStringLiteral("s%1").arg(i) + tag);
            w.Ad1->setCells(2, i + 1, QStringLiteral("k%1").arg(i) + tag);
        }
    }
};

TEST_F(KaishitsuSeijoTest, TheRecordIsStoredWholeAsThe639ByteBlobUnderItsTrimmedName)
{
    TKaishitsuSeijo s;
    s.Seijyo.Sikenti[0] = QStringLiteral("45");
    s.Seijyo.Kikakuti[14] = QStringLiteral("_-12");
    ASSERT_TRUE(s.PutData(QStringLiteral("  改質Ⅱ型① ")));
    const QByteArray blob = blobOf(QStringLiteral("改質Ⅱ型①"));
    ASSERT_EQ(blob.size(), 639);
    EXPECT_EQ(int(quint8(blob.at(0))), 10); // 5 double-byte characters
    EXPECT_EQ(blob.mid(129, 3), QByteArray("\x02" "45"));
    EXPECT_EQ(blob.mid(384 + 14 * 17, 5), QByteArray("\x04_-12"));

    TKaishitsuSeijo other;
    EXPECT_TRUE(other.GetData(QStringLiteral("改質Ⅱ型① ")));
    EXPECT_EQ(other.Seijyo.kikakuName.str(), QStringLiteral("改質Ⅱ型①"));
    EXPECT_EQ(other.Seijyo.Kikakuti[14].str(), QStringLiteral("_-12"));
    QStringList names;
    other.MakeList(names);
    EXPECT_EQ(names, QStringList{QStringLiteral("改質Ⅱ型①")});

    // An unknown or empty name leaves the record as it was.
    EXPECT_FALSE(other.GetData(QStringLiteral("なし")));
    EXPECT_FALSE(other.GetData(QString()));
    EXPECT_EQ(other.Seijyo.Sikenti[0].str(), QStringLiteral("45"));
}

TEST_F(KaishitsuSeijoTest, ANameWithBlanksFindsItsRowInsteadOfMakingASecondOne)
{
    ScriptedResponder r;
    TKaishitsuSeijo s;
    ASSERT_TRUE(s.PutData(QStringLiteral("A")));
    r.answer(platform::mrYes);
    s.Seijyo.Sikenti[3] = QStringLiteral("2");
    EXPECT_TRUE(s.PutData(QStringLiteral(" A ")));
    EXPECT_EQ(r.texts(), QStringList{kOverwrite});
    EXPECT_EQ(rows(), 1);
    s.DelData(QStringLiteral("A "));
    EXPECT_EQ(rows(), 0);
}

TEST_F(KaishitsuSeijoTest, AnEmptyNameAsksForOneAndWritesNothing)
{
    ScriptedResponder r;
    TKaishitsuSeijo s;
    r.answer(platform::mrOk);
    EXPECT_FALSE(s.PutData(QStringLiteral("  ")));
    EXPECT_EQ(r.texts(), QStringList{QStringLiteral("データ名を選択してください。")});
    EXPECT_EQ(rows(), 0);
}

TEST_F(KaishitsuSeijoTest, ShortBlobFillsTheBeginningOfTheRecord)
{
    TKaishitsuSeijo s; // makes the table
    {
        auto db = CreateDBConnection(GetFileDBNameHaigou());
        db->Query.setSql(QStringLiteral("insert into KAISITUSEIJYOU (ZAIRYONAME,KIKAKU) values (:A,:B)"));
        db->Query.setString(QStringLiteral("A"), QStringLiteral("古い"));
        db->Query.setBlob(QStringLiteral("B"), QByteArray("\x02" "AB", 3));
        db->Query.execSql();
    }
    s.Seijyo.Sikenti[0] = QStringLiteral("x");
    EXPECT_TRUE(s.GetData(QStringLiteral("古い")));
    EXPECT_EQ(s.Seijyo.kikakuName.str(), QStringLiteral("AB"));
    EXPECT_TRUE(s.Seijyo.Sikenti[0].isEmpty());
}

TEST_F(KaishitsuSeijoTest, WindowSavesNewWithoutQuestionAndARefusedOverwriteKeepsTheRow)
{
    TfKaisituseijyo w;
    ScriptedResponder r;
    r.window(QStringLiteral("TfKaisituseijyo"), [&](QWidget *) {
        EXPECT_EQ(w.Ad1->cells(0, 1), QStringLiteral("針入度[25℃](1/10mm)"));
        EXPECT_EQ(w.Ad1->cells(0, 12), QStringLiteral("タフネス　(N・m)"));
        EXPECT_EQ(w.Ad1->cells(1, 0), QStringLiteral("性状値"));
        EXPECT_EQ(w.Ad1->cells(2, 0), QStringLiteral("規格値"));
        fill(w, QStringLiteral("改質A"), QStringLiteral(" "));
        w.BitBtn1->click(); // new: no question
        EXPECT_EQ(rows(), 1);
        fill(w, QStringLiteral("改質A"), QStringLiteral("changed"));
        w.BitBtn1->click(); // asks; No
        // "保存して閉じる" with the overwrite refused stores nothing and keeps the window open.
        w.BitBtn2->click(); // asks; No
        EXPECT_TRUE(w.isVisible());
        return platform::mrCancel;
    });
    r.answer(platform::mrNo).answer(platform::mrNo);
    EXPECT_EQ(w.showModal(), platform::mrCancel);
    EXPECT_EQ(r.texts(), (QStringList{kOverwrite, kOverwrite}));
    TKaishitsuSeijo s;
    ASSERT_TRUE(s.GetData(QStringLiteral("改質A")));
    EXPECT_EQ(s.Seijyo.Sikenti[0].str(), QStringLiteral("s0")); // trimmed
    EXPECT_EQ(s.Seijyo.Kikakuti[14].str(), QStringLiteral("k14"));
    EXPECT_EQ(rows(), 1);
}

TEST_F(KaishitsuSeijoTest, WindowDeleteKeepsTheWindowAndTheNextSaveInsertsWithoutQuestion)
{
    TfKaisituseijyo w;
    ScriptedResponder r;
    r.window(QStringLiteral("TfKaisituseijyo"), [&](QWidget *) {
        fill(w, QStringLiteral("改質B"), QString());
        w.BitBtn1->click();
        w.N2->trigger(); // "削除", Yes
        EXPECT_EQ(rows(), 0);
        EXPECT_EQ(w.ComboBox1->currentText(), QStringLiteral("改質B"));
        EXPECT_EQ(w.Ad1->cells(1, 3), QStringLiteral("s2"));
        w.BitBtn2->click(); // inserts again, no question, answers OK
        return platform::mrNone;
    });
    r.answer(platform::mrYes);
    EXPECT_EQ(w.showModal(), platform::mrOk);
    EXPECT_EQ(r.texts(), QStringList{QStringLiteral("データを削除しますか？")});
    EXPECT_EQ(rows(), 1);
}

TEST_F(KaishitsuSeijoTest, ChoosingLoadsASetAndADeletedOneLeavesTheWindowAsItWas)
{
    TKaishitsuSeijo other;
    other.Seijyo.Sikenti[1] = QStringLiteral("60");
    other.Seijyo.Kikakuti[1] = QStringLiteral("56_");
    other.PutData(QStringLiteral("C"));
    other.PutData(QStringLiteral("D"));

    TfKaisituseijyo w;
    ScriptedResponder r;
    r.window(QStringLiteral("TfKaisituseijyo"), [&](QWidget *) {
        EXPECT_TRUE(w.ComboBox1->currentText().isEmpty());
        w.ComboBox1->showPopup();
        w.ComboBox1->hidePopup();
        EXPECT_EQ(w.ComboBox1->count(), 2);
        emit w.ComboBox1->chosen(QStringLiteral("C"));
        EXPECT_EQ(w.ComboBox1->currentText(), QStringLiteral("C"));
        EXPECT_EQ(w.Ad1->cells(1, 2), QStringLiteral("60"));
        EXPECT_EQ(w.Ad1->cells(2, 2), QStringLiteral("56_"));
        w.Ad1->setCells(1, 5, QStringLiteral("typed"));
        other.DelData(QStringLiteral("D")); // from another window
        w.ComboBox1->showPopup();
        w.ComboBox1->hidePopup();
        w.ComboBox1->setEditText(QStringLiteral("D"));
        r.answer(platform::mrNo); // the cell typed is asked about first: 破棄
        emit w.ComboBox1->chosen(QStringLiteral("D"));
        EXPECT_EQ(w.ComboBox1->currentText(), QStringLiteral("C"));
        EXPECT_EQ(w.Ad1->cells(1, 5), QStringLiteral("typed"));
        r.answer(platform::mrNo); // still typed: 破棄
        w.N1->trigger();          // "新規"
        EXPECT_TRUE(w.ComboBox1->currentText().isEmpty());
        EXPECT_TRUE(w.Ad1->cells(1, 2).isEmpty());
        EXPECT_EQ(w.Ad1->cells(0, 15), QStringLiteral("フラース脆化点"));
        // An empty name neither saves nor closes, and says so.
        r.answer(platform::mrOk);
        w.BitBtn2->click();
        EXPECT_TRUE(w.isVisible());
        return platform::mrCancel;
    });
    EXPECT_EQ(w.showModal(), platform::mrCancel);
    EXPECT_EQ(r.texts(), (QStringList{platform::UnsavedEntries::SaveQuestion(QStringLiteral("C")),
                                      platform::UnsavedEntries::SaveQuestion(QStringLiteral("C")),
                                      QStringLiteral("データ名を選択してください。")}));
}

} // namespace

// The window's work on activation (its grid's titles put back) waits while another command's long piece of work or
// a file or database call's wait box lets window events in: the window activated inside keeps its grid as it stands,
// and the activation after puts the titles back.
TEST_F(KaishitsuSeijoTest, ActivationInsideALongWorkOrAWaitBoxLeavesTheWindowAsItStandsUntilItEnds)
{
    // The wait box as it stands on the screen: it runs the program's events until the call ends.
    struct WaitBoxes : platform::DialogPresenter {
        std::function<void()> meanwhile;
        int showBox(const platform::Shown &) override { return platform::mrOk; }
        bool inputQuery(const QString &, const QString &, QString &) override { return false; }
        QString displayName() override { return {}; }
        void beep() override {}
        int showWaitBox(const platform::Shown &, const std::function<bool()> &, bool) override
        {
            meanwhile();
            return platform::mrNone;
        }
    };
    const struct {
        const char *what;
        std::function<void(const std::function<void()> &)> inside;
    } cases[] = {
        {"a long piece of work",
         [](const std::function<void()> &meanwhile) {
             platform::LongWork work(QStringLiteral("作業"), 1);
             meanwhile();
         }},
        {"a wait box",
         [](const std::function<void()> &meanwhile) {
             WaitBoxes boxes;
             boxes.meanwhile = meanwhile;
             platform::Dialogs::setPresenter(&boxes);
             platform::Dialogs::waitBox(QStringLiteral("待っています"), [] { return false; });
             platform::InstallDialogBoxes();
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TfKaisituseijyo w;
        QWidget other; // another window of the program, which has the focus meanwhile
        other.resize(200, 100);
        const auto activate = [](QWidget &window) {
            window.activateWindow();
            return QTest::qWaitForWindowActive(&window) && QApplication::activeWindow() == &window;
        };
        w.show();
        other.show();
        ASSERT_TRUE(activate(w));
        w.Ad1->setCells(1, 0, QStringLiteral("書換"));
        w.Ad1->setCells(0, 3, QStringLiteral("書換"));
        ASSERT_TRUE(activate(other));
        bool activatedInside = false;
        c.inside([&] {
            activatedInside = true;
            EXPECT_TRUE(activate(w));
            EXPECT_EQ(w.Ad1->cells(1, 0), QStringLiteral("書換"));
            EXPECT_EQ(w.Ad1->cells(0, 3), QStringLiteral("書換"));
            EXPECT_TRUE(activate(other));
        });
        EXPECT_TRUE(activatedInside);
        ASSERT_TRUE(activate(w));
        EXPECT_EQ(w.Ad1->cells(1, 0), QStringLiteral("性状値"));
        EXPECT_NE(w.Ad1->cells(0, 3), QStringLiteral("書換"));
    }
}
