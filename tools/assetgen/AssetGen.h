#pragma once
#include <string>

// Writes every picture under OUT/Gra/. Returns false (with a message on stderr) on failure.
bool WritePictures(const std::string& outDir);
// Writes every music piece and effect under OUT/Sound/.
bool WriteSounds(const std::string& outDir);
// Draws every picture with its cells outlined and labelled, into one PNG for review.
bool WriteContactSheet(const std::string& pngPath);
