#pragma once

struct TIPData;

// Which kinds of material the mix uses, as the calculations and the commands ask. A slot is named when the name of
// its 規格 record is not empty (blanks count as a name).

// A recycled aggregate is used.
bool RCheck(const TIPData &d);
// A recycled aggregate is used, and no new aggregate and no stone dust.
bool SaikotsunomiFlg(const TIPData &d);
// Modifiers 1 and 2 are both named (after trimming) and the setting KaisituKetaCheck is "true": modifier and
// asphalt percentages are then given to three decimals.
bool KaisituKetaCheck(const TIPData &d);
