#include "FuzzReaders.h"

// FUZZ_CHECK: the check of this target, set for each one in CMakeLists.txt.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return RunCheck(FUZZ_CHECK, data, size); }
