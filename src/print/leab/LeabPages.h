#pragma once
#include <QImage>
#include <QString>

struct TIPData;

namespace print {
class CmSurface;
}

// The pages of the LEAB print window "印刷設定". Each routine draws one page (the flow pages may continue on a
// further page) on the current page of the surface; the print window has begun the document, set the drawing
// origin from its offsets and set the font name to Fontmei. A routine sets its own font sizes, pens and colours and
// leaves the font name Fontmei. The pages read the mix record and never change it.
namespace print::leab {

// The smallest size a paragraph of the LEAB pages is set at to keep within its lines (a long trade or mix name);
// below it the paragraph takes further lines.
constexpr double kParagraphMinPoints = 8;

struct TLeabPageContext {
    const TIPData &Data; // the mix record, reloaded from the LEAB result file before printing
    QString Fontmei;     // the font of every page
    QImage Glyph;        // the company logo; the cover loads it from PLANT.XML
    bool Recycled = false; // RCheck: one of the two recycled-aggregate slots of the mix names a material
};

// First method (".XGol"), in page order.
void PrintNo1(CmSurface &PL, TLeabPageContext &Ctx);                 // the fixed design flow page
void PrintMrs(CmSurface &PL, TLeabPageContext &Ctx);                 // the mix test results page
void PrintMrsTsujyo(CmSurface &PL, TLeabPageContext &Ctx, int Mode); // stability sheet: 0 normal, 1 LEAB mixture

// Second method (".XGL2"), in page order.
void MakePreviewKagami(CmSurface &PL, TLeabPageContext &Ctx); // the cover sheet
void PrintNo1Leab2(CmSurface &PL, TLeabPageContext &Ctx);     // the editable design flow page(s)
void PrintMrsLeab2(CmSurface &PL, TLeabPageContext &Ctx);     // the property confirmation sheet
void PrintMrsGraph(CmSurface &PL, TLeabPageContext &Ctx);     // the graph page

} // namespace print::leab
