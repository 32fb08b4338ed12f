#pragma once
// The one context: every object of the game, made together and reached through each other here.
#include <cstdint>
#include <vector>

#include "KeySound.h"
#include "app/Graphics.h"
#include "app/Random.h"
#include "app/SceneManager.h"
#include "bosses/Boss.h"
#include "player/BlastRing.h"
#include "player/LockMarker.h"
#include "player/Player.h"
#include "records/RankingScene.h"
#include "records/ResultScene.h"
#include "records/StaffRollScene.h"
#include "screens/ReadyScene.h"
#include "screens/SelectScene.h"
#include "screens/SidePanel.h"
#include "screens/TitleScene.h"
#include "world/BurstEffects.h"
#include "world/Collider.h"
#include "world/GameWorld.h"
#include "world/StageDirector.h"
#include "world/StageSetup.h"

// What one frame hands to the platform: the draws in call order and the sound requests.
struct FrameOutput {
  std::vector<DrawCmd> draws;
  std::vector<SoundCommand> sounds;
  bool quit = false;  // the game asked to end the program (the title's last menu item)
};

class Game {
 public:
  // `textures` and `sounds` may be null: pictures then stay empty and nothing sounds.
  explicit Game(TextureLoader* textures = nullptr);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  TextureLoader* textures;
  FrameOutput out;
  InputSnapshot input;   // this frame's keyboard and controller, filled by the platform or a script
  uint32_t clockMs = 0;  // this frame's millisecond clock, the one reading the game may take

  KeySound keySound;
  SceneManager sceneManager;
  // The scene and world objects, in creation order.
  TitleScene titleScene;
  StageDirector stageDirector;
  BlastRing blastRing;
  GameWorld gameWorld;
  Collider collider;
  LockMarker lockMarker;
  BurstEffects burstEffects;
  SelectScene selectScene;
  ResultScene resultScene;
  SidePanel sidePanel;
  StageSetup stageSetup;
  ReadyScene readyScene;
  RankingScene rankingScene;
  StaffRollScene staffRollScene;
  // The actor roster; GameWorld re-initialises it at every load.
  Player player;
  Boss bosses[5];
  Random random;

  // Start-up: load every object's pictures (the scene manager's LoadAll).
  void Load();
  // One frame: poll, shortcut keys, the current scene's updates and draws.
  void RunFrame();
  // Release everything in the order the objects were made.
  void Release();

 private:
  bool released_ = false;
};
