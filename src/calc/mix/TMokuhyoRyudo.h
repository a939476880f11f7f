#pragma once
#include <vector>

#include <QString>

struct TIPData;

// The target gradation of a mix design: the median of each sieve's 粒度規格 band and the rule by which the
// target texts are stored. No window code; the target-gradation window and the reports call it.
class TMokuhyoRyudo {
public:
    // The median of a band as text with one decimal ("0_5" → "2.5", "95_100" → "97.5", "100" → "100.0"). A text
    // without "_" is its own number; of "lo_hi" each side is read as a number (a non-number counts 0). Passing
    // percentages lie between 0 and 100, so an open lower side ("_5") counts as 0 and an open upper side ("95_")
    // as 100: "_5" → "2.5", "95_" → "97.5".
    static QString GetCyuouRyudo(const QString &range);

    // The median column's text of a band: "-" for "-", "_" for "_", else GetCyuouRyudo.
    static QString MedianCellText(const QString &range);

    // The target texts as they are stored, one per listed row: a row whose target and the next row's both read
    // exactly 100 is stored "-" (a sieve above the maximum size), every other row as typed. The last row never
    // has a next row.
    static std::vector<QString> TargetsToStore(const std::vector<QString> &targets);
};

// The sieves (series positions 0 to 18) whose band in the mix's 粒度規格 counts (CheckYukoKikaku with the setting
// value1), coarsest first: the rows of every gradation grid of the design steps.
std::vector<int> ListedSieves(const TIPData &d);
