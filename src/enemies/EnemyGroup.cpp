/*
 * Runs one formation of same-family enemies, their bullets and their sprites. Load calls Spawn,
 * re-initialises every actor with flag 0 where Spawn used 1, gives each bullet row its speed and
 * loads the family texture only for the group that owns it. Spawn lays actors out column by column
 * and clears each actor's bullet ring. Update moves living actors by their column's pattern, and
 * UpdateBullets fires and moves bullets according to the group's FireScheme. Draw and DrawBullets
 * borrow the owner's texture, and Release frees it only for the owner.
 */
#include "enemies/EnemyGroup.h"

#include "app/Game.h"

namespace {

// Indexed in Load by the family cast to int.
constexpr const char* kFamilyFile[3] = {"Gra/SEnemy1.bmp", "Gra/MEnemy1.bmp", "Gra/LEnemy1.bmp"};

Vector2 FamilyCenter(EnemyFamily f) {
  // The centre is half the family size on both axes, e.g. size 32 gives (16, 16).
  const float half = static_cast<float>(FamilySize(f)) / 2.0f;
  return Vector2(half, half);
}

}  // namespace

// Compares addresses: a group owns the texture only when FamilyOwner returns its own sheet. Any
// family other than Small or Medium falls to the large owner.
bool EnemyGroup::OwnsFamilyTexture() const { return &FamilyOwner() == &sheet; }

const ActorSheet& EnemyGroup::FamilyOwner() const {
  switch (info.family) {
    case EnemyFamily::Small: return game_.smallEnemy01.sheet;
    case EnemyFamily::Medium: return game_.mediumEnemy01.sheet;
    default: return game_.largeEnemy01.sheet;
  }
}

void EnemyGroup::Load() {
  Spawn();
  const int32_t size = FamilySize(info.family);
  for (ActorRecord& a : actors) {
    game_.actorCommon.InitActor(a, info.hp, info.bulletSlots, info.speed, size, 0, info.markA, info.markB, 0);
  }
  for (size_t i = 0; i < bullets.size(); ++i) {
    // Bullets are laid out as volleySize per row and bulletSlots rows per actor. For example, with
    // volleySize 3 and 4 slots, bullet 7 is in row 7 / 3 = 2, so its speed is base + 2 ×
    // bulletSpeedPerRow.
    const int row = static_cast<int>(i / info.volleySize) % info.bulletSlots;
    bullets[i].speed = info.bulletSpeed + info.bulletSpeedPerRow * static_cast<float>(row);
  }
  sheet.bodyRect = info.bodyRect;
  sheet.bulletRect = info.bulletRect;
  sheet.bodyCenter = FamilyCenter(info.family);
  sheet.bulletCenter = Vector2(8.0f, 8.0f);
  // No texture load happens while stageDirector.gameOver is set.
  if (OwnsFamilyTexture() && !game_.stageDirector.gameOver) {
    LoadSpriteTexture(game_, kFamilyFile[static_cast<int>(info.family)], sheet.texture);
  }
}

void EnemyGroup::Spawn() {
  const int32_t size = FamilySize(info.family);
  for (int c = 0; c < info.columns; ++c) {
    const FormationColumn& col = info.column[c];
    for (int j = 0; j < info.perColumn; ++j) {
      // Actor index is column × perColumn + j. Update recovers the column as a / perColumn.
      const int a = c * info.perColumn + j;
      ActorRecord& actor = actors[a];
      game_.actorCommon.InitActor(actor, info.hp, info.bulletSlots, info.speed, size, 1, info.markA, info.markB, 0);
      const float fj = static_cast<float>(j);
      actor.pos = Vector2(col.x0 + col.dx * fj, col.y0 + col.dy * fj);
      // Adds a random offset from 0 to randomX − 1, and skips it when randomX is 0, so there is no
      // modulo by zero.
      if (info.randomX > 0) actor.pos.x += static_cast<float>(game_.random.Next() % info.randomX);
      if (col.extras & kZeroVelX) actor.vel.x = 0.0f;
      // kSetVel is applied after kZeroVelX, so when both are set, col.vel wins.
      if (col.extras & kSetVel) actor.vel = col.vel;
      if (col.extras & kSetAngle) actor.angle = col.angle;
      if (col.extras & kSetHeading) actor.headingDeg = col.headingDeg;
      for (BulletRecord& b : Ring(a)) {
        b.active = 0;
        b.angle = 0.0f;
        if (info.spawnSetsBulletSpeed) b.speed = info.bulletSpeed;
        if (info.spawnClearsBulletAge) b.bulletAge = 0;
      }
    }
  }
}

void EnemyGroup::Update() {
  for (int a = 0; a < static_cast<int>(actors.size()); ++a) {
    ActorRecord& actor = actors[a];
    if (actor.alive) Move(a / info.perColumn, actor);
    // UpdateActor runs for dead actors too, while only living ones move.
    game_.actorCommon.UpdateActor(actor);
  }
}

void EnemyGroup::UpdateBullets() {
  const int rows = info.bulletSlots, cols = info.volleySize;
  for (int a = 0; a < static_cast<int>(actors.size()); ++a) {
    ActorRecord& actor = actors[a];
    switch (info.scheme) {
      case FireScheme::Volley: {
        // MediumEnemy09 picks its cooldown value from the row its next volley uses.
        const int32_t cooldown =
            (info.act.lastRowCooldown != 0 && actor.shotSlot == 0) ? info.act.lastRowCooldown : info.cooldown;
        // Volley fires every column of the next row first, then moves every bullet.
        for (int k = 0; k < cols; ++k) Fire(a, k, cooldown);
        for (int r = 0; r < rows; ++r) {
          for (int k = 0; k < cols; ++k) {
            BulletRecord& b = Bullet(a, r, k);
            if (b.active) MoveBullet(b, k);
          }
        }
        break;
      }
      case FireScheme::SingleShot:
        // Only column 0 is fired. SteerBeforeMotion runs on inactive bullets as well.
        Fire(a, 0, info.cooldown);
        for (int r = 0; r < rows; ++r) {
          for (int k = 0; k < cols; ++k) {
            BulletRecord& b = Bullet(a, r, k);
            SteerBeforeMotion(b, k);
            if (b.active) MoveBullet(b, k);
          }
        }
        break;
      case FireScheme::Interleaved:
        for (int r = 0; r < rows; ++r) {
          for (int k = 0; k < cols; ++k) {
            // Fire is called once per row for each column, so each column gets rows attempts per
            // frame, each using the actor's current shotSlot.
            Fire(a, k, info.cooldown);
            BulletRecord& b = Bullet(a, r, k);
            if (b.active) MoveBullet(b, k);
          }
        }
        break;
    }
  }
}

void EnemyGroup::Fire(int a, int k, int32_t cooldown) {
  FirePatterns& fp = game_.firePatterns;
  ActorRecord& actor = actors[a];
  // The bullet is looked up afresh at every call: an earlier call may have moved shotSlot on.
  BulletRecord& b = Bullet(a, actor.shotSlot, k);
  const int32_t wrap = info.wrapCount;
  switch (info.act.fire) {
    case FireKind::Aimed: fp.FireAimed(b, actor, wrap, cooldown); break;
    case FireKind::ThreeWay: fp.Fire3Way(b, actor, wrap, k, cooldown); break;
    case FireKind::ThreeWayScattered: fp.Fire3WayScattered(b, actor, wrap, k, cooldown); break;
    case FireKind::Twin: fp.FireTwin(b, actor, wrap, k, cooldown); break;
    case FireKind::FourWaySpread: fp.Fire4WaySpread(b, actor, wrap, k, cooldown); break;
    case FireKind::FourWayDown: fp.Fire4WayDown(b, actor, wrap, k, cooldown); break;
    case FireKind::ThreeMuzzle: fp.Fire3Muzzle(b, actor, wrap, k, cooldown); break;
    case FireKind::Ring8: fp.FireRing8(b, actor, wrap, k, cooldown); break;
    case FireKind::SpinCross: fp.FireSpinCross(b, actor, wrap, k, cooldown); break;
    case FireKind::SpinCrossBurst: fp.FireSpinCrossBurst(b, actor, wrap, k, cooldown); break;
    case FireKind::VPair: fp.FireVPair(b, actor, wrap, k, cooldown); break;
    case FireKind::Zigzag: fp.FireZigzag(b, actor, wrap, cooldown); break;
    case FireKind::Sideways: fp.FireSideways(b, actor, wrap, k, cooldown); break;
    case FireKind::Cross: fp.FireCross(b, actor, wrap, k, cooldown); break;
    case FireKind::Diagonals: fp.FireDiagonals(b, actor, wrap, k, cooldown); break;
    case FireKind::Fan: fp.FireFan(b, actor, wrap, k, cooldown); break;
    // The death burst takes no wrap count or cooldown.
    case FireKind::DeathBurst: fp.FireDeathBurst(b, actor, k); break;
  }
}

void EnemyGroup::SteerBeforeMotion(BulletRecord& bullet, int k) {
  if (info.act.steer == BulletSteer::Zigzag) game_.firePatterns.SteerZigzag(bullet);
  else if (info.act.steer == BulletSteer::Split) game_.firePatterns.SplitBullet(bullet, k);
}

void EnemyGroup::MoveBullet(BulletRecord& bullet, int k) {
  const BulletSteer steer = info.act.steer;
  // 1. Steering before the spin.
  if (steer == BulletSteer::Home) game_.firePatterns.HomeOnPlayer(bullet);
  if (steer == BulletSteer::Accelerate) bullet.speed += 0.1f;
  // 2. The spin.
  if (info.bulletsSpin) bullet.angle += 0.348f;
  // 3. Steering after the spin.
  if (steer == BulletSteer::CurveV) {
    game_.firePatterns.CurveVPair(bullet, k);
  } else if (steer == BulletSteer::SpeedUp) {
    // These windows depend on bulletsSpin adding 0.348 per frame. SpeedUp covers about frames 36
    // to 49 (14 steps of ×1.1, about ×3.8), and SlowDown about frames 36 to 39 (4 steps of ×0.9,
    // about ×0.66).
    if (bullet.angle > 12.18f && bullet.angle < 17.4f) {
      bullet.vel.x *= 1.1f;
      bullet.vel.y *= 1.1f;
    }
  } else if (steer == BulletSteer::SlowDown) {
    if (bullet.angle > 12.18f && bullet.angle < 13.92f) {
      bullet.vel.x *= 0.9f;
      bullet.vel.y *= 0.9f;
    }
  }
  // 4. The step (MediumEnemy03 scales it by its growing speed).
  if (steer == BulletSteer::Accelerate) {
    bullet.pos.x += bullet.vel.x * bullet.speed;
    bullet.pos.y += bullet.vel.y * bullet.speed;
  } else {
    bullet.pos.x += bullet.vel.x;
    bullet.pos.y += bullet.vel.y;
  }
  // 5, 6. The player, and the field's edges.
  game_.collider.TestBulletVsPlayer(bullet, 16);
  game_.firePatterns.CullBullet(bullet);
}

// Calls the move pattern's member function chosen for this column.
void EnemyGroup::Move(int column, ActorRecord& actor) { (game_.movePatterns.*info.act.move[column])(actor); }

void EnemyGroup::Draw() {
  const ActorSheet& owner = FamilyOwner();
  // Each actor is drawn with both the owner's sheet and this group's own rects.
  for (ActorRecord& a : actors) game_.actorCommon.DrawActor(owner, sheet, a);
}

void EnemyGroup::DrawBullets() {
  const Texture texture = FamilyOwner().texture;
  for (const BulletRecord& b : bullets) {
    if (!b.active) continue;
    DrawSprite(game_, texture, sheet.bulletRect, nullptr, &sheet.bulletCenter, b.angle, b.pos, kWhite);
  }
}

void EnemyGroup::Release() {
  // Only the owning group frees the shared family texture.
  if (OwnsFamilyTexture()) ReleaseTexture(game_, sheet.texture);
}

int32_t EnemyGroup::AliveCount() const {
  int32_t n = 0;
  for (const ActorRecord& a : actors) n += a.alive ? 1 : 0;
  return n;
}

int32_t EnemyGroup::ActiveBullets() const {
  int32_t n = 0;
  // Counts active bullets of all actors, dead ones included.
  for (const BulletRecord& b : bullets) n += b.active ? 1 : 0;
  return n;
}
