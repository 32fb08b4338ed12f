/*
 * Holds the explosion pictures. The frame counters live in each ActorRecord: the update methods
 * advance burstFrame and burstTimer, and the draw methods pick the matching cell. The ship's
 * explosion ends by bringing the ship back alive with an invulnerability timer. An enemy's
 * explosion just clears exploding.
 */
#include "world/BurstEffects.h"

#include "app/Game.h"

void BurstEffects::Load() {
  for (int i = 0; i < 16; ++i) {
    // Frame 12 of the small table is column 2, row 1, which is x 128 to 192 and y 64 to 128.
    SetRect(smallFrames[i], 64 * (i % 10), 64 * (i / 10), 64 * (i % 10) + 64, 64 * (i / 10) + 64);
    SetRect(bigFrames[i], 128 * (i % 5), 128 * (i / 5), 128 * (i % 5) + 128, 128 * (i / 5) + 128);
  }
  bossDying = 0;
  bossBurstRound = 0;
  LoadSpriteTexture(game_, "Gra/RoboBurst.bmp", playerBurstTexture);
  LoadSpriteTexture(game_, "Gra/EnemyBurst.dds", enemyBurstTexture);
}

void BurstEffects::Release() {
  ReleaseTexture(game_, playerBurstTexture);
  ReleaseTexture(game_, enemyBurstTexture);
}

void BurstEffects::UpdatePlayerBurst(ActorRecord& record) {
  if (record.burstFrame < 15) {
    // The timer must pass 5, so each picture shows for six updates: 90 updates reach frame 15, and
    // the next one ends the burst.
    if (++record.burstTimer > 5) {
      ++record.burstFrame;
      record.burstTimer = 0;
    }
    return;
  }
  // Last picture shown: the ship is back where it blew up.
  record.exploding = 0;
  record.alive = 1;
  record.burstFrame = 0;
  // The ship comes back with 100 frames of invulnerability.
  game_.player.invulnTimer = 100;
}

void BurstEffects::DrawPlayerBurst(ActorRecord& record) {
  // The 128-pixel picture centred on the 64-pixel ship.
  DrawSprite(game_, playerBurstTexture, bigFrames[record.burstFrame],
             Vector2(record.pos.x - 32.0f, record.pos.y - 32.0f));
}

void BurstEffects::UpdateSmall(ActorRecord& record) {
  if (record.burstFrame < 15) {
    // Two updates per picture, so frame 15 is reached after 30 updates.
    if (++record.burstTimer > 1) {
      ++record.burstFrame;
      record.burstTimer = 0;
    }
    return;
  }
  record.exploding = 0;
}

void BurstEffects::DrawSmall(ActorRecord& record) {
  // Scaling by twice blastScale.x matches the actor's box: size 32 has scale 0.25, which draws the
  // 64-pixel cell at 32 pixels.
  const Vector2 scale(2.0f * record.blastScale.x, 2.0f * record.blastScale.x);
  DrawSprite(game_, enemyBurstTexture, smallFrames[record.burstFrame], &scale, nullptr, 0.0f, record.blastPos, kWhite);
}
