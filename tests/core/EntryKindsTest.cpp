// The one rule of each kind of entry, as every field of its kind applies it: the hostile table through each kind.
#include <gtest/gtest.h>

#include "core/EntryKinds.h"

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
    for (int k = 0; k <= int(EntryKind::OrderNumber); ++k)
        EXPECT_EQ(int(RuleOf(EntryKind(k)).kind), k);
}
