#pragma once
#include <QDomElement>

struct TIPData;

// The 規格 and plant sections of the mix file: "粒度規格" (MainRyudo), "混合物規格" (KonGouKikaku) and
// "プラント情報" (Plant). Each writer adds its children to the section element; each reader sets the fields its
// section carries and nothing else. No messages; a missing value element reads as the empty text.

void RyudoKikakuSaveToXML(const TIPData &data, QDomElement ND);
void RyudoKikakuLoadToXML(TIPData &data, QDomElement ND);

void KongouKikakuSaveToXML(const TIPData &data, QDomElement ND);
// KIkakuti3 is not in the file and keeps its value.
void KongouKikakuLoadToXML(TIPData &data, QDomElement ND);

void PlantSaveToXML(const TIPData &data, QDomElement ND);
// Cyokin is not in the file and keeps its value.
void PlantLoadToXML(TIPData &data, QDomElement ND);
