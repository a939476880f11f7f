#pragma once
// Texts a count of decimals may be typed or stored with, and the decimals every reader then uses: the table the
// boxes and the readers of the blend decimals (the setting value2) are walked with.
namespace hostile {

struct DecimalsText {
    const char *text;
    int reads;  // stored as it stands (by an older version, by hand): the decimals every reader uses
    bool taken; // typed into a box: taken (and kept as its plain number), else refused where typed
};

inline constexpr DecimalsText kDecimalsTexts[] = {
    {"2", 2, true},           {" 2", 2, true},      {"02", 2, true},         {"+2", 2, true},     {"２", 2, true},
    {"3", 3, true},           {"0", 0, true},       {"", 1, true},           {"0x1F", 1, false},  {"$1F", 1, false},
    {"12.0", 1, false},       {"1,234.5", 1, false}, {"abc", 1, false},      {"2.5", 1, false},   {"5", 1, false},
    {"-1", 1, false},         {"2147483647", 1, false}, {"99999999999999999999", 1, false},
};

} // namespace hostile
