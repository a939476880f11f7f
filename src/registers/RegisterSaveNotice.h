#pragma once
#include <functional>

// The save notice "データ保存中" that a register shows after it has looked its row up and before it writes. The
// registers know no windows: the application installs its notice window (Tfmeta, which closes itself after about
// one second) at start-up, and a test may put a recorder in its place. Nothing is shown while none is installed.
void SetRegisterSaveNotice(std::function<void()> show);
void ShowRegisterSaveNotice();
