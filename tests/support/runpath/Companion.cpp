// The companion library of RunpathLoader: found only through the loader's RUNPATH.
extern "C" __attribute__((visibility("default"))) int kobrant_runpath_companion() { return 42; }
