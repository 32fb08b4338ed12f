#include "AssetGen.h"
bool WritePictures(const std::string&) { return true; }
bool WriteContactSheet(const std::string&) { return true; }
