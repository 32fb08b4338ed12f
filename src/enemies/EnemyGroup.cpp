#include "enemies/EnemyGroup.h"

#include "app/Game.h"

namespace {

constexpr const char* kFamilyFile[3] = {"Gra/SEnemy1.bmp", "Gra/MEnemy1.bmp", "Gra/LEnemy1.bmp"};

Vector2 FamilyCenter(EnemyFamily f) {
  const float half = static_cast<float>(FamilySize(f)) / 2.0f;
  return Vector2(half, half);
}

}  // namespace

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
    const int row = static_cast<int>(i / info.volleySize) % info.bulletSlots;
    bullets[i].speed = info.bulletSpeed + info.bulletSpeedPerRow * static_cast<float>(row);
  }
  sheet.bodyRect = info.bodyRect;
  sheet.bulletRect = info.bulletRect;
  sheet.bodyCenter = FamilyCenter(info.family);
  sheet.bulletCenter = Vector2(8.0f, 8.0f);
  if (OwnsFamilyTexture() && !game_.stageDirector.gameOver) {
    LoadSpriteTexture(game_, kFamilyFile[static_cast<int>(info.family)], sheet.texture);
  }
}

void EnemyGroup::Spawn() {
  const int32_t size = FamilySize(info.family);
  for (int c = 0; c < info.columns; ++c) {
    const FormationColumn& col = info.column[c];
    for (int j = 0; j < info.perColumn; ++j) {
      const int a = c * info.perColumn + j;
      ActorRecord& actor = actors[a];
      game_.actorCommon.InitActor(actor, info.hp, info.bulletSlots, info.speed, size, 1, info.markA, info.markB, 0);
      const float fj = static_cast<float>(j);
      actor.pos = Vector2(col.x0 + col.dx * fj, col.y0 + col.dy * fj);
      if (info.randomX > 0) actor.pos.x += static_cast<float>(game_.random.Next() % info.randomX);
      if (col.extras & kZeroVelX) actor.vel.x = 0.0f;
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
    game_.actorCommon.UpdateActor(actor);
  }
}

void EnemyGroup::UpdateBullets() {
  for (int a = 0; a < static_cast<int>(actors.size()); ++a) {
    Fire(a);
    for (BulletRecord& b : Ring(a)) {
      if (b.active) MoveBullet(b);
    }
  }
}

void EnemyGroup::MoveBullet(BulletRecord& bullet) {
  // Steering of the homing, zigzag, splitting and speed-changing types goes here with their fire steps.
  if (info.bulletsSpin) bullet.angle += 0.348f;
  bullet.pos.x += bullet.vel.x;
  bullet.pos.y += bullet.vel.y;
  game_.collider.TestBulletVsPlayer(bullet, 16);
  game_.firePatterns.CullBullet(bullet);
}

// Each type's movement routine (per column) comes with the movement patterns.
void EnemyGroup::Move(int, ActorRecord&) {}
// Each type's fire step comes with the fire patterns.
void EnemyGroup::Fire(int) {}

void EnemyGroup::Draw() {
  const ActorSheet& owner = FamilyOwner();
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
  if (OwnsFamilyTexture()) ReleaseTexture(game_, sheet.texture);
}

int32_t EnemyGroup::AliveCount() const {
  int32_t n = 0;
  for (const ActorRecord& a : actors) n += a.alive ? 1 : 0;
  return n;
}

int32_t EnemyGroup::ActiveBullets() const {
  int32_t n = 0;
  for (const BulletRecord& b : bullets) n += b.active ? 1 : 0;
  return n;
}
