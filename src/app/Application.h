#pragma once

class QApplication;
class QCoreApplication;
class QTranslator;

// Start-up of the program: the application object's settings, then the windows in their fixed order.
// Returns the exit code of the message loop.
// The data module and the windows are created in their start-up order and freed before it returns.
int RunApplication(QApplication &app);

// Qt's own texts (the standard buttons, the file, print and page-setup dialogs) in the user's language: Qt's
// translation for the system locale, else the Japanese one, as every text of the program is Japanese. Returns the
// installed translator (owned by app), or nullptr when the distribution's translations are not there.
QTranslator *InstallQtTranslations(QCoreApplication &app);
