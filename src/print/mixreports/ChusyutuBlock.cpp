#include "print/mixreports/ChusyutuBlock.h"

#include "core/Sieves.h"
#include "platform/DelphiFormat.h"
#include "print/frame/RecordCounts.h"
#include "print/mixreports/BlockDraw.h"
#include "record/TIPData.h"

namespace print {

void PrintChusyutu(CmSurface &S, const TIPData &D, const QString &Fontmei, int N1, double X, double Y)
{
    BlockDraw b(S, X, Y);
    b.start(Fontmei);
    const auto &ex = D.ISikenNeriChuSyutu;
    const int n = CountKikakuFurui(D);
    const double w = 11.5 / n;

    b.text(QString::number(N1) + QStringLiteral("）試験練り混合物の抽出試験"), 0, 0, 0, 15, 0.4);
    // The rules first: the headings keep clear of those drawn along their cells.
    b.pen(PenWeight::Frame);
    b.rect(1, 1.2, 15, 2.8);
    b.pen(PenWeight::Rule);
    b.line(1, 2.4, 15, 2.4);
    b.line(3.5, 1.2, 3.5, 2.8);
    b.line(3.5, 1.6, 15, 1.6);
    b.pen(PenWeight::Thin);
    for (int i = 1; i < n; ++i)
        b.line(3.5 + i * w, 1.6, 3.5 + i * w, 2.8);
    b.text(QStringLiteral("抽出骨材粒度（通過質量百分率）"), 3, 6, 1.2, 12.5, 1.6);
    b.text(QStringLiteral("抽出再生"), 1, 1, 1.2, 3.5, 1.6);
    b.text(QStringLiteral("アスファルト量"), 1, 1, 1.6, 3.5, 2.0);
    b.text(QStringLiteral("（％）"), 1, 1, 2.0, 3.5, 2.4);
    b.text(QString::number(N1 + 1) + QStringLiteral("）回収アスファルトの針入度"), 0, 0, 3.2, 18, 3.6);

    // Heads of the sieves with a band; the pan never gets one. A band of blanks counts as a column (n) but is
    // not headed, so the heads and the values may part at the end, as the stored values are packed the same way.
    const bool dash = Value1Setting();
    bool micro = true;
    int c = 0;
    for (int s = 1; s <= 18 && c < n; ++s) {
        const QString k = platform::Trim(D.MainRyudo.kikakuti[s - 1].str());
        if (k.isEmpty() || (k == QLatin1String("-") && !dash))
            continue;
        const double x1 = 3.5 + c * w, x2 = x1 + w;
        const bool small = GetFuruimeValue(s) <= 1;
        b.text(SieveSizeLabel(s), 1, x1, 1.6, x2, 2.0);
        if (c == 0 && !small)
            b.text(QStringLiteral("㎜"), 1, x1, 2.0, x2, 2.4);
        else if (micro && small) {
            b.text(QStringLiteral("μm"), 1, x1, 2.0, x2, 2.4);
            micro = false;
        }
        ++c;
    }
    for (int i = 0; i < n && i < kFuruiCount; ++i)
        b.text(ex.IChukotuRyudo[i].str(), 1, 3.5 + i * w, 2.4, 3.5 + (i + 1) * w, 2.8);
    b.text(ex.IAsRyo.str(), 1, 1, 2.4, 3.5, 2.8);
    b.text(QStringLiteral("試験練り時の混合物から回収したアスファルトの針入度　Ｐ＝　") + ex.IKaisyuAsSinnyu.str() +
               QStringLiteral("　(1/10mm)"),
           0, 2, 4.0, 15, 4.4);
    b.size(10);
}

} // namespace print
