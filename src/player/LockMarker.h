#pragma once
#include "app/Graphics.h"
#include "app/Types.h"

class Game;
struct ActorRecord;

// The lock-on marker over an enemy left with one mark or none.
class LockMarker {
 public:
  explicit LockMarker(Game& game) : game_(game) {}
  Texture texture;
  RECT frames[2]{};        // 0: no mark left (ready to detonate), 1: one mark left
  Vector2 scale{1, 1};     // the scale of the last marker drawn

  void Load();
  void Release();
  void Draw(ActorRecord& record);

 private:
  Game& game_;
};
