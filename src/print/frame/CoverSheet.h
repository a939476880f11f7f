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
// else the year and the month in full-width figures. "" when S is not a date or the style is unknown.
QString KagamiSakuseiDate(const QString &S, const QString &SeirekiHyouki, const QString &KagamiMonthHide);

// Draws the image file FName stretched into the square at (X, Y) (page units of 0.1 mm, the page origin subtracted
// as for every drawing) with side W (a number as text); nothing when the file is missing or no image.
void Inkan(platform::TplPrev &PL, const QString &FName, const QString &W, int X, int Y);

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
