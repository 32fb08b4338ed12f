#pragma once

class Game;

// Movement routines for enemy and boss bodies. Holds no data.
class MovePatterns {
 public:
  explicit MovePatterns(Game& game) : game_(game) {}

 private:
  [[maybe_unused]] Game& game_;
};
