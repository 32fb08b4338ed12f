#pragma once
// The records every actor shares: the player, each enemy type and each boss.
#include <cstdint>

#include "app/Graphics.h"
#include "app/Types.h"

// The header of every enemy group, every boss and the player.
struct ActorSheet {
  Texture texture;
  RECT bodyRect;
  RECT bulletRect;
  Vector2 bodyCenter;
  Vector2 bulletCenter;
};

// One actor body.
struct ActorRecord {
  int32_t size;
  int32_t hp;
  Vector2 pos;
  Vector2 vel;
  float speed;
  float angle;
  uint8_t alive;
  int32_t markCount;
  uint8_t markA, markB, markC;
  int32_t shotSlot;
  int32_t fireCooldown;
  uint8_t blasting;
  int32_t blastAlpha;
  Vector2 blastPos;
  int32_t blastFrame;
  Vector2 blastScale;
  uint8_t locked;
  int32_t lockFrame;
  uint8_t exploding;
  int32_t burstFrame;
  int32_t burstTimer;
  uint32_t tint;
  float headingDeg;
  float fireSpinDeg;
};

// One bullet or player shot.
struct BulletRecord {
  Vector2 pos;
  Vector2 vel;
  float speed;
  float angle;
  uint8_t active;
  int32_t bulletHeading;
  int32_t bulletAge;
};
