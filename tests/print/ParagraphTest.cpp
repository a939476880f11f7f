// Running text broken into lines of one size: full lines, no line beginning with closing punctuation or ending
// with an opening bracket, a run of letters and digits kept whole, and a paragraph that fits its lines set as given.
#include <gtest/gtest.h>

#include "RecordingSurface.h"
#include "print/draw/Paragraph.h"
#include "support/TestEnvironment.h"

using printtest::RecordingSurface;
using printtest::SurfaceOp;
using testenv::u;

TEST(Paragraph, LinesBreakWhereTheyAreFullAndNeverAtPunctuationOrInsideAWord)
{
    // The recording surface measures 0.035 cm a point a character: at 10 points ten characters fill 3.51 cm.
    RecordingSurface S;
    S.setFontSize(10);
    const auto broken = [&](const char *text, const char *indent) {
        return print::BreakParagraph(S, u(text), u(indent), 3.51);
    };
    EXPECT_EQ(broken("あいうえおかきくけこさしすせそ", ""), QStringList({u("あいうえおかきくけこ"), u("さしすせそ")}));
    // Closing punctuation stays with the character before it, on the line that is full.
    EXPECT_EQ(broken("あいうえおかきくけ、こさし", ""), QStringList({u("あいうえおかきくけ、"), u("こさし")}));
    EXPECT_EQ(broken("あいうえおかきくけこ。さし", "　"),
              QStringList({u("あいうえおかきくけ"), u("　こ。さし")}));
    // An opening bracket goes down with what follows it; a name stays whole.
    EXPECT_EQ(broken("あいうえおかきくけ（こさ", ""), QStringList({u("あいうえおかきくけ"), u("（こさ")}));
    EXPECT_EQ(broken("あいうえおかTulvo", ""), QStringList({u("あいうえおか"), u("Tulvo")}));
    // A run wider than a line is broken between its characters.
    EXPECT_EQ(broken("ABCDEFGHIJKLMNO", ""), QStringList({u("ABCDEFGHIJ"), u("KLMNO")}));
}

TEST(Paragraph, LinesThatFitAreSetAsGivenAndAParagraphThatDoesNotShrinksAsAWhole)
{
    RecordingSurface S;
    S.setFontSize(10);
    // Two lines that fit their measure: set as given, at 10 points.
    EXPECT_EQ(print::DrawParagraph(S, {u("あいうえお"), u("かきく")}, QString(), 0, 3.55f, 0, 0.4f, 0.4f, 2, 8), 2);
    ASSERT_EQ(S.ops.size(), 2u);
    EXPECT_EQ(S.ops[0].text, u("あいうえお"));
    EXPECT_DOUBLE_EQ(S.ops[1].size, 10);
    // Too long for its line: broken anew, at the size for all lines at which two hold it.
    RecordingSurface T;
    T.setFontSize(10);
    const QString text = u("あいうえおかきくけこさしすせそたちつてとなにぬね");
    EXPECT_EQ(print::DrawParagraph(T, {text.left(14), text.mid(14)}, QString(), 0, 3.55f, 0, 0.4f, 0.4f, 2, 8), 2);
    ASSERT_EQ(T.ops.size(), 2u);
    EXPECT_EQ(T.ops[0].size, T.ops[1].size);
    EXPECT_DOUBLE_EQ(T.ops[0].size, 8);
    EXPECT_EQ(T.ops[0].text + T.ops[1].text, text);
    EXPECT_DOUBLE_EQ(T.fontSize(), 10) << "the size in force is kept";
}
