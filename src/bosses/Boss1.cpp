// Boss 1: a tree of slow bullets that splits twice, a turning cross, twin columns and diagonal pairs.
#include "app/Game.h"
#include "bosses/Boss.h"

// Pins each pool's size, the product of its three dims, to what the code below indexes: 3×3×3 = 27
// tree bullets, 40 rows × 4 arms = 160, and 40 and 20 single slots.
static_assert(PoolSize(Boss1::kInfo.pools[0]) == 27 && PoolSize(Boss1::kInfo.pools[1]) == 160 &&
              PoolSize(Boss1::kInfo.pools[2]) == 40 && PoolSize(Boss1::kInfo.pools[3]) == 20);

// The pools are listed in the order A, B, C, D. The indices passed to FlyPool and Fly below follow
// this order.
Boss1::Boss1(Game& game) : Boss(game, kInfo) { pools = {poolA, poolB, poolC, poolD}; }

void Boss1::SpawnPatterns() {
  // FireA needs timerA above 250. Starting at 250, the first call only counts up to 251, and the
  // first tree goes out on the second on-screen call.
  timerA = 250;
  // Slot and row cursors start at the last index (39 of 40, 19 of 20) and count down, wrapping
  // back to the top.
  rowB = 39;
  intervalB = 150;
  slotC = 39;
  cooldownC = 0;
  intervalC = 500;
  slotD = 19;
  cooldownD = 0;
  intervalD = 14;
  splitCounter = 0;
}

void Boss1::Enrage() {
  // Enraged, the tree moves faster, and the intervals for C (500 to 100) and D (14 to 8) shrink,
  // while B keeps 150.
  for (BulletRecord& b : poolA) b.speed = 2.5f;
  intervalB = 150;
  intervalC = 100;
  intervalD = 8;
}

void Boss1::RunProgram() {
  RunSchedule();
  if (patternOn[0] && body.alive) FireA();
  FlyPool(0);
  for (int k = 0; k < 4; ++k) {
    if (patternOn[1] && body.alive) {
      BulletRecord& b = B(rowB, k);
      // Launch runs only when FireCross reports a shot. The arms are 90 degrees apart, turned by
      // body.fireSpinDeg, and 0.0174 turns degrees into radians, e.g. k = 1 with spin 10 gives 100
      // × 0.0174 = 1.74.
      if (FireCross(b, k, body.fireCooldown, rowB, intervalB)) {
        Launch(b, b.pos, (90.0f * static_cast<float>(k) + body.fireSpinDeg) * 0.0174f);
      }
    }
  }
  FlyPool(1);
  for (int j = 0; j < 40; ++j) {
    if (patternOn[2] && body.alive) {
      // A result of zero or more is the slot just filled, launched at 90 degrees, straight down
      // between the 65 and 115 degree shots of FireD.
      const int32_t s = FireTwinColumn(poolC, slotC, cooldownC, intervalC, At(120, 169), At(170, 169));
      if (s >= 0) Launch(poolC[s], poolC[s].pos, 90.0f * 0.0174f);
    }
    Fly(poolC[j], 2);
  }
  if (patternOn[3] && body.alive) {
    FireD(0);
    FireD(1);
  }
  FlyPool(3);
}

void Boss1::FireA() {
  FirePatterns& fire = game_.firePatterns;
  // The timer resets to 0 and then counts to 1 on this call, so a new tree starts every 251 calls
  // once the body is on screen. The three roots head 150, 180 and 210.
  if (body.pos.y >= 0.0f && timerA > 250) {
    timerA = 0;
    splitCounter = 0;
    for (int j = 0; j < 3; ++j) {
      BulletRecord& root = A(j, 0, 0);
      root.active = 1;
      root.pos = At(142, 142);
      root.bulletHeading = 150 + 30 * j;
      fire.SetBulletHeading(root, root.bulletHeading);
    }
  } else if (A(0, 0, 0).active || !A(0, 0, 1).active || !A(0, 0, 2).active) {
    splitCounter += 1;
  }
  timerA += 1;

  // Each live bullet of the tree forks 30 degrees to either side.
  auto fork = [&](BulletRecord& from, BulletRecord& left, BulletRecord& right) {
    const Vector2 at = from.pos;
    const int32_t h = from.bulletHeading;
    left.active = 1;
    left.pos = at;
    left.bulletHeading = h + 30;
    fire.SetBulletHeading(left, left.bulletHeading);
    right.active = 1;
    right.pos = at;
    right.bulletHeading = h - 30;
    fire.SetBulletHeading(right, right.bulletHeading);
  };
  // First split: each live root (j,0,0) keeps flying and puts children in (j,1,0) and (j,2,0). At
  // the second split, all three of those fork again, so 3 roots become 9 and then 27 bullets, the
  // whole pool.
  if (splitCounter == (enraged ? 25 : 50)) {
    for (int j = 0; j < 3; ++j) {
      if (A(j, 0, 0).active) fork(A(j, 0, 0), A(j, 1, 0), A(j, 2, 0));
    }
  }
  if (splitCounter == (enraged ? 50 : 100)) {
    for (int j = 0; j < 3; ++j) {
      for (int k = 0; k < 3; ++k) {
        if (A(j, k, 0).active) fork(A(j, k, 0), A(j, k, 1), A(j, k, 2));
      }
    }
  }
}

void Boss1::FireD(int k) {
  BulletRecord& b = poolD[slotD];
  // FireD is called with k = 0 and then k = 1 in the same frame, and only k = 1 sets the cooldown.
  // The pair therefore goes out together into two consecutive slots. Both calls then take one off
  // the cooldown, so an interval of 14 gives a pair every 8 frames.
  if (body.pos.y < 0.0f || b.active || cooldownD > 0) {
    if (body.pos.y >= 0.0f) cooldownD -= 1;
    return;
  }
  slotD -= 1;
  if (slotD < 0) slotD = 19;
  if (k == 0) {
    Launch(b, At(220, 260), 65.0f * 0.0174f);  // down and right
  } else {
    Launch(b, At(60, 260), 115.0f * 0.0174f);  // down and left
    cooldownD = intervalD;
  }
}
