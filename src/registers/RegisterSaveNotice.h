#pragma once
#include <functional>

// The save notice "データ保存中" that a register shows after it has looked its row up and before it writes: the
// program's notice window, which closes itself after about one second. A test may put a recorder in its place
// with SetRegisterSaveNotice; an empty function restores the window.
void SetRegisterSaveNotice(std::function<void()> show);
void ShowRegisterSaveNotice();
