#pragma once
#include "app/Graphics.h"
#include "app/Types.h"

class Game;
struct ActorRecord;

// The blast ring a killed enemy leaves behind, stripping marks from those it touches.
class BlastRing {
 public:
  explicit BlastRing(Game& game) : game_(game) {}
  Texture texture;
  RECT frames[6]{};          // one ring per mark combination, a 3 by 2 grid of 128-pixel cells
  Vector2 center{64, 64};

  void Load();
  void Release();
  // Ring scale by actor size: 0.25 small, 0.5 medium, 1.0 large; others unchanged.
  void ScaleForSize(ActorRecord& record);
  // While the ring plays: fade by 4 and grow by 1.28 pixels around a fixed centre each frame.
  void Update(ActorRecord& record);
  void Draw(ActorRecord& record);

 private:
  Game& game_;
};
