#include "AssetGen.h"
bool WriteSounds(const std::string&) { return true; }
