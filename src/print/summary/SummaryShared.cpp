#include "print/summary/SummaryShared.h"

#include "core/NumberText.h"
#include "core/Rounding.h"
#include "core/SettingsStore.h"
#include "core/WholeSettings.h"
#include "calc/mix/BlendGradation.h"
#include "platform/DelphiFormat.h"
#include "print/frame/RecordCounts.h"
#include "record/TIPData.h"

namespace print {

QString KikakuRangeText(const QString &S)
{
    const int n = int(S.size());
    if (n < 2)
        return S;
    const int p = int(S.indexOf(QLatin1Char('_'))) + 1;
    if (p == 0)
        return S;
    if (p == n)
        return S.left(n - 1) + QStringLiteral("以上");
    if (p == 1)
        return S.mid(1) + QStringLiteral("以下");
    return S.left(p - 1) + QStringLiteral("～") + S.mid(p);
}

int SpecColorOf(const QString &text)
{
    const bool red = ReadSettingString(QStringLiteral("BrevantoKikakuRed")) == QLatin1String("True");
    return red && text != QLatin1String("-") ? kSummaryRed : kSummaryBlack;
}

SpecCell SpecCellOf(const QString &range)
{
    SpecCell c;
    c.text = KikakuRangeText(range);
    if (c.text.isEmpty())
        c.text = QStringLiteral("-");
    c.color = SpecColorOf(c.text);
    return c;
}

bool BrevantoMrsAndNogisu(const TIPData &D) { return !D.IMrs.IMrsData[11].IKyoJitumituHeikin.isEmpty(); }

int GetKaisituKikakuNo(const TIPData &D)
{
    int c[2] = {0, 0};
    for (int m = 0; m < 2; ++m)
        for (const auto &k : D.KaisituKikaku[m].Kikakuti)
            if (!k.isEmpty())
                ++c[m];
    return c[0] < c[1] ? 2 : 1;
}

int CountGanryo(const TIPData &D)
{
    int n = 0;
    for (const auto &g : D.GanryoKikaku)
        if (!g.GanryoName.isEmpty())
            ++n;
    return n;
}

QString GetSetASHaigoRitu(const TIPData &D, const QString &Name)
{
    for (const auto &row : D.ISetASKotuhaigo.IGrid1)
        if (row[0].str() == Name)
            return row[1].str();
    return QString();
}

namespace {

// The mask and decimals of the combined gradation (setting value2).
struct GoseiKeta {
    QString mask;
    int decimals;
};

GoseiKeta readGoseiKeta()
{
    const TBlendDecimals d = BlendDecimalsOf(BlendDecimalsSetting());
    return {d.mask, d.decimals};
}

// X written with the mask of value2 and read back (the setting is read afresh, as for every term).
double cutToKeta(double x)
{
    return StrToFloatOrZero(platform::FormatFloat(readGoseiKeta().mask, x));
}

} // namespace

void SumGoseiRyudo(const TIPData &D, GoseiSums &A)
{
    A.fill(0.0);
    const int k = std::min(CountKikakuFurui(D), 19);
    const int n = std::min(CountKotuhaigo(D), 9);
    const bool asEntered = D.IHijyuHosei.IHosei == 1;
    for (int r = 0; r < n; ++r) {
        bool started = false;
        const int hoseiRow = std::min(r + 1, 10);
        const double ratio =
            cutToKeta(StrToFloatOrZero(D.IHijyuHosei.IGrid1[hoseiRow][asEntered ? 1 : 4].str()));
        for (int i = 2; i <= k + 1 && i < 21; ++i) {
            const double passing = cutToKeta(StrToFloatOrZero(D.IKotuhaigo.IGrid1[r][i].str()));
            const double term = cutToKeta(RoundKeta(readGoseiKeta().decimals, passing * ratio / 100.0));
            if (term > 0) {
                A[size_t(i - 2)] += term;
                started = true;
            } else if (!started) {
                A[size_t(i - 2)] += ratio;
            }
        }
    }
}

} // namespace print
