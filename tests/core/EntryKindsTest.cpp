// The one rule of each kind of entry, as every field of its kind applies it: the hostile table through each kind.
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <functional>

#include <QLineEdit>
#include <QWidget>

#include "core/EntryKinds.h"
#include "core/windows/EntryFields.h"
#include "platform/Grid.h"
#include "platform/NumberField.h"
#include "support/EntryWalk.h"

namespace {

struct Case {
    EntryKind kind;
    const char *typed;
    const char *kept; // nullptr: refused
    int maxBytes = 0;
};

} // namespace

TEST(EntryKinds, EachKindTakesItsFormAndRefusesTheRestWithAMessageNamingTheField)
{
    const Case cases[] = {
        // Names: trimmed of half- and full-width blanks, never blank, no control character, never cut.
        {EntryKind::Name, " N1 ", "N1"},
        {EntryKind::Name, "\u3000N1\u3000", "N1"},
        {EntryKind::Name, "   ", nullptr},
        {EntryKind::Name, "\u3000", nullptr},
        {EntryKind::Name, "N\t1", nullptr},
        {EntryKind::Name, "N\n1", nullptr},
        {EntryKind::Name, "😀", nullptr},
        {EntryKind::Name, "abcdefghi", nullptr, 8},
        {EntryKind::Name, "abcdefgh", "abcdefgh", 8},
        // Print names and free texts: as names, but may be blank.
        {EntryKind::PrintName, "", ""},
        {EntryKind::PrintName, "\u3000印刷 ", "印刷"},
        {EntryKind::PrintName, "印\n刷", nullptr},
        {EntryKind::PrintName, "あいうえお", nullptr, 8},
        {EntryKind::FreeText, "産地\t", "産地"},
        {EntryKind::FreeText, "産\t地", nullptr},
        {EntryKind::FreeText, "  ", ""},
        // Numbers: the hostile table of every number field.
        {EntryKind::Decimal, "abc", nullptr},
        {EntryKind::Decimal, "1,05", nullptr},
        {EntryKind::Decimal, "", ""},
        {EntryKind::Decimal, "１２．５", "12.5"},
        {EntryKind::Decimal, " 9.0", "9.0"},
        {EntryKind::Decimal, "-5", "-5"},
        {EntryKind::Decimal, "－５", "-5"},
        {EntryKind::Decimal, "0", "0"},
        {EntryKind::Decimal, "2.5e1", nullptr},
        {EntryKind::WholeNumber, "3.0", nullptr},
        {EntryKind::WholeNumber, "-1", nullptr},
        {EntryKind::WholeNumber, "02", "2"},
        {EntryKind::Percent, "100", "100"},
        {EntryKind::Percent, "100.1", nullptr},
        {EntryKind::Percent, "-7", nullptr},
        {EntryKind::Percent, "1e5", nullptr},
        {EntryKind::Percent, "123456789012", nullptr},
        {EntryKind::Density, "0", nullptr},
        {EntryKind::Density, "2.65", "2.65"},
        {EntryKind::Density, "26.5", nullptr},
        {EntryKind::Mass, "-3", nullptr},
        {EntryKind::Mass, "1234.5", "1234.5"},
        {EntryKind::OrderNumber, "abc", nullptr},
        {EntryKind::OrderNumber, "-7", nullptr},
        {EntryKind::OrderNumber, "0", nullptr},
        {EntryKind::OrderNumber, "3", "3"},
        {EntryKind::OrderNumber, "20", nullptr},
        // Bands of percentages: ordered, within 0 to 100.
        {EntryKind::Band, "95-100", "95_100"},
        {EntryKind::Band, "-", "-"},
        {EntryKind::Band, "3.8以上", "3.8_"},
        {EntryKind::Band, "200", nullptr},
        {EntryKind::Band, "0_150", nullptr},
        {EntryKind::Band, "-5_10", nullptr},
        {EntryKind::Band, "100_90", nullptr},
        {EntryKind::Band, "abc", nullptr},
        // A laboratory's everyday typing: a look-alike of a character the code page lacks is the one it holds.
        {EntryKind::Band, "65〜85", "65_85"},
        {EntryKind::Band, "65−85", "65_85"},
        {EntryKind::Band, "65～85", "65_85"},
        {EntryKind::Name, "ｽﾄｱｽ60〜80", "ｽﾄｱｽ60～80"},
        {EntryKind::PrintName, "密粒度 5〜13 ¥", "密粒度 5～13 ￥"},
        {EntryKind::FreeText, "A‖B−C", "A∥B－C"},
    };
    for (const Case &c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        SCOPED_TRACE(typed.toStdString());
        QString text = typed;
        const QString why = EntryRefusal(c.kind, QStringLiteral("欄"), text, c.maxBytes);
        if (c.kept) {
            EXPECT_EQ(why, QString());
            EXPECT_EQ(text, QString::fromUtf8(c.kept));
        } else {
            EXPECT_TRUE(why.contains(QStringLiteral("欄"))) << why.toStdString();
            EXPECT_EQ(text, typed) << "a refused text is left as typed";
        }
    }
}

// A band is written low to high in every kind of band, whatever its bounds; each kind has one row of the table.
TEST(EntryKinds, BandsAreOrderedWhateverTheirBoundsAndEveryKindHasItsRow)
{
    QString text = QStringLiteral("100_2");
    EXPECT_FALSE(EntryRefusal(EntryKind::Band, QStringLiteral("安定度"), text, 0, platform::kNonNegative).isEmpty());
    text = QStringLiteral("2-100");
    EXPECT_EQ(EntryRefusal(EntryKind::Band, QStringLiteral("安定度"), text, 0, platform::kNonNegative), QString());
    EXPECT_EQ(text, QStringLiteral("2_100"));
    // A band of an 8-byte field: as it is kept ("95_100", 6 bytes) it fits; "10.25-12.75" is kept whole or refused.
    text = QStringLiteral("95-100");
    EXPECT_EQ(EntryRefusal(EntryKind::Band, QStringLiteral("規格"), text, 8, platform::kPercent), QString());
    EXPECT_EQ(text, QStringLiteral("95_100"));
    text = QStringLiteral("10.25-12.75");
    EXPECT_FALSE(EntryRefusal(EntryKind::Band, QStringLiteral("規格"), text, 8, platform::kPercent).isEmpty());
    EXPECT_EQ(text, QStringLiteral("10.25-12.75"));
    for (int k = 0; k <= int(EntryKind::OrderNumber); ++k)
        EXPECT_EQ(int(RuleOf(EntryKind(k)).kind), k);
}

// A field's rule is its kind's, narrowed where its quantity takes less, and names the kind: what the kind refuses,
// every field of the kind refuses, whatever the narrowing asked for.
TEST(EntryKinds, AFieldsRuleIsItsKindsNarrowedNeverWidened)
{
    const platform::NumberRule wide{.sign = platform::NumberSign::Any, .min = -1000, .max = 1000};
    const platform::NumberRule positiveMass = KindRule(EntryKind::Mass, platform::kPositive);
    EXPECT_EQ(KindOfRule(positiveMass), EntryKind::Mass);
    EXPECT_EQ(KindOfRule(platform::kPositive), std::nullopt);
    struct Case {
        platform::NumberRule rule;
        const char *typed;
        bool taken;
    };
    const Case cases[] = {
        {positiveMass, "0", false},          {positiveMass, "12.5", true},
        {KindRule(EntryKind::Mass), "0", true},
        {KindRule(EntryKind::Percent, wide), "-7", false},   {KindRule(EntryKind::Percent, wide), "200", false},
        {KindRule(EntryKind::Percent, wide), "100", true},   {KindRule(EntryKind::Decimal, wide), "-7", true},
        {KindRule(EntryKind::Decimal, wide), "1001", false}, {KindRule(EntryKind::Density, wide), "0", false},
        {KindRule(EntryKind::WholeNumber, platform::kDecimalCount), "4", false},
        {KindRule(EntryKind::WholeNumber, platform::kDecimalCount), "2.5", false},
        {KindRule(EntryKind::OrderNumber, wide), "20", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        QString text = QString::fromUtf8(c.typed);
        const auto kind = KindOfRule(c.rule);
        ASSERT_TRUE(kind.has_value());
        EXPECT_EQ(EntryRefusal(*kind, QStringLiteral("欄"), text, 0, c.rule).isEmpty(), c.taken);
        EXPECT_EQ(platform::NumberRefusal(QStringLiteral("欄"), QString::fromUtf8(c.typed), c.rule).isEmpty(), c.taken)
            << "a number field of the rule checks as its kind does";
    }
}

// Every way a field is declared goes through its kind, whatever path the text comes by: a box of text, of a number
// kind narrowed, of a band of any bounds; number cells of two kinds, band cells of percentages and text cells of
// their field's length, typed into their editor, pasted, emptied by Delete and cut. Each hostile text of the kind is refused with the kind's reason or kept
// in the kind's form (support/EntryWalk, the walk every window's fields get).
TEST(EntryFields, EveryDeclarationTakesAndRefusesAsItsKindOnEveryPath)
{
    entrywalk::WarningLog log;
    QWidget window;
    auto *printName = new QLineEdit(&window);
    SetEntryField(printName, EntryKind::PrintName, QStringLiteral("印刷名"), 8);
    auto *percent = new QLineEdit(&window);
    platform::SetNumberField(percent, QStringLiteral("配合率"), KindRule(EntryKind::Percent));
    auto *mass = new QLineEdit(&window);
    platform::SetNumberField(mass, QStringLiteral("質量"), KindRule(EntryKind::Mass, platform::kPositive));
    auto *band = new QLineEdit(&window);
    SetBandField(band, QStringLiteral("温度範囲"), {});
    auto *grid = new platform::Grid(&window);
    grid->setColCount(5);
    grid->setRowCount(2);
    grid->setFixedRows(1);
    grid->setFixedCols(1);
    grid->setEditing(true);
    grid->setNumberCells([](int col, int) { return col <= 2; }, {}, [](int col, int) {
        return col == 1 ? KindRule(EntryKind::Percent) : KindRule(EntryKind::Mass, platform::kPositive);
    });
    SetBandCells(grid, [](int col, int) { return col == 3; }, platform::kPercent);
    SetTextCells(grid, EntryKind::FreeText, [](int col, int) { return col == 4 ? 8 : 0; });
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(EntryKindOf(printName), EntryKind::PrintName);
    EXPECT_EQ(EntryKindOf(band), EntryKind::Band);
    EXPECT_EQ(EntryKindOf(*grid, 3, 1), EntryKind::Band);
    EXPECT_EQ(EntryKindOf(*grid, 0, 1), std::nullopt) << "a title names no kind";
    EXPECT_EQ(EntryKindOf(*grid, 4, 1), EntryKind::FreeText);
    EXPECT_EQ(DeclaredMaxBytesOf(*grid, 4, 1), 8);
    EXPECT_EQ(DeclaredMaxBytesOf(*grid, 3, 1), 0) << "a band cell is no text cell";
    int entries = 0;
    for (QLineEdit *box : {printName, percent, mass, band})
        entries += entrywalk::WalkBox(box, QStringLiteral("box"), log.warnings);
    for (int col = 1; col <= 4; ++col)
        entries += entrywalk::WalkCell(*grid, col, 1, QStringLiteral("cell %1").arg(col), log.warnings);
    EXPECT_GT(entries, 150);
}

namespace {

// How many failures the walk of one box or cell reports.
int walkFailures(const std::function<void()> &walk)
{
    testing::TestPartResultArray results;
    {
        testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        walk();
    }
    int failures = 0;
    for (int i = 0; i < results.size(); ++i)
        failures += results.GetTestPartResult(i).failed() ? 1 : 0;
    return failures;
}

} // namespace

// The walk fails a field that refuses a text its kind takes: a box, a text box and a cell that refuse everything,
// and a box of moving bounds that refuses a value within the bounds it names. A box that refuses only beyond the
// bounds it names passes.
TEST(EntryWalk, FailsAFieldThatRefusesWhatItsKindTakes)
{
    entrywalk::WarningLog log;
    QWidget window;
    const auto refuseAll = [](QString &) { return QStringLiteral("「欄」には入力できません。"); };
    // A box of a shift's kind and rule: what the kind refuses is refused with the kind's reason, as every field
    // does; then beyond, a text the kind takes goes to more.
    const platform::NumberRule rule = KindRule(EntryKind::Decimal, platform::kPageShiftMm);
    const auto numberBox = [&window, rule](std::function<QString(double value, const QString &text)> more) {
        auto *box = new QLineEdit(&window);
        platform::SetCheckedField(box, [rule, more](QString &text) {
            if (QString why = platform::NumberRefusal(QStringLiteral("欄"), text, rule); !why.isEmpty())
                return why;
            double value = 0;
            platform::ReadNumberText(text, value);
            if (QString why = more(value, text); !why.isEmpty())
                return why;
            text = platform::NumberFieldText(text, rule);
            return QString();
        });
        platform::DeclareField(box, {rule});
        return box;
    };
    // Bounds that move with the window, said as a shift's are: "…収まるのはA～Bmmです。"
    const auto beyond = [](double least, double largest, bool refuseWithin) {
        return [=](double value, const QString &text) {
            if (!refuseWithin && value >= least && value <= largest)
                return QString();
            return QStringLiteral("「欄」が「%1」では、印刷が用紙からはみ出します。\n用紙に収まるのは%2～%3mmです。")
                .arg(text)
                .arg(least)
                .arg(largest);
        };
    };
    QLineEdit *dead = numberBox([](double, const QString &) { return QStringLiteral("「欄」には入力できません。"); });
    QLineEdit *narrower = numberBox(beyond(-4, 14, false));
    QLineEdit *lying = numberBox(beyond(-4, 14, true)); // refuses -4 to 14 all the same, naming them its bounds
    auto *deadText = new QLineEdit(&window);
    platform::SetCheckedTextField(deadText, refuseAll);
    platform::DeclareField(deadText, {KindRule(EntryKind::PrintName), 8});
    auto *grid = new platform::Grid(&window);
    grid->setColCount(2);
    grid->setRowCount(2);
    grid->setFixedRows(1);
    grid->setFixedCols(1);
    grid->setEditing(true);
    grid->setNumberCells([](int col, int) { return col == 1; }, {}, [](int, int) { return KindRule(EntryKind::Percent); });
    window.show();
    QApplication::processEvents();

    const struct {
        const char *what;
        std::function<void()> walk;
        bool fails;
    } cases[] = {
        {"a number box that refuses everything", [&] { entrywalk::WalkBox(dead, "dead", log.warnings); }, true},
        {"a box that refuses a value within the bounds it names",
         [&] { entrywalk::WalkBox(lying, "lying", log.warnings); }, true},
        {"a text box that refuses everything", [&] { entrywalk::WalkBox(deadText, "deadText", log.warnings); }, true},
        {"a box that refuses only beyond its bounds", [&] { entrywalk::WalkBox(narrower, "narrower", log.warnings); },
         false},
        {"a cell that takes what its kind takes", [&] { entrywalk::WalkCell(*grid, 1, 1, "cell", log.warnings); },
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const int failures = walkFailures(c.walk);
        if (c.fails)
            EXPECT_GT(failures, 0);
        else
            EXPECT_EQ(failures, 0);
    }
    // The same cell made dead: every text its kind takes is refused.
    grid->setCellCheck([](int, int, QString &) { return QStringLiteral("「欄」には入力できません。"); });
    EXPECT_GT(walkFailures([&] { entrywalk::WalkCell(*grid, 1, 1, "dead cell", log.warnings); }), 0);
}
