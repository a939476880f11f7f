#pragma once
#include <QDomElement>

struct TIPData;

// The material sections of the mix file. Every section holds the material's names, its 規格 values
// ("規格値") and one test ("試験値", first child "試験日"). The numbered kinds take the 0-based slot No; a slot
// outside the record's list is ignored. Writers add to the section element; readers set the fields their section
// carries and nothing else (the modifier's and additive material's item-name sets, the test records' Flg and the
// values the file does not hold keep what the record held).

void AsfaltSaveToXML(const TIPData &data, QDomElement ND);
void AsfaltLoadToXML(TIPData &data, QDomElement ND);

void kaishitsuzaiSaveToXML(const TIPData &data, QDomElement ND, int No);
void KaishitsuzaiLoadToXML(TIPData &data, QDomElement ND, int No);

void SaiseiTenkazaiSaveToXML(const TIPData &data, QDomElement ND);
void SaiseiTenkazaiLoadToXML(TIPData &data, QDomElement ND);

void TenkazairyouSaveToXML(const TIPData &data, QDomElement ND, int No);
// A "区分" text that is not empty and not an integer stops the reading with MixFileError.
void TenkazairyouLoadToXML(TIPData &data, QDomElement ND, int No);

void IshikoSaveToXML(const TIPData &data, QDomElement ND, int No);
void IShikoLoadToXML(TIPData &data, QDomElement ND, int No);

void GanryoSaveToXML(const TIPData &data, QDomElement ND, int No);
void GanryoLoadToXML(TIPData &data, QDomElement ND, int No);

void ShinkotsuzaiSaveToXML(const TIPData &data, QDomElement ND, int No);
void ShinkotuLoadToXML(TIPData &data, QDomElement ND, int No);

void RecycleSaveToXML(const TIPData &data, QDomElement ND, int No);
void SaiseikotsuzaiLoadToXML(TIPData &data, QDomElement ND, int No);
