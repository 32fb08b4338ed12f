#pragma once
#include <cstdint>

// The classic rand(): values 0..32767 from the common linear congruential generator, seed 1 until reseeded.
class Random {
 public:
  void Seed(uint32_t seed) { state_ = seed; }
  int Next() {
    state_ = state_ * 1103515245u + 12345u;
    return static_cast<int>((state_ / 65536u) % 32768u);
  }
  uint32_t State() const { return state_; }

 private:
  uint32_t state_ = 1;
};
