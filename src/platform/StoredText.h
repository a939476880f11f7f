#pragma once
#include <functional>
#include <stdexcept>

#include <QString>

namespace platform {

// A text is stored in a place of a fixed most number of CP932 bytes: a packed record's text field (ShortStr), a
// text column of a database. Such a place refuses a text it cannot hold whole (longer than the place, a character
// CP932 lacks) and one with a control character no record holds; it never cuts a text and never stores it
// altered. A tab and a line end are the separators of the lists and notes records keep in one field (a memo's
// lines, a row of averages), so the place takes them; a one-line text refuses them where it is typed, by its kind
// (core/EntryKinds). What a file or a database already holds is read as it is (ReadingStoredTexts).

// Whether text holds a control character (a tab, a line feed, DEL, a C1 control …).
bool HasControlCharacter(const QString &text);
// Whether text holds a control character other than the tab, the carriage return and the line feed that separate
// the values and lines of a list.
bool HasStrayControlCharacter(const QString &text);

// The characters of TEXT that CP932 cannot hold as they are, as a message names them: each once, quoted, half of a
// character (a lone surrogate, or the replacement character a file reader puts in its place, which no font shows)
// by its code ("文字の欠け U+D83D"), one the code page holds only as another with the one it would become
// (「〜」（記録すると「～」）, 「¥」（記録すると「\」）); "" when the text comes back from its bytes as itself.
QString CharactersNotHeld(const QString &text);

// The bytes of TEXT that a reader kept as characters of their own because they start no CP932 character
// (cp932::decode), as a message names them ("0x81 0xFD"); "" when none.
QString BytesNotRead(const QString &text);

// Why TEXT cannot be stored in a place of MAXBYTES CP932 bytes called WHAT, or "" when it can: a control character
// other than a list's tab or line end, a character CP932 cannot hold (it would be stored as "?" or as another
// character, CharactersNotHeld), more bytes than
// the place holds (the most and the present length, in half-width and full-width characters). WHAT names the place ("材料名", "列 SIRYOUMEI"); an empty
// WHAT names the text itself.
QString StoredTextRefusal(const QString &text, int maxBytes, const QString &what = {});

// The refusal of a text by the place that would store it: its message is StoredTextRefusal's. Raised by the place
// itself, before anything of the store is written; the command guard shows it.
class StoredTextError : public std::runtime_error {
public:
    explicit StoredTextError(const QString &message)
        : std::runtime_error(message.toStdString()), message_(message)
    {
    }
    const QString &message() const { return message_; }

private:
    QString message_;
};

// Raises StoredTextError when StoredTextRefusal refuses TEXT.
void RequireStoredText(const QString &text, int maxBytes, const QString &what = {});

// While one lives on the thread, the texts set into packed fields are read from a file or a database, not typed:
// they are taken as they are held (a control character included, so that what another program wrote is shown as
// it is). One longer than its field keeps as much of it as the field holds, never half a double-byte character, and
// a character CP932 cannot hold (half a character of a damaged file) is kept as "?", one it holds only as another
// ("〜") as that other ("～"), and a number longer than its field as the number the field holds ("0000000050" as
// "50", "12.3456789" in 8 as "12.34568"): the reader is told in each case
// (Told), so that it says so and a reader never cuts or changes a text without a word. Without a handler the change
// is noted after the command (NoteAfterCommand), naming the text. Readings nest: the innermost reading that has a
// handler is told, so a reader of one part of a file opens a reading of its own and the reader of the whole names
// the file.
class ReadingStoredTexts {
public:
    struct Change {
        QString text;     // as read
        int maxBytes = 0; // the field's length
        QString kept;     // as the field keeps it
        bool cut = false; // longer than the field
        QString notHeld;  // the characters CP932 cannot hold (CharactersNotHeld), kept as "?" or as others
        bool number = false; // a number longer than the field, kept as the number it holds (FitNumberText)
    };
    using Told = std::function<void(const Change &)>;
    explicit ReadingStoredTexts(Told told = {});
    ~ReadingStoredTexts();
    ReadingStoredTexts(const ReadingStoredTexts &) = delete;
    ReadingStoredTexts &operator=(const ReadingStoredTexts &) = delete;

    // Whether a reading lives on this thread.
    static bool active();
    // Tells the innermost reading of a change.
    static void tell(const Change &change);
    // The note a change gives when its reader names the text's place as PLACE ("合材データ「A」の印刷名1").
    static QString noteOf(const Change &change, const QString &place);

private:
    Told told_;
    ReadingStoredTexts *outer_;
};

} // namespace platform
