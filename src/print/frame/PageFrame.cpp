#include "print/frame/PageFrame.h"

#include "core/SettingsStore.h"
#include "print/draw/PlDraw.h"
#include "record/TIPData.h"

namespace print {

double FrameRight(const TIPData &D, bool wideMarshallOnly)
{
    const bool wide = D.IMrs.IKyoSitaiPrint || (!wideMarshallOnly && D.ISByFPrev);
    return wide ? 20.5 : 19.5;
}

void DrawPageFrame(platform::TplPrev &PL, double X2)
{
    PL.SetPenWidth(3);
    PlRect(PL, 2.5f, 2.0f, float(X2), 27.95f);
    PL.SetPenWidth(2);
}

bool PageNumbersOn() { return ReadSettingString(QStringLiteral("PrintPageCountMake")) == QLatin1String("True"); }

void DrawPageNumber(platform::TplPrev &PL, int number, double Y1, double Y2)
{
    PlTextCellFit(PL, QStringLiteral("〔%1〕").arg(number), 1, 2.5f, float(Y1), 20.5f, float(Y2), 0);
}

} // namespace print
