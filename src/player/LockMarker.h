#pragma once
#include "app/Graphics.h"

class Game;
struct ActorRecord;

// The lock-on marker over an enemy left without marks.
class LockMarker {
 public:
  explicit LockMarker(Game& game) : game_(game) {}
  Texture texture;
  void Load();
  void Release();
  void Draw(ActorRecord& record);

 private:
  Game& game_;
};
