#pragma once
#include <QString>
#include <QStringList>

// Item-name sets: other names and units for the test items of a modifier (four items) or an additive material
// (three items) that differ from product to product. Five sets per kind, each one small XML file of the mix data
// folder: "改質剤項目設定n.Kzkm" / "添加材料項目設定n.tzkm" (n = 1..5), root 項目 with the children データ1..k (the
// names) and データ単位1..k (the units). The set name "Not" stands for the default names and has no file.

enum class KoumokuKind { Kaishitsu, Tenkazairyou };

// The most CP932 bytes of an item's name and of its unit: the name is a title of the register's test grid and of
// the main window's material grid, as long as a material's name in its register (32 bytes); the unit as long as a
// test value (16 bytes). A set file has no field of its own, so a set keeps these lengths where it is written
// (SaveKoumokuSet) and the item-name windows where the names are typed.
inline constexpr int kKoumokuNameBytes = 32;
inline constexpr int kKoumokuUnitBytes = 16;

// One set as the item-name windows edit it: k names and k units.
struct TKoumokuSet {
    QStringList names;
    QStringList units;
};

// The number of renamable items: 4 for modifiers, 3 for additive materials.
int KoumokuItemCount(KoumokuKind kind);
// The default names of the items, in order (the third additive item has none).
QStringList KoumokuDefaultNames(KoumokuKind kind);
// The name of set n (1..5): "改質剤項目設定n" / "添加材料項目設定n".
QString KoumokuSetName(KoumokuKind kind, int n);
// The file of a set name in the mix data folder.
QString KoumokuFilePath(KoumokuKind kind, const QString &setName);

// Reads set n into set (k names, k units; a missing child gives ""). False when the file does not exist; a file
// that cannot be read as XML or lacks the element 項目 reads as an empty set.
bool LoadKoumokuSet(KoumokuKind kind, int n, TKoumokuSet &set);
// Raises platform::StoredTextError, naming the item, when set n holds a name or a unit the set cannot hold (longer
// than kKoumokuNameBytes / kKoumokuUnitBytes, a control character, a character CP932 lacks).
void RequireKoumokuSet(KoumokuKind kind, int n, const TKoumokuSet &set);
// Writes set n: an existing file keeps its declaration and other content, its データi / データ単位i are replaced;
// a missing file is made new (UTF-16). A set RequireKoumokuSet refuses is refused before its file is written.
// Raises platform::XmlError when the file cannot be written.
void SaveKoumokuSet(KoumokuKind kind, int n, const TKoumokuSet &set);

// The new names of the set called setName (4 or 3 entries, in item order); empty when the set's file does not
// exist ("Not" included) or cannot be read.
QStringList GetKoumokuNames(KoumokuKind kind, const QString &setName);

// The default headings of the main window's material grid, from column 1 on, that "項目初期化" puts back:
// modifiers 8 ("産地" … "密度"), additive materials 7 ("産地" … "対As計量値" and an empty seventh).
QStringList KoumokuDefaultHeadings(KoumokuKind kind);
