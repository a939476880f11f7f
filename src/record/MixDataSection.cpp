#include "record/MixDataSection.h"

#include "platform/StoredText.h"
#include "record/MixDataBlocks.h"
#include "record/TIPData.h"

void HaigoDataSaveToXML(const TIPData &data, QDomElement Node)
{
    SaveBlendBlocks(data, Node);
    SaveDensityBlocks(data, Node);
    SaveMarshallBlocks(data, Node);
    SaveSiteMixBlocks(data, Node);
    SaveSheetBlocks(data, Node);
    SaveOptionBlocks(data, Node);
}

void HaigouDataLoadToXML(TIPData &data, QDomElement Node)
{
    // The texts are read as the file holds them; one its field cannot hold whole is said (ReadingStoredTexts).
    const platform::ReadingStoredTexts reading;
    LoadBlendBlocks(data, Node);
    LoadDensityBlocks(data, Node);
    LoadMarshallBlocks(data, Node);
    LoadSiteMixBlocks(data, Node);
    LoadSheetBlocks(data, Node);
    LoadOptionBlocks(data, Node);
}
