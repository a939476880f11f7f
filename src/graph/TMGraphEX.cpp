#include "graph/TMGraphEX.h"

TMGraphEX::TMGraphEX(QWidget *parent) : TMGraph(parent, Style{true, false}) {}

void TMGraphEX::SetOverRangeLong(bool value)
{
    fOverRange = value;
    SetRangesLong(Canvas(), ClipRect());
}
