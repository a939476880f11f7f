/*
 * Draws the aggregate blend table: a row for each material with its ratio on aggregate alone (A)
 * and with old asphalt included (B), their totals, then the design value and the asphalt and
 * additive amounts. Row positions all derive from the material count, so rules, labels and values
 * agree only while they use the same row numbers. The ratios are converted and summed here, while
 * the amounts below the totals are printed as stored. The design method decides which of the lower
 * rows appear.
 */
#include "print/mixreports/KotuzaiHaigoBlock.h"

#include "core/NumberText.h"
#include "core/Rounding.h"
#include "platform/DelphiFormat.h"
#include "print/frame/RecordCounts.h"
#include "print/mixreports/BlockDraw.h"
#include "record/TIPData.h"

namespace print {

QString BlendWithOldAsphalt(const QString &A, const QString &c)
{
    const double old = StrToFloatOrZero(c);
    // At 100 % or more the divisor would be zero or negative; the empty result prints as a blank
    // cell and adds 0 to the B total.
    if (old >= 100)
        return QString();
    return platform::FormatFloat(QStringLiteral("0.00"), RoundKeta(2, StrToFloatOrZero(A) / (1 - old / 100)));
}

void PrintKotuzaiHaigo(CmSurface &S, const TIPData &D, const QString &Fontmei, int N1, int N2, double X, double Y)
{
    BlockDraw b(S, X, Y);
    b.start(Fontmei);
    const int n = CountKotuhaigo(D);
    // The preview control knows the design-penetration form only.
    const int M = S.target() == CmSurface::Target::PreviewControl ? 0 : D.ISaitenkaryo.IHouhou;
    const double R0 = 1.6;
    // Row i is 0.8 cm high: 0 is the heading, 1 to n the materials, n + 1 the total, and the
    // design value and amounts follow from n + 2. With n = 4 the total row runs from 5.6 to 6.4.
    auto top = [&](int i) { return R0 + 0.8 * i; };
    auto mid = [&](int i) { return R0 + 0.8 * (i + 0.5); };
    auto bot = [&](int i) { return R0 + 0.8 * (i + 1); };

    b.text(QString::number(N1) + QStringLiteral("）骨材配合"), 0, 0, 0, 2.5, 0.4);
    b.text(QStringLiteral("表－") + QString::number(N2) + QStringLiteral("　骨材配合"), 1, 0.9, 0.8, 14.9, 1.2);

    // Method 2 has one amount row fewer: with n = 4 the frame ends at 8.8 instead of 9.6.
    const double frameBottom = top(M == 2 ? n + 5 : n + 6);
    b.pen(PenWeight::Frame);
    b.rect(0.9, R0, 14.9, frameBottom);
    b.pen(PenWeight::Rule);
    b.line(0.9, top(1), 14.9, top(1));
    b.line(0.9, top(n + 2), 14.9, top(n + 2));
    // Stops above the design row, because labels further down run on to 6.4 across column A.
    b.line(3.9, R0, 3.9, top(n + 2));
    b.line(6.4, R0, 6.4, frameBottom);
    b.line(8.9, R0, 8.9, frameBottom);
    b.line(0.9, R0, 3.9, top(1));
    b.pen(PenWeight::Thin);
    for (int j = 1; j <= n; ++j)
        b.line(0.9, top(j + 1), 14.9, top(j + 1));
    b.pen(PenWeight::Rule);
    b.line(0.9, top(n + 3), 14.9, top(n + 3));
    b.line(0.9, top(n + 4), 14.9, top(n + 4));
    if (M != 2)
        b.line(0.9, top(n + 5), 14.9, top(n + 5));

    b.text(QStringLiteral("項　目"), 1, 2.4, 1.6, 3.9, 2.0);
    b.text(QStringLiteral("骨　材"), 1, 0.9, 2.0, 2.4, 2.4);
    b.text(QStringLiteral("Ａ"), 1, 3.9, 1.6, 6.4, 2.0);
    b.text(QStringLiteral("Ｂ"), 1, 6.4, 1.6, 8.9, 2.0);
    b.text(QStringLiteral("（骨材のみ）"), 1, 3.9, 2.0, 6.4, 2.4);
    b.text(QStringLiteral("（旧ｱｽ含む）"), 1, 6.4, 2.0, 8.9, 2.4);
    b.text(QStringLiteral("備　　　　　　　考"), 1, 8.9, 1.6, 14.9, 2.4);
    b.text(QStringLiteral("計"), 1, 0.9, top(n + 1), 3.9, bot(n + 1));
    b.text(M == 0 ? QStringLiteral("設 計 針 入 度") : QStringLiteral("設 計 圧 裂 係 数"), 1, 0.9, top(n + 2), 3.9,
           bot(n + 2));
    b.text(QStringLiteral("旧アスファルト量"), 1, 0.9, top(n + 3), 3.9, bot(n + 3));
    b.text(QStringLiteral("外割（％）"), 1, 3.9, mid(n + 3), 6.4, bot(n + 3));
    if (M != 2) {
        b.text(QStringLiteral("再生用添加剤量"), 1, 0.9, top(n + 4), 3.9, mid(n + 4));
        b.text(QStringLiteral("（対旧アスファルト）"), 2, 0.9, mid(n + 4), 6.4, bot(n + 4));
        b.text(QStringLiteral("（対再生混合物　外割（％））"), 2, 0.9, mid(n + 5), 6.4, bot(n + 5));
        b.text(QStringLiteral("再生用添加剤量"), 1, 0.9, top(n + 5), 3.9, mid(n + 5));
    } else {
        b.text(QStringLiteral("新アスファルト量"), 1, 0.9, top(n + 4), 3.9, bot(n + 4));
        b.text(QStringLiteral("外割（％）"), 1, 3.9, mid(n + 4), 6.4, bot(n + 4));
    }
    b.text(QStringLiteral("[注]"), 0, 5.9, top(n + 3), 6.4, mid(n + 3));
    b.text(QStringLiteral("③"), 0, 6.5, top(n + 3), 7.0, bot(n + 3));
    b.text(QStringLiteral("④"), 0, 6.5, top(n + 4), 7.0, bot(n + 4));
    if (M == 0)
        b.text(QStringLiteral("針入度検量線より"), 0, 9.1, top(n + 4), 13.0, bot(n + 4));
    else if (M == 1)
        b.text(QStringLiteral("再生用添加剤量と圧裂係数の関係より"), 0, 9.1, top(n + 4), 13.0, bot(n + 4));
    // Row n + 5 is the additive against the whole mix: ③ = 4 % old asphalt and ④ = 10 % of it make
    // 0.4 %. Only the formula is printed here; the value comes from the record.
    if (M != 2) {
        b.text(QStringLiteral("③×④／１００"), 0, 9.1, top(n + 5), 13.0, bot(n + 5));
        b.text(QStringLiteral("[注]"), 0, 5.9, top(n + 5), 6.4, mid(n + 5));
    }
    b.text(QStringLiteral("[注] 外割とは、Ａ（骨材のみ）の合計（１００％）に対する割合をいう"), 0, 0.9, top(n + 6),
           14.9, mid(n + 6));
    b.text(QStringLiteral("　　　（内割とは、例えばＢ（旧アス含む）の合計を１００％に戻したときの割合をいう"), 0, 0.9,
           mid(n + 6), 14.9, bot(n + 6));

    double sumA = 0, sumB = 0;
    int recycledRows = 0;
    for (int r = 0; r < n; ++r) {
        const int band = r + 1;
        const QString name = D.IKotuhaigo.IGrid1[r][0].str();
        // The lookups do not stop at a hit, so the last match wins and a recycled aggregate's
        // print name replaces one found before; a name found nowhere leaves the cell blank.
        QString printName;
        for (const auto &k : D.IsikoKikaku)
            if (k.ISikoName.str() == name)
                printName = k.PrintName.str();
        for (const auto &k : D.GanryoKikaku)
            if (k.GanryoName.str() == name)
                printName = k.PrintName.str();
        for (const auto &k : D.SinkotuKikaku)
            if (k.SinkotuName.str() == name)
                printName = k.PrintName.str();
        for (int s = 0; s < 2; ++s) {
            if (!SameName(D.SaikotuKikaku[s].SaikotuName.str(), name))
                continue;
            printName = D.SaikotuKikaku[s].PrintName.str();
            // The marks follow row order: the first recycled row gets the plain ones, a later one
            // the primed ones.
            const bool first = recycledRows == 0;
            b.text(first ? QStringLiteral("①") : QStringLiteral("①’"), 1, 4.0, top(band), 4.5, bot(band));
            b.text(first ? QStringLiteral("②") : QStringLiteral("②’"), 1, 6.5, top(band), 7.0, bot(band));
            ++recycledRows;
        }
        b.text(printName, 1, 1.0, top(band), 3.8, bot(band));
        // This grid holds material r one row further down than the blend grid does. Column 4 is
        // taken when the density correction is applied (IHosei 0), column 1 otherwise.
        const QString A = D.IHijyuHosei.IGrid1[r + 1][D.IHijyuHosei.IHosei == 0 ? 4 : 1].str();
        b.number(A, 3.9, top(band), 6.4, bot(band));
        sumA += StrToFloatOrZero(A);
        // A material without old asphalt keeps its A value, so it weighs the same in both totals.
        QString B = A;
        for (int s = 0; s < 2; ++s) {
            if (!SameName(D.SaikotuKikaku[s].SaikotuName.str(), name))
                continue;
            B = BlendWithOldAsphalt(A, D.SaikotuData[s].Sikenti[0].str());
            b.text(s == 0 ? QStringLiteral("②＝①／（１－抽出アス量／１００）")
                          : QStringLiteral("②’＝①’／（１－抽出アス量／１００）"),
                   0, 9.1, top(band), 14.8, bot(band));
        }
        // The narrower band keeps clear of the mark at 6.5 to 7.0 and has the same middle as the
        // column, 7.65.
        b.number(B, 7.0, top(band), 8.3, bot(band));
        sumB += StrToFloatOrZero(B);
    }
    // Has to follow the loop, which counts the recycled rows. The formula is the gap between the
    // totals: 47.5 becoming 50.00 beside 52.5 of other materials gives 102.50 - 100.00 = 2.50.
    b.text(recycledRows == 2 ? QStringLiteral("(②－①)+(②’－①’)") : QStringLiteral("②－①"), 0, 9.1, top(n + 3),
           13.0, bot(n + 3));
    b.number(platform::FormatFloat(QStringLiteral("0.00"), sumA), 3.9, top(n + 1), 6.4, bot(n + 1));
    b.number(platform::FormatFloat(QStringLiteral("0.00"), sumB), 6.4, top(n + 1), 8.9, bot(n + 1));
    b.number(D.ISaitenkaryo.ISekkei.str(), 6.4, top(n + 2), 8.9, bot(n + 2));
    b.number(D.ISinAsRyo.IKyuAsSoto.str(), 6.4, top(n + 3), 8.9, bot(n + 3));
    b.number(!D.AtsuKeisu.str().isEmpty() && M == 2 ? D.ISitunai.IAsfalt.Soto.str()
                                                    : D.ISaitenkaryo.ISaiSeiTenkaRyo.str(),
             6.4, top(n + 4), 8.9, bot(n + 4));
    b.number(D.ISinAsRyo.ISaitenSoto.str(), 6.4, top(n + 5), 8.9, bot(n + 5));
}

} // namespace print
