#pragma once
#include <span>

#include "core/schema/SchemaTable.h"

namespace schema {

// The 18 tables of the mix-design database "HAIGOUQX09.FDB".
std::span<const Table> HaigouTables();

// The table of slot i of the mix-design table list (0 to 150); "" for an empty slot and any i outside the list.
// MRSSIMLEAB stands in no slot.
QString HaigouTableSlot(int i);

} // namespace schema
