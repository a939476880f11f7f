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

// The extent the glyphs of text ink, from the font's outlines: top and bottom below the top of its line box (the
// leading and the glyphs' empty room above and below left out), left and right from the start of its advance (the
// side bearings left out). All 0 for a text that inks nothing.
struct InkExtent {
    double top = 0;
    double bottom = 0;
    double left = 0;
    double right = 0;
};
InkExtent inkExtent(const FontSpec &spec, double emHeight, const QString &text);

} // namespace platform::textmetrics
