#pragma once
// The one context: every object of the game, made together and reached through each other here.
#include <cstdint>
#include <vector>

#include "KeySound.h"
#include "app/Graphics.h"
#include "app/Random.h"
#include "app/SceneManager.h"
#include "bosses/Boss.h"
#include "enemies/EnemyGroup.h"
#include "enemies/FirePatterns.h"
#include "enemies/MovePatterns.h"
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
#include "world/ActorCommon.h"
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
  // Comfort: softer hit tints, a slower blink, a dimmer bomb flash. Changes only what is drawn.
  bool reducedFlashing = false;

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
  FirePatterns firePatterns{*this};
  MovePatterns movePatterns{*this};
  ActorCommon actorCommon{*this};
  SmallEnemy01 smallEnemy01{*this};
  SmallEnemy02 smallEnemy02{*this};
  SmallEnemy03 smallEnemy03{*this};
  SmallEnemy04 smallEnemy04{*this};
  SmallEnemy05 smallEnemy05{*this};
  SmallEnemy06 smallEnemy06{*this};
  SmallEnemy07 smallEnemy07{*this};
  SmallEnemy08 smallEnemy08{*this};
  SmallEnemy09 smallEnemy09{*this};
  SmallEnemy10 smallEnemy10{*this};
  SmallEnemy11 smallEnemy11{*this};
  SmallEnemy12 smallEnemy12{*this};
  SmallEnemy13 smallEnemy13{*this};
  SmallEnemy14 smallEnemy14{*this};
  SmallEnemy15 smallEnemy15{*this};
  SmallEnemy16 smallEnemy16{*this};
  SmallEnemy17 smallEnemy17{*this};
  SmallEnemy18 smallEnemy18{*this};
  SmallEnemy19 smallEnemy19{*this};
  SmallEnemy20 smallEnemy20{*this};
  SmallEnemy21 smallEnemy21{*this};
  SmallEnemy22 smallEnemy22{*this};
  SmallEnemy23 smallEnemy23{*this};
  SmallEnemy24 smallEnemy24{*this};
  SmallEnemy25 smallEnemy25{*this};
  MediumEnemy01 mediumEnemy01{*this};
  MediumEnemy02 mediumEnemy02{*this};
  MediumEnemy03 mediumEnemy03{*this};
  MediumEnemy04 mediumEnemy04{*this};
  MediumEnemy05 mediumEnemy05{*this};
  MediumEnemy06 mediumEnemy06{*this};
  MediumEnemy07 mediumEnemy07{*this};
  MediumEnemy08 mediumEnemy08{*this};
  MediumEnemy09 mediumEnemy09{*this};
  MediumEnemy10 mediumEnemy10{*this};
  MediumEnemy11 mediumEnemy11{*this};
  MediumEnemy12 mediumEnemy12{*this};
  MediumEnemy13 mediumEnemy13{*this};
  MediumEnemy14 mediumEnemy14{*this};
  MediumEnemy15 mediumEnemy15{*this};
  LargeEnemy01 largeEnemy01{*this};
  LargeEnemy02 largeEnemy02{*this};
  LargeEnemy03 largeEnemy03{*this};
  LargeEnemy04 largeEnemy04{*this};
  LargeEnemy05 largeEnemy05{*this};
  Boss1 boss1{*this};
  Boss2 boss2{*this};
  Boss3 boss3{*this};
  Boss4 boss4{*this};
  Boss5 boss5{*this};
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
