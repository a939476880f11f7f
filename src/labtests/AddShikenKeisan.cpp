#include "labtests/AddShikenKeisan.h"

#include <cmath>
#include <optional>

#include <QHash>

#include "core/NumberText.h"
#include "core/Rounding.h"
#include "platform/DelphiFormat.h"

double TKeisanCells::value(int col, int row) const { return StrToFloatOrZero(cell(col, row)); }

QString KeisanText(double X, int Keta) { return platform::FormatFloat(GetKetaFormat(Keta), RoundKeta(Keta, X)); }

namespace {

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

} // namespace

void SuriheriKeisan(TKeisanCells &g)
{
    roundEntered(g, 2, 2, 12, 1);
    roundEntered(g, 3, 2, 15, 1);
    double F = 0, M = 0;
    for (int r = 2; r <= 11; ++r) {
        F += g.value(2, r);
        M += g.value(3, r);
    }
    g.setCell(2, 12, F > 0 ? platform::FormatFloat(QStringLiteral("0.0"), F) : QString());
    g.setCell(3, 12, M > 0 ? platform::FormatFloat(QStringLiteral("0.0"), M) : QString());
    double L = 0;
    if (g.has(3, 12) && g.has(3, 13)) {
        L = RoundKeta(1, M - g.value(3, 13));
        g.setCell(3, 14, KeisanText(L, 1));
    } else {
        g.setCell(3, 14, QString());
    }
    // ① is there only when M > 0.
    g.setCell(3, 15, g.has(3, 12) && g.has(3, 14) ? KeisanText(L / M * 100, 1) : QString());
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

void TanniYousekiKeisan(TKeisanCells &g, const QString &Mitudo, const QString &Kyusuiritu)
{
    for (int c = 2; c <= 3; ++c)
        for (int r : {2, 3, 5, 6})
            roundEntered(g, c, r, r, 3);
    double sum9 = 0, sum12 = 0;
    int count9 = 0, count12 = 0;
    for (int c = 2; c <= 3; ++c) {
        // ⑥
        double m6 = 0;
        if (g.has(c, 2) && g.has(c, 3)) {
            m6 = RoundKeta(3, g.value(c, 3) - g.value(c, 2));
            g.setCell(c, 4, KeisanText(m6, 3));
        } else {
            g.setCell(c, 4, QString());
        }
        // ⑨
        std::optional<double> m9;
        if (g.has(c, 1) && g.has(c, 4)) {
            m9 = divide(m6, g.value(c, 1));
            if (m9 && g.has(c, 5) && g.has(c, 6)) {
                const auto moisture = divide(g.value(c, 6), g.value(c, 5));
                m9 = moisture ? std::optional(*m9 * *moisture) : std::nullopt;
            }
        }
        if (m9) {
            m9 = RoundKeta(2, *m9);
            g.setCell(c, 7, KeisanText(*m9, 2));
            sum9 += *m9;
            ++count9;
        } else {
            g.setCell(c, 7, QString());
        }
        // ⑫
        std::optional<double> m12;
        if (!Mitudo.isEmpty() && g.has(c, 7))
            m12 = divide((100 + StrToFloatOrZero(Kyusuiritu)) * g.value(c, 7), StrToFloatOrZero(Mitudo));
        if (m12) {
            m12 = RoundKeta(1, *m12);
            g.setCell(c, 10, KeisanText(*m12, 1));
            sum12 += *m12;
            ++count12;
        } else {
            g.setCell(c, 10, QString());
        }
    }
    // ⑩ ⑪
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
}

void AnteiseiKeisan(TKeisanCells &g)
{
    const int total = g.rowCount() - 1;
    for (int c = 3; c <= 5; ++c)
        roundEntered(g, c, 2, total - 1, 1);
    double S = 0, T = 0;
    bool anyFraction = false, anyLoss = false;
    for (int r = 2; r < total; ++r) {
        if (g.has(3, r)) {
            S += g.value(3, r);
            anyFraction = true;
        }
        std::optional<double> loss;
        if (g.has(4, r) && g.has(5, r))
            if (const auto ratio = divide(g.value(5, r), g.value(4, r)))
                loss = RoundKeta(1, (1 - *ratio) * 100);
        g.setCell(6, r, loss ? KeisanText(*loss, 1) : QString());
        if (g.has(3, r) && g.has(6, r)) {
            const double w = RoundKeta(1, g.value(3, r) * g.value(6, r) / 100);
            g.setCell(7, r, KeisanText(w, 1));
            T += w;
            anyLoss = true;
        } else {
            g.setCell(7, r, QString());
        }
    }
    g.setCell(3, total, anyFraction ? KeisanText(S, 1) : QString());
    g.setCell(7, total, anyLoss ? KeisanText(T, 1) : QString());
}

QString AnteiseiSonsitu(const QString &FineTotal, const QString &CoarseTotal)
{
    if (FineTotal.isEmpty() && CoarseTotal.isEmpty())
        return {};
    return KeisanText(StrToFloatOrZero(FineTotal) + StrToFloatOrZero(CoarseTotal), 1);
}

void AnteiseiGansekiKeisan(TKeisanCells &g)
{
    roundEntered(g, 1, 1, 2, 1);
    std::optional<double> loss;
    if (g.has(1, 1) && g.has(1, 2)) {
        const double before = g.value(1, 1);
        if (const auto broken = divide(before - g.value(1, 2), before))
            loss = (1 - *broken) * 100;
    }
    g.setCell(1, 3, loss ? KeisanText(*loss, 1) : QString());
}
