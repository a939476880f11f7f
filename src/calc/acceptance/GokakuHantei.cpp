/*
 * Turns a product's hot-bin blend table and a batch mass into centre values with permitted
 * deviations, and those into grid text. Gokakuhantei first refuses input that forms no blend, then
 * fills three parallel arrays (ratio, mass, cumulative mass), bins first and other materials after
 * them, and applies the recycled or new-mix formulas for the layer kind. The formulas need the
 * masses already balanced to the batch and glass taken out of Wa, so those steps must keep their
 * order. Inverted bands are emptied last.
 */
#include "calc/acceptance/GokakuHantei.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/NumberText.h"
#include "core/Rounding.h"
#include "core/SettingsStore.h"
#include "platform/DelphiFormat.h"
#include "registers/TGozaiDef.h"
#include "registers/records/GouzaiRecords.h"
#include "registers/records/PlantRecords.h"

namespace {

// Glass is weighed like any bin but stays out of the cumulative aggregate, so a spelling missed
// here would add its mass to Wa.
bool isGlass(const QString &name)
{
    return name == QStringLiteral("ガラス") || name == QStringLiteral("ｶﾞﾗｽ");
}

// The total blend ratio of the first row named name (0 without one).
double ratioOf(const TGouzaiD &g, const QString &name)
{
    for (const auto &row : g.HotBin)
        if (row[0].str() == name)
            return StrToFloatOrZero(row[2].str());
    return 0;
}

// A negative v leaves Max below Min, which is the mark refuseInverted looks for, so it must not be
// clamped here: -2 gives Max -2 and Min 2.
void sym(TGokakuHanteiRslt &r, double v)
{
    r.Max = v;
    r.Min = -v;
}

// Empties every value whose band is inverted and says which, with the figures its formula took.
void refuseInverted(TIoutPutGokakuHanteiti &r)
{
    const auto f2 = [](double x) { return platform::FormatFloat(QStringLiteral("0.00"), x); };
    const std::pair<TGokakuHanteiRslt *, QString> values[] = {
        {&r.Ryudo1_1, QStringLiteral("骨材累計最終ビン")},
        {&r.Ryudo1_2, QStringLiteral("2.36直近ﾎｯﾄﾋﾞﾝ（Ⅰ）")},
        {&r.Ryudo2, QStringLiteral("2.36直近ﾎｯﾄﾋﾞﾝ（Ⅱ）")},
        {&r.IsikoRyo1, QStringLiteral("石粉（Ⅰ）")},
        {&r.IsikoRyo2, QStringLiteral("石粉（Ⅱ）")},
        {&r.AsRyo1, QStringLiteral("新アス+添加剤（Ⅰ）")},
        {&r.AsRyo2, QStringLiteral("新アス+添加剤（Ⅱ）")},
        {&r.Saisei1_1, QStringLiteral("再生混合物累計")},
        {&r.Saisei1_2, QStringLiteral("再生骨材累計（Ⅰ）")},
        {&r.Saisei2, QStringLiteral("再生骨材累計（Ⅱ）")},
    };
    QStringList lines;
    for (const auto &[value, name] : values) {
        if (!(value->Max < value->Min))
            continue;
        lines << QStringLiteral("%1の合格判定値は、上限 %2 が下限 %3 を下回るため求められません"
                                "（W'=%4 kg、A=%5％、F=%6％、H=%7％）。配合を見直してください。")
                     .arg(name, f2(value->Max), f2(value->Min), f2(r.WD), f2(r.A), f2(r.F), f2(r.R));
        *value = TGokakuHanteiRslt{};
    }
    // This replaces any earlier text in impossible, so the caller joins its own messages only
    // after the call.
    r.impossible = lines.join(QLatin1Char('\n'));
}

} // namespace

bool ReadInji236Chokin(const QString &text, int &bin)
{
    if (text.isEmpty()) {
        bin = 1;
        return true;
    }
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok || v < 1 || v > 6)
        return false;
    bin = v;
    return true;
}

TGokakuHanteiOptions TGokakuHanteiOptions::FromSettings(bool ruisekiR, bool excludeGanryo)
{
    TGokakuHanteiOptions o;
    o.ruisekiR = ruisekiR;
    o.excludeGanryo = excludeGanryo;
    const QString inji = ReadSettingString(QStringLiteral("INJI236CHOKIN"));
    if (!ReadInji236Chokin(inji, o.chokinBin))
        throw std::runtime_error(
            QStringLiteral("2.36直近ホットビンの設定「%1」は1から6のビン番号ではありません。「2.36直近設定」で設定し直してください。")
                .arg(inji)
                .toStdString());
    o.secondFromEnd =
        ReadSettingString(QStringLiteral("GokakuHanteiti_236mmChokkin_is_always_Second_from_endbin")) ==
        QStringLiteral("True");
    o.keisanMethod = ReadSettingString(QStringLiteral("GoukakuHanteiKeisan"));
    return o;
}

int GokakuKindNo(const QString &kosyu)
{
    if (kosyu == QStringLiteral("表層基層(中間層)"))
        return 2;
    if (kosyu == QStringLiteral("安定処理"))
        return 0;
    if (kosyu == QStringLiteral("歩道舗装"))
        return 1;
    return -1;
}

QStringList NamedBins(const TIPlant &plant)
{
    // Empty cells are dropped and the rest close up, so an index into this list is a hot-bin table
    // row, not a plant cell.
    QStringList bins;
    for (const auto &cell : plant.BinName[0])
        if (!cell.isEmpty())
            bins << cell.str();
    return bins;
}

bool GozaiRCheck(const TGouzaiD &g)
{
    return ratioOf(g, QStringLiteral("R1")) != 0 || ratioOf(g, QStringLiteral("R2")) != 0;
}

QString GokakuMask(bool recycled)
{
    if (recycled)
        return QStringLiteral("0.00");
    return ReadSettingString(QStringLiteral("GokakuHanteiti_V1keta")) == QStringLiteral("True") ? QStringLiteral("0.0")
                                                                                                : QStringLiteral("0.00");
}

QString HanteiCellText(const TGokakuHanteiRslt &r, const QString &mask)
{
    // Kijun 0 marks a value that was not formed, so an emptied band leaves a blank cell. Min and
    // Max print as deviations: 50, -3 and 3 give 50.00(-3.00～3.00) with the mask 0.00.
    if (r.Kijun == 0)
        return QString();
    return platform::FormatFloat(mask, r.Kijun) + QLatin1Char('(') + platform::FormatFloat(mask, r.Min) +
           QStringLiteral("～") + platform::FormatFloat(mask, r.Max) + QLatin1Char(')');
}

// Rows 0 to n-1 of the hot-bin table must follow the order of the named plant bins, as one index
// serves both. The arrays have 12 entries and the total sits at n + 4, so n may be at most 7.
TIoutPutGokakuHanteiti Gokakuhantei(const TGouzaiD &g, const TIPlant &plant, const QString &Batch,
                                    const TGokakuHanteiOptions &o)
{
    TIoutPutGokakuHanteiti r;
    double *H = r.Haigoritu, *J = r.Jyuryo, *C = r.Ruikei;
    // The bins are the named cells, in order; the hot-bin table holds them in its first n rows.
    const int n = int(NamedBins(plant).size());
    auto binName = [&](int j) { return g.HotBin[j][0].str(); };
    auto p = [&](int j) { return StrToFloatOrZero(g.HotBin[j][2].str()); };
    const double W = StrToFloatOrZero(Batch);
    r.W = W;
    // No value is formed from ratios that are no blend: a bin taking a negative mass, the largest one the rest.
    if (const QString why = HotBinTableImpossible(g); !why.isEmpty()) {
        r.impossible = why + QStringLiteral("合格判定値は求めていません。");
        return r;
    }
    // Nor without a batch a plant can weigh: every mass is a share of it.
    if (!(W > 0)) {
        r.impossible = QStringLiteral("１バッチ当計量値「%1」は 0 より大きい質量（kg）ではありません。合格判定値は求めていません。")
                           .arg(Batch.trimmed());
        return r;
    }

    // A bin without a ratio keeps cumulative 0 instead of repeating the sum before it, and the
    // search for the 2.36 mm nearest bin relies on that. With W = 1000, ratios 30, 20, 0 and 45
    // give cumulative masses 300, 500, 0 and 950.
    double s = 0;
    for (int j = 0; j < n; ++j) {
        if (p(j) > 0) {
            H[j] = p(j);
            J[j] = p(j) * W / 100;
            s += J[j];
            C[j] = s;
        }
    }
    r.Wa = s;
    // Nor without a ratio of any bin: no value is computed from hot-bin ratios that are not there.
    if (r.Wa == 0) {
        r = TIoutPutGokakuHanteiti{};
        r.W = W;
        r.impossible = n == 0 ? QStringLiteral("プラントにホットビンが登録されていないため、合格判定値は求めていません。")
                              : QStringLiteral("ホットビン配合表にビンの配合率がないため、合格判定値は求めていません。");
        return r;
    }
    const bool recycled = GozaiRCheck(g);
    // Whether the 2.36 mm nearest bin the setting names is one of the plant's bins (it is read where the choice
    // is not always the bin before the last).
    const bool chokinUsed = !(CoarseFirst(plant) && o.secondFromEnd);
    const bool chokinHeld = !chokinUsed || o.chokinBin <= n;
    if (r.Wa != 0) {
        H[n] = ratioOf(g, QStringLiteral("R1")) + ratioOf(g, QStringLiteral("R2"));
        J[n] = H[n] * W / 100;
        // With ruisekiR the recycled aggregate continues the running sum of the bins, otherwise it
        // stands alone: bins of 700 kg and 250 kg recycled give 950 or 250.
        C[n] = o.ruisekiR ? J[n] + r.Wa : J[n];
        for (int j = 0; j < n; ++j)
            if (!isGlass(binName(j)))
                r.KotuRuiseki += H[j];
        if (g.Ruiseki.str() == QStringLiteral("cbChecked"))
            r.KotuRuiseki += H[n];
        H[n + 1] = ratioOf(g, QStringLiteral("石粉1")) + ratioOf(g, QStringLiteral("石粉2"));
        // Leaving pigment out makes the total fall short of W by its mass, which is why the
        // balancing step below is skipped under the same option.
        if (!o.excludeGanryo)
            H[n + 1] += ratioOf(g, QStringLiteral("顔料"));
        J[n + 1] = H[n + 1] * W / 100;
        C[n + 1] = J[n + 1];
        H[n + 2] = ratioOf(g, QStringLiteral("アス")) + ratioOf(g, QStringLiteral("ゴム"));
        J[n + 2] = H[n + 2] * W / 100;
        C[n + 2] = J[n + 2];
        H[n + 3] = ratioOf(g, QStringLiteral("添加剤"));
        J[n + 3] = H[n + 3] * W / 100;
        C[n + 3] = J[n + 3];
        for (int e = 0; e <= n + 3; ++e) {
            H[n + 4] += H[e];
            J[n + 4] += J[e];
        }
        if (!o.excludeGanryo) {
            // The largest bin takes up the difference, so that the masses add up to W.
            int b = 0;
            // Ties go to the earlier bin. With W = 1000 and masses adding up to 999.5, the chosen
            // bin gains 0.5 kg while its ratio H stays as entered.
            for (int j = 1; j < n; ++j)
                if (H[j] > H[b])
                    b = j;
            J[b] += W - J[n + 4];
        }
        // The sums are taken again because balancing may have changed a bin's mass. Glass is now
        // set aside, so Wa ends up without it.
        s = 0;
        double glass = 0;
        for (int j = 0; j < n; ++j) {
            if (isGlass(binName(j))) {
                glass += J[j];
                continue;
            }
            if (p(j) > 0) {
                s += J[j];
                C[j] = s;
            }
        }
        r.Wa = s;
        double total = 0;
        for (int e = 0; e <= n + 3; ++e)
            total += J[e];
        J[n + 4] = RoundHalfAway(total);
        // J[n] is used rather than C[n], which may already contain the bins and would count them
        // twice. Glass is added back since Wa no longer has it.
        C[n + 4] = RoundHalfAway(J[n] + C[n + 1] + C[n + 2] + C[n + 3] + glass + r.Wa);
        if (recycled) {
            r.WD = J[n + 1] + J[n + 2] + J[n + 3];
            for (int j = 0; j < n; ++j)
                if (!isGlass(binName(j)))
                    r.WD += J[j];
        }
        // The 2.36 mm nearest bin is one of the bins: the choice never reaches the recycled or fixed entries.
        const int i = std::min(o.chokinBin - 1, n - 1);
        if (CoarseFirst(plant)) {
            // The largest cumulative mass up to b is taken because a bin without a ratio holds 0:
            // 300, 500 and 0 give 500. With a single bin n - 2 would be -1, hence the lower limit
            // 0.
            const int b = o.secondFromEnd ? std::max(n - 2, 0) : i;
            for (int j = 0; j <= b; ++j)
                r.Chokkin = std::max(r.Chokkin, C[j]);
            r.G = r.Wa != 0 ? r.Chokkin / r.Wa * 100 : 0;
            if (r.Chokkin != 0)
                for (int j = 0; j <= b; ++j)
                    r.ChokkinRitu += H[j];
        } else {
            // A chosen bin without a ratio hands over to the next one that has a cumulative mass.
            // When none follows, Chokkin stays 0 and the 2.36 mm values are reported as not
            // formed.
            int a = i;
            if (C[a] == 0)
                for (int k = i + 1; k < n; ++k)
                    if (C[k] != 0) {
                        a = k;
                        break;
                    }
            r.Chokkin = C[a];
            r.S = r.Wa != 0 ? C[a] / r.Wa * 100 : 0;
            r.ChokkinRitu = H[a];
        }
    }

    // The values of the 2.36 mm nearest bin need its cumulative mass: a setting beyond the plant's bins, or bins up
    // to it without a ratio, give none, and say why.
    QStringList unformed;
    // The bin index was limited to the last bin above, so figures exist even for a setting beyond
    // the plant; a message added here also causes their removal at the end.
    if (!chokinHeld)
        unformed << QStringLiteral("2.36直近ホットビンの設定「%1」はプラントのホットビン数 %2 を超えるため、2.36直近"
                                   "ﾎｯﾄﾋﾞﾝの合格判定値は求めていません。「2.36直近設定」を見直してください。")
                        .arg(o.chokinBin)
                        .arg(n);
    else if (r.Chokkin <= 0)
        unformed << QStringLiteral("2.36直近ホットビンまでのビンに配合率がないため、2.36直近ﾎｯﾄﾋﾞﾝの合格判定値は求めていません。");
    const int kind = GokakuKindNo(g.Kosyu.str());
    const bool fineFirst = !CoarseFirst(plant);
    const double X = fineFirst ? r.S : r.G;
    // Both weighing orders state the finer side: coarse first, a share G of 60 % becomes a centre
    // of 40 %.
    const double ryudo2Kijun = fineFirst ? r.S : 100 - r.G;
    if (recycled) {
        r.Ryudo1_1.Kijun = r.Wa + (o.ruisekiR ? J[n] : 0);
        sym(r.Ryudo1_1, 0.06 * r.Ryudo1_1.Kijun);
        r.R = H[n];
        if (r.WD > 0) {
            r.A = (J[n + 2] + J[n + 3]) / r.WD * 100;
            r.F = J[n + 1] / r.WD * 100;
        }
        r.IsikoRyo1.Kijun = J[n + 1];
        r.IsikoRyo2.Kijun = H[n + 1];
        r.AsRyo1.Kijun = r.A * r.WD / 100;
        r.AsRyo2.Kijun = H[n + 2] + H[n + 3];
        r.Saisei1_1.Kijun = J[n + 4];
        r.Saisei1_2.Kijun = C[n];
        // An unknown layer kind keeps the centres set above but gets no widths for them, apart
        // from the 6 % on Ryudo1_1.
        if (kind >= 0) {
            const bool k0 = kind == 0;
            const double c1 = k0 ? 14.1 : 11.3, c2 = k0 ? 15 : 12, c3 = k0 ? 0.37 : 0.30, c4 = k0 ? 0.41 : 0.34,
                         c5 = k0 ? 1.27 : 0.95;
            const double F = r.F, A = r.A;
            r.Ryudo1_2.Kijun = r.Chokkin;
            // The half-width narrows as the share X grows: c1 = 11.3, Wa = 600 and X = 40 give 6
            // times (11.3 - 2.4), or 53.4 kg.
            sym(r.Ryudo1_2, 0.01 * r.Wa * (c1 - 0.06 * X));
            r.Ryudo2.Kijun = ryudo2Kijun;
            sym(r.Ryudo2, c2);
            // The width turns negative once F passes c3 / 0.013, about 28.5 % for kind 0 and 23.1
            // % otherwise, and refuseInverted then empties the value.
            sym(r.IsikoRyo1, 0.01 * r.WD * F * (c3 - 0.013 * F));
            sym(r.IsikoRyo2, F * (c4 - 0.012 * F));
            sym(r.AsRyo1, 0.01 * r.WD * (c5 - 0.06 * A));
            if (k0) {
                r.AsRyo2.Max = 0;
                r.AsRyo2.Min = -1.2;
            } else {
                sym(r.AsRyo2, 0.9);
            }
            sym(r.Saisei1_1, 0.06 * r.Saisei1_1.Kijun);
            double m = 0.01 * W * (5.64 - 0.06 * r.R);
            // Above 50 % this method goes over to 6 % of the recycled mass: W = 1000 and R = 60
            // give 36 kg instead of 20.4 kg. An empty setting also takes this path.
            if (o.keisanMethod != QStringLiteral("0") && r.R > 50)
                m = 0.06 * W * r.R / 100;
            sym(r.Saisei1_2, m);
            r.Saisei2.Kijun = r.R;
            sym(r.Saisei2, 6);
        }
    } else {
        // A new mix takes F and A as shares of the whole batch, not of W', which stays 0.
        const double F = H[n + 1], A = H[n + 2] + H[n + 3];
        r.F = F;
        r.A = A;
        r.Ryudo1_1.Kijun = r.Wa;
        sym(r.Ryudo1_1, 0.06 * r.Wa);
        r.IsikoRyo1.Kijun = J[n + 1];
        r.IsikoRyo2.Kijun = H[n + 1];
        r.AsRyo1.Kijun = A * W / 100;
        r.AsRyo2.Kijun = H[n + 2];
        // Kind 1 gets no 2.36 mm bands; their Kijun stays 0, so the cells stay blank.
        if (kind == 0 || kind == 2) {
            r.Ryudo1_2.Kijun = r.Chokkin;
            sym(r.Ryudo1_2, 0.01 * r.Wa * ((kind == 0 ? 12.2 : 10.3) - 0.06 * X));
            r.Ryudo2.Kijun = ryudo2Kijun;
            sym(r.Ryudo2, kind == 0 ? 13 : 11);
        }
        if (kind == 0) {
            // One-sided, with Max left at 0, and capped: W = 1000 and F = 5 give 15.25 by the
            // formula, so Min is -4 kg. The percentage is capped likewise, 1.75 against 0.39 +
            // 0.30, giving -0.69.
            r.IsikoRyo1.Min = -std::min(0.01 * W * F * (0.37 - 0.013 * F), 4.0);
            const double a = F * (0.41 - 0.012 * F);
            r.IsikoRyo2.Min = W != 0 ? -std::min(a, 390 / W + 0.06 * F) : -a;
        } else if (kind == 1) {
            r.IsikoRyo1.Min = -0.01 * W * F * (0.37 - 0.013 * F);
            r.IsikoRyo2.Min = -F * (0.41 - 0.012 * F);
        } else if (kind == 2) {
            // Two-sided with unequal arms: W = 1000 and F = 6 give +18.24 and -13.32 kg.
            r.IsikoRyo1.Max = 0.01 * W * F * (0.40 - 0.016 * F);
            r.IsikoRyo1.Min = -0.01 * W * F * (0.30 - 0.013 * F);
            r.IsikoRyo2.Max = F * (0.49 - 0.017 * F);
            r.IsikoRyo2.Min = -F * (0.34 - 0.012 * F);
        }
        if (kind == 0 || kind == 1) {
            r.AsRyo1.Min = -0.01 * W * (1.06 - 0.06 * A);
            r.AsRyo2.Min = -1.0;
        } else if (kind == 2) {
            sym(r.AsRyo1, 0.01 * W * (0.85 - 0.06 * A));
            sym(r.AsRyo2, 0.8);
        }
    }
    // Clearing comes after both branches, which may have filled these values, and before
    // refuseInverted, so that a removed value is not reported a second time as inverted.
    if (!unformed.isEmpty()) {
        r.Ryudo1_2 = TGokakuHanteiRslt{};
        r.Ryudo2 = TGokakuHanteiRslt{};
        r.Chokkin = r.ChokkinRitu = r.S = r.G = 0;
    }
    refuseInverted(r);
    if (!unformed.isEmpty())
        r.impossible = (unformed + (r.impossible.isEmpty() ? QStringList{} : QStringList{r.impossible}))
                           .join(QLatin1Char('\n'));
    return r;
}
