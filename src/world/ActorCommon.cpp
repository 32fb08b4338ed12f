/*
 * Runs the steps every enemy and boss body shares. InitActor fills a record from its hit points,
 * bullet slots, speed, size and marks. Each frame, UpdateActor moves a live body and passes it to
 * the Collider for ramming, sword and shot tests. A dead body either plays its blast ring, which
 * also strips marks through Collider::SpreadBlast, or plays an explosion through BurstEffects.
 * DrawActor takes the same branch as the update. The Collider sets tint to 0 on a hit, and the
 * update sets it back.
 */
#include "world/ActorCommon.h"

#include "app/Game.h"

int32_t ActorCommon::InitActor(ActorRecord& record, int32_t hp, int32_t bulletSlots, float speed, int32_t size,
                               uint8_t alive, uint8_t markA, uint8_t markB, uint8_t markC) {
  record.hp = hp;
  record.size = size;
  record.alive = alive;
  record.blasting = 0;
  record.locked = 0;
  record.lockFrame = 0;
  record.exploding = 0;
  record.burstTimer = 0;
  record.burstFrame = 0;
  record.blastScale = Vector2(1.0f, 1.0f);
  record.blastAlpha = 255;
  // The blast ring is scaled by box size: 32 gives 0.25, 64 gives 0.5 and 128 gives 1. Any other
  // size keeps the 1 set above.
  if (size == 32) record.blastScale = Vector2(0.25f, 0.25f);
  if (size == 64) record.blastScale = Vector2(0.5f, 0.5f);
  if (size == 128) record.blastScale = Vector2(1.0f, 1.0f);
  // shotSlot is the last slot index, so 8 slots give 7.
  record.shotSlot = bulletSlots - 1;
  record.markA = markA;
  record.markB = markB;
  record.markC = markC;
  // markCount counts the marks equal to 1, so marks A and C give 2.
  record.markCount = (markA == 1) + (markB == 1) + (markC == 1);
  record.tint = 255;
  record.headingDeg = 0.0f;
  // Which ring picture the kill leaves: one per mark combination; no mark keeps the last one.
  const bool a = markA == 1, b = markB == 1, c = markC == 1;
  // blastFrame also indexes the Collider's strip table, so a frame of 3 takes marks A and B from
  // every actor the ring reaches.
  if (a && b && c) record.blastFrame = 4;
  else if (a && b) record.blastFrame = 3;
  else if (a && c) record.blastFrame = 4;
  else if (b && c) record.blastFrame = 5;
  else if (a) record.blastFrame = 0;
  else if (b) record.blastFrame = 1;
  else if (c) record.blastFrame = 2;
  record.speed = speed;
  record.fireSpinDeg = 0.0f;
  // The result is 1 on every path.
  return 1;
}

void ActorCommon::UpdateActor(ActorRecord& record) {
  // Only one branch runs per frame, in the order alive, blasting, exploding.
  if (record.alive) {
    record.pos.x += record.vel.x;
    record.pos.y += record.vel.y;
    // Back to white before this frame's tests, so a hit shows red for one draw.
    if (record.tint == 0) record.tint = 255;
    // Ramming and swords are tested before shots.
    game_.collider.TestActorVsPlayer(record);
    game_.collider.TestShotsVsActor(record);
  } else if (record.blasting) {
    game_.blastRing.Update(record);
    game_.collider.SpreadBlast(record);
  } else if (record.exploding) {
    game_.burstEffects.UpdateSmall(record);
  }
}

// The Collider is not called here.
void ActorCommon::UpdateBossActor(ActorRecord& record) {
  if (record.alive) {
    record.pos.x += record.vel.x;
    record.pos.y += record.vel.y;
    if (record.tint == 0) record.tint = 255;
  } else if (record.exploding) {
    game_.burstEffects.UpdateSmall(record);
  }
}

void ActorCommon::DrawActor(const ActorSheet& textureOwner, const ActorSheet& sheet, ActorRecord& record) {
  if (record.alive) {
    // White, or pure red in the frame after a hit; with reduced flashing a hit only warms the body.
    uint32_t color = ARGB(255, 255, record.tint, record.tint);
    // With reduced flashing, tint 0 gives ARGB(255, 255, 200, 160) instead of pure red; tint 255
    // still gives white.
    if (game_.reducedFlashing) color = ARGB(255, 255, 200 + record.tint * 55 / 255, 160 + record.tint * 95 / 255);
    DrawSprite(game_, textureOwner.texture, sheet.bodyRect, nullptr, &sheet.bodyCenter, record.angle, record.pos,
               color);
    game_.lockMarker.Draw(record);
  } else if (record.blasting) {
    game_.blastRing.Draw(record);
  } else if (record.exploding) {
    game_.burstEffects.DrawSmall(record);
  }
}
