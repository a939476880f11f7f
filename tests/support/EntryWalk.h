#pragma once
// The hostile texts of each kind of entry and the walk of one field through them: each text typed key by key and
// pasted into a box (a cell also emptied by Delete and cut) must be refused with the kind's reason in Japanese (the
// field then as it was) or taken in the form the kind keeps, as the field declares it (core/windows/EntryFields,
// KindRule). A text the kind itself refuses, every field of the kind refuses.
//
//   entrywalk::WarningLog log;
//   entrywalk::WalkBox(box, "TfFoo.Edit1", log.warnings);
//   entrywalk::WalkCell(*grid, 2, 3, "TfFoo.Ad1(2, 3)", log.warnings);
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <functional>
#include <map>
#include <optional>

#include <gtest/gtest.h>

#include "core/EntryKinds.h"
#include "core/windows/EntryFields.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/NumberField.h"
#include "support/GridInput.h"

namespace entrywalk {

// What a person types or pastes into a field of each kind by mistake or on purpose, and a few texts the kind takes,
// so that a field refusing everything fails too.
inline const QStringList &NumberTexts()
{
    static const QStringList texts = {"abc",  "1e5",  "-7",   "123456789012", "200", "100_90", "12.5", "１２",
                                      " 12 ", "0",    "",     "1,05",         "3",   "\t3",    "3\n"};
    return texts;
}
inline const QStringList &TextTexts()
{
    static const QStringList texts = {" N1 ", "\u3000N1\u3000", "N\t1", "N\n1", "   ", "", QString(300, u'あ'), "abc",
                                      "12"};
    return texts;
}
inline const QStringList &BandTexts()
{
    static const QStringList texts = {"100_90", "90_100", "95-100", "200", "0_150", "-5_10",
                                      "abc",    "-",      "3.8以上", "1e5", ""};
    return texts;
}
inline const QStringList &HostileTexts(EntryKind kind)
{
    if (kind == EntryKind::Band)
        return BandTexts();
    return RuleOf(kind).text ? TextTexts() : NumberTexts();
}

// The texts a field of a text kind (a name, a print name, a free text) of MAXBYTES CP932 bytes is walked with, each
// with what the field keeps of it (null: refused) and the words its refusal says: the walk's own table, not the
// kind's rule asked again. A keyboard types no tab nor line end (a box drops them), so the texts holding one are
// pasted only; the long ones too, typed key by key they would only take time.
struct TextCase {
    QString text;
    QString kept;       // what the field then shows; null when refused
    QString reason;     // words the refusal says ("制御文字", "長すぎ" …)
    bool typed = true;  // also typed key by key
};
inline QList<TextCase> TextCases(EntryKind kind, int maxBytes)
{
    const bool required = kind == EntryKind::Name;
    // A text that fills the field to its last byte, in full-width characters, and one a byte longer; a text with no
    // field to fit (a file's text) takes them all.
    const bool limited = maxBytes > 0;
    const int room = limited ? maxBytes : 255;
    const QString fits = QString(room / 2, u'あ') + (room % 2 ? QStringLiteral("a") : QString());
    const QString over = fits + QStringLiteral("a");
    const QString blank = required ? QString() : QStringLiteral("");
    const QString blankWhy = required ? QStringLiteral("入力してください") : QString();
    const QString longText(300, u'あ');
    if (!limited)
        return {
            {QStringLiteral(" N1 "), QStringLiteral("N1"), {}},
            // A laboratory's typing: a look-alike of a character the code page lacks is the one it holds.
            {QStringLiteral("5〜13−"), QStringLiteral("5～13－"), {}},
            {QStringLiteral("N\t1"), QString(), QStringLiteral("制御文字"), false},
            {QStringLiteral("N\n1"), QString(), QStringLiteral("制御文字"), false},
            {QStringLiteral("   "), blank, blankWhy},
            {longText, longText, {}, false},
            {QStringLiteral("abc"), QStringLiteral("abc"), {}},
        };
    QList<TextCase> cases = {
        {QStringLiteral(" N1 "), QStringLiteral("N1"), {}},
        {QStringLiteral("\u3000N1\u3000"), QStringLiteral("N1"), {}},
        {QStringLiteral("\tN1\n"), QStringLiteral("N1"), {}, false},
        {QStringLiteral("N\t1"), QString(), QStringLiteral("制御文字"), false},
        {QStringLiteral("N\n1"), QString(), QStringLiteral("制御文字"), false},
        {QStringLiteral("N\u00011"), QString(), QStringLiteral("制御文字"), false},
        {QStringLiteral("N\U0001F600"), QString(), QStringLiteral("保存できない文字"), false},
        {QStringLiteral("   "), blank, blankWhy},
        {QString(), blank, blankWhy},
        {fits, fits, {}, false},
        {over, QString(), QStringLiteral("長すぎ"), false},
        {longText, QString(), QStringLiteral("長すぎ"), false},
        {QStringLiteral("abc"), QStringLiteral("abc"), {}},
        {QStringLiteral("12"), QStringLiteral("12"), {}},
    };
    // A laboratory's typing: a look-alike of a character the code page lacks is the one it holds.
    if (room >= 5)
        cases << TextCase{QStringLiteral("5〜13"), QStringLiteral("5～13"), {}};
    return cases;
}

// What a field of each kind holds before a text is entered: a value the kind takes.
inline QString TakenValue(EntryKind kind)
{
    if (kind == EntryKind::Band)
        return QStringLiteral("1_2");
    return RuleOf(kind).text ? QStringLiteral("X1") : QStringLiteral("1");
}

// The field's name stands in the reason where the kind's message names it; the rest of the reason is the kind's.
inline const QString kName = QStringLiteral("\u0001");

// Whether a shown reason is the kind's reason for the field: every part of the kind's message around the field's
// name, in order.
inline bool IsTheKindsReason(const QString &shown, const QString &expected)
{
    qsizetype at = 0;
    for (const QString &part : expected.split(kName)) {
        const qsizetype found = shown.indexOf(part, at);
        if (found < 0)
            return false;
        at = found + part.size();
    }
    return true;
}

// Records the warnings shown and answers as a person who leaves things as they are: OK to a notice, No to a yes/no
// question, Cancel to a question with a cancel and to an input; a window with onWindow (else cancelled).
struct WarningLog : platform::DialogResponder {
    platform::DialogResponder *previous = platform::Dialogs::responder();
    QStringList warnings;
    std::function<int(const platform::Shown &)> onWindow;
    WarningLog() { platform::Dialogs::setResponder(this); }
    ~WarningLog() override { platform::Dialogs::setResponder(previous); }
    WarningLog(const WarningLog &) = delete;
    WarningLog &operator=(const WarningLog &) = delete;
    int respond(const platform::Shown &shown, QString *) override
    {
        if (shown.kind == platform::Shown::Warning)
            warnings << shown.text;
        if (shown.kind == platform::Shown::Window)
            return onWindow ? onWindow(shown) : int(platform::mrCancel);
        if (shown.kind == platform::Shown::Input)
            return platform::mrCancel;
        if (shown.kind != platform::Shown::Question)
            return platform::mrOk;
        return shown.buttons == platform::Buttons::YesNo ? platform::mrNo : platform::mrCancel;
    }
};

// A text as a failure message shows it: its control characters by their codes, a long one cut.
inline QString ValueForTest(const QString &text)
{
    QString shown;
    for (const QChar c : text)
        shown += c.unicode() < 0x20 ? QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0')) : QString(c);
    return shown.size() > 24 ? shown.left(24) + QStringLiteral("…(%1)").arg(text.size()) : shown;
}

// Types text over what the box holds, key by key, as a keyboard does (a key's text that is no printable character,
// a tab or a line end, the box drops as it drops a typed one).
inline void TypeInto(QLineEdit *box, const QString &text)
{
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// Pastes text over what the box holds, as Ctrl+V does.
inline void PasteInto(QLineEdit *box, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

// The focus leaving the box, as Tab or a click elsewhere moves it.
inline void Leave(QLineEdit *box)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &out);
}

// Whether a field shows TEXT as the value WANTED, in the form its window keeps: a number as the same number in the
// window's digits ("12.5" shown "12.50", an emptied cell shown "0.00"), any other text as it is.
inline bool ShowsAs(EntryKind kind, const QString &shown, const QString &wanted)
{
    if (kind == EntryKind::Band || RuleOf(kind).text || shown == wanted)
        return shown == wanted;
    bool okShown = true, okWanted = true;
    const double a = shown.trimmed().isEmpty() ? 0 : shown.toDouble(&okShown);
    const double b = wanted.trimmed().isEmpty() ? 0 : wanted.toDouble(&okWanted);
    return okShown && okWanted && qAbs(a - b) <= 0.5e-6 * qMax(1.0, qAbs(b));
}

// Whether a refusal names the bounds the field takes now, as the number rules say them ("…収まるのは-4～14mmです",
// "-4～14の数値", "0より大きく3以下の整数"), and the number text lies outside them.
inline bool OutsideBoundsSaid(const QString &said, const QString &text)
{
    static const QRegularExpression range(QStringLiteral("(-?\\d+(?:\\.\\d+)?)～(-?\\d+(?:\\.\\d+)?)"));
    static const QRegularExpression positive(QStringLiteral("0より大きく(\\d+(?:\\.\\d+)?)以下"));
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok)
        return false;
    if (const QRegularExpressionMatch m = range.match(said); m.hasMatch())
        return value < m.captured(1).toDouble() || value > m.captured(2).toDouble();
    if (const QRegularExpressionMatch m = positive.match(said); m.hasMatch())
        return value <= 0 || value > m.captured(1).toDouble();
    return false;
}

// A text the kind itself refuses, every field of the kind refuses (a field narrows its kind, never widens it). A
// band's bounds are its quantity's, so a band is held to its order only; a text's size is its field's.
inline void ExpectKindRefuses(EntryKind kind, const QString &entered, const QString &fieldWhy, const std::string &what)
{
    if (kind == EntryKind::Band || RuleOf(kind).text)
        return;
    QString text = entered;
    if (!EntryRefusal(kind, kName, text).isEmpty()) {
        EXPECT_FALSE(fieldWhy.isEmpty()) << what << ": the kind refuses it";
    }
}

// Whether what was said of a refusal is the one the table expects: one warning, with the table's words in it.
inline void ExpectTextRefused(const TextCase &c, const QStringList &warnings, qsizetype shown, const std::string &what)
{
    EXPECT_EQ(warnings.size(), shown + 1) << what;
    if (warnings.size() > shown) {
        EXPECT_TRUE(warnings[shown].contains(c.reason)) << what << ": " << warnings[shown].toStdString();
    }
}

// The texts of the table, typed and pasted into a box of a text kind, each ended as the focus leaving ends it. The
// number of entries made.
inline int WalkTextBox(QLineEdit *box, EntryKind kind, int maxBytes, const QString &start, const QString &where,
                       const QStringList &warnings)
{
    int entries = 0;
    for (const TextCase &c : TextCases(kind, maxBytes)) {
        for (bool paste : {false, true}) {
            if (!paste && !c.typed)
                continue;
            box->setText(start);
            const QString before = box->text();
            if (paste)
                PasteInto(box, c.text);
            else
                TypeInto(box, c.text);
            const qsizetype shown = warnings.size();
            const QString entered = box->text();
            Leave(box);
            const std::string what = QStringLiteral("%1 %2 '%3'")
                                         .arg(where, paste ? QStringLiteral("pasted") : QStringLiteral("typed"),
                                              ValueForTest(c.text))
                                         .toStdString();
            if (c.kept.isNull()) {
                // A refused text stays in its box as it was entered, to be mended.
                EXPECT_EQ(box->text(), entered) << what;
                EXPECT_NE(entered, before) << what;
                ExpectTextRefused(c, warnings, shown, what);
            } else {
                EXPECT_EQ(box->text(), c.kept) << what;
                EXPECT_EQ(warnings.size(), shown) << what;
            }
            ++entries;
        }
    }
    box->setText(start);
    return entries;
}

// The hostile texts of the box's kind, typed and pasted, each ended as the focus leaving ends it (a text kind: the
// table of TextCases). The number of entries made; none when the box names no kind.
inline int WalkBox(QLineEdit *box, const QString &where, const QStringList &warnings)
{
    const std::optional<EntryKind> kind = EntryKindOf(box);
    if (!kind)
        return 0;
    const platform::FieldDeclaration declared = platform::DeclarationOf(box);
    QString start = box->text();
    if (start.isEmpty() || !EntryRefusal(*kind, kName, start, declared.maxBytes, declared.rule).isEmpty())
        start = TakenValue(*kind);
    int entries = 0;
    if (RuleOf(*kind).text)
        return WalkTextBox(box, *kind, declared.maxBytes, start, where, warnings);
    for (const QString &text : HostileTexts(*kind)) {
        for (bool paste : {false, true}) {
            // What the box holds before: what the window put there where the field takes it (a shift within the
            // page's room, the page shown), else a value of the kind.
            box->setText(start);
            const QString before = box->text();
            if (paste)
                PasteInto(box, text);
            else
                TypeInto(box, text);
            const QString entered = box->text();
            QString expected = entered;
            const QString why = EntryRefusal(*kind, kName, expected, declared.maxBytes, declared.rule);
            const qsizetype shown = warnings.size();
            Leave(box);
            const std::string what =
                QStringLiteral("%1 %2 '%3'").arg(where, paste ? QStringLiteral("pasted") : QStringLiteral("typed"), text)
                    .toStdString();
            ExpectKindRefuses(*kind, entered, why, what);
            // A field may take less than it declares where its bounds move with the window (a shift within the
            // page's room): it then refuses as any refusal does, the box as it was and the reason said once, naming
            // the bounds it has now, and the text lies outside them. Any other refusal of a text the kind takes
            // fails: a field that refuses everything would otherwise pass.
            const bool refusedNarrower = why.isEmpty() && warnings.size() == shown + 1 && box->text() == before &&
                                         OutsideBoundsSaid(warnings.back(), expected);
            if (why.isEmpty() && !refusedNarrower) {
                EXPECT_PRED3(ShowsAs, *kind, box->text(), expected) << what;
                EXPECT_EQ(warnings.size(), shown) << what;
            } else if (!refusedNarrower) {
                EXPECT_EQ(box->text(), before) << what;
                EXPECT_EQ(warnings.size(), shown + 1) << what;
                // A field whose bounds move with the window names them in the first line; what follows is the kind's.
                const auto narrowerReason = [&why](const QString &said) {
                    return !why.section(QLatin1Char('\n'), 1).isEmpty() &&
                           IsTheKindsReason(said.section(QLatin1Char('\n'), 1), why.section(QLatin1Char('\n'), 1));
                };
                if (warnings.size() > shown) {
                    EXPECT_TRUE(IsTheKindsReason(warnings.back(), why) || narrowerReason(warnings.back()))
                        << what << ": " << warnings.back().toStdString();
                }
            }
            ++entries;
        }
    }
    return entries;
}

// The texts of the table into a text cell of KIND and MAXBYTES: typed into its editor and pasted there (where the grid
// opens one), pasted on the grid (a text without a tab or a line end, which would go on to the next cell), and the
// empty text by Delete. The grid must be shown. The number of entries made.
inline int WalkTextCell(platform::Grid &grid, int col, int row, EntryKind kind, int maxBytes, const QString &where,
                        const QStringList &warnings)
{
    const QString taken = TakenValue(kind);
    enum Path { Typed, PastedInEditor, Pasted, Deleted };
    int entries = 0;
    for (const TextCase &c : TextCases(kind, maxBytes)) {
        for (Path path : {Typed, PastedInEditor, Pasted, Deleted}) {
            if ((path == Typed && !c.typed) || (path == Deleted && !c.text.isEmpty()) ||
                (path == Pasted && (c.text.isEmpty() || c.text.contains(QLatin1Char('\t')) ||
                                    c.text.contains(QLatin1Char('\n')))))
                continue;
            if ((path == Typed || path == PastedInEditor) && !grid.isVisible())
                continue;
            grid.pasteTextAt(col, row, taken);
            const QString before = grid.cells(col, row);
            grid.setCurrentCell(col, row);
            const qsizetype shown = warnings.size();
            if (path == Typed || path == PastedInEditor) {
                gridinput::type(grid, QStringLiteral("x"));
                QLineEdit *editor = gridinput::editor(grid);
                if (!editor)
                    continue; // the grid takes no typing in its mode: pasted below
                if (path == Typed)
                    TypeInto(editor, c.text);
                else
                    PasteInto(editor, c.text);
                grid.endEdit();
                QApplication::processEvents();
            } else if (path == Pasted) {
                grid.pasteTextAt(col, row, c.text);
            } else {
                grid.deleteSelection();
            }
            const std::string what =
                QStringLiteral("%1 path %2 '%3'").arg(where).arg(int(path)).arg(ValueForTest(c.text)).toStdString();
            if (c.kept.isNull()) {
                EXPECT_EQ(grid.cells(col, row), before) << what;
                if (path == Typed || path == PastedInEditor)
                    ExpectTextRefused(c, warnings, shown, what);
                else
                    EXPECT_GE(warnings.size(), shown + 1) << what;
            } else {
                EXPECT_EQ(grid.cells(col, row), c.kept) << what;
                EXPECT_EQ(warnings.size(), shown) << what;
            }
            ++entries;
        }
    }
    grid.pasteTextAt(col, row, taken);
    return entries;
}

// The hostile texts of the cell's kind, typed into its editor (where the grid opens one), pasted, and the empty text
// by Delete and cut (a text cell: the table of TextCases). The grid must be shown. The number of entries made; none
// when the cell names no kind.
inline int WalkCell(platform::Grid &grid, int col, int row, const QString &where, const QStringList &warnings)
{
    const std::optional<platform::NumberRule> rule = DeclaredRuleOf(grid, col, row);
    const std::optional<EntryKind> kind = rule ? KindOfRule(*rule) : std::nullopt;
    if (!kind)
        return 0;
    if (RuleOf(*kind).text)
        return WalkTextCell(grid, col, row, *kind, DeclaredMaxBytesOf(grid, col, row), where, warnings);
    const QString taken = TakenValue(*kind);
    enum Path { Typed, Pasted, Deleted, Cut };
    int entries = 0;
    for (const QString &text : HostileTexts(*kind)) {
        for (Path path : {Typed, Pasted, Deleted, Cut}) {
            if ((path == Deleted || path == Cut) && !text.isEmpty())
                continue;
            // A pasted tab or line end goes on to the next cell: the paste holds the text of one cell. An empty
            // paste pastes nothing: Delete empties a cell.
            if (path == Pasted &&
                (text.isEmpty() || text.contains(QLatin1Char('\t')) || text.contains(QLatin1Char('\n'))))
                continue;
            // The value before the entry goes in as a person's paste does, so that the window holds it too; the
            // cell then shows it in the window's form.
            if (path == Typed && !grid.isVisible())
                continue; // a grid no one sees takes no typing
            grid.pasteTextAt(col, row, taken);
            const QString before = grid.cells(col, row);
            grid.setCurrentCell(col, row);
            QString entered = text;
            const qsizetype shown = warnings.size();
            if (path == Typed) {
                gridinput::type(grid, QStringLiteral("x"));
                QLineEdit *editor = gridinput::editor(grid);
                if (!editor)
                    continue; // the grid takes no typing in its mode: pasted below
                TypeInto(editor, text);
                entered = editor->text();
                // Ended as a click elsewhere ends it: Enter is a command of its own in several windows (計算).
                grid.endEdit();
                QApplication::processEvents();
            } else if (path == Pasted) {
                grid.pasteTextAt(col, row, text);
            } else if (path == Deleted) {
                grid.deleteSelection();
            } else {
                grid.cutSelectionToClipboard();
            }
            QString expected = entered;
            const QString why = EntryRefusal(*kind, kName, expected, 0, *rule);
            const std::string what = QStringLiteral("%1 path %2 '%3'").arg(where).arg(int(path)).arg(text).toStdString();
            ExpectKindRefuses(*kind, entered, why, what);
            if (why.isEmpty()) {
                EXPECT_PRED3(ShowsAs, *kind, grid.cells(col, row), expected) << what;
                EXPECT_EQ(warnings.size(), shown) << what;
            } else {
                EXPECT_PRED3(ShowsAs, *kind, grid.cells(col, row), before) << what;
                EXPECT_GE(warnings.size(), shown + 1) << what;
                // Typed, the cell says the kind's reason; a paste or a Delete names what it left out.
                if (path == Typed && warnings.size() > shown) {
                    EXPECT_TRUE(IsTheKindsReason(warnings[shown], why)) << what << ": " << warnings[shown].toStdString();
                }
            }
            ++entries;
        }
    }
    grid.pasteTextAt(col, row, taken);
    return entries;
}

} // namespace entrywalk
