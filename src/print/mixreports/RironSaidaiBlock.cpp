/*
 * Draws the calculation of the theoretical maximum density from values already stored in the
 * record; nothing is recalculated here. Materials are rows and asphalt contents are column pairs
 * of share and K, five pairs in the first table and the rest in a second one below it. All heights
 * derive from the number of materials, so the second table and the closing notes move down
 * together as rows are added.
 */
#include "print/mixreports/RironSaidaiBlock.h"

#include "core/NumberText.h"
#include "core/SettingsStore.h"
#include "platform/DelphiFormat.h"
#include "print/frame/RecordCounts.h"
#include "print/mixreports/BlockDraw.h"
#include "record/TIPData.h"

namespace print {

// Rule 3 alone names the bulk density; any other value, known or not, gives the apparent density
// wording.
QString RironSaidaiNote1(int IJoken)
{
    return IJoken == 3 ? QStringLiteral("計算に用いる密度は、かさ密度を用いる。")
                       : QStringLiteral("計算に用いる密度は、見かけ密度を用いる。");
}

// Rule 0 covers fine and coarse aggregate and rule 1 coarse only, both worded by zekkan. Rule 4
// reads oven-dry whatever zekkan says. Other rules, 3 among them, have no second note and give an
// empty string.
QString RironSaidaiNote2(int IJoken, bool zekkan)
{
    const QString both = QStringLiteral("ただし、吸水率１．５％をこえる細・粗骨材については、見かけ密度と");
    const QString coarse = QStringLiteral("ただし、吸水率１．５％をこえる粗骨材については、見かけ密度と");
    const QString avg = QStringLiteral("密度の平均値を用いる。");
    switch (IJoken) {
    case 0: return both + (zekkan ? QStringLiteral("絶乾") : QStringLiteral("表乾")) + avg;
    case 1: return coarse + (zekkan ? QStringLiteral("絶乾") : QStringLiteral("表乾")) + avg;
    case 4: return both + QStringLiteral("絶乾") + avg;
    default: return QString();
    }
}

void PrintRironSaidai(CmSurface &S, const TIPData &D, const QString &Fontmei, int N1, int N2, double X, double Y)
{
    BlockDraw b(S, X, Y);
    b.start(Fontmei);
    const auto &R = D.IRironMax;
    const int n = CountRironZairyo(D);
    const int m = CountAsRyo(D);
    // E is zero or negative for up to five asphalt contents, and then no second table is drawn.
    // Seven contents give Dc = 5 and E = 2.
    const int Dc = std::min(m, 5), E = m - 5;
    const bool recycled = RCheck(D);
    // F is the top of the first body, Z its table's bottom and G the top of the second body. With
    // six materials the body ends at 7.2, Z is 8.4 and G is 9.6.
    const double x0 = 5.9, F = 2.4, Z = F + 0.8 * n + 1.2, G = Z + 1.2;
    auto dashOrNot = [](const QString &s) { return s.isEmpty() ? QStringLiteral("-") : s; };
    // Also true for text of spaces only, unlike dashOrNot, which tests for an empty string.
    auto blank = [](const QString &s) { return platform::Trim(s).isEmpty(); };

    b.text(QString::number(N1) + QStringLiteral("） 理論最大密度の計算"), 0, 0, 0, 16, 0.8);
    b.text(QStringLiteral("表－") + QString::number(N2) + QStringLiteral(" 理論最大密度の計算"), 1, 0.9, 0.8, 14.9, 1.6);

    // First table.
    const double r1 = x0 + 2 * Dc;
    b.pen(PenWeight::Frame);
    b.rect(0.9, 1.6, r1, Z);
    b.pen(PenWeight::Rule);
    b.line(0.9, F, r1, F);
    b.line(2.9, 1.6, 2.9, Z);
    b.line(5.9, 1.6, 5.9, Z);
    // This divider stops at the end of the body, because the total rows below have no aggregate
    // shares to separate.
    b.line(4.4, 1.6, 4.4, F + 0.8 * n);
    b.line(x0, 2.0, r1, 2.0);
    b.line(0.9, F + 0.8 * n + 0.4, 2.9, F + 0.8 * n + 0.4);
    b.line(0.9, F + 0.8 * n, r1, F + 0.8 * n);
    b.line(x0, F + 0.8 * n + 0.4, r1, F + 0.8 * n + 0.4);
    b.pen(PenWeight::Thin);
    b.text(QStringLiteral("材料名"), 1, 0.9, 1.6, 2.9, 2.0);
    b.size(9);
    b.text(QStringLiteral("(計算に用いる密度)"), 1, 0.9, 2.0, 2.9, 2.4);
    b.text(QStringLiteral("骨材配合率"), 1, 2.9, 1.6, 4.4, 2.0);
    b.text(QStringLiteral("骨材配合率"), 1, 4.4, 1.6, 5.9, 2.0);
    b.text(recycled ? QStringLiteral("(R材,石粉含む)") : QStringLiteral("(石粉含む)"), 1, 2.9, 2.0, 4.4, 2.4);
    b.text(recycled ? QStringLiteral("(R材,石粉除く)") : QStringLiteral("(石粉除く)"), 1, 4.4, 2.0, 5.9, 2.4);
    b.text(QStringLiteral("ΣＫ"), 1, 0.9, F + 0.8 * n, 2.9, F + 0.8 * n + 0.4);
    b.text(QStringLiteral("理論最大密度"), 1, 0.9, F + 0.8 * n + 0.4, 2.9, Z);
    // Each content takes a pair 2 wide, share at the left and K at the right. The middle rule ends
    // at midBottom so that a total can span the pair. first shifts the numbering: with 5, the
    // first pair of the second table is headed "6".
    auto columnHeads = [&](int count, int first, double top, double bodyTop, double bottom, double midBottom) {
        for (int k = 1; k <= count; ++k) {
            b.line(x0 + 2 * k, top, x0 + 2 * k, bottom);
            b.line(x0 + 2 * k - 1, top + 0.4, x0 + 2 * k - 1, midBottom);
            b.text(QString::number(k + first), 1, x0 + 2 * k - 2, top, x0 + 2 * k, top + 0.4);
            b.text(QStringLiteral("(％)"), 1, x0 + 2 * k - 2, top + 0.4, x0 + 2 * k - 1, bodyTop);
            b.text(QStringLiteral("(Ｋ)"), 1, x0 + 2 * k - 1, top + 0.4, x0 + 2 * k, bodyTop);
        }
    };
    columnHeads(Dc, 0, 1.6, F, Z, F + 0.8 * n);
    for (int j = 1; j <= n; ++j)
        b.line(0.9, F + 0.8 * j, r1, F + 0.8 * j);

    // Second table: the asphalt contents after the fifth, drawn at the heavier pen throughout.
    const double r2 = x0 + 2 * E, B2 = G + 0.8 * n + 1.2;
    if (E > 0) {
        b.pen(PenWeight::Frame);
        b.rect(0.9, Z + 0.4, r2, B2);
        b.pen(PenWeight::Rule);
        b.line(0.9, G, r2, G);
        b.line(2.9, Z + 0.4, 2.9, B2);
        b.line(5.9, Z + 0.4, 5.9, B2);
        b.line(4.4, Z + 0.4, 4.4, G + 0.8 * n);
        b.line(x0, Z + 0.8, r2, Z + 0.8);
        b.line(0.9, G + 0.8 * n + 0.4, 2.9, G + 0.8 * n + 0.4);
        b.line(x0, G + 0.8 * n + 0.4, r2, G + 0.8 * n + 0.4);
        b.text(QStringLiteral("骨材配合率"), 1, 2.9, Z + 0.4, 4.4, Z + 0.8);
        b.text(QStringLiteral("骨材配合率"), 1, 4.4, Z + 0.4, 5.9, Z + 0.8);
        b.text(QStringLiteral("(石粉含む)"), 1, 2.9, Z + 0.8, 4.4, G);
        b.text(QStringLiteral("(石粉除く)"), 1, 4.4, Z + 0.8, 5.9, G);
        b.text(QStringLiteral("ΣＫ"), 1, 0.9, G + 0.8 * n, 2.9, G + 0.8 * n + 0.4);
        b.text(QStringLiteral("理論最大密度"), 1, 0.9, G + 0.8 * n + 0.4, 2.9, G + 0.8 * n + 0.8);
        b.text(QStringLiteral("（100／ΣK）"), 1, 0.9, G + 0.8 * n + 0.8, 2.9, B2);
        columnHeads(E, 5, Z + 0.4, G, B2, G + 0.8 * n);
        for (int j = 1; j <= n; ++j)
            b.line(0.9, G + 0.8 * j, r2, G + 0.8 * j);
    }

    // First table body: a share or K that is not positive reads "-".
    const QString asName = D.AsKikaku.AsfaltName.str();
    // The limit of 11 keeps the index within the eleven material names that are searched below,
    // even if n were larger.
    for (int r = 0; r < n && r < 11; ++r) {
        const double y1 = F + 0.8 * r, ym = y1 + 0.4, y2 = y1 + 0.8;
        const QString name = R.IZairyoName[r].str();
        // In a recycled mix the asphalt's name is replaced by the wording for new asphalt, to tell
        // it from the old asphalt in the recycled aggregate.
        b.text(recycled && name == asName ? QStringLiteral("新ｱｽﾌｧﾙﾄ") : GetPrintMei(D, name), 1, 0.9, y1, 2.9, ym);
        QString density;
        // The density is found by name, not by row. A material without a match gets an empty
        // second line, and with duplicate names the last match counts.
        for (int s = 0; s < 11; ++s)
            if (D.ISaiyoHijyu.IZairyoName[s].str() == name)
                density = QStringLiteral("(") + D.ISaiyoHijyu.IHijyu[s].str() + QStringLiteral(")");
        b.text(density, 1, 0.9, ym, 2.9, y2);
        // Row 0 has no aggregate share and reads "-". The share arrays start at the material after
        // it, hence r - 1: row 3 reads entry 2.
        b.text(r == 0 ? QStringLiteral("-") : dashOrNot(R.IKHaigorituInIsiko[r - 1].str()), 1, 2.9, y1, 4.4, y2);
        b.text(r == 0 ? QStringLiteral("-") : dashOrNot(R.IKHaigorituNotIsiko[r - 1].str()), 1, 4.4, y1, 5.9, y2);
        for (int c = 0; c < 5; ++c) {
            // An empty share in row 0 marks the asphalt content as unused, and its column stays
            // blank instead of filling with dashes.
            if (R.IHaigoritu[c][0].str().isEmpty())
                continue;
            const double cx = x0 + 2 * c;
            auto cellValue = [&](const QString &v, double left) {
                if (StrToFloatOrZero(v) > 0)
                    b.text(v, 2, left + kRuleGap, y1, left + 0.9, y2);
                else
                    b.text(QStringLiteral("-"), 1, left, y1, left + 1, y2);
            };
            cellValue(R.IHaigoritu[c][r].str(), cx);
            cellValue(R.IK[c][r].str(), cx + 1);
        }
    }
    // ΣK and the density are printed whenever they are not blank, independently of the test on row
    // 0 used for the body.
    for (int c = 0; c < 5; ++c) {
        if (!blank(R.ISigmaK[c].str()))
            b.number(R.ISigmaK[c].str(), x0 + 2 * c, F + 0.8 * n, x0 + 2 * c + 2, F + 0.8 * n + 0.4);
        if (!blank(R.IRironSaidai[c].str()))
            b.number(R.IRironSaidai[c].str(), x0 + 2 * c, F + 0.8 * n + 0.4, x0 + 2 * c + 2, Z);
    }

    // This body differs from the first: names come straight from GetPrintMei, no density is added,
    // and shares and K are printed as stored unless blank, so a stored zero appears as it is.
    if (E > 0) {
        for (int r = 0; r < n && r < 11; ++r) {
            const double y1 = G + 0.8 * r, y2 = y1 + 0.8;
            b.text(GetPrintMei(D, R.IZairyoName[r].str()), 1, 0.9, y1, 2.9, y2);
            b.number(r == 0 ? QStringLiteral("-") : R.IKHaigorituInIsiko[r - 1].str(), 2.9, y1, 4.4, y2);
            b.number(r == 0 ? QStringLiteral("-") : R.IKHaigorituNotIsiko[r - 1].str(), 4.4, y1, 5.9, y2);
            for (int c = 5; c < 9; ++c) {
                // Contents 5 to 8 go back to pairs 0 to 3; c = 7 starts at 5.9 + 4 = 9.9.
                const double cx = x0 + 2 * (c - 5);
                if (!blank(R.IHaigoritu[c][r].str()))
                    b.text(R.IHaigoritu[c][r].str(), 2, cx + kRuleGap, y1, cx + 0.9, y2);
                if (!blank(R.IK[c][r].str()))
                    b.text(R.IK[c][r].str(), 2, cx + 1 + kRuleGap, y1, cx + 1.9, y2);
            }
        }
        for (int c = 5; c < 9; ++c) {
            const double cx = x0 + 2 * (c - 5);
            if (!blank(R.ISigmaK[c].str()))
                b.number(R.ISigmaK[c].str(), cx, G + 0.8 * n, cx + 2, G + 0.8 * n + 0.4);
            if (!blank(R.IRironSaidai[c].str()))
                b.number(R.IRironSaidai[c].str(), cx, G + 0.8 * n + 0.4, cx + 2, B2);
        }
    }

    // The notes hang under whichever table is the lowest.
    const double Bn = E > 0 ? B2 : Z;
    const int joken = D.ISaiyoHijyu.IJoken;
    b.text(RironSaidaiNote1(joken), 0, 0.9, Bn, 15.9, Bn + 0.4);
    b.text(RironSaidaiNote2(joken, ReadSettingString(QStringLiteral("PMA_SaiyoMitudo")) == QLatin1String("true")), 0,
           0.9, Bn + 0.4, 15.9, Bn + 0.8);
}

} // namespace print
