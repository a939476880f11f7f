#include "platform/print/TextMetrics.h"

#include <QFontMetricsF>
#include <QHash>

#include "platform/Fonts.h"

namespace platform::textmetrics {
namespace {

QString key(const FontSpec &spec)
{
    return spec.name + QLatin1Char('|') + QString::number(int(spec.bold)) + QString::number(int(spec.italic));
}

const QFontMetricsF &metrics(const FontSpec &spec)
{
    static QHash<QString, QFontMetricsF *> cache;
    const QString k = key(spec);
    auto it = cache.find(k);
    if (it == cache.end())
        it = cache.insert(k, new QFontMetricsF(referenceFont(spec)));
    return **it;
}

double scaleOf(double emHeight) { return emHeight / kReferencePixels; }

} // namespace

QFont referenceFont(const FontSpec &spec)
{
    QFont f(substituteFamily(spec.name));
    f.setPixelSize(kReferencePixels);
    f.setBold(spec.bold);
    f.setItalic(spec.italic);
    f.setUnderline(spec.underline);
    f.setStrikeOut(spec.strikeOut);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

double width(const FontSpec &spec, double emHeight, const QString &text)
{
    if (text.isEmpty() || emHeight <= 0)
        return 0;
    return metrics(spec).horizontalAdvance(text) * scaleOf(emHeight) * spec.widthScale;
}

double height(const FontSpec &spec, double emHeight)
{
    if (emHeight <= 0)
        return 0;
    const QFontMetricsF &m = metrics(spec);
    return (m.ascent() + m.descent()) * scaleOf(emHeight) * spec.heightScale;
}

double ascent(const FontSpec &spec, double emHeight)
{
    if (emHeight <= 0)
        return 0;
    return metrics(spec).ascent() * scaleOf(emHeight) * spec.heightScale;
}

InkExtent inkExtent(const FontSpec &spec, double emHeight, const QString &text)
{
    if (text.trimmed().isEmpty() || emHeight <= 0)
        return {};
    const QFontMetricsF &m = metrics(spec);
    const QRectF tight = m.tightBoundingRect(text);
    const double k = scaleOf(emHeight) * spec.heightScale;
    const double kx = scaleOf(emHeight) * spec.widthScale;
    return {(m.ascent() + tight.top()) * k, (m.ascent() + tight.bottom()) * k, tight.left() * kx, tight.right() * kx};
}

double averageCharWidth(const FontSpec &spec, double emHeight)
{
    if (emHeight <= 0)
        return 0;
    return metrics(spec).averageCharWidth() * scaleOf(emHeight) * spec.widthScale;
}

} // namespace platform::textmetrics
