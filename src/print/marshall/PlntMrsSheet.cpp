/*
 * Lays out the plant Marshall sheet in one routine that both public functions call with their
 * specimen count. The tests to show are chosen first, because their number and the specimens per
 * test fix the height of the table, and the column rules, the row lines and the notes all follow
 * from that height. The rules are drawn before the texts, then come the heads, the stored values
 * band by band, and the notes. Pen and font size are state of the surface that these steps share,
 * so a step that changes them affects what is drawn after it.
 */
#include "print/marshall/PlntMrsSheet.h"

#include <cmath>
#include <vector>

#include "core/NumberText.h"
#include "core/SettingsStore.h"
#include "platform/DelphiFormat.h"
#include "print/frame/RecordCounts.h"
#include "print/marshall/MrsHeadBand.h"
#include "print/mixreports/BlockDraw.h"
#include "print/marshall/MrsItiranBlock.h"
#include "record/TIPData.h"

namespace print {

namespace {

struct PlntMrsSheetBand {
    int entry;     // IMrsData index
    QString label; // "標準" or "水浸"
};

// Keeps a test only if its IRironMitudo is filled in, the standard test ahead of the immersion
// test. When neither has one, both are returned, so the caller gets one or two bands and the table
// is never without a body.
std::vector<PlntMrsSheetBand> bandsOf(const TIPData &D)
{
    std::vector<PlntMrsSheetBand> bands;
    const PlntMrsSheetBand both[2] = {{11, QStringLiteral("標準")}, {12, QStringLiteral("水浸")}};
    for (const PlntMrsSheetBand &b : both)
        if (!D.IMrs.IMrsData[b.entry].IRironMitudo.str().isEmpty())
            bands.push_back(b);
    if (bands.empty())
        bands.assign(std::begin(both), std::end(both));
    return bands;
}

// The sheet with `specimens` specimens a band (6, or 5 on the older sheet, which has the standard layout only).
void plntMrs(CmSurface &S, const TIPData &D, const QString &fontmei, const QString &fomeiCaliper, int specimens)
{
    const auto &M = D.IMrs;
    const bool control = S.target() == CmSurface::Target::PreviewControl;
    // The caliper columns need the six-specimen sheet; with five, the standard layout is used even
    // when the record asks for calipers.
    const bool caliper = M.IKyoSitaiPrint && specimens == 6;
    const MrsColumns cols = caliper ? MrsColumns::Caliper() : MrsColumns::Standard(false);
    const double R = caliper ? 20.5 : 19.5;
    const double H = 0.4 * (specimens + 1); // a band: the specimens and the average row
    const std::vector<PlntMrsSheetBand> bands = bandsOf(D);
    const int T = int(bands.size());
    // The bottom of the table: with six specimens a band is 0.4 × 7 = 2.8 high, which gives 15.8
    // for one band and 18.6 for two.
    const double B = 13 + H * T;
    S.setFontName(caliper ? fomeiCaliper : fontmei);
    S.setFontSize(10);
    // The cells of these sheets are page positions.
    BlockDraw page(S, 0, 0);
    auto line = [&](double x1, double y1, double x2, double y2) { page.line(x1, y1, x2, y2); };
    auto text = [&](const QString &s, int mode, double x1, double y1, double x2, double y2, int vertical = 0) {
        page.text(s, mode, x1, y1, x2, y2, vertical);
    };
    auto sized = [&](double pt, auto fn) { AtFontSize(S, pt, fn); };

    S.setPen(PenWeight::Rule);
    for (double y : {3.0, 7.5, 13.0})
        line(2.5, y, R, y);
    for (int t = 1; t <= T; ++t)
        line(2.5, 13 + H * t, R, 13 + H * t);
    // The title box consists of these two verticals only: the rule at y 3.0 closes it below, and
    // the page frame drawn by the caller closes it above.
    const double boxLeft = caliper ? 7.9 : 7.5;
    line(boxLeft, 2, boxLeft, 3);
    line(14.5, 2, 14.5, 3);
    S.setPen(PenWeight::Thin);
    line(3.2, 4, 18.8, 4);
    line(3.2, 5, 18.8, 5);
    for (double y : {6.0, 7.0}) {
        line(3.2, y, 10.6, y);
        line(11.4, y, 18.8, y);
    }
    line(cols.X(0), 7.5, cols.X(0), B);
    line(2.5, 7.9, R, 7.9);
    line(2.5, 12.2, R, 12.2);
    DrawMrsColumnRules(S, cols, 1, cols.K - 1, B);
    // The control's standard layout rules the row above the averages across the test-number column too.
    const double solidLeft = control && !caliper ? 2.5 : cols.X(1);
    for (int t = 1; t <= T; ++t) {
        const double yt = 13 + H * (t - 1);
        for (int j = 1; j <= specimens; ++j) {
            // Specimen rows are parted by dotted lines, but the line under the last specimen is
            // solid because the average row starts there. With six specimens it lies 2.4 below the
            // band's top. The style goes back to solid after each band so that no later line comes
            // out dotted.
            S.setPenStyle(j < specimens ? platform::PenStyle::Dot : platform::PenStyle::Solid);
            line(j < specimens ? cols.X(1) : solidLeft, yt + 0.4 * j, R, yt + 0.4 * j);
        }
        S.setPenStyle(platform::PenStyle::Solid);
    }

    const bool recycled = RCheck(D);
    const double titleL = 8.0, titleR = caliper ? 14.4 : 14.0;
    text(QStringLiteral("プラント試験練りにおける"), 3, titleL, 2, titleR, 2.5);
    text(QStringLiteral("マーシャル安定度試験"), 3, titleL, 2.5, titleR, 3);
    text(QStringLiteral("合材種別"), 3, 3.2, 4, 5.2, 5);
    text(GetPrintMei(D, D.KongoubutuName.str()), 1, 6.5, 4, 15.5, 5);
    text(recycled ? QStringLiteral("再生アス密度(Ａ)") : QStringLiteral("アス密度(Ａ)"), 3, 3.2, 6, 6.2, 7);
    // The control shows an empty or unreadable density as 0.000.
    text(control ? platform::FormatFloat(QStringLiteral("0.000"), StrToFloatOrZero(M.IAsHijyu.str()))
                 : MrsAsHijyuText(M.IAsHijyu.str()),
         1, 6.5, 6, 8.5, 7);
    S.unitWithPower(QStringLiteral("ｇ/cm"), QStringLiteral("3"), 2, 8.5f, 6, 10, 7, 8, 6, 6.5f);
    text(QStringLiteral("力計の係数(Ｂ)"), 3, 11.4, 6, 14.4, 7);
    text(M.IRikikei[1].str(), 1, 14.5, 6, 16.5, 7);
    text(QStringLiteral("試験番号"), 3, 2.5, 8.5, cols.X(0), 11.7, 1);
    MrsHeadInputs in = MrsHeadInputs::Of(D);
    in.control = control;
    DrawMrsHeadBand(S, cols, 7.5, in, MrsHeadStyle::PlantSheet);

    // The control shows the dial readings by the print window's box for the standard and plant Marshall tests.
    const bool readings =
        !control || ReadSettingString(QStringLiteral("PlantMrsRikikeiNotPrintFlg")) != QLatin1String("True");
    const double valueSize = caliper ? 9 : 10;
    for (int t = 1; t <= T; ++t) {
        const double yt = 13 + H * (t - 1);
        const auto &g = M.IMrsData[bands[size_t(t - 1)].entry];
        // The asphalt content is printed only when the band's IJituMituHeikin is filled in, so a
        // band can carry its label beside an empty content cell.
        const bool measured = !g.IJituMituHeikin.str().isEmpty();
        sized(11, [&] {
            text(bands[size_t(t - 1)].label, 1, 2.5, yt, cols.X(0), yt + H);
            if (measured)
                text(g.IAsRyo.str(), 1, cols.X(0), yt, cols.X(1), yt + H);
        });
        S.setFontSize(valueSize);
        DrawMrsTestValues(S, cols, yt, g, readings, true, true, specimens);
        S.setFontSize(10);
    }

    // The notes hang from the table's bottom: with six specimens they start at 16.2 for one band
    // and at 19.0 for two.
    const double yb = B + 0.4;
    text(QStringLiteral("備考"), 3, 2.6, yb, 3.8, yb + 0.8);
    text(QStringLiteral("注－１    （１－⑦／⑧）×１００"), 0, 4.5, yb, 15.5, yb + 0.8);
    text(recycled ? QStringLiteral("Ａ＝再生アス密度") : QStringLiteral("Ａ＝アス密度"), 0, 4.5, yb + 0.8, 10.5,
         yb + 1.6);
    text(QStringLiteral("Ｂ＝力計の係数"), 0, 4.5, yb + 1.6, 10.5, yb + 2.4);
}

} // namespace

void PrintPlntMrs2(CmSurface &S, const TIPData &D, const QString &fontmei, const QString &fomeiCaliper)
{
    plntMrs(S, D, fontmei, fomeiCaliper, 6);
}

void PrintPlntMrs(CmSurface &S, const TIPData &D, const QString &fontmei)
{
    // Five specimens rule out the caliper layout, so the second font is never chosen and fontmei
    // only fills the parameter.
    plntMrs(S, D, fontmei, fontmei, 5);
}

} // namespace print
