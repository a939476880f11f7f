#include "print/mixreports/HotBinSeijoBlock.h"

#include <algorithm>

#include "core/NumberText.h"
#include "core/Sieves.h"
#include "platform/DelphiFormat.h"
#include "print/frame/PageFrame.h"
#include "print/frame/RecordCounts.h"
#include "print/frame/ReportLayout.h"
#include "print/mixreports/BlockDraw.h"
#include "record/TIPData.h"

namespace print {

namespace {

QString binName(const TIPData &D, const QString &name)
{
    for (const auto &cell : D.Plant.BinName[0])
        if (SameName(cell.str(), name))
            return name;
    if (name == QStringLiteral("再生骨材") && !D.SaikotuKikaku[0].SaikotuName.str().isEmpty() &&
        !D.SaikotuKikaku[1].SaikotuName.str().isEmpty() && D.IHotbinSaikotuTougou)
        return name;
    return GetPrintMei(D, name);
}

template <class Arr> QString cellOf(const Arr &a, int k) { return k >= 0 && k < 18 ? a[k].str() : QString(); }

} // namespace

QString HotBinGoseiText(const TIPData &D, const std::vector<QString> &column, int k)
{
    const auto at = [&](int i) { return i < int(column.size()) ? column[size_t(i)] : QString(); };
    if (StrToFloatOrZero(at(k)) == 100 && k + 1 < int(column.size()) && StrToFloatOrZero(at(k + 1)) == 100)
        return QStringLiteral("-");
    if (D.IRyudoJyogai && k < 19 && D.IKotuhaigo.IGrid2[1][k].str() == QLatin1String("-"))
        return QStringLiteral("-");
    return at(k);
}

void PrintHotBinSeijo(CmSurface &S, const TIPData &D, const QString &Fontmei, int N1, int N2, int N3, double X,
                      double Y)
{
    BlockDraw b(S, X, Y);
    b.start(Fontmei);
    const auto &G = D.IGenbaHaigo;
    const int nb = CountHotBin(D);
    const std::vector<int> sieves = ListedSieves(D);
    const int nf = std::max<int>(1, int(sieves.size()));
    const int rows = GradationTableRows(nf); // the sieve rows, some empty below a short 粒度規格
    const double T = 0.4 * (rows + 3);
    const double w1 = 12.4 / nb, w2 = 9.4 / nb;

    b.text(QString::number(N1) + QStringLiteral("）ホットビンの性状と合成粒度"), 0, 0.5, 0, 15, 0.4);
    b.text(QStringLiteral("表－") + QString::number(N2) + QStringLiteral("　ホットビンの性状と合成粒度"), 1, 1.5, 0.8,
           15, 1.2);

    // Table 1: frame and fixed texts.
    b.pen(PenWeight::Frame);
    b.rect(0.9, 1.6, 16, 1.6 + T);
    b.pen(PenWeight::Rule);
    b.line(0.9, 2.4, 16, 2.4);
    b.line(0.9, 2.8, 16, 2.8);
    b.line(0.9, 1.6, 3.6, 2.4);
    b.line(1.6, 2.8, 1.6, 1.6 + T);
    b.pen(PenWeight::Thin);
    b.text(QStringLiteral("骨　材"), 1, 2.4, 1.6, 3.6, 2.0);
    b.text(QStringLiteral("項　目"), 1, 0.9, 2.0, 2.2, 2.4);
    b.text(QStringLiteral("配合率％（Ａ）"), 1, 0.9, 2.4, 3.6, 2.8);
    const auto vertical = [&](double y1, double y2) {
        const double size = S.fontSize();
        b.size(size - 1);
        b.text(QStringLiteral("通過質量百分率"), 1, 1.0, y1, 1.5, y2, 1);
        b.size(std::trunc(size));
    };
    vertical(2.8, 1.6 + 0.8 * T);
    b.text(QStringLiteral("（％）"), 1, 0.9, 1.6 + 0.8 * T, 1.6, 1.6 + 0.9 * T);
    b.text(QStringLiteral("（Ｂ）"), 1, 0.9, 1.6 + 0.9 * T, 1.6, 1.6 + T);

    // Table 2: fixed texts.
    vertical(3.2 + T, 2.0 + 1.8 * T);
    b.text(QStringLiteral("（％）"), 1, 0.9, 2.0 + 1.8 * T, 1.6, 2.0 + 2 * T);
    b.text(QStringLiteral("（Ａ）×（Ｂ）"), 1, 3.6, 2.0 + T, 13.0, 2.8 + T);
    b.text(QStringLiteral("合 成\\\\粒 度"), 1, 13.0, 2.0 + T, 14.5, 3.2 + T);
    b.text(QStringLiteral("目 標\\\\粒 度"), 1, 14.5, 2.0 + T, 16.0, 3.2 + T);

    // Bin columns of table 1; table 2 frame and bin columns.
    for (int i = 0; i < nb; ++i) {
        b.pen(i == 0 ? PenWeight::Rule : PenWeight::Thin);
        const double x = 3.6 + i * w1;
        b.line(x, 1.6, x, 1.6 + T);
        b.text(QString::number(i + 1), 1, x, 1.6, x + w1 / 4, 2.0);
    }
    DrawProductTableFrame(b, T, nb, w2, true);
    for (int j = 1; j <= rows; ++j) {
        b.line(1.6, 2.4 + 0.4 * j, 16.0, 2.4 + 0.4 * j);
        b.line(1.6, 2.8 + T + 0.4 * j, 16.0, 2.8 + T + 0.4 * j);
    }

    // Sieve labels in both tables.
    bool micro = true;
    for (int k = 0; k < int(sieves.size()); ++k) {
        const int s = sieves[size_t(k)];
        const bool small = GetFuruimeValue(s) <= 1;
        QString unit;
        if (k == 0 && !small)
            unit = QStringLiteral("㎜");
        else if (micro && small) {
            unit = QStringLiteral("μm");
            micro = false;
        }
        for (double top : {2.8, 3.2 + T}) {
            const double y1 = top + 0.4 * k, y2 = y1 + 0.4;
            if (small)
                b.text(platform::FormatFloat(QStringLiteral("0"), GetFuruimeValue(s) * 1000), 2, 1.6, y1, 3.0, y2);
            else
                b.number(GetFuruimeStr(s), 1.6, y1, 3.0, y2);
            b.text(unit, 1, 3.0, y1, 3.6, y2);
        }
    }

    // Table bodies.
    for (int i = 0; i < nb; ++i) {
        const auto &bin = G.IBin[i];
        const double x1 = 3.6 + i * w1, x2 = x1 + w1;
        b.text(binName(D, bin.IBinName.str()), 1, x1, 2.0, x2, 2.4);
        b.number(bin.IHaigoritu.str(), x1, 2.4, x2, 2.8);
        for (int k = 0; k < nf; ++k)
            b.number(cellOf(bin.IRyudo, k), x1, 2.8 + 0.4 * k, x2, 3.2 + 0.4 * k);
    }
    for (int i = 0; i < nb; ++i) {
        const auto &bin = G.IBin[i];
        if (bin.IBinName.str().isEmpty())
            continue;
        const double x1 = 3.6 + i * w2, x2 = x1 + w2;
        for (int k = 0; k < nf; ++k)
            if (!cellOf(bin.IRyudo, k).isEmpty())
                b.number(cellOf(bin.IAXB, k), x1, 3.2 + T + 0.4 * k, x2, 3.6 + T + 0.4 * k);
    }
    std::vector<QString> gosei, mokuhyo;
    for (int k = 0; k < nf; ++k) {
        gosei.push_back(cellOf(G.IGosei, k));
        mokuhyo.push_back(cellOf(G.IMokuhyo, k));
    }
    for (int k = 0; k < nf; ++k) {
        const double y1 = 3.2 + T + 0.4 * k, y2 = y1 + 0.4;
        b.number(HotBinGoseiText(D, gosei, k), 13.0, y1, 14.5, y2);
        b.number(HotBinGoseiText(D, mokuhyo, k), 14.5, y1, 16.0, y2);
    }
    b.size(10);

    // The note under table 2 belongs to the tables.
    b.text(RCheck(D) ? QStringLiteral("[注]合成粒度は、再生骨材の配合率を一定として試算により求めた。") : QString(), 1,
           1.6, 2.0 + 2 * T, 11.6, 2.4 + 2 * T);

    // The figure: its title, axis titles, chart and legend. On the preview control the chart, its axis title and the
    // legend stand 0.5 cm lower and each legend line is one styled rule. The chart is 7 cm high where the page has
    // room; the tables of many sieves, or a block placed low, leave less above the page frame's foot, and the chart
    // takes what is left, its axis titles and legend kept with it inside the frame. Where that is less than a chart
    // that reads, the figure goes on a page of its own.
    const bool control = S.target() == CmSurface::Target::PreviewControl;
    const bool ownPage = HotBinChartOnOwnPage(D, Y);
    double FY = Y, F = 2 * T;
    if (ownPage) {
        S.newPage();
        S.setFontName(Fontmei);
        S.setFontSize(10);
        DrawPageFrame(S, 19.5);
        FY = kHotBinChartPageTop;
        F = 0;
    }
    BlockDraw f(S, X, FY);
    f.start(Fontmei);
    const double L = F + (control ? 0.5 : 0.0);
    const double C = HotBinChartHeight(D, Y, control); // the chart's height
    const double scale = C / 7.0;
    f.text(QStringLiteral("粒　度　　通過質量百分率"), 1, 0.9, 4.5 + F, 1.6, 4.5 + F + 4.0 * scale, 1);
    f.text(QStringLiteral("(％)"), 1, 0.5, 4.5 + F + 4.0 * scale, 2.0, 5.0 + F + 4.0 * scale);
    const double foot = 3.4 + L + C; // the chart's bottom, below which its sieve title and legend follow
    f.text(QStringLiteral("ふるい目（mm）"), 1, 8.0, foot + 0.5, 10.5, foot + 0.9);
    f.text(QStringLiteral("図－") + QString::number(N3) + QStringLiteral("　合成粒度曲線図"), 1, 2.0, 2.6 + F, 16.3,
           3.0 + F);
    f.text(QStringLiteral("合成粒度"), 1, 3.0, foot + 1.3, 5.0, foot + 1.7);
    f.text(QStringLiteral("目標粒度"), 1, 7.0, foot + 1.3, 9.0, foot + 1.7);
    f.text(QStringLiteral("粒度規格"), 1, 11.0, foot + 1.3, 13.0, foot + 1.7);
    const double ly = foot + 1.5;
    if (control) {
        f.pen(PenWeight::Rule);
        const std::pair<platform::PenStyle, double> legend[] = {
            {platform::PenStyle::Solid, 5.0}, {platform::PenStyle::DashDot, 9.0}, {platform::PenStyle::Dot, 13.0}};
        for (auto [style, x] : legend) {
            S.setPenStyle(style);
            f.line(x, ly, x + 1.8, ly);
        }
    } else {
        f.pen(PenWeight::Frame);
        S.setPenStyle(platform::PenStyle::Solid);
        f.line(5.0, ly, 6.8, ly);
        S.setPenStyle(platform::PenStyle::DashDot);
        for (auto [x1, x2] : {std::pair{9.0, 9.5}, {9.7, 9.9}, {10.1, 10.6}})
            f.line(x1, ly, x2, ly);
        S.setPenStyle(platform::PenStyle::Dot);
        for (int i = 0; i < 5; ++i)
            f.line(13.0 + 0.4 * i, ly, 13.2 + 0.4 * i, ly);
    }
    S.setPenStyle(platform::PenStyle::Solid);
    f.pen(PenWeight::Thin);

    // The chart: a point for each sieve above the pan whose band counts for the chart.
    std::vector<int> chartSieves;
    for (int s = 1; s <= 18; ++s)
        chartSieves.push_back(s);
    DrawGradationSeries(S, D, chartSieves, X + 2.0, FY + 3.4 + L, X + 16.3, FY + foot,
                        [&](int kind, int r, int p) -> QString {
                            if (D.IRyudoJyogai && D.MainRyudo.kikakuti[r].str() == QLatin1String("-"))
                                return QStringLiteral("-");
                            return kind == 2 ? cellOf(G.IMokuhyo, p) : cellOf(G.IGosei, p);
                        });
    f.size(10);
}

} // namespace print
