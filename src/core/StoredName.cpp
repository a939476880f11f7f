/*
 * Turns typed names into the form that is stored and explains why a name cannot be stored. Typed
 * text passes through StoredNameOf before StoredNameRefusal judges it, while CheckStoredName and
 * RequireStoredName judge the name exactly as given. A refusal travels as a message text, empty
 * when the name passes, which is returned, shown as a warning or thrown.
 */
#include "core/StoredName.h"

#include <QStringView>

#include "platform/Cp932.h"
#include "platform/Dialogs.h"
#include "platform/StoredText.h"

namespace {

// The blanks a name loses at its ends.
bool IsEndBlank(QChar c) { return c.unicode() <= 0x20 || c.unicode() == 0x3000; }

} // namespace

QString StoredNameOf(const QString &typedText)
{
    // A character the code page lacks but holds one that looks the same is that one ("60〜80" is 60～80): the name
    // is the characters the user sees.
    const QString typed = platform::cp932::lookAlikesHeld(typedText);
    qsizetype first = 0;
    qsizetype last = typed.size();
    // With blanks alone, first reaches last here, the second loop does not run and the result is
    // empty, which TypedNameRefusal reports as a missing entry.
    while (first < last && IsEndBlank(typed.at(first)))
        ++first;
    while (last > first && IsEndBlank(typed.at(last - 1)))
        --last;
    return typed.mid(first, last - first);
}

QString ControlCharacterRefusal(const QString &what, const QString &name)
{
    return HasControlCharacter(name) ? QStringLiteral("%1にタブや改行などの制御文字は使えません。").arg(what) : QString();
}

QString StoredNameRefusal(const QString &what, const QString &name, int maxBytes)
{
    // The order decides which message a name with several problems gets: control characters, then
    // characters not held, then length.
    if (const QString refusal = ControlCharacterRefusal(what, name); !refusal.isEmpty())
        return refusal;
    if (const QString notHeld = platform::CharactersNotHeld(name); !notHeld.isEmpty())
        return QStringLiteral("%1に保存できない文字があります: %2\nこの文字を使わない名前にしてください。").arg(what, notHeld);
    return platform::StoredTextRefusal(name, maxBytes, what);
}

bool CheckStoredName(const QString &what, const QString &name, int maxBytes)
{
    const QString refusal = StoredNameRefusal(what, name, maxBytes);
    if (refusal.isEmpty())
        return true;
    platform::Dialogs::warning(refusal);
    return false;
}

QString TypedNameRefusal(const QString &what, const QString &typed, int maxBytes)
{
    const QString name = StoredNameOf(typed);
    if (name.isEmpty())
        return QStringLiteral("%1を入力してください。").arg(what);
    return StoredNameRefusal(what, name, maxBytes);
}

QString CheckTypedName(const QString &what, const QString &typed, int maxBytes)
{
    if (const QString refusal = TypedNameRefusal(what, typed, maxBytes); !refusal.isEmpty()) {
        platform::Dialogs::warning(refusal);
        return QString();
    }
    // The name cannot be empty here, since TypedNameRefusal refuses a blank one, so an empty
    // result tells the caller it was refused.
    return StoredNameOf(typed);
}

void RequireStoredName(const QString &what, const QString &name, int maxBytes)
{
    if (const QString refusal = StoredNameRefusal(what, name, maxBytes); !refusal.isEmpty())
        throw StoredNameError(refusal);
}
