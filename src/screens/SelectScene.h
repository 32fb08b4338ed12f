#pragma once
#include <cstdint>

#include "app/Graphics.h"

class Game;

// Ship type and play style.
class SelectScene {
 public:
  explicit SelectScene(Game& game) : game_(game) {}
  int32_t shipType = 0;
  int32_t playStyle = 0;
  Texture sheetTexture, backTexture;

  void Load();
  void Reset();
  void Release();
  void Frame();

 private:
  Game& game_;
};
