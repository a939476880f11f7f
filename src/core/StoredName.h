#pragma once
#include <stdexcept>

#include <QString>

// A name the user types that is stored (a register's name, a mix name, a sample name, a file's name) goes into a
// database column and a packed record as CP932 text of a fixed most number of bytes. A character the code page
// lacks would be stored as "?", so two names that differ only there would be taken for one and the first record
// silently replaced; a name longer than its field would be cut in the record or refused by the database with the
// engine's English text. Such names are refused where they are typed, with these checks, and again by every store
// that keys rows by a name (RequireStoredName), so that no path (a window, a file import, a converter) can make one
// record replace another.

// Why name (what the user calls the box, e.g. "混合物名") cannot be stored in a field of maxBytes CP932 bytes, or ""
// when it can. The message names the characters the code page lacks, or the most and the present length.
QString StoredNameRefusal(const QString &what, const QString &name, int maxBytes);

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

// The characters of text that CP932 cannot hold (each once, in the order they first appear).
QString CharactersOutsideCp932(const QString &text);

// The most CP932 bytes a VARCHAR(length) column of the databases holds: their character set SJIS_0208 allows two
// bytes for each character of the declared length, whatever the characters are.
constexpr int VarcharBytes(int length) { return 2 * length; }
