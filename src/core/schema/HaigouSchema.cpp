#include "core/schema/HaigouSchema.h"

#include <iterator>

// The schema of the mix-design database. The upgrade lists of the first five tables differ from their CREATE
// texts (code "BK", another column order); an appended column goes to the end of its table.

namespace schema {
namespace {

constexpr Column cREKISEIZAIHAIGOU[] = {
    {"ZAIRYONAME", "VARCHAR(128)"},
    {"SHIKENBI", "Timestamp"},
    {"DATA", "Blob Sub_Type 0"},
    {"KIKAKU", "Blob Sub_Type 0"},
};
constexpr UpgradeColumn uREKISEIZAIHAIGOU[] = {
    {"ZAIRYONAME", "128"},
    {"SHIKENBI", "T"},
    {"DATA", "B"},
    {"KIKAKU", "BK"},
};
constexpr Column cKAISITUZAIHAIGOU[] = {
    {"ZAIRYONAME", "VARCHAR(128)"},
    {"SHIKENBI", "Timestamp"},
    {"DATA", "Blob Sub_Type 0"},
    {"KIKAKU", "Blob Sub_Type 0"},
};
constexpr UpgradeColumn uKAISITUZAIHAIGOU[] = {
    {"ZAIRYONAME", "128"},
    {"SHIKENBI", "T"},
    {"DATA", "B"},
    {"KIKAKU", "BK"},
};
constexpr Column cSAISEITENKAZAIHAIGOU[] = {
    {"ZAIRYONAME", "VARCHAR(128)"},
    {"SHIKENBI", "Timestamp"},
    {"DATA", "Blob Sub_Type 0"},
    {"KIKAKU", "Blob Sub_Type 0"},
};
constexpr UpgradeColumn uSAISEITENKAZAIHAIGOU[] = {
    {"ZAIRYONAME", "128"},
    {"SHIKENBI", "T"},
    {"DATA", "B"},
    {"KIKAKU", "BK"},
};
constexpr Column cSINKOTUZAIHAIGOU[] = {
    {"ZAIRYONAME", "VARCHAR(128)"},
    {"RYUDONAME", "VARCHAR(128)"},
    {"SHIKENBI", "Timestamp"},
    {"DATA", "Blob Sub_Type 0"},
    {"KUBUN", "Integer"},
};
constexpr UpgradeColumn uSINKOTUZAIHAIGOU[] = {
    {"ZAIRYONAME", "128"},
    {"SHIKENBI", "T"},
    {"DATA", "B"},
    {"RYUDONAME", "128"},
    {"KUBUN", "I"},
};
constexpr Column cSAISEIKOTUZAIHAIGOU[] = {
    {"ZAIRYONAME", "VARCHAR(128)"},
    {"RYUDONAME", "VARCHAR(128)"},
    {"SHIKENBI", "Timestamp"},
    {"DATA", "Blob Sub_Type 0"},
    {"KIKAKU", "Blob Sub_Type 0"},
};
constexpr UpgradeColumn uSAISEIKOTUZAIHAIGOU[] = {
    {"ZAIRYONAME", "128"},
    {"SHIKENBI", "T"},
    {"DATA", "B"},
    {"RYUDONAME", "128"},
    {"KIKAKU", "B"},
};
constexpr Column cISIKOHAIGOU[] = {
    {"ZAIRYONAME", "VARCHAR(128)"},
    {"SHIKENBI", "Timestamp"},
    {"DATA", "Blob Sub_Type 0"},
    {"KIKAKU", "Blob Sub_Type 0"},
};
constexpr Column cGANRYOUHAIGOU[] = {
    {"ZAIRYONAME", "VARCHAR(128)"},
    {"SHIKENBI", "Timestamp"},
    {"DATA", "Blob Sub_Type 0"},
    {"KIKAKU", "Blob Sub_Type 0"},
};
constexpr Column cTENKAZAIRYOHAIGOU[] = {
    {"ZAIRYONAME", "VARCHAR(128)"},
    {"SHIKENBI", "Timestamp"},
    {"DATA", "Blob Sub_Type 0"},
    {"KIKAKU", "Blob Sub_Type 0"},
};
constexpr Column cKONGOUKIKAKU[] = {
    {"ZAIRYONAME", "VARCHAR(128)"},
    {"KIKAKU", "Blob Sub_Type 0"},
};
constexpr Column cHAIGORYUDO[] = {
    {"ZAIRYONAME", "VARCHAR(128)"},
    {"KIKAKU", "Blob Sub_Type 0"},
};
constexpr Column cKAISITUSEIJYOU[] = {
    {"ZAIRYONAME", "VARCHAR(128)"},
    {"KIKAKU", "Blob Sub_Type 0"},
};
constexpr Column cHAIGOUDATA[] = {
    {"KONGOUBUTUNAME", "VARCHAR(128)"},
    {"DATA", "Blob Sub_Type 0"},
};
constexpr Column cKAISITUSEIJO[] = {
    {"DATANAME", "VARCHAR(128)"},
    {"DATA", "Blob Sub_Type 0"},
};
constexpr Column cMRSSIM[] = {
    {"DATANAME", "VARCHAR(128)"},
    {"DATA", "Blob Sub_Type 0"},
};
constexpr Column cMRSSIMLEAB[] = {
    {"DATANAME", "VARCHAR(128)"},
    {"DATA", "Blob Sub_Type 0"},
};
constexpr Column cHAIGOUPRINT[] = {
    {"DATA", "Blob Sub_Type 0"},
};
constexpr Column cMRSSIMZUHYO[] = {
    {"DATANAME", "VARCHAR(128)"},
    {"DATA", "Blob Sub_Type 0"},
};
constexpr Column cGHSIM[] = {
    {"DATANAME", "VARCHAR(128)"},
    {"DATA", "Blob Sub_Type 0"},
};

// In the order in which MakeTableHaigou compares the names.
constexpr Table kHaigouTables[] = {
    {"REKISEIZAIHAIGOU", cREKISEIZAIHAIGOU, uREKISEIZAIHAIGOU, 31},
    {"KAISITUZAIHAIGOU", cKAISITUZAIHAIGOU, uKAISITUZAIHAIGOU, 31},
    {"SAISEITENKAZAIHAIGOU", cSAISEITENKAZAIHAIGOU, uSAISEITENKAZAIHAIGOU, 31},
    {"SINKOTUZAIHAIGOU", cSINKOTUZAIHAIGOU, uSINKOTUZAIHAIGOU, 31},
    {"SAISEIKOTUZAIHAIGOU", cSAISEIKOTUZAIHAIGOU, uSAISEIKOTUZAIHAIGOU, 31},
    {"ISIKOHAIGOU", cISIKOHAIGOU, {}, 31},
    {"GANRYOUHAIGOU", cGANRYOUHAIGOU, {}, 31},
    {"TENKAZAIRYOHAIGOU", cTENKAZAIRYOHAIGOU, {}, 31},
    {"KONGOUKIKAKU", cKONGOUKIKAKU, {}, 31},
    {"HAIGORYUDO", cHAIGORYUDO, {}, 31},
    {"KAISITUSEIJYOU", cKAISITUSEIJYOU, {}, 31},
    {"HAIGOUDATA", cHAIGOUDATA, {}, 31},
    {"KAISITUSEIJO", cKAISITUSEIJO, {}, 31},
    {"MRSSIM", cMRSSIM, {}, 31},
    {"MRSSIMLEAB", cMRSSIMLEAB, {}, 31},
    {"HAIGOUPRINT", cHAIGOUPRINT, {}, 31},
    {"MRSSIMZUHYO", cMRSSIMZUHYO, {}, 31},
    {"GHSIM", cGHSIM, {}, 31},
};

// The table list walked by the full checks; slots 2, 5 and 9 are empty.
constexpr const char *kHaigouSlots[] = {
    "REKISEIZAIHAIGOU", // 0
    "KAISITUZAIHAIGOU", // 1
    "", // 2
    "SAISEITENKAZAIHAIGOU", // 3
    "SINKOTUZAIHAIGOU", // 4
    "", // 5
    "SAISEIKOTUZAIHAIGOU", // 6
    "ISIKOHAIGOU", // 7
    "GANRYOUHAIGOU", // 8
    "", // 9
    "TENKAZAIRYOHAIGOU", // 10
    "KONGOUKIKAKU", // 11
    "HAIGORYUDO", // 12
    "KAISITUSEIJYOU", // 13
    "HAIGOUDATA", // 14
    "KAISITUSEIJO", // 15
    "MRSSIM", // 16
    "HAIGOUPRINT", // 17
    "MRSSIMZUHYO", // 18
    "GHSIM", // 19
};

} // namespace

std::span<const Table> HaigouTables() { return kHaigouTables; }

QString HaigouTableSlot(int i)
{
    if (i < 0 || i >= int(std::size(kHaigouSlots)))
        return QString();
    return QString::fromLatin1(kHaigouSlots[i]);
}

} // namespace schema
