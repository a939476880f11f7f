// One include, compiled against one library by the layering check (CheckLayering.cmake); the header comes from the
// probe's table in Probes.cmake.
#include KOBRANT_PROBE_HEADER
