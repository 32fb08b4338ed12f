#pragma once
#include <cstdint>

#include "world/Actor.h"

// The common shape of the five bosses: body, phase cycle and enraged mode.
struct Boss {
  ActorSheet sheet{};
  uint8_t enraged = 0;
  int32_t phaseTimer = 0;
  ActorRecord body{};
};
