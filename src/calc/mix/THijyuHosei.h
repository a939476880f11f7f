#pragma once
#include <array>
#include <vector>

#include <QString>

struct TIPData;

// The density correction of the blend ratios: each material's blend ratio by mass times its density, divided by
// the sum of those products, times 100. The correction table (the window's grid and the record's IHijyuHosei.IGrid1)
// has the materials as columns after a title column and a last column "合計"; its rows are the name, the ratio as
// entered, the density, ratio × density and the corrected ratio.
//
// Its one shared instance carries, from the density-correction step to the later steps (theoretical maximum
// density, new asphalt amount, laboratory mix), the adopted blend: SaiyoHaigoritu[0] the material names up to
// "合計", SaiyoHaigoritu[1] their adopted ratios (11 slots each; an empty name ends the list).
class THijyuHosei {
public:
    static constexpr int kSlots = 11;
    static constexpr int kRows = 5;
    enum Row { NameRow = 0, RatioRow = 1, DensityRow = 2, ProductRow = 3, CorrectedRow = 4 };
    using Column = std::array<QString, kRows>;
    using Table = std::vector<Column>; // column 0 the row titles

    // One column of the blend table: a material's name and its blend ratio text.
    struct BlendEntry {
        QString name;
        QString ratio;
    };
    // How the densities are taken.
    struct Options {
        bool mikake = false; // "見掛密度を使用する": every new aggregate takes its apparent density
        QString method;      // setting SaikotsuMitsuHoseiSelect: how a recycled aggregate loses its old asphalt
    };

    std::array<std::array<QString, kSlots>, 2> SaiyoHaigoritu;

    // Empties both rows.
    void ClearSaiyoHaigoritu();
    // The adopted blend of a correction table: the names of its material columns and "合計", with the corrected
    // ratios when correct, else the ratios as entered; every other slot emptied.
    void Adopt(const Table &table, bool correct);
    // The adopted blend of the mix record, for runs that do not pass the density correction: the stored
    // correction table when it has its "合計" column, else the correction computed afresh from the record's blend
    // table and materials; IHosei chooses corrected or entered ratios.
    void FromRecord(const TIPData &d);

    // The row titles of the table.
    static Column Titles();
    // The named columns of the record's blend table (IKotuhaigo.IGrid1), in order.
    static std::vector<BlendEntry> BlendOf(const TIPData &d);
    // The correction table of blend over the mix's materials: names and ratios as given; the densities in the
    // blend table's material order (sorted when INarabekaeCheck is set); the products and the corrected ratios
    // to one decimal, the rounding difference of the corrected ratios put on one new aggregate so that they
    // add up to 100.0. A ratio that is not a number throws CommandError.
    static Table HoseiTable(const TIPData &d, const std::vector<BlendEntry> &blend, const Options &options);
    // The corrected ratios (row 4) of a table whose rows 0..3 are given, as the table's last step does; the
    // candidates for the rounding difference are the new aggregates (1..7 with mikake, else 4..7). A material with a
    // ratio and a density above 0 that no material can have (DensityUsable) leaves the corrected row empty.
    static void CorrectRatios(const TIPData &d, Table &table, bool mikake);
    // What follows from an entry typed into row fromRow of the table: the rows after it computed again from the
    // table as it stands (a ratio or a density: the products and the corrected ratios; a product: the corrected
    // ratios) and every total, so that no figure shows what an entry no longer says. A corrected ratio typed stays
    // as typed. Texts that are not numbers count 0.
    static void Recompute(const TIPData &d, Table &table, int fromRow, bool mikake);
    // Why the table cannot be adopted, for the window to say beside its greyed-out "次へ＞": the ratios as entered
    // do not add up to 100 (as the blend window refuses them), nor, when correct, the corrected ones; a material
    // with a ratio has no density (DensityChecks.h). Empty when it can.
    static QString Refusal(const Table &table, bool correct);

    // The density of new aggregate slot j (0..6) for the correction: the apparent density as stored when its
    // absorption is below 1.5 % or when mikake, else (1.5 % itself included) the mean of the apparent and
    // surface-dry densities.
    static QString SinkotuDensity(const TIPData &d, int j, bool mikake);
    // The density of a recycled aggregate without its old asphalt: density rho, old asphalt content a (%), its
    // blend ratio (method "1") and the asphalt's after-mixing density rhoAs (method "0"); 1.04 is taken for the
    // old asphalt. "0.000" when the arithmetic fails.
    static QString SaikotuDensity(double rho, double a, double ratio, double rhoAs, const QString &method);

    // The recycled-aggregate method of the settings (SaikotsuMitsuHoseiSelect), "1" while none is stored: the
    // value the program's first start writes.
    static QString MethodSetting();

    // The record's IHijyuHosei: the choice (0 correct, 1 do not), the table cell by cell (columns after "合計"
    // emptied) and the apparent-density flag. A material's name is kept as the record's cell holds it, its first
    // 16 bytes (a copy of the blend table's name, never refused for its length).
    static void SaveHosei(TIPData &d, int hosei, const Table &table, bool mikake);
    // The name of the record's correction column c (1 ..): the blend table's material at that place when the
    // stored cell holds its copy (so a name longer than the cell is found whole), else the cell as stored ("合計",
    // or a column of a blend that has changed since).
    static QString StoredColumnName(const TIPData &d, int c);
    // The record's correction table cell by cell, all its columns, the names as StoredColumnName reads them.
    static Table StoredTable(const TIPData &d);
};

// The shared density-correction object of the program.
THijyuHosei &HijyuHosei();
