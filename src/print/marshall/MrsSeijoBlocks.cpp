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

bool onControl(const CmSurface &S) { return S.target() == CmSurface::Target::PreviewControl; }

// The control has no S/F column: its table reaches 20.5 only with the caliper columns.
MrsColumns columnsOn(const CmSurface &S, const TIPData &D)
{
    if (onControl(S))
        return D.IMrs.IKyoSitaiPrint ? MrsColumns::Caliper() : MrsColumns::Standard(false);
    return columnsOf(D);
}

double rightOn(const CmSurface &S, const TIPData &D)
{
    return onControl(S) ? (D.IMrs.IKyoSitaiPrint ? 20.5 : 19.5) : rightOf(D);
}

// The height of a test group: its specimen rows and its average row.
double groupHeight(int specimens) { return 0.4 * (specimens + 1); }

// The bottom of the table, from its Y.
double tableBottom(int specimens) { return 6.7 + 2 * groupHeight(specimens); }

// The residual stability under the table, unless hidden or not stored.
void zanryu(CmSurface &S, BlockDraw &b, const TIPData &D, const QString &value, double X, int specimens)
{
    if (D.IZanryuAnteidoHide || value.trimmed().isEmpty())
        return;
    const double B = tableBottom(specimens);
    const bool control = onControl(S);
    b.text(kZanryuFormula, 0, X + 1.5, control ? B + 1.8 : 13.8, X + 15.5, control ? B + 2.2 : 14.2);
    b.text(QStringLiteral("残留安定度= ") + value + QStringLiteral(" ％"), 2, X + 10, B + 0.1, X + 15.5, B + 0.6);
}

} // namespace

void DrawMrsSeijoHyo(CmSurface &S, const TIPData &D, int Mode, double X, double Y, int specimens)
{
    const bool control = onControl(S);
    const MrsColumns cols = columnsOn(S, D);
    const double R = rightOn(S, D);
    const double h = groupHeight(specimens), B = tableBottom(specimens);
    const PenWeight framePen = cols.caliper && !control ? PenWeight::Frame : PenWeight::Rule;
    // x are page positions, y offsets from Y.
    BlockDraw b(S, 0, Y);

    S.setPen(framePen);
    for (double y : {1.2, 1.6, 5.9, 6.7})
        b.line(2.5, y, R, y);
    b.line(cols.x0, 1.2, cols.x0, B);

    // The notes: the printed document keeps them close under the table, the control 0.4 below it.
    const double n0 = control ? B + 0.4 : B + 0.1;
    const bool recycled = RCheck(D);
    b.text(QStringLiteral("備　考"), 0, X, n0, X + 10, n0 + 0.4);
    b.text(QStringLiteral("注－１ （１－⑦／⑧）×１００"), 0, X + 1.5, n0, X + 10, n0 + 0.4);
    b.text((recycled ? QStringLiteral("再生アスファルトの密度（Ａ）＝") : QStringLiteral("アスファルトの密度（Ａ）＝")) +
               HanToZenText(D.IMrs.IAsHijyu.str()),
           0, X + 1.5, n0 + 0.6, X + 10, n0 + 1.0);
    b.text(QStringLiteral("力　計　の　係　数（Ｂ）＝") + HanToZenText(D.IMrs.IRikikei[Mode == 1 ? 1 : 0].str()), 0,
           X + 1.5, n0 + 1.0, X + 10, n0 + 1.4);

    // The group bottoms before the thin rules, as the frame pen is still set.
    for (int j = 1; j <= 2; ++j)
        b.line(2.5, 6.7 + h * j, R, 6.7 + h * j);

    S.setPen(PenWeight::Thin);
    // The printed standard layout closes ⑮ with its own rule; the right end of ⑲, of the S/F column or of the
    // control's ⑮ is the page frame.
    DrawMrsColumnRules(S, cols, 1, cols.caliper || control ? cols.K - 1 : 15, Y + B, Y + 1.2);
    for (int j = 1; j <= 2; ++j) {
        const double top = 6.7 + h * (j - 1);
        for (int r = 1; r <= specimens; ++r) {
            S.setPenStyle(r < specimens ? platform::PenStyle::Dot : platform::PenStyle::Solid);
            b.line(r < specimens ? cols.X(1) : 2.5, top + 0.4 * r, R, top + 0.4 * r);
        }
        S.setPenStyle(platform::PenStyle::Solid);
    }
    MrsHeadInputs in = MrsHeadInputs::Of(D);
    in.control = control;
    DrawMrsHeadBand(S, cols, Y + 1.2, in, MrsHeadStyle::PropertyTable);
}

void FillMrsSeijoGroup(CmSurface &S, const TIPData &D, double Y, int j, int entry, double valueSize, int specimens)
{
    const MrsColumns cols = columnsOn(S, D);
    const auto &g = D.IMrs.IMrsData[entry];
    const bool readings = ReadSettingString(QStringLiteral("PlantMrsRikikeiNotPrintFlg")) != QLatin1String("True");
    AtFontSize(S, valueSize, [&] {
        DrawMrsTestValues(S, cols, Y + 6.7 + groupHeight(specimens) * (j - 1), g, readings, true, false, specimens);
    });
}

namespace {

enum class Member { SetteiAs, SetteiAs2, Seijo };

struct SeijoBlock {
    Member member;
    QString heading, caption;
    double captionLeft, captionRight; // from X
    int Mode;                         // the load-ring factor of the notes
    int entries[2];
    QString zanryu;
};

// The value size of a member's layout.
double valueSizeOf(const SeijoBlock &k, bool caliper, double base)
{
    switch (k.member) {
    case Member::SetteiAs:
        return 9;
    case Member::SetteiAs2:
        return caliper ? 8 : 9;
    case Member::Seijo:
        break;
    }
    return caliper ? 9 : base;
}

void printSeijo(CmSurface &S, const TIPData &D, const QString &fontmei, const SeijoBlock &k, double X, double Y)
{
    const bool control = onControl(S);
    const bool setteiAs = k.member != Member::Seijo;
    // Only the control draws the five-specimen table.
    const int specimens = control && k.member == Member::SetteiAs ? 5 : 6;
    const double h = groupHeight(specimens);
    S.setFontName(fontmei);
    S.setFontSize(10);
    const double base = static_cast<double>(static_cast<long long>(S.fontSize()));
    BlockDraw b(S, 0, Y);
    b.text(k.heading, 0, X, 0, X + 15, 0.4);
    b.text(k.caption, 1, X + k.captionLeft, 0.8, X + k.captionRight, 1.2);
    DrawMrsSeijoHyo(S, D, k.Mode, X, Y, specimens);
    zanryu(S, b, D, k.zanryu, X, specimens);

    const MrsColumns cols = columnsOn(S, D);
    const double valueSize = valueSizeOf(k, cols.caliper, base);
    for (int J = 1; J <= 2; ++J) {
        const auto &g = D.IMrs.IMrsData[k.entries[J - 1]];
        const bool measured = !g.IJituMituHeikin.str().isEmpty();
        if (control) {
            // The laboratory blocks leave the value size set after the first group, so the second group's label
            // and asphalt content come at that size; the plant block returns to the entry size after every cell.
            const double T = 6.7 + h * (J - 1);
            b.text(J == 1 ? QStringLiteral("標　準") : QStringLiteral("水　浸"), 1, 2.5, T + h - 2.4, cols.x0,
                   T + h - 0.4, 1);
            if (measured) {
                const double top = T + (k.member == Member::SetteiAs2 ? 1.2 : 0.8);
                const double bottom = T + (k.member == Member::SetteiAs ? 1.2 : 1.6);
                b.text(g.IAsRyo.str(), 1, cols.x0, top, cols.X(1), bottom);
            }
            FillMrsSeijoGroup(S, D, Y, J, k.entries[J - 1], valueSize, specimens);
            if (setteiAs)
                S.setFontSize(valueSize);
            continue;
        }
        S.setFontSize(setteiAs ? 10 : base);
        // The laboratory block's standard layout starts the water-immersion label 0.2 lower than its group.
        const double labelTop = setteiAs && !cols.caliper ? 4.3 + 2.6 * J : 4.1 + 2.8 * J;
        b.text(J == 1 ? kHyojun : kSuisin, 1, 2.5, labelTop, cols.x0, 6.3 + 2.8 * J, 1);
        if (measured) {
            const double top = (setteiAs ? 7.9 : 7.5) + 2.8 * (J - 1);
            b.text(g.IAsRyo.str(), 1, cols.x0, top, cols.X(1), 8.3 + 2.8 * (J - 1));
        }
        FillMrsSeijoGroup(S, D, Y, J, k.entries[J - 1], valueSize);
    }
    S.setFontSize(base);
}

QString setteiAsHeading(int N1)
{
    return QString::number(N1) + QStringLiteral("）設定アスファルト量におけるマーシャル性状値");
}

QString setteiAsCaption(int N2)
{
    return QStringLiteral("表－") + QString::number(N2) + QStringLiteral("　設定アスファルト量におけるマーシャル性状値");
}

} // namespace

void PrintMrsSeijo(CmSurface &S, const TIPData &D, const QString &fontmei, int N1, int N2, double X, double Y)
{
    const SeijoBlock k{Member::Seijo,
                       QString::number(N1) + QStringLiteral("）試験練り混合物のマーシャル性状値"),
                       QStringLiteral("表－") + QString::number(N2) + QStringLiteral("　マーシャル性状値"),
                       5,
                       12,
                       1,
                       {11, 12},
                       D.IMrsseijo.Plant[10].str()};
    printSeijo(S, D, fontmei, k, X, Y);
}

void PrintSetteiAsMrs2(CmSurface &S, const TIPData &D, const QString &fontmei, int N1, int N2, double X, double Y)
{
    const SeijoBlock k{
        Member::SetteiAs2, setteiAsHeading(N1), setteiAsCaption(N2), 1, 15, 0, {9, 10}, D.IMrsseijo.Situnai[10].str()};
    printSeijo(S, D, fontmei, k, X, Y);
}

void PrintSetteiAsMrs(CmSurface &S, const TIPData &D, const QString &fontmei, int N1, int N2, double X, double Y)
{
    const SeijoBlock k{
        Member::SetteiAs, setteiAsHeading(N1), setteiAsCaption(N2), 1, 15, 0, {9, 10}, D.IMrsseijo.Situnai[10].str()};
    printSeijo(S, D, fontmei, k, X, Y);
}

} // namespace print
