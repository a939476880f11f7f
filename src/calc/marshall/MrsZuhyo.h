#pragma once
#include <array>
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "graph/GraphTypes.h"

struct TIPData;
namespace graph {
class GraphModel;
}
namespace platform {
class PageCanvas;
}

// The Marshall result charts without their window: the chart data table IMrsZuhyo.IMrsZuhyoData, the six charts
// (density, air voids, saturation, stability, flow, S/F against the asphalt content), the recalculation of one
// asphalt content's values, the property ranges with the common range and its centre (the set asphalt content),
// and the range diagram. The result chart window, the chart simulations and the Marshall reports share it.

constexpr int kMrsCharts = 6;

// The chart's cell in a row of the chart data table (9 density, 11 voids, 13 saturation, 14 stability, 15 flow,
// 16 S/F); the mask its values are stored with ("0.000", "0.0", "0.0", "0.00", "0", "0.00") and the format a
// recalculated value is shown with ("%1.3f" …); its name as the range rows and the enlarged chart show it.
int MrsZuhyoCell(int chart);
QString MrsZuhyoMask(int chart);
QString MrsZuhyoFormat(int chart);
QString MrsPropertyName(int chart);

// Whether a criterion text bounds the property at all: not blank, and not open on both sides.
bool MrsKijunHasBound(const QString &kijun);

// The criteria IKijun from the mixture specification (first eight characters of Kikakuti2), and measured rows 0..8
// from the Marshall blocks 0..8: asphalt content, density, theoretical density, voids, saturation, stability,
// flow and the mean of the specimens' S/F texts (empty when no specimen has one). Returns the number of rows whose
// asphalt content is above 0: the points of the charts, taken from the first rows. Contents that do not rise from
// row to row (MrsContentsNotRising) give no points: 0 is returned and *why says which.
int MrsZuhyoSetMeasured(TIPData &d, QString *why = nullptr);

// A value of the chart data table's measured rows that the user typed over what the Marshall blocks give (the
// table's values are typed, and voids or density computed from each other, at the chart window): row (content 0..8)
// and cell, as stored and as the blocks give it now.
struct TMrsZuhyoOwnValue {
    int row = 0;
    int cell = 0;
    QString content;
    QString stored;
    QString now;
    // "5.0％の安定度 9.99"-like, with the stored or the present value.
    QString text(bool storedOne) const;
};
// The values of the chart properties the table holds other than the blocks give, while every row's asphalt content
// and theoretical density are still the blocks': the values typed at the chart window, which MrsZuhyoSetMeasured
// would replace. Empty where the contents or theoretical densities moved (the table is then of another test).
std::vector<TMrsZuhyoOwnValue> MrsZuhyoOwnValues(const TIPData &d);

// The curves kept in the chart data table (the curve rows) were drawn through the measured points kept beside them
// (the measured rows as the window last stored them). Before the measured rows are rebuilt from the Marshall blocks,
// the kept curve of every chart whose points the blocks now give differently is dropped (its curve cells emptied),
// so that the chart is drawn through its points as they are; a changed asphalt content or theoretical density moves
// every chart. Values are compared in the chart's stored format, a blank and 0 alike (older files stored a blank
// value as 0). Returns the names of the charts that had a curve kept and lost it.
QStringList MrsZuhyoDropStaleCurves(TIPData &d);
// The line the chart window shows after MrsZuhyoDropStaleCurves dropped these charts' curves; empty for none.
QString MrsZuhyoRedrawnText(const QStringList &charts);

// The manual Y range of chart g from the record (IMrsGraphYRangeCheck and the two texts).
void MrsZuhyoYRange(graph::GraphModel &chart, const TIPData &d, int g);

// Chart g from the chart data table: a point for each of the first n asphalt contents whose value is there (a blank
// value gives no point: GraphModel::SetPoints; PointSource says which content each point is), PVal the measured
// values, TVal the curve points kept in the curve rows (the measured value where none is kept; for stability, flow
// and S/F also where the kept one is negative), the criterion band of IKijun[g], the manual Y range; OverRange is
// left to the caller (off). Contents of the table that do not rise (ContentsNotRising) give no points; nor does a
// density, voids or saturation no mix can have (MrsZuhyoFiguresImpossible).
void MrsZuhyoFillChart(graph::GraphModel &chart, const TIPData &d, int g, int n);

// The volumetric figures of one asphalt content that a value grid forms from one another (the chart window's, the
// chart-method simulation's), judged by the rules of VolumetricRules before any is shown or charted: the
// theoretical maximum density (0: none) and the density (typed, or formed from the voids: `entries` names them) are
// densities a mix can have, the density not above the theoretical one, the voids 0 to 100 %, an asphalt density
// entered (0: none) one an asphalt can have, the saturation 0 to 100 %. A figure not known is not judged.
struct MrsContentFigures {
    QString why;            // the first that cannot be, naming the content ("アスファルト量 5.0％："); empty when none
    bool volumetric = true; // the density and the voids can be shown
    bool saturation = true; // the saturation can be shown
};
MrsContentFigures MrsJudgeContentFigures(const QString &content, double theoretical, std::optional<double> density,
                                         std::optional<double> voids, double asphaltDensity,
                                         std::optional<double> saturation, const QString &entries = {});
// The same for the figures as a grid shows them: a blank text, and a density of 0, are not known.
MrsContentFigures MrsJudgeContentTexts(const QString &content, double theoretical, const QString &density,
                                       const QString &voids, const QString &saturation, double asphaltDensity,
                                       const QString &entries = {});
// A column of the chart window's value grid (as MrsZuhyoReCalc takes it) as it stands, with gb the asphalt density
// (0 or blank: none): what the charts may take of it.
MrsContentFigures MrsJudgeColumn(const std::array<QString, 8> &column, const QString &gb);

// Why the contents of the first n rows of the chart data table do not rise (ContentsNotRising), over which the
// charts and their ranges are formed, or an empty row comes before a content (ContentsLeaveAGap); empty when
// neither.
QString MrsZuhyoContentsNotRising(const TIPData &d, int n);

// Why a measured row among the first n of the chart data table holds a density, voids or saturation no mix can
// have (MrsJudgeContentTexts; the first such row), which MrsZuhyoFillChart leaves out; empty when none does.
QString MrsZuhyoFiguresImpossible(const TIPData &d, int n);
// Whether chart `chart` (0 density .. 5 S/F) leaves out the figure of a content judged `f`.
bool MrsZuhyoLeftOut(const MrsContentFigures &f, int chart);

// One asphalt content's column of the value grid (rows 0 content, 1 theoretical density, 2 density, 3 voids,
// 4 saturation, 5 stability, 6 flow, 7 S/F) after an edit of `row`: row 3 recomputes the voids from the density,
// row 4 the density from the voids (each stays as typed without what it is computed from); then the saturation
// and S/F follow, with gb the asphalt density. Rows 0 and 1 stay. What cannot be computed (a blank it needs, an
// asphalt density of 0, a division by 0) is left blank, never 0: a blank is no point on the charts. A figure formed
// from one no mix can have (MrsJudgeContentFigures) is left blank too, and *why says why; the entry typed stays as
// typed (the charts leave it out: MrsJudgeColumn).
std::array<QString, 8> MrsZuhyoReCalc(const std::array<QString, 8> &column, int row, const QString &gb,
                                      QString *why = nullptr);

// The range of one property: its criterion and the range its curve found (RangeX[1] lower, RangeX[0] upper).
struct TMrsRangeInput {
    QString kijun;
    double lower = 0;
    double upper = 0;
};

// The property ranges and their common range. A property without a bound takes no part (its row keeps what it
// showed: used false). Range ends are rounded to 0.05 with the setting MrsKyotsuhaniketa "true". With no property
// the common range stays -1e12 .. 1e12, which is no range at all: its texts and the centre are then empty
// (anyCriterion false), never the open ends or a centre of 0. A property whose curve never enters its band (range
// 0 .. 0) has no range (its row's texts are empty) and leaves no common range: forward is false and why names it.
// So do ranges that do not overlap (why names the two properties). Without a common range its texts and the centre
// are empty, beside the reason: no range is shown where there is none, and no set content is taken from it.
struct TMrsKyotsuHani {
    struct Row {
        bool used = false;
        QString lower; // "%1.2f"
        QString upper;
    };
    std::vector<Row> rows;
    double lower = -1e12;
    double upper = 1e12;
    QString lowerText; // "%1.2f"
    QString upperText;
    double center = 0;   // the centre of the two texts, to two decimals
    QString centerBox;   // "4.9(4.94)"
    QString centerValue; // "4.9": the set asphalt content
    bool forward = true; // there is a common range: every bounded property has a range and they overlap
    QString why;         // when forward is false: why there is none, naming the properties
    bool anyCriterion = false; // some property has a bounded criterion
};
TMrsKyotsuHani MrsKyotsuHani(const std::vector<TMrsRangeInput> &ranges);
// The same for the six charts as they were last drawn, with the criteria texts.
TMrsKyotsuHani MrsKyotsuHani(const std::array<const graph::GraphModel *, kMrsCharts> &charts,
                             const std::array<QString, kMrsCharts> &kijun);

// The range diagram of the six charts into rt over the tested asphalt contents (in order): a row per property
// with the bar of its range (properties with a bound and a range only), the common row with the bar where the
// curve ranges overlap (none where they do not), the contents as vertical lines labelled below, and with
// MrsKyotsuhaniHyouji "true" triangles at ends that stay open at the tested contents. Colours from GraphColorMrs
// and GraphColorMrsRange; the canvas's brush colour is restored.
void DrawMrsRangeDiagram(platform::PageCanvas &cv, const graph::TRect &rt,
                         const std::array<const graph::GraphModel *, kMrsCharts> &charts,
                         const std::array<QString, kMrsCharts> &kijun, const std::vector<double> &contents);
