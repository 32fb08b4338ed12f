// Boss 2: a randomly turned cross that bursts into diagonals and then rings, four turning streams,
// pairs whose heading sweeps from side to side, and rings of twelve.
#include "app/Game.h"
#include "bosses/Boss.h"

static_assert(PoolSize(Boss2::kInfo.pools[0]) == 128 && PoolSize(Boss2::kInfo.pools[1]) == 160 &&
              PoolSize(Boss2::kInfo.pools[2]) == 40 && PoolSize(Boss2::kInfo.pools[3]) == 96);

Boss2::Boss2(Game& game) : Boss(game, kInfo) { pools = {poolA, poolB, poolC, poolD}; }

void Boss2::SpawnPatterns() {
  rowB = 39;
  intervalB = 100;
  slotC = 39;
  cooldownC = 0;
  intervalC = 500;
  rowD = 7;
  cooldownD = 0;
  intervalD = 40;
  splitCounter = 0;
  sweepBack = 1;
  sweepAngle = 0;
  headingsB = {0, 90, 180, 270};
}

void Boss2::Enrage() {
  for (BulletRecord& b : poolA) b.speed = 2.5f;
  intervalB = 30;
  intervalC = 100;
  intervalD = 20;
}

void Boss2::RunProgram() {
  FirePatterns& fire = game_.firePatterns;
  RunSchedule();
  if (patternOn[0] && body.alive) FireA();
  FlyPool(0);
  for (int k = 0; k < 4; ++k) {
    if (patternOn[1] && body.alive) {
      BulletRecord& b = B(rowB, k);
      if (FireCross(b, k, body.fireCooldown, rowB, intervalB)) {
        // Streams 0 and 2 turn one way, 1 and 3 the other.
        headingsB[k] += (k % 2 == 0) ? -10 : 10;
        fire.SetBulletHeading(b, headingsB[k]);
      }
    }
  }
  FlyPool(1);
  for (int j = 0; j < 40; ++j) {
    if (patternOn[2] && body.alive) {
      const int32_t s = FireTwinColumn(poolC, slotC, cooldownC, intervalC, At(70, 275), At(210, 275));
      if (s % 2 == 1) {
        // The odd slot's shot moves the sweep on; its even partner follows on the same heading.
        if (!sweepBack) {
          sweepAngle += 10;
          if (sweepAngle > 180) sweepBack = 1;
        } else {
          sweepAngle -= 10;
          if (sweepAngle < 0) sweepBack = 0;
        }
      }
      if (s >= 0) fire.SetBulletHeading(poolC[s], sweepAngle + 90);
    }
    Fly(poolC[j], 2);
  }
  for (int k = 0; k < 12; ++k) {
    if (patternOn[3] && body.alive) FireD(k);
  }
  FlyPool(3);
}

void Boss2::FireA() {
  FirePatterns& fire = game_.firePatterns;
  auto launch = [&](BulletRecord& b, Vector2 at, int32_t heading) {
    b.active = 1;
    b.pos = at;
    b.bulletHeading = heading;
    fire.SetBulletHeading(b, heading);
  };
  if (body.pos.y < 0.0f || A(0, 0, 0).active || A(0, 0, 1).active || A(0, 0, 2).active || A(0, 0, 3).active) {
    if (A(0, 0, 0).active) splitCounter += 1;
  } else {
    splitCounter = 0;
    const int32_t h = game_.random.Next() % 360;
    for (int j = 0; j < 4; ++j) launch(A(j, 0, 0), At(142, 142), h + 90 * j);
  }
  // First burst: every live root throws the four diagonals (and turns to the first of them itself).
  if (splitCounter == (enraged ? 25 : 50)) {
    for (int j = 0; j < 4; ++j) {
      if (!A(j, 0, 0).active) continue;
      const Vector2 at = A(j, 0, 0).pos;
      for (int k = 0; k < 4; ++k) launch(A(j, k, 0), at, 45 + 90 * k);
    }
  }
  // Second burst: every live one of those becomes a ring of eight.
  if (splitCounter == (enraged ? 50 : 100)) {
    for (int j = 0; j < 4; ++j) {
      for (int k = 0; k < 4; ++k) {
        if (!A(j, k, 0).active) continue;
        const Vector2 at = A(j, k, 0).pos;
        for (int l = 0; l < 8; ++l) launch(A(j, k, l), at, 45 + 45 * l);
      }
    }
  }
}

void Boss2::FireD(int k) {
  BulletRecord& b = D(rowD, k);
  if (body.pos.y < 0.0f || b.active || !body.alive || cooldownD > 0) {
    if (k == 11) cooldownD -= 1;
    return;
  }
  b.active = 1;
  if (k == 11) {
    cooldownD = intervalD;
    rowD -= 1;
    if (rowD < 0) rowD = 7;
  }
  b.pos = At(150, 150);
  game_.firePatterns.SetBulletHeading(b, 30 * k);
}
