#pragma once
#include <QString>
#include <algorithm>
#include <functional>
#include <utility>

class QLineEdit;

namespace print {

class TUpDown;

// The shifts of a document on the paper, in millimetres to the right and down (negative: left and up), that keep
// every drawing of its pages on the paper: a shift beyond them puts a frame, a number or a page number past the
// paper's edge.
struct ShiftRoom {
    int minRight = -100, maxRight = 100;
    int minDown = -100, maxDown = 100;
    double right(double mm) const { return std::clamp(mm, double(minRight), double(maxRight)); }
    double down(double mm) const { return std::clamp(mm, double(minDown), double(maxDown)); }
};

// The shifts both rooms take: what keeps two documents on the paper that the same boxes move.
ShiftRoom CommonRoom(const ShiftRoom &a, const ShiftRoom &b);

// How far a stroke's ink reaches beyond the line it is drawn on (cm): half the widest pen the pages draw with, the
// frame pen (0.3 mm on the printed document, a screen pixel of about 0.26 mm on the preview control). A frame at a
// room's edge keeps its whole stroke on the paper.
inline constexpr double kStrokeReachCm = 0.02;

// The room of pages whose drawings reach from left to right and from top to bottom (paper cm, the lines drawn, their
// strokes' ink added here) when unshifted, on paper of the given size (A4 portrait by default), within the boxes'
// ±100 mm: whole millimetres, rounded inwards.
ShiftRoom ShiftRoomOf(double left, double top, double right, double bottom, double paperWidth = 21.0,
                      double paperHeight = 29.7);

// The least and the largest shift a field takes now (the room may follow the open record and the print options).
using ShiftLimits = std::function<std::pair<int, int>()>;

// Makes box the shift field called name that takes the shifts of limits: what a number field takes (a number; a
// whole one when integer; not empty when required), within those limits; a shift beyond them is refused with a
// message that names the field, the shift typed and the least and largest shifts that keep the sheets on the paper.
// A text the program writes into the box is not checked: callers put what they read from a store within the room
// themselves (ShiftRoom::right, ::down), and set the range of the box's up-down.
void SetShiftField(QLineEdit *box, const QString &name, ShiftLimits limits, bool integer = false,
                   bool required = false);

// Why TEXT is refused in the shift field called name taking minMm to maxMm (empty when it is taken).
QString ShiftRefusal(const QString &name, const QString &text, int minMm, int maxMm, bool integer = false,
                     bool required = false);

} // namespace print
