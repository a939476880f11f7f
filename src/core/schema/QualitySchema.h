#pragma once
#include <span>

#include "core/schema/SchemaTable.h"

namespace schema {

// The 117 tables of the quality-control database "QX09.FDB".
std::span<const Table> QualityTables();

// The table of slot i of the table list that the full checks walk (0 to 150); "" for an empty slot and for any i
// outside the list. Seven tables (KOKYAKU, INJIKOJI, SD2, INJIV, INJIVA, INJIVB, HEITAN5) stand in no slot.
QString QualityTableSlot(int i);

} // namespace schema
