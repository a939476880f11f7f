#pragma once

class QApplication;

// Start-up of the program: the application object's settings, then the windows in their fixed order.
// Returns the exit code of the message loop.
// The data module and the windows are created in their start-up order and freed before it returns.
int RunApplication(QApplication &app);
