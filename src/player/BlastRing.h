#pragma once
#include "app/Graphics.h"

class Game;
struct ActorRecord;

// The blast ring a killed enemy leaves behind, stripping marks from those it touches.
class BlastRing {
 public:
  explicit BlastRing(Game& game) : game_(game) {}
  Texture texture;
  void Load();
  void Release();
  // Ring scale by actor size: 0.25 small, 0.5 medium, 1.0 large; others unchanged.
  void ScaleForSize(ActorRecord& record);
  void Update(ActorRecord& record);
  void Draw(ActorRecord& record);

 private:
  Game& game_;
};
