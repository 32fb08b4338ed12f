/*
 * Runs the settings check on each fuzz input and aborts on any broken promise.
 */
#include "FuzzReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return RunCheck(CheckSettings, data, size); }
