#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>

class QWidget;

// The LEAB print window "印刷設定", installed by the printing area, which sits above the LEAB windows. Each LEAB
// Marshall window's "印　刷" stores its trade name in LNameSet, reloads its saved test into the mix record and calls
// the printer with itself as owner and its method: 0 the first method (.XGol), 1 the second (.XGL2). Without a
// printer installed the button only reloads.
enum class TLeabMethod { First = 0, Second = 1 };

using TLeabPrinter = std::function<void(QWidget *owner, TLeabMethod method)>;

void SetLeabPrinter(TLeabPrinter printer);
const TLeabPrinter &LeabPrinter();

// The trade name the LEAB windows show and the LEAB sheets name the mixture by: the setting LNameSet, or, while
// that is empty or blank, the name the windows put in its box then ("Tulvo"), so that no sheet prints an empty
// bracket or a sentence without its subject.
QString LeabTradeName();
// The name the windows put in the box of an empty LNameSet.
QString LeabDefaultTradeName();

// The conclusion of a LEAB results page is stated only from results: that the compaction degree meets its target
// is printed when the results hold a LEAB compaction degree at a temperature (degrees and temperatures: the five
// result rows of the LEAB mixture) and a target is set. Otherwise why not, the clause the page prints in place of
// the conclusion ("締固め度の試験結果がないため、"), else empty. Where the page states the target met over the whole
// tested range, band holds the target's bounds and a degree outside them is why not; where it states the target met
// over a range the chart found, range holds that range's text and an empty one is why not.
QString LeabConclusionMissing(const QStringList &temperatures, const QStringList &degrees, bool targetSet,
                              std::optional<std::pair<double, double>> band = {}, std::optional<QString> range = {});
