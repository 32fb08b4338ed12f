#include "bosses/Boss.h"

#include "app/Game.h"

void Boss::SetPoolSpeeds() {
  for (int p = 0; p < 4; ++p) {
    for (BulletRecord& b : pools[p]) b.speed = info.pools[p].speed;
  }
}

void Boss::Load() {
  Spawn();
  game_.actorCommon.InitActor(body, 1, info.bulletSlots, 2.0f, 300, 0, 0, 0, 0);
  if (!info.speedsAtSpawn) SetPoolSpeeds();
  sheet.bulletRect = info.bulletRect;
  sheet.bodyCenter = info.bodyCenter;
  sheet.bulletCenter = info.bulletCenter;
  SetRect(gaugeFrameRect, 0, 130, 380, 180);
  // Every boss draws from the picture Boss1 owns.
  if (&game_.boss1.sheet == &sheet && !game_.stageDirector.gameOver) {
    LoadSpriteTexture(game_, "Gra/Boss1.bmp", sheet.texture);
  }
}

void Boss::Spawn() {
  enraged = 0;
  phaseTimer = 0;
  patternOn = {0, 0, 0, 0};
  game_.actorCommon.InitActor(body, info.hp, info.bulletSlots, info.speed, 300, 1, 0, 0, 0);
  body.pos = info.spawnPos;
  gaugeScale = 340.0f / static_cast<float>(info.hp);
  swayLeft = 1;
  gaugeAlpha = 0;
  gaugeWidth = 20;
  sheet.bodyRect = info.bodyRect;
  if (info.stage == 4 && game_.player.shipType == 1) SetRect(sheet.bodyRect, 100, 420, 200, 490);
  for (std::span<BulletRecord> pool : pools) {
    for (BulletRecord& b : pool) {
      b.active = 0;
      b.angle = 0.0f;
    }
  }
  if (info.speedsAtSpawn) SetPoolSpeeds();
}

void Boss::Update() {
  if (game_.burstEffects.bossDying) {
    DeathStep();
    body.tint = 255;
    return;
  }
  if (!body.alive) return;
  if (info.stage == 4) {
    // The small boss faces where it flies.
    if (body.vel.x > 0.0f) {
      sheet.bodyRect.left = 0;
      sheet.bodyRect.right = 100;
    } else if (body.vel.x < 0.0f) {
      sheet.bodyRect.left = 200;
      sheet.bodyRect.right = 300;
    }
  }
  Sway();
  game_.actorCommon.UpdateBossActor(body);
  for (int i = 0; i < info.hitBoxCount; ++i) {
    const BossHitBox& h = info.hitBoxes[i];
    game_.collider.TestShotsVsBoss(body, static_cast<int32_t>(body.pos.x + static_cast<float>(h.x1)),
                                   static_cast<int32_t>(body.pos.x + static_cast<float>(h.x2)),
                                   static_cast<int32_t>(body.pos.y + static_cast<float>(h.y1)),
                                   static_cast<int32_t>(body.pos.y + static_cast<float>(h.y2)));
  }
}

void Boss::RunSchedule() {
  if (body.pos.y > 0.0f) phaseTimer += 1;
  uint8_t& a = patternOn[0];
  uint8_t& b = patternOn[1];
  uint8_t& c = patternOn[2];
  uint8_t& d = patternOn[3];
  if (info.singleSchedule) {
    if (phaseTimer < 500) a = 1, d = 0;
    else if (phaseTimer < 1000) b = 1, a = 0;
    else if (phaseTimer < 1500) c = 1, b = 0;
    else if (phaseTimer < 2000) d = 1, c = 0;
    else phaseTimer = 0;
  } else {
    if (phaseTimer < 500) a = 1, d = 1, c = 0;
    else if (phaseTimer < 1000) b = 1, a = 1, d = 0;
    else if (phaseTimer < 1500) c = 1, b = 1, a = 0;
    else if (phaseTimer < 2000) d = 1, c = 1, b = 0;
    else phaseTimer = 0;
  }
  // The enraged values of each pattern are written here with the attack programs.
  if (body.hp < info.enragedBelow) enraged = 1;
}

void Boss::UpdateBullets() {
  RunSchedule();
  const bool dying = game_.burstEffects.bossDying != 0;
  for (int p = 0; p < 4; ++p) {
    if (patternOn[p] && body.alive) Fire(p);
    if (dying) continue;  // frozen while the boss blows up
    const BossPoolInfo& pool = info.pools[p];
    for (BulletRecord& b : pools[p]) {
      if (!b.active) continue;
      b.angle += pool.spin;
      b.pos.x += b.vel.x;
      b.pos.y += b.vel.y;
      game_.collider.TestBulletVsPlayer(b, pool.hitSize);
      game_.firePatterns.CullBullet(b);
    }
  }
}

void Boss::Draw() {
  // A dying boss shakes; its stored position stays.
  const Vector2 rest = body.pos;
  if (body.hp < 1) {
    body.pos.x += static_cast<float>(game_.random.Next() % 20 - 10);
    body.pos.y += static_cast<float>(game_.random.Next() % 20 - 10);
  }
  game_.actorCommon.DrawActor(game_.boss1.sheet, sheet, body);
  body.pos = rest;
  DrawGauge();
}

void Boss::DrawGauge() {
  const Texture gauge = game_.player.gaugeTexture;
  const Vector2 at(130.0f, 30.0f);
  if (body.alive) {
    if (gaugeAlpha < 254) gaugeAlpha += 1;
    if (gaugeWidth < 337) {
      gaugeWidth += 2;
      SetRect(gaugeBarRect, 0, 179, gaugeWidth + 20, 230);
    } else {
      SetRect(gaugeBarRect, 0, 179, static_cast<int32_t>(static_cast<float>(body.hp) * gaugeScale + 20.0f), 230);
    }
    DrawSprite(game_, gauge, gaugeFrameRect, at, ARGB(gaugeAlpha, 255, 255, 255));
    DrawSprite(game_, gauge, gaugeBarRect, at, ARGB(gaugeAlpha, 255, 255, 255));
  }
  if (game_.burstEffects.bossDying) {
    if (gaugeAlpha > 2) gaugeAlpha -= 3;
    DrawDeathExplosions();
    SetRect(gaugeBarRect, 0, 179, 20, 230);
    DrawSprite(game_, gauge, gaugeFrameRect, at, ARGB(gaugeAlpha, 255, 255, 255));
    DrawSprite(game_, gauge, gaugeBarRect, at, ARGB(gaugeAlpha, 255, 255, 255));
  }
}

void Boss::DrawBullets() {
  if (!body.alive || game_.burstEffects.bossDying) return;
  const Texture texture = game_.boss1.sheet.texture;
  for (int p = 0; p < 4; ++p) {
    const BossPoolInfo& pool = info.pools[p];
    for (const BulletRecord& b : pools[p]) {
      if (b.active) DrawSprite(game_, texture, pool.rect, nullptr, &pool.center, b.angle, b.pos, kWhite);
    }
  }
}

void Boss::Release() {
  if (&game_.boss1.sheet == &sheet) ReleaseTexture(game_, sheet.texture);
}

int32_t Boss::ActiveBullets() const {
  int32_t n = 0;
  for (const std::span<BulletRecord> pool : pools) {
    for (const BulletRecord& b : pool) n += b.active ? 1 : 0;
  }
  return n;
}

// The sway routines come with the movement patterns.
void Boss::Sway() {}
// The death sequence (its rounds of explosions and the stage clear) comes with the explosions.
void Boss::DeathStep() {}
// Each boss's attack program.
void Boss::Fire(int) {}
void Boss::DrawDeathExplosions() {}
