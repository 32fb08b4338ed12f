#pragma once
#include <cstdint>

#include "world/Actor.h"

class Game;

// Every hit of the game: bodies, slash zones, shots and bullets; the chain's spread and detonation.
class Collider {
 public:
  explicit Collider(Game& game) : game_(game) {}
  void Release() {}
  void Detonate();

 private:
  [[maybe_unused]] Game& game_;
};
