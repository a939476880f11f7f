#pragma once
#include <QString>
#include <QStringList>
#include <array>

#include "platform/DateTime.h"

// Values of the summary sheet kept in the per-material files of the mix-data folder rather than in the mix design
// record: aggregate test values by test date (.Z06), the item names and units the user gave to the modifier and
// additive-material columns (.Kzkm, .tzkm) and the density 規格 of the recycling agent (.Z03).
//
// A material name becomes a file name only when it is a plain name (core IsValidDataFileName): a name with a
// separator or ".." is treated like a missing file, so no record can make the sheet read outside the folder. A
// missing file is no error; a file that is not readable XML, or lacks the expected root, counts as missing too.
namespace print {

// The path of Name + Ext in the mix-data folder; "" when Name cannot be a file name there.
QString SummaryMaterialPath(const QString &Name, const QString &Ext);

// The text of the test value Element ("軟石量", "粘土塊量", "細長扁平", "ロス減量", "安定性損失") of the last
// "試験値" entry of the new aggregate SSS whose test date (whole days) equals HHH; "" when the file, the entry or
// the element is missing.
QString GetSinkotuTestValue(const QString &SSS, platform::TDateTime HHH, const QString &Element);
QString GetNanseki(const QString &SSS, platform::TDateTime HHH);
QString GetNendokai(const QString &SSS, platform::TDateTime HHH);
QString GetHenpei(const QString &SSS, platform::TDateTime HHH);
QString GetLosGen(const QString &SSS, platform::TDateTime HHH);
QString GetAnteido(const QString &SSS, platform::TDateTime HHH);

// The four item names and units of a column group (index 0 is item 1).
struct KoumokuNames {
    std::array<QString, 4> names;
    std::array<QString, 4> units;
};
// Sets the modifier defaults ("粘度", "ｽﾁﾚﾝ", "pH", "凝固分"; units "", "％", "", "％"), then, when Name.Kzkm
// exists, reads "データ1".."データ4" ("-" when empty) and "データ単位1".."データ単位4".
void ReadKaishitsuKoumoku(KoumokuNames &K, const QString &Name);
// The same for the additive materials: defaults "α-ｾﾙﾛｰｽ含有量", "pH", "" with units "％", "", "" for items 1 to
// 3 (item 4 kept), file Name.tzkm.
void ReadTenkazairyouKoumoku(KoumokuNames &K, const QString &Name);

// The modifier item-name file SSS.Kzkm of the mix-data folder as a list: SSLA is cleared, then receives the texts of
// "データ1" to "データ4" (GetKaishitsuKoumokuData) or of "データ単位1" to "データ単位4" (…TaniData), exactly four
// entries with a missing or empty element as "". A missing or unreadable file, or a name that would leave the
// folder, leaves SSLA empty; a file whose root is not "項目" gives four empty entries.
void GetKaishitsuKoumokuData(const QString &SSS, QStringList &SSLA);
void GetKaishitsuKoumokuTaniData(const QString &SSS, QStringList &SSLA);

// "密度規格値2" under "規格値" of the recycling agent's file Name.Z03 when that file exists (empty when the element
// is missing); Default otherwise.
QString GetTenkazaiMitudoKikaku(const QString &Default, const QString &Name);
QString ReadTenkazaiMitudoKikaku(const QString &FileName);

} // namespace print
