/*
 * Draws the indoor mix table with its blend rows, one body row per mix type and the totals, and
 * for a recycled mix also the notes and a worked example for mix type 1. The page layout is worked
 * out first and decides whether the example follows on the same page or is left to a second call.
 * Positions hang on the number of mix types m and of materials n, through H, B and exBottom. Body
 * totals add the stored values, while the example adds up its own total ① as it goes, so its steps
 * depend on their order.
 */
#include "print/mixreports/SitunaiHaigohyoBlock.h"

#include <algorithm>

#include "calc/mix/THijyuHosei.h"
#include "core/NumberText.h"
#include "core/SettingsStore.h"
#include "platform/DelphiFormat.h"
#include "print/frame/RecordCounts.h"
#include "print/frame/ReportLayout.h"
#include "print/mixreports/BlockDraw.h"
#include "record/TIPData.h"

namespace print {

using platform::FormatFloat;

// Takes a as the aggregate without its asphalt and p as the asphalt percentage of the whole, and
// returns the asphalt alone: a = 47.5 and p = 5 give 47.5 / 0.95 - 47.5 = "2.50". From p = 100 on
// the divisor would be zero or negative, hence the "-".
QString KyuAsOfSaikotu(double a, double p)
{
    if (p >= 100)
        return QStringLiteral("-");
    return FormatFloat(QStringLiteral("0.00"), a / (1 - p / 100) - a);
}

// Turns an outer share into a percentage of the total: 2.5 out of 105 gives "2.38". The negated
// test also catches a total that is not a number, which "total <= 0" would let through.
QString UchiwariOf(double share, double total)
{
    if (!(total > 0))
        return QStringLiteral("-");
    return FormatFloat(QStringLiteral("0.00"), share * 100 / total);
}

namespace {

double val(const QString &s) { return StrToFloatOrZero(s); }

// The adopted blend ratio of a material: from the density correction grid, the ratio before correction when it
// is not applied, else the corrected one; the last matching column wins; "" when none matches.
QString adoptedRatio(const TIPData &D, const QString &name, int n)
{
    // The grid is addressed by column first, then row. The stored text is returned rather than a
    // number, so callers can tell a missing ratio from a zero one. Columns past the tenth are not
    // searched.
    QString out;
    for (int c = 1; c <= std::min(n, 10); ++c)
        if (SameName(THijyuHosei::StoredColumnName(D, c), name))
            out = D.IHijyuHosei.IGrid1[c][D.IHijyuHosei.IHosei == 1 ? 1 : 4].str();
    return out;
}

// Both modifiers named and three decimals asked for the asphalt column.
bool kaisituKeta(const TIPData &D)
{
    // A name of blanks counts as no modifier here.
    return !platform::Trim(D.KaisituKikaku[0].kaisituName.str()).isEmpty() &&
           !platform::Trim(D.KaisituKikaku[1].kaisituName.str()).isEmpty() &&
           ReadSettingString(QStringLiteral("KaisituKetaCheck")) == QLatin1String("true");
}

} // namespace

// Part 0 draws the table and notes, and the example where it fits; when the layout says it
// continues, the example appears only through another call with Part 1, which draws nothing else.
// N5 numbers the example's table and must be the same in both calls, since the notes of Part 0
// cite it.
void PrintSitunaiHaigohyo(CmSurface &S, const TIPData &D, const QString &Fontmei, int N1, int N2, int N3, int N4,
                          int N5, double X, double Y, int Part)
{
    const auto &rm = D.IRironMax;
    const auto &sa = D.ISinAsRyo;
    // The layout is given Y because the room left on the page depends on it. Its markTop is
    // measured on the page, not from the block, so Y is taken off again where the mark is drawn.
    const SitunaiHaigohyoParts parts = SitunaiHaigohyoLayout(D, Y);
    const int m = parts.m, n = parts.n;
    const bool R = parts.recycled;
    // The calculation example goes on at the top of the next page where the whole does not fit; drawn there
    // (Part 1) from an origin that puts its caption at Y.
    if (Part == 1 && !R)
        return;
    const bool continues = Part == 0 && parts.continues;
    // The preview control's table has no filler-cut line, equal material columns, three decimals for the modifiers
    // too, and leaves a cell empty where the example cannot be worked out.
    const bool control = S.target() == CmSurface::Target::PreviewControl;
    // The comparisons with the settings are case-sensitive and the spellings differ: "True" here,
    // "true" for the decimals below. Changing one literal to match the other would switch that
    // option off.
    const bool twoLines = !control && ReadSettingString(QStringLiteral("ShitsunaiFiCutMake")) == QLatin1String("True") &&
                          !R && !rm.IFbyA.isEmpty();
    const bool F1 = ReadSettingString(QStringLiteral("Prn_HaigoVKetaFloat1")) == QLatin1String("true");
    const bool K3 = kaisituKeta(D);
    const QString as = D.AsKikaku.AsfaltName.str();
    const QString kai0 = D.KaisituKikaku[0].kaisituName.str(), kai1 = D.KaisituKikaku[1].kaisituName.str();
    const QString tenka = D.SaiseiTenkaKikaku.TenkaName.str();
    auto isTenzai = [&D](const QString &name) {
        for (const auto &t : D.ISitunai.ITenzai)
            if (SameName(name, t.Name.str()))
                return true;
        return false;
    };
    // Additive materials keep two decimals even when one decimal is set, so the total may drop to
    // one decimal only when there are none.
    bool noTenzai = true;
    for (const auto &t : D.ISitunai.ITenzai)
        noTenzai = noTenzai && t.Name.isEmpty();

    // H is the table's height: 2 cm of headings and 0.8 cm for each mix type. With m = 5 it is
    // 6.0, so the frame runs from 1.6 to 7.6 and the example's first row starts at B = 14.0.
    const double H = (m + 2.5) * 0.8, T = 3.6, E = R ? 14.9 : 12.4, B = 8.0 + H;
    // The material columns, each between its rules; a heading keeps clear of both.
    const double w = 7.5 / n;
    const double nameInset = kRuleGap;
    const double exBottom = B + 0.8 * (n + 3);
    // Left edge of material column k, counted from 0; colX(n) is 11.4, where the total or additive
    // column begins.
    auto colX = [&](int k) { return 3.9 + w * k; };

    // The calculation example of mix type 1, its caption 6.4 + H below the origin of b. ① is the outer total: the
    // aggregate blend, then the new asphalt, the recycling additive and the modifiers as they are added.
    const auto drawExample = [&](BlockDraw &b) {
        const double h = H;
        b.pen(PenWeight::Frame);
        b.rect(3.9, 7.2 + H, 12.9, exBottom);
        b.pen(PenWeight::Rule);
        b.line(3.9, B, 12.9, B);
        b.line(3.9, B + 0.8 * (n + 2), 12.9, B + 0.8 * (n + 2));
        b.line(6.4, 7.2 + H, 6.4, exBottom);
        b.line(3.9, 7.2 + H, 6.4, B);
        b.pen(PenWeight::Thin);
        b.line(8.9, 7.2 + H, 8.9, exBottom);
        b.line(9.9, 7.2 + H, 9.9, exBottom);
        // The row rules leave out the strip from 8.9 to 9.9, which holds the formula ②×100/① once
        // for all rows.
        for (int j = 1; j <= n + 1; ++j) {
            b.line(3.9, B + 0.8 * j, 8.9, B + 0.8 * j);
            b.line(9.9, B + 0.8 * j, 12.9, B + 0.8 * j);
        }
        b.text(QStringLiteral("表－") + QString::number(N5) + QStringLiteral(" 室内配合計算例 （骨材配合種１の場合）"), 1,
               1.9, 6.4 + h, 14.9, 7.2 + h);
        b.text(QStringLiteral("配 合"), 2, 3.9, 7.2 + h, 6.4, 7.6 + h);
        b.text(QStringLiteral("材 料"), 0, 3.9, 7.6 + h, 6.4, B);
        b.text(QStringLiteral("②(外割)％"), 1, 6.4, 7.2 + h, 8.9, B);
        b.text(QStringLiteral("計算"), 1, 8.9, 7.2 + h, 9.9, B);
        b.text(QStringLiteral("配合率(内割)％"), 1, 9.9, 7.2 + h, 12.9, B);
        // C is the height of the fraction bar, with the numerator above and the denominator below
        // it. For n = 6 it lies 4 cm under the top of the frame, exactly halfway down.
        const double C = 7.2 + h + 0.5 * (n + 2);
        b.text(QStringLiteral("②×100"), 1, 8.9, C - 0.8, 9.9, C);
        b.text(QStringLiteral("①"), 1, 8.9, C, 9.9, C + 0.8);
        b.line(9.0, C, 9.8, C);
        b.text(QStringLiteral("①"), 1, 6.4, B + 0.8 * (n + 2), 6.8, B + 0.8 * (n + 2) + 0.4);
        const QString labels[] = {QStringLiteral("新アスファルト量"), QStringLiteral("再生用添加剤"), QStringLiteral("計")};
        for (int r = 0; r < 3; ++r)
            b.text(labels[r], 1, 3.9, B + 0.8 * (n + r), 6.4, B + 0.8 * (n + r + 1));
        b.text(QStringLiteral("[注]上段：抽出骨材（％）、下段：抽出アス量（％）"), 1, 3.9, exBottom, 12.9, exBottom + 0.4);
        double one = 0;
        int oneDecimals = 0; // of the finest figure ① adds up
        // Every figure that goes into ① must pass through here, so that the total is printed with
        // enough decimals: adding 47.5 and 5.125 leaves oneDecimals at 3.
        const auto addToOne = [&](const QString &figure) {
            one += val(figure);
            oneDecimals = std::max(oneDecimals, GetDecimalCount(figure));
        };
        // Name slot 0 belongs to the new asphalt, so the material in name slot k + 1 has its blend
        // ratio at index k.
        for (int k = 0; k < 10; ++k)
            if (!platform::Trim(rm.IZairyoName[k + 1].str()).isEmpty())
                addToOne(rm.IKHaigorituInIsiko[k].str());
        auto row = [&](int j) { return B + 0.8 * j; };
        // Prints the row of a binder found by name among the eleven slots and adds it to ①;
        // without a match the row stays blank and ① is unchanged. Index 0 of the ratios is mix
        // type 1.
        auto outerRow = [&](const QString &nameToMatch, const QString &outer, int j) {
            for (int g = 0; g <= 10; ++g) {
                if (!SameName(rm.IZairyoName[g].str(), nameToMatch))
                    continue;
                // The formatted text is what is added, so ① agrees with the figures a reader can
                // add up on the page.
                const QString o = TwoOrMoreDecimals(outer);
                b.number(o, 6.4, row(j), 8.9, row(j + 1));
                addToOne(o);
                b.number(FormatFloat(QStringLiteral("0.00"), val(rm.IHaigoritu[0][g].str())), 9.9, row(j), 12.9, row(j + 1));
            }
        };
        // These calls have to precede the material rows: the recycled aggregates there divide by
        // ①, which must already hold the aggregates, the new asphalt and the additive.
        outerRow(as, sa.ISinAsSoto[0].str(), n);
        outerRow(tenka, sa.ISaitenSoto.str(), n + 1);
        for (int j = 0; j < n; ++j) {
            const QString name = rm.IZairyoName[j + 1].str();
            b.text(GetPrintMei(D, name), 1, 3.9, row(j), 6.4, row(j + 1));
            // Selects which recycled aggregate's test data applies to this row; -1 means the
            // material is neither of them and gets a plain, undivided row.
            const int s = SameName(name, D.SaikotuKikaku[0].SaikotuName.str())   ? 0
                          : SameName(name, D.SaikotuKikaku[1].SaikotuName.str()) ? 1
                                                                                 : -1;
            const QString inner = FormatFloat(QStringLiteral("0.00"), val(rm.IHaigoritu[0][j + 1].str()));
            if (s < 0) {
                // Only modifiers are added to ① in this branch. The aggregates were added before
                // the rows began, and adding them again would count them twice.
                QString outer;
                if (SameName(name, kai0)) {
                    outer = sa.IKaiSoto1[0].str();
                    addToOne(outer);
                } else if (SameName(name, kai1)) {
                    outer = sa.IKaiSoto2[0].str();
                    addToOne(outer);
                } else
                    outer = adoptedRatio(D, name, n);
                b.number(outer.isEmpty() ? QStringLiteral("-") : outer, 6.4, row(j), 8.9, row(j + 1));
                // The test is on the rounded text, so a share of 0.004, formatted as "0.00",
                // prints as "-".
                b.number(val(inner) == 0 ? QStringLiteral("-") : inner, 9.9, row(j), 12.9, row(j + 1));
                continue;
            }
            // The cell of a recycled aggregate has three parts: the whole share on the left, and
            // on the right its aggregate above and its old asphalt below. With an aggregate of
            // 47.5, 5 % asphalt and ① = 105, the right side reads 47.5 over 2.50 in the outer
            // column and 45.24 over 2.38 in the inner one.
            const double mid = row(j) + 0.4;
            b.line(7.65, row(j), 7.65, row(j + 1));
            b.line(7.65, mid, 8.9, mid);
            b.line(11.4, row(j), 11.4, row(j + 1));
            b.line(11.4, mid, 12.9, mid);
            b.number(FormatFloat(QStringLiteral("0.00"), val(rm.IKHaigorituInIsiko[j].str())), 6.4, row(j), 7.65,
                     row(j + 1));
            b.number(inner, 9.9, row(j), 11.4, row(j + 1));
            const QString aText = adoptedRatio(D, name, n);
            const double a = val(aText);
            b.number(aText, 7.65, row(j), 8.9, mid);
            // The old asphalt is printed to two decimals, and the inner share is taken of that printed value.
            const QString kyu = KyuAsOfSaikotu(a, val(D.SaikotuData[s].Sikenti[0].str()));
            const auto shown = [control](const QString &t) { return control && t == QLatin1String("-") ? QString() : t; };
            b.number(shown(kyu), 7.65, mid, 8.9, row(j + 1));
            // A "-" is handed on as it is; treated as a number it would turn into a share and hide
            // that the old asphalt could not be worked out.
            b.number(shown(kyu == QLatin1String("-") ? kyu : UchiwariOf(val(kyu), one)), 11.4, mid, 12.9, row(j + 1));
            b.number(shown(UchiwariOf(a, one)), 11.4, row(j), 12.9, mid);
        }
        // Printed after the loop, since the modifiers join ① only while their rows are drawn.
        b.number(TwoOrMoreDecimals(one, oneDecimals), 6.4, row(n + 2) + 0.2, 8.9, row(n + 3));
        // A fixed text, not a sum: the rounded shares above it may add up to a hundredth more or
        // less.
        b.number(QStringLiteral("100.00"), 9.9, row(n + 2) + 0.2, 12.9, row(n + 3));
    };
    if (Part == 1) {
        // The caption lies 6.4 + H below the origin, so the origin moves up by that much; with m =
        // 5 that is 12.4 cm above Y. Nothing is drawn in the space between.
        BlockDraw e(S, X, Y - (6.4 + H));
        e.start(Fontmei);
        drawExample(e);
        e.size(10);
        return;
    }

    BlockDraw b(S, X, Y);
    b.start(Fontmei);
    b.text(QString::number(N1) + QStringLiteral("）室内配合表"), 0, 0, 0, 5, 0.4);
    b.text(QStringLiteral("表－") + QString::number(N2) + QStringLiteral("　室内配合表"), 1, 0.9, 0.8, 14.9, 1.2);

    b.pen(PenWeight::Frame);
    b.rect(0.9, 1.6, E, 1.6 + H);
    b.pen(PenWeight::Rule);
    b.line(0.9, 3.6, E, 3.6);
    // In a recycled mix this rule stops at 13.9, because the heading of the last column runs from
    // 2.0 to 3.2 and would be struck through.
    b.line(0.9, 2.8, R ? 13.9 : 12.4, 2.8);
    b.line(2.4, 1.6, 2.4, 1.6 + H);
    b.line(0.9, 1.6, 2.4, 2.8);
    b.pen(PenWeight::Thin);
    for (int i = 1; i < m; ++i)
        b.line(0.9, T + 0.8 * i, E, T + 0.8 * i);
    // A recycled mix gives two figures per mix type for the new asphalt and the additive, the
    // outer percentage above and the inner one below, so just these two columns are halved.
    if (R)
        for (int i = 0; i < m; ++i) {
            b.line(2.4, T + 0.8 * i + 0.4, 3.9, T + 0.8 * i + 0.4);
            b.line(11.4, T + 0.8 * i + 0.4, 12.9, T + 0.8 * i + 0.4);
        }
    b.line(3.9, 1.6, 3.9, 1.6 + H);
    b.line(11.4, 1.6, 11.4, 1.6 + H);
    if (R) {
        b.pen(PenWeight::Rule);
        b.line(12.9, 1.6, 12.9, 1.6 + H);
        b.line(13.9, 1.6, 13.9, 1.6 + H);
        b.pen(PenWeight::Thin);
    }
    for (int k = 1; k < n; ++k)
        b.line(colX(k), 1.6, colX(k), 1.6 + H);

    for (int i = 0; i < m; ++i)
        b.text(QString::number(i + 1), 1, 0.9, T + 0.8 * i, 2.4, T + 0.8 * i + 0.8);
    b.text(QStringLiteral("材  料"), 1, 1.4, 1.6, 2.4, 2.0);
    b.text(QStringLiteral("配合種"), 1, 0.9, 2.4, 2.0, 2.8);
    if (twoLines) {
        b.text(QStringLiteral("骨材配合"), 1, 0.9, 2.8, 2.4, 3.2);
        b.text(QStringLiteral("骨材配合(石粉除く)"), 1, 0.9, 3.2, 2.4, 3.6);
        b.line(0.9, 3.2, 11.4, 3.2);
    } else
        b.text(QStringLiteral("骨材配合"), 1, 0.9, 2.8, 2.4, 3.6);
    const QString bands3[] = {QStringLiteral("新ｱｽﾌ"), QStringLiteral("ｧﾙﾄ量"), QStringLiteral("(％)")};
    for (int r = 0; r < 3; ++r)
        b.text(bands3[r], 1, 2.4, 1.6 + 0.4 * r, 3.9, 2.0 + 0.4 * r);
    if (R) {
        const QString add[] = {QStringLiteral("再生用"), QStringLiteral("添加剤"), QStringLiteral("(％)")};
        const QString sai[] = {QStringLiteral("再生ｱｽ"), QStringLiteral("ﾌｧﾙﾄ量"), QStringLiteral("（％）")};
        for (int r = 0; r < 3; ++r) {
            b.text(add[r], 1, 11.4, 1.6 + 0.4 * r, 12.9, 2.0 + 0.4 * r);
            // The narrow last column: its heading is fitted inside the rule and the frame.
            b.text(sai[r], 1, 13.9 + kRuleGap, 2.0 + 0.4 * r, 14.9 - kRuleGap, 2.4 + 0.4 * r);
        }
        b.text(QStringLiteral("計"), 1, 12.9, 1.6, 13.9, 2.8);
    } else
        b.text(QStringLiteral("計"), 1, 11.4, 1.6, 12.4, 2.8);

    if (R) {
        const double h = H;
        b.text(QStringLiteral("備考："), 0, 0.9, 2.4 + h, 2.9, 3.2 + h);
        // The notes start just after the heading "備考：" (10 pt, 1.06 cm from 0.9 cm), which 1.9 cm would cut into.
        constexpr double nx = 2.0;
        b.text(QStringLiteral("１． 新アス量および再生用添加剤の上段は、外割の場合の配合率を示す。"), 0, nx, 2.4 + h,
               14.9, 3.2 + h);
        // The tables of the outer percentages are cited only where the document prints them (a number above 0).
        const QString outer = QStringLiteral("２． 再生用添加剤および新アス量は、外割で配合率を求めた後");
        const QString inner = QStringLiteral("最終的に内割（全体の合計が１００％）に戻して再生加熱アス");
        // With a single table to cite, the larger of the two numbers is the one above 0: N3 = 0
        // and N4 = 7 cite table 7.
        QString line2, line3;
        if (N3 > 0 && N4 > 0) {
            line2 = outer + QStringLiteral("（表－") + QString::number(N3) + QStringLiteral("および");
            line3 = QStringLiteral("     表－") + QString::number(N4) + QStringLiteral("）、") + inner;
        } else if (N3 > 0 || N4 > 0) {
            line2 = outer + QStringLiteral("（表－") + QString::number(std::max(N3, N4)) + QStringLiteral("）、");
            line3 = QStringLiteral("     ") + inner;
        } else {
            line2 = outer + QStringLiteral("、");
            line3 = QStringLiteral("     ") + inner;
        }
        b.text(line2, 0, nx, 3.2 + h, 14.9, 4.0 + h);
        b.text(line3, 0, nx, 4.0 + h, 14.9, 4.8 + h);
        b.text(QStringLiteral("     ファルト混合物の室内配合とする。表－") + QString::number(N2) +
                   QStringLiteral("中の骨材配合種１（再生アス量 "),
               0, nx, 4.8 + h, 14.9, 5.6 + h);
        b.text(QStringLiteral("     ") + sa.ISaiAsUti[0].str() + QStringLiteral("％）についての計算例を表－") +
                   QString::number(N5) + QStringLiteral("に示した。"),
               0, nx, 5.6 + h, 14.9, 6.4 + h);
        // Where the example goes on at the top of the next page, a line under the notes says so.
        if (continues)
            b.text(QStringLiteral("（表－") + QString::number(N5) + QStringLiteral("は次頁に続く）"), 2, 1.9,
                   parts.markTop - Y, 14.9, parts.markTop - Y + 0.4);
    }

    // The blend rows.
    for (int k = 0; k < n; ++k) {
        const QString name = rm.IZairyoName[k + 1].str();
        const double x1 = colX(k), x2 = colX(k + 1);
        b.text(GetPrintMei(D, name), 1, x1 + nameInset, 1.6, x2 - nameInset, 2.4);
        // A recycled aggregate shows a second ratio above the adopted one. The place from 2.8 to
        // 3.2 is free for it because the two-line form, which also uses it, is ruled out for
        // recycled mixes.
        for (const auto &sk : D.SaikotuKikaku)
            if (SameName(name, sk.SaikotuName.str()))
                b.number(rm.IKHaigorituInIsiko[k].str(), x1 + nameInset, 2.8, x2, 3.2);
        // Modifiers are no part of the aggregate blend, so they get a dash in the blend rows;
        // their amounts stand in the body.
        const bool modifier = SameName(name, kai0) || SameName(name, kai1);
        const QString v1 = modifier ? QStringLiteral("-") : adoptedRatio(D, name, n);
        const QString v2 = modifier ? QStringLiteral("-") : rm.IKHaigorituNotIsiko[k].str();
        if (twoLines) {
            b.number(v1, x1, 2.85, x2, 3.25);
            b.number(v2, x1, 3.25, x2, 3.65);
        } else
            b.number(v1, x1, 3.2, x2, 3.6);
    }

    // The body, slot 0 the new asphalt.
    std::vector<double> sums(size_t(m), 0.0);
    for (int g = 0; g <= n; ++g) {
        const QString name = rm.IZairyoName[g].str();
        // The order of the tests decides: three decimals for the asphalt go before all else, and
        // the additive materials are tested before the one-decimal setting so that it does not
        // reach them.
        QString mask = QStringLiteral("0.00");
        if (K3 && (SameName(name, as) || (control && (SameName(name, kai0) || SameName(name, kai1)))))
            mask = QStringLiteral("0.000");
        else if (isTenzai(name))
            mask = QStringLiteral("0.00");
        else if (!R && F1)
            mask = QStringLiteral("0.0");
        const double x1 = g == 0 ? 2.5 : colX(g - 1), x2 = g == 0 ? 3.9 : colX(g);
        for (int i = 0; i < m; ++i) {
            const double v = val(rm.IHaigoritu[i][g].str());
            const QString t = FormatFloat(mask, v);
            const double top = T + 0.8 * i + 0.4;
            // Whether a dash is printed depends on the rounded text, so with the mask "0.0" a
            // value of 0.04 becomes "-".
            if (val(t) > 0)
                b.number(t, x1, top, x2, top + 0.4);
            else
                b.text(QStringLiteral("-"), 1, x1, top, x2, top + 0.4);
            // The unrounded value is added, even where a dash was printed. With one decimal,
            // 33.34, 33.33 and 33.33 print as 33.3 each, yet the total reads 100.0 and not 99.9.
            sums[size_t(i)] += v;
        }
    }
    if (R)
        for (int g = 0; g <= 10; ++g) {
            if (!SameName(rm.IZairyoName[g].str(), tenka))
                continue;
            for (int i = 0; i < m; ++i) {
                const double v = val(rm.IHaigoritu[i][g].str());
                const double top = T + 0.8 * i;
                b.number(FormatFloat(QStringLiteral("0.00"), v), 11.4, top + 0.4, 12.9, top + 0.8);
                // The outer amount is one stored value for the whole mix and repeats in each row;
                // the inner share below it varies by mix type and is the one that enters the
                // total.
                b.number(FormatFloat(QStringLiteral("0.00"), val(sa.ISaitenSoto.str())), 11.4, top, 12.9, top + 0.4);
                sums[size_t(i)] += v;
            }
        }
    const QString totalMask = !R && F1 && noTenzai ? QStringLiteral("0.0") : QStringLiteral("0.00");
    // The totals come after the additive has been added, or a recycled mix would fall short by its
    // share.
    for (int i = 0; i < m; ++i) {
        const double top = T + 0.8 * i;
        b.number(FormatFloat(totalMask, sums[size_t(i)]), R ? 12.9 : 11.4, top + 0.4, R ? 13.9 : 12.4, top + 0.8);
        if (R) {
            // The outer amount goes into the upper half of the new asphalt cell, over the inner
            // share that the body loop printed.
            b.number(TwoOrMoreDecimals(sa.ISinAsSoto[i].str()), 2.5, top, 3.9, top + 0.4);
            b.number(FormatFloat(QStringLiteral("0.00"), val(sa.ISaiAsUti[i].str())), 13.9, top + 0.4, 14.9, top + 0.8);
        }
    }
    if (R && !continues)
        drawExample(b);
    // Both ways out that draw something leave the font at 10 pt for the block that follows.
    b.size(10);
}

} // namespace print
