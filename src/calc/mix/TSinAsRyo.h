#pragma once
#include <array>

#include <QString>

struct TIPData;

// The sheet of the new asphalt amount as the window shows it: the grid texts by [column][row] (column 0 the row
// titles, columns 1..9 the nine asphalt-content slots) and the three ratio boxes.
struct TSinAsRyoSheet {
    static constexpr int kCols = 10;
    static constexpr int kRows = 13;
    std::array<std::array<QString, kRows>, kCols> cells;
    QString k1; // Edit1: modifier 1, % of the asphalt amount
    QString k2; // Edit2: modifier 2
    QString k3; // Edit3: additive materials dosed on the asphalt, %
    // Set by TSinAsRyo::Keisan: why a figure of the sheet cannot be, naming the entry that makes it so (the first
    // such entry); empty when every figure can be. The impossible figure itself is left empty.
    QString impossible;

    QString &at(int col, int row) { return cells[size_t(col)][size_t(row)]; }
    const QString &at(int col, int row) const { return cells[size_t(col)][size_t(row)]; }
};

// The new asphalt amount: for each asphalt content of the Marshall series (inner %) its outer percentage and the
// parts of the binder — the old asphalt of the recycled aggregates, the recycling additive, the new asphalt to add,
// the two modifiers (outer and inner) and the three additive materials. Every value is written as text and later
// values are computed from the written (rounded) texts. No window code: the window and the reports call it.
//
// A content of 0 (or not a number) leaves its column's derived cells empty. A figure no mix can have is never
// written; the sheet says why instead (TSinAsRyoSheet::impossible, from the checks of BinderChecks.h): a content
// below 0 or of 100 % or more leaves its column's derived cells empty; an old-asphalt content outside 0 to below
// 100 % leaves the old asphalt, the recycling additive and the new asphalt empty; a new asphalt below 0 (the old
// asphalt, the additive and the dosed parts exceed the content) leaves that cell empty. A material of the stored
// density correction with a ratio and no density (DensityChecks.h) is said too. The new asphalt is what the content
// leaves after its parts by the rule of every binder table (BinderRest): parts that make up the whole content give
// 0, whatever the rounding of their figures.
class TSinAsRyo {
public:
    enum Row {
        RowAsUti = 1,   // asphalt content, inner % (typed)
        RowAsSoto,      // asphalt content, outer %
        RowKyuAs,       // old asphalt, outer % (column 3 only)
        RowSaiten,      // recycling additive, outer % (column 3 only)
        RowSinAs,       // new asphalt, outer %
        RowKai1Soto,    // modifier 1, outer % (typed when its ratio box is empty)
        RowKai1Uti,     // modifier 1, inner %
        RowTenka1,      // additive materials 1..3, outer %
        RowTenka2,
        RowTenka3,
        RowKai2Soto,    // modifier 2
        RowKai2Uti,
    };
    static constexpr int kValueCol = 3; // the one column of the old asphalt and the recycling additive

    // The row titles (column 0 of rows 1..12) for the mix; rows of an unnamed modifier or additive stay empty.
    static std::array<QString, TSinAsRyoSheet::kRows> Titles(const TIPData &d);

    // Recomputes every derived cell of the sheet from its typed cells, its ratio boxes and the mix record.
    static void Keisan(const TIPData &d, TSinAsRyoSheet &s);

    // Enter on the first content: when (1, 1) holds a number above 0, each empty content cell of columns 2..5
    // gets that number + 0.5 per column ("0.0"). Returns whether the shortcut applied.
    static bool FillContents(TSinAsRyoSheet &s);

    // The number of content columns in use (row 1 not empty): an additive dosed on the mixture has one amount
    // for all of them, shown merged over columns 1..n when n > 1.
    static int UsedColumns(const TSinAsRyoSheet &s);

    // The stored values into a sheet / the sheet into the record (ISinAsRyo, ITenkazairyoPer, ITenkaZairyoSoto).
    // Storing writes each content as "0.0" (empty when not above 0) and every other text as it stands.
    static TSinAsRyoSheet FromRecord(const TIPData &d);
    static void ToRecord(const TSinAsRyoSheet &s, TIPData &d);
};
