#pragma once
#include "app/Graphics.h"

class Game;

// The blast ring a killed enemy leaves behind, stripping marks from those it touches.
class BlastRing {
 public:
  explicit BlastRing(Game& game) : game_(game) {}
  Texture texture;
  void Load();
  void Release();

 private:
  Game& game_;
};
