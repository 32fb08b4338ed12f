// The player's shots: three front shots and two side shots per volley.
#include "app/Game.h"
#include "enemies/FirePatterns.h"

namespace {

bool ShotHeld(const KeySound& ks) { return ks.KeyHeld(DIK_Z) || ks.JoyHeld(3); }

// The select screen's demonstration fires the front shots as if the button were held.
void FireFront(Game& game, FirePatterns& fp, BulletRecord& shot, ActorRecord& body, int32_t wrap, int32_t k,
               bool spread) {
  // Each of the three calls checks this on its own. When it fails, only the k == 2 call lowers the
  // cooldown, so the cooldown drops once per volley.
  const bool fire = (ShotHeld(game.keySound) || game.selectScene.demoFire) && !shot.active && body.fireCooldown <= 0;
  if (!fire) {
    if (k == 2) body.fireCooldown -= 1;
    return;
  }
  shot.active = 1;
  // Shot 0 leaves at body x + 22; shots 1 and 2 leave 10 lower at x + 6 and x + 38.
  static constexpr float kDx[3] = {22, 6, 38};
  static constexpr float kDy[3] = {0, 10, 10};
  static constexpr int32_t kSpread[3] = {0, -10, 10};
  shot.pos = Vector2(body.pos.x + kDx[k], body.pos.y + kDy[k]);
  if (spread) {
    // The spread headings are 0, -10 and +10 degrees from straight up.
    fp.SetBulletHeading(shot, kSpread[k]);
  } else {
    shot.vel = Vector2(0.0f, -shot.speed);
  }
  const bool trance = game.player.trance != 0;
  if (trance) shot.vel = Vector2(shot.vel.x * 2.5f, shot.vel.y * 2.5f);
  if (k == 0 && !game.readyScene.active) game.keySound.PlaySound(Beam);
  if (k == 2) {
    // Example: with wrap 4, the slot goes 0 to 3, then 2, 1, 0. The cooldown is 5 frames, or 2
    // during trance.
    body.fireCooldown = trance ? 2 : 5;
    if (--body.shotSlot < 0) body.shotSlot = wrap - 1;
  }
}

}  // namespace

void FirePatterns::FireStraight(BulletRecord& shot, ActorRecord& body, int32_t wrap, int32_t k) {
  FireFront(game_, *this, shot, body, wrap, k, false);
}

void FirePatterns::FireSpread(BulletRecord& shot, ActorRecord& body, int32_t wrap, int32_t k) {
  FireFront(game_, *this, shot, body, wrap, k, true);
}

void FirePatterns::FireSide(BulletRecord& shot, ActorRecord& body, int32_t wrap, int32_t k) {
  // Unlike the front shots, the demonstration flag does not fire these; only the k == 1 call
  // lowers or resets the cooldown.
  if (!(ShotHeld(game_.keySound) && !shot.active && sideShotCooldown <= 0)) {
    if (k == 1) sideShotCooldown -= 1;
    return;
  }
  shot.active = 1;
  shot.pos = k == 0 ? Vector2(body.pos.x - 12.0f, body.pos.y + 10.0f) : Vector2(body.pos.x + 57.0f, body.pos.y + 10.0f);
  SetBulletHeading(shot, 0);
  const bool trance = game_.player.trance != 0;
  if (trance) shot.vel = Vector2(shot.vel.x * 2.5f, shot.vel.y * 2.5f);
  if (k == 1) {
    sideShotCooldown = trance ? 4 : 10;
    if (--sideShotSlot < 0) sideShotSlot = wrap - 1;
  }
}
