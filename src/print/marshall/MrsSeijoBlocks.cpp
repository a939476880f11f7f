#include "print/marshall/MrsSeijoBlocks.h"

#include "core/FullWidth.h"
#include "core/SettingsStore.h"
#include "print/frame/RecordCounts.h"
#include "print/marshall/MrsHeadBand.h"
#include "print/mixreports/BlockDraw.h"
#include "record/TIPData.h"

namespace print {

namespace {

MrsColumns columnsOf(const TIPData &D)
{
    return D.IMrs.IKyoSitaiPrint ? MrsColumns::Caliper() : MrsColumns::Standard(D.ISByFPrev);
}

double rightOf(const TIPData &D) { return D.IMrs.IKyoSitaiPrint || D.ISByFPrev ? 20.5 : 19.5; }

const QString kHyojun = QStringLiteral(" 標　準 ");
const QString kSuisin = QStringLiteral(" 水　浸 ");
const QString kZanryuFormula =
    QStringLiteral("残 留 安 定 度 ＝ (60℃､48時間水浸後の安定度(kN)／安定度(kN))×100");

// The residual stability under the table, unless hidden or not stored.
void zanryu(BlockDraw &b, const TIPData &D, const QString &value, double X)
{
    if (D.IZanryuAnteidoHide || value.trimmed().isEmpty())
        return;
    b.text(kZanryuFormula, 0, X + 1.5, 13.8, X + 15.5, 14.2);
    b.text(QStringLiteral("残留安定度= ") + value + QStringLiteral(" ％"), 2, X + 10, 12.4, X + 15.5, 12.9);
}

} // namespace

void DrawMrsSeijoHyo(CmSurface &S, const TIPData &D, int Mode, double X, double Y)
{
    const MrsColumns cols = columnsOf(D);
    const double R = rightOf(D);
    const PenWeight framePen = cols.caliper ? PenWeight::Frame : PenWeight::Rule;
    // x are page positions, y offsets from Y.
    BlockDraw b(S, 0, Y);

    S.setPen(framePen);
    for (double y : {1.2, 1.6, 5.9, 6.7})
        b.line(2.5, y, R, y);
    b.line(cols.x0, 1.2, cols.x0, 12.3);

    const bool recycled = RCheck(D);
    b.text(QStringLiteral("備　考"), 0, X, 12.4, X + 10, 12.8);
    b.text(QStringLiteral("注－１ （１－⑦／⑧）×１００"), 0, X + 1.5, 12.4, X + 10, 12.8);
    b.text((recycled ? QStringLiteral("再生アスファルトの密度（Ａ）＝") : QStringLiteral("アスファルトの密度（Ａ）＝")) +
               HanToZenText(D.IMrs.IAsHijyu.str()),
           0, X + 1.5, 13.0, X + 10, 13.4);
    b.text(QStringLiteral("力　計　の　係　数（Ｂ）＝") + HanToZenText(D.IMrs.IRikikei[Mode == 1 ? 1 : 0].str()), 0,
           X + 1.5, 13.4, X + 10, 13.8);

    // The group bottoms before the thin rules, as the frame pen is still set.
    for (int j = 1; j <= 2; ++j)
        b.line(2.5, 6.7 + 2.8 * j, R, 6.7 + 2.8 * j);

    S.setPen(PenWeight::Thin);
    // The standard layout closes ⑮ with its own rule; the right end of ⑲ or of the S/F column is the page frame.
    DrawMrsColumnRules(S, cols, 1, cols.caliper ? 18 : 15, Y + 12.3, Y + 1.2);
    for (int j = 1; j <= 2; ++j) {
        const double top = 6.7 + 2.8 * (j - 1);
        for (int r = 1; r <= 6; ++r) {
            S.setPenStyle(r < 6 ? platform::PenStyle::Dot : platform::PenStyle::Solid);
            b.line(r < 6 ? cols.X(1) : 2.5, top + 0.4 * r, R, top + 0.4 * r);
        }
        S.setPenStyle(platform::PenStyle::Solid);
    }
    DrawMrsHeadBand(S, cols, Y + 1.2, MrsHeadInputs::Of(D), MrsHeadStyle::PropertyTable);
}

void FillMrsSeijoGroup(CmSurface &S, const TIPData &D, double Y, int j, int entry, double valueSize)
{
    const MrsColumns cols = columnsOf(D);
    const auto &g = D.IMrs.IMrsData[entry];
    const bool readings = ReadSettingString(QStringLiteral("PlantMrsRikikeiNotPrintFlg")) != QLatin1String("True");
    AtFontSize(S, valueSize,
               [&] { DrawMrsTestValues(S, cols, Y + 6.7 + 2.8 * (j - 1), g, readings, true, false); });
}

namespace {

struct SeijoBlock {
    QString heading, caption;
    double captionLeft, captionRight; // from X
    int Mode;                         // the load-ring factor of the notes
    int entries[2];
    QString zanryu;
};

void printSeijo(CmSurface &S, const TIPData &D, const QString &fontmei, const SeijoBlock &k, double X, double Y,
                bool setteiAs)
{
    S.setFontName(fontmei);
    S.setFontSize(10);
    const double base = static_cast<double>(static_cast<long long>(S.fontSize()));
    BlockDraw b(S, 0, Y);
    b.text(k.heading, 0, X, 0, X + 15, 0.4);
    b.text(k.caption, 1, X + k.captionLeft, 0.8, X + k.captionRight, 1.2);
    DrawMrsSeijoHyo(S, D, k.Mode, X, Y);
    zanryu(b, D, k.zanryu, X);

    const MrsColumns cols = columnsOf(D);
    for (int J = 1; J <= 2; ++J) {
        const auto &g = D.IMrs.IMrsData[k.entries[J - 1]];
        S.setFontSize(setteiAs ? 10 : base);
        // The laboratory block's standard layout starts the water-immersion label 0.2 lower than its group.
        const double labelTop = setteiAs && !cols.caliper ? 4.3 + 2.6 * J : 4.1 + 2.8 * J;
        b.text(J == 1 ? kHyojun : kSuisin, 1, 2.5, labelTop, cols.x0, 6.3 + 2.8 * J, 1);
        if (!g.IJituMituHeikin.str().isEmpty()) {
            const double top = (setteiAs ? 7.9 : 7.5) + 2.8 * (J - 1);
            b.text(g.IAsRyo.str(), 1, cols.x0, top, cols.X(1), 8.3 + 2.8 * (J - 1));
        }
        const double valueSize = setteiAs ? (cols.caliper ? 8 : 9) : (cols.caliper ? 9 : base);
        FillMrsSeijoGroup(S, D, Y, J, k.entries[J - 1], valueSize);
    }
    S.setFontSize(base);
}

} // namespace

void PrintMrsSeijo(CmSurface &S, const TIPData &D, const QString &fontmei, int N1, int N2, double X, double Y)
{
    const SeijoBlock k{QString::number(N1) + QStringLiteral("）試験練り混合物のマーシャル性状値"),
                       QStringLiteral("表－") + QString::number(N2) + QStringLiteral("　マーシャル性状値"),
                       5,
                       12,
                       1,
                       {11, 12},
                       D.IMrsseijo.Plant[10].str()};
    printSeijo(S, D, fontmei, k, X, Y, false);
}

void PrintSetteiAsMrs2(CmSurface &S, const TIPData &D, const QString &fontmei, int N1, int N2, double X, double Y)
{
    const SeijoBlock k{QString::number(N1) + QStringLiteral("）設定アスファルト量におけるマーシャル性状値"),
                       QStringLiteral("表－") + QString::number(N2) +
                           QStringLiteral("　設定アスファルト量におけるマーシャル性状値"),
                       1,
                       15,
                       0,
                       {9, 10},
                       D.IMrsseijo.Situnai[10].str()};
    printSeijo(S, D, fontmei, k, X, Y, true);
}

} // namespace print
