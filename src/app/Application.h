#pragma once

class QApplication;

// Start-up of the program: the application object's settings, then the windows in their fixed order.
// Returns the exit code of the message loop.
int RunApplication(QApplication &app);
