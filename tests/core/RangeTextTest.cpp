/*
 * Checks how range texts such as "95_100" are split into bounds, compared with values, printed,
 * drawn from at random and normalised from typed input, together with the sieve labels and some
 * string helpers. Tables of cases drive much of it, and a failing case usually prints its input.
 * The typed-input tests pass the kept text on to the range readers, so what is stored and what is
 * later read must agree. Two kinds of state outlive a call: the random generator, which is
 * reseeded wherever draws must repeat, and the settings, which the text helpers consult when
 * called.
 */
#include <gtest/gtest.h>

#include "core/RangeText.h"
#include "core/SettingsStore.h"
#include "core/Sieves.h"
#include "core/TextHelpers.h"
#include "platform/Random.h"

TEST(RangeText, BoundsWithSentinelsForOpenEnds)
{
    struct Case { const char *range; double min; double max; };
    // An open end becomes -1e12 or 1e12, and reversed bounds are put in order, so "100_95" reads
    // as 95 to 100. A single number is both bounds. In "-5-10" the first minus is a sign and the
    // second the separator, giving -5 to 10, while a lone "-" is open at both ends.
    const Case cases[] = {
        {"95_100", 95, 100},         {"100_95", 95, 100},       {"3.8_", 3.8, 1e12},   {"_1.70", -1e12, 1.70},
        {"-", -1e12, 1e12},          {"", -1e12, 1e12},         {"_", -1e12, 1e12},    {"5.0", 5.0, 5.0},
        {"5%", -1e12, 5},            {"_1.70%", -1e12, 1e12},   {"3.8%_", 3.8, 1e12},  {"abc", -1e12, 0},
        {"1_2_3", 1, 23},
        // Bands kept as typed read as the form a typed band is kept in.
        {"95-100", 95, 100},         {"95～100", 95, 100},      {"９５－１００", 95, 100}, {"-5-10", -5, 10},
        {"3.8以上", 3.8, 1e12},      {"1.70以下", -1e12, 1.70}, {"-5", -5, -5},
    };
    for (const Case &c : cases) {
        // Exact comparison of doubles works here because both sides are converted from the same
        // short decimal numbers, with no arithmetic in between.
        EXPECT_EQ(GetRangeMin(QString::fromUtf8(c.range)), c.min) << "'" << c.range << "'";
        EXPECT_EQ(GetRangeMax(QString::fromUtf8(c.range)), c.max) << "'" << c.range << "'";
    }
}

TEST(RangeText, IsInKikakuRangeIncludesBothBounds)
{
    struct Case { const char *range; const char *value; bool in; };
    // An empty value or "-" passes, since there is nothing to compare. A single number acts as an
    // upper limit only: "5.0" admits 4.9 although GetRangeMin gives 5.0 for it. Text that is not a
    // number passes only where the range sets no limit, as with "-".
    const Case cases[] = {
        {"95_100", "100", true},  {"95_100", "100.1", false}, {"95_100", "95", true},  {"100_95", "96", true},
        {"3.8_", "3.8", true},    {"3.8_", "3.7", false},     {"_1.70", "1.71", false}, {"_1.70", "1.70", true},
        {"5.0", "4.9", true},     {"5.0", "5.1", false},      {"-", "abc", true},       {"95_100", "", true},
        {"95_100", "-", true},    {"_", "1", false},          {"95_100", "abc", false}, {"", "1", true},
        {"95-100", "96", true},   {"95-100", "94", false},    {"95〜100", "100", true},  {"3.8以上", "3.7", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(IsInKikakuRange(QString::fromUtf8(c.range), QString::fromUtf8(c.value)), c.in)
            << "'" << c.range << "' '" << c.value << "'";
}

TEST(RangeText, PrintedForms)
{
    struct Case { const char *range; const char *plain; const char *ondo; };
    // The temperature form puts ℃ between number and word for a one-sided range, as in "3.8℃以上",
    // but only once, after the upper bound, for a band. A single value such as "5.0" gets no ℃.
    const Case cases[] = {
        {"3.8_", "3.8以上", "3.8℃以上"}, {"_1.70", "1.70以下", "1.70℃以下"}, {"95_100", "95～100", "95～100℃"},
        {"5.0", "5.0", "5.0"},             {"5", "", ""},                      {"_", "", ""},
        {"-", "", ""},                     {"", "", ""},                      {"150_170", "150～170", "150～170℃"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(FormatKikakuRange(QString::fromUtf8(c.range)), QString::fromUtf8(c.plain)) << c.range;
        EXPECT_EQ(FormatKikakuRangeOndo(QString::fromUtf8(c.range)), QString::fromUtf8(c.ondo)) << c.range;
    }
    // Character 1 is the separator in "1～2". Checking its code tells U+FF5E from the wave dash
    // U+301C, which looks almost the same.
    EXPECT_EQ(FormatKikakuRange(QStringLiteral("1_2")).at(1).unicode(), 0xFF5E) << "full-width tilde";
}

TEST(RangeText, RandomValuesStayInTheRange)
{
    // A single value or a lone upper bound leaves nothing to draw, so the result is exact and
    // needs no seed.
    EXPECT_EQ(RandomInRange(QStringLiteral("2.5")), 2.5);
    EXPECT_EQ(RandomInRange(QStringLiteral("_2.5")), 2.5);
    EXPECT_EQ(RandomInRangeNum(QStringLiteral("2.5%")), 2.5f);
    platform::SetRandSeed(7);
    for (int i = 0; i < 200; ++i) {
        // The bounds are reversed on purpose: they are put in order first, so the draw lies from 1
        // up to, but not including, 3.
        const double v = RandomInRange(QStringLiteral("3_1"));
        EXPECT_GE(v, 1.0);
        EXPECT_LT(v, 3.0);
        const double open = RandomInRange(QStringLiteral("3.8_"));
        EXPECT_GE(open, 0.0) << "an open upper bound reads as 0";
        EXPECT_LT(open, 3.8);
        // The percent signs are dropped and the bounds ordered, giving 40 to 60. The upper check
        // includes the bound, which a float result can reach by rounding.
        const float f = RandomInRangeNum(QStringLiteral("60%_40%"));
        EXPECT_GE(f, 40.0f);
        EXPECT_LE(f, 60.0f);
        // Unlike the range texts, these arguments are not put in order. With A = 5 and B = 2 the
        // width is 3, so the draws run from 5 to 8 and not from 2 to 5.
        const float b = RandomBetween(5.0f, 2.0f);
        EXPECT_GE(b, 5.0f) << "A + R × |B − A|";
        EXPECT_LE(b, 8.0f);
    }
    // The loop has advanced the generator, so it is reseeded before each of the two draws that are
    // compared.
    platform::SetRandSeed(7);
    const double first = RandomInRange(QStringLiteral("0_1"));
    platform::SetRandSeed(7);
    EXPECT_EQ(RandomInRange(QStringLiteral("0_1")), first) << "a seeded generator repeats its draws";
}

TEST(Sieves, LabelsValuesAndIndices)
{
    // GetFuruimeStr counts from 1 and GetFuruimeStr0 from 0, so the pan "受皿" is 19 in one and 18
    // in the other. An index just outside either end gives an empty string.
    EXPECT_EQ(GetFuruimeStr(1), QStringLiteral("106.0"));
    EXPECT_EQ(GetFuruimeStr(14), QStringLiteral("0.600"));
    EXPECT_EQ(GetFuruimeStr(19), QStringLiteral("受皿"));
    EXPECT_EQ(GetFuruimeStr(0), QString());
    EXPECT_EQ(GetFuruimeStr(20), QString());
    EXPECT_EQ(GetFuruimeStr0(18), QStringLiteral("受皿"));
    EXPECT_EQ(GetFuruimeStr0(-1), QString());
    EXPECT_EQ(GetFuruimeValue(14), 0.6);
    EXPECT_EQ(GetFuruimeValue(18), 0.075);
    // The pan has no mesh size and reads as 0, the same as an index out of range, so the value
    // alone cannot tell the two apart.
    EXPECT_EQ(GetFuruimeValue(19), 0);
    EXPECT_EQ(GetFuruimeValue(99), 0);

    struct Case { const char *label; int index1; int index0; };
    // A leading F or f is ignored and sizes are matched as numbers, so "0.6" finds "0.600". "75"
    // is the coarse sieve 2, not the 0.075 one. A number with no sieve gives -1 from both
    // functions, but "abc" and the empty text give -1 from the first and 18, the pan, from the
    // second.
    const Case cases[] = {
        {"受皿", 19, 18}, {"F受皿", 19, 18}, {"F0.075", 18, 17}, {"0.6", 14, 13}, {"5.0", -1, -1},
        {"abc", -1, 18},   {"", -1, 18},      {"F106.0", 1, 0},    {"2.360", 12, 11}, {"F2.36", 12, 11},
        {"600", -1, -1},   {"75", 2, 1},      {"f2.36", 12, 11},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(GetFuruimeIndex(QString::fromUtf8(c.label)), c.index1) << c.label;
        EXPECT_EQ(GetFuruimeIndex0(QString::fromUtf8(c.label)), c.index0) << c.label;
    }
    for (int i = 1; i <= kFuruiCount; ++i)
        EXPECT_EQ(GetFuruimeIndex(QStringLiteral("F") + GetFuruimeStr(i)), i) << "every element name finds its sieve";
}

TEST(TextHelpers, BeforeAfterAndFields)
{
    EXPECT_EQ(GetStrBefore(QStringLiteral("a_b"), QStringLiteral("_")), QStringLiteral("a"));
    EXPECT_EQ(GetStrBefore(QStringLiteral("ab"), QStringLiteral("_")), QString());
    EXPECT_EQ(GetStrAfter(QStringLiteral("a_b"), QStringLiteral("_")), QStringLiteral("b"));
    // Without the separator the two helpers differ: GetStrBefore gives an empty string,
    // GetStrAfter the whole text.
    EXPECT_EQ(GetStrAfter(QStringLiteral("ab"), QStringLiteral("_")), QStringLiteral("ab"));
    EXPECT_EQ(GetStrAfter(QStringLiteral("a_b_c"), QStringLiteral("_")), QStringLiteral("b_c"));

    struct Case { const char *s; int n; const char *field; };
    // Fields count from 1, and two separators in a row enclose an empty field, so "a__b" has "b"
    // as its third. Asking for field 0 or one past the end gives an empty string, not an error.
    const Case cases[] = {
        {"a_b_c", 3, "c"}, {"a_b", 3, ""}, {"", 1, ""}, {"a__b", 2, ""}, {"a__b", 3, "b"}, {"3.8_", 2, ""},
        {"3.8_", 1, "3.8"}, {"a_b", 0, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(GetDelimitedField(QString::fromUtf8(c.s), QStringLiteral("_"), c.n), QString::fromUtf8(c.field))
            << c.s << " " << c.n;
    EXPECT_EQ(GetDelimitedField(QStringLiteral("a::b"), QStringLiteral("::"), 2), QStringLiteral("b"));
    EXPECT_EQ(GetDelimitedField(QStringLiteral("ab"), QString(), 1), QString());
}

TEST(TextHelpers, BreakPrintMeiFollowsThePrintOptions)
{
    // The escapes make this two backslash characters, the break mark inserted into the name.
    const QString br = QStringLiteral("\\\\");
    EXPECT_EQ(BreakPrintMei(QStringLiteral("ABCDEFGHI")), QStringLiteral("ABCDEFGHI")) << "options absent";
    WriteSettingString(QStringLiteral("HaigouNendoNansekiPrint"), QStringLiteral("False"));
    WriteSettingString(QStringLiteral("HaigouKeijyouPrint"), QStringLiteral("True"));
    // The break goes after half the length, rounded down: 6 characters split 3 and 3, 7 split 3
    // and 4, 9 split 4 and 5. Five characters stay whole.
    EXPECT_EQ(BreakPrintMei(QStringLiteral("ABCDEF")), QStringLiteral("ABC") + br + QStringLiteral("DEF"));
    EXPECT_EQ(BreakPrintMei(QStringLiteral("ABCDEFG")), QStringLiteral("ABC") + br + QStringLiteral("DEFG"));
    EXPECT_EQ(BreakPrintMei(QStringLiteral("ABCDEFGHI")), QStringLiteral("ABCD") + br + QStringLiteral("EFGHI"));
    EXPECT_EQ(BreakPrintMei(QStringLiteral("ABCDE")), QStringLiteral("ABCDE"));
    // Full-width characters count one each, so these six split 3 and 3 like "ABCDEF".
    EXPECT_EQ(BreakPrintMei(QStringLiteral("６号砕石１３")), QStringLiteral("６号砕") + br + QStringLiteral("石１３"));
    WriteSettingString(QStringLiteral("HaigouKeijyouPrint"), QStringLiteral("TRUE"));
    EXPECT_EQ(BreakPrintMei(QStringLiteral("ABCDEF")), QStringLiteral("ABCDEF")) << "only exactly \"True\" counts";
    // The other option still holds "TRUE", which does not count, so this one alone must be enough
    // to bring the break back.
    WriteSettingString(QStringLiteral("HaigouNendoNansekiPrint"), QStringLiteral("True"));
    EXPECT_EQ(BreakPrintMei(QStringLiteral("ABCDEF")), QStringLiteral("ABC") + br + QStringLiteral("DEF"));
}

TEST(TextHelpers, IsInjiMojiNameLooksForTheConfiguredWords)
{
    // No words are configured yet. An unset word must not take part in the search, because an
    // empty string is contained in any name.
    EXPECT_FALSE(IsInjiMojiName(QStringLiteral("密粒度アスコン")));
    EXPECT_FALSE(IsInjiMojiName(QString()));
    WriteSettingString(QStringLiteral("HinkanInjiMojiSetForm2"), QStringLiteral("試験"));
    // The word only has to occur somewhere in the name; here it is the first part.
    EXPECT_TRUE(IsInjiMojiName(QStringLiteral("試験練り")));
    EXPECT_FALSE(IsInjiMojiName(QStringLiteral("本練り")));
    WriteSettingString(QStringLiteral("HinkanInjiMojiSetForm3"), QStringLiteral("abc"));
    EXPECT_FALSE(IsInjiMojiName(QStringLiteral("ABC"))) << "case-sensitive";
}

TEST(Sieves, GridLabelsInMicrometresUpTo1mm)
{
    // From sieve 14 on, the size is shown times 1000 with μ, so 0.600 becomes "600μ" and 0.075
    // "75μ". Sieve 13, at 1.18, keeps its plain label, as does the pan.
    const struct {
        int i;
        const char *label;
    } cases[] = {{1, "106.0"}, {11, "4.75"}, {12, "2.36"}, {13, "1.18"}, {14, "600μ"},
                 {16, "300μ"}, {18, "75μ"},  {19, "受皿"}, {0, ""},      {20, ""}};
    for (const auto &c : cases)
        EXPECT_EQ(GetFuruimeGridLabel(c.i), QString::fromUtf8(c.label)) << c.i;
}

TEST(RangeText, TypedBandsAreReadAsRangesOrRefusedWithHowToWriteThem)
{
    struct Case { const char *typed; const char *kept; };
    // Full-width characters become ASCII, spaces go, and dashes, tildes and the words 以上 and 以下
    // turn into the underscore form. A leading minus stays a sign, so "-5-10" is kept as "-5_10".
    const Case read[] = {
        {"95-100", "95_100"},     {"９５－１００", "95_100"}, {"95～100", "95_100"},  {"95〜100", "95_100"},
        {" 95 - 100 ", "95_100"}, {"95~100", "95_100"},       {"95_100", "95_100"},   {"0-7", "0_7"},
        {"3.8_", "3.8_"},         {"3.8以上", "3.8_"},        {"_1.70", "_1.70"},     {"1.70以下", "_1.70"},
        {"100", "100"},           {"１００", "100"},          {"-", "-"},             {"－", "-"},
        {"", ""},                 {"  ", ""},                 {"-5-10", "-5_10"},
    };
    for (const Case &c : read) {
        QString text = QString::fromUtf8(c.typed);
        // An empty return means the text was accepted, and the kept form has then replaced it in
        // the same variable.
        EXPECT_EQ(ReadKikakuRangeInput(QStringLiteral("2.36の規格値"), text), QString()) << c.typed;
        EXPECT_EQ(text, QString::fromUtf8(c.kept)) << c.typed;
        // The stored form is one the range readers understand as typed.
        if (text.contains(QLatin1Char('_')) && !text.startsWith(QLatin1Char('_')) && !text.endsWith(QLatin1Char('_'))) {
            EXPECT_LT(GetRangeMin(text), GetRangeMax(text)) << c.typed;
        }
    }
    // A trailing dash is not taken for an open end, so "95-" is refused although "3.8_" is
    // accepted. A comma is neither a separator nor a decimal point.
    for (const char *typed : {"abc", "95-", "95--100", "95,100", "1,05", "95-100-105", "約95"}) {
        QString text = QString::fromUtf8(typed);
        const QString why = ReadKikakuRangeInput(QStringLiteral("2.36の規格値"), text);
        EXPECT_TRUE(why.contains(QStringLiteral("「2.36の規格値」"))) << typed;
        EXPECT_TRUE(why.contains(QStringLiteral("95_100"))) << typed;
        // A refused text comes back exactly as typed, with no partial conversion.
        EXPECT_EQ(text, QString::fromUtf8(typed));
    }
}

// A hot bin's size range typed into the plant register is read where it is typed, as the hot-bin simulation reads
// it: a band of sizes in millimetres, kept as "lo_hi"; anything else is refused with the form it takes.
TEST(RangeText, TypedBinSizeRangesAreReadAsTheSimulationReadsThem)
{
    struct Case { const char *typed; const char *kept; double lo, hi; };
    // An open lower end is 0 here, not the -1e12 of GetRangeMin. "5_2.36" keeps its typed order in
    // the text, and the bounds are put in order only on reading, as 2.36 to 5.
    const Case read[] = {
        {"0-2.36", "0_2.36", 0, 2.36},      {"２．３６～５", "2.36_5", 2.36, 5}, {"5_2.36", "5_2.36", 2.36, 5},
        {"13以上", "13_", 13, kRangeNoUpper}, {"_2.36", "_2.36", 0, 2.36},     {" 5 _ 13 ", "5_13", 5, 13},
    };
    for (const Case &c : read) {
        QString text = QString::fromUtf8(c.typed);
        EXPECT_EQ(ReadBinSizeRangeInput(QStringLiteral("1番の粒度範囲"), text), QString()) << c.typed;
        EXPECT_EQ(text, QString::fromUtf8(c.kept)) << c.typed;
        // No case expects -1, so a bound the reader fails to set shows up in the checks below.
        double lo = -1, hi = -1;
        ASSERT_TRUE(ReadBinSizeRange(text, lo, hi)) << c.typed;
        EXPECT_EQ(lo, c.lo) << c.typed;
        EXPECT_EQ(hi, c.hi) << c.typed;
    }
    // Both texts are accepted unchanged although they name no band, so they are not passed on to
    // ReadBinSizeRange as the cases above are.
    for (const char *kept : {"", "-"}) {
        QString text = QString::fromUtf8(kept);
        EXPECT_EQ(ReadBinSizeRangeInput(QStringLiteral("1番の粒度範囲"), text), QString()) << kept;
        EXPECT_EQ(text, QString::fromUtf8(kept));
    }
    // Stricter than the reader for specification ranges: a single size, a negative bound, a band
    // of no width, exponents and a bare "_" are refused as well.
    for (const char *typed : {"abc", "2.36", "-1_2", "5_5", "0,2.36", "1e1_2e1", "_"}) {
        QString text = QString::fromUtf8(typed);
        const QString why = ReadBinSizeRangeInput(QStringLiteral("1番の粒度範囲"), text);
        EXPECT_TRUE(why.contains(QStringLiteral("「1番の粒度範囲」の「%1」").arg(QString::fromUtf8(typed)))) << typed;
        EXPECT_TRUE(why.contains(QStringLiteral("「下限_上限」（mm）"))) << typed;
        EXPECT_EQ(text, QString::fromUtf8(typed));
    }
}
