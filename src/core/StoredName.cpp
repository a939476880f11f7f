#include "core/StoredName.h"

#include <QStringView>

#include "platform/Cp932.h"
#include "platform/Dialogs.h"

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

QString StoredNameRefusal(const QString &what, const QString &name, int maxBytes)
{
    if (const QString outside = CharactersOutsideCp932(name); !outside.isEmpty()) {
        QStringList shown;
        for (const char32_t c : outside.toUcs4())
            shown << QStringLiteral("「%1」").arg(QString::fromUcs4(&c, 1));
        return QStringLiteral("%1に保存できない文字があります: %2\nこの文字を使わない名前にしてください。")
            .arg(what, shown.join(QStringLiteral(" ")));
    }
    const int bytes = int(platform::cp932::encode(name).size());
    if (bytes > maxBytes)
        return QStringLiteral("%1が長すぎます。半角%2文字（全角%3文字）までで入力してください（いまは半角%4文字分）。")
            .arg(what)
            .arg(maxBytes)
            .arg(maxBytes / 2)
            .arg(bytes);
    return QString();
}

bool CheckStoredName(const QString &what, const QString &name, int maxBytes)
{
    const QString refusal = StoredNameRefusal(what, name, maxBytes);
    if (refusal.isEmpty())
        return true;
    platform::Dialogs::warning(refusal);
    return false;
}

void RequireStoredName(const QString &what, const QString &name, int maxBytes)
{
    if (const QString refusal = StoredNameRefusal(what, name, maxBytes); !refusal.isEmpty())
        throw StoredNameError(refusal);
}
