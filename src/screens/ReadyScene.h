#pragma once
#include <cstdint>

#include "app/Graphics.h"

class Game;

// The stage-start banner.
class ReadyScene {
 public:
  explicit ReadyScene(Game& game) : game_(game) {}
  uint8_t active = 0;
  Texture texture;

  void Load();
  void Reset();
  void Release();
  void Update();
  void Draw();

 private:
  Game& game_;
};
