// Boss 4: the small roamer. Needles in threes (parallel or spread, by the ship flown), a scatter that
// bounces off the floor and walls, homing pairs, and rings that stop, take aim and speed off.
#include "app/Game.h"
#include "bosses/Boss.h"

static_assert(PoolSize(Boss4::kInfo.pools[0]) == 75 && PoolSize(Boss4::kInfo.pools[1]) == 160 &&
              PoolSize(Boss4::kInfo.pools[2]) == 40 && PoolSize(Boss4::kInfo.pools[3]) == 96);

Boss4::Boss4(Game& game) : Boss(game, kInfo) { pools = {poolA, poolB, poolC, poolD}; }

void Boss4::SpawnPatterns() {
  burstLeft = 0;
  intervalA = 20;
  rowB = 39;
  intervalB = 100;
  slotC = 39;
  cooldownC = 0;
  intervalC = 500;
  rowD = 7;
  cooldownD = 0;
  intervalD = 40;
}

void Boss4::Enrage() {
  intervalA = 15;
  intervalB = 30;
  intervalC = 300;
  intervalD = 25;
}

void Boss4::RunProgram() {
  FirePatterns& fire = game_.firePatterns;
  RunSchedule();
  for (int k = 0; k < 3; ++k) {
    if (patternOn[0] && body.alive) FireA(A(body.shotSlot, k), k);
  }
  FlyPool(0);
  for (int k = 0; k < 4; ++k) {
    if (patternOn[1] && body.alive) FireB(B(rowB, k), k);
  }
  for (BulletRecord& b : poolB) {
    if (!b.active || Frozen()) continue;
    // Off the floor and the side walls; the top lets them go.
    if (b.pos.y > 460.0f) b.vel.y = -b.vel.y;
    if (b.pos.x < 120.0f || b.pos.x > 510.0f) b.vel.x = -b.vel.x;
    Fly(b, 1);
  }
  for (int j = 0; j < 40; ++j) {
    if (patternOn[2] && body.alive) {
      const int32_t s = FireTwinColumn(poolC, slotC, cooldownC, intervalC, At(10, 20), At(80, 20));
      if (s >= 0) Launch(poolC[s], poolC[s].pos, 1.566f);
    }
    BulletRecord& b = poolC[j];
    if (!b.active || Frozen()) continue;
    b.angle += info.pools[2].spin;
    fire.HomeOnPlayer(b);
    b.pos.x += b.vel.x;
    b.pos.y += b.vel.y;
    Strike(b, 2);
  }
  for (int k = 0; k < 12; ++k) {
    if (patternOn[3] && body.alive) FireD(k);
  }
  for (BulletRecord& b : poolD) MoveD(b);
}

void Boss4::FireA(BulletRecord& b, int k) {
  if (!body.alive || !(body.pos.y > 0.0f)) return;
  if (!NextBurstShot(b, k, body.fireCooldown, intervalA, body.shotSlot, 25, 3, burstLeft)) return;
  b.active = 1;
  int32_t heading;
  if (game_.player.shipType == 0) {
    // Three parallel needles straight down.
    static constexpr float kX[3] = {45, 35, 55};  // by shots left
    b.pos = At(kX[burstLeft], 50);
    heading = 180;
  } else {
    // A three-way spread from one muzzle.
    static constexpr int32_t kHeadings[3] = {180, 130, 230};
    b.pos = At(48, 50);
    heading = kHeadings[burstLeft];
  }
  game_.firePatterns.SetBulletHeading(b, heading);
}

void Boss4::FireB(BulletRecord& b, int k) {
  if (!body.alive || !(body.pos.y > 0.0f)) return;
  if (!NextBurstShot(b, k, cooldownB, intervalB, rowB, 40, 4, burstLeft)) return;
  struct Shot {
    int32_t heading;
    float x;
  };
  static constexpr Shot kShots[4] = {{200, 15}, {160, 80}, {220, 15}, {140, 80}};  // by shots left
  const Shot& s = kShots[burstLeft];
  b.active = 1;
  b.pos = At(s.x, 20);
  game_.firePatterns.SetBulletHeading(b, s.heading);
}

void Boss4::FireD(int k) {
  BulletRecord& b = D(rowD, k);
  if (body.pos.y < 0.0f || b.active || !body.alive || cooldownD > 0) {
    if (k == 11) cooldownD -= 1;
    return;
  }
  b.angle = 0.0f;
  if (k == 11) {
    cooldownD = intervalD;
    rowD -= 1;
    if (rowD < 0) rowD = 7;
  }
  Launch(b, At(45, 45), static_cast<float>(k) * 0.0174f * 30.0f);
}

void Boss4::MoveD(BulletRecord& b) {
  if (!b.active || Frozen()) return;
  b.angle += 0.348f;
  const float age = b.angle;
  if (age > 0.0f && age < 5.22f) {
    b.pos.x += b.vel.x;  // out for 14 frames
    b.pos.y += b.vel.y;
  } else if (age > 13.92f && age < 14.442f) {
    // The 41st frame: turn toward the ship, keeping the age.
    game_.firePatterns.AimAtPlayer(b);
    b.angle = age;
  } else if (age > 14.442f) {
    b.vel.x *= 1.02f;
    b.vel.y *= 1.02f;
    b.pos.x += b.vel.x;
    b.pos.y += b.vel.y;
  }
  Strike(b, 3);
}
