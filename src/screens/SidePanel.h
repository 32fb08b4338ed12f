#pragma once
#include <cstdint>

#include "app/Graphics.h"

class Game;

// The frame around the play field, with lives, bombs, chain and stage lamps.
class SidePanel {
 public:
  explicit SidePanel(Game& game) : game_(game) {}
  int32_t chain = 0;
  int32_t chainShown = 0;
  int32_t bestChain = 0;
  int32_t chainTotal = 0;
  Texture frameTexture, sideTexture;

  void Load();
  void Reset();
  void Release();
  void Update();
  void Draw();

 private:
  Game& game_;
};
