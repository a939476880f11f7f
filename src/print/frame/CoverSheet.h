#pragma once
#include <QImage>
#include <QString>

#include "platform/print/TplPrev.h"
#include "print/frame/ReportBlocks.h"

// The cover sheet (鑑) of the printed mix design document.
namespace print {

// The company texts of the company file PLANT.XML of the mix data folder.
struct PlantInfo {
    QString KaisyaMei, JigyosyoMei, Jyusyo1, Jyusyo2, Tel, Fax;
};

// Reads the company file: the six texts (a missing element gives "") and the logo (画像, a bitmap as Base64) into
// Glyph. A missing or unreadable file leaves the texts empty and Glyph as it was; a logo that does not decode
// leaves Glyph as it was. Returns whether the file was read.
bool ReadPlantXml(PlantInfo &info, QImage &Glyph);

// The submission date of the cover for the date text S ("yyyy/mm/dd") in the year style SeirekiHyouki ("0" era,
// "1" Western, "2" both); "" when S is not a date or the style is none of these.
QString KagamiTeisyutuDate(const QString &S, const QString &SeirekiHyouki);
// The creation date of the cover: the year only (KagamiMonthHide "true", as "…年度"), the full date ("FULLDATE"),
// else the year and the month in full-width figures. "" when S is not a date or the style is unknown. With
// FiscalNendo the 年度 is the fiscal year that begins on 1 April (2021/01/15 is 2020年度, 令和2年度); without, the
// calendar year of the date.
QString KagamiSakuseiDate(const QString &S, const QString &SeirekiHyouki, const QString &KagamiMonthHide,
                          bool FiscalNendo = false);

// The recycled-aggregate content of the cover: the sum of the blend ratios of the two recycled aggregates (the last
// blend row of each name; 0 for a name in no row or a ratio that is no number), its fraction dropped, in full-width
// figures with "％" (20.6 and 9.9 give "３０％").
QString GetSaikotuHaigoritu(const TIPData &D);

// What the covers that share one layout draw differently.
struct KagamiStyle {
    bool Setteisyo = false;            // the title 配合設定書 instead of 配合設計書
    bool Recycled = false;             // the recycled title and the recycled-aggregate content
    QString Seireki;                   // SeirekiHyouki: the year style of both dates
    bool FiscalNendo = false;          // the creation 年度 counts from April
    QString NameSuffix;                // after the last line of the mixture name ("(T)" on the LEAB cover)
    float LogoX = 5.6f, LogoY = 23.0f; // the top-left corner of the logo's 1.5 cm square
    double VersionSize = 10;
    bool WholeCompanySize = false; // HAIGOUKAISYAFONTSIZE taken as a whole number
    bool TeisyutuAndGhs = false;   // the submission date and the GHS label box with its pictograms
};

// The cover on the current page of S in the font Fontmei: title, mixture name, recycled content, creation date,
// remarks, the company block of PLANT.XML with its logo (read into Glyph), the version and the reporter's box;
// with TeisyutuAndGhs the submission date and the GHS label. A date that is no date, a company file that cannot be
// read, a font-size setting that is no number or a missing pictogram leaves its cell empty (or takes the default)
// and the rest is drawn.
void DrawKagami(CmSurface &S, const TIPData &D, const QString &Fontmei, QImage &Glyph, const KagamiStyle &style);

// Draws the image file FName stretched into the square at (X, Y) (page units of 0.1 mm, the page origin subtracted
// as for every drawing) with side W (a number as text); nothing when the file is missing or no image.
void Inkan(platform::TplPrev &PL, const QString &FName, const QString &W, int X, int Y);

// The version line under the cover's frame ("Ver." and the program's version, setting VerSionVisible "true"): its
// cell (page cm), and whether it is shown.
inline constexpr float kVersionLineTop = 27.95f, kVersionLineBottom = 28.45f;
bool KagamiVersionShown();
// The lowest the cover draws (page cm): the foot of its version line when that is shown, else its frame's foot.
double KagamiBottom();

class TPrevX;

// Draws the cover on the current page of PL. Glyph is the logo kept between prints (the last logo read).
void PrintKagami(platform::TplPrev &PL, const PrintContext &ctx, QImage &Glyph);
// The cover of the report build on the preview control, on the page PrevX (or S) is recording: the same page
// without the print settings' options (always 設計書; no submission date, GHS label or seals), the date in both
// calendars for SeirekiHyouki "2" and in the era otherwise, the logo in the square 5.5, 22.5 to 7.0, 24.0 and
// the version in 11 point. A font-size setting that is no whole number gives 13 (company) or 10 (address); a logo
// that does not decode is left out (Glyph keeps the last logo read).
void PrintKagami(TPrevX &PrevX, const PrintContext &ctx, QImage &Glyph);
void PrintKagami(CmSurface &S, const PrintContext &ctx, QImage &Glyph);
// Puts the cover into the table of block drawers (ReportRoutine::Kagami), with the logo of ctx.Glyph. Called once
// at start-up.
void RegisterCoverSheet();

} // namespace print
