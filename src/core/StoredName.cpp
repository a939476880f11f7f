#include "core/StoredName.h"

#include <QStringView>

#include "platform/Cp932.h"
#include "platform/Dialogs.h"
#include "platform/StoredText.h"

QString CharactersOutsideCp932(const QString &text)
{
    QString outside;
    for (const char32_t c : text.toUcs4()) {
        const QString one = QString::fromUcs4(&c, 1);
        // A character is held when it comes back from its bytes as itself; one the code page lacks comes back as
        // "?" (and a few that only resemble a CP932 character come back as that character).
        if (platform::cp932::decode(platform::cp932::encode(one)) != one && !outside.contains(one))
            outside += one;
    }
    return outside;
}

namespace {

// The blanks a name loses at its ends.
bool IsEndBlank(QChar c) { return c.unicode() <= 0x20 || c.unicode() == 0x3000; }

} // namespace

QString StoredNameOf(const QString &typed)
{
    qsizetype first = 0;
    qsizetype last = typed.size();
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
    if (const QString refusal = ControlCharacterRefusal(what, name); !refusal.isEmpty())
        return refusal;
    if (const QString outside = CharactersOutsideCp932(name); !outside.isEmpty()) {
        QStringList shown;
        for (const char32_t c : outside.toUcs4())
            shown << QStringLiteral("「%1」").arg(QString::fromUcs4(&c, 1));
        return QStringLiteral("%1に保存できない文字があります: %2\nこの文字を使わない名前にしてください。")
            .arg(what, shown.join(QStringLiteral(" ")));
    }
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
    return StoredNameOf(typed);
}

void RequireStoredName(const QString &what, const QString &name, int maxBytes)
{
    if (const QString refusal = StoredNameRefusal(what, name, maxBytes); !refusal.isEmpty())
        throw StoredNameError(refusal);
}
