#pragma once
#include <cstdint>

#include "app/Graphics.h"

class Game;

// The logo, the title picture and its three-item menu.
class TitleScene {
 public:
  explicit TitleScene(Game& game) : game_(game) {}
  int32_t phase = 0;
  int32_t cursor = 0;
  int32_t inputLock = 0;
  Texture logoTexture, titleTexture, backTexture;

  void Load();
  void Reset();
  void Release();
  void Frame();

 private:
  Game& game_;
};
