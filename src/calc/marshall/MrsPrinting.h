#pragma once
#include <functional>

// The Marshall sheets the Marshall windows print. The print frame, which sits above the calculation windows,
// installs the printer at start-up; without one the windows' "印刷" does nothing.
enum class TMrsSheet {
    Itiran,   // "マーシャル安定度試験結果一覧表" of the design series (one or two pages)
    SetteiAs, // the Marshall properties at the set asphalt content
    Plant,    // the plant trial-mix Marshall sheet
    Kekka,    // the Marshall result block with the six charts and the range diagram
    Simulation, // the numeric simulation's name and its 13 blocks of ranges (drawn from MRsSimData)
};

// Runs the print loop of a sheet: the print settings dialog again and again, each print or preview drawn from the
// mix record (the simulation sheet: from the simulation settings) after copyFromForm has stored the window into it.
using TMrsSheetPrinter = std::function<void(TMrsSheet sheet, const std::function<void()> &copyFromForm)>;

void SetMrsSheetPrinter(TMrsSheetPrinter printer);
const TMrsSheetPrinter &MrsSheetPrinter();
