#pragma once
// A 64-bit fingerprint of the play state, for telling when a replayed game has left its recording.
#include <cstdint>
#include <cstring>

class Game;

// A 64-bit multiply-and-fold hash over the values fed in, one word at a time: field by field, never
// raw struct bytes (padding holds anything).
class StateHasher {
 public:
  void U32(uint32_t v) {
    hash_ = (hash_ ^ v) * 0x9e3779b97f4a7c15ull;
    hash_ ^= hash_ >> 29;
  }
  void Byte(uint8_t b) { U32(b); }
  void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
  void F32(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    U32(bits);
  }
  uint64_t Value() const { return hash_; }

 private:
  uint64_t hash_ = 0xcbf29ce484222325ull;
};

// Positions, counters, bullet pools, bosses, score, chain, the random generator and the scene.
// Reads the game only.
uint64_t StateChecksum(const Game& game);
