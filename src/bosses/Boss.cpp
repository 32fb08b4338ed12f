/*
 * Runs the part of a boss fight that every boss shares: entry, body movement and hit boxes, bullet
 * flight, drawing with the health gauge, and the death sequence. Work that differs by boss is
 * chosen by info.stage and reached by a static_cast to Boss1 through Boss5, so each object must be
 * the subclass whose stage it carries; any stage other than 1 to 4 is treated as Boss5. Spawn
 * resets the body and pools and then runs the subclass's SpawnPatterns. Each frame, Update moves
 * the body and UpdateBullets runs the program. Once burstEffects.bossDying is set, Update only
 * steps the death sequence, Frozen holds every bullet still, and DrawGauge fades the gauge and
 * draws the explosions. The picture sits in game_.boss1's sheet; every boss draws from it and only
 * Boss1 loads and releases it.
 */
#include "bosses/Boss.h"

#include <cmath>

#include "app/Game.h"

// Launch multiplies by b.speed, so this must run before any bullet fires; info.speedsAtSpawn picks
// whether that happens here at Load or again at every Spawn.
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
  // These casts assume the object really is a Boss4 or Boss5, as the stage number says.
  if (info.stage == 4) {
    Boss4& b4 = static_cast<Boss4&>(*this);
    SetRect(b4.bullet2Rect, 0, 300, 16, 316);
    b4.bullet2Center = Vector2(8.0f, 8.0f);
  }
  if (info.stage == 5) SetRect(static_cast<Boss5&>(*this).satelliteRect, 75, 300, 115, 340);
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
  // With hp 680 the scale is 0.5 pixels per hit point, so a full bar is 340 pixels wide past the
  // gauge's 20-pixel left part.
  gaugeScale = 340.0f / static_cast<float>(info.hp);
  swayLeft = 1;
  gaugeAlpha = 0;
  gaugeWidth = 20;
  sheet.bodyRect = info.bodyRect;
  if (info.stage == 4 && game_.player.shipType == 1) SetRect(sheet.bodyRect, 100, 420, 200, 490);
  // Every bullet is cleared and its angle zeroed, so each pool's spin starts fresh in a new fight.
  for (std::span<BulletRecord> pool : pools) {
    for (BulletRecord& b : pool) {
      b.active = 0;
      b.angle = 0.0f;
    }
  }
  if (info.speedsAtSpawn) SetPoolSpeeds();
  SpawnPatterns();
}

void Boss::Update() {
  // While dying, the body takes no movement or hits; its tint is forced to 255 every frame.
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
  if (info.stage == 5) static_cast<Boss5&>(*this).PlaceSatellites();
  game_.actorCommon.UpdateBossActor(body);
  // Each hit box is an offset from body.pos, truncated to whole pixels: with the body at x 100.6
  // and a box from 10 to 90, the test spans 110 to 190.
  for (int i = 0; i < info.hitBoxCount; ++i) {
    const BossHitBox& h = info.hitBoxes[i];
    game_.collider.TestShotsVsBoss(body, static_cast<int32_t>(body.pos.x + static_cast<float>(h.x1)),
                                   static_cast<int32_t>(body.pos.x + static_cast<float>(h.x2)),
                                   static_cast<int32_t>(body.pos.y + static_cast<float>(h.y1)),
                                   static_cast<int32_t>(body.pos.y + static_cast<float>(h.y2)));
  }
}

void Boss::Sway() {
  MovePatterns& move = game_.movePatterns;
  switch (info.stage) {
    case 4: move.BossSwayRandom(body, swayLeft); break;
    case 5: move.BossSwayLow(body, swayLeft); break;
    default: move.BossSway(body, swayLeft); break;
  }
}

void Boss::RunSchedule() {
  // The timer only runs once the body is below the top edge, so the cycle starts when the boss is
  // on screen.
  if (body.pos.y > 0.0f) phaseTimer += 1;
  uint8_t& a = patternOn[0];
  uint8_t& b = patternOn[1];
  uint8_t& c = patternOn[2];
  uint8_t& d = patternOn[3];
  // Single schedule: at timer 700, B turns on and A off, so one pattern runs at a time. In the
  // other branch two overlap; at 700 A and B run and D stops. When the timer passes 1999 it goes
  // back to 0, and that frame leaves the flags as they were.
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
  // Enrage runs on every frame that hp stays under the threshold. Nothing here clears enraged;
  // Spawn does.
  if (body.hp < info.enragedBelow) {
    enraged = 1;
    Enrage();
  }
}

void Boss::UpdateBullets() { RunProgram(); }

bool Boss::Frozen() const { return game_.burstEffects.bossDying != 0; }

void Boss::Strike(BulletRecord& b, int p) {
  game_.collider.TestBulletVsPlayer(b, info.pools[p].hitSize);
  game_.firePatterns.CullBullet(b);
}

void Boss::Fly(BulletRecord& b, int p) {
  // A frozen bullet neither moves nor is tested against the player.
  if (!b.active || Frozen()) return;
  b.angle += info.pools[p].spin;
  b.pos.x += b.vel.x;
  b.pos.y += b.vel.y;
  Strike(b, p);
}

void Boss::FlyPool(int p) {
  for (BulletRecord& b : pools[p]) Fly(b, p);
}

// At pi/2 radians and speed 3, the velocity is about (0, 3), straight down the screen.
void Boss::Launch(BulletRecord& b, Vector2 at, float radians) {
  b.active = 1;
  b.pos = at;
  b.vel = Vector2(static_cast<float>(std::cos(static_cast<double>(radians)) * b.speed),
                  static_cast<float>(std::sin(static_cast<double>(radians)) * b.speed));
}

// Slots are used from the top down and wrap from 0 to the last. With 40 slots and slot 39, one
// call fires 39 from the odd muzzle. The next call fires 38 from the even muzzle and restarts the
// cooldown, so shots come in pairs. The caller sets the velocity of the returned slot.
int32_t Boss::FireTwinColumn(std::span<BulletRecord> pool, int32_t& slot, int32_t& cooldown, int32_t interval,
                             Vector2 evenMuzzle, Vector2 oddMuzzle) {
  const int32_t s = slot;
  BulletRecord& b = pool[s];
  // If the next slot's bullet is still flying, the column waits. The cooldown still falls
  // meanwhile, so it can go below zero.
  if (body.pos.y < 0.0f || b.active || cooldown > 0) {
    if (body.pos.y >= 0.0f) cooldown -= 1;
    return -1;
  }
  b.active = 1;
  slot -= 1;
  if (slot < 0) slot = static_cast<int32_t>(pool.size()) - 1;
  if (s % 2 == 0) {
    cooldown = interval;
    b.pos = evenMuzzle;
  } else {
    b.pos = oddMuzzle;
  }
  return s;
}

// Only the fourth bullet, k 3, counts the cooldown and turns fireSpinDeg. Cooldown 1 means one
// idle frame, then a volley. Row starts at 39 and loses one per volley. Out of rage, the long
// pause comes when row drops to 19, after 20 volleys; when enraged, it comes when row drops below
// 0, after 40. Each burst then starts again at 39.
bool Boss::FireCross(BulletRecord& b, int k, int32_t& cooldown, int32_t& row, int32_t interval) {
  if (body.pos.y < 0.0f || b.active || cooldown > 0) {
    if (k == 3) {
      cooldown -= 1;
      body.fireSpinDeg += 8.0f;  // the cross keeps turning while it waits
    }
    return false;
  }
  b.active = 1;
  if (k == 3) {
    cooldown = 1;
    row -= 1;
    // Twenty crosses a burst, forty when enraged, then a pause.
    if ((!enraged && row < 20) || (enraged && row < 0)) {
      cooldown = interval;
      row = 39;
    }
  }
  b.pos = At(142.0f, 142.0f);
  return true;
}

// --- The hooks, by boss ---

void Boss::SpawnPatterns() {
  switch (info.stage) {
    case 1: static_cast<Boss1&>(*this).SpawnPatterns(); break;
    case 2: static_cast<Boss2&>(*this).SpawnPatterns(); break;
    case 3: static_cast<Boss3&>(*this).SpawnPatterns(); break;
    case 4: static_cast<Boss4&>(*this).SpawnPatterns(); break;
    default: static_cast<Boss5&>(*this).SpawnPatterns(); break;
  }
}

void Boss::Enrage() {
  switch (info.stage) {
    case 1: static_cast<Boss1&>(*this).Enrage(); break;
    case 2: static_cast<Boss2&>(*this).Enrage(); break;
    case 3: static_cast<Boss3&>(*this).Enrage(); break;
    case 4: static_cast<Boss4&>(*this).Enrage(); break;
    default: static_cast<Boss5&>(*this).Enrage(); break;
  }
}

void Boss::RunProgram() {
  switch (info.stage) {
    case 1: static_cast<Boss1&>(*this).RunProgram(); break;
    case 2: static_cast<Boss2&>(*this).RunProgram(); break;
    case 3: static_cast<Boss3&>(*this).RunProgram(); break;
    case 4: static_cast<Boss4&>(*this).RunProgram(); break;
    default: static_cast<Boss5&>(*this).RunProgram(); break;
  }
}

// --- Drawing ---

void Boss::Draw() {
  // A dying boss shakes; its stored position stays.
  const Vector2 rest = body.pos;
  Vector2 shake(0.0f, 0.0f);
  // Only a beaten body shakes; the offset is drawn anew each frame.
  if (body.hp < 1) {
    shake.x = static_cast<float>(game_.random.Next() % 20 - 10);
    shake.y = static_cast<float>(game_.random.Next() % 20 - 10);
    body.pos.x += shake.x;
    body.pos.y += shake.y;
  }
  game_.actorCommon.DrawActor(game_.boss1.sheet, sheet, body);
  // The stored position is put back, so the shake never adds up into movement.
  body.pos = rest;
  if (info.stage == 5 && body.alive) static_cast<Boss5&>(*this).DrawSatellites(shake);
  DrawGauge();
}

void Boss::DrawGauge() {
  const Texture gauge = game_.player.gaugeTexture;
  const Vector2 at(130.0f, 30.0f);
  if (body.alive) {
    if (gaugeAlpha < 254) gaugeAlpha += 1;
    // As the fight opens, the bar grows 2 pixels a frame from 20 to 338. After that it shows the
    // hit points left. The alpha rises by one a frame up to 254.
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
    // While dying, the gauge fades by 3 a frame and the bar is drawn empty.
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

// Only Boss1 frees the shared picture, so it is released once.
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

// --- The death sequence: thirteen rounds of explosions over the shaking body, then the final blast ---

void Boss::DeathStep() {
  BurstEffects& bursts = game_.burstEffects;
  // The burst sound plays at pictures 0, 6 and 12, but at 6 and 12 only while the body is still
  // there.
  if (body.burstFrame == 0 || ((body.burstFrame == 6 || body.burstFrame == 12) && body.alive)) {
    game_.keySound.PlaySound(BurstS);
  }
  // Rounds 0 to 12 advance a picture every 2 frames, as the timer reaches 10. Round 13 is the
  // final blast: it removes the body and advances every 6 frames. After picture 15 the next round
  // starts. After the final blast, the boss and the player's sword state are reset.
  if (body.burstFrame < 16) {
    if (bursts.bossBurstRound < 13) {
      body.burstTimer += 5;
    } else {
      body.alive = 0;  // the final blast: the body is gone
      body.burstTimer += 1;
    }
    if (body.burstTimer > 5) {
      body.burstFrame += 1;
      body.burstTimer = 0;
    }
  } else {
    body.burstFrame = 0;
    if (bursts.bossBurstRound < 13) {
      bursts.bossBurstRound += 1;
    } else {
      // Over: the ship leaves the stage, its swords at rest.
      bursts.bossDying = 0;
      bursts.bossBurstRound = 0;
      Player& player = game_.player;
      player.clearState = 1;
      player.leftBitFrame = 0;
      player.rightBitFrame = 0;
      player.comboStep = 0;
      player.leftQueued = 0;
      player.rightQueued = 0;
    }
  }
  // The random source is reseeded from the clock at the end of each round.
  if (body.burstFrame == 16) game_.random.Seed(game_.clockMs);
}

void Boss::DrawDeathExplosions() {
  BurstEffects& bursts = game_.burstEffects;
  Random& rng = game_.random;
  // The stage 4 boss is recognised only by its speed being exactly 2.2.
  const bool small = body.speed == 2.2f;  // the small roamer of stage 4
  const Vector2 p = body.pos;
  auto draw = [&](int frame, float scale, float x, float y) {
    const Vector2 s(scale, scale);
    DrawSprite(game_, bursts.enemyBurstTexture, bursts.smallFrames[frame], &s, nullptr, 0.0f, Vector2(x, y), kWhite);
  };
  // Each round draws four explosions, each with a random picture. The first offset is random; even
  // rounds also draw a new offset for each of the rest.
  if (bursts.bossBurstRound < 13) {
    int ox, oy;
    if (small) {
      ox = rng.Next() % 80 - 50;
      oy = rng.Next() % 50 - 20;
    } else {
      ox = rng.Next() % 250;
      oy = rng.Next() % 250;
    }
    int k = rng.Next() % 16;
    for (int i = 0; i < 4; ++i) {
      draw(k, 1.0f, p.x + static_cast<float>(ox), p.y + static_cast<float>(oy));
      // Even rounds scatter the four; odd rounds stack them.
      if (bursts.bossBurstRound % 2 == 0) {
        if (small) {
          ox = rng.Next() % 80 - 20;
          oy = rng.Next() % 50 - 20;
        } else {
          ox = rng.Next() % 250;
          oy = rng.Next() % 250;
        }
      }
      k = rng.Next() % 16;
    }
    return;
  }
  // The final blast plays its sixteen pictures once; after the last one there is nothing left to show.
  if (body.burstFrame > 15) return;
  // The first picture of the final blast sits at a fixed offset: 120 pixels right and down for a
  // large boss, 20 up and left for the small one. The other three are scattered. The blast is
  // drawn at 2.0 scale, or 1.8 for the small boss.
  int ox = small ? -20 : 20;
  int oy = ox;
  for (int i = 0; i < 4; ++i) {
    if (small) {
      draw(body.burstFrame, 1.8f, p.x + static_cast<float>(ox), p.y + static_cast<float>(oy));
      ox = rng.Next() % 50 - 40;
      oy = rng.Next() % 50 - 40;
    } else {
      draw(body.burstFrame, 2.0f, p.x + 100.0f + static_cast<float>(ox), p.y + 100.0f + static_cast<float>(oy));
      ox = rng.Next() % 100 - 20;
      oy = rng.Next() % 100 - 20;
    }
  }
}

// With shots 3, rows 40, row 0, and left and cooldown both 0, the call for k 0 sets row to 39 and
// left to 3 and fires, leaving 2. Calls for k 1 and 2 fire too. The call for k 3 returns false.
// Later frames count the cooldown down at k 0, even while a burst is still running.
bool Boss::NextBurstShot(const BulletRecord& b, int k, int32_t& cooldown, int32_t interval, int32_t& row,
                         int32_t rows, int32_t shots, int32_t& left) {
  if (k == 0 && !b.active && left == 0 && cooldown < 1) {
    cooldown = interval;
    row -= 1;
    if (row < 0) row = rows - 1;
    left = shots;
  } else if (k == 0) {
    cooldown -= 1;
  }
  if (left == 0) return false;
  left -= 1;
  return true;
}
