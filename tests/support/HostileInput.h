#pragma once
// The hostile table every number field of the windows gets, typed through the window system: key presses into the
// box or the cell editor, then the focus moving on (Tab) or Return. Refused texts leave the value as it was and
// show one warning naming the field; the others are kept (full-width digits and minus signs in half width, in the
// window's format). Each field says what it takes of a sign and of zero (a mass no sign, a container's volume no
// zero either, a correction or a range both), so that "-5", "－５", "−5" and "0" are refused exactly where the
// quantity cannot be so; an exponent ("2.5e1", "1E-3") is refused everywhere, as a laboratory never types one, and
// so is a magnitude no field can mean (a 20-digit number), which no record could hold uncut.
//
//   ScriptedResponder r;
//   r.answerAllWith(platform::mrOk);
//   hostile::checkBox(r, window.Edit1, QStringLiteral("バッチの計量値"), QStringLiteral("2000"), hostile::kPositive);
//   hostile::checkCell(r, *window.Ad1, 3, 2, QStringLiteral("目標粒度"), QStringLiteral("95.0"), hostile::kNonNegative);
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/Grid.h"
#include "platform/NumberInput.h"
#include "support/GridInput.h"
#include "support/ScriptedResponder.h"

namespace hostile {

struct Typed {
    const char *text;
    bool taken;            // by a field that takes any number and an empty text (most do: no value)
    const char *kept;      // what the field then holds
    bool negative = false; // taken only by a field that takes a sign
    bool zero = false;     // refused by a field that wants more than zero
};

inline constexpr Typed kTexts[] = {
    {"abc", false, ""},   {"1,05", false, ""},          {"", true, ""},
    {"１２．５", true, "12.5"}, {" 9.0", true, "9.0"},        {"-5", true, "-5", true},
    {"－５", true, "-5", true}, {"−5", true, "-5", true},      {"0", true, "0", false, true},
    {"2.5e1", false, ""}, {"1E-3", false, ""},            {"99999999999999999999", false, ""},
};

// The number a kept text stands for (0 for an empty one): a window may show a taken number in its own format
// ("9.0" for " 9.0", "0.0" for "").
inline double keptNumber(const QString &text)
{
    double v = 0;
    return platform::ReadNumberText(text, v) ? v : 0.0;
}

// What a field takes beyond the table's numbers.
struct Field {
    platform::NumberSign sign; // what it takes of "-5" and "0"
    bool emptyTaken = true;    // false for a field that needs a value
    bool integer = false;      // whole numbers only: '１２．５' and ' 9.0' are refused too
    double max = platform::kNumberLimit; // the largest the quantity can be: '１２．５' is refused by a density
    double min = -platform::kNumberLimit; // the least a number typed can be (an offset's room on the paper)
};

// A field of any number (a correction, a difference, an offset, a range), one of no less than zero (a mass, a
// percentage, a count of decimals) and one of more than zero (a volume, a density, a coefficient, a batch mass).
inline constexpr Field kSigned{platform::NumberSign::Any};
inline constexpr Field kNonNegative{platform::NumberSign::NonNegative};
inline constexpr Field kPositive{platform::NumberSign::Positive};
// Whole numbers: a count of decimals or a number of a test (0 taken), a count of blows or copies (0 refused).
inline constexpr Field kWholeNonNegative{.sign = platform::NumberSign::NonNegative, .integer = true};
inline constexpr Field kWholePositive{.sign = platform::NumberSign::Positive, .integer = true};
// A density (g/cm³) or a size of a few centimetres: more than zero and at most 10.
inline constexpr Field kDensity{.sign = platform::NumberSign::Positive, .max = 10};

// Whether the field takes the typed text.
inline bool takes(const Typed &t, const Field &field)
{
    const QString typed = QString::fromUtf8(t.text);
    if (typed.isEmpty())
        return field.emptyTaken;
    if (field.integer && (typed.contains(QChar(0xFF0E)) || typed.contains(QLatin1Char('.'))))
        return false;
    if (t.negative && field.sign != platform::NumberSign::Any)
        return false;
    if (t.zero && field.sign == platform::NumberSign::Positive)
        return false;
    if (t.taken && keptNumber(QString::fromUtf8(t.kept)) > field.max)
        return false;
    if (t.taken && *t.text && keptNumber(QString::fromUtf8(t.kept)) < field.min)
        return false;
    return t.taken;
}

// Types over what the box holds, key by key (a full-width character arrives as the text of its key).
inline void typeInto(QLineEdit *box, const QString &text)
{
    box->setFocus(Qt::MouseFocusReason);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// How a typed text ends: the focus leaving the box (Tab) or Return.
enum class Ending { Tab, Return };

// Each text of the table typed into box over `before` (written by the program), then ended. The box must be shown
// in an active window.
inline void checkBox(ScriptedResponder &r, QLineEdit *box, const QString &name, const QString &before, Field field,
                     Ending ending = Ending::Tab)
{
    ASSERT_NE(box, nullptr) << name.toStdString();
    for (const Typed &t : kTexts) {
        const bool taken = takes(t, field);
        box->setText(before);
        typeInto(box, QString::fromUtf8(t.text));
        const size_t shownBefore = r.shown().size();
        if (ending == Ending::Tab)
            QTest::keyClick(box, Qt::Key_Tab);
        else
            QTest::keyClick(box, Qt::Key_Return);
        QApplication::processEvents();
        const std::string what = name.toStdString() + " '" + t.text + "'";
        if (taken) {
            EXPECT_EQ(keptNumber(box->text()), keptNumber(QString::fromUtf8(t.kept))) << what;
            EXPECT_EQ(r.shown().size(), shownBefore) << what;
        } else {
            EXPECT_EQ(box->text(), before) << what;
            ASSERT_EQ(r.shown().size(), shownBefore + 1) << what;
            EXPECT_EQ(r.shown().back().kind, platform::Shown::Warning) << what;
            EXPECT_TRUE(r.shown().back().text.contains(QStringLiteral("「%1」").arg(name)))
                << what << ": " << r.shown().back().text.toStdString();
        }
    }
}

// Each text of the table typed into the cell editor of (col, row) over `before`, then Enter. The grid must have
// editing on and be shown in an active window.
inline void checkCell(ScriptedResponder &r, platform::Grid &g, int col, int row, const QString &name,
                      const QString &before, Field field)
{
    for (const Typed &t : kTexts) {
        const bool taken = takes(t, field);
        g.setCells(col, row, before);
        g.setFocus();
        g.setCurrentCell(col, row);
        // A key opens the editor over the cell's text; emptied, it takes the text typed, then Enter.
        gridinput::type(g, QStringLiteral("x"));
        gridinput::key(g, Qt::Key_Backspace);
        gridinput::type(g, QString::fromUtf8(t.text));
        const size_t shownBefore = r.shown().size();
        gridinput::key(g, Qt::Key_Return);
        QApplication::processEvents();
        const std::string what = name.toStdString() + " '" + t.text + "'";
        if (taken) {
            EXPECT_EQ(keptNumber(g.cells(col, row)), keptNumber(QString::fromUtf8(t.kept))) << what;
        } else {
            EXPECT_EQ(g.cells(col, row), before) << what;
            ASSERT_GE(r.shown().size(), shownBefore + 1) << what;
            EXPECT_EQ(r.shown()[shownBefore].kind, platform::Shown::Warning) << what;
            EXPECT_TRUE(r.shown()[shownBefore].text.contains(QStringLiteral("「%1」").arg(name)))
                << what << ": " << r.shown()[shownBefore].text.toStdString();
        }
    }
}

} // namespace hostile
