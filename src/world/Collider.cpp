#include "world/Collider.h"

#include "app/Game.h"

namespace {

// A box in screen pixels: x from l to r, y from t to b.
struct Box {
  float l, r, t, b;
};

// Strict on both axes: touching edges do not hit.
bool Overlap(const Box& a, const Box& b) { return a.l < b.r && b.l < a.r && a.t < b.b && b.t < a.b; }

// An enemy body is 5 pixels smaller on every side than its box.
Box ShrunkBody(const ActorRecord& r) {
  const float s = static_cast<float>(r.size);
  return Box{r.pos.x + 5.0f, r.pos.x + s - 5.0f, r.pos.y + 5.0f, r.pos.y + s - 5.0f};
}

Box CoreVsBodies(const Vector2& p) { return Box{p.x + 30.0f, p.x + 34.0f, p.y + 30.0f, p.y + 34.0f}; }
Box CoreVsBullets(const Vector2& p) { return Box{p.x + 31.0f, p.x + 33.0f, p.y + 31.0f, p.y + 33.0f}; }
Box LeftZone(const Vector2& p) { return Box{p.x - 30.0f, p.x + 34.0f, p.y - 60.0f, p.y + 64.0f}; }
Box RightZone(const Vector2& p) { return Box{p.x + 30.0f, p.x + 96.0f, p.y - 60.0f, p.y + 64.0f}; }
Box ShotBox(const BulletRecord& s) { return Box{s.pos.x, s.pos.x + 16.0f, s.pos.y, s.pos.y + 32.0f}; }

}  // namespace

int32_t Collider::ShotKillAward(int32_t size) {
  switch (size) {
    case 32: return 500;
    case 64: return 1000;
    case 128: return 2000;
    case 300: return 20000;
    default: return 0;
  }
}

int32_t Collider::SlashKillAward(int32_t size) {
  switch (size) {
    case 32: return 1000;
    case 64: return 2000;
    case 128: return 4000;
    case 300: return 20000;
    default: return 0;
  }
}

void Collider::KillPlayerByContact() {
  Player& p = game_.player;
  p.body.exploding = 1;
  p.body.alive = 0;
  p.comboStep = 0;
  LoseLife();
}

void Collider::TestActorVsPlayer(ActorRecord& record) {
  Player& p = game_.player;
  if (!p.body.alive) return;
  const Vector2 pp = p.body.pos;
  const Box body = ShrunkBody(record);
  int32_t& score = game_.resultScene.score;

  // Ramming: the ship dies, the enemy loses one hit point; no score.
  if (Overlap(body, CoreVsBodies(pp)) && p.invulnTimer < 1) {
    KillPlayerByContact();
    record.hp -= 1;
    record.tint = 0;
    CheckKill(record);
  }
  // The two swords. Nothing re-checks alive in between: inside both zones, a kill counts twice.
  if (p.leftBitFrame > 5 && Overlap(body, LeftZone(pp))) {
    record.hp -= 2;
    record.tint = 0;
    if (CheckKill(record) == 1) score += SlashKillAward(record.size);
  }
  if (p.rightBitFrame > 5 && Overlap(body, RightZone(pp))) {
    record.hp -= 2;
    record.tint = 0;
    if (CheckKill(record) == 1) score += SlashKillAward(record.size);
  }
}

void Collider::TestShotsVsActor(ActorRecord& record) {
  Player& p = game_.player;
  const Box body = ShrunkBody(record);
  // Every overlapping shot of the frame is used up and counts, even after the kill.
  for (int i = 0; i < 10; ++i) {
    for (BulletRecord& shot : p.shotsA[i]) {
      if (shot.active && shot.pos.y > 0.0f && Overlap(ShotBox(shot), body)) {
        shot.active = 0;
        AwardShotHit(record);
      }
    }
    for (BulletRecord& shot : p.shotsB[i]) {
      if (shot.active && shot.pos.y > 0.0f && Overlap(ShotBox(shot), body)) {
        shot.active = 0;
        AwardShotHit(record);
      }
    }
  }
}

void Collider::TestShotsVsBoss(ActorRecord& record, int32_t left, int32_t right, int32_t top, int32_t bottom) {
  Player& p = game_.player;
  if (!(record.pos.y >= 0.0f) || !p.body.alive) return;
  const Vector2 pp = p.body.pos;
  const Box box{static_cast<float>(left), static_cast<float>(right), static_cast<float>(top),
                static_cast<float>(bottom)};
  int32_t& score = game_.resultScene.score;

  // Touching the boss kills the ship; the boss takes nothing.
  if (Overlap(box, CoreVsBodies(pp)) && p.invulnTimer < 1) KillPlayerByContact();
  if (p.leftBitFrame > 5 && Overlap(box, LeftZone(pp))) {
    record.hp -= 2;
    record.tint = 0;
    if (CheckKill(record) == 1) score += SlashKillAward(record.size);
  }
  if (p.rightBitFrame > 5 && Overlap(box, RightZone(pp))) {
    record.hp -= 2;
    record.tint = 0;
    if (CheckKill(record) == 1) score += SlashKillAward(record.size);
  }
  // A shot is used up by the first box it touches; shots above the screen still count here.
  for (int i = 0; i < 10; ++i) {
    for (BulletRecord& shot : p.shotsA[i]) {
      if (shot.active && Overlap(ShotBox(shot), box)) {
        shot.active = 0;
        AwardShotHit(record);
      }
    }
    for (BulletRecord& shot : p.shotsB[i]) {
      if (shot.active && Overlap(ShotBox(shot), box)) {
        shot.active = 0;
        AwardShotHit(record);
      }
    }
  }
}

void Collider::TestBulletVsPlayer(BulletRecord& bullet, int32_t bulletSize) {
  Player& p = game_.player;
  const Vector2 pp = p.body.pos;
  const float b = static_cast<float>(bulletSize);
  const Vector2 bp = bullet.pos;

  // The core sees a smaller bullet; an invulnerable ship still soaks it up.
  const Box core{bp.x + 2.0f, bp.x + b - 8.0f, bp.y + 5.0f, bp.y + b - 5.0f};
  if (p.body.alive && Overlap(core, CoreVsBullets(pp))) {
    bullet.active = 0;
    if (p.invulnTimer < 1) {
      p.leftBitFrame = 0;
      p.rightBitFrame = 0;
      p.comboStep = 0;
      p.leftQueued = 0;
      p.rightQueued = 0;
      p.body.exploding = 1;
      p.body.alive = 0;
      LoseLife();
      PlayDeathSound(p.body);
    }
  }
  if (p.bulletCancel) bullet.active = 0;
  // The swords cut bullets at the price of slash energy.
  const Box whole{bp.x, bp.x + b, bp.y, bp.y + b};
  if (p.leftBitFrame > 5 && Overlap(whole, LeftZone(pp))) {
    p.slashEnergy -= 3;
    bullet.active = 0;
  }
  if (p.rightBitFrame > 5 && Overlap(whole, RightZone(pp))) {
    p.slashEnergy -= 3;
    bullet.active = 0;
  }
  if (p.slashEnergy < 0) p.slashEnergy = 0;
}

void Collider::AwardShotHit(ActorRecord& record) {
  record.hp -= 1;
  record.tint = 0;
  game_.resultScene.score += 50;
  if (CheckKill(record) == 1) game_.resultScene.score += ShotKillAward(record.size);
}

int32_t Collider::CheckKill(ActorRecord& record) {
  if (record.hp >= 1) return 0;
  record.hp = 0;
  if (record.size < 150) {
    game_.gameWorld.killCount += 1;
    record.alive = 0;
    record.blasting = 1;
    record.blastPos = record.pos;
    PlayDeathSound(record);
  } else {
    // A boss: its death sequence takes over; the record is left as it is.
    game_.burstEffects.bossDying = 1;
  }
  return 1;
}

void Collider::LoseLife() {
  Player& p = game_.player;
  if (p.lives < 1) {
    p.noLivesLeft = 1;
    return;
  }
  p.lives -= 1;
  if (p.bombs < 5) p.bombs += 1;
}

void Collider::PlayDeathSound(const ActorRecord& record) {
  switch (record.size) {
    case 32: game_.keySound.PlaySound(BurstS); break;
    case 64: game_.keySound.PlaySound(BurstM); break;
    case 128: game_.keySound.PlaySound(BurstL); break;
    default: break;
  }
}

// ---- the chain: rings strip marks, locked enemies go up together

namespace {

// The stage's five small and three medium types: the large type never loses marks nor detonates.
template <class Fn>
void ForEachChainActor(Game& game, Fn fn) {
  const auto& types = game.gameWorld.StageTypes(game.stageDirector.stage);
  for (int t = 0; t < 8; ++t)
    for (ActorRecord& actor : types[t]->actors) fn(actor);
}

}  // namespace

void Collider::SpreadBlast(ActorRecord& dead) {
  // The ring strips marks only while it is young (about 48 frames), though it shows for 64.
  if (dead.blastAlpha <= 60) return;
  ForEachChainActor(game_, [&](ActorRecord& actor) { SpreadBlastOne(actor, dead); });
}

void Collider::SpreadBlastOne(ActorRecord& actor, ActorRecord& dead) {
  if (!dead.blasting || !actor.alive) return;
  const float dx = dead.blastPos.x - actor.pos.x, dy = dead.blastPos.y - actor.pos.y;
  const int32_t reach = dead.size / 2 + actor.size / 2;
  if (!(dx * dx + dy * dy < static_cast<float>(reach * reach))) return;
  // Which marks the ring takes: the dead actor's own combination.
  static constexpr bool kStrip[6][3] = {{true, false, false}, {false, true, false}, {false, false, true},
                                        {true, true, false},  {true, false, true},  {false, true, true}};
  if (dead.blastFrame >= 0 && dead.blastFrame < 6) {
    const bool* strip = kStrip[dead.blastFrame];
    uint8_t* marks[3] = {&actor.markA, &actor.markB, &actor.markC};
    for (int m = 0; m < 3; ++m) {
      if (strip[m] && *marks[m]) {
        *marks[m] = 0;
        actor.markCount -= 1;
      }
    }
  }
  if (actor.markCount == 0) {
    actor.lockFrame = 0;
    actor.locked = 1;
  } else if (actor.markCount == 1) {
    actor.lockFrame = 1;
    actor.locked = 1;
  }
}

void Collider::Detonate() {
  KeySound& ks = game_.keySound;
  ks.PollKeyboard();
  ks.PollJoystick();
  if (!(ks.KeyHeld(DIK_X) || ks.JoyHeld(7))) return;
  ForEachChainActor(game_, [&](ActorRecord& actor) { DetonateOne(actor); });
}

void Collider::DetonateOne(ActorRecord& record) {
  Player& p = game_.player;
  if (!p.body.alive || !record.locked || !record.alive || record.lockFrame != 0 || !(record.pos.y > 0.0f)) return;
  game_.gameWorld.killCount += 1;
  game_.sidePanel.chain += 1;
  if (p.chainGauge < 101.0f) p.chainGauge += 20.0f;
  if (p.chainGauge >= 101.0f) p.chainGauge = 101.0f;
  // A detonated enemy explodes and leaves no ring; the chain pays later.
  record.blastPos = record.pos;
  record.alive = 0;
  record.exploding = 1;
  PlayDeathSound(record);
}
