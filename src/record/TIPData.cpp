// Compiles the record headers on their own, so that their size checks run with the library.
#include "record/TIPData.h"
