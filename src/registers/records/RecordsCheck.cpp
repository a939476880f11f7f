// Compiles every record header on its own, so that their size checks run with the library.
#include "registers/records/MaterialRecords.h"
