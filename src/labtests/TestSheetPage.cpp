/*
 * Places the aggregate test sheets on their page, works out how far the print-setting boxes may
 * shift them, and runs the drawing of one sheet per query row. A drawing lands on the paper at its
 * sheet coordinate minus the page origin, so a negative origin moves the sheet right or down. The
 * room calculation tries box values against the origin formulas; those used for printing and those
 * in TestSheetRoomsOf must therefore agree.
 */
#include "labtests/TestSheetPage.h"

#include <QLineEdit>
#include <algorithm>
#include <utility>

#include "core/DateText.h"
#include "core/NumberText.h"
#include "core/SettingsStore.h"
#include "platform/Database.h"
#include "platform/DelphiFormat.h"
#include "platform/NumberInput.h"
#include "print/acceptance/GokakuSheets.h"
#include "print/draw/PlDraw.h"
#include "print/preview/TPrevX.h"
#include "print/preview/Tfprinterset.h"
#include "registers/SinkotuItiranSheet.h"

using namespace print;

PrevXSurface TestSheetControlSurface(TPrevX &PrevX)
{
    PrevX.SetMapMode(pmmLo);
    return PrevXSurface(PrevX);
}

QPointF TestSheetOrigin(const Tfprinterset &Settings)
{
    // Position 0 reads the landscape boxes as plain shifts: 15 in Edit1 gives an origin of -1.5
    // cm, which moves the sheet 1.5 cm to the right. Any other position reads the portrait boxes
    // as margins.
    if (Settings.PrintPosition() == 0)
        return {-StrToIntOrZero(Settings.Edit1->text()) / 10.0, -StrToIntOrZero(Settings.Edit2->text()) / 10.0};
    return {GokakuOriginX(StrToIntOrZero(Settings.Edit5->text())),
            GokakuOriginY(StrToIntOrZero(Settings.Edit6->text()))};
}

namespace {

// The page origin (cm) of a sheet shifted by the portrait boxes.
QPointF shiftedOrigin(int mx, int my) { return {-(mx + 20) / 10.0, -(my + 20) / 10.0}; }

// The least and largest box values in ±100 mm at which the sheet's drawings from Near to Far (cm), their strokes'
// ink included, lie within Paper when Origin(value) is the page origin of that axis; {0, 0} when none does.
std::pair<int, int> boxRange(double Near, double Far, double Paper, const std::function<double(int)> &Origin)
{
    // Tolerance for floating-point error, so that a sheet ending exactly on the paper's edge still
    // counts as fitting.
    constexpr double hair = 1e-6;
    const int limit = int(platform::kPageShiftMm.max);
    int least = limit + 1, largest = -limit - 1;
    for (int v = -limit; v <= limit; ++v) {
        const double o = Origin(v);
        // With origin -(v + 20) / 10 and strokes left out, a sheet from 0 to 15.8 cm on 21 cm
        // paper fits from v = -20 (left edge at 0) to v = 32 (right edge at 15.8 + 5.2 = 21).
        if (Near - print::kStrokeReachCm - o >= -hair && Far + print::kStrokeReachCm - o <= Paper + hair) {
            least = std::min(least, v);
            largest = std::max(largest, v);
        }
    }
    // least still above largest means that no value fitted.
    return least > largest ? std::pair{0, 0} : std::pair{least, largest};
}

print::ShiftRoom roomOf(const TestSheetExtent &S, const std::function<QPointF(int right, int down)> &Origin)
{
    const double width = S.landscape ? 29.7 : 21.0, height = S.landscape ? 21.0 : 29.7;
    // Each axis is searched with the other box at 0, which holds only while an origin's x depends
    // on the right box alone and its y on the down box alone.
    const auto [minRight, maxRight] = boxRange(S.left, S.right, width, [&](int v) { return Origin(v, 0).x(); });
    const auto [minDown, maxDown] = boxRange(S.top, S.bottom, height, [&](int v) { return Origin(0, v).y(); });
    return {minRight, maxRight, minDown, maxDown};
}

} // namespace

void SetShiftedSheetOrigin(int mx, int my)
{
    // Sets the shared CmOriginX and CmOriginY, which stay in force until set again, so call it
    // before drawing. A box value of 5 gives -2.5 cm.
    const QPointF origin = shiftedOrigin(mx, my);
    CmOriginX = float(origin.x());
    CmOriginY = float(origin.y());
}

TestSheetRooms TestSheetRoomsOf(const TestSheetExtent &Sheet, TestSheetPlacement How)
{
    TestSheetRooms rooms;
    switch (How) {
    case TestSheetPlacement::Shifted:
        rooms.portrait = roomOf(Sheet, shiftedOrigin);
        break;
    case TestSheetPlacement::TestSheet:
        rooms.portrait = roomOf(Sheet, [](int r, int d) { return QPointF(GokakuOriginX(r), GokakuOriginY(d)); });
        // Repeats the position 0 formula of TestSheetOrigin; change both together. Here portrait
        // and landscape name the pair of boxes, not the paper, whose direction comes from Sheet.
        rooms.landscape = roomOf(Sheet, [](int r, int d) { return QPointF(-r / 10.0, -d / 10.0); });
        break;
    case TestSheetPlacement::ItiranLandscape:
        for (const int position : {0, 1})
            rooms.landscape = print::CommonRoom(rooms.landscape, roomOf(Sheet, [position](int r, int d) {
                return ItiranLandscapeOrigin(position, QString::number(r), QString::number(d));
            }));
        break;
    }
    return rooms;
}

QString TestSheetDate(platform::TDateTime Day, const QString &SeirekiHyouki)
{
    // Written as a negation so that a NaN date also gives an empty text.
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
    // The query is opened here, so its SQL and parameters must be set beforehand.
    QRY.open();
    if (QRY.eof()) {
        Blank();
        return;
    }
    for (bool first = true; !QRY.eof(); QRY.next(), first = false) {
        // The page is changed before a sheet, not after it, so the first uses the caller's current
        // page and no empty page follows the last.
        if (!first)
            S.newPage();
        Sheet(QRY);
    }
}
