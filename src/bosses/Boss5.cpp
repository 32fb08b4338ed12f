// Boss 5: five satellites circle the body and fire everything: sprays that turn with the orbit,
// five spirals, six-way rings, and a net of lines from each satellite to the others.
#include <cmath>

#include "app/Game.h"
#include "bosses/Boss.h"

// Each pool's size is its dims multiplied out, matching the loops below: 40 rows × 5 satellites
// for A and B, 10 slots × 5 satellites × 6 ring bullets for C, and 30 rows × 5 shooters × 5
// targets for D.
static_assert(PoolSize(Boss5::kInfo.pools[0]) == 200 && PoolSize(Boss5::kInfo.pools[1]) == 200 &&
              PoolSize(Boss5::kInfo.pools[2]) == 300 && PoolSize(Boss5::kInfo.pools[3]) == 750);

Boss5::Boss5(Game& game) : Boss(game, kInfo) { pools = {poolA, poolB, poolC, poolD}; }

void Boss5::SpawnPatterns() {
  orbitAngle = 0.0f;
  // satAngles is shared by FireB, FireC and FireD. Each shot from any of them turns every
  // satellite's angle by 10 degrees.
  satAngles = {0, 0, 0, 0, 0};
  intervalA = 5;
  rowB = 39;
  intervalB = 5;
  slotC = 9;
  cooldownC = 0;
  intervalC = 30;
  rowD = 29;
  cooldownD = 0;
  intervalD = 20;
}

void Boss5::Enrage() {
  // Enraged, the sprays and spirals speed up to 8, and the ring and net intervals fall from 30 to
  // 20 and from 20 to 10. The intervals for A and B stay at 5.
  for (BulletRecord& b : poolA) b.speed = 8.0f;
  for (BulletRecord& b : poolB) b.speed = 8.0f;
  intervalC = 20;
  intervalD = 10;
}

void Boss5::PlaceSatellites() {
  for (int i = 0; i < 5; ++i) {
    // The five satellites sit 72 degrees apart on a radius of 100 around body.pos plus (130, 130),
    // and 0.017444445 converts degrees to radians. For example, i = 1 with orbitAngle 18 gives 90
    // degrees, so the satellite lands at (body.x + 130, body.y + 230).
    const float a = (72.0f * static_cast<float>(i) + orbitAngle) * 0.017444445f;
    satellites[i] = Vector2(static_cast<float>(std::cos(static_cast<double>(a)) * 100.0 + body.pos.x + 130.0),
                            static_cast<float>(std::sin(static_cast<double>(a)) * 100.0 + body.pos.y + 130.0));
  }
  orbitAngle += 1.0f;
}

void Boss5::DrawSatellites(Vector2 shake) {
  for (const Vector2& s : satellites) {
    // Satellites are drawn from the sheet texture held by game_.boss1, offset by the shake vector.
    DrawSprite(game_, game_.boss1.sheet.texture, satelliteRect, Vector2(s.x + shake.x, s.y + shake.y));
  }
}

void Boss5::RunProgram() {
  for (float& a : satAngles) {
    // Each frame takes off 360 at most once, so 365 becomes 5.
    if (a > 360.0f) a -= 360.0f;
  }
  RunSchedule();
  if (patternOn[0] && body.alive) FireA();
  FlyPool(0);
  if (patternOn[1] && body.alive) FireB();
  FlyPool(1);
  if (patternOn[2] && body.alive) FireC();
  FlyPool(2);
  if (patternOn[3] && body.alive) FireD();
  FlyPool(3);
}

// Ready is false while the body is above the top edge or the cooldown is positive. It counts down
// only while positive, so the cooldown stops at 0.
bool Boss5::Ready(int32_t& cooldown) const {
  if (body.pos.y < 0.0f || cooldown > 0) {
    if (cooldown > 0) cooldown -= 1;
    return false;
  }
  return true;
}

namespace {
// Every bullet leaves from its satellite's muzzle.
Vector2 Muzzle(const Vector2& satellite) { return Vector2(satellite.x + 15.0f, satellite.y + 15.0f); }
}  // namespace

void Boss5::FireA() {
  if (!Ready(body.fireCooldown)) return;
  const int32_t row = body.shotSlot;
  for (int i = 0; i < 5; ++i) {
    BulletRecord& b = A(row, i);
    b.active = 1;
    b.pos = Muzzle(satellites[i]);
    // The heading is 72i + orbitAngle + 300, cut to whole degrees, so each spray turns with the
    // orbit. body.shotSlot wraps from 0 back to 39 to cover pool A's 40 rows.
    game_.firePatterns.SetBulletHeading(b, static_cast<int32_t>(72.0f * static_cast<float>(i) + orbitAngle + 300.0f));
    body.fireCooldown = intervalA;
  }
  body.shotSlot -= 1;
  if (body.shotSlot < 0) body.shotSlot = 39;
}

void Boss5::FireB() {
  if (!Ready(cooldownB)) return;
  for (int i = 0; i < 5; ++i) {
    BulletRecord& b = B(rowB, i);
    b.active = 1;
    b.pos = Muzzle(satellites[i]);
    // Each satellite fires at its current angle and then turns 10 degrees, which traces five
    // spirals.
    game_.firePatterns.SetBulletHeading(b, static_cast<int32_t>(satAngles[i]));
    satAngles[i] += 10.0f;
    cooldownB = intervalB;
  }
  rowB -= 1;
  if (rowB < 0) rowB = 39;
}

void Boss5::FireC() {
  if (!Ready(cooldownC)) return;
  for (int i = 0; i < 5; ++i) {
    for (int r = 0; r < 6; ++r) {
      BulletRecord& b = C(slotC, i, r);
      b.active = 1;
      b.pos = Muzzle(satellites[i]);
      // Six bullets 60 degrees apart start from the satellite's angle. slotC wraps over the pool's
      // 10 slots.
      game_.firePatterns.SetBulletHeading(b, static_cast<int32_t>(60.0f * static_cast<float>(r) + satAngles[i]));
    }
    cooldownC = intervalC;
    satAngles[i] += 10.0f;
  }
  slotC -= 1;
  if (slotC < 0) slotC = 9;
}

void Boss5::FireD() {
  if (!Ready(cooldownD)) return;
  for (int i = 0; i < 5; ++i) {
    for (int t = 0; t < 5; ++t) {
      // A satellite has no line to itself: that bullet stays out of play.
      if (t == i) continue;
      BulletRecord& b = D(rowD, i, t);
      b.active = 1;
      b.pos = Muzzle(satellites[i]);
      // AimAtPoint points the bullet at satellite t's current position, giving four lines per
      // satellite and 20 bullets per row. rowD wraps over 30 rows.
      game_.firePatterns.AimAtPoint(b, satellites[t].x, satellites[t].y);
    }
    cooldownD = intervalD;
    satAngles[i] += 10.0f;
  }
  rowD -= 1;
  if (rowD < 0) rowD = 29;
}
