#pragma once
#include <cstdint>

#include "app/Graphics.h"

class Game;

// The staff roll after the last stage.
class StaffRollScene {
 public:
  explicit StaffRollScene(Game& game) : game_(game) {}
  Texture texture;

  void Load();
  void Reset();
  void Release();
  void Update();
  void Draw();

 private:
  Game& game_;
};
