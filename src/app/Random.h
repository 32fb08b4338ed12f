#pragma once
#include <cstdint>

// The classic rand() of the Windows C runtime: values 0..32767 from its linear congruential
// generator, seed 1 until reseeded.
class Random {
 public:
  void Seed(uint32_t seed) { state_ = seed; }
  int Next() {
    state_ = state_ * 214013u + 2531011u;
    return static_cast<int>((state_ >> 16) & 0x7FFFu);
  }
  uint32_t State() const { return state_; }

 private:
  uint32_t state_ = 1;
};
