#pragma once
#include <cstdint>

class Game;

// Which screen the game is on. 3 is unused: a frame in it only clears the screen.
enum class SceneType : int32_t {
  Title = 0,
  Select = 1,
  Game = 2,  // a stage in play, with its banner, tally, pause, continue and game over
  Ranking = 4,
  NameEntry = 5,
  StaffRoll = 6,
};

// Holds the current scene, runs the shortcut keys and dispatches each frame's work.
class SceneManager {
 public:
  explicit SceneManager(Game& game) : game_(game) {}
  SceneType type = SceneType::Title;
  bool sprite = false;  // the one sprite drawer exists (made by LoadAll)

  bool LoadAll();
  void Frame();
  void ResetToTitle();
  void ShortcutKeys();
  void Release();

 private:
  void GameSteps();
  Game& game_;
};
