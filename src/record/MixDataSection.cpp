#include "record/MixDataSection.h"

#include "record/TIPData.h"

// The blocks of the section are not written or read yet: the section element stays empty and a read leaves the
// record as the earlier sections left it.
void HaigoDataSaveToXML(const TIPData &, QDomElement) {}

void HaigouDataLoadToXML(TIPData &, QDomElement) {}
