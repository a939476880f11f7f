#include "labtests/TestSheetPage.h"

#include <QLineEdit>

#include "core/DateText.h"
#include "core/NumberText.h"
#include "core/SettingsStore.h"
#include "platform/Database.h"
#include "platform/DelphiFormat.h"
#include "print/acceptance/GokakuSheets.h"
#include "print/draw/PlDraw.h"
#include "print/preview/TPrevX.h"
#include "print/preview/Tfprinterset.h"

using namespace print;

PrevXSurface TestSheetControlSurface(TPrevX &PrevX)
{
    PrevX.SetMapMode(pmmLo);
    return PrevXSurface(PrevX);
}

QPointF TestSheetOrigin(const Tfprinterset &Settings)
{
    if (Settings.PrintPosition() == 0)
        return {-StrToIntOrZero(Settings.Edit1->text()) / 10.0, -StrToIntOrZero(Settings.Edit2->text()) / 10.0};
    return {GokakuOriginX(StrToIntOrZero(Settings.Edit5->text())),
            GokakuOriginY(StrToIntOrZero(Settings.Edit6->text()))};
}

void SetShiftedSheetOrigin(int mx, int my)
{
    CmOriginX = -float((mx + 20) / 10.0);
    CmOriginY = -float((my + 20) / 10.0);
}

QString TestSheetDate(platform::TDateTime Day, const QString &SeirekiHyouki)
{
    if (!(Day > 0))
        return {};
    if (SeirekiHyouki == QLatin1String("0"))
        return platform::FormatDateTime(QStringLiteral("ggge\"年\"m\"月\"d\"日\""), Day);
    if (SeirekiHyouki == QLatin1String("1"))
        return platform::FormatDateTime(QStringLiteral("yyyy\"年\"m\"月\"d\"日\""), Day);
    return FormatDateWareki(Day);
}

QString TestSheetFontName(const QString &Default)
{
    const QString font = ReadSettingString(QStringLiteral("hin_prnfont2"));
    return font.isEmpty() ? Default : font;
}

void DrawTestSheetPerRow(platform::Query &QRY, CmSurface &S, const std::function<void()> &Blank,
                         const std::function<void(const platform::Query &)> &Sheet)
{
    QRY.open();
    if (QRY.eof()) {
        Blank();
        return;
    }
    for (bool first = true; !QRY.eof(); QRY.next(), first = false) {
        if (!first)
            S.newPage();
        Sheet(QRY);
    }
}
