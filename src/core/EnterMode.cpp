#include "core/EnterMode.h"

namespace {
TEnterMode g_mode = TEnterMode::Start;
}

TEnterMode EnterMode() { return g_mode; }

TEnterMode ToggleEnterMode()
{
    g_mode = g_mode == TEnterMode::Down ? TEnterMode::Right : TEnterMode::Down;
    return g_mode;
}

QString EnterModeCaption() { return g_mode == TEnterMode::Down ? QStringLiteral("↓") : QStringLiteral("→"); }

void ResetEnterMode() { g_mode = TEnterMode::Start; }
