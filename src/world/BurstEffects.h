#pragma once
#include <cstdint>

#include "app/Graphics.h"

class Game;

// The player's and the enemies' explosions.
class BurstEffects {
 public:
  explicit BurstEffects(Game& game) : game_(game) {}
  uint8_t bossDying = 0;
  Texture robotTexture, enemyTexture;

  void Load();
  void Release();

 private:
  Game& game_;
};
