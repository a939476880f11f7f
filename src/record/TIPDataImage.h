#pragma once
#include <QByteArray>

struct TIPData;

// The record image of the mix design record as the database copy stores it: the 120,184 bytes of TIPData in field
// order. The slots of the variable-length texts (IPrintSettei and the graph point lists of IMrsLEAB2) hold only
// handles of this process, so an image carries them as zero and loading an image never touches them: the texts
// of the record stay as they were.

// The image of the record, the variable-length text slots zero.
QByteArray TIPDataImage(const TIPData &data);

// Lays an image over the record: the first bytes of a shorter image replace the record's first bytes, the rest
// stays; bytes beyond the record's size are ignored; the variable-length texts keep their values; the flags keep
// the bytes of the image, whatever they are (platform::StoredFlag). Returns whether the image had exactly the record's size.
bool LoadTIPDataImage(TIPData &data, const QByteArray &image);
