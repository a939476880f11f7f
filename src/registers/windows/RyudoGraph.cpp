#include "registers/windows/RyudoGraph.h"
#include "platform/Dialogs.h"

#include <utility>

namespace {
TRyudoCurveDrawer &drawer()
{
    static TRyudoCurveDrawer d;
    return d;
}
TRyudoCurveLayerDrawer &layerDrawer()
{
    static TRyudoCurveLayerDrawer d;
    return d;
}
} // namespace

void SetRyudoCurveDrawer(TRyudoCurveDrawer d) { drawer() = std::move(d); }
const TRyudoCurveDrawer &RyudoCurveDrawer() { return drawer(); }

void SetRyudoCurveLayerDrawer(TRyudoCurveLayerDrawer d) { layerDrawer() = std::move(d); }
const TRyudoCurveLayerDrawer &RyudoCurveLayerDrawer() { return layerDrawer(); }
