#include "labtests/AddShikenKeisan.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <QHash>

#include "core/NumberText.h"
#include "core/Rounding.h"
#include "core/VolumetricRules.h"
#include "labtests/AddShikenRecords.h"
#include "platform/DelphiFormat.h"

double TKeisanCells::value(int col, int row) const { return StrToFloatOrZero(cell(col, row)); }

QString KeisanText(double X, int Keta) { return platform::FormatFloat(GetKetaFormat(Keta), RoundKeta(Keta, X)); }

namespace {

using ShikenFigure = VolumetricRules::Figure;

// Each entered cell of column col, rows first..last, rewritten rounded to keta decimals.
void roundEntered(TKeisanCells &g, int col, int first, int last, int keta)
{
    for (int r = first; r <= last; ++r)
        if (g.has(col, r))
            g.setCell(col, r, KeisanText(g.value(col, r), keta));
}

// num / den, or nothing when den is 0 (the result cell then stays empty).
std::optional<double> divide(double num, double den)
{
    if (den == 0)
        return std::nullopt;
    return num / den;
}

// The distance of the mean from the smaller of two measurements (or from the one that is there).
double distanceFromSmaller(const TKeisanCells &g, int row, double mean)
{
    const bool has1 = g.has(2, row), has2 = g.has(3, row);
    const double v1 = g.value(2, row), v2 = g.value(3, row);
    if (has1 && has2)
        return std::abs(mean - (v2 >= v1 ? v1 : v2));
    return std::abs(mean - (has1 ? v1 : v2));
}

// Adds why to lines when it is not empty; true when it was empty (the figure can be).
bool figurePossible(QStringList &lines, const QString &why)
{
    if (why.isEmpty())
        return true;
    lines << why;
    return false;
}

// The size groups of the abrasion grid (rows 2-11): retained and passing sieve.
const char *const kSuriheriRetained[] = {"-", "2.5", "5", "13", "15", "20", "25", "40", "50", "60"};
const char *const kSuriheriPassing[] = {"2.5", "5", "13", "15", "20", "25", "40", "50", "60", "80"};

// The size groups of the soundness grids (rows 2 to N − 2): passing and retained sieve, fine and coarse.
const char *const kAnteiseiFine[][2] = {{"0.3", "-"},    {"0.6", "0.3"},  {"1.18", "0.6"},
                                        {"2.36", "1.18"}, {"4.75", "2.36"}, {"9.5", "4.75"}};
const char *const kAnteiseiCoarse[][2] = {{"4.75", "2.36"}, {"9.5", "4.75"},  {"13.2", "9.5"}, {"19.0", "13.2"},
                                          {"31.5", "19.0"}, {"37.5", "31.5"}, {"53.0", "37.5"}};

} // namespace

QStringList SuriheriKeisan(TKeisanCells &g)
{
    QStringList why;
    roundEntered(g, 2, 2, 12, 1);
    roundEntered(g, 3, 2, 15, 1);
    std::vector<double> fractions, masses;
    for (int r = 2; r <= 11; ++r) {
        fractions.push_back(g.value(2, r));
        masses.push_back(g.value(3, r));
        if (g.has(2, r))
            figurePossible(why, VolumetricRules::Computed(ShikenFigure::Percent,
                                                    QStringLiteral("%1～%2mm の群の質量分率")
                                                        .arg(QString::fromLatin1(kSuriheriRetained[r - 2]),
                                                             QString::fromLatin1(kSuriheriPassing[r - 2])),
                                                    g.value(2, r), QStringLiteral("％")));
    }
    // The fractions of the groups are shares of one sample: together no more than the whole, added up at the
    // digits they are entered with.
    const double F = SumAtDigits(fractions), M = SumAtDigits(masses);
    const bool whole = F <= 0 || figurePossible(why, VolumetricRules::Computed(ShikenFigure::Percent,
                                                                          QStringLiteral("各群の質量分率の合計"), F,
                                                                          QStringLiteral("％")));
    g.setCell(2, 12, F > 0 && whole ? platform::FormatFloat(QStringLiteral("0.0"), F) : QString());
    g.setCell(3, 12, M > 0 ? platform::FormatFloat(QStringLiteral("0.0"), M) : QString());
    double L = 0;
    bool loss = false;
    if (g.has(3, 12) && g.has(3, 13)) {
        L = RoundKeta(1, M - g.value(3, 13));
        // What stays on the sieve after the test is part of what went in: the loss is never below 0.
        loss = figurePossible(why, VolumetricRules::Computed(ShikenFigure::Mass, QStringLiteral("③ すりへり損失質量"), L,
                                                       QStringLiteral("g"),
                                                       QStringLiteral("① %1 g、② %2 g").arg(g.cell(3, 12), g.cell(3, 13))));
    }
    g.setCell(3, 14, loss ? KeisanText(L, 1) : QString());
    // ① is there only when M > 0.
    g.setCell(3, 15, g.has(3, 12) && g.has(3, 14) ? KeisanText(L / M * 100, 1) : QString());
    return why;
}

TSuriheriJouken SuriheriJouken(const QString &RyudoKubun)
{
    static const QHash<QString, TSuriheriJouken> classes{
        {QStringLiteral("A"), {QStringLiteral("12"), QStringLiteral("5000"), QStringLiteral("500")}},
        {QStringLiteral("B"), {QStringLiteral("11"), QStringLiteral("4580"), QStringLiteral("500")}},
        {QStringLiteral("C"), {QStringLiteral("8"), QStringLiteral("3330"), QStringLiteral("500")}},
        {QStringLiteral("D"), {QStringLiteral("6"), QStringLiteral("2500"), QStringLiteral("500")}},
        {QStringLiteral("E"), {QStringLiteral("12"), QStringLiteral("5000"), QStringLiteral("1000")}},
        {QStringLiteral("F"), {QStringLiteral("12"), QStringLiteral("5000"), QStringLiteral("1000")}},
        {QStringLiteral("G"), {QStringLiteral("12"), QStringLiteral("5000"), QStringLiteral("1000")}},
        {QStringLiteral("H"), {QStringLiteral("10"), QStringLiteral("4160"), QStringLiteral("500")}},
        {QStringLiteral("I"), {QStringLiteral("8"), QStringLiteral("3330"), QStringLiteral("500")}},
    };
    return classes.value(RyudoKubun);
}

QStringList TanniYousekiKeisan(TKeisanCells &g, const QString &Mitudo, const QString &Kyusuiritu)
{
    QStringList why;
    // ① and ② as typed: the aggregate's density and its absorption.
    const bool density = !Mitudo.isEmpty() &&
                         figurePossible(why, VolumetricRules::Computed(ShikenFigure::Density, QStringLiteral("① 骨材の密度"),
                                                                 StrToFloatOrZero(Mitudo), QStringLiteral("g/cm3")));
    const bool absorption = Kyusuiritu.isEmpty() ||
                            figurePossible(why, VolumetricRules::Computed(ShikenFigure::Percent, QStringLiteral("② 骨材の吸水率"),
                                                                    StrToFloatOrZero(Kyusuiritu), QStringLiteral("％")));
    for (int c = 2; c <= 3; ++c)
        for (int r : {2, 3, 5, 6})
            roundEntered(g, c, r, r, 3);
    double sum9 = 0, sum12 = 0;
    int count9 = 0, count12 = 0;
    for (int c = 2; c <= 3; ++c) {
        const QString m = QStringLiteral("測定%1の").arg(c - 1);
        // ⑥: the sample is more than nothing.
        double m6 = 0;
        bool sample = false;
        if (g.has(c, 2) && g.has(c, 3)) {
            m6 = RoundKeta(3, g.value(c, 3) - g.value(c, 2));
            sample = figurePossible(why, VolumetricRules::Computed(
                                       ShikenFigure::Positive, m + QStringLiteral("⑥ 試料質量"), m6, QStringLiteral("kg"),
                                       QStringLiteral("⑤ %1 kg、④ %2 kg").arg(g.cell(c, 3), g.cell(c, 2))));
        }
        g.setCell(c, 4, sample ? KeisanText(m6, 3) : QString());
        // The moisture sample loses its water when dried, never gains.
        const bool moisture = g.has(c, 5) && g.has(c, 6);
        const bool dried = !moisture || figurePossible(why, VolumetricRules::Computed(
                                                          ShikenFigure::Mass, m + QStringLiteral("含水量 ⑦－⑧"),
                                                          g.value(c, 5) - g.value(c, 6), QStringLiteral("g"),
                                                          QStringLiteral("⑦ %1 g、⑧ %2 g").arg(g.cell(c, 5), g.cell(c, 6))));
        // ⑨
        std::optional<double> m9;
        if (g.has(c, 1) && sample && dried) {
            m9 = divide(m6, g.value(c, 1));
            if (m9 && moisture) {
                const auto ratio = divide(g.value(c, 6), g.value(c, 5));
                m9 = ratio ? std::optional(*m9 * *ratio) : std::nullopt;
            }
        }
        if (m9) {
            m9 = RoundKeta(2, *m9);
            if (!figurePossible(why, VolumetricRules::Computed(ShikenFigure::Density, m + QStringLiteral("⑨ 単位容積質量"), *m9,
                                                         QStringLiteral("kg/L"),
                                                         QStringLiteral("⑥ %1 kg、③ %2 L").arg(KeisanText(m6, 3), g.cell(c, 1)))))
                m9.reset();
        }
        if (m9) {
            g.setCell(c, 7, KeisanText(*m9, 2));
            sum9 += *m9;
            ++count9;
        } else {
            g.setCell(c, 7, QString());
        }
        // ⑫: the solids take no more than the whole volume.
        std::optional<double> m12;
        if (density && absorption && g.has(c, 7))
            m12 = divide((100 + StrToFloatOrZero(Kyusuiritu)) * g.value(c, 7), StrToFloatOrZero(Mitudo));
        if (m12) {
            m12 = RoundKeta(1, *m12);
            if (!figurePossible(why, VolumetricRules::Computed(ShikenFigure::Percent, m + QStringLiteral("⑫ 実積率"), *m12,
                                                         QStringLiteral("％"),
                                                         QStringLiteral("⑨ %1 kg/L、① %2 g/cm3").arg(g.cell(c, 7), Mitudo))))
                m12.reset();
        }
        if (m12) {
            g.setCell(c, 10, KeisanText(*m12, 1));
            sum12 += *m12;
            ++count12;
        } else {
            g.setCell(c, 10, QString());
        }
    }
    // ⑩ ⑪: over the measurements that gave a ⑨.
    g.setCell(3, 8, count9 > 0 ? KeisanText(sum9 / count9, 2) : QString());
    g.setCell(3, 9, g.has(3, 8)
                        ? platform::FormatFloat(QStringLiteral("0.00"), distanceFromSmaller(g, 7, g.value(3, 8)))
                        : QString());
    // ⑬ ⑭: the mean is rounded to two decimals and shown with one.
    g.setCell(3, 11, count12 > 0
                         ? platform::FormatFloat(QStringLiteral("0.0"), RoundKeta(2, sum12 / count12))
                         : QString());
    g.setCell(3, 12, g.has(3, 11)
                         ? platform::FormatFloat(QStringLiteral("0.0"), distanceFromSmaller(g, 10, g.value(3, 11)))
                         : QString());
    return why;
}

QStringList AnteiseiKeisan(TKeisanCells &g)
{
    QStringList why;
    const int total = g.rowCount() - 1;
    const bool fine = g.rowCount() <= 9;
    const auto group = [fine](int r) {
        const int k = r - 2;
        const auto &sizes = fine ? kAnteiseiFine[std::min(k, 5)] : kAnteiseiCoarse[std::min(k, 6)];
        return QStringLiteral("%1 %2/%3mm の群の")
            .arg(fine ? QStringLiteral("細骨材") : QStringLiteral("粗骨材"), QString::fromLatin1(sizes[0]),
                 QString::fromLatin1(sizes[1]));
    };
    for (int c = 3; c <= 5; ++c)
        roundEntered(g, c, 2, total - 1, 1);
    std::vector<double> fractionsOf, lossesOf;
    bool anyFraction = false, anyLoss = false;
    for (int r = 2; r < total; ++r) {
        if (g.has(3, r)) {
            fractionsOf.push_back(g.value(3, r));
            anyFraction = true;
            figurePossible(why, VolumetricRules::Computed(ShikenFigure::Percent, group(r) + QStringLiteral("①質量分率"),
                                                    g.value(3, r), QStringLiteral("％")));
        }
        // A group loses in the test, never gains: ③ after is no more than ② before.
        std::optional<double> loss;
        if (g.has(4, r) && g.has(5, r))
            if (const auto ratio = divide(g.value(5, r), g.value(4, r))) {
                loss = RoundKeta(1, (1 - *ratio) * 100);
                if (!figurePossible(why, VolumetricRules::Computed(
                                       ShikenFigure::Percent, group(r) + QStringLiteral("④損失質量分率"), *loss,
                                       QStringLiteral("％"),
                                       QStringLiteral("② %1 g、③ %2 g").arg(g.cell(4, r), g.cell(5, r)))))
                    loss.reset();
            }
        g.setCell(6, r, loss ? KeisanText(*loss, 1) : QString());
        if (g.has(3, r) && g.has(6, r)) {
            const double w = RoundKeta(1, g.value(3, r) * g.value(6, r) / 100);
            g.setCell(7, r, KeisanText(w, 1));
            lossesOf.push_back(w);
            anyLoss = true;
        } else {
            g.setCell(7, r, QString());
        }
    }
    // The fractions of the groups are shares of one sample: together no more than the whole, added up at the
    // digits they are entered with.
    const double S = SumAtDigits(fractionsOf), T = SumAtDigits(lossesOf);
    const bool fractions =
        !anyFraction || figurePossible(why, VolumetricRules::Computed(
                                          ShikenFigure::Percent,
                                          (fine ? QStringLiteral("細骨材") : QStringLiteral("粗骨材")) +
                                              QStringLiteral("の①質量分率の合計"),
                                          S, QStringLiteral("％")));
    g.setCell(3, total, anyFraction && fractions ? KeisanText(S, 1) : QString());
    g.setCell(7, total, anyLoss ? KeisanText(T, 1) : QString());
    return why;
}

QString AnteiseiSonsitu(const QString &FineTotal, const QString &CoarseTotal)
{
    if (FineTotal.isEmpty() && CoarseTotal.isEmpty())
        return {};
    return KeisanText(StrToFloatOrZero(FineTotal) + StrToFloatOrZero(CoarseTotal), 1);
}

QString AnteiseiFractionTotal(const QString &FineTotal, const QString &CoarseTotal)
{
    if (FineTotal.isEmpty() || CoarseTotal.isEmpty())
        return {};
    return VolumetricRules::Computed(ShikenFigure::Percent, QStringLiteral("細骨材と粗骨材の①質量分率の合計"),
                                     SumAtDigits({StrToFloatOrZero(FineTotal), StrToFloatOrZero(CoarseTotal)}),
                                     QStringLiteral("％"),
                                     QStringLiteral("細骨材 %1％、粗骨材 %2％").arg(FineTotal, CoarseTotal));
}

QStringList AnteiseiGansekiKeisan(TKeisanCells &g)
{
    QStringList why;
    roundEntered(g, 1, 1, 2, 1);
    std::optional<double> loss;
    if (g.has(1, 1) && g.has(1, 2)) {
        const double before = g.value(1, 1);
        if (const auto broken = divide(before - g.value(1, 2), before)) {
            loss = (1 - *broken) * 100;
            // The broken particles are part of the sample: no more than it.
            if (!figurePossible(why, VolumetricRules::Computed(ShikenFigure::Percent, QStringLiteral("岩石の③損失質量分率"),
                                                         RoundKeta(1, *loss), QStringLiteral("％"),
                                                         QStringLiteral("① %1 g、② %2 g").arg(g.cell(1, 1), g.cell(1, 2)))))
                loss.reset();
        }
    }
    g.setCell(1, 3, loss ? KeisanText(*loss, 1) : QString());
    return why;
}

// --- stored tests ---------------------------------------------------------------------------------------------------

QStringList TanniYousekiImpossible(const TTanniyouseki &d)
{
    TKeisanCells g(4, 13);
    for (int r = 1; r <= 12; ++r)
        for (int m = 0; m < 2; ++m)
            g.setCell(2 + m, r, d.AdInputValues[r - 1][m].str());
    return TanniYousekiKeisan(g, d.ZekkanMitudo.str(), d.Kyusuiritu.str());
}

QStringList SuriheriImpossible(const TSuriheri &d)
{
    TKeisanCells g(4, 16);
    for (int r = 0; r < 14; ++r)
        for (int c = 0; c < 2; ++c)
            g.setCell(2 + c, r + 2, d.AdInputValues[r][c].str());
    return SuriheriKeisan(g);
}

QStringList AnteiseiImpossible(const TAnteisei &d)
{
    TKeisanCells fine(8, 9), coarse(8, 10), rock(2, 4);
    for (int c = 0; c < 5; ++c) {
        for (int r = 0; r <= 6; ++r)
            fine.setCell(c + 3, r + 2, d.AdInputValues[c][r].str());
        for (int r = 0; r <= 7; ++r)
            coarse.setCell(c + 3, r + 2, d.AdInputValues[c][r + 7].str());
    }
    for (int k = 0; k < 3; ++k)
        rock.setCell(1, k + 1, d.AdInputValues1[k].str());
    QStringList why = AnteiseiKeisan(fine) + AnteiseiKeisan(coarse) + AnteiseiGansekiKeisan(rock);
    figurePossible(why, AnteiseiFractionTotal(fine.cell(3, 8), coarse.cell(3, 9)));
    return why;
}
