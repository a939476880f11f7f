#include "core/schema/QualitySchema.h"

#include <iterator>

// The schema of the quality-control database: for each table its CREATE columns and, where a table's upgrade
// differs from its CREATE text (column order, a type code, a column the CREATE text lacks), its upgrade list.
// A column appended by the upgrade keeps the type of its code, so an upgraded table can differ in type from a
// new one; the two are kept apart on purpose, as existing database files hold them that way.

namespace schema {
namespace {

constexpr Column cKOJI[] = {
    {"CODE", "VARCHAR(16)"},
    {"KOJIMEI", "VARCHAR(128)"},
    {"TANTOUSYA", "VARCHAR(16)"},
    {"HACYU", "VARCHAR(128)"},
    {"UKEOI", "VARCHAR(128)"},
    {"YOUSIKI", "INTEGER"},
    {"GOZAILIST", "Blob Sub_Type 0"},
};
constexpr UpgradeColumn uKOJI[] = {
    {"CODE", "16"},
    {"KOJIMEI", "128"},
    {"TANTOUSYA", "16"},
    {"HACYU", "128"},
    {"UKEOI", "128"},
    {"YOUSIKI", "128"},
    {"GOZAILIST", "B"},
};
constexpr Column cASCYUSYUTUSIKEN[] = {
    {"KOUJIID", "VARCHAR(16)"},
    {"KOUJIMEI", "VARCHAR(128)"},
    {"SIRYOUMEI", "VARCHAR(128)"},
    {"PRINTMEI", "VARCHAR(128)"},
    {"KUBUN", "VARCHAR(16)"},
    {"SIKENBI", "Timestamp"},
    {"DATA", "Blob Sub_Type 0"},
    {"ASCHUGRID1_7", "VARCHAR(16)"},
    {"ASCHUGRID0_7", "VARCHAR(16)"},
    {"F236", "VARCHAR(16)"},
    {"F75", "VARCHAR(16)"},
};
constexpr Column cASCYUSYUTUSIKENJH[] = {
    {"KOUJIID", "VARCHAR(16)"},
    {"KOUJIMEI", "VARCHAR(128)"},
    {"SIRYOUMEI", "VARCHAR(128)"},
    {"PRINTMEI", "VARCHAR(128)"},
    {"KUBUN", "VARCHAR(16)"},
    {"SIKENBI", "Timestamp"},
    {"DATA", "Blob Sub_Type 0"},
    {"ASCHUGRID1_7", "VARCHAR(16)"},
    {"ASCHUGRID0_7", "VARCHAR(16)"},
    {"ASCHUGRID2_7", "VARCHAR(16)"},
    {"MM236", "VARCHAR(16)"},
    {"MM75", "VARCHAR(16)"},
};
constexpr Column cASSINNYUDOSIKEN[] = {
    {"KOUJIID", "VARCHAR(16)"},
    {"KOUJIMEI", "VARCHAR(128)"},
    {"SIRYOUMEI", "VARCHAR(128)"},
    {"PRINTMEI", "VARCHAR(128)"},
    {"KUBUN", "VARCHAR(16)"},
    {"SIKENBI", "Timestamp"},
    {"DATA", "Blob Sub_Type 0"},
};
constexpr Column cBAINDA[] = {
    {"BAINDAMEI", "VARCHAR(128)"},
};
constexpr Column cCOREMITUDOSIKEN[] = {
    {"KOUJIID", "VARCHAR(16)"},
    {"KOUJIMEI", "VARCHAR(128)"},
    {"KOUSYUMEI", "VARCHAR(128)"},
    {"KOUKUMEI", "VARCHAR(128)"},
    {"SIRYOUMEI", "VARCHAR(128)"},
    {"KUBUN", "VARCHAR(16)"},
    {"SYANAIKIKAKU", "VARCHAR(32)"},
    {"DATA", "Blob Sub_Type 0"},
};
constexpr UpgradeColumn uCOREMITUDOSIKEN[] = {
    {"KOUJIID", "16"},
    {"KOUJIMEI", "128"},
    {"KOUSYUMEI", "128"},
    {"SIRYOUMEI", "128"},
    {"KUBUN", "16"},
    {"DATA", "B"},
    {"KOUKUMEI", "128"},
    {"SYANAIKIKAKU", "32"},
};
constexpr Column cCORESIM[] = {
    {"NAME", "VARCHAR(128)"},
    {"DATA", "Blob Sub_Type 0"},
};
constexpr Column cCORNKANNYUSIKEN[] = {
    {"KOUJIID", "VARCHAR(32)"},
    {"KOUJIMEI", "VARCHAR(128)"},
    {"KOUSYUMEI", "VARCHAR(128)"},
    {"KOUKUMEI", "VARCHAR(128)"},
    {"SOKUTEN", "VARCHAR(32)"},
    {"SIKENBI", "Timestamp"},
    {"KUBUN", "VARCHAR(16)"},
    {"DATA", "Blob Sub_Type 0"},
};
constexpr Column cDARESIKEN[] = {
    {"KOUJIID", "VARCHAR(16)"},
    {"KOUJIMEI", "VARCHAR(128)"},
    {"SIRYOUMEI", "VARCHAR(128)"},
    {"PRINTMEI", "VARCHAR(128)"},
    {"KUBUN", "VARCHAR(16)"},
    {"SIKENBI", "Timestamp"},
    {"DATA", "Blob Sub_Type 0"},
    {"POSX", "VARCHAR(128)"},
    {"POSY", "VARCHAR(128)"},
    {"GHEIKIN", "VARCHAR(128)"},
    {"GASRYOU", "VARCHAR(128)"},
    {"DATANO", "VARCHAR(16)"},
};
constexpr Column cDEKIGATAHAED[] = {
    {"ID", "INTEGER"},
    {"KOJIMEI", "VARCHAR(128)"},
    {"KOUSYUMEI", "VARCHAR(64)"},
    {"KOUKUMEI", "VARCHAR(64)"},
    {"SOKUTEIKOUMOKU", "VARCHAR(16)"},
    {"SOKUTEIBI", "Timestamp"},
    {"SOKUTEISYA", "VARCHAR(16)"},
    {"KOUMOKUSU", "VARCHAR(8)"},
    {"YOUSHIKI", "VARCHAR(8)"},
    {"SOKUTENMEI", "VARCHAR(8)"},
    {"SOKUTENKYORI", "VARCHAR(8)"},
    {"NYURYOKUTANI1", "VARCHAR(8)"},
    {"NYURYOKUTANI2", "VARCHAR(8)"},
    {"SYUTURYOKUTANI1", "VARCHAR(8)"},
    {"SYUTURYOKUTANI2", "VARCHAR(8)"},
    {"UEKIKAKU", "VARCHAR(8)"},
    {"SHITAKIKAKU", "VARCHAR(8)"},
    {"KIKAKUTI1", "VARCHAR(8)"},
    {"KIKAKUTI2", "VARCHAR(8)"},
    {"GOUKEI", "VARCHAR(8)"},
    {"SOKUTENSYU", "VARCHAR(8)"},
    {"HEIKINTI", "VARCHAR(8)"},
    {"OMOSA", "VARCHAR(8)"},
    {"SAGARI", "VARCHAR(8)"},
    {"KUBUN", "VARCHAR(8)"},
    {"TEKIYOU", "VARCHAR(128)"},
    {"SAIMOKUMEI", "VARCHAR(128)"},
    {"KOJIID", "VARCHAR(16)"},
    {"BUNPU", "VARCHAR(8)"},
    {"SANOKETASU", "VARCHAR(16)"},
    {"KANRIZUMEMORI", "VARCHAR(16)"},
    {"HIDUKE1", "VARCHAR(16)"},
    {"HIDUKE2", "VARCHAR(16)"},
};
constexpr Column cDEKIGATAKIKAKU[] = {
    {"ID", "INTEGER"},
    {"KOUSYUMEI", "VARCHAR(64)"},
    {"KOUKUMEI", "VARCHAR(64)"},
    {"KUBUN", "VARCHAR(8)"},
    {"KIKAKUUE", "VARCHAR(8)"},
    {"KIKAKUSHITA", "VARCHAR(8)"},
    {"GOUHI", "VARCHAR(8)"},
    {"JYOUKEN", "VARCHAR(8)"},
    {"JISYAMEI", "VARCHAR(32)"},
    {"JISYASHITA", "VARCHAR(8)"},
    {"TEKIOU", "VARCHAR(128)"},
    {"JISYAUE", "VARCHAR(8)"},
    {"SAIMOKUMEI", "VARCHAR(64)"},
    {"JYOUGENMOJI", "VARCHAR(64)"},
    {"KAGENMOJI", "VARCHAR(64)"},
};
constexpr Column cDEKIGATALINE[] = {
    {"ID", "INTEGER"},
    {"LINE1", "VARCHAR(16)"},
    {"LINE2", "VARCHAR(16)"},
    {"LINE3", "VARCHAR(16)"},
    {"LINE4", "VARCHAR(16)"},
    {"LINE5", "VARCHAR(16)"},
    {"LINE6", "VARCHAR(16)"},
    {"LINE7", "VARCHAR(16)"},
    {"LINE8", "VARCHAR(16)"},
    {"LINE9", "VARCHAR(16)"},
    {"LINE10", "VARCHAR(16)"},
    {"LINE11", "VARCHAR(16)"},
    {"LINE12", "VARCHAR(16)"},
    {"LINE13", "VARCHAR(16)"},
    {"LINE14", "VARCHAR(16)"},
    {"LINE15", "VARCHAR(16)"},
    {"LINE16", "VARCHAR(16)"},
    {"LINE17", "VARCHAR(16)"},
    {"LINE18", "VARCHAR(16)"},
    {"LINENO", "VARCHAR(8)"},
};
constexpr Column cEKISEISOSEISIKEN[] = {
    {"KOUJIID", "VARCHAR(16)"},
    {"KOUJIMEI", "VARCHAR(128)"},
    {"KOUSYUMEI", "VARCHAR(128)"},
    {"KOUKUMEI", "VARCHAR(128)"},
    {"SIRYOUMEI", "VARCHAR(128)"},
    {"SIKENBI", "Timestamp"},
    {"DATA", "Blob Sub_Type 0"},
    {"KUBUN", "VARCHAR(16)"},
};
constexpr Column cGENBATOUSUISIKEN[] = {
    {"KOUJIID", "VARCHAR(16)"},
    {"KOUJIMEI", "VARCHAR(128)"},
    {"KOUSYUMEI", "VARCHAR(128)"},
    {"KOUKUMEI", "VARCHAR(128)"},
    {"KUBUN", "VARCHAR(16)"},
    {"DATA", "Blob Sub_Type 0"},
    {"SOKUTENMEI", "VARCHAR(128)"},
    {"SOKUTEN", "Float"},
};
constexpr Column cGOUZAI[] = {
    {"GOZAIMEI", "VARCHAR(64)"},
    {"PRINTMEI", "VARCHAR(64)"},
    {"HIZUKE", "Timestamp"},
};
constexpr Column cGOUZAITOUROKU[] = {
    {"GOUZAIMEI", "VARCHAR(128)"},
    {"PRINTMEI", "VARCHAR(128)"},
    {"RYUDOKIKAKU", "VARCHAR(128)"},
    {"KOUSYUMEI", "VARCHAR(128)"},
    {"DATA", "Blob Sub_Type 0"},
    {"PLANTNAME", "VARCHAR(128)"},
};
constexpr Column cHEIBANSAIKASIKEN[] = {
    {"CODE", "VARCHAR(32)"},
    {"KOUJIMEI", "VARCHAR(128)"},
    {"KOUSYUMEI", "VARCHAR(128)"},
    {"KOUKUMEI", "VARCHAR(128)"},
    {"SOKUTEN", "VARCHAR(32)"},
    {"KUBUN", "VARCHAR(16)"},
    {"DATA", "Blob Sub_Type 0"},
};
constexpr Column cHINKANKUBUNMEI[] = {
    {"KUBUNMEI", "VARCHAR(16)"},
    {"SORTID", "INTEGER"},
};
constexpr Column cHINKANSIM[] = {
    {"ID", "INTEGER"},
    {"SIMDATA", "VARCHAR(255)"},
};
constexpr Column cHOTBINHAIGORITU[] = {
    {"ID", "INTEGER"},
    {"D00", "VARCHAR(128)"},
    {"D01", "VARCHAR(128)"},
    {"D02", "VARCHAR(128)"},
    {"D03", "VARCHAR(128)"},
    {"D04", "VARCHAR(128)"},
    {"D05", "VARCHAR(128)"},
    {"D06", "VARCHAR(128)"},
    {"D07", "VARCHAR(128)"},
    {"D08", "VARCHAR(128)"},
    {"D09", "VARCHAR(128)"},
    {"D10", "VARCHAR(128)"},
    {"D11", "VARCHAR(128)"},
    {"D12", "VARCHAR(128)"},
    {"D13", "VARCHAR(128)"},
};
constexpr Column cHOTBINKANRI[] = {
    {"KOUJIID", "VARCHAR(16)"},
    {"KOUJIMEI", "VARCHAR(128)"},
    {"SIRYOUMEI", "VARCHAR(128)"},
    {"PRINTMEI", "VARCHAR(128)"},
    {"KUBUN", "VARCHAR(16)"},
    {"SIKENBI", "Timestamp"},
    {"DATA", "Blob Sub_Type 0"},
    {"DNO", "INTEGER"},
    {"BINDATA", "Blob Sub_Type 0"},
};
constexpr Column cKANTABUROSIKEN[] = {
    {"KOUJIID", "VARCHAR(16)"},
    {"KOUJIMEI", "VARCHAR(128)"},
    {"SIRYOUMEI", "VARCHAR(128)"},
    {"PRINTMEI", "VARCHAR(128)"},
    {"KUBUN", "VARCHAR(16)"},
    {"SIKENBI", "Timestamp"},
    {"DATA", "Blob Sub_Type 0"},
    {"POSX", "VARCHAR(128)"},
    {"POSY", "VARCHAR(128)"},
    {"GHEIKIN", "VARCHAR(128)"},
    {"GASRYOU", "VARCHAR(128)"},
};
constexpr Column cKIJYUNMITUDOSIKEN[] = {
    {"KOUJIID", "VARCHAR(16)"},
    {"KOUJIMEI", "VARCHAR(128)"},
    {"SIRYOUMEI", "VARCHAR(128)"},
    {"PRINTMEI", "VARCHAR(128)"},
    {"SIKENBI", "Timestamp"},
    {"KUBUN", "VARCHAR(16)"},
    {"DATA", "Blob Sub_Type 0"},
    {"MITUDOHEIKIN", "VARCHAR(128)"},
};
constexpr Column cKIJYUNMITUDOSIKENSUB[] = {
    {"KOUJIMEI", "VARCHAR(128)"},
    {"GOUZAIMEI", "VARCHAR(128)"},
    {"SIKENHIDUKE", "Timestamp"},
    {"DATAHIDUKE", "Timestamp"},
    {"DATA", "Blob Sub_Type 0"},
    {"CODE", "VARCHAR(32)"},
    {"JIKOKU", "VARCHAR(32)"},
};
constexpr Column cKOTUZAIARAISIKEN[] = {
    {"KOUJIID", "VARCHAR(16)"},
    {"KOUJIMEI", "VARCHAR(128)"},
    {"SIRYOUMEI", "VARCHAR(128)"},
    {"PRINTMEI", "VARCHAR(128)"},
    {"KUBUN", "VARCHAR(16)"},
    {"SIKENBI", "Timestamp"},
    {"DATA", "Blob Sub_Type 0"},
};
constexpr Column cKOTUZAIHURUIWAKESIKEN[] = {
    {"KOUJIID", "VARCHAR(16)"},
    {"KOUJIMEI", "VARCHAR(128)"},
    {"SIRYOUMEI", "VARCHAR(128)"},
    {"PRINTMEI", "VARCHAR(128)"},
    {"KUBUN", "VARCHAR(16)"},
    {"SIKENBI", "Timestamp"},
    {"DATA", "Blob Sub_Type 0"},
    {"RYUDOHEIKINTI", "VARCHAR(128)"},
    {"RYUDOKIKAKUMEI", "VARCHAR(128)"},
    {"F236", "VARCHAR(16)"},
    {"F75", "VARCHAR(16)"},
    {"DNO", "INTEGER"},
};
constexpr Column cKOTUZAIKEIJYOUSIKEN[] = {
    {"KOUJIID", "VARCHAR(16)"},
    {"KOUJIMEI", "VARCHAR(128)"},
    {"SIRYOUMEI", "VARCHAR(128)"},
    {"PRINTMEI", "VARCHAR(128)"},
    {"KUBUN", "VARCHAR(16)"},
    {"SIKENBI", "Timestamp"},
    {"DATA", "Blob Sub_Type 0"},
};
constexpr Column cKOTUZAIMITUDOHIJYUSIKEN[] = {
    {"KOUJIID", "VARCHAR(16)"},
    {"KOUJIMEI", "VARCHAR(128)"},
    {"SIRYOUMEI", "VARCHAR(128)"},
    {"PRINTMEI", "VARCHAR(128)"},
    {"KUBUN", "VARCHAR(16)"},
    {"SIKENBI", "Timestamp"},
    {"DATA", "Blob Sub_Type 0"},
};
constexpr Column cKOTUZAINENDOKAIRYOUSIKEN[] = {
    {"KOUJIID", "VARCHAR(16)"},
    {"KOUJIMEI", "VARCHAR(128)"},
    {"SIRYOUMEI", "VARCHAR(128)"},
    {"PRINTMEI", "VARCHAR(128)"},
    {"KUBUN", "VARCHAR(16)"},
    {"SIKENBI", "Timestamp"},
    {"DATA", "Blob Sub_Type 0"},
};
constexpr Column cKOUKUMEI[] = {
    {"KOUKU", "VARCHAR(64)"},
    {"KOJIMEI", "VARCHAR(128)"},
    {"KOUJIID", "VARCHAR(64)"},
    {"SORTID", "INTEGER"},
};
constexpr UpgradeColumn uKOUKUMEI[] = {
    {"KOUKU", "64"},
    {"KOJIMEI", "128"},
    {"SORTID", "I"},
    {"KOUJIID", "64"},
};
constexpr Column cKOUSYUMEI[] = {
    {"KOUSYU", "VARCHAR(64)"},
    {"SORTID", "INTEGER"},
};
constexpr Column cKUBUN[] = {
    {"SORTID", "INTEGER"},
    {"KUBUNMEI", "VARCHAR(16)"},
};
constexpr Column cKYUASSUITEISINNYUDOSIKEN[] = {
    {"KOUJIID", "VARCHAR(16)"},
    {"KOUJIMEI", "VARCHAR(128)"},
    {"SIRYOUMEI", "VARCHAR(128)"},
    {"PRINTMEI", "VARCHAR(128)"},
    {"KUBUN", "VARCHAR(16)"},
    {"SIKENBI", "Timestamp"},
    {"DATA", "Blob Sub_Type 0"},
};
constexpr Column cKYUTAIRAKKASIKEN[] = {
    {"CODE", "VARCHAR(32)"},
    {"KOUJIMEI", "VARCHAR(128)"},
    {"KOUSYUMEI", "VARCHAR(128)"},
    {"KOUKUMEI", "VARCHAR(128)"},
    {"ZAIRYOUMEI", "VARCHAR(128)"},
    {"DATA", "Blob Sub_Type 0"},
    {"KUBUN", "VARCHAR(16)"},
    {"SOKUTEN", "Float"},
    {"KIKAKUTI", "VARCHAR(16)"},
};
constexpr Column cKYUTAIRAKKASIKENKIKAKUTI[] = {
    {"ZAIRYOUMEI", "VARCHAR(128)"},
    {"KIKAKUTI", "VARCHAR(16)"},
};
constexpr Column cMRSANTEIDOSIKEN[] = {
    {"KOUJIID", "VARCHAR(16)"},
    {"KOUJIMEI", "VARCHAR(128)"},
    {"SIRYOUMEI", "VARCHAR(128)"},
    {"PRINTMEI", "VARCHAR(128)"},
    {"KUBUN", "VARCHAR(16)"},
    {"SIKENBI", "Timestamp"},
    {"DATA", "Blob Sub_Type 0"},
    {"JIKAN", "VARCHAR(16)"},
};
constexpr Column cONDOKANRI[] = {
    {"KOUJIID", "VARCHAR(16)"},
    {"KOUJIMEI", "VARCHAR(128)"},
    {"SIRYOUMEI", "VARCHAR(128)"},
    {"SIKENBI", "Timestamp"},
    {"KUBUNMEI", "VARCHAR(128)"},
    {"KUBUN", "VARCHAR(16)"},
    {"DATA", "Blob Sub_Type 0"},
};
constexpr Column cPLANT[] = {
    {"PLANTMEI", "VARCHAR(128)"},
    {"BATCH", "VARCHAR(128)"},
    {"RIKIKEI", "VARCHAR(128)"},
    {"HYOUJYUN", "VARCHAR(16)"},
    {"SYOKIKEIRYOU", "VARCHAR(16)"},
    {"DATA", "Blob Sub_Type 0"},
};
constexpr Column cROMENKEIKAKU[] = {
    {"KOUJIMEI", "VARCHAR(64)"},
    {"TENSOU", "VARCHAR(8)"},
    {"SOKUTEN", "VARCHAR(16)"},
    {"KYORI", "VARCHAR(16)"},
    {"TONBOL", "VARCHAR(16)"},
    {"KEIKAKUTIL", "VARCHAR(16)"},
    {"HUKUINL", "VARCHAR(16)"},
    {"KOUBAIL", "VARCHAR(16)"},
    {"KEIKAKU", "VARCHAR(16)"},
    {"KOUBAIR", "VARCHAR(16)"},
    {"HUKUINR", "VARCHAR(16)"},
    {"KEIKAKUTIR", "VARCHAR(16)"},
    {"TONBOR", "VARCHAR(16)"},
    {"JYUDANKOUBAI", "VARCHAR(16)"},
    {"LINENO", "VARCHAR(8)"},
};
constexpr Column cRYUDOKIKAKU[] = {
    {"ID", "INTEGER"},
    {"KIKAKUMEI", "VARCHAR(128)"},
    {"RYUDO", "VARCHAR(128)"},
};
constexpr Column cRYUDORANGE[] = {
    {"ID", "INTEGER"},
    {"R0", "VARCHAR(128)"},
    {"R1", "VARCHAR(128)"},
    {"R2", "VARCHAR(128)"},
    {"R3", "VARCHAR(128)"},
    {"R4", "VARCHAR(128)"},
    {"R5", "VARCHAR(128)"},
    {"R6", "VARCHAR(128)"},
    {"R7", "VARCHAR(128)"},
    {"R8", "VARCHAR(128)"},
    {"R9", "VARCHAR(128)"},
    {"R10", "VARCHAR(128)"},
    {"R11", "VARCHAR(128)"},
    {"R12", "VARCHAR(128)"},
    {"R13", "VARCHAR(128)"},
    {"R14", "VARCHAR(128)"},
    {"R15", "VARCHAR(128)"},
    {"R16", "VARCHAR(128)"},
    {"R17", "VARCHAR(128)"},
    {"R18", "VARCHAR(128)"},
    {"R19", "VARCHAR(128)"},
};
constexpr Column cSAIDAIMITUDOSIKEN[] = {
    {"KOUJIID", "VARCHAR(16)"},
    {"KOUJIMEI", "VARCHAR(128)"},
    {"SIRYOUMEI", "VARCHAR(128)"},
    {"PRINTMEI", "VARCHAR(128)"},
    {"KUBUN", "VARCHAR(16)"},
    {"SIKENBI", "Timestamp"},
    {"DATA", "Blob Sub_Type 0"},
    {"MITUDOHEIKIN", "VARCHAR(32)"},
};
constexpr Column cSIMEI[] = {
    {"SOKUTEISYA", "VARCHAR(16)"},
};
constexpr Column cSIRYOUMEIDB[] = {
    {"SIRYOUMEI", "VARCHAR(128)"},
    {"PRINTMEI", "VARCHAR(128)"},
    {"SANTI", "VARCHAR(128)"},
    {"NOUNYUSYA", "VARCHAR(128)"},
    {"KUBUN", "VARCHAR(8)"},
    {"ID", "INTEGER"},
    {"KUBUNMEI", "VARCHAR(32)"},
};
constexpr Column cTANI[] = {
    {"TANI", "VARCHAR(16)"},
};
constexpr Column cTORIMATOME[] = {
    {"KOJIMEI", "VARCHAR(128)"},
    {"KOUSYUMEI", "VARCHAR(64)"},
    {"SOKUTEIKOUMOKU", "VARCHAR(64)"},
    {"KOUKUMEI", "VARCHAR(64)"},
    {"SOKUTEIKIJYUN", "VARCHAR(128)"},
    {"KIKAKUTI", "VARCHAR(64)"},
    {"TANI", "VARCHAR(16)"},
    {"KAZU", "VARCHAR(8)"},
    {"SAIDAI", "VARCHAR(16)"},
    {"SAISYOU", "VARCHAR(16)"},
    {"HEIKIN", "VARCHAR(16)"},
    {"BIKOU", "VARCHAR(128)"},
    {"LINENO", "VARCHAR(8)"},
    {"SYANAI", "VARCHAR(16)"},
    {"SAIMOKUMEI", "VARCHAR(128)"},
    {"SEKEIHANI", "VARCHAR(64)"},
    {"JISOKUHANI", "VARCHAR(64)"},
};
constexpr Column cTUKIKATAMESIKEN[] = {
    {"CODE", "VARCHAR(32)"},
    {"KOUJIMEI", "VARCHAR(128)"},
    {"KOUSYUMEI", "VARCHAR(128)"},
    {"KOUKUMEI", "VARCHAR(128)"},
    {"SOKUTEN", "VARCHAR(32)"},
    {"KUBUN", "VARCHAR(16)"},
    {"DATA", "Blob Sub_Type 0"},
};
constexpr Column cCBRSIKEN[] = {
    {"CODE", "VARCHAR(32)"},
    {"KOUJIMEI", "VARCHAR(128)"},
    {"KOUSYUMEI", "VARCHAR(128)"},
    {"KOUKUMEI", "VARCHAR(128)"},
    {"SOKUTEN", "VARCHAR(32)"},
    {"KUBUN", "VARCHAR(16)"},
    {"DATA", "Blob Sub_Type 0"},
};
constexpr Column cSYUSEICBRSIKEN[] = {
    {"CODE", "VARCHAR(32)"},
    {"KOUJIMEI", "VARCHAR(128)"},
    {"KOUSYUMEI", "VARCHAR(128)"},
    {"KOUKUMEI", "VARCHAR(128)"},
    {"SIKENBI", "Timestamp"},
    {"KUBUN", "VARCHAR(16)"},
    {"DATA", "Blob Sub_Type 0"},
};
constexpr Column cKEIRYOUJIKIKIROKUHANTEISEIKA[] = {
    {"CODE", "VARCHAR(32)"},
    {"KOUJIMEI", "VARCHAR(128)"},
    {"SIRYOUMEI", "VARCHAR(128)"},
    {"SIKENBI", "Timestamp"},
    {"JIKAN", "INTEGER"},
    {"KUBUN", "VARCHAR(16)"},
    {"DATA", "Blob Sub_Type 0"},
};
constexpr Column cTUTIGANSUIHISIKEN[] = {
    {"KOUJIID", "VARCHAR(16)"},
    {"KOUJIMEI", "VARCHAR(128)"},
    {"KOUSYUMEI", "VARCHAR(128)"},
    {"KOUKUMEI", "VARCHAR(128)"},
    {"SIKENBI", "Timestamp"},
    {"SIRYOUNOHUKASA", "VARCHAR(128)"},
    {"KUBUN", "VARCHAR(16)"},
    {"DATA", "Blob Sub_Type 0"},
};
constexpr Column cKOBRANTTORIMATOME[] = {
    {"KOJIMEI", "VARCHAR(128)"},
    {"KOUSYUMEI", "VARCHAR(64)"},
    {"SOKUTEIKOUMOKU", "VARCHAR(64)"},
    {"TANI", "VARCHAR(16)"},
    {"SOKUTENSU", "VARCHAR(16)"},
    {"SEKEITI", "VARCHAR(16)"},
    {"JISOKUTI", "VARCHAR(16)"},
    {"SAIDAITI", "VARCHAR(16)"},
    {"SAISYOUTI", "VARCHAR(16)"},
    {"HEIKINTI", "VARCHAR(16)"},
    {"KIKAKUTI", "VARCHAR(64)"},
    {"SYANAIKIKAKUTI", "VARCHAR(64)"},
    {"BIKOU", "VARCHAR(64)"},
    {"LINENO", "VARCHAR(8)"},
    {"SAIMOKUMEI", "VARCHAR(128)"},
};
constexpr UpgradeColumn uKOBRANTTORIMATOME[] = {
    {"KOJIMEI", "128"},
    {"KOUSYUMEI", "64"},
    {"SOKUTEIKOUMOKU", "64"},
    {"TANI", "64"},
    {"SOKUTENSU", "16"},
    {"SEKEITI", "16"},
    {"JISOKUTI", "16"},
    {"SAIDAITI", "16"},
    {"SAISYOUTI", "16"},
    {"HEIKINTI", "16"},
    {"KIKAKUTI", "64"},
    {"SYANAIKIKAKUTI", "64"},
    {"BIKOU", "64"},
    {"LINENO", "8"},
    {"SAIMOKUMEI", "128"},
};
constexpr Column cKUKAKUDEKIGATAHAED[] = {
    {"ID", "INTEGER"},
    {"KOUJIID", "VARCHAR(16)"},
    {"KOUJIMEI", "VARCHAR(128)"},
    {"ROSENMEI", "VARCHAR(128)"},
    {"KOUKUMEI", "VARCHAR(128)"},
    {"KUBUN", "VARCHAR(8)"},
    {"KOUMOKUMEI", "VARCHAR(128)"},
    {"SOKUTEISYA", "VARCHAR(16)"},
    {"KOUMOKUSU", "VARCHAR(8)"},
    {"YOUSIKI", "VARCHAR(8)"},
    {"KYORI", "VARCHAR(8)"},
    {"SOKUTEN", "VARCHAR(8)"},
    {"KETA1", "VARCHAR(8)"},
    {"KETA2", "VARCHAR(8)"},
    {"KETA3", "VARCHAR(8)"},
    {"KETA4", "VARCHAR(8)"},
    {"DETASYOUSAI", "VARCHAR(128)"},
    {"HIDUKE", "Timestamp"},
};
constexpr Column cKUKAKUDEKIGATALINE[] = {
    {"ID", "INTEGER"},
    {"LINE1", "VARCHAR(24)"},
    {"LINE2", "VARCHAR(24)"},
    {"LINE3", "VARCHAR(24)"},
    {"LINE4", "VARCHAR(24)"},
    {"LINE5", "VARCHAR(24)"},
    {"LINE6", "VARCHAR(24)"},
    {"LINE7", "VARCHAR(24)"},
    {"LINE8", "VARCHAR(24)"},
    {"LINE9", "VARCHAR(24)"},
    {"LINE10", "VARCHAR(128)"},
    {"LINE11", "VARCHAR(24)"},
    {"LINE12", "VARCHAR(128)"},
    {"LINE13", "VARCHAR(24)"},
    {"LINE14", "VARCHAR(128)"},
    {"LINE15", "VARCHAR(24)"},
    {"LINE16", "VARCHAR(24)"},
    {"LINE17", "VARCHAR(128)"},
    {"LINENO", "VARCHAR(16)"},
};
constexpr Column cKUKAKUDEKIKIKAKU2[] = {
    {"ID", "INTEGER"},
    {"KOUMOKUMEI", "VARCHAR(128)"},
    {"KUBUN", "VARCHAR(8)"},
    {"CYUOUUE", "VARCHAR(8)"},
    {"CYUOUSITA", "VARCHAR(8)"},
    {"SYASENUE", "VARCHAR(8)"},
    {"SYASENSITA", "VARCHAR(8)"},
    {"SYANAIMEI", "VARCHAR(128)"},
    {"SYANAICYUOUUE", "VARCHAR(8)"},
    {"SYANAICYUOUSITA", "VARCHAR(8)"},
    {"SYANAISYASENUE", "VARCHAR(8)"},
    {"SYANAISYASENSITA", "VARCHAR(8)"},
};
constexpr Column cKUKAKUDEKIKOUKU[] = {
    {"KOUJIMEI", "VARCHAR(128)"},
    {"KOUKUMEI", "VARCHAR(128)"},
};
constexpr Column cKUKAKUDEKIKOUMOKU[] = {
    {"KOUJIMEI", "VARCHAR(128)"},
    {"KOUMOKUMEI", "VARCHAR(128)"},
};
constexpr Column cKUKAKUDEKIROMEN[] = {
    {"KOUJIMEI", "VARCHAR(128)"},
    {"ROMENMEI", "VARCHAR(128)"},
};
constexpr Column cKUKAKUKIKAKU[] = {
    {"KOUMOKUMEI", "VARCHAR(128)"},
    {"KUBUN", "VARCHAR(8)"},
    {"JYOUGEN", "VARCHAR(8)"},
    {"KAGEN", "VARCHAR(8)"},
    {"JISYAMEI", "VARCHAR(48)"},
    {"JISYAJYOUGEN", "VARCHAR(8)"},
    {"JISYAKAGEN", "VARCHAR(8)"},
    {"ID", "INTEGER"},
};
constexpr Column cASKOTUZAISIKENITIRANHYOU[] = {
    {"SIRYOUMEI", "VARCHAR(128)"},
    {"SIKENBI", "Timestamp"},
    {"DATA", "Blob Sub_Type 0"},
};
constexpr Column cASSAISEIKOTUZAISIKENITIRANHYOU[] = {
    {"SIRYOUMEI", "VARCHAR(128)"},
    {"SIKENBI", "Timestamp"},
    {"DATA", "Blob Sub_Type 0"},
};
constexpr Column cSAIMOKU[] = {
    {"SAIMOKUMEI", "VARCHAR(64)"},
};
constexpr Column cTUTIKENTEI[] = {
    {"PM", "VARCHAR(32)"},
    {"DATA", "Blob Sub_Type 0"},
};
constexpr Column cGENBAMITUDOSIKENTIKAN[] = {
    {"CODE", "VARCHAR(32)"},
    {"KOUJIMEI", "VARCHAR(128)"},
    {"KOUSYUMEI", "VARCHAR(128)"},
    {"KOUKUMEI", "VARCHAR(128)"},
    {"KUBUN", "VARCHAR(16)"},
    {"DATA", "Blob Sub_Type 0"},
    {"SOKUTEN", "Float"},
    {"KIKAKUTI", "Float"},
};
constexpr UpgradeColumn uGENBAMITUDOSIKENTIKAN[] = {
    {"CODE", "32"},
    {"KOUJIMEI", "128"},
    {"KOUSYUMEI", "128"},
    {"KUBUN", "16"},
    {"DATA", "B"},
    {"SOKUTEN", "F"},
    {"KIKAKUTI", "F"},
    {"KOUKUMEI", "128"},
};
constexpr Column cGENBAMITUDOSIKENTUKI[] = {
    {"CODE", "VARCHAR(32)"},
    {"KOUJIMEI", "VARCHAR(128)"},
    {"KOUSYUMEI", "VARCHAR(128)"},
    {"KOUKUMEI", "VARCHAR(128)"},
    {"KUBUN", "VARCHAR(16)"},
    {"DATA", "Blob Sub_Type 0"},
    {"SOKUTEN", "Float"},
    {"KIKAKUTI", "Float"},
};
constexpr Column cTUTIKENTEITUKI[] = {
    {"PM", "VARCHAR(32)"},
    {"DATA", "Blob Sub_Type 0"},
};
constexpr Column cGENBAMITUDOSIKENTUKISUNA[] = {
    {"CODE", "VARCHAR(32)"},
    {"KOUJIMEI", "VARCHAR(128)"},
    {"KOUSYUMEI", "VARCHAR(128)"},
    {"KOUKUMEI", "VARCHAR(128)"},
    {"KUBUN", "VARCHAR(16)"},
    {"DATA", "Blob Sub_Type 0"},
    {"SOKUTEN", "Float"},
    {"KIKAKUTI", "Float"},
};
constexpr Column cTUTIKENTEITUKISUNA[] = {
    {"PM", "VARCHAR(32)"},
    {"NAME", "VARCHAR(32)"},
    {"DATA", "Blob Sub_Type 0"},
};
constexpr Column cHINKANTORIMATOME[] = {
    {"CODE", "VARCHAR(32)"},
    {"KOUJIMEI", "VARCHAR(128)"},
    {"DATA", "Blob Sub_Type 0"},
};
constexpr Column cSIKENNARABI[] = {
    {"SORTID", "INTEGER"},
    {"SIKENMEI", "VARCHAR(128)"},
};
constexpr Column cGOUZAINARABI[] = {
    {"SORTID", "INTEGER"},
    {"NAME", "VARCHAR(128)"},
};
constexpr Column cZAIKENSHIZAI[] = {
    {"SIZAI5", "INTEGER"},
    {"SIZAINAME", "VARCHAR(128)"},
    {"KIKAKUNAME", "VARCHAR(128)"},
    {"HINMEI", "VARCHAR(128)"},
    {"TANI", "VARCHAR(128)"},
    {"YOKOKETASU", "VARCHAR(128)"},
    {"NOUNYUSYA", "VARCHAR(128)"},
    {"SEIZOUSYA", "VARCHAR(128)"},
};
constexpr Column cSIZAIINDEX[] = {
    {"SIZAIINDEX", "INTEGER"},
    {"SIZAINAME", "VARCHAR(128)"},
    {"LNO", "INTEGER"},
};
constexpr Column cKIKAKUINDEX[] = {
    {"KIKAKUINDEX", "INTEGER"},
    {"SIZAINAME", "VARCHAR(128)"},
    {"KIKAKUNAME", "VARCHAR(128)"},
    {"LNO", "INTEGER"},
};
constexpr Column cUKEOI[] = {
    {"UKEOINAME", "VARCHAR(128)"},
    {"JYUSYO", "VARCHAR(128)"},
    {"KAISYANAME", "VARCHAR(128)"},
    {"JVCHECK", "VARCHAR(16)"},
    {"DAIHYOUSYA", "VARCHAR(128)"},
};
constexpr Column cHACYU[] = {
    {"HACYUNAME", "VARCHAR(128)"},
    {"SYOKUSI", "VARCHAR(128)"},
};
constexpr Column cZAIKEN5[] = {
    {"CODE", "VARCHAR(32)"},
    {"KOUJIMEI", "VARCHAR(128)"},
    {"SHIZAI", "VARCHAR(128)"},
    {"KIKAKU", "VARCHAR(128)"},
    {"NOUKI", "VARCHAR(128)"},
    {"SEKEI", "VARCHAR(128)"},
    {"TANI", "VARCHAR(16)"},
    {"BIKOU", "VARCHAR(128)"},
    {"DATA", "Blob Sub_Type 0"},
    {"GYOUSYAMEI", "VARCHAR(128)"},
};
constexpr Column cHOJITU09[] = {
    {"CODE", "VARCHAR(16)"},
    {"KOUJIMEI", "VARCHAR(128)"},
    {"KOUSYUMEI", "VARCHAR(128)"},
    {"GOUZAIMEI", "VARCHAR(128)"},
    {"PRINTMEI", "VARCHAR(128)"},
    {"KUBUN", "VARCHAR(16)"},
    {"SOKUTENMEI", "VARCHAR(32)"},
    {"ENCYOU", "VARCHAR(32)"},
    {"HUKUIN", "VARCHAR(32)"},
    {"SOKUTENMEI2", "VARCHAR(32)"},
    {"ENCYOU2", "VARCHAR(32)"},
    {"HUKUIN2", "VARCHAR(32)"},
    {"MITUDO", "VARCHAR(32)"},
    {"BAINDA", "VARCHAR(32)"},
    {"ISIKO", "VARCHAR(32)"},
    {"SIKENBI", "Timestamp"},
    {"DATA", "Blob Sub_Type 0"},
};
constexpr UpgradeColumn uHOJITU09[] = {
    {"CODE", "16"},
    {"KOUJIMEI", "128"},
    {"KOUSYUMEI", "128"},
    {"GOUZAIMEI", "128"},
    {"PRINTMEI", "128"},
    {"KUBUN", "16"},
    {"SOKUTENMEI", "32"},
    {"ENCYOU", "32"},
    {"HUKUIN", "32"},
    {"MITUDO", "32"},
    {"BAINDA", "32"},
    {"ISIKO", "32"},
    {"SIKENBI", "T"},
    {"DATA", "B"},
    {"SOKUTENMEI2", "32"},
    {"ENCYOU2", "32"},
    {"HUKUIN2", "32"},
};
constexpr Column cDEKIGATAKOUJI[] = {
    {"KOJIID", "VARCHAR(16)"},
    {"KOJIMEI", "VARCHAR(128)"},
    {"SOKUTEISYA", "VARCHAR(16)"},
    {"KUBUN", "INTEGER"},
    {"SOKUTEN", "INTEGER"},
};
constexpr Column cATSURETSUSIKEN[] = {
    {"KOUJIID", "VARCHAR(32)"},
    {"KOUJIMEI", "VARCHAR(128)"},
    {"ZAIRYONAME", "VARCHAR(128)"},
    {"PRINTMEI", "VARCHAR(128)"},
    {"SIKENBI", "Timestamp"},
    {"DATA", "Blob Sub_Type 0"},
};
constexpr Column cTSDEKIGATAKIKAKU[] = {
    {"KOUSYUMEI", "VARCHAR(128)"},
    {"SOKUTEIKOUMOKU", "VARCHAR(128)"},
    {"DATA", "Blob Sub_Type 0"},
    {"KUBUN", "INTEGER"},
};
constexpr UpgradeColumn uTSDEKIGATAKIKAKU[] = {
    {"KOUSYUMEI", "128"},
    {"SOKUTEIKOUMOKU", "128"},
    {"DATA", "B"},
    {"ID", "I"},
    {"KUBUN", "I"},
};
constexpr Column cTSDEKIGATAHAED[] = {
    {"HAEDID", "INTEGER"},
    {"KOUJIID", "VARCHAR(32)"},
    {"KOUJIMEI", "VARCHAR(128)"},
    {"KOUSYUMEI", "VARCHAR(128)"},
    {"KOUKUMEI", "VARCHAR(128)"},
    {"SOKUTEIKOUMOKU", "VARCHAR(128)"},
    {"DATA", "Blob Sub_Type 0"},
};
constexpr UpgradeColumn uTSDEKIGATAHAED[] = {
    {"HAEDID", "I"},
    {"KOUJIID", "16"},
    {"KOUJIMEI", "128"},
    {"KOUSYUMEI", "128"},
    {"KOUKUMEI", "128"},
    {"SOKUTEIKOUMOKU", "128"},
    {"DATA", "B"},
};
constexpr Column cTSDEKIGATALINE[] = {
    {"HAEDID", "INTEGER"},
    {"SOKUSENID", "INTEGER"},
    {"LN", "INTEGER"},
    {"SOKUSENNAME", "VARCHAR(128)"},
    {"SOKUTEN", "VARCHAR(32)"},
    {"ITI", "VARCHAR(16)"},
    {"SEKEITI", "Float"},
    {"JISOKUTI", "Float"},
    {"SA", "Float"},
    {"TEKIOU", "VARCHAR(128)"},
};
constexpr Column cTSDEKIGATACOLOR[] = {
    {"COLOR", "VARCHAR(255)"},
};
constexpr Column cTSROMENKEIKAKU[] = {
    {"KOUJICODE", "VARCHAR(16)"},
    {"KOUJIMEI", "VARCHAR(64)"},
    {"DATA", "Blob Sub_Type 0"},
};
constexpr UpgradeColumn uTSROMENKEIKAKU[] = {
    {"KOUJICODE", "16"},
    {"KOUJIMEI", "64"},
    {"DATA", "8"},
};
constexpr Column cTSTORIMATOME[] = {
    {"KOUJICODE", "VARCHAR(16)"},
    {"KOUJIMEI", "VARCHAR(128)"},
    {"DATA", "Blob Sub_Type 0"},
};
constexpr UpgradeColumn uTSTORIMATOME[] = {
    {"KOUJICODE", "16"},
    {"KOUJIMEI", "128"},
    {"DATA", "16"},
};
constexpr Column cBUNPUZUDEKI[] = {
    {"CODE", "VARCHAR(32)"},
    {"KOUJIMEI", "VARCHAR(128)"},
    {"KOUSYUMEI", "VARCHAR(128)"},
    {"KOUKUMEI", "VARCHAR(128)"},
    {"SAIMOKUMEI", "VARCHAR(128)"},
    {"DATA", "Blob Sub_Type 0"},
};
constexpr Column cONDOKANRISIM[] = {
    {"NAME", "VARCHAR(128)"},
    {"KETA", "VARCHAR(16)"},
    {"DATA", "Blob Sub_Type 0"},
};
constexpr Column cONDOKIKAKUDATA[] = {
    {"NAME", "VARCHAR(16)"},
    {"DATA", "Blob Sub_Type 0"},
};
constexpr Column cENSHINASCYUSYUTUSIKENSIM[] = {
    {"NAME", "VARCHAR(255)"},
    {"DATA", "Blob Sub_Type 0"},
};
constexpr UpgradeColumn uENSHINASCYUSYUTUSIKENSIM[] = {
    {"DATA", "B"},
    {"NAME", "255"},
};
constexpr Column cENSHINASCYUSYUTUSIKEN[] = {
    {"KOUJIID", "VARCHAR(16)"},
    {"KOUJIMEI", "VARCHAR(128)"},
    {"SIRYOUMEI", "VARCHAR(128)"},
    {"PRINTMEI", "VARCHAR(128)"},
    {"KUBUN", "VARCHAR(16)"},
    {"SIKENBI", "Timestamp"},
    {"DATA", "Blob Sub_Type 0"},
    {"ASCHUGRID1_7", "VARCHAR(16)"},
    {"ASCHUGRID0_7", "VARCHAR(16)"},
    {"ASCHUGRID2_7", "VARCHAR(16)"},
    {"F236", "VARCHAR(16)"},
    {"F75", "VARCHAR(16)"},
};
constexpr UpgradeColumn uENSHINASCYUSYUTUSIKEN[] = {
    {"KOUJIID", "16"},
    {"KOUJIMEI", "128"},
    {"SIRYOUMEI", "128"},
    {"PRINTMEI", "128"},
    {"KUBUN", "16"},
    {"SIKENBI", "T"},
    {"DATA", "B"},
    {"ASCHUGRID1_7", "16"},
    {"ASCHUGRID0_7", "16"},
    {"F236", "16"},
    {"F75", "16"},
    {"ASCHUGRID2_7", "16"},
};
constexpr Column cENSHINASCYUSYUTUSIKENHURUISIM[] = {
    {"NAME", "VARCHAR(128)"},
    {"DATA", "Blob Sub_Type 0"},
};
constexpr Column cCOREKIKAKUDATA[] = {
    {"NAME", "VARCHAR(16)"},
    {"DATA", "Blob Sub_Type 0"},
};
constexpr Column cGENMITUGANSUIHIDATA[] = {
    {"PM", "VARCHAR(32)"},
    {"DATA", "Blob Sub_Type 0"},
};
constexpr Column cHINKANPRINTOFFSETDATA[] = {
    {"NAME", "VARCHAR(255)"},
    {"DATA", "VARCHAR(255)"},
    {"HOUKOU", "VARCHAR(255)"},
    {"X", "VARCHAR(8)"},
    {"Y", "VARCHAR(8)"},
};
constexpr UpgradeColumn uHINKANPRINTOFFSETDATA[] = {
    {"DATA", "255"},
    {"NAME", "255"},
    {"HOUKOU", "255"},
    {"X", "8"},
    {"Y", "8"},
};
constexpr Column cGENBAMITUDOSIKENTIKANNEW[] = {
    {"CODE", "VARCHAR(32)"},
    {"KOUJIMEI", "VARCHAR(128)"},
    {"KOUSYUMEI", "VARCHAR(128)"},
    {"KOUKUMEI", "VARCHAR(128)"},
    {"KUBUN", "VARCHAR(16)"},
    {"DATA", "Blob Sub_Type 0"},
    {"SOKUTEN", "Float"},
    {"KIKAKUTI", "VARCHAR(32)"},
    {"SUNAMITUDOHEIKIN", "VARCHAR(32)"},
    {"PMHEIKIN", "VARCHAR(32)"},
    {"SITUJUNHEIKIN", "VARCHAR(32)"},
    {"KANSOUHEIKIN", "VARCHAR(32)"},
    {"SIMEKATAMEHEIKIN", "VARCHAR(32)"},
};
constexpr Column cSUNASIMDATA[] = {
    {"TOUROKUMEI", "VARCHAR(64)"},
    {"DATA", "Blob Sub_Type 0"},
};
constexpr Column cTUTIKENTEINEW[] = {
    {"PM", "VARCHAR(32)"},
    {"DATA", "Blob Sub_Type 0"},
};
constexpr Column cGENMITUGANSUIHIDATANEW[] = {
    {"PM", "VARCHAR(32)"},
    {"DATA", "Blob Sub_Type 0"},
};
constexpr Column cGYOUSYA[] = {
    {"GYOUSYANAME", "VARCHAR(128)"},
};
constexpr Column cHOTBINHURUIWAKESIKENSOLO[] = {
    {"KOUJIID", "VARCHAR(16)"},
    {"KOUJIMEI", "VARCHAR(128)"},
    {"SIRYOUMEI", "VARCHAR(128)"},
    {"PRINTMEI", "VARCHAR(128)"},
    {"KUBUN", "VARCHAR(16)"},
    {"SIKENBI", "Timestamp"},
    {"DATA", "Blob Sub_Type 0"},
    {"RYUDOHEIKINTI", "VARCHAR(128)"},
    {"RYUDOKIKAKUMEI", "VARCHAR(128)"},
    {"F236", "VARCHAR(16)"},
    {"F75", "VARCHAR(16)"},
    {"DNO", "INTEGER"},
    {"BINNAME", "VARCHAR(64)"},
};
constexpr Column cHINKANTORIMATOME2[] = {
    {"CODE", "VARCHAR(32)"},
    {"KOUJIMEI", "VARCHAR(128)"},
    {"DATA", "Blob Sub_Type 0"},
};
constexpr Column cGOZAIS[] = {
    {"GNAME", "VARCHAR(128)"},
    {"HNO", "VARCHAR(128)"},
    {"S01", "VARCHAR(128)"},
    {"S02", "VARCHAR(128)"},
    {"S03", "VARCHAR(128)"},
    {"S04", "VARCHAR(128)"},
    {"S05", "VARCHAR(128)"},
    {"S06", "VARCHAR(128)"},
    {"S07", "VARCHAR(128)"},
    {"S08", "VARCHAR(128)"},
    {"S09", "VARCHAR(128)"},
    {"S10", "VARCHAR(128)"},
    {"S11", "VARCHAR(128)"},
    {"S12", "VARCHAR(128)"},
    {"S13", "VARCHAR(128)"},
    {"S14", "VARCHAR(128)"},
    {"S15", "VARCHAR(128)"},
    {"S16", "VARCHAR(128)"},
    {"S17", "VARCHAR(128)"},
    {"S18", "VARCHAR(128)"},
    {"S19", "VARCHAR(128)"},
    {"S20", "VARCHAR(128)"},
    {"RGA1", "Float"},
    {"RGF1", "Float"},
    {"RGK1", "Float"},
    {"RGA2", "Float"},
    {"RGF2", "Float"},
    {"RGK2", "Float"},
};
constexpr Column cMITUDOGOUSEIDATA[] = {
    {"KOUJIID", "VARCHAR(16)"},
    {"KOUJIMEI", "VARCHAR(128)"},
    {"SIRYOUMEI", "VARCHAR(128)"},
    {"PRINTMEI", "VARCHAR(128)"},
    {"SANTI", "VARCHAR(64)"},
    {"SIKENBI", "Timestamp"},
    {"DATA", "Blob Sub_Type 0"},
    {"SHIKENSYA", "VARCHAR(64)"},
};
constexpr Column cKIJYUNMITUDOSIKENSUBSE[] = {
    {"KOUJIID", "VARCHAR(16)"},
    {"KOUJIMEI", "VARCHAR(128)"},
    {"SIRYOUMEI", "VARCHAR(128)"},
    {"PRINTMEI", "VARCHAR(128)"},
    {"SIKENBI", "Timestamp"},
    {"KUBUN", "VARCHAR(16)"},
    {"DATA", "Blob Sub_Type 0"},
    {"MITUDOHEIKIN", "VARCHAR(128)"},
};
constexpr Column cSURIHERISIKEN[] = {
    {"KOUJIID", "VARCHAR(16)"},
    {"KOUJIMEI", "VARCHAR(128)"},
    {"SIRYOUMEI", "VARCHAR(128)"},
    {"PRINTMEI", "VARCHAR(128)"},
    {"SIKENBI", "Timestamp"},
    {"SIKENMAESIRYOUGOUKEI", "VARCHAR(16)"},
    {"SURIHERIGENRYOU", "VARCHAR(16)"},
    {"DATA", "Blob Sub_Type 0"},
};
constexpr Column cTANNIYOUSEKISITSURYOU[] = {
    {"KOUJIID", "VARCHAR(16)"},
    {"KOUJIMEI", "VARCHAR(128)"},
    {"SIRYOUMEI", "VARCHAR(128)"},
    {"PRINTMEI", "VARCHAR(128)"},
    {"SIKENBI", "Timestamp"},
    {"KOTUZAIKUBUN", "INTEGER"},
    {"ZEKKANMITUDO", "VARCHAR(16)"},
    {"KYUSUIRITU", "VARCHAR(16)"},
    {"YOUSEKIHEIKINTI", "VARCHAR(16)"},
    {"YOUSEKIHEIKINTISABUN", "VARCHAR(16)"},
    {"ZISSEKIRITUHEIKINTI", "VARCHAR(16)"},
    {"ZISSEKIRITUHEIKINTISABUN", "VARCHAR(16)"},
    {"DATA", "Blob Sub_Type 0"},
};
constexpr Column cKOTUZAIANTEISEI[] = {
    {"KOUJIID", "VARCHAR(16)"},
    {"KOUJIMEI", "VARCHAR(128)"},
    {"SIRYOUMEI", "VARCHAR(128)"},
    {"PRINTMEI", "VARCHAR(128)"},
    {"SIKENBI", "Timestamp"},
    {"KOTUZAIKUBUN", "INTEGER"},
    {"KOTUZAISONSITU", "VARCHAR(16)"},
    {"GANSEKISONSITU", "VARCHAR(16)"},
    {"SONSITUGOUKEI", "VARCHAR(16)"},
    {"SAIKOTUSONSITU", "VARCHAR(16)"},
    {"DATA", "Blob Sub_Type 0"},
};
constexpr Column cANTEISURIHERITANISIM[] = {
    {"ID", "INTEGER"},
    {"NAME", "VARCHAR(128)"},
    {"DATA", "Blob Sub_Type 0"},
};
constexpr Column cKAKUBINDATA[] = {
    {"NAME", "VARCHAR(128)"},
    {"DATA", "Blob Sub_Type 0"},
};
constexpr Column cKOKYAKU[] = {
    {"CODE", "VARCHAR(32)"},
    {"KOKYAKUMEI", "VARCHAR(128)"},
};
constexpr Column cINJIKOJI[] = {
    {"KNO", "VARCHAR(128)"},
    {"KOJIMEI", "VARCHAR(128)"},
    {"KOKYAKUCODE", "VARCHAR(128)"},
    {"SAKUSEIBI", "Timestamp"},
    {"NOUNYU", "VARCHAR(32)"},
};
constexpr Column cSD2[] = {
    {"ID", "INTEGER"},
    {"KNO", "VARCHAR(128)"},
    {"HNO", "VARCHAR(128)"},
    {"TM", "Timestamp"},
    {"SBN", "INTEGER"},
    {"BTS", "INTEGER"},
    {"TP", "VARCHAR(128)"},
};
constexpr Column cINJIV[] = {
    {"ID", "INTEGER"},
    {"DT", "Timestamp"},
    {"TM", "Timestamp"},
    {"BNO", "INTEGER"},
    {"S01", "VARCHAR(128)"},
    {"S02", "VARCHAR(128)"},
    {"S03", "VARCHAR(128)"},
    {"S04", "VARCHAR(128)"},
    {"S05", "VARCHAR(128)"},
    {"S06", "VARCHAR(128)"},
    {"S07", "VARCHAR(128)"},
    {"S08", "VARCHAR(128)"},
    {"S09", "VARCHAR(128)"},
    {"S10", "VARCHAR(128)"},
    {"S11", "VARCHAR(128)"},
    {"S12", "VARCHAR(128)"},
    {"S13", "VARCHAR(128)"},
    {"S14", "VARCHAR(128)"},
    {"S15", "VARCHAR(128)"},
    {"S16", "VARCHAR(128)"},
    {"S17", "VARCHAR(128)"},
    {"S18", "VARCHAR(128)"},
    {"S19", "VARCHAR(128)"},
    {"S20", "VARCHAR(128)"},
};
constexpr Column cINJIVA[] = {
    {"ID", "INTEGER"},
    {"DT", "Timestamp"},
    {"TM", "Timestamp"},
    {"BNO", "INTEGER"},
    {"S01", "VARCHAR(128)"},
    {"S02", "VARCHAR(128)"},
    {"S03", "VARCHAR(128)"},
    {"S04", "VARCHAR(128)"},
    {"S05", "VARCHAR(128)"},
    {"S06", "VARCHAR(128)"},
    {"S07", "VARCHAR(128)"},
    {"S08", "VARCHAR(128)"},
    {"S09", "VARCHAR(128)"},
    {"S10", "VARCHAR(128)"},
    {"S11", "VARCHAR(128)"},
    {"S12", "VARCHAR(128)"},
    {"S13", "VARCHAR(128)"},
    {"S14", "VARCHAR(128)"},
    {"S15", "VARCHAR(128)"},
    {"S16", "VARCHAR(128)"},
    {"S17", "VARCHAR(128)"},
    {"S18", "VARCHAR(128)"},
    {"S19", "VARCHAR(128)"},
    {"S20", "VARCHAR(128)"},
};
constexpr Column cINJIVB[] = {
    {"ID", "INTEGER"},
    {"DT", "Timestamp"},
    {"TM", "Timestamp"},
    {"BNO", "INTEGER"},
    {"S01", "VARCHAR(128)"},
    {"S02", "VARCHAR(128)"},
    {"S03", "VARCHAR(128)"},
    {"S04", "VARCHAR(128)"},
    {"S05", "VARCHAR(128)"},
    {"S06", "VARCHAR(128)"},
    {"S07", "VARCHAR(128)"},
    {"S08", "VARCHAR(128)"},
    {"S09", "VARCHAR(128)"},
    {"S10", "VARCHAR(128)"},
    {"S11", "VARCHAR(128)"},
    {"S12", "VARCHAR(128)"},
    {"S13", "VARCHAR(128)"},
    {"S14", "VARCHAR(128)"},
    {"S15", "VARCHAR(128)"},
    {"S16", "VARCHAR(128)"},
    {"S17", "VARCHAR(128)"},
    {"S18", "VARCHAR(128)"},
    {"S19", "VARCHAR(128)"},
    {"S20", "VARCHAR(128)"},
};
constexpr Column cHEITAN5[] = {
    {"KOUJICODE", "VARCHAR(32)"},
    {"KOUSYUMEI", "VARCHAR(128)"},
    {"SOKUTEIKI", "VARCHAR(64)"},
    {"DATA", "Blob Sub_Type 0"},
};
constexpr UpgradeColumn uHEITAN5[] = {
    {"KOUJICODE", "32"},
    {"KOUSYUMEI", "128"},
    {"SOKUTEIKI", "64"},
    {"DATA", "16"},
};

// Every table that MakeTable and FieldAnyMake know, the listed ones in slot order, then those never listed.
constexpr Table kQualityTables[] = {
    {"KOJI", cKOJI, uKOJI, 31},
    {"ASCYUSYUTUSIKEN", cASCYUSYUTUSIKEN, {}, 31},
    {"ASCYUSYUTUSIKENJH", cASCYUSYUTUSIKENJH, {}, 31},
    {"ASSINNYUDOSIKEN", cASSINNYUDOSIKEN, {}, 31},
    {"BAINDA", cBAINDA, {}, 31},
    {"COREMITUDOSIKEN", cCOREMITUDOSIKEN, uCOREMITUDOSIKEN, 31},
    {"CORESIM", cCORESIM, {}, 31},
    {"CORNKANNYUSIKEN", cCORNKANNYUSIKEN, {}, 31},
    {"DARESIKEN", cDARESIKEN, {}, 31},
    {"DEKIGATAHAED", cDEKIGATAHAED, {}, 33},
    {"DEKIGATAKIKAKU", cDEKIGATAKIKAKU, {}, 31},
    {"DEKIGATALINE", cDEKIGATALINE, {}, 31},
    {"EKISEISOSEISIKEN", cEKISEISOSEISIKEN, {}, 31},
    {"GENBATOUSUISIKEN", cGENBATOUSUISIKEN, {}, 31},
    {"GOUZAI", cGOUZAI, {}, 31},
    {"GOUZAITOUROKU", cGOUZAITOUROKU, {}, 31},
    {"HEIBANSAIKASIKEN", cHEIBANSAIKASIKEN, {}, 31},
    {"HINKANKUBUNMEI", cHINKANKUBUNMEI, {}, 31},
    {"HINKANSIM", cHINKANSIM, {}, 31},
    {"HOTBINHAIGORITU", cHOTBINHAIGORITU, {}, 31},
    {"HOTBINKANRI", cHOTBINKANRI, {}, 31},
    {"KANTABUROSIKEN", cKANTABUROSIKEN, {}, 31},
    {"KIJYUNMITUDOSIKEN", cKIJYUNMITUDOSIKEN, {}, 31},
    {"KIJYUNMITUDOSIKENSUB", cKIJYUNMITUDOSIKENSUB, {}, 31},
    {"KOTUZAIARAISIKEN", cKOTUZAIARAISIKEN, {}, 31},
    {"KOTUZAIHURUIWAKESIKEN", cKOTUZAIHURUIWAKESIKEN, {}, 31},
    {"KOTUZAIKEIJYOUSIKEN", cKOTUZAIKEIJYOUSIKEN, {}, 31},
    {"KOTUZAIMITUDOHIJYUSIKEN", cKOTUZAIMITUDOHIJYUSIKEN, {}, 31},
    {"KOTUZAINENDOKAIRYOUSIKEN", cKOTUZAINENDOKAIRYOUSIKEN, {}, 31},
    {"KOUKUMEI", cKOUKUMEI, uKOUKUMEI, 31},
    {"KOUSYUMEI", cKOUSYUMEI, {}, 31},
    {"KUBUN", cKUBUN, {}, 31},
    {"KYUASSUITEISINNYUDOSIKEN", cKYUASSUITEISINNYUDOSIKEN, {}, 31},
    {"KYUTAIRAKKASIKEN", cKYUTAIRAKKASIKEN, {}, 31},
    {"KYUTAIRAKKASIKENKIKAKUTI", cKYUTAIRAKKASIKENKIKAKUTI, {}, 31},
    {"MRSANTEIDOSIKEN", cMRSANTEIDOSIKEN, {}, 31},
    {"ONDOKANRI", cONDOKANRI, {}, 31},
    {"PLANT", cPLANT, {}, 31},
    {"ROMENKEIKAKU", cROMENKEIKAKU, {}, 31},
    {"RYUDOKIKAKU", cRYUDOKIKAKU, {}, 31},
    {"RYUDORANGE", cRYUDORANGE, {}, 31},
    {"SAIDAIMITUDOSIKEN", cSAIDAIMITUDOSIKEN, {}, 31},
    {"SIMEI", cSIMEI, {}, 31},
    {"SIRYOUMEIDB", cSIRYOUMEIDB, {}, 31},
    {"TANI", cTANI, {}, 31},
    {"TORIMATOME", cTORIMATOME, {}, 31},
    {"TUKIKATAMESIKEN", cTUKIKATAMESIKEN, {}, 31},
    {"CBRSIKEN", cCBRSIKEN, {}, 31},
    {"SYUSEICBRSIKEN", cSYUSEICBRSIKEN, {}, 31},
    {"KEIRYOUJIKIKIROKUHANTEISEIKA", cKEIRYOUJIKIKIROKUHANTEISEIKA, {}, 31},
    {"TUTIGANSUIHISIKEN", cTUTIGANSUIHISIKEN, {}, 31},
    {"KOBRANTTORIMATOME", cKOBRANTTORIMATOME, uKOBRANTTORIMATOME, 31},
    {"KUKAKUDEKIGATAHAED", cKUKAKUDEKIGATAHAED, {}, 31},
    {"KUKAKUDEKIGATALINE", cKUKAKUDEKIGATALINE, {}, 31},
    {"KUKAKUDEKIKIKAKU2", cKUKAKUDEKIKIKAKU2, {}, 31},
    {"KUKAKUDEKIKOUKU", cKUKAKUDEKIKOUKU, {}, 31},
    {"KUKAKUDEKIKOUMOKU", cKUKAKUDEKIKOUMOKU, {}, 31},
    {"KUKAKUDEKIROMEN", cKUKAKUDEKIROMEN, {}, 31},
    {"KUKAKUKIKAKU", cKUKAKUKIKAKU, {}, 31},
    {"ASKOTUZAISIKENITIRANHYOU", cASKOTUZAISIKENITIRANHYOU, {}, 31},
    {"ASSAISEIKOTUZAISIKENITIRANHYOU", cASSAISEIKOTUZAISIKENITIRANHYOU, {}, 31},
    {"SAIMOKU", cSAIMOKU, {}, 31},
    {"TUTIKENTEI", cTUTIKENTEI, {}, 31},
    {"GENBAMITUDOSIKENTIKAN", cGENBAMITUDOSIKENTIKAN, uGENBAMITUDOSIKENTIKAN, 31},
    {"GENBAMITUDOSIKENTUKI", cGENBAMITUDOSIKENTUKI, {}, 31},
    {"TUTIKENTEITUKI", cTUTIKENTEITUKI, {}, 31},
    {"GENBAMITUDOSIKENTUKISUNA", cGENBAMITUDOSIKENTUKISUNA, {}, 31},
    {"TUTIKENTEITUKISUNA", cTUTIKENTEITUKISUNA, {}, 31},
    {"HINKANTORIMATOME", cHINKANTORIMATOME, {}, 31},
    {"SIKENNARABI", cSIKENNARABI, {}, 31},
    {"GOUZAINARABI", cGOUZAINARABI, {}, 31},
    {"ZAIKENSHIZAI", cZAIKENSHIZAI, {}, 31},
    {"SIZAIINDEX", cSIZAIINDEX, {}, 31},
    {"KIKAKUINDEX", cKIKAKUINDEX, {}, 31},
    {"UKEOI", cUKEOI, {}, 31},
    {"HACYU", cHACYU, {}, 31},
    {"ZAIKEN5", cZAIKEN5, {}, 31},
    {"HOJITU09", cHOJITU09, uHOJITU09, 31},
    {"DEKIGATAKOUJI", cDEKIGATAKOUJI, {}, 31},
    {"ATSURETSUSIKEN", cATSURETSUSIKEN, {}, 31},
    {"TSDEKIGATAKIKAKU", cTSDEKIGATAKIKAKU, uTSDEKIGATAKIKAKU, 31},
    {"TSDEKIGATAHAED", cTSDEKIGATAHAED, uTSDEKIGATAHAED, 31},
    {"TSDEKIGATALINE", cTSDEKIGATALINE, {}, 31},
    {"TSDEKIGATACOLOR", cTSDEKIGATACOLOR, {}, 31},
    {"TSROMENKEIKAKU", cTSROMENKEIKAKU, uTSROMENKEIKAKU, 31},
    {"TSTORIMATOME", cTSTORIMATOME, uTSTORIMATOME, 31},
    {"BUNPUZUDEKI", cBUNPUZUDEKI, {}, 31},
    {"ONDOKANRISIM", cONDOKANRISIM, {}, 31},
    {"ONDOKIKAKUDATA", cONDOKIKAKUDATA, {}, 31},
    {"ENSHINASCYUSYUTUSIKENSIM", cENSHINASCYUSYUTUSIKENSIM, uENSHINASCYUSYUTUSIKENSIM, 31},
    {"ENSHINASCYUSYUTUSIKEN", cENSHINASCYUSYUTUSIKEN, uENSHINASCYUSYUTUSIKEN, 31},
    {"ENSHINASCYUSYUTUSIKENHURUISIM", cENSHINASCYUSYUTUSIKENHURUISIM, {}, 31},
    {"COREKIKAKUDATA", cCOREKIKAKUDATA, {}, 31},
    {"GENMITUGANSUIHIDATA", cGENMITUGANSUIHIDATA, {}, 31},
    {"HINKANPRINTOFFSETDATA", cHINKANPRINTOFFSETDATA, uHINKANPRINTOFFSETDATA, 31},
    {"GENBAMITUDOSIKENTIKANNEW", cGENBAMITUDOSIKENTIKANNEW, {}, 31},
    {"SUNASIMDATA", cSUNASIMDATA, {}, 31},
    {"TUTIKENTEINEW", cTUTIKENTEINEW, {}, 31},
    {"GENMITUGANSUIHIDATANEW", cGENMITUGANSUIHIDATANEW, {}, 31},
    {"GYOUSYA", cGYOUSYA, {}, 31},
    {"HOTBINHURUIWAKESIKENSOLO", cHOTBINHURUIWAKESIKENSOLO, {}, 31},
    {"HINKANTORIMATOME2", cHINKANTORIMATOME2, {}, 31},
    {"GOZAIS", cGOZAIS, {}, 31},
    {"MITUDOGOUSEIDATA", cMITUDOGOUSEIDATA, {}, 31},
    {"KIJYUNMITUDOSIKENSUBSE", cKIJYUNMITUDOSIKENSUBSE, {}, 31},
    {"SURIHERISIKEN", cSURIHERISIKEN, {}, 31},
    {"TANNIYOUSEKISITSURYOU", cTANNIYOUSEKISITSURYOU, {}, 31},
    {"KOTUZAIANTEISEI", cKOTUZAIANTEISEI, {}, 31},
    {"ANTEISURIHERITANISIM", cANTEISURIHERITANISIM, {}, 31},
    {"KAKUBINDATA", cKAKUBINDATA, {}, 31},
    {"KOKYAKU", cKOKYAKU, {}, 31},
    {"INJIKOJI", cINJIKOJI, {}, 31},
    {"SD2", cSD2, {}, 31},
    {"INJIV", cINJIV, {}, 31},
    {"INJIVA", cINJIVA, {}, 31},
    {"INJIVB", cINJIVB, {}, 31},
    {"HEITAN5", cHEITAN5, uHEITAN5, 31},
};

// The table list walked by the full checks: 151 slots, the empty ones without a table.
constexpr const char *kQualitySlots[] = {
    "KOJI", // 0
    "ASCYUSYUTUSIKEN", // 1
    "ASCYUSYUTUSIKENJH", // 2
    "ASSINNYUDOSIKEN", // 3
    "BAINDA", // 4
    "COREMITUDOSIKEN", // 5
    "CORESIM", // 6
    "CORNKANNYUSIKEN", // 7
    "DARESIKEN", // 8
    "DEKIGATAHAED", // 9
    "DEKIGATAKIKAKU", // 10
    "DEKIGATALINE", // 11
    "EKISEISOSEISIKEN", // 12
    "GENBATOUSUISIKEN", // 13
    "GOUZAI", // 14
    "GOUZAITOUROKU", // 15
    "HEIBANSAIKASIKEN", // 16
    "HINKANKUBUNMEI", // 17
    "HINKANSIM", // 18
    "HOTBINHAIGORITU", // 19
    "HOTBINKANRI", // 20
    "KANTABUROSIKEN", // 21
    "KIJYUNMITUDOSIKEN", // 22
    "KIJYUNMITUDOSIKENSUB", // 23
    "KOTUZAIARAISIKEN", // 24
    "KOTUZAIHURUIWAKESIKEN", // 25
    "KOTUZAIKEIJYOUSIKEN", // 26
    "KOTUZAIMITUDOHIJYUSIKEN", // 27
    "KOTUZAINENDOKAIRYOUSIKEN", // 28
    "KOUKUMEI", // 29
    "KOUSYUMEI", // 30
    "KUBUN", // 31
    "KYUASSUITEISINNYUDOSIKEN", // 32
    "KYUTAIRAKKASIKEN", // 33
    "KYUTAIRAKKASIKENKIKAKUTI", // 34
    "MRSANTEIDOSIKEN", // 35
    "ONDOKANRI", // 36
    "PLANT", // 37
    "ROMENKEIKAKU", // 38
    "RYUDOKIKAKU", // 39
    "RYUDORANGE", // 40
    "SAIDAIMITUDOSIKEN", // 41
    "SIMEI", // 42
    "SIRYOUMEIDB", // 43
    "TANI", // 44
    "TORIMATOME", // 45
    "TUKIKATAMESIKEN", // 46
    "CBRSIKEN", // 47
    "SYUSEICBRSIKEN", // 48
    "KEIRYOUJIKIKIROKUHANTEISEIKA", // 49
    "TUTIGANSUIHISIKEN", // 50
    "KOBRANTTORIMATOME", // 51
    "KUKAKUDEKIGATAHAED", // 52
    "KUKAKUDEKIGATALINE", // 53
    "", // 54
    "", // 55
    "", // 56
    "", // 57
    "KUKAKUDEKIKIKAKU2", // 58
    "KUKAKUDEKIKOUKU", // 59
    "KUKAKUDEKIKOUMOKU", // 60
    "KUKAKUDEKIROMEN", // 61
    "KUKAKUKIKAKU", // 62
    "ASKOTUZAISIKENITIRANHYOU", // 63
    "ASSAISEIKOTUZAISIKENITIRANHYOU", // 64
    "SAIMOKU", // 65
    "TUTIKENTEI", // 66
    "GENBAMITUDOSIKENTIKAN", // 67
    "GENBAMITUDOSIKENTUKI", // 68
    "TUTIKENTEITUKI", // 69
    "GENBAMITUDOSIKENTUKISUNA", // 70
    "TUTIKENTEITUKISUNA", // 71
    "HINKANTORIMATOME", // 72
    "SIKENNARABI", // 73
    "GOUZAINARABI", // 74
    "ZAIKENSHIZAI", // 75
    "SIZAIINDEX", // 76
    "KIKAKUINDEX", // 77
    "UKEOI", // 78
    "HACYU", // 79
    "ZAIKEN5", // 80
    "HOJITU09", // 81
    "DEKIGATAKOUJI", // 82
    "ATSURETSUSIKEN", // 83
    "TSDEKIGATAKIKAKU", // 84
    "TSDEKIGATAHAED", // 85
    "TSDEKIGATALINE", // 86
    "TSDEKIGATACOLOR", // 87
    "TSROMENKEIKAKU", // 88
    "TSTORIMATOME", // 89
    "BUNPUZUDEKI", // 90
    "ONDOKANRISIM", // 91
    "ONDOKIKAKUDATA", // 92
    "ENSHINASCYUSYUTUSIKENSIM", // 93
    "ENSHINASCYUSYUTUSIKEN", // 94
    "ENSHINASCYUSYUTUSIKENHURUISIM", // 95
    "COREKIKAKUDATA", // 96
    "GENMITUGANSUIHIDATA", // 97
    "HINKANPRINTOFFSETDATA", // 98
    "GENBAMITUDOSIKENTIKANNEW", // 99
    "SUNASIMDATA", // 100
    "TUTIKENTEINEW", // 101
    "GENMITUGANSUIHIDATANEW", // 102
    "GYOUSYA", // 103
    "HOTBINHURUIWAKESIKENSOLO", // 104
    "HINKANTORIMATOME2", // 105
    "GOZAIS", // 106
    "MITUDOGOUSEIDATA", // 107
    "KIJYUNMITUDOSIKENSUBSE", // 108
    "SURIHERISIKEN", // 109
    "TANNIYOUSEKISITSURYOU", // 110
    "KOTUZAIANTEISEI", // 111
    "ANTEISURIHERITANISIM", // 112
    "KAKUBINDATA", // 113
};

} // namespace

std::span<const Table> QualityTables() { return kQualityTables; }

QString QualityTableSlot(int i)
{
    if (i < 0 || i >= int(std::size(kQualitySlots)))
        return QString();
    return QString::fromLatin1(kQualitySlots[i]);
}

} // namespace schema
