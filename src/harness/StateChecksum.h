#pragma once
// A 64-bit fingerprint of the play state, for telling when a replayed game has left its recording.
#include <cstdint>
#include <cstring>

class Game;

// FNV-1a over the values fed in, one at a time: field by field, never raw struct bytes.
class StateHasher {
 public:
  void Byte(uint8_t b) {
    hash_ ^= b;
    hash_ *= 0x100000001b3ull;
  }
  void U32(uint32_t v) {
    for (int i = 0; i < 4; ++i) Byte(static_cast<uint8_t>(v >> (8 * i)));
  }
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
