#pragma once
#include <vector>

#include <QString>

// The combined gradation of an aggregate blend and the small rules around it that the blend windows, the blend
// solvers and the reports share. No window code: every input is an argument.

// The decimals of gradations and blend ratios chosen by a decimals count (BlendDecimalsSetting, the setting
// value2) or the text of the blend window's box, read as every whole number is read (WholeNumberOr: " 2", "02"
// and "+2" are 2): 0 to 3 give that many decimals and the masks "##0", "##0.0", "##0.00", "##0.000"; anything else
// 1 decimal and "##0.0". The complement command ("補完(&I)") writes its ratio with the same mask, but with "##0.00"
// for a count it does not recognise.
struct TBlendDecimals {
    int decimals = 1;
    QString mask = QStringLiteral("##0.0");
    QString complementMask = QStringLiteral("##0.00");
};
TBlendDecimals BlendDecimalsOf(int decimals);
TBlendDecimals BlendDecimalsOf(const QString &text);

// The one rule for the blank top of an aggregate's passing column: the sieves above its maximum size are left
// blank (read as 0) and pass 100 %. Scanning from the coarsest sieve, every value not above 0 that comes before
// the column's first positive value becomes 100; a 0 after it stays 0.
void FillLeadingBlanks(std::vector<double> &passing);

// One aggregate column of a blend: its ratio text and its passing texts, coarsest sieve first.
struct TBlendColumn {
    QString ratio;
    std::vector<QString> passing;
};

// The combined gradation at rows 0 .. rows−1: Σ over the columns of ratio × passing / 100, each addend rounded
// with RoundKeta to the decimals. Texts read with StrToFloatOrZero (a non-number counts 0); the blank top counts
// 100 (FillLeadingBlanks).
std::vector<double> CombinedGradation(const std::vector<TBlendColumn> &columns, int rows, int decimals);

// The combined cells as the blend window shows and stores them: "-" where the combined value (rounded) is exactly
// 100 at a row and at the next finer row (the sieves above the largest size); "-" where ryudoJyogai is set and
// the stored target of the row is "-"; else the value rounded and formatted with the mask.
std::vector<QString> CombinedGradationTexts(const std::vector<double> &combined,
                                            const std::vector<QString> &storedTargets, bool ryudoJyogai,
                                            const TBlendDecimals &decimals);

// The ratio texts of a blend add up to exactly 100 (each read as a four-decimal fixed-point number, an unreadable
// text counting 0): 33.3 + 33.3 + 33.4 do, 33.33 × 3 do not.
bool RatiosMake100(const std::vector<QString> &ratios);
// Why the ratios do not make a blend, for the step windows to say beside their greyed-out "次へ＞": the sum they do
// make ("配合率の合計が100%ではありません（合計 98.5%）"); empty when they add up to exactly 100.
QString RatiosNot100Reason(const std::vector<QString> &ratios);
// Why a percentage of the material that passes a sieve (or of the asphalt extracted from a mix) cannot be: above
// 100 % ("抽出骨材粒度 2.36 の 150 は 100% を超えています"), name saying which cell; empty for 0 to 100 and for a
// text that is no number (the number cells refuse those as they are typed).
QString PercentOver100Reason(const QString &name, const QString &text);
