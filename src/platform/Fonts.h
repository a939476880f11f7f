#pragma once
#include <QFont>
#include <QString>
#include <QStringList>

namespace platform {

// The Windows Japanese fonts the windows and sheets name ("ＭＳ ゴシック", "ＭＳ 明朝", "ＭＳ Ｐゴシック" …) are not on
// this platform; one substitution table maps each to an IPA font of the same style.

// The IPA family that stands in for a font name the system uses; other names are returned unchanged.
QString substituteFamily(const QString &windowsFamily);

// A font of the named family (substituted) and point size.
QFont makeFont(const QString &windowsFamily, double pointSize);

// The fonts a print window offers: the Windows names the sheets use ("ＭＳ ゴシック", "ＭＳ Ｐゴシック", "ＭＳ 明朝",
// "ＭＳ Ｐ明朝") whose stand-in is installed, then the installed families in the system's order (only those that
// write Japanese when japaneseOnly), without the vertical-writing ("@") and "$" variants.
QStringList printFontChoices(bool japaneseOnly);

// Registers the table with Qt's font substitution, so that a QFont made with a Windows name resolves to the IPA
// font everywhere. Called once at start-up (and by the test harness).
void installFontSubstitutions();

} // namespace platform
