#pragma once
#include <cstdint>

#include "world/Actor.h"

class Game;

// The player's ship, its two sword options, shots, bomb and gauges.
class Player {
 public:
  explicit Player(Game& game) : game_(game) { body.alive = 1; }

  ActorSheet sheet{};
  float moveTable[16]{};  // eight x steps, then eight y steps: right, down-right, down, ... up-right
  Texture bitTexture, bit2Texture;
  uint8_t shipType = 0;
  uint8_t playStyle = 0;
  ActorRecord body{};
  BulletRecord shotsA[10][3]{};
  BulletRecord shotsB[10][2]{};
  int32_t invulnTimer = 0;
  int32_t blinkAlpha = 255;
  float frameX = 64, frameY = 0;
  RECT bitFrames[26]{};
  int32_t leftBitFrame = 0, rightBitFrame = 0;
  int32_t bankTimer = 0;
  int32_t flashAlpha = 255;
  uint8_t bulletCancel = 0;
  int32_t slashDelay = 0;
  uint8_t slashSide = 1;
  int32_t comboStep = 0;
  uint8_t leftQueued = 0, rightQueued = 0;
  int32_t slashCooldown = 0;
  int32_t power = 0;
  float chainGauge = 0;
  Texture gaugeTexture;
  RECT gaugeRects[4]{};
  Vector2 gaugePos{0, 0};
  Vector2 pipPos[10]{};
  uint8_t trance = 0;
  int32_t tranceTimer = 0;
  float slashEnergy = 120;
  int32_t bombs = 0;
  int32_t lives = 0;
  uint8_t charging = 0;
  int32_t clearState = 0;  // 0 playing, 1 steering to the exit point, 2 flying off upward
  uint8_t exhausted = 0;
  int32_t exhaustTimer = 0;
  uint8_t noLivesLeft = 0;
  int32_t jetFrame = 0;
  RECT jetRects[3]{};
  int32_t jetTimer = 0;

  // Directions in moveTable order.
  enum Direction { Right, DownRight, Down, DownLeft, Left, UpLeft, Up, UpRight };

  void Load();
  void Release();
  void NewGame();
  void Reset();
  void ComputeMoveTable();
  void Update();
  void Move();
  void UpdateJet();
  void Draw();

  // Weapons: shots, slash and bomb.
  void UpdateShots();
  void DrawShots();
  void BombStep();
  void SlashStep();
  // Pays for one cut: energy, a short lock-out and the sound.
  void Slash();
  void DrawBombFlash();
  // Power, chain and charge, and their gauges on the play field.
  void PowerStep();
  void ChainGaugeStep();
  void ChargeStep();
  void DrawHud();

  // Shots in flight, for the frame trace.
  int32_t ShotsInFlight() const;

 private:
  void Step(Direction d);
  void SetBodyRect();
  Game& game_;
};
