#pragma once

class Game;

// Prepares a stage: director, banner, ship and the stage's two background pictures.
class StageSetup {
 public:
  explicit StageSetup(Game& game) : game_(game) {}
  void Release() {}
  void Run();

 private:
  Game& game_;
};
