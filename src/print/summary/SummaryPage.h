#pragma once
#include <QString>
#include <vector>

#include "print/draw/CmSurface.h"
#include "print/summary/SummaryShared.h"

struct TIPData;

// The state one drawing of the summary sheet shares between its blocks, and the few drawing steps every block
// repeats. All positions are page centimetres on the surface the sheet is drawn on (the printed document or a page
// of the preview control); RG is the print window's (unused) scale.
namespace print {

// Normal and AsSettei are the two forms of the printed document. PreviewControl is the normal form as the report
// build on the preview control draws it: every value from the record (no material files, no print options of the
// aggregate table), one Marshall layout, the date settings read that build's way and the rules a little finer.
enum class SummaryForm { Normal, AsSettei, PreviewControl };

struct SummaryPage {
    SummaryPage(CmSurface &s, const TIPData &d, double rg, SummaryForm form);

    CmSurface &S;
    const TIPData &D;
    float RG;
    SummaryForm Form;
    bool OnControl() const { return Form == SummaryForm::PreviewControl; }
    // The asphalt's 規格 after mixing is filled: the bitumen block gets its fourth row.
    bool AfterMixSpec;
    // The upper shift of the header, the bitumen block and the other-materials area (cm).
    float U;
    // The sieves shown in the gradation columns of the aggregate and mix design blocks: positions 0 to 18 of the
    // 19-sieve series, in order (at least one column is reserved for their width even when none is shown).
    std::vector<int> Sieves;
    int SieveColumns() const { return Sieves.empty() ? 1 : int(Sieves.size()); }

    void fontSize(double size) { S.setFontSize(size); }
    // The rule weights of the sheet: 3 frames, 2 rules, 1 thin rules (the widths on the printed document).
    void pen(int width) { S.setPen(width >= 3 ? PenWeight::Frame : width == 2 ? PenWeight::Rule : PenWeight::Thin); }
    void text(const QString &s, int mode, float x1, float y1, float x2, float y2);
    // A text of a low cell that one line holds only cut short: set in two lines, each half the cell's height and
    // broken where the halves are nearest in width, so that each is fitted to its half no smaller than the least
    // size. A text one line holds (or one already broken) is set as text() sets it.
    void lines(const QString &s, int mode, float x1, float y1, float x2, float y2);
    // A text in the given colour; the colour is black again afterwards.
    void colored(const QString &s, int color, int mode, float x1, float y1, float x2, float y2);
    // The print name of a material in the row-label column x1..x2 of its row, centred: at the size in force when
    // it fits, else at the size at which it fits (not below 5 points, squeezed below that), so that a long name
    // never runs over the column's rules. The size in force is kept.
    void name(const QString &s, float x1, float y1, float x2, float y2);
    // A 規格 cell by the 規格-cell rule, centred.
    void spec(const QString &range, float x1, float y1, float x2, float y2);
    // A number with its decimal point at the middle of the cell.
    void number(const QString &s, float x1, float y1, float x2, float y2);
    void line(float x1, float y1, float x2, float y2);
    void rect(float x1, float y1, float x2, float y2);
};

// Whether the asphalt 規格 after mixing holds any value (the fourth row of the bitumen block).
bool HasAfterMixSpec(const TIPData &D);
// The sieves (positions 0 to 18) whose 粒度規格 counts: not blank after trimming spaces, and a
// "-" or "_" only when the setting value1 is "true". One rule for heads, widths and values, so that the value
// cells always stand under their sieve labels.
std::vector<int> SummarySieves(const TIPData &D);
// The label of a sieve column: the size in mm above 1 mm ("19.0", "2.36"), else in μm ("600", "75").
QString SummarySieveLabel(int position);

} // namespace print
