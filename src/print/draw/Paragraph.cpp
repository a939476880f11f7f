#include "print/draw/Paragraph.h"

#include <algorithm>
#include <cmath>

namespace print {

namespace {

// Characters a line does not begin with, and those it does not end with.
bool closing(QChar c)
{
    static const QString set = QStringLiteral("、。，．・：；？！）」』】〕］｝〉》’”ー～％)]}.,:;?!%");
    return set.contains(c);
}
bool opening(QChar c)
{
    static const QString set = QStringLiteral("（「『【〔［｛〈《‘“([{");
    return set.contains(c);
}
// A character of a run that stays whole: letters, digits and what joins them in a number or a name.
bool word(QChar c)
{
    return c.unicode() < 0x80 && (c.isLetterOrNumber() || c == QLatin1Char('.') || c == QLatin1Char('-') ||
                                  c == QLatin1Char('_') || c == QLatin1Char('/'));
}

// The text cut into pieces no line break falls inside: a run of letters and digits, or one character, with the
// closing punctuation after it and the opening brackets before it.
QStringList pieces(const QString &text)
{
    QStringList out;
    QString pending; // opening brackets waiting for what follows them
    for (int i = 0; i < text.size();) {
        if (opening(text[i])) {
            pending += text[i++];
            continue;
        }
        if (closing(text[i]) && pending.isEmpty() && !out.isEmpty()) {
            out.back() += text[i++];
            continue;
        }
        int j = i + 1;
        if (word(text[i]))
            while (j < text.size() && word(text[j]))
                ++j;
        out << pending + text.mid(i, j - i);
        pending.clear();
        i = j;
    }
    if (!pending.isEmpty())
        out << pending;
    return out;
}

} // namespace

double ParagraphMeasure(float x1, float x2) { return std::max(0.0, double(x2 - x1) - 0.03); }

QStringList BreakParagraph(CmSurface &S, const QString &text, const QString &indent, double width)
{
    QStringList lines;
    QString line;
    bool fresh = true; // the line holds no more than its indent
    const auto fits = [&](const QString &s) { return S.textWidth(s) <= width; };
    const auto next = [&] {
        lines << line;
        line = indent;
        fresh = true;
    };
    for (const QString &piece : pieces(text)) {
        if (!fresh && !fits(line + piece))
            next();
        if (fits(line + piece)) {
            line += piece;
            fresh = false;
            continue;
        }
        // A piece wider than a line of its own: broken between its characters.
        for (const QChar c : piece) {
            if (!fresh && !fits(line + c))
                next();
            line += c;
            fresh = false;
        }
    }
    if (!fresh || lines.isEmpty())
        lines << line;
    return lines;
}

int DrawParagraph(CmSurface &S, const QStringList &lines, const QString &indent, float x1, float x2, float y,
                  float height, float pitch, int maxLines, double minPoints)
{
    const double width = ParagraphMeasure(x1, x2);
    const double points = S.fontSize();
    QStringList set = lines;
    if (std::any_of(lines.begin(), lines.end(), [&](const QString &l) { return S.textWidth(l) > width; })) {
        QString text;
        for (int i = 0; i < lines.size(); ++i)
            text += i > 0 && lines[i].startsWith(indent) ? lines[i].mid(indent.size()) : lines[i];
        double size = points;
        for (;;) {
            S.setFontSize(size);
            set = BreakParagraph(S, text, indent, width);
            if (set.size() <= maxLines || size <= minPoints)
                break;
            size = std::max(minPoints, size - 0.5);
        }
        // What follows the paragraph stands below its last line: a text that needs more lines even at minPoints
        // stops there, its last line ending with "…" where it is cut.
        if (maxLines > 0 && set.size() > maxLines) {
            set = set.mid(0, maxLines);
            QString &last = set.last();
            const QString mark = QStringLiteral("…");
            while (!last.isEmpty() && S.textWidth(last + mark) > width)
                last.chop(1);
            last += mark;
        }
    }
    for (int i = 0; i < set.size(); ++i)
        S.textCellFit(set[i], 0, x1, y + float(i) * pitch, x2, y + float(i) * pitch + height, 0);
    S.setFontSize(points);
    return int(set.size());
}

double CommonLineSize(CmSurface &S, const QStringList &lines, double width, double minPoints)
{
    double size = S.fontSize();
    for (const QString &l : lines)
        if (!l.isEmpty())
            size = std::min(size, S.shrinkFont(l, width));
    return std::max(size, minPoints);
}

} // namespace print
