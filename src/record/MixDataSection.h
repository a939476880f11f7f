#pragma once
#include <QDomElement>

struct TIPData;

// The section "配合データ" of the mix file: the design and test results (target gradation, blend ratios, densities,
// Marshall test and charts, hot-bin and site mix, sheet blocks, performance tests, print selection and options).
// The mix file writer calls HaigoDataSaveToXML with the section element just added under the root; the reader
// calls HaigouDataLoadToXML after all material sections, with the section element of the file, or with an empty
// element when the file has none.
void HaigoDataSaveToXML(const TIPData &data, QDomElement Node);
void HaigouDataLoadToXML(TIPData &data, QDomElement Node);
