#pragma once
#include <QFont>
#include <QString>
#include <QStringList>

namespace platform {

// Every text the program draws, on the screen and on paper, is drawn in one of the four IPA fonts the setup
// installs, whatever else a machine has: the Windows Japanese fonts the windows and sheets name ("ＭＳ ゴシック",
// "ＭＳ 明朝", "ＭＳ Ｐゴシック" …) map through one table to the IPA font of their style, an IPA font's own names
// stand for it, and every other name (an empty one, a desktop font such as "Arial" that fontconfig would hand to
// whatever metric twin is installed) to IPA Gothic. So the same document is laid out with the same metrics on
// every machine.

// The IPA family that draws a font name of the system.
QString substituteFamily(const QString &windowsFamily);

// A font of the named family (resolved as above) and point size (none set when 0 or less).
QFont makeFont(const QString &windowsFamily, double pointSize);

// The fonts a print window offers: the Windows names the window names itself (by default the four the sheets use:
// "ＭＳ ゴシック", "ＭＳ Ｐゴシック", "ＭＳ 明朝", "ＭＳ Ｐ明朝") whose IPA stand-in is installed, then the installed
// IPA families; the fonts a machine has beside them are not offered, for they would not be drawn.
QStringList printFontChoices(const QStringList &windowsNames = {});

// Reads the system's font configuration (fontconfig's every configuration file and font cache) where Qt will find
// it, which takes about as long as showing an empty window: run on a thread of its own from the program's first
// moment, while the application object and the database engine start, it is there when the first window measures
// its first text. Safe beside Qt's own use of the configuration.
void LoadFontConfiguration();

// Registers the table with Qt's font substitution, so that a QFont made with a Windows name resolves to the IPA
// font everywhere. Called once at start-up (and by the test harness).
void installFontSubstitutions();

} // namespace platform
