/*
 * Draws a Marshall table in three independent passes over one surface: column rules, head band and
 * values. All three take their x positions from MrsColumns, so a table must pass the same columns
 * and matching tops to each, or rules, heads and numbers drift apart. For the band, headOf picks a
 * column's unit and formula and MrsColumnName its name, and DrawMrsHeadBand places them. For the
 * values, DrawMrsTestValues turns the test record into two lookups by column, which
 * DrawMrsGroupValues calls cell by cell. Pen and font are whatever the caller has set on the
 * surface, so both must be chosen before each pass.
 */
#include "print/marshall/MrsHeadBand.h"

#include <cmath>

#include "core/SettingsStore.h"
#include "platform/print/PageCanvas.h"
#include "print/frame/RecordCounts.h"
#include "record/TIPData.h"

namespace print {

namespace {

// Indexed by column number less one. Its 19 entries are the reason DrawMrsHeadBand also stops at
// column 19, whatever cols.K says.
const char16_t *const kCircled[19] = {u"①", u"②", u"③", u"④", u"⑤", u"⑥", u"⑦", u"⑧", u"⑨", u"⑩",
                                      u"⑪", u"⑫", u"⑬", u"⑭", u"⑮", u"⑯", u"⑰", u"⑱", u"⑲"};

// How a formula is laid out under the unit: one line, a fraction over the full column, a fraction
// in the left part with "×100" beside it, or a circle's area from a diameter column.
enum class Formula { None, Single, Fraction, Saturation, Area };

// What headOf decides for one column. The defaults describe a column with neither unit nor
// formula, so a case sets only what it needs; ⑬ keeps them all.
struct Head {
    QString unit;
    bool power = false; // the unit's letters carry a raised digit ("cm" and "3")
    Formula formula = Formula::None;
    QString a, b; // the single formula, or numerator and denominator; the diameter column of an area formula
};

// Chooses content only and draws nothing. Two separate switches matter: in.nogisu changes what ④
// to ⑥ hold, while cols.caliper changes what ⑯ holds and adds ⑰ to ⑲.
Head headOf(int k, const MrsColumns &cols, const MrsHeadInputs &in, MrsHeadStyle style)
{
    const bool list = style == MrsHeadStyle::ResultList;
    Head h;
    switch (k) {
    case 1:
        h.unit = QStringLiteral("％");
        break;
    case 2:
        h.unit = QStringLiteral("cm");
        break;
    case 3:
        h.unit = QStringLiteral("g");
        break;
    case 4:
        h.unit = in.nogisu ? QStringLiteral("cm") : QStringLiteral("g");
        break;
    case 5:
        if (in.nogisu) {
            h.unit = QStringLiteral("cm");
            h.power = list;
            h.formula = Formula::Area;
            h.a = QStringLiteral("④");
        } else {
            h.unit = QStringLiteral("g");
        }
        break;
    case 6:
        h.unit = QStringLiteral("cm");
        h.power = true;
        h.formula = Formula::Single;
        // The volume is thickness times cross-section under the caliper method, otherwise the mass
        // in ⑤ less the mass in water. For example, 1200 g less 700 g gives 500 cm³, one gram of
        // water taking up one cubic centimetre.
        h.a = in.nogisu ? QStringLiteral("②×⑤") : QStringLiteral("⑤－④");
        break;
    case 7:
        h.unit = QStringLiteral("g/cm");
        h.power = true;
        h.formula = Formula::Fraction;
        h.a = QStringLiteral("③");
        h.b = QStringLiteral("⑥");
        break;
    case 8:
        h.unit = QStringLiteral("g/cm");
        h.power = true;
        break;
    case 9:
        h.unit = QStringLiteral("％");
        h.formula = Formula::Fraction;
        h.a = QStringLiteral("①×⑦");
        h.b = QStringLiteral("Ａ");
        break;
    case 10:
        h.unit = QStringLiteral("％");
        h.formula = Formula::Single;
        h.a = QStringLiteral("注－１");
        break;
    case 11:
        h.unit = QStringLiteral("％");
        h.formula = Formula::Single;
        h.a = QStringLiteral("⑨＋⑩");
        break;
    case 12:
        h.unit = QStringLiteral("％");
        h.formula = style == MrsHeadStyle::PlantSheet ? Formula::Fraction : Formula::Saturation;
        h.a = QStringLiteral("⑨");
        h.b = QStringLiteral("⑪");
        break;
    case 13:
        break;
    case 14:
        h.unit = QStringLiteral("kN");
        h.formula = Formula::Single;
        h.a = QStringLiteral("Ｂ×⑬");
        break;
    case 15:
        break; // the flow unit is drawn on its own
    case 16:
        // Column ⑯ has two meanings: the specimen diameter that ⑰ to ⑲ build on, or stability over
        // flow in the standard layout, where DrawMrsHeadBand adds the rule across its unit.
        if (cols.caliper) {
            h.unit = QStringLiteral("cm");
        } else {
            h.unit = QStringLiteral("kN\\\\ﾌﾛｰ値");
            h.formula = Formula::Single;
            h.a = QStringLiteral("⑭／⑮");
        }
        break;
    case 17:
        h.unit = QStringLiteral("cm");
        h.power = true;
        h.formula = Formula::Area;
        h.a = QStringLiteral("⑯");
        break;
    case 18:
        h.unit = QStringLiteral("cm");
        h.power = true;
        h.formula = Formula::Single;
        h.a = QStringLiteral("②×⑰");
        break;
    case 19:
        h.unit = QStringLiteral("g/cm");
        h.power = true;
        h.formula = Formula::Fraction;
        h.a = QStringLiteral("③");
        h.b = QStringLiteral("⑱");
        break;
    default:
        break;
    }
    return h;
}

} // namespace

MrsHeadInputs MrsHeadInputs::Of(const TIPData &D)
{
    MrsHeadInputs in;
    in.recycled = RCheck(D);
    in.nogisu = D.IMrs.INogisu;
    // The caliper test comes first, so zekkan can be true only when ⑤ holds a mass. The control
    // flag stays false here; the caller sets it afterwards, as drawList does.
    in.zekkan = !in.nogisu && ReadSettingString(QStringLiteral("PMA_SaiyoMitudo")) == QLatin1String("true");
    return in;
}

void DrawMrsColumnRules(CmSurface &S, const MrsColumns &cols, int first, int last, double bottom, double top)
{
    // Reach of the short closing rule to each side of a broken rule. In the caliper layout it is
    // exactly one column: after ⑦, x 9.7 gives 8.8 to 10.6, the outer edges of ⑦ and ⑧. The
    // standard 1.0 stops about 0.03 cm short of them.
    const double half = cols.caliper ? 0.9 : 1.0;
    for (int m = first; m <= last; ++m) {
        const float x = float(cols.X(m));
        // These rules would cut through a group head's text. With top 7.5 such a rule runs 7.5 to
        // 7.9, then from 8.3 down. The three caliper rules after ⑯ to ⑱ have overlapping closing
        // lines that join into one from 16.9 to 20.5.
        const bool broken = m == 7 || m == 13 || (cols.caliper && m >= 16 && m <= 18);
        if (broken) {
            S.line(x, float(top), x, float(top + 0.4));
            S.line(x, float(top + 0.8), x, float(bottom));
            S.line(float(x - half), float(top + 0.8), float(x + half), float(top + 0.8));
        } else {
            S.line(x, float(top), x, float(bottom));
        }
    }
}

void DrawMrsGroupValues(CmSurface &S, const MrsColumns &cols, double top,
                        const std::function<QString(int k, int s)> &specimen,
                        const std::function<QString(int k)> &average, bool trimmed, int specimens)
{
    // Blankness is judged on the trimmed text even when the value is drawn as stored, so a field
    // of spaces leaves its cell empty in both modes.
    auto draw = [&](const QString &value, int k, double y1, double y2) {
        if (!value.trimmed().isEmpty())
            S.textCellFit(trimmed ? value.trimmed() : value, 1, float(cols.X(k - 1)), float(y1), float(cols.X(k)),
                          float(y2), 0);
    };
    // Starts at column 2 because the asphalt content in ① belongs to the whole group and is left
    // to the table; drawList writes it across the block.
    for (int s = 1; s <= specimens; ++s)
        for (int k = 2; k <= cols.K; ++k)
            draw(specimen(k, s), k, top + 0.4 * (s - 1), top + 0.4 * s);
    // The averages follow the last specimen row, so the block's height depends on the count: six
    // specimens put them at top + 2.4, five at top + 2.0. The caller's row rules must use the same
    // count.
    const double avg = top + 0.4 * specimens;
    for (int k = 7; k <= cols.K; ++k)
        draw(average(k), k, avg, avg + 0.4);
}

void DrawMrsTestValues(CmSurface &S, const MrsColumns &cols, double top, const TIMrsData &g, bool readings,
                       bool theoryNeedsDensity, bool trimmed, int specimens)
{
    // Maps a column to its index in a specimen's value array, −1 meaning no specimen value. ② to ⑦
    // become 0 to 5, and the caliper columns ⑯ to ⑲ become 9 to 12; S/F is stored at 13. Columns ⑧
    // to ⑫ exist only as averages.
    auto specimenOf = [&](int k) -> int {
        switch (k) {
        case 2: case 3: case 4: case 5: case 6: case 7:
            return k - 2;
        case 13:
            return readings ? 6 : -1;
        case 14:
            return 7;
        case 15:
            return 8;
        case 16: case 17: case 18: case 19:
            return cols.caliper ? k - 7 : 13;
        default:
            return -1;
        }
    };
    const bool measured = !g.IJituMituHeikin.str().isEmpty();
    // Columns without a case (⑬, ⑰, ⑱) and the caliper ⑯ return an empty text, which
    // DrawMrsGroupValues skips, so their average cells stay blank.
    auto averageOf = [&](int k) -> QString {
        switch (k) {
        case 7: return g.IJituMituHeikin.str();
        case 8: return measured || !theoryNeedsDensity ? g.IRironMitudo.str() : QString();
        case 9: return g.IAsYosekiRitu.str();
        case 10: return g.IKugekiritu.str();
        case 11: return g.IKotuKangeki.str();
        case 12: return g.IHowado.str();
        case 14: return g.IAnteidoHeikin.str();
        case 15: return g.IFllowHeikin.str();
        case 16: return cols.caliper ? QString() : g.ISByF.str();
        case 19: return g.IKyoJitumituHeikin.str();
        default: return {};
        }
    };
    DrawMrsGroupValues(
        S, cols, top,
        [&](int k, int s) {
            // The test for a negative index must precede the array access. Specimens count from 1
            // and the array from 0, hence s − 1.
            const int v = specimenOf(k);
            return v < 0 ? QString() : g.IKyoSitaiData[s - 1][v].str();
        },
        averageOf, trimmed, specimens);
}

// ④ and ⑤ follow in.nogisu, ⑯ follows cols.caliper. The caliper method is asked before the
// oven-dry setting in ⑤, since a cross-section replaces either mass.
QString MrsColumnName(const MrsColumns &cols, int k, const MrsHeadInputs &in)
{
    switch (k) {
    case 1:
        return in.recycled ? QStringLiteral("再生アス量") : QStringLiteral("アスファルト量");
    case 2:
        return QStringLiteral("供試体平均厚");
    case 3:
        return QStringLiteral("空中質量");
    case 4:
        return in.nogisu ? QStringLiteral("供試体直径") : QStringLiteral("水中質量");
    case 5:
        if (in.nogisu)
            return QStringLiteral("供試体断面積");
        return in.zekkan ? QStringLiteral("絶乾質量") : QStringLiteral("表乾質量");
    case 6:
        return QStringLiteral("容積");
    case 7:
        return QStringLiteral("実際");
    case 8:
        return QStringLiteral("理論");
    case 9:
        return QStringLiteral("アス容積率");
    case 10:
        return QStringLiteral("空隙率");
    case 11:
        return QStringLiteral("骨材間隙率");
    case 12:
        return QStringLiteral("飽和度");
    case 13:
        return QStringLiteral("力計の読み");
    case 14:
        return QStringLiteral("安定度");
    case 15:
        // Written vertically on the preview control, the flow column takes the upright bar for its long vowel.
        return in.control ? QStringLiteral("フロ｜値") : QStringLiteral("フロー値");
    case 16:
        return cols.caliper ? QStringLiteral("供試体直径") : QStringLiteral("Ｓ／Ｆ");
    case 17:
        return QStringLiteral("供試体断面積");
    case 18:
        return QStringLiteral("供試体容積");
    case 19:
        return QStringLiteral("実際密度");
    default:
        return {};
    }
}

void DrawMrsHeadBand(CmSurface &S, const MrsColumns &cols, double top, const MrsHeadInputs &in, MrsHeadStyle style)
{
    // Heights are given relative to the band's top, x as page positions: with top 7.5, a y of 0.4
    // lands at 7.9. The line helper below works the same way.
    auto text = [&](const QString &s, int mode, double x1, double y1, double x2, double y2, int vertical = 0) {
        S.textCellFit(s, mode, float(x1), float(top + y1), float(x2), float(top + y2), vertical);
    };
    auto line = [&](double x1, double y1, double x2, double y2) {
        S.line(float(x1), float(top + y1), float(x2), float(top + y2));
    };
    const bool list = style == MrsHeadStyle::ResultList;
    // Group heads over ⑦⑧, ⑬⑭ and, in the caliper layout, ⑯ to ⑲.
    if (cols.caliper) {
        // The group heads' x values are written out, not derived from cols: 8.9 to 10.5 sits 0.1
        // cm inside columns ⑦ and ⑧ (8.8 to 10.6). Changing x0 or w in MrsColumns means changing
        // these too.
        text(QStringLiteral("密度"), 3, 8.9, 0.4, 10.5, 0.8);
        text(QStringLiteral("安定度"), 3, 14.3, 0.4, 15.9, 0.8);
        text(QStringLiteral("ノギス法"), 3, style == MrsHeadStyle::PropertyTable ? 16.9 : 17.0, 0.4, 20.4, 0.8);
    } else {
        text(QStringLiteral("密度"), 3, 10.3, 0.4, 12.17, 0.8);
        text(QStringLiteral("安定度"), 3, 16.5, 0.4, 18.37, 0.8);
    }
    for (int k = 1; k <= cols.K && k <= 19; ++k) {
        const double L = cols.X(k - 1), R = cols.X(k);
        text(QString::fromUtf16(kCircled[k - 1]), 1, L, 0.0, R, 0.4);
        S.textCell(MrsColumnName(cols, k, in), 3, float(L), float(top + 1.3), float(R), float(top + 3.7), 1);
        const Head h = headOf(k, cols, in, style);
        // The flow unit is 1/100 cm, built from parts at fractions of the column. In the caliper
        // layout the bar runs from 16.09 to 16.45 and "cm" fills 16.54 to 16.9. "cm" is drawn
        // after AtFontSize has returned, hence at the entry size.
        if (k == 15) {
            AtFontSize(S, 9, [&] {
                text(QStringLiteral("1"), 1, L, 3.9, cols.X(k - 0.4), 4.3);
                text(QStringLiteral("100"), 1, L, 4.3, cols.X(k - 0.4), 4.7);
            });
            line(cols.X(k - 0.9), 4.3, cols.X(k - 0.5), 4.3);
            text(QStringLiteral("cm"), 1, cols.X(k - 0.4), 3.9, R, 4.7);
        } else if (h.power) {
            const QString power = in.control && !list && k == 17 ? QStringLiteral("2") : QStringLiteral("3");
            S.unitWithPower(h.unit, power, 1, float(L), float(top + 3.9), float(R), float(top + 4.7), 6,
                            float(top + 3.9), float(top + 4.3));
        } else if (!h.unit.isEmpty()) {
            text(h.unit, 1, L, 3.9, R, 4.7);
        }
        if (k == 16 && !cols.caliper)
            line(cols.X(k - 0.9), 4.3, R - 0.12, 4.3);
        if (h.formula == Formula::None)
            continue;
        // The control's property table writes "⑤－④" of the standard layout at the entry size.
        const bool entrySized = in.control && style == MrsHeadStyle::PropertyTable && !cols.caliper && k == 6 &&
                                !in.nogisu;
        // Passing the current size leaves the drawing size unchanged, but AtFontSize still
        // restores whole points afterwards, so a fractional size would be cut down from the first
        // formula on.
        AtFontSize(S, entrySized ? S.fontSize() : 7, [&] {
            switch (h.formula) {
            case Formula::Single:
                text(h.a, 1, L, 4.7, R, 5.5);
                break;
            case Formula::Fraction:
                text(h.a, 1, L, 4.7, R, 5.1);
                text(h.b, 1, L, 5.1, R, 5.5);
                line(cols.X(k - 0.9), 5.1, cols.X(k - 0.1), 5.1);
                break;
            // The bar ends at 0.4 of the column width, and "×100" starts there, its cell 4.9 to
            // 5.3 centred on the bar's height of 5.1.
            case Formula::Saturation:
                text(h.a, 1, L, 4.7, cols.X(k - 0.5), 5.1);
                text(h.b, 1, L, 5.1, cols.X(k - 0.5), 5.5);
                line(cols.X(k - 0.9), 5.1, cols.X(k - 0.6), 5.1);
                text(QStringLiteral("×100"), 1, cols.X(k - 0.6), 4.9, R, 5.3);
                break;
            // Reads as diameter squared over 4, times π: a diameter of 10 cm gives about 78.5 cm².
            // The small square sits 0.1 cm higher than the column number. The nested AtFontSize
            // returns to the 7 points of the outer call, so the remaining parts keep the formula
            // size.
            case Formula::Area:
                AtFontSize(S, platform::kLeastPoints, [&] { text(QStringLiteral("２"), 1, L, 4.6, R, list ? 5.0 : 5.1); });
                text(h.a, 1, L, 4.7, cols.X(k - 0.5), 5.1);
                text(QStringLiteral("４"), 1, L, 5.1, cols.X(k - 0.5), 5.5);
                line(cols.X(k - 0.9), 5.1, cols.X(k - 0.6), 5.1);
                text(QStringLiteral("xπ"), in.control && style == MrsHeadStyle::PlantSheet && !cols.caliper ? 3 : 2, L,
                     4.7, R, 5.5);
                break;
            case Formula::None:
                break;
            }
        });
    }
}

} // namespace print
