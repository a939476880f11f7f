#pragma once
#include <stdexcept>

#include <QString>

#include "platform/StoredText.h"

// A name the user types that is stored (a register's name, a mix name, a sample name, a file's name) goes into a
// database column and a packed record as CP932 text of a fixed most number of bytes. A character the code page
// lacks would be stored as "?", so two names that differ only there would be taken for one and the first record
// silently replaced; a name longer than its field would be cut in the record or refused by the database with the
// engine's English text. Such names are refused where they are typed, with these checks, and again by every store
// that keys rows by a name (RequireStoredName), so that no path (a window, a file import, a converter) can make one
// record replace another.

// The one rule of every name the program stores (a mix, a plant, the company, a register's record, a LEAB
// simulation, a sample, a project): the name is what the user sees, so
// - the blanks at its ends are not part of it: the half-width ones (and the other characters up to U+0020 a paste
//   brings along, as the toolkit's Trim) and the full-width space U+3000 - "MIX9 " is MIX9 and "P2　" is P2, one
//   record, one row, one file, and the box shows the name stored;
// - a character the code page lacks but holds one that looks the same is that one (platform::cp932::lookAlikesHeld):
//   "ｽﾄｱｽ60〜80" is ｽﾄｱｽ60～80, as the box shows it once typed;
// - a name of blanks alone is no name, and a control character inside it (a tab, a line feed a paste brings) is
//   refused: it would break the lines and titles that show the name;
// - storing it over a record of the same name asks first (each store's own question).
// StoredNameOf gives the name as stored; TypedNameRefusal / CheckTypedName refuse what cannot be stored.

// The name typed, as it is compared, stored and made a file name: without the blanks at its ends, each look-alike
// of a character the code page lacks as the character it holds.
QString StoredNameOf(const QString &typed);

// Whether text holds a control character (a tab, a line feed, DEL …): the rule of every stored text.
using platform::HasControlCharacter;
// Why the name typed as what cannot be stored for a control character in it, or "" when it holds none: for a name
// that is stored as the text it is, with no field of its own to fit (the company's name in the company file).
QString ControlCharacterRefusal(const QString &what, const QString &name);

// Why name (what the user calls the box, e.g. "混合物名") cannot be stored in a field of maxBytes CP932 bytes, or ""
// when it can: a control character in it; characters the code page lacks or holds only as others (named,
// platform::CharactersNotHeld); more bytes than the field holds
// (the most and the present length). An empty name passes here (a store says so in its own words).
QString StoredNameRefusal(const QString &what, const QString &name, int maxBytes);

// Why the name typed into the box what cannot be stored under the rule above, or "" when it can: the name as stored
// (StoredNameOf) is blank ("…を入力してください。"), or StoredNameRefusal refuses it.
QString TypedNameRefusal(const QString &what, const QString &typed, int maxBytes);

// The same, showing the refusal as a warning: the name as stored when it can be, else a null string.
QString CheckTypedName(const QString &what, const QString &typed, int maxBytes);

// The same, showing the refusal as a warning; true when name can be stored.
bool CheckStoredName(const QString &what, const QString &name, int maxBytes);

// The refusal of a name by a store: its message is StoredNameRefusal's.
class StoredNameError : public std::runtime_error {
public:
    explicit StoredNameError(const QString &message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString &message() const { return message_; }

private:
    QString message_;
};

// The check of the name that keys a store's rows, made by the store itself before anything is asked or written:
// raises StoredNameError when name cannot be stored in a field of maxBytes CP932 bytes. The command guard shows it.
void RequireStoredName(const QString &what, const QString &name, int maxBytes);

// The most CP932 bytes a VARCHAR(length) column of the databases holds: their character set SJIS_0208 allows two
// bytes for each character of the declared length, whatever the characters are.
constexpr int VarcharBytes(int length) { return 2 * length; }
