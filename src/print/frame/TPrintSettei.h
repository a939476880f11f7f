#pragma once
#include <QObject>

#include "platform/ShortStr.h"

#pragma pack(push, 1)
// The print settings of the mix design prints, stored whole as the one row of table HAIGOUPRINT of the mix-design
// database: the page offsets in millimetres and the printer and font names (code page 932, cut at 63 bytes).
struct TIPrintSettei {
    double OFFX = 0; // to the right
    double OFFY = 0; // downwards
    platform::ShortStr<63> PtName;
    platform::ShortStr<63> FtName;
};
#pragma pack(pop)
static_assert(sizeof(TIPrintSettei) == 144, "the print settings row holds 144 bytes");

// Owner of the print settings row. Database errors pass to the caller as platform::DatabaseError.
class TPrintSettei : public QObject {
    Q_OBJECT
public:
    // Makes sure the mix-design database and its table HAIGOUPRINT (with all its columns) exist.
    explicit TPrintSettei(QObject *owner = nullptr);

    TIPrintSettei Data;

    // The offsets become 0; the names stay.
    void Clear();
    // Reads the stored row into Data (at most 144 bytes of it; a shorter blob fills only its part). No row leaves
    // Data unchanged.
    void GetData();
    // Stores Data as the one row: inserted when the table is empty, else written over every row.
    void PutData();
};
