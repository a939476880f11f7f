#include "print/frame/PageFrame.h"

#include <algorithm>

#include "core/SettingsStore.h"
#include "print/frame/CoverSheet.h"
#include "record/TIPData.h"

namespace print {

double FrameRight(const TIPData &D, bool wideMarshallOnly)
{
    const bool wide = D.IMrs.IKyoSitaiPrint || (!wideMarshallOnly && D.ISByFPrev);
    return wide ? 20.5 : 19.5;
}

void DrawPageFrame(CmSurface &S, double X2, double Bottom)
{
    S.setPen(PenWeight::Frame);
    S.frameRect(2.5f, 2.0f, float(X2), float(Bottom));
    S.setPen(PenWeight::Rule);
}

bool PageNumbersOn() { return ReadSettingString(QStringLiteral("PrintPageCountMake")) == QLatin1String("True"); }

void DrawPageNumber(CmSurface &S, int number, double Y1, double Y2)
{
    S.textCellFit(QStringLiteral("〔%1〕").arg(number), 1, 2.5f, float(Y1), 20.5f, float(Y2), 0);
}

ShiftRoom DocumentShiftRoom(const TIPData &D)
{
    const bool quality = D.IHinsituSeinouSikenCheck;
    const double bottom = PageNumbersOn() ? (quality ? 29.55 : 28.35) : (quality ? 29.11 : 28.0);
    return ShiftRoomOf(1.5, 1.0, 20.5, std::max(bottom, KagamiBottom()));
}

ShiftRoom PreviewShiftRoom(const TIPData &D)
{
    return ShiftRoomOf(2.5, 2.0, 20.5, std::max(D.IHinsituSeinouSikenCheck ? 29.11 : 29.0, KagamiBottom()));
}

ShiftRoom PrintShiftRoom(const TIPData &D) { return CommonRoom(DocumentShiftRoom(D), PreviewShiftRoom(D)); }

} // namespace print
