// What the eight material windows share, driven through the asphalt window.
#include "MaterialWindowTestSupport.h"

#include <QLabel>
#include <QLocale>

#include "registers/TAsfalt.h"
#include "registers/windows/TFormAsfalt.h"
#include "registers/windows/TFormGanryo.h"
#include "registers/windows/TFormIsiko.h"
#include "registers/windows/TFormKaisituzai.h"
#include "registers/windows/TFormSaikotu.h"
#include "registers/windows/TFormSinkotu.h"
#include "registers/windows/TFormTenkazai.h"
#include "registers/windows/TFormTenkazairyo.h"
#include "support/HostileInput.h"
#include "platform/UnsavedEntries.h"

using namespace matwin;

namespace {

class MaterialWindowTest : public MaterialWindowFixture {
protected:
    void SetUp() override
    {
        MaterialWindowFixture::SetUp();
        w = std::make_unique<TFormAsfalt>();
    }
    void TearDown() override
    {
        w.reset();
        MaterialWindowFixture::TearDown();
    }

    // Fills the window with a material and a test as a person would and presses "保存".
    void saveTest(const QString &name, const QString &date, const QString &penetration)
    {
        type(w->ComboBox1, name);
        type(w->ComboBox2, date);
        type(w->Edit1, name + QStringLiteral("印"));
        cell(w->Ad1, 1, 1, penetration);
        press(w.get(), "BitBtn1");
    }
    int rowsOf(const QString &name) { return rows(QStringLiteral("REKISEIZAIHAIGOU"), QStringLiteral("where ZAIRYONAME='%1'").arg(name)); }

    std::unique_ptr<TFormAsfalt> w;
};

TEST_F(MaterialWindowTest, EveryOpeningStartsEmptyWithTodaysDate)
{
    ScriptedResponder r;
    for (int opening = 0; opening < 2; ++opening) {
        showModal(r, *w, QStringLiteral("TFormAsfalt"), [&] {
            EXPECT_EQ(w->nameText(), QString());
            EXPECT_EQ(w->dateText(), today());
            EXPECT_EQ(w->Ad1->cells(1, 1), QString());
            EXPECT_EQ(w->Ad1->cells(0, 1), QStringLiteral("針入度[25℃](1/10mm)"));
            EXPECT_EQ(Asfalt().IAs.IAsData.Sikenti[0][0].str(), QString());
            // The second opening stores over the test the first stored, which it did not load: asked, and Yes.
            if (opening == 1)
                r.answer(platform::mrYes);
            saveTest(QStringLiteral("ストアス60-80"), QStringLiteral("2024/04/01"), QStringLiteral("65"));
            menu(w.get(), "CloseItem");
        });
    }
    EXPECT_EQ(rowsOf(QStringLiteral("ストアス60-80")), 1);
}

TEST_F(MaterialWindowTest, ChoosingANameLoadsItsNewestTestAndTheDateListHoldsAllNewestFirst)
{
    w->show();
    saveTest(QStringLiteral("A"), QStringLiteral("2024/04/01"), QStringLiteral("61"));
    saveTest(QStringLiteral("A"), QStringLiteral("2024/05/01"), QStringLiteral("62"));
    saveTest(QStringLiteral("A"), QStringLiteral("2024/05/01"), QStringLiteral("63")); // same key: overwritten
    EXPECT_EQ(rowsOf(QStringLiteral("A")), 2);

    menu(w.get(), "NewItem");
    EXPECT_EQ(w->Ad1->cells(1, 1), QString());
    // The weekday is Japanese, on a desktop in another language too.
    const QLocale locale;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ASSERT_TRUE(choose(w->ComboBox1, QStringLiteral("A")));
    QLocale::setDefault(locale);
    EXPECT_EQ(w->dateText(), QStringLiteral("2024/05/01"));
    EXPECT_EQ(w->Ad1->cells(1, 1), QStringLiteral("63"));
    EXPECT_EQ(w->Label6->text(), QStringLiteral("水曜日")); // a Wednesday

    EXPECT_EQ(dropDown(w->ComboBox2), (QStringList{QStringLiteral("2024/05/01"), QStringLiteral("2024/04/01")}));
    ASSERT_TRUE(choose(w->ComboBox2, QStringLiteral("2024/04/01")));
    EXPECT_EQ(w->Ad1->cells(1, 1), QStringLiteral("61"));
}

// A test stored by another program with values the window's cells refuse (a density of 12.5, a penetration in
// words) is shown as stored, and one message after the pick names each value with its reason.
TEST_F(MaterialWindowTest, AStoredTestWithValuesTheCellsRefuseIsShownAndSaidOnce)
{
    Asfalt().Clear();
    Asfalt().IAs.IAsKikaku.AsfaltName = QStringLiteral("旧AS");
    Asfalt().IAs.IAsData.Hiduke = day("2024/01/10");
    Asfalt().IAs.IAsData.Sikenti[0][0] = QStringLiteral("abc");
    Asfalt().IAs.IAsData.Sikenti[0][8] = QStringLiteral("12.5");
    Asfalt().PutData(QStringLiteral("旧AS"), QStringLiteral("2024/01/10"));

    w->show();
    ScriptedResponder r;
    r.answerAllWith(platform::mrOk);
    ASSERT_TRUE(choose(w->ComboBox1, QStringLiteral("旧AS")));
    ASSERT_EQ(r.texts().size(), 1) << r.texts().join(QLatin1Char('\n')).toStdString();
    const QStringList lines = r.texts()[0].split(QLatin1Char('\n'));
    EXPECT_EQ(lines.value(0), QStringLiteral("材料「旧AS」の2024/01/10の試験には、入力できない値が2か所あります。"
                                             "記録のとおりに表示しています。直してから保存してください。"));
    EXPECT_TRUE(r.texts()[0].contains(QStringLiteral("「abc」"))) << r.texts()[0].toStdString();
    EXPECT_TRUE(r.texts()[0].contains(QStringLiteral("「12.5」"))) << r.texts()[0].toStdString();
    EXPECT_EQ(w->Ad1->cells(1, 1), QStringLiteral("abc"));
    EXPECT_EQ(w->Ad1->cells(1, 9), QStringLiteral("12.5"));
}

// A name is one record however its ends are typed: "ASP1 " is ASP1. Storing the loaded test under the name of
// another registered test asks first (いいえ keeps that test as it was); picking another test over a changed value
// asks too, and キャンセル keeps the value and the name box.
TEST_F(MaterialWindowTest, StoringOverAnotherTestAsksAndANameIsStoredWithoutBlanks)
{
    w->show();
    saveTest(QStringLiteral("ASP1"), QStringLiteral("2024/04/01"), QStringLiteral("60"));
    menu(w.get(), "NewItem");
    saveTest(QStringLiteral("ASP2"), QStringLiteral("2024/04/01"), QStringLiteral("70"));
    menu(w.get(), "NewItem");
    ASSERT_TRUE(choose(w->ComboBox1, QStringLiteral("ASP2")));
    ASSERT_EQ(w->Ad1->cells(1, 1), QStringLiteral("70"));

    ScriptedResponder r;
    cell(w->Ad1, 1, 1, QStringLiteral("75"));
    r.answer(platform::mrCancel);
    ASSERT_TRUE(choose(w->ComboBox1, QStringLiteral("ASP1")));
    EXPECT_EQ(w->nameText(), QStringLiteral("ASP2"));
    EXPECT_EQ(w->Ad1->cells(1, 1), QStringLiteral("75"));

    r.answer(platform::mrNo);
    type(w->ComboBox1, QStringLiteral("ASP1 "));
    press(w.get(), "BitBtn1");
    type(w->ComboBox1, QStringLiteral("ASP3 ")); // a new name: nothing asked
    press(w.get(), "BitBtn1");
    EXPECT_EQ(r.texts(), (QStringList{platform::UnsavedEntries::SaveQuestion(QStringLiteral("ASP2")),
                                      QStringLiteral("「ASP1」は既に登録されています。上書きしますか？")}));
    Asfalt().GetData(QStringLiteral("ASP1"), QStringLiteral("2024/04/01"));
    EXPECT_EQ(Asfalt().IAs.IAsData.Sikenti[0][0].str(), QStringLiteral("60"));
    EXPECT_EQ(rowsOf(QStringLiteral("ASP3")), 1);
    EXPECT_TRUE(QFile::exists(filePath(QStringLiteral("ASP3.Z01"))));
    EXPECT_FALSE(QFile::exists(filePath(QStringLiteral("ASP3 .Z01")))) << "one file, named without the blank";
}

// A print name longer than its field is refused with a message and nothing is stored, never stored cut; a text of
// a grid cell longer than its field in bytes is refused where it is entered, naming the cell, and one that fills the
// field is kept whole.
TEST_F(MaterialWindowTest, LongPrintNamesAndCellTextsAreRefusedNotCut)
{
    w->show();
    type(w->ComboBox1, QStringLiteral("B"));
    type(w->Edit1, QStringLiteral("あいうえおかきくけこさしすせそたちつてと"));
    {
        ScriptedResponder r;
        r.answerAllWith(platform::mrOk);
        cell(w->Ad1, 3, 2, QStringLiteral("一二三四五六七八九十"));
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_TRUE(r.shown().front().text.contains(QStringLiteral("規格値が長すぎます"))) << r.shown().front().text.toStdString();
        EXPECT_EQ(w->Ad1->cells(3, 2), QString());
    }
    cell(w->Ad1, 3, 2, QStringLiteral("一二三四五六七八")); // 16 bytes: the whole field
    {
        ScriptedResponder r;
        r.answerAllWith(platform::mrOk);
        press(w.get(), "BitBtn1");
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_TRUE(r.shown().front().text.startsWith(QStringLiteral("印刷名が長すぎます"))) << r.shown().front().text.toStdString();
        EXPECT_EQ(rowsOf(QStringLiteral("B")), 0);
    }
    type(w->Edit1, QStringLiteral("あいうえおかきくけこさしすせそた"));
    press(w.get(), "BitBtn1");
    menu(w.get(), "NewItem");
    ASSERT_TRUE(choose(w->ComboBox1, QStringLiteral("B")));
    EXPECT_EQ(w->Edit1->text(), QStringLiteral("あいうえおかきくけこさしすせそた"));
    EXPECT_EQ(w->Ad1->cells(3, 2), QStringLiteral("一二三四五六七八"));
}

TEST_F(MaterialWindowTest, DeletingAMaterialOrATestAsksFirst)
{
    w->show();
    saveTest(QStringLiteral("C"), QStringLiteral("2024/04/01"), QStringLiteral("1"));
    saveTest(QStringLiteral("C"), QStringLiteral("2024/04/02"), QStringLiteral("2"));
    {
        ScriptedResponder r;
        r.answer(platform::mrNo).answer(platform::mrYes);
        menu(w.get(), "DeleteMaterialItem");
        EXPECT_EQ(rowsOf(QStringLiteral("C")), 2);
        menu(w.get(), "DeleteDateItem"); // the date shown: 2024/04/02
        EXPECT_EQ(rowsOf(QStringLiteral("C")), 1);
        EXPECT_EQ(r.texts(), (QStringList{QStringLiteral("データを削除しますか？"), QStringLiteral("データを削除しますか？")}));
    }
    {
        ScriptedResponder r;
        r.answer(platform::mrYes);
        menu(w.get(), "DeleteMaterialItem");
        EXPECT_EQ(rowsOf(QStringLiteral("C")), 0);
        EXPECT_FALSE(dropDown(w->ComboBox1).contains(QStringLiteral("C")));
        EXPECT_EQ(w->nameText(), QStringLiteral("C")); // the window keeps what it showed
    }
    // An empty name box asks nothing.
    type(w->ComboBox1, QString());
    ScriptedResponder none;
    menu(w.get(), "DeleteMaterialItem");
    menu(w.get(), "DeleteDateItem");
    EXPECT_TRUE(none.shown().empty());
}

TEST_F(MaterialWindowTest, WeekdayFollowsTheTypedDate)
{
    w->show();
    EXPECT_EQ(w->Label6->text(), QString());
    type(w->ComboBox2, QStringLiteral("2024/04/01"));
    EXPECT_EQ(w->Label6->text(), QStringLiteral("月曜日"));
    type(w->ComboBox2, QStringLiteral("2024/02/30"));
    EXPECT_EQ(w->Label6->text(), QString());
}

// Only a save that stored the test closes the window with OK, so the caller never picks what was not stored.
TEST_F(MaterialWindowTest, SaveAndCloseEndsWithOkOnlyAfterAStoredTest)
{
    struct Case {
        const char *name;
        const char *date;
        int boxes;   // messages shown
        int result;  // the modal result of the window
    };
    const Case cases[] = {
        {"", "2024/04/01", 1, platform::mrCancel},         // empty name: said, the window stays open
        {"   ", "2024/04/01", 1, platform::mrCancel},      // blanks: refused
        {"D", "2024/02/30", 1, platform::mrCancel},        // not a date: refused
        {"E/F", "2024/04/01", 1, platform::mrCancel},      // unusable as a file name: refused
        {"  G ", "2024/04/01", 0, platform::mrOk},         // stored without the blanks
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedResponder r;
        r.answerAllWith(platform::mrOk);
        const int result = showModal(r, *w, QStringLiteral("TFormAsfalt"), [&] {
            type(w->ComboBox1, QString::fromUtf8(c.name));
            type(w->ComboBox2, QString::fromLatin1(c.date));
            press(w.get(), "Button1");
            // Left open with what was typed: closing asks first, and "破棄" closes.
            if (w->isVisible()) {
                r.answer(platform::mrNo);
                menu(w.get(), "CloseItem");
            }
        });
        EXPECT_EQ(result, c.result);
        const bool closedByHand = c.result == platform::mrCancel;
        EXPECT_EQ(int(r.shown().size()) - 1, c.boxes + (closedByHand ? 1 : 0));
        if (closedByHand) {
            EXPECT_EQ(r.shown().back().text,
                      platform::UnsavedEntries::SaveQuestion(QString::fromUtf8(c.name).trimmed()));
        }
    }
    EXPECT_EQ(rows(QStringLiteral("REKISEIZAIHAIGOU")), 1);
    EXPECT_EQ(rowsOf(QStringLiteral("G")), 1);
    EXPECT_EQ(w->Rslt.ZName, QStringLiteral("G"));
    EXPECT_EQ(w->Rslt.Hiduke, QStringLiteral("2024/04/01"));
}

TEST_F(MaterialWindowTest, GridSwitchesBetweenSelectingAndEditing)
{
    w->show();
    EXPECT_FALSE(w->Ad1->editing());
    gridinput::click(*w->Ad1, 1, 1);
    gridinput::key(*w->Ad1, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
    EXPECT_TRUE(w->Ad1->editing());
    EXPECT_FALSE(w->Ad1->rangeSelect());
    gridinput::click(*w->Ad1, 2, 2);
    EXPECT_FALSE(w->Ad1->editing());
    EXPECT_TRUE(w->Ad1->rangeSelect());
}

template <typename W> std::unique_ptr<TMaterialWindow> makeWindow() { return std::make_unique<W>(); }

// The value cells of the eight windows take numbers (and the ranges where a temperature or a specification is
// typed) only: each gets the hostile table typed into its cell editor. A density or specific gravity is of the
// density kind (more than zero, at most 10), a passing, an absorption or a content no less than zero; a temperature
// and a change on heating take a sign. A result in words stays free.
TEST_F(MaterialWindowFixture, ValueCellsOfEveryMaterialWindowRefuseWhatIsNoNumber)
{
    struct Case {
        std::unique_ptr<TMaterialWindow> (*make)();
        const char *windowClass;
        const char *grid;
        int col, row;
        const char *name;
        hostile::Field takes;
    };
    const Case cases[] = {
        {&makeWindow<TFormAsfalt>, "TFormAsfalt", "Ad1", 1, 9, "密度[15℃](g/cm3) 新アス", hostile::kDensity},
        {&makeWindow<TFormAsfalt>, "TFormAsfalt", "Ad1", 2, 10, "粘度(SFS) 混合温度(℃) 混合後", hostile::kSigned},
        {&makeWindow<TFormAsfalt>, "TFormAsfalt", "Ad1", 1, 5, "薄膜加熱 変化率(%) 新アス", hostile::kSigned},
        {&makeWindow<TFormKaisituzai>, "TFormKaisituzai", "Ad1", 1, 6, "密度 性状値", hostile::kDensity},
        {&makeWindow<TFormTenkazai>, "TFormTenkazai", "Ad1", 1, 1, "密度 性状値", hostile::kDensity},
        {&makeWindow<TFormTenkazairyo>, "TFormTenkazairyo", "Ad1", 1, 1, "真比重(g/cm3) 性状値", hostile::kDensity},
        {&makeWindow<TFormSaikotu>, "TFormSaikotu", "Ad2", 1, 3, "密度 品質", hostile::kDensity},
        {&makeWindow<TFormSaikotu>, "TFormSaikotu", "Ad2", 2, 4, "洗い損失量 規格値", hostile::kSigned},
        {&makeWindow<TFormSinkotu>, "TFormSinkotu", "Ad2", 1, 1, "見掛密度 性状値", hostile::kDensity},
        {&makeWindow<TFormSinkotu>, "TFormSinkotu", "Ad2", 1, 4, "吸水率 性状値", hostile::kNonNegative},
        {&makeWindow<TFormSinkotu>, "TFormSinkotu", "Ad3", 1, 2, "軟石量 性状値", hostile::kNonNegative},
        {&makeWindow<TFormIsiko>, "TFormIsiko", "Ad1", 1, 5, "密度 性状値", hostile::kDensity},
        {&makeWindow<TFormGanryo>, "TFormGanryo", "Ad1", 1, 4, "真比重 性状値", hostile::kDensity},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.windowClass);
        std::unique_ptr<TMaterialWindow> w = c.make();
        ScriptedResponder r;
        showModal(r, *w, QString::fromLatin1(c.windowClass), [&] {
            r.answerAllWith(platform::mrOk);
            w->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
            platform::Grid *g = grid(w.get(), c.grid);
            ASSERT_NE(g, nullptr);
            hostile::checkCell(r, *g, c.col, c.row, QString::fromUtf8(c.name), QStringLiteral("2.650"), c.takes);
            menu(w.get(), "CloseItem");
        });
    }

    // The stripping test of the stone dust is a result in words.
    TFormIsiko isiko;
    ScriptedResponder r;
    showModal(r, isiko, QStringLiteral("TFormIsiko"), [&] {
        r.answerAllWith(platform::mrOk);
        isiko.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&isiko));
        cell(isiko.Ad1, 1, 11, QStringLiteral("合"));
        EXPECT_EQ(isiko.Ad1->cells(1, 11), QStringLiteral("合"));
        menu(&isiko, "CloseItem");
    });
    for (const auto &shown : r.shown())
        EXPECT_NE(shown.kind, platform::Shown::Warning) << shown.text.toStdString();
}

} // namespace
