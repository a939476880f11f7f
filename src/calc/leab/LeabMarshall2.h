#pragma once
#include <QString>

struct TIMrsLEAB2;

// The computation of the second LEAB Marshall method on the record IMrsLEAB2: five series of one mixture compacted
// at temperatures falling by 10 ℃, each compared with the plant actual density (compaction degree). A series is
// computed exactly as a block of the first method (LeabKeisan); what is the second method's own lives here.
//
// No widgets: the second LEAB window, its simulation and its sheets compute through these functions.

// The spreading temperature of a mixing temperature text: each bound lowered by 10 in the shortest general form
// ("160_170" → "150_160", "165" → "155", "_170" → "_160", "142.5" → "132.5"); an empty text stays empty.
QString LeabShikiNarashi(const QString &kongouOndo);

// The mixing temperature of the mix file GName: the asphalt's after-mixing viscosity temperature when it has one,
// else the new asphalt's; empty when neither (or the file) is there.
QString GetKongouOndo(const QString &GName);
// The spreading temperature of the mix file GName: LeabShikiNarashi of GetKongouOndo.
QString GetShikiNarashiOndo(const QString &GName);

// The series temperature text of series i for a maximum temperature: ondo − 10·i in the shortest general form.
QString LeabSeriesOndo(double ondo, int i);

// Keeps the maximum-temperature text in IOndoMax and, when ondo > 0 and the first series has no temperature yet,
// gives the five series ondo, ondo − 10, … ondo − 40. Typed temperatures are never overwritten.
void LeabSetOndo2(TIMrsLEAB2 &m, const QString &ondoMaxText, double ondo);

// The five series in place with the ring factor keisu (LeabKeisan on each). Returns the first series' reason,
// prefixed "ＬＥＡＢ1：" …, else why the plant actual density entered cannot be (LeabPlantDensityImpossible);
// empty when every figure could be written.
QString LeabShikenSeries2(TIMrsLEAB2 &m, double keisu);

// The results table of the record from its series: per series its temperature, compaction degree against
// IPlantMitsudo (empty without a positive plant density), mean density, air voids, saturation, mean stability and
// mean flow; the standard row IMrsKekkaSyosai2 takes the compaction band of IShimekatameMokuhyo (element 1), the
// stability (5) and flow (6) standards given; its other elements stay as they are.
void LeabKekka2(TIMrsLEAB2 &m, const QString &anteido, const QString &fllow);

// Whether a specimen thickness is acceptable (shown white): empty, or strictly between 6.21 and 6.49 cm.
bool LeabAtsusaOk(const QString &thickness);
