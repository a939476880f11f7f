/*
 * Draws the printed sheet of one aggregate density and water-absorption test: the ruled form with
 * its labels and formulas, then the record's values over it. The record's Kotuzai and the kind of
 * surface select a layout, whose rows, lines and formula pieces are tables of positions in
 * centimetres that one drawing routine works through. The page loops load each query row into
 * MKData, draw the form, which selects the layout, and then the data at the same coordinates. Font
 * size and pen are state of the surface, so each step sets the ones it needs, and the order of
 * calls shows on paper.
 */
#include "labtests/MitudoKyusuiSheets.h"

#include <cmath>
#include <vector>

#include "core/NumberText.h"
#include "core/SettingsStore.h"
#include "labtests/TMitudoKyusuiShiken.h"
#include "labtests/TestSheetPage.h"
#include "labtests/TestTable.h"
#include "platform/Database.h"
#include "platform/DelphiFormat.h"
#include "platform/StoredText.h"
#include "print/draw/CmSurface.h"

using print::CmSurface;

namespace {

void thickPen(CmSurface &S) { S.setPen(print::PenWeight::Frame); }
void thinPen(CmSurface &S) { S.setPen(print::PenWeight::Light); }

// Writes at whatever font size the surface has at that moment, so a caller sets or shrinks the
// size first.
void mitudoText(CmSurface &S, const QString &s, int mode, float x1, float y1, float x2, float y2)
{
    S.textCellFit(s, mode, x1, y1, x2, y2, 0);
}

// A text with the font first reduced to fit width cm; the size is left as reduced.
void mitudoKyusuiSheetsFitted(CmSurface &S, const QString &s, int mode, float x1, float y1, float x2, float y2, double width)
{
    // The reduction starts from the size in force, so callers set 9, 10 or 20 pt beforehand, and
    // set it again afterwards where the next text must not inherit the smaller size.
    S.setFontSize(S.shrinkFont(s, width));
    mitudoText(S, s, mode, x1, y1, x2, y2);
}

// Table rows are 0.8 cm high and start below the heading at 5.4 cm. Row 10, for instance, runs
// from 5.4 + 0.8 × 9 = 12.6 to 13.4. The fixed y values in the layouts below are multiples or
// halves of this pitch, so a change here must be carried into them.
float rowTop(int r) { return float(5.4 + 0.8 * (r - 1)); } // r from 1
float rowBottom(int r) { return float(5.4 + 0.8 * r); }

// --- the measurement table of each layout -----------------------------------------------------------------------

enum class Unit { None, Gram, Celsius, Density, Percent };

// A null number is what marks an average row; its name and unit are then not read. The pointers
// refer to string literals, which live as long as the program, so copying a row is cheap and
// leaves no ownership question.
struct RowDef {
    const char *number; // nullptr: an average row
    const char *name;
    Unit unit;
};

// A vertical stretch from y1 to y2; drawTable supplies the x.
struct Segment {
    float y1, y2;
};

// A printed formula piece; Size: 9 pt, reduced from 9 pt to fit 1.8 cm, or the size of the piece before.
enum class Size { Nine, Fit, Same };
// The rectangle is given by x1, y1 and x2, y2 in cm, and mode 1 centres the text in it. The
// default fit of 1.8 cm is the width of the formula column, 5.5 to 7.3. Because Size::Same takes
// over the size of the piece before, the order of pieces in a layout matters.
struct Piece {
    const char *text;
    float x1, y1, x2, y2;
    int mode = 1;
    Size size = Size::Nine;
    float fit = 1.8f; // the width a Size::Fit text is reduced to (cm)
};
// The horizontal fraction line between a numerator and its denominator, from x1 to x2 at height y.
struct Bar {
    float x1, x2, y;
};
// The width a denominator of the second fine layout keeps clear of the "×⑦" beside it.
constexpr float kDenominator = 0.84f;

struct Layout {
    std::vector<RowDef> rows;
    std::vector<Segment> dividers; // the divider x 5.5 beside the rows that are not averages
    std::vector<float> thickLines;
    std::vector<Piece> formulas;
    std::vector<Bar> bars;
};

// Stands for an average row in all three layouts; the null number makes the label routine print
// 平均値.
constexpr RowDef kMitudoKyusuiSheetsAverage{nullptr, nullptr, Unit::None};

// The eight rows both fine methods begin with, ending at 11.8 cm. The table is built on the first
// call and shared by reference; each layout copies it before appending its own rows, so the shared
// one stays at eight.
const std::vector<RowDef> &fineFirstRows()
{
    static const std::vector<RowDef> rows{
        {"①", "（フラスコ＋試料）質量", Unit::Gram},
        {"②", "フラスコ質量", Unit::Gram},
        {"③", "試料の表乾質量", Unit::Gram},
        {"④", "（フラスコ＋試料＋水）の質量", Unit::Gram},
        {"⑤", "加えた水の質量", Unit::Gram},
        {"⑥", "水の温度", Unit::Celsius},
        {"⑦", "⑥における水の密度", Unit::Density},
        {"⑧", "表乾密度", Unit::Density},
    };
    return rows;
}

// Seventeen rows, ending at 19.0 cm. Only the density formulas differ by surface: a document puts
// ×⑦ beside the fraction, the control puts it into the numerator, with wider bars to match.
Layout coarseLayout(bool document)
{
    Layout l;
    l.rows = {
        {"①", "表乾試料＋容器質量", Unit::Gram},
        {"②", "容器質量", Unit::Gram},
        {"③", "表乾試料の質量", Unit::Gram},
        {"④", "（かご＋試料）の水中質量", Unit::Gram},
        {"⑤", "かごの水中質量", Unit::Gram},
        {"⑥", "水の温度", Unit::Celsius},
        {"⑦", "⑥における水の密度", Unit::Density},
        {"⑧", "試料の水中質量", Unit::Gram},
        {"⑨", "表乾密度", Unit::Density},
        kMitudoKyusuiSheetsAverage,
        {"⑩", "乾燥後の試料質量", Unit::Gram},
        {"⑪", "かさ密度", Unit::Density},
        kMitudoKyusuiSheetsAverage,
        {"⑫", "見掛密度", Unit::Density},
        kMitudoKyusuiSheetsAverage,
        {"⑬", "吸水率", Unit::Percent},
        kMitudoKyusuiSheetsAverage,
    };
    // The gaps between the segments are the average rows, whose label runs across the divider's
    // place: rows 1 to 9 end at 12.6, the average fills 12.6 to 13.4, and row 11 starts the next
    // segment.
    l.dividers = {{5.4f, 12.6f}, {13.4f, 15.0f}, {15.8f, 16.6f}, {17.4f, 18.2f}};
    // The upper and lower edges of the average rows. The lower edge of the last one, 19.0, is left
    // out because the table frame of the form already draws it.
    l.thickLines = {12.6f, 13.4f, 15.0f, 15.8f, 16.6f, 17.4f, 18.2f};
    l.formulas = {{"①－②", 5.5f, 7.0f, 7.3f, 7.8f}, {"④－⑤", 5.5f, 11.0f, 7.3f, 11.8f}};
    if (document) {
        l.formulas.insert(l.formulas.end(), {
                                                {"③", 5.5f, 11.8f, 6.8f, 12.2f},
                                                {"③－⑧", 5.5f, 12.2f, 6.8f, 12.6f},
                                                {"×⑦", 6.6f, 11.8f, 7.3f, 12.6f},
                                                {"⑩", 5.5f, 14.2f, 6.8f, 14.6f},
                                                {"③－⑧", 5.5f, 14.6f, 6.8f, 15.0f},
                                                {"×⑦", 6.6f, 14.2f, 7.3f, 15.0f},
                                                {"⑩", 5.5f, 15.8f, 6.8f, 16.2f},
                                                {"⑩－⑧", 5.5f, 16.2f, 6.8f, 16.6f},
                                                {"×⑦", 6.6f, 15.8f, 7.3f, 16.6f},
                                            });
        l.bars = {{5.6f, 6.6f, 12.2f}, {5.6f, 6.6f, 14.6f}, {5.6f, 6.6f, 16.2f}};
    } else {
        // The control writes each numerator in one piece over its denominator.
        l.formulas.insert(l.formulas.end(), {
                                                {"③×⑦", 5.5f, 11.8f, 7.3f, 12.2f},
                                                {"③－⑧", 5.5f, 12.2f, 7.3f, 12.6f},
                                                {"⑩×⑦", 5.5f, 14.2f, 7.3f, 14.6f},
                                                {"③－⑧", 5.5f, 14.6f, 7.3f, 15.0f},
                                                {"⑩×⑦", 5.5f, 15.8f, 7.3f, 16.2f},
                                                {"⑩－⑧", 5.5f, 16.2f, 7.3f, 16.6f},
                                            });
        l.bars = {{5.8f, 7.0f, 12.2f}, {5.8f, 7.0f, 14.6f}, {5.8f, 7.0f, 16.2f}};
    }
    // The denominator ⑩ uses Size::Same and so takes the size to which the numerator just before
    // it was reduced; a piece put between the two would change how it prints.
    l.formulas.insert(l.formulas.end(), {
                                            {"(③-⑩)×100", 5.5f, 17.4f, 7.3f, 17.8f, 1, Size::Fit},
                                            {"⑩", 5.5f, 17.8f, 7.3f, 18.2f, 1, Size::Same},
                                        });
    l.bars.push_back({5.6f, 7.2f, 17.8f});
    return l;
}

// Also seventeen rows, so it fits both surfaces. A fraction splits its row in half: surface-dry
// density in row 8 has its numerator from 11.0 to 11.4, the bar at 11.4 and the denominator down
// to 11.8.
Layout fineFirstLayout()
{
    Layout l;
    l.rows = fineFirstRows();
    l.rows.insert(l.rows.end(), {
                                    kMitudoKyusuiSheetsAverage,
                                    {"⑨", "乾燥後の試料質量", Unit::Gram},
                                    {"⑩", "かさ密度", Unit::Density},
                                    kMitudoKyusuiSheetsAverage,
                                    {"⑪", "含水量", Unit::Gram},
                                    {"⑫", "見掛密度", Unit::Density},
                                    kMitudoKyusuiSheetsAverage,
                                    {"⑬", "吸水率", Unit::Percent},
                                    kMitudoKyusuiSheetsAverage,
                                });
    l.dividers = {{5.4f, 11.8f}, {12.6f, 14.2f}, {15.0f, 16.6f}, {17.4f, 18.2f}};
    l.thickLines = {11.8f, 12.6f, 14.2f, 15.0f, 16.6f, 17.4f, 18.2f};
    l.formulas = {
        {"①－②", 5.5f, 7.0f, 7.3f, 7.8f},
        {"④－①", 5.5f, 8.6f, 7.3f, 9.4f},
        {"③", 5.5f, 11.0f, 7.3f, 11.4f},
        {"(Ａ-⑤/⑦)", 5.5f, 11.4f, 7.3f, 11.8f},
        {"⑨", 5.5f, 13.4f, 7.3f, 13.8f},
        {"(Ａ-⑤/⑦)", 5.5f, 13.8f, 7.3f, 14.2f},
        {"③－⑨", 5.5f, 15.0f, 7.3f, 15.8f},
        {"⑨", 5.5f, 15.8f, 7.3f, 16.2f},
        {"(A-⑤/⑦-⑪)", 5.5f, 16.2f, 7.3f, 16.6f, 1, Size::Fit},
        {"⑪", 5.5f, 17.4f, 6.3f, 17.8f},
        {"⑨", 5.5f, 17.8f, 6.3f, 18.2f},
        {"×100", 6.3f, 17.4f, 7.3f, 18.2f, 0},
    };
    l.bars = {{5.8f, 7.0f, 11.4f}, {5.6f, 7.2f, 13.8f}, {5.6f, 7.2f, 16.2f}, {5.6f, 6.2f, 17.8f}};
    return l;
}

// One row more than the others, since this method lists a surface-dry mass ⑨ of its own for the
// drying part. The table ends at 5.4 + 0.8 × 18 = 19.8 cm, which only the document form leaves
// room for, its notes box starting at 20.4 instead of 19.4.
Layout fineSecondLayout()
{
    Layout l;
    l.rows = fineFirstRows();
    l.rows.insert(l.rows.end(), {
                                    kMitudoKyusuiSheetsAverage,
                                    {"⑨", "試料の表乾質量", Unit::Gram},
                                    {"⑩", "乾燥後の試料質量", Unit::Gram},
                                    {"⑪", "かさ密度", Unit::Density},
                                    kMitudoKyusuiSheetsAverage,
                                    {"⑫", "含水量", Unit::Gram},
                                    {"⑬", "見掛密度", Unit::Density},
                                    kMitudoKyusuiSheetsAverage,
                                    {"⑭", "吸水率", Unit::Percent},
                                    kMitudoKyusuiSheetsAverage,
                                });
    l.dividers = {{5.4f, 11.8f}, {12.6f, 15.0f}, {15.8f, 17.4f}, {18.2f, 19.0f}};
    l.thickLines = {11.8f, 12.6f, 15.0f, 15.8f, 17.4f, 18.2f, 19.0f};
    l.formulas = {
        {"①－②", 5.5f, 7.0f, 7.3f, 7.8f},
        {"④－①", 5.5f, 8.6f, 7.3f, 9.4f},
        {"③", 5.5f, 11.0f, 6.8f, 11.4f},
        // A denominator centred at 6.15 cm ends before "×⑦", which starts at 6.58 cm: at 9 pt it would run into it,
        // so it is reduced to 0.84 cm.
        {"(Ａ-⑤)", 5.5f, 11.4f, 6.8f, 11.8f, 1, Size::Fit, kDenominator},
        {"×⑦", 6.5f, 11.0f, 7.3f, 11.8f},
        {"⑩", 5.5f, 14.2f, 6.8f, 14.6f},
        {"(Ａ-⑤)", 5.5f, 14.6f, 6.8f, 15.0f, 1, Size::Fit, kDenominator},
        {"×⑦", 6.5f, 14.2f, 7.3f, 15.0f},
        {"⑨－⑩", 5.5f, 15.8f, 7.3f, 16.6f},
        {"⑩", 5.5f, 16.6f, 6.8f, 17.0f},
        {"(A-⑤-⑫)", 5.5f, 17.0f, 6.8f, 17.4f, 1, Size::Fit, kDenominator},
        {"×⑦", 6.5f, 16.6f, 7.3f, 17.4f, 1, Size::Same},
        {"⑫", 5.5f, 18.2f, 6.3f, 18.6f},
        {"⑩", 5.5f, 18.6f, 6.3f, 19.0f},
        {"×100", 6.3f, 18.2f, 7.3f, 19.0f, 0},
    };
    l.bars = {{5.7f, 6.6f, 11.4f}, {5.7f, 6.6f, 14.6f}, {5.7f, 6.6f, 17.0f}, {5.6f, 6.2f, 18.6f}};
    return l;
}

// The document flag matters to the coarse layout alone. Fine2 leaves the switch and is returned at
// the end, so the function has a result for whatever value it gets.
Layout layoutOf(MitudoSheetLayout kind, bool document)
{
    switch (kind) {
    case MitudoSheetLayout::Coarse:
        return coarseLayout(document);
    case MitudoSheetLayout::Fine1:
        return fineFirstLayout();
    case MitudoSheetLayout::Fine2:
        break;
    }
    return fineSecondLayout();
}

QString unitText(Unit u)
{
    switch (u) {
    case Unit::Gram:
        return QStringLiteral("(ｇ)");
    case Unit::Celsius:
        return QStringLiteral("(℃)");
    case Unit::Percent:
        return QStringLiteral("(％)");
    // Covers None and also Density, whose raised 3 cannot be written as one plain text; the row
    // label routine draws that unit in pieces.
    default:
        return {};
    }
}

// Row labels: number, unit and name, or "平均値".
void mitudoKyusuiSheetsDrawRowLabel(CmSurface &S, const RowDef &row, float y1, float y2)
{
    S.setFontSize(9);
    if (!row.number) {
        mitudoText(S, QStringLiteral("平均値"), 4, 1.8f, y1, 5.9f, y2);
        return;
    }
    // These narrow literals are decoded as UTF-8, so the file must be compiled with UTF-8 string
    // literals or the labels print garbled.
    mitudoText(S, QString::fromUtf8(row.number), 0, 0.8f, y1, 6.9f, y2);
    if (row.unit == Unit::Density) {
        // g/㎝³ is set from three pieces side by side: "(g/㎝" ends at 5.1, the 3 stands from 5.1 to
        // 5.3 at 5 pt and 0.1 cm higher, and the bracket follows from 5.3. The bracket is written
        // before the 3 so that it keeps the size of the first piece.
        mitudoKyusuiSheetsFitted(S, QStringLiteral("(g/㎝"), 2, 4.4f, y1, 5.1f, y2, 0.7);
        mitudoText(S, QStringLiteral(")"), 0, 5.3f, y1, 5.5f, y2);
        S.setFontSize(5);
        mitudoText(S, QStringLiteral("3"), 0, 5.1f, y1 - 0.1f, 5.3f, y2 - 0.1f);
        S.setFontSize(10);
    } else {
        mitudoKyusuiSheetsFitted(S, unitText(row.unit), 1, 4.5f, y1, 5.5f, y2, 1.0);
        S.setFontSize(8);
    }
    // The name starts from the size set in the branch above, 10 pt for a density row and 8 pt for
    // the others, and shrinks further if it is wider than 3.1 cm.
    mitudoKyusuiSheetsFitted(S, QString::fromUtf8(row.name), 3, 1.3f, y1, 4.4f, y2, 3.1);
}

// Light row lines and dividers go first, so that the heavier lines around the average rows cover
// the light ones at the same height. On return the pen is Light and the font 10 pt.
void drawTable(CmSurface &S, const Layout &l)
{
    const int rows = int(l.rows.size());
    thinPen(S);
    // Stops one row short of the end, because the bottom edge of the last row belongs to the table
    // frame.
    for (int k = 1; k < rows; ++k)
        S.line(0.4f, rowBottom(k), 15.4f, rowBottom(k));
    for (const Segment &d : l.dividers)
        S.line(5.5f, d.y1, 5.5f, d.y2);

    thickPen(S);
    for (int r = 1; r <= rows; ++r)
        mitudoKyusuiSheetsDrawRowLabel(S, l.rows[size_t(r - 1)], rowTop(r), rowBottom(r));
    for (const float y : l.thickLines)
        S.line(0.4f, y, 15.4f, y);

    S.setFontSize(9);
    for (const Piece &p : l.formulas) {
        const QString s = QString::fromUtf8(p.text);
        if (p.size == Size::Nine) {
            S.setFontSize(9);
        } else if (p.size == Size::Fit) {
            // Set back to 9 pt before measuring, otherwise a piece following a reduced one would
            // be shrunk from that smaller size.
            S.setFontSize(9);
            S.setFontSize(S.shrinkFont(s, p.fit));
        }
        mitudoText(S, s, p.mode, p.x1, p.y1, p.x2, p.y2);
    }
    thinPen(S);
    for (const Bar &b : l.bars)
        S.line(b.x1, b.y, b.x2, b.y);
    S.setFontSize(10);
}

} // namespace

// A Kotuzai that reads as 0 is coarse and 1 is fine method 1 on both surfaces. Any other number
// gives Fine2 on a document but Fine1 elsewhere: "2" prints 18 rows on a document and the 17-row
// form on the control.
MitudoSheetLayout MitudoKyusuiLayout(const QString &Kotuzai, bool Document)
{
    const int kind = StrToIntOrZero(Kotuzai);
    if (kind == 0)
        return MitudoSheetLayout::Coarse;
    if (kind == 1 || !Document)
        return MitudoSheetLayout::Fine1;
    return MitudoSheetLayout::Fine2;
}

// The setting that swaps 密度 for 比重 applies to coarse aggregate only; both fine layouts return
// before it is read.
QString MitudoKyusuiTitle(MitudoSheetLayout Layout)
{
    if (Layout != MitudoSheetLayout::Coarse)
        return QStringLiteral("細骨材の密度及び吸水率試験");
    return ReadSettingString("MitudoKyusui_Hijyukyusui") == QLatin1String("True") ? QStringLiteral("粗骨材の比重及び吸水率試験")
                                                                         : QStringLiteral("粗骨材の密度及び吸水率試験");
}

// Draws everything that does not depend on the measured values. It sets the font itself, and
// MitudoKyusuiData writes into the cells ruled here, so coordinates changed in one must be changed
// in the other.
void MitudoKyusuiForm(CmSurface &S, const QString &FontName, const QString &Kotuzai)
{
    const bool doc = S.isDocument();
    const MitudoSheetLayout kind = MitudoKyusuiLayout(Kotuzai, doc);
    const Layout layout = layoutOf(kind, doc);
    const bool coarse = kind == MitudoSheetLayout::Coarse;
    const bool koujimei = ReadSettingString("hinkan_printkoujimei") == QLatin1String("True");
    const float bottom = rowBottom(int(layout.rows.size()));
    // The box starts below the tallest table its surface can get: 19.8 cm on a document, 19.0 on
    // the control.
    const float notesTop = doc ? 20.4f : 19.4f;

    // Frames.
    S.setFont(FontName, 10);
    thickPen(S);
    S.frameRect(0, 0, 15.8f, 23.7f);
    S.line(0, 1.2f, 15.8f, 1.2f);
    // Without the construction name the header loses its first line, so the frame begins at 2.0
    // instead of 1.4 and the lines below keep their places.
    S.frameRect(0.4f, koujimei ? 1.4f : 2.0f, 15.4f, 3.8f);
    S.frameRect(0.4f, 4.8f, 15.4f, bottom);
    S.frameRect(0.4f, notesTop, 15.4f, 23.0f);
    S.line(0.4f, 5.4f, 15.4f, 5.4f);

    // The header: coarse aggregate has no flask volume, its row is struck out.
    thinPen(S);
    if (coarse)
        S.line(0.4f, 3.8f, 7.9f, 3.2f);
    const QString left[5] = {koujimei ? QStringLiteral("工事名") : QString(), QStringLiteral("試料名"),
                             QStringLiteral("産地"), coarse ? QString() : QStringLiteral("フラスコの容積Ａ"), {}};
    const QString right[5] = {{}, {}, QStringLiteral("試験年月日"), QStringLiteral("試験者氏名"), {}};
    // Header line i starts at 1.4 + 0.6 × i, so the flask line, i = 3, runs from 3.2 to 3.8. The
    // last pass has no labels and only rules the line at 3.8.
    for (int i = 0; i <= 4; ++i) {
        const float y1 = float(1.4 + 0.6 * i), y2 = float(2.0 + 0.6 * i);
        if (i >= 1)
            S.line(0.4f, y1, 15.4f, y1);
        if (!left[i].isEmpty()) {
            mitudoKyusuiSheetsFitted(S, left[i], i == 3 ? 3 : 4, 0.4f, y1, 2.7f, y2, 2.3);
            S.setFontSize(10);
        }
        if (!right[i].isEmpty()) {
            mitudoKyusuiSheetsFitted(S, right[i], 3, 8.0f, y1, 9.8f, y2, 2.1);
            S.setFontSize(10);
        }
    }
    if (koujimei)
        S.line(0.4f, 2.0f, 15.4f, 2.0f);
    // For coarse aggregate the line stops at 3.2, leaving the struck-out flask field undivided.
    S.line(2.7f, koujimei ? 1.4f : 2.0f, 2.7f, coarse ? 3.2f : 3.8f);
    S.line(7.9f, 2.6f, 7.9f, 3.8f);
    S.line(9.9f, 2.6f, 9.9f, 3.8f);

    // The measurement columns: four, of which a record fills two.
    for (const float x : {7.3f, 7.4f, 9.4f, 11.4f, 13.4f})
        S.line(x, 4.8f, x, bottom);
    mitudoText(S, QStringLiteral("測定番号"), 4, 0.4f, 4.8f, 7.4f, 5.4f);
    const QString columns[4] = {QStringLiteral("１"), QStringLiteral("２"), QStringLiteral("３"), QStringLiteral("４")};
    // Columns are 2 cm wide from 7.4; the fourth ends at 15.4, on the table frame, which is why
    // the lines above stop at 13.4.
    for (int c = 0; c < 4; ++c)
        mitudoText(S, columns[c], 1, float(7.4 + 2 * c), 4.8f, float(9.4 + 2 * c), 5.4f);
    mitudoText(S, QStringLiteral("【備考】"), 4, 0.4f, notesTop, 2.4f, notesTop + 0.6f);

    drawTable(S, layout);

    const QString title = MitudoKyusuiTitle(kind);
    // 20 pt is the starting size; a title wider than 15 cm is reduced from there.
    S.setFontSize(20);
    mitudoKyusuiSheetsFitted(S, title, 1, 0.4f, 0, 15.4f, 1.2f, 15);
    S.setFontSize(10);
}

// Takes the zero-based value index, one less than the printed row: in the coarse layout 7 and 10
// are rows 8 and 11, labelled ⑧ and ⑩. Indexes 0 to 4 are the masses ① to ⑤ in all three layouts,
// and a negative index gives false.
bool MitudoMassRow(const QString &Kotuzai, int i)
{
    if (i >= 0 && i <= 4)
        return true;
    switch (MitudoKyusuiLayout(Kotuzai, true)) {
    case MitudoSheetLayout::Coarse:
        return i == 7 || i == 10;
    case MitudoSheetLayout::Fine1:
        return i == 9 || i == 12;
    case MitudoSheetLayout::Fine2:
        break;
    }
    return i == 9 || i == 10;
}

// Cuts toward zero to one decimal instead of rounding: 500.37 becomes 5003.7, then 5003, and
// prints as 500.3. A value of -0.04 is cut to negative zero, which compares equal to 0 and is
// replaced by plain 0.
QString MitudoMassText(const QString &Value)
{
    double cut = std::trunc(StrToFloatOrZero(Value) * 10) / 10;
    if (cut == 0)
        cut = 0; // no "-0.0" for a small negative mass
    return platform::FormatFloat(QStringLiteral("0.0"), cut);
}

// Here the setting changes the wording whatever the aggregate, as the title says 骨材 without naming
// coarse or fine.
QString MitudoKyusuiRunTitle()
{
    return ReadSettingString("MitudoKyusui_Hijyukyusui") == QLatin1String("True") ? QStringLiteral("骨材の比重及び吸水率試験")
                                                                         : QStringLiteral("骨材の密度及び吸水率試験");
}

QString MitudoSheetFontName() { return TestSheetFontName(QStringLiteral("ＭＳ　ゴシック")); }

// Expects the form of the same record to be on the page already, since it draws texts only and no
// lines.
void MitudoKyusuiData(CmSurface &S, const QString &FontName, const TMitudoKyusui &D)
{
    const bool doc = S.isDocument();
    const QString kind = D.Kotuzai.str();
    const bool coarse = MitudoKyusuiLayout(kind, true) == MitudoSheetLayout::Coarse;
    S.setFont(FontName, 10);

    // The form rules this line under the same setting, so both must go on testing it alike, or the
    // name would stand outside the header frame.
    if (ReadSettingString("hinkan_printkoujimei") == QLatin1String("True"))
        mitudoText(S, D.Koujimei.str(), 0, 3.1f, 1.4f, 15.3f, 2.0f);
    mitudoText(S, D.PrintName.str(), 0, 3.1f, 2.0f, 15.3f, 2.6f);
    mitudoText(S, TestSheetDate(D.fShikenbi, ReadSettingString("SeirekiHyouki")), 0, 10.3f, 2.6f, 15.3f, 3.2f);
    mitudoKyusuiSheetsFitted(S, D.Sanchi.str(), 0, 3.1f, 2.6f, 7.9f, 3.2f, 2.0);
    S.setFontSize(10);
    mitudoKyusuiSheetsFitted(S, D.Sikensya.str(), 0, 10.3f, 3.2f, 15.3f, 3.8f, 3.9);
    S.setFontSize(10);
    if (!coarse && !D.Furasuko.isEmpty()) {
        // The unit is appended before the cut to 35 characters, so the limit covers number and
        // unit together.
        mitudoKyusuiSheetsFitted(S, (D.Furasuko.str() + QStringLiteral(" cc")).left(35), 0, 3.1f, 3.2f, 7.9f, 3.8f, 3.9);
        S.setFontSize(10);
    }

    // Measurement j in column j + 1, value i in row i + 1, 0.1 cm inside the column's right edge.
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 18; ++i) {
            QString v = D.SikenData[j][i].str();
            if (v.isEmpty())
                continue;
            S.setFontSize(10);
            S.setFontSize(S.shrinkFont(v, 2.0));
            if (doc && MitudoMassRow(kind, i))
                v = MitudoMassText(v);
            // Value 10 of the second measurement, for example, is right-aligned to 11.3 cm in the
            // column from 9.4 to 11.4 and stands between 13.4 and 14.2, which is table row 11.
            mitudoText(S, v, 2, float(7.4 + 2 * j), float(5.4 + 0.8 * i), float(9.3 + 2 * j), float(6.2 + 0.8 * i));
            S.setFontSize(10);
        }

    // The notes: each piece ended by a TAB is a line. Only the lines the box holds are drawn, and each within the
    // box, so that many or long lines never run over the frame or off the paper.
    QStringList lines = D.bikou.str().split(QLatin1Char('\t'));
    // Drops what follows the last TAB: "a\tb\t" splits into a, b and an empty piece, and the first
    // two are drawn. Text after the last TAB is not printed. An empty note still splits into one
    // empty piece, so there is one to remove.
    lines.removeLast();
    const float top = doc ? 21.0f : 20.0f;
    // Lines are 0.4 cm high and the box ends at 23.0: five from 21.0 end exactly there, and seven
    // from 20.0 end at 22.8, where an eighth would reach 23.2.
    const int room = doc ? 5 : 7;
    for (int k = 0; k < lines.size() && k < room; ++k)
        mitudoText(S, lines[k], 0, 0.8f, float(top + 0.4 * k), 15.3f, float(top + 0.4 * (k + 1)));
    S.setFontSize(10);
}

// --- the page loops of TMitudoKyusuiShiken -------------------------------------------------------------------------

void TMitudoKyusuiShiken::SetReportQuery(platform::Query &QRY, int N) const
{
    // The key comes from the MKData of this moment. Drawing replaces MKData, so the query has to
    // be set up before the sheets are drawn from it.
    MitudoKyusuiTable().SetReportQuery(QRY, N, TestKeyOf(MKData));
}

// Hands the page loop two callbacks, one drawing the form alone for the present MKData and one
// drawing form and values for a row. The second loads into the member itself, so afterwards MKData
// holds the last row drawn and not the record from before.
void TMitudoKyusuiShiken::drawSheets(platform::Query &QRY, CmSurface &S, const QString &FontName)
{
    DrawTestSheetPerRow(
        QRY, S, [&] { MitudoKyusuiForm(S, FontName, MKData.Kotuzai.str()); },
        [&](const platform::Query &row) {
            MKData = TMitudoKyusui{}; // a short blob leaves nothing of the row before
            const platform::ReadingStoredTexts reading; // the row as the database holds it
            // The record is read before the single columns, so that name, date and construction
            // name taken from the row replace whatever the blob held for them. The form comes
            // after it because Kotuzai, which selects the layout, is part of the record.
            row.fieldRecord(QStringLiteral("DATA"), MKData);
            MKData.fZairyoName = row.fieldString(QStringLiteral("SIRYOUMEI"));
            // Keeps the whole days of the date value and drops the time of day.
            MKData.fShikenbi = std::trunc(row.fieldDateTime(QStringLiteral("SIKENBI")));
            MKData.Koujimei = GetKoujiToCode(row.fieldString(QStringLiteral("KOUJIID")));
            MitudoKyusuiForm(S, FontName, MKData.Kotuzai.str());
            MitudoKyusuiData(S, FontName, MKData);
        });
}

// The two overloads differ only in the surface they build; which form variant comes out follows
// from what that surface answers to isDocument.
void TMitudoKyusuiShiken::ToPrevGamen(platform::Query &QRY, platform::TplPrev &PL, const QString &FontName)
{
    print::DocumentSurface S(PL);
    drawSheets(QRY, S, FontName);
}

void TMitudoKyusuiShiken::ToPrevGamen(platform::Query &QRY, print::TPrevX &PrevX, const QString &FontName)
{
    print::PrevXSurface S = TestSheetControlSurface(PrevX);
    drawSheets(QRY, S, FontName);
}
