#pragma once
// The game's sixteen effects, synthesised from oscillators and noise.
#include <cstdint>
#include <string>
#include <vector>

namespace snd {

constexpr int kEffectRate = 44100;

struct Effect {
  std::string id;  // file stem under Sound/
  std::vector<int16_t> samples;  // mono, kEffectRate
  bool loops = false;
};

std::vector<Effect> MakeEffects();

}  // namespace snd
