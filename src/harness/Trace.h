#pragma once
// The frame trace: one JSON object per frame, written after the frame ran.
#include <cstdint>
#include <string>

class Game;

// The trace line of the frame that just ran (no newline).
std::string TraceLine(const Game& game, int64_t frame);
