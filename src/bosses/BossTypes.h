#pragma once
// The five bosses' constants: looks, hit points, entry, schedule, pools and hit boxes.
#include <array>
#include <cstdint>

#include "app/Types.h"

// One attack pattern's bullet pool.
struct BossPoolInfo {
  int32_t dims[3];  // the pool's shape, outermost first; unused dimensions are 1
  float speed;      // every bullet's speed, set by Load or (speedsAtSpawn) by Spawn
  float spin;       // radians added to a bullet's angle per frame in flight; 0 for pools that keep theirs
  int32_t hitSize;  // the bullet's side for the hit test
  RECT rect;
  Vector2 center;
};

// Offsets from the boss's position: x from, x to, y from, y to.
struct BossHitBox {
  int32_t x1, x2, y1, y2;
};

struct BossInfo {
  const char* name;
  int32_t stage;
  RECT bodyRect;
  Vector2 bodyCenter;
  int32_t hp;
  float speed;
  int32_t bulletSlots;
  Vector2 spawnPos;
  int32_t enragedBelow;
  uint8_t singleSchedule;  // one pattern at a time instead of overlapping pairs
  uint8_t speedsAtSpawn;   // pool speeds restored by every Spawn, not only by Load
  RECT bulletRect;
  Vector2 bulletCenter;
  BossPoolInfo pools[4];
  int32_t hitBoxCount;
  BossHitBox hitBoxes[10];
};

constexpr int32_t PoolSize(const BossPoolInfo& p) { return p.dims[0] * p.dims[1] * p.dims[2]; }

namespace boss_table {

constexpr RECT Rc(int32_t l, int32_t t, int32_t r, int32_t b) { return MakeRect(l, t, r, b); }
constexpr Vector2 kC8(8.0f, 8.0f);
constexpr float kSpin = 0.348f;
constexpr BossPoolInfo Pool(int32_t d0, int32_t d1, int32_t d2, float speed, float spin, int32_t hit, RECT rect,
                            Vector2 center = kC8) {
  return BossPoolInfo{{d0, d1, d2}, speed, spin, hit, rect, center};
}
constexpr RECT kRed = Rc(0, 300, 16, 316);

inline constexpr std::array<BossInfo, 5> kBosses = {{
    {"Boss1", 1, Rc(0, 0, 300, 300), Vector2(150, 150), 2000, 2.0f, 3, Vector2(170, -300), 500, 0, 0, kRed, kC8,
     {Pool(3, 3, 3, 1.5f, kSpin, 16, kRed), Pool(40, 4, 1, 3.0f, kSpin, 16, Rc(0, 316, 16, 332)),
      Pool(40, 1, 1, 5.0f, kSpin, 16, Rc(0, 332, 16, 348)), Pool(20, 1, 1, 5.0f, kSpin, 16, kRed)},
     8,
     {{56, 80, 207, 268}, {130, 164, 208, 268}, {210, 238, 208, 268}, {56, 238, 67, 206}, {24, 56, 67, 100},
      {38, 56, 101, 160}, {238, 270, 67, 100}, {238, 270, 101, 160}}},
    {"Boss2", 2, Rc(300, 0, 600, 300), Vector2(150, 150), 2000, 2.0f, 4, Vector2(170, -300), 500, 0, 0,
     Rc(16, 300, 32, 316), kC8,
     {Pool(4, 4, 8, 1.5f, 0, 16, Rc(16, 300, 32, 316)), Pool(40, 4, 1, 3.0f, 0, 16, Rc(16, 300, 32, 316)),
      Pool(40, 1, 1, 5.0f, 0, 16, Rc(32, 300, 48, 316)), Pool(8, 12, 1, 3.0f, 0, 16, Rc(16, 300, 32, 316))},
     5,
     {{70, 115, 55, 280}, {190, 235, 55, 280}, {20, 70, 55, 205}, {235, 280, 55, 205}, {115, 190, 0, 180}}},
    {"Boss3", 3, Rc(600, 0, 900, 300), Vector2(150, 150), 2000, 3.0f, 30, Vector2(170, -300), 500, 0, 1, kRed, kC8,
     {Pool(30, 4, 1, 2.0f, kSpin, 16, kRed), Pool(40, 4, 1, 3.0f, kSpin, 16, kRed),
      Pool(40, 1, 1, 5.0f, kSpin, 16, kRed), Pool(15, 12, 1, 1.0f, kSpin, 16, kRed)},
     10,
     {{148, 150, 50, 300}, {10, 40, 210, 235}, {260, 286, 210, 235}, {40, 72, 175, 210}, {220, 260, 175, 210},
      {70, 220, 50, 180}, {0, 70, 105, 115}, {20, 70, 20, 65}, {220, 300, 105, 115}, {220, 260, 20, 65}}},
    // Its body cell follows the ship type and its heading (see Boss::Spawn and Boss::Update).
    {"Boss4", 4, Rc(100, 350, 200, 420), Vector2(50, 32), 800, 2.2f, 25, Vector2(285, -200), 200, 0, 0,
     Rc(0, 490, 10, 526), Vector2(5, 18),
     {Pool(25, 3, 1, 3.0f, 0, 12, Rc(0, 490, 10, 526), Vector2(5, 18)), Pool(40, 4, 1, 3.0f, 0, 12, kRed),
      Pool(40, 1, 1, 5.0f, kSpin, 16, kRed), Pool(8, 12, 1, 3.0f, kSpin, 16, kRed)},
     1,
     {{5, 59, 0, 60}}},
    {"Boss5", 5, Rc(300, 300, 600, 600), Vector2(150, 150), 2750, 2.0f, 40, Vector2(170, -300), 700, 1, 1,
     Rc(32, 315, 40, 330), Vector2(4, 7.5f),
     {Pool(40, 5, 1, 5.0f, 0, 16, Rc(32, 315, 40, 330), Vector2(4, 7.5f)),
      Pool(40, 5, 1, 5.0f, 0, 16, Rc(32, 315, 40, 330), Vector2(4, 7.5f)),
      Pool(10, 5, 6, 5.0f, 0, 16, Rc(32, 315, 40, 330), Vector2(4, 7.5f)),
      Pool(30, 5, 5, 3.0f, 0, 16, Rc(32, 315, 40, 330), Vector2(4, 7.5f))},
     5,
     {{60, 90, 50, 260}, {215, 245, 50, 260}, {135, 170, 50, 260}, {90, 135, 50, 230}, {170, 215, 50, 230}}},
}};

}  // namespace boss_table

using boss_table::kBosses;
