#include "platform/StoredText.h"

#include <QStringList>

#include "platform/Cp932.h"
#include "platform/NumberInput.h"

namespace platform {

bool HasControlCharacter(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Control)
            return true;
    return false;
}

QString CharactersNotHeld(const QString &text)
{
    if (cp932::holds(text))
        return {};
    QStringList shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const QString one = text.mid(i, pair ? 2 : 1);
        if (pair)
            ++i;
        if (cp932::holds(one))
            continue;
        // A look-alike of a character the code page holds ("〜", "¥") is taken as that one ("～", "￥").
        const QString back = cp932::decode(cp932::encode(cp932::lookAlikesHeld(one)));
        // Half a character (a lone surrogate, or the replacement a file reader put in its place) shows nothing:
        // it is named by its code. One the code page holds only as another is named with the one it becomes.
        const bool half = one.size() == 1 && (one.at(0).isSurrogate() || one.at(0) == QChar::ReplacementCharacter);
        const QString quoted = half ? QStringLiteral("文字の欠け U+%1").arg(QString::number(one.at(0).unicode(), 16).toUpper())
                               : back == QLatin1String("?") ? QStringLiteral("「%1」").arg(one)
                                                             : QStringLiteral("「%1」（記録すると「%2」）").arg(one, back);
        if (!shown.contains(quoted))
            shown << quoted;
    }
    // Characters each held alone that read back as others together (bytes kept by a reader, then joined).
    if (shown.isEmpty())
        shown << QStringLiteral("「%1」").arg(ValueForMessage(text));
    return shown.join(QLatin1Char(' '));
}

QString BytesNotRead(const QString &text)
{
    QStringList bytes;
    for (const QChar c : text)
        if (cp932::isByteKept(c.unicode()))
            bytes << QStringLiteral("0x%1").arg(cp932::keptByte(c.unicode()), 2, 16, QLatin1Char('0')).toUpper().replace(QLatin1String("0X"), QLatin1String("0x"));
    return bytes.join(QLatin1Char(' '));
}

bool HasStrayControlCharacter(const QString &text)
{
    for (const QChar c : text)
        if (c != QLatin1Char('\t') && c != QLatin1Char('\r') && c != QLatin1Char('\n') &&
            (c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Control))
            return true;
    return false;
}

QString StoredTextRefusal(const QString &text, int maxBytes, const QString &what)
{
    const QString place = what.isEmpty() ? QStringLiteral("「%1」").arg(ValueForMessage(text)) : what;
    if (HasStrayControlCharacter(text))
        return QStringLiteral("%1に制御文字は使えません。").arg(place);
    if (const QString notHeld = CharactersNotHeld(text); !notHeld.isEmpty())
        return QStringLiteral("%1に保存できない文字があります: %2\nこの文字を使わずに入力してください。").arg(place, notHeld);

    const auto bytes = cp932::encode(text).size();
    if (bytes > maxBytes)
        return QStringLiteral("%1が長すぎます。半角%2文字（全角%3文字）までで入力してください（いまは半角%4文字分）。")
            .arg(place)
            .arg(maxBytes)
            .arg(maxBytes / 2)
            .arg(bytes);
    return {};
}

void RequireStoredText(const QString &text, int maxBytes, const QString &what)
{
    if (const QString why = StoredTextRefusal(text, maxBytes, what); !why.isEmpty())
        throw StoredTextError(why);
}

namespace {
thread_local ReadingStoredTexts *innermost = nullptr;
} // namespace

ReadingStoredTexts::ReadingStoredTexts(Told told) : told_(std::move(told)), outer_(innermost) { innermost = this; }

ReadingStoredTexts::~ReadingStoredTexts() { innermost = outer_; }

bool ReadingStoredTexts::active() { return innermost != nullptr; }

QString ReadingStoredTexts::noteOf(const Change &change, const QString &place)
{
    QStringList said;
    if (change.number)
        said << QStringLiteral("%1の「%2」は記録できる%3バイトに収まらないため、数値「%4」として読み込みました。")
                    .arg(place, ValueForMessage(change.text))
                    .arg(change.maxBytes)
                    .arg(change.kept);
    if (change.cut)
        said << QStringLiteral("%1は%2文字（%3バイト）あり、記録できる%4バイトを超えているため、先頭の%5文字だけを読み込みました。")
                    .arg(place)
                    .arg(change.text.size())
                    .arg(cp932::encode(change.text).size())
                    .arg(change.maxBytes)
                    .arg(change.kept.size());
    if (!change.notHeld.isEmpty())
        said << QStringLiteral("%1には記録できない文字（%2）があるため、「%3」として読み込みました。")
                    .arg(place, change.notHeld, ValueForMessage(change.kept));
    return said.join(QLatin1Char('\n'));
}

void ReadingStoredTexts::tell(const Change &change)
{
    if (!innermost)
        return;
    const ReadingStoredTexts *reading = innermost;
    while (reading && !reading->told_)
        reading = reading->outer_;
    if (reading)
        reading->told_(change);
    else
        NoteAfterCommand(noteOf(change, QStringLiteral("「%1」").arg(ValueForMessage(change.text))));
}

} // namespace platform
