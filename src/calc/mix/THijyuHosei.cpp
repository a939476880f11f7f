#include "calc/mix/THijyuHosei.h"

void THijyuHosei::ClearSaiyoHaigoritu()
{
    for (auto &row : SaiyoHaigoritu)
        row.fill(QString());
}

THijyuHosei &HijyuHosei()
{
    static THijyuHosei instance;
    return instance;
}
