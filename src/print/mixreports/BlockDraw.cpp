#include "print/mixreports/BlockDraw.h"

#include <QRect>

#include "core/Sieves.h"
#include "platform/DelphiFormat.h"
#include "print/draw/CvDraw.h"
#include "print/draw/PlDraw.h"
#include "print/frame/KetaSoroe.h"
#include "print/preview/TPrevX.h"
#include "record/TIPData.h"

namespace print {

void BlockDraw::text(const QString &s, int mode, double x1, double y1, double x2, double y2, int vertical)
{
    S.textCellFit(s, mode, float(X + x1), float(Y + y1), float(X + x2), float(Y + y2), vertical);
}

void BlockDraw::number(const QString &s, double x1, double y1, double x2, double y2)
{
    if (!s.isEmpty())
        PrintStringKetaSoroe(S, X + x1, Y + y1, X + x2, Y + y2, s, 1);
}

void BlockDraw::line(double x1, double y1, double x2, double y2)
{
    S.line(float(X + x1), float(Y + y1), float(X + x2), float(Y + y2));
}

void BlockDraw::rect(double x1, double y1, double x2, double y2)
{
    S.frameRect(float(X + x1), float(Y + y1), float(X + x2), float(Y + y2));
}

void BlockDraw::fill(double x1, double y1, double x2, double y2)
{
    S.fillRect(float(X + x1), float(Y + y1), float(X + x2), float(Y + y2));
}

std::vector<int> ListedSieves(const TIPData &D)
{
    const bool dash = Value1Setting();
    std::vector<int> out;
    for (int i = 0; i < kFuruiCount; ++i) {
        const QString k = D.MainRyudo.kikakuti[i].str();
        if (!k.isEmpty() && (k != QLatin1String("-") || dash))
            out.push_back(i + 1);
    }
    return out;
}

QString SieveSizeLabel(int s)
{
    if (s == kFuruiCount)
        return GetFuruimeStr(s);
    const double v = GetFuruimeValue(s);
    return v <= 1 ? platform::FormatFloat(QStringLiteral("0"), v * 1000) : GetFuruimeStr(s);
}

void DrawGradationChart(CmSurface &S, const FDArray &data, double X1, double Y1, double X2, double Y2, int Mode)
{
    if (auto *doc = dynamic_cast<DocumentSurface *>(&S)) {
        const std::array<float, 4> rect{float(Y1 - CmOriginY), float(X1 - CmOriginX), float(X2 - CmOriginX),
                                        float(Y2 - CmOriginY)};
        DrawRyudoCurvePL(data, doc->document(), rect, Mode, 2);
    } else if (auto *ctl = dynamic_cast<PrevXSurface *>(&S)) {
        platform::PageCanvas *cv = ctl->control().Canvas();
        if (!cv)
            return;
        QRect r;
        r.setCoords(CvCmToX(X1, 1), CvCmToY(Y1, 1), CvCmToX(X2, 1), CvCmToY(Y2, 1));
        DrawRyudoCurve(data, *cv, r, Mode, ctl->control().PenWidth(5), 1.0);
    }
}

} // namespace print
