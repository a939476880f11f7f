#pragma once
// All records of the eight material registers, for code that embeds them (the mix design record).
#include "registers/records/AsfaltRecords.h"
#include "registers/records/GanryoRecords.h"
#include "registers/records/IsikoRecords.h"
#include "registers/records/KaisituzaiRecords.h"
#include "registers/records/SaiseikotuzaiRecords.h"
#include "registers/records/SinkotuzaiRecords.h"
#include "registers/records/TenkaZairyoRecords.h"
#include "registers/records/TenkazaiRecords.h"
