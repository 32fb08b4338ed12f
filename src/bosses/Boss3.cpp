// Boss 3: fans thrown upward that fall back from the top edge, a cross whose bullets fly, stop and
// dart away, pairs with a random spread, and widening rings that turn back through their centre.
// Pools B and D count a bullet's age in its sprite angle: 0.348 a frame from 0 at the shot.
#include "app/Game.h"
#include "bosses/Boss.h"

static_assert(PoolSize(Boss3::kInfo.pools[0]) == 120 && PoolSize(Boss3::kInfo.pools[1]) == 160 &&
              PoolSize(Boss3::kInfo.pools[2]) == 40 && PoolSize(Boss3::kInfo.pools[3]) == 180);

Boss3::Boss3(Game& game) : Boss(game, kInfo) { pools = {poolA, poolB, poolC, poolD}; }

void Boss3::SpawnPatterns() {
  intervalA = 30;
  rowB = 39;
  intervalB = 100;
  slotC = 39;
  cooldownC = 0;
  intervalC = 1000;
  rowD = 14;
  cooldownD = 0;
  intervalD = 30;
  ringTurn = 0;
  burstLeftA = 0;
}

void Boss3::Enrage() {
  for (BulletRecord& b : poolA) b.speed = 3.0f;
  intervalA = 20;
  intervalB = 30;
  intervalC = 400;
  intervalD = 20;
}

void Boss3::RunProgram() {
  RunSchedule();
  for (int k = 0; k < 4; ++k) {
    if (patternOn[0] && body.alive) FireA(A(body.shotSlot, k), k);
  }
  for (BulletRecord& b : poolA) {
    if (!b.active || Frozen()) continue;
    // Thrown upward; from the top edge they fall straight down.
    if (b.pos.y < 5.0f) game_.firePatterns.SetBulletHeading(b, 180);
    Fly(b, 0);
  }
  for (int k = 0; k < 4; ++k) {
    if (patternOn[1] && body.alive) {
      BulletRecord& b = B(rowB, k);
      if (FireCross(b, k, cooldownB, rowB, intervalB)) {
        b.angle = 0.0f;
        Launch(b, b.pos, (90.0f * static_cast<float>(k) + body.fireSpinDeg) * 0.0174f);
      }
    }
  }
  for (BulletRecord& b : poolB) MoveB(b);
  for (int j = 0; j < 40; ++j) {
    if (patternOn[2] && body.alive) FireC();
    Fly(poolC[j], 2);
  }
  for (int k = 0; k < 12; ++k) {
    if (patternOn[3] && body.alive) FireD(k);
  }
  for (BulletRecord& b : poolD) MoveD(b);
}

void Boss3::FireA(BulletRecord& b, int k) {
  if (!body.alive || !(body.pos.y > 0.0f)) return;
  // A new fan looks only at the first bullet of its row; the rest of the row is taken as it is.
  if (!NextBurstShot(b, k, body.fireCooldown, intervalA, body.shotSlot, 30, 4, burstLeftA)) return;
  static constexpr int32_t kHeadings[4] = {330, 50, 310, 30};  // by shots left
  b.active = 1;
  b.pos = At(142, 142);
  game_.firePatterns.SetBulletHeading(b, kHeadings[burstLeftA]);
}

void Boss3::MoveB(BulletRecord& b) {
  if (!b.active || Frozen()) return;
  b.angle += 0.348f;
  if (b.angle > 0.0f && b.angle < 8.7f) {
    b.pos.x += b.vel.x;
    b.pos.y += b.vel.y;
  } else if (b.angle > 17.4f) {
    b.vel.x *= 1.02f;
    b.vel.y *= 1.02f;
    b.pos.x += b.vel.x;
    b.pos.y += b.vel.y;
  }
  Strike(b, 1);
}

void Boss3::FireC() {
  const int32_t s = FireTwinColumn(poolC, slotC, cooldownC, intervalC, At(120, 169), At(170, 169));
  if (s < 0) return;
  const int32_t r = game_.random.Next() % 20;
  Launch(poolC[s], poolC[s].pos, static_cast<float>(80 + r) * 0.0174f);
}

void Boss3::FireD(int k) {
  BulletRecord& b = D(rowD, k);
  if (body.pos.y < 0.0f || b.active || !body.alive || cooldownD > 0) {
    if (k == 11) cooldownD -= 1;
    return;
  }
  b.angle = 0.0f;
  if (k == 11) {
    cooldownD = intervalD;
    rowD -= 1;
    if (rowD < 0) rowD = 14;
  }
  Launch(b, At(150, 150), static_cast<float>(30 * k + ringTurn) * 0.0174f);
  if (k == 11) ringTurn += 5;
}

void Boss3::MoveD(BulletRecord& b) {
  if (!b.active || Frozen()) return;
  b.angle += 0.348f;
  // On its 25th frame the ring turns back and rushes inward.
  if (b.angle == 8.7f) {
    b.vel.x *= -1.8f;
    b.vel.y *= -1.8f;
  }
  b.pos.x += b.vel.x;
  b.pos.y += b.vel.y;
  Strike(b, 3);
}
