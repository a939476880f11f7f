#pragma once
#include <array>
#include <vector>

#include <QString>

#include "graph/GraphTypes.h"

struct TIPData;
struct TISaitenkaryo;
namespace graph {
class ChartCanvas;
class GraphModel;
} // namespace graph
namespace platform {
class TplPrev;
}

// The recycled-additive amount: how much recycling additive brings the aged asphalt of the recycled aggregate back
// to a design property, read off up to five measured points (the block ISaitenkaryo of the mix record).
//
// Three methods (IHouhou):
//   0 "設計針入度"             amount against penetration: a straight line on a logarithmic penetration scale,
//                              computed and drawn by DrawGraph;
//   1 "設計圧裂係数(添加剤量)" amount against indirect tensile coefficient,
//   2 "設計圧裂係数(RC混入率)" mixing ratio of recycled aggregate against the coefficient: both read off the curve
//                              of the chart control (FillCurve / CurveAmount).
// Nothing here keeps state: the window, the design steps and the printed reports call these on the mix record
// at any time, also when the window does not exist.
class TSaitenkaryo {
public:
    // The errors of a method-0 drawing, raised after the parts of the chart that come before them are drawn.
    enum class LineStatus {
        Ok,
        TooFewPoints,   // fewer than two penetrations above 0: nothing of the data is drawn or stored
        DesignNotNumber, // the design penetration is not a number
        SameAmount,     // the two points that fix the line have the same amount: no slope
    };

    // One point of the method-0 chart in chart fractions: x = amount / XMax, y = 0 at penetration 10 and 1 at 250.
    struct Point {
        double amount = 0;
        double penetration = 0;
        double x = 0;
        double y = 0;
    };

    // The method-0 line of a block, worked out once for the computation and the drawing.
    struct Line {
        int XMax = 13;             // the amount axis runs from 0 to XMax
        int n = 0;                 // rows with an amount and a penetration above 0; a blank row is no point
        std::vector<Point> points; // those rows, sorted by amount when n >= 3 (typed order is kept in the record)
        bool hasDesign = false;    // yd was read
        double yd = 0;             // chart level of the design penetration
        double m = 0, b = 0;       // y = m·x + b
        LineStatus status = LineStatus::TooFewPoints;
        QString zeroText;   // penetration at amount 0, "0"
        // The line reaches the design penetration below amount 0: the recovered asphalt is soft enough without any
        // additive, and the amount is 0.0, never less (the read-off alone would be negative).
        bool meetsDesign = false;
        double amount = 0;  // the amount A (the stored one with a hand adjustment)
        double xd = 0;      // A / XMax
        QString amountText; // A with one decimal, as stored
    };

    // The chart level of a penetration (0 for 10, 1 for 250; a penetration of 0 or less counts as log 0).
    static double ChartY(double penetration);

    // The method-0 line of block s; with editflg the amount is the stored ISaiSeiTenkaRyo instead of the read-off.
    static Line ComputeLine(const TISaitenkaryo &s, bool editflg);

    // Method 0 computed and stored without drawing: IZeroChi and ISaiSeiTenkaRyo of s when the line can be formed
    // (otherwise s is left as it was). Returns the status.
    static LineStatus Compute(TISaitenkaryo &s, bool editflg);

    // What the window says beside a method-0 amount of 0.0 that the line gives because the recovered asphalt
    // already meets the design penetration at amount 0 (Line::meetsDesign); empty otherwise.
    static QString MeetsDesignNote(const Line &line);
    // Why the amount (or, with method 2, the mixing ratio) stored in s cannot be: a number below 0 (a hand-typed
    // amount, a mix file of an earlier version), named with this step so that a later step that refuses it says
    // where to mend it. Empty when it can be, and for a text that is no number.
    static QString AmountImpossible(const TISaitenkaryo &s);

    // Draws the method-0 chart of block s into rct of cvs and, when it draws the data and the line can be formed,
    // stores IZeroChi and ISaiSeiTenkaRyo (nothing else). mode 0 frame and data, 1 frame only (nothing stored), 2
    // data only; any other mode acts as 0. editflg: the stored amount is kept (hand adjustment) instead of the
    // read-off. textsClear draws every text without background (the printed sheets).
    // Raises platform::CommandError when the design penetration is not a number (after the frame) or the line has
    // no slope (after the frame and the design level); s is then left as it was. Pen width, font and starting
    // colours are the caller's.
    static void DrawGraph(graph::ChartCanvas &cvs, const graph::TRect &rct, int mode, bool editflg,
                          TISaitenkaryo &s, bool textsClear = false);
    // The same on the page the preview document is building, in its units, every text with a clear brush.
    static void DrawGraph(platform::TplPrev &pl, const graph::TRect &rct, int mode, bool editflg, TISaitenkaryo &s);
    // On the global mix record.
    static void DrawGraph(graph::ChartCanvas &cvs, const graph::TRect &rct, int mode, bool editflg);
    static void DrawGraph(platform::TplPrev &pl, const graph::TRect &rct, int mode, bool editflg);

    // Methods 1 and 2: the chart control's settings for block s (points, design coefficient as the target, the
    // Lagrange or least-squares curve). The points are the rows with both values, in the typed order (a blank
    // value has no point, never one at 0; PointSource says which row each point is); their number is the
    // control's DataCount and is returned.
    static int FillCurve(graph::GraphModel &g, const TISaitenkaryo &s);
    // Methods 1 and 2 without a chart: the amount (or ratio) "0.0" at which the curve first reaches the design
    // coefficient between the first and the last point; with the least-squares curve, atais > 0 and !f1f, atais
    // itself (a hand-typed amount kept). previous when the curve gives nothing above 0; empty when fewer than two
    // rows have both values (no curve, so no amount).
    static QString CurveAmount(const TISaitenkaryo &s, double atais, bool f1f, const QString &previous);

    // Empties the five points, the design value, the amount and the zero-point value of d; the method is kept.
    void ISaitenClear(TIPData &d) const;

    // The last input of a method, kept in the settings: the setting's name (LASTTENKARYODATA, …Ten, …RC), and the
    // 14 fields (row 1 first and second value, row 2 first and second, design value, result, row 3 first and
    // second, an unused field, rows 4 and 5, method index) each followed by "/".
    using LastInput = std::array<QString, 14>;
    static QString LastInputName(int method);
    static QString JoinLastInput(const LastInput &fields);
    // The fields of a stored text; a field the text does not reach (a shorter text, a last piece without its "/")
    // reads as empty.
    static LastInput SplitLastInput(const QString &text);
};

// The shared recycled-additive object of the program.
TSaitenkaryo &Saitenkaryo();
