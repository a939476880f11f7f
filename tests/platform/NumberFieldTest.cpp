#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "platform/Grid.h"
#include "platform/NumberField.h"
#include "support/GridInput.h"
#include "support/ScriptedResponder.h"

using platform::NumberRule;

namespace {

// The hostile table every number field gets: what is typed, and what is kept when the field takes it.
struct Typed {
    const char *text;
    bool taken;
    const char *kept; // the text the field then holds
};
const Typed kHostile[] = {
    {"abc", false, ""},   {"1,05", false, ""}, {"", true, ""}, {"１２．５", true, "12.5"},
    {" 9.0", true, "9.0"}, {"-3.3", true, "-3.3"}, {"1.2.3", false, ""}, {"9.0kg", false, ""},
    {"99999999999999999999", false, ""},
};

// A window with a number field, a second box to move the focus to and a default button, shown and active.
class NumberFieldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto *v = new QVBoxLayout(&window);
        box = new QLineEdit(&window);
        other = new QLineEdit(&window);
        ok = new QPushButton(QStringLiteral("登録"), &window);
        ok->setDefault(true);
        QObject::connect(ok, &QPushButton::clicked, &window, [this] { committed << box->text(); });
        v->addWidget(box);
        v->addWidget(other);
        v->addWidget(ok);
        platform::SetNumberField(box, QStringLiteral("バッチの計量値"));
        box->setText(QStringLiteral("1000"));
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        box->setFocus();
        QApplication::processEvents();
    }
    // Types over the box's text key by key, full-width characters as the text of their keys.
    void type(const QString &text)
    {
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        for (const QChar ch : text)
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }

    QDialog window;
    QLineEdit *box = nullptr;
    QLineEdit *other = nullptr;
    QPushButton *ok = nullptr;
    QStringList committed;
};

} // namespace

TEST_F(NumberFieldTest, LeavingTheBoxRefusesWhatIsNoNumberAndKeepsTheTextBefore)
{
    for (const Typed &t : kHostile) {
        ScriptedResponder r;
        r.answerAllWith(platform::mrOk);
        box->setText(QStringLiteral("1000"));
        box->setFocus();
        type(QString::fromUtf8(t.text));
        other->setFocus(Qt::TabFocusReason); // the focus moves on, as by Tab or a click
        if (t.taken) {
            EXPECT_TRUE(r.shown().empty()) << t.text;
            EXPECT_EQ(box->text(), QString::fromUtf8(t.kept)) << t.text;
        } else {
            ASSERT_EQ(r.shown().size(), 1u) << t.text;
            EXPECT_EQ(r.shown()[0].kind, platform::Shown::Warning);
            EXPECT_TRUE(r.shown()[0].text.contains(QStringLiteral("「バッチの計量値」"))) << r.shown()[0].text.toStdString();
            EXPECT_EQ(box->text(), QStringLiteral("1000")) << t.text;
        }
    }
}

TEST_F(NumberFieldTest, ReturnRefusesWithoutReachingTheDefaultButton)
{
    for (const Typed &t : kHostile) {
        ScriptedResponder r;
        r.answerAllWith(platform::mrOk);
        committed.clear();
        box->setText(QStringLiteral("1000"));
        type(QString::fromUtf8(t.text));
        QTest::keyClick(box, Qt::Key_Return);
        if (t.taken) {
            EXPECT_EQ(committed, QStringList{QString::fromUtf8(t.kept)}) << t.text;
            EXPECT_TRUE(r.shown().empty()) << t.text;
        } else {
            EXPECT_TRUE(committed.isEmpty()) << t.text;
            ASSERT_EQ(r.shown().size(), 1u) << t.text;
            EXPECT_EQ(box->text(), QStringLiteral("1000"));
            EXPECT_TRUE(box->hasFocus());
        }
    }
}

TEST_F(NumberFieldTest, ACommaIsNamedAsNoDecimalPointAndTextsOfTheProgramAreNeverChecked)
{
    ScriptedResponder r;
    r.answerAllWith(platform::mrOk);
    type(QStringLiteral("1,05"));
    EXPECT_FALSE(platform::CheckNumberFields(&window)); // a menu command's check, without a focus change
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_TRUE(r.shown()[0].text.contains(QStringLiteral("小数点は「.」"))) << r.shown()[0].text.toStdString();
    EXPECT_EQ(box->text(), QStringLiteral("1000"));

    // A stored text that is no number (written by an older version) stays until the user changes it.
    box->setText(QStringLiteral("abc"));
    other->setFocus();
    box->setFocus();
    other->setFocus();
    EXPECT_TRUE(platform::CheckNumberFields(&window));
    EXPECT_EQ(box->text(), QStringLiteral("abc"));
    EXPECT_EQ(r.shown().size(), 1u);
}

TEST(NumberRefusal, RequiredAndWholeNumberFields)
{
    const NumberRule decimals{.required = true, .integer = true};
    EXPECT_EQ(platform::NumberRefusal(QStringLiteral("桁"), QStringLiteral("1"), decimals), QString());
    EXPECT_EQ(platform::NumberRefusal(QStringLiteral("桁"), QStringLiteral("２"), decimals), QString());
    EXPECT_EQ(platform::NumberRefusal(QStringLiteral("桁"), QStringLiteral(""), decimals),
              QStringLiteral("「桁」を入力してください。"));
    EXPECT_TRUE(platform::NumberRefusal(QStringLiteral("桁"), QStringLiteral("1.5"), decimals).contains(QStringLiteral("整数")));
    EXPECT_TRUE(platform::NumberRefusal(QStringLiteral("桁"), QStringLiteral("abc"), decimals).contains(QStringLiteral("整数")));
    EXPECT_EQ(platform::NumberRefusal(QStringLiteral("質量"), QStringLiteral("　"), {}), QString());
    EXPECT_TRUE(
        platform::NumberRefusal(QStringLiteral("桁"), QStringLiteral("2147483648"), decimals).contains(QStringLiteral("整数")));
}

// A field refuses an exponent whatever its rule, and a sign or a zero where its rule says the quantity cannot be
// so; the Japanese minus signs read as "-", the long-vowel mark does not. The message names the field, quotes the
// text and says what the field takes.
TEST(NumberRefusal, SignZeroAndExponentAsTheFieldsRuleSays)
{
    using platform::NumberSign;
    struct Case {
        const char *text;
        NumberSign sign;
        const char *refusal; // a part of the message; nullptr when taken
    };
    const Case cases[] = {
        {"-5", NumberSign::Any, nullptr},
        {"-5", NumberSign::NonNegative, "「バッチの計量値」には0以上の数値を入力してください。\n「-5」は負の数です。"},
        {"－５", NumberSign::Positive, "「バッチの計量値」には0より大きい数値を入力してください。\n「－５」は負の数です。"},
        {"−5", NumberSign::NonNegative, "「−5」は負の数です。"},
        {"−5", NumberSign::Any, nullptr},
        {"ー5", NumberSign::Any, "「ー5」は数値ではありません。"},
        {"0", NumberSign::NonNegative, nullptr},
        {"0.0", NumberSign::Positive, "「バッチの計量値」には0より大きい数値を入力してください。\n「0.0」は0です。"},
        {"-0", NumberSign::NonNegative, nullptr},
        {"0.001", NumberSign::Positive, nullptr},
        {"2.5e1", NumberSign::Any, "指数（「e」「E」）は使えません。"},
        {"1E-3", NumberSign::Positive, "「1E-3」は数値ではありません。"},
        {"１ｅ３", NumberSign::Any, "指数"},
        {"e3", NumberSign::Any, "「e3」は数値ではありません。"},
    };
    for (const Case &c : cases) {
        const QString why =
            platform::NumberRefusal(QStringLiteral("バッチの計量値"), QString::fromUtf8(c.text), {.sign = c.sign});
        if (!c.refusal)
            EXPECT_EQ(why, QString()) << c.text;
        else
            EXPECT_TRUE(why.contains(QString::fromUtf8(c.refusal))) << c.text << ": " << why.toStdString();
    }
    EXPECT_FALSE(platform::NumberRefusal(QStringLiteral("e"), QStringLiteral("e3")).contains(QStringLiteral("指数")));
    EXPECT_TRUE(platform::NumberRefusal(QStringLiteral("部数"), QStringLiteral("0"), platform::kWholePositive)
                    .contains(QStringLiteral("0より大きい整数")));
}

// A field declares the bounds of its quantity: beyond them the text is refused with a message naming the field, its
// range and what is wrong. Without bounds of its own a field still takes no magnitude a laboratory cannot mean (a
// 300-digit density), and a whole number too long for any field is called too large, not "no whole number".
TEST(NumberRefusal, BoundsOfTheQuantityAndMagnitudesNoFieldCanMean)
{
    const QString hundredDigits = QStringLiteral("1") + QString(299, QLatin1Char('0'));
    const QString beyondDouble = QStringLiteral("9") + QString(400, QLatin1Char('9'));
    struct Case {
        QString text;
        NumberRule rule;
        const char *refusal; // a part of the message; nullptr when taken
    };
    const Case cases[] = {
        {"100", platform::kPercent, nullptr},
        {"0", platform::kPercent, nullptr},
        {"100.1", platform::kPercent, "「目標粒度」には0～100の数値を入力してください。\n「100.1」は大きすぎます。"},
        {"150", platform::kPercent, "「150」は大きすぎます。"},
        {"-0.1", platform::kPercent, "「-0.1」は負の数です。"},
        {"3", platform::kDecimalCount, nullptr},
        {"4", platform::kDecimalCount, "「目標粒度」には0～3の整数を入力してください。\n「4」は大きすぎます。"},
        {"2147483647", platform::kDecimalCount, "「2147483647」は大きすぎます。"},
        {"99999999999999999999", platform::kWholeNonNegative, "0～999999999の整数を入力してください。\n「99999999999999999999」は大きすぎます。"},
        {"2.5", platform::kDecimalCount, "「2.5」は整数ではありません。"},
        {"2.65", platform::kDensity, nullptr},
        {"26.5", platform::kDensity, "「目標粒度」には0より大きく10以下の数値を入力してください。\n「26.5」は大きすぎます。"},
        {hundredDigits, platform::kPositive, "0より大きく999999999以下の数値を入力してください。"},
        {beyondDouble, NumberRule{}, "は大きすぎます。"},
        {QStringLiteral("-") + beyondDouble, NumberRule{}, "-999999999～999999999の数値を入力してください。"},
        {"999999999", NumberRule{}, nullptr},
        {"1e20", platform::kPercent, "指数"},
        {"-100", platform::kPageShiftMm, nullptr},
        {"-101", platform::kPageShiftMm, "「目標粒度」には-100～100の数値を入力してください。\n「-101」は小さすぎます。"},
        {"300", platform::kMixTemperature, nullptr},
        {"1000", platform::kMixTemperature, "0より大きく300以下の数値"},
    };
    for (const Case &c : cases) {
        const QString why = platform::NumberRefusal(QStringLiteral("目標粒度"), c.text, c.rule);
        const std::string what = platform::ValueForMessage(c.text).toStdString();
        if (!c.refusal)
            EXPECT_EQ(why, QString()) << what;
        else
            EXPECT_TRUE(why.contains(QString::fromUtf8(c.refusal))) << what << ": " << why.toStdString();
        // A message quotes a long text cut, so that it fits a box.
        EXPECT_LT(why.size(), 200) << what;
    }
}

// A whole number is kept as its plain text, so that every reader of the box reads the one number it shows.
TEST_F(NumberFieldTest, AWholeNumberIsKeptAsItsPlainNumber)
{
    platform::SetNumberField(box, QStringLiteral("桁数"), platform::kDecimalCount);
    const std::pair<const char *, const char *> typed[] = {
        {"02", "2"}, {" 2", "2"}, {"+2", "2"}, {"２", "2"}, {"0", "0"}, {"-0", "0"}, {"", ""}, {"3 ", "3"}};
    for (const auto &[text, kept] : typed) {
        ScriptedResponder r;
        box->setText(QStringLiteral("1"));
        box->setFocus();
        type(QString::fromUtf8(text));
        other->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(box->text(), QString::fromUtf8(kept)) << text;
        EXPECT_TRUE(r.shown().empty()) << text;
    }
    EXPECT_EQ(platform::NumberFieldText(QStringLiteral(" 9.0"), {}), QStringLiteral("9.0"))
        << "a number is kept as its plain text, with the decimals typed";
}

// What a number field keeps of a number typed: the number, in its plain form, the decimals as typed.
TEST(NumberText, AFieldKeepsThePlainNumber)
{
    const std::pair<const char *, const char *> typed[] = {
        {"0000000050", "50"}, {"+5", "5"},      {" 9.0", "9.0"},     {"007.50", "7.50"},  {".5", "0.5"},
        {"5.", "5"},          {"-0", "0"},      {"-0.00", "0.00"},   {"－００１２．５", "-12.5"}, {"0", "0"},
        {"  ", "  "},         {"abc", "abc"}, // no number: as it is (the field refuses it)
    };
    for (const auto &[text, kept] : typed)
        EXPECT_EQ(platform::NumberFieldText(QString::fromUtf8(text)), QString::fromUtf8(kept)) << text;
}

// A number in a field of N characters: its plain text when it fits, else rounded, and said so; never cut.
TEST(NumberText, FittingANumberRoundsOnlyWhatDoesNotFit)
{
    struct Case {
        const char *text;
        int width;
        const char *kept; // null: no number
        bool rounded;
    };
    const Case cases[] = {
        {"0000000050", 8, "50", false},       {"12.3456789", 8, "12.34568", true}, {"12.3400000", 8, "12.34000", false},
        {"1.745", 4, "1.75", true},           {"-1.745", 5, "-1.75", true},        {"999999999", 8, "1E9", true},
        {"2.5e1", 3, "25", false},            {"1E-3", 5, "0.001", false},          {"abc", 8, nullptr, false},
        {"2024/04/01", 8, nullptr, false},    {"12.3456789", 16, "12.3456789", false},
    };
    for (const Case &c : cases) {
        bool rounded = !c.rounded;
        const QString kept = platform::FitNumberText(QString::fromUtf8(c.text), c.width, &rounded);
        if (!c.kept) {
            EXPECT_TRUE(kept.isNull()) << c.text;
            continue;
        }
        EXPECT_EQ(kept, QString::fromUtf8(c.kept)) << c.text;
        EXPECT_EQ(rounded, c.rounded) << c.text;
    }
}

namespace {

// A grid whose column 1 takes numbers and column 2 names, editing on, Enter moving down.
class NumberCellsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g.setColCount(3);
        g.setRowCount(4);
        g.setCells(1, 0, QStringLiteral("質量(g)"));
        g.setCells(2, 0, QStringLiteral("メモ"));
        g.setCells(0, 1, QStringLiteral("2.36"));
        g.setCells(0, 2, QStringLiteral("1.18"));
        g.setEditing(true);
        g.setAdvanceOnEnter(true);
        g.setAdvanceDirection(platform::Grid::AdvanceDirection::TopBottom);
        g.setNumberCells([](int col, int) { return col == 1; });
        g.resize(400, 200);
        g.show();
        g.activateWindow();
        g.setFocus();
        QApplication::processEvents();
    }
    platform::Grid g;
};

// Opens the cell's editor by a key, empties it and types text, then Enter: also the empty text is an edit.
void typeIntoCell(platform::Grid &g, int col, int row, const QString &text)
{
    g.setCurrentCell(col, row);
    gridinput::type(g, QStringLiteral("x"));
    gridinput::key(g, Qt::Key_Backspace);
    gridinput::type(g, text);
    gridinput::key(g, Qt::Key_Return);
}

} // namespace

TEST_F(NumberCellsTest, AnEditEndsOnlyWithANumberAndTheMessageNamesTheCell)
{
    for (const Typed &t : kHostile) {
        ScriptedResponder r;
        r.answerAllWith(platform::mrOk);
        g.setCells(1, 1, QStringLiteral("512.0"));
        typeIntoCell(g, 1, 1, QString::fromUtf8(t.text));
        if (t.taken) {
            EXPECT_EQ(g.cells(1, 1), QString::fromUtf8(t.kept)) << t.text;
            EXPECT_TRUE(r.shown().empty()) << t.text;
            EXPECT_EQ(g.row(), 2) << t.text; // Enter moved on
        } else {
            EXPECT_EQ(g.cells(1, 1), QStringLiteral("512.0")) << t.text;
            ASSERT_EQ(r.shown().size(), 1u) << t.text;
            EXPECT_TRUE(r.shown()[0].text.contains(QStringLiteral("「2.36 質量(g)」"))) << r.shown()[0].text.toStdString();
            EXPECT_EQ(g.row(), 1) << t.text; // the cell stays current
            EXPECT_FALSE(g.isEditingCell());
        }
    }
    ScriptedResponder r;
    gridinput::enterText(g, 2, 1, QStringLiteral("abc")); // a text cell takes text
    EXPECT_EQ(g.cells(2, 1), QStringLiteral("abc"));
    EXPECT_TRUE(r.shown().empty());
}

// Each number cell takes the sign its rule allows: here the masses of column 1 none below zero but the row of the
// difference, which takes one.
TEST_F(NumberCellsTest, EachCellTakesTheSignItsRuleAllows)
{
    g.setCells(0, 3, QStringLiteral("差"));
    g.setNumberCells([](int col, int) { return col == 1; }, {},
                     [](int, int row) { return row == 3 ? NumberRule{} : platform::kNonNegative; });
    ScriptedResponder r;
    r.answerAllWith(platform::mrOk);
    g.setCells(1, 1, QStringLiteral("512.0"));
    typeIntoCell(g, 1, 1, QStringLiteral("－５"));
    EXPECT_EQ(g.cells(1, 1), QStringLiteral("512.0"));
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_TRUE(r.shown()[0].text.contains(QStringLiteral("「2.36 質量(g)」には0以上の数値"))) << r.shown()[0].text.toStdString();
    typeIntoCell(g, 1, 3, QStringLiteral("－５"));
    EXPECT_EQ(g.cells(1, 3), QStringLiteral("-5"));
    g.pasteTextAt(1, 2, QStringLiteral("-1\n-2\n"));
    EXPECT_EQ(g.cells(1, 2), QString());
    EXPECT_EQ(g.cells(1, 3), QStringLiteral("-2"));
    EXPECT_EQ(r.shown().size(), 2u);
}

TEST_F(NumberCellsTest, LeavingTheCellByTheMouseRefusesAsWell)
{
    ScriptedResponder r;
    r.answerAllWith(platform::mrOk);
    g.setCells(1, 1, QStringLiteral("3.8"));
    g.setCurrentCell(1, 1);
    gridinput::type(g, QStringLiteral("3,8"));
    ASSERT_TRUE(g.isEditingCell());
    gridinput::click(g, 1, 2);
    EXPECT_EQ(g.cells(1, 1), QStringLiteral("3.8"));
    ASSERT_EQ(r.shown().size(), 1u);
}

TEST_F(NumberCellsTest, APasteSkipsTheTextsANumberCellRefusesAndSaysSo)
{
    ScriptedResponder r;
    r.answerAllWith(platform::mrOk);
    g.setCells(1, 2, QStringLiteral("7"));
    g.pasteTextAt(1, 1, QStringLiteral("１２．５\tnote\nabc\tx\n"));
    EXPECT_EQ(g.cells(1, 1), QStringLiteral("12.5"));
    EXPECT_EQ(g.cells(2, 1), QStringLiteral("note"));
    EXPECT_EQ(g.cells(1, 2), QStringLiteral("7"));
    EXPECT_EQ(g.cells(2, 2), QStringLiteral("x"));
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_TRUE(r.shown()[0].text.contains(QStringLiteral("「1.18 質量(g)」")));
}

namespace {

// What a laboratory types for 「から」 and its kin: characters the code page lacks, each with one it holds that
// looks the same.
const struct {
    const char *typed;
    const char *shown; // in the box at once
} kLookAlikes[] = {
    {"ｽﾄｱｽ60〜80", "ｽﾄｱｽ60～80"}, {"密粒度 5〜13", "密粒度 5～13"}, {"A−B", "A－B"}, {"‖", "∥"},
    {"¢£¬", "￠￡￢"},          {"¥500", "￥500"},           {"a—b", "a―b"}, {"60～80", "60～80"},
};

} // namespace

// Every box of the program takes a look-alike as the character the code page holds, typed or pasted, and shows it
// so at once; a box that names a file keeps what is typed.
TEST_F(NumberFieldTest, ALookAlikeOfACharacterTheCodePageLacksIsTakenAsThatOneAsItIsTyped)
{
    for (const auto &c : kLookAlikes) {
        other->clear();
        other->setFocus();
        for (const QChar ch : QString::fromUtf8(c.typed))
            QTest::sendKeyEvent(QTest::Click, other, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        EXPECT_EQ(other->text(), QString::fromUtf8(c.shown)) << c.typed;
        EXPECT_TRUE(other->isModified()) << "still the user's entry";

        other->clear();
        QApplication::clipboard()->setText(QString::fromUtf8(c.typed));
        QTest::keyClick(other, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(other->text(), QString::fromUtf8(c.shown)) << c.typed << " pasted";
    }
    auto *path = new QLineEdit(&window);
    path->setProperty("kobrantPathText", true);
    path->show();
    path->setFocus();
    QTest::sendKeyEvent(QTest::Click, path, Qt::Key_unknown, QStringLiteral("〜"), Qt::NoModifier);
    EXPECT_EQ(path->text(), QStringLiteral("〜")) << "a path names a file as it is";
}

// A box of lines (a memo) takes them so too, the cursor where it was.
TEST_F(NumberFieldTest, AMemoTakesALookAlikeAsTheCharacterTheCodePageHolds)
{
    auto *memo = new QPlainTextEdit(&window);
    memo->show();
    memo->setFocus();
    for (const QChar ch : QStringLiteral("密粒度 5〜13\n60−80"))
        QTest::sendKeyEvent(QTest::Click, memo, ch == QLatin1Char('\n') ? Qt::Key_Return : Qt::Key_unknown,
                            ch == QLatin1Char('\n') ? QString() : QString(ch), Qt::NoModifier);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("密粒度 5～13\n60－80"));
    EXPECT_EQ(memo->textCursor().position(), int(memo->toPlainText().size())) << "typing goes on at the end";
}

// A text box keeps a refused text as it was typed, to be mended; a number box goes back to its number.
TEST_F(NumberFieldTest, ARefusedTextStaysInItsBox)
{
    platform::SetCheckedTextField(other, [](QString &text) {
        return text.contains(QLatin1Char('\t')) ? QStringLiteral("「印刷名」にタブは使えません。") : QString();
    });
    ScriptedResponder r;
    r.answerAllWith(platform::mrOk);
    other->setText(QStringLiteral("前の印刷名"));
    other->setFocus();
    // Pasted with a tab of the sheet it was copied from.
    const QString typed = QStringLiteral("密粒度アスコン\t13");
    QApplication::clipboard()->setText(typed);
    other->selectAll();
    QTest::keyClick(other, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(other->text(), typed);
    box->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(other->text(), typed) << "the text typed stays";
    EXPECT_FALSE(platform::CheckNumberFields(&window)) << "and is refused again by the store";
}
