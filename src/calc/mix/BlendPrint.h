#pragma once
#include <functional>

class QWidget;
struct TIPData;

// The "印刷" of the blend windows: the combined gradation page of the blend. The page is drawn by the print area
// above the calculations, which installs its printer at start-up; without one the command does nothing.
enum class TBlendPrintKind {
    Kotuhaigo, // the aggregate blend with its density correction
    SetAs,     // the blend at the set asphalt content
};

using TBlendPrinter = std::function<void(QWidget *parent, const TIPData &d, TBlendPrintKind kind)>;

void SetBlendPrinter(TBlendPrinter printer);
const TBlendPrinter &BlendPrinter();
