#pragma once
#include <QFont>
#include <QString>

#include "platform/print/PageTypes.h"

// Text measurement of the print layer, independent of any device: a font is measured once at a large reference
// size and scaled linearly, so that widths are the same on the preview, the printer and in PDF, and fractional font
// sizes measure as they draw.
namespace platform::textmetrics {

// The pixel size at which fonts are measured and drawn before scaling.
constexpr int kReferencePixels = 1000;

// The Qt font (IPA family, reference pixel size, no hinting) that draws spec.
QFont referenceFont(const FontSpec &spec);

// Extents in canvas units for a font whose em height is emHeight canvas units (widthScale and heightScale of the
// spec applied).
double width(const FontSpec &spec, double emHeight, const QString &text);
double height(const FontSpec &spec, double emHeight); // line height: ascent + descent
double ascent(const FontSpec &spec, double emHeight);
double averageCharWidth(const FontSpec &spec, double emHeight);

} // namespace platform::textmetrics
