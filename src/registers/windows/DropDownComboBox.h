#pragma once
// The control lives with the other shared window controls in core/windows.
#include "core/windows/DropDownComboBox.h"
