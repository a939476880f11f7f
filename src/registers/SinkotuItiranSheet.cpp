#include "registers/SinkotuItiranSheet.h"

#include "core/NumberText.h"

TItiranSheetValues ItiranSheetValuesOf(const uSinkotuUnit::TDataAll &rec, const QString &tester)
{
    const TISinkotuzaiKikaku &k = rec.ISinkotuKikaku;
    const TISinkotuzaiData &t = rec.ISinkotuData;
    TItiranSheetValues v;
    v.PrintName = k.SinkotuName.str();
    v.Sanchi = k.Santi.str();
    v.NouNyu = k.Nonyusya.str();
    v.Sikensya = tester;
    v.Syurui = QString::number(k.kubun);
    for (size_t i = 0; i < v.Furui.size(); ++i) {
        const bool banded = !k.Ryudo[i].isEmpty();
        v.Furui[i] = banded ? t.Ryudo[i].str() : QStringLiteral("-");
        v.Kikaku[i] = banded ? k.Ryudo[i].str() : QStringLiteral("-");
    }
    // The register's items begin with the apparent density; the sheet's rows with the surface-dry one.
    v.Seijo[0] = t.Sikenti[1].str();
    v.Seijo[1] = t.Sikenti[0].str();
    for (size_t i = 2; i < v.Seijo.size(); ++i)
        v.Seijo[i] = t.Sikenti[i].str();
    return v;
}

QPointF ItiranLandscapeOrigin(int Position, const QString &Right, const QString &Down)
{
    const double x = StrToIntOrZero(Right), y = StrToIntOrZero(Down);
    if (Position == 0)
        return {-x / 10, -y / 10};
    // Half the room a side of the paper leaves beside the sheet after the shift.
    auto half = [](double shift, double content, double paper) { return (paper - shift / 10 - content) / 2; };
    return {x <= 0 ? 0.0 : -half(x, 24.7, 29.7) - x / 10, y <= 0 ? 0.0 : -half(y, 15.8, 21.0) - y / 10};
}
