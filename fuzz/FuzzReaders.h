#pragma once
// What every reader of outside data must do with any bytes at all: read them or refuse them with a
// reason, and keep its promises about what it read. Each check returns what went wrong, or "".
// The fuzz targets call them on every input; tests/platform/FuzzCorpusTest.cpp on the kept inputs.
#include <cstddef>
#include <cstdint>
#include <string>

std::string CheckDds(const uint8_t* data, size_t size);
// The first byte chooses the path: bit 0 the texture kind (sprite, opaque), bit 1 a DDS rather than
// a BMP; the rest is the picture file.
std::string CheckPicture(const uint8_t* data, size_t size);
std::string CheckSave(const uint8_t* data, size_t size);
std::string CheckReplay(const uint8_t* data, size_t size);
std::string CheckInputScript(const uint8_t* data, size_t size);
std::string CheckSettings(const uint8_t* data, size_t size);

// A fuzz target's body: a broken promise is a crash.
int RunCheck(std::string (*check)(const uint8_t*, size_t), const uint8_t* data, size_t size);
