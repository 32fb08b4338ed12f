#pragma once
// One enemy type: a fixed formation of identical actors and every bullet they can have in flight.
#include <array>
#include <cstdint>
#include <span>

#include "enemies/EnemyTypes.h"
#include "world/Actor.h"

class Game;

// The operations every type shares. The records live in EnemyGroupOf below, sized for the type.
class EnemyGroup {
 public:
  EnemyGroup(const EnemyGroup&) = delete;
  EnemyGroup& operator=(const EnemyGroup&) = delete;

  ActorSheet sheet{};
  const EnemyTypeInfo& info;
  // Actors column by column; actor a is column a / perColumn, index a % perColumn.
  std::span<ActorRecord> actors;
  // Actor a's ring: bulletSlots rows of volleySize bullets, from bullets[a * bulletSlots * volleySize].
  std::span<BulletRecord> bullets;

  ActorRecord& Actor(int column, int j) { return actors[column * info.perColumn + j]; }
  BulletRecord& Bullet(int actor, int row, int k) {
    return bullets[(actor * info.bulletSlots + row) * info.volleySize + k];
  }
  std::span<BulletRecord> Ring(int actor) {
    const size_t n = static_cast<size_t>(info.bulletSlots * info.volleySize);
    return bullets.subspan(actor * n, n);
  }

  // Every world load: all actors idle, bullets at rest with the type's speed, looks set; the
  // family's first type loads the family picture unless the game is over.
  void Load();
  // A new wave: every actor back in formation and in play, every bullet gone.
  void Spawn();
  void Update();
  void UpdateBullets();
  void Draw();
  void DrawBullets();
  void Release();

  // For the frame trace.
  int32_t AliveCount() const;
  int32_t ActiveBullets() const;

 protected:
  EnemyGroup(Game& game, const EnemyTypeInfo& typeInfo) : info(typeInfo), game_(game) {}

 private:
  bool OwnsFamilyTexture() const;
  const ActorSheet& FamilyOwner() const;
  // The type's own behaviour: movement of a live actor, its fire step (one call with volley index k
  // on the bullet in row shotSlot, column k) and the flight of one bullet (ring column k).
  void Move(int column, ActorRecord& actor);
  void Fire(int actor, int k, int32_t cooldown);
  // SteerZigzag and SplitBullet, called for every bullet of the actor, active or not, before its motion.
  void SteerBeforeMotion(BulletRecord& bullet, int k);
  void MoveBullet(BulletRecord& bullet, int k);

  Game& game_;
};

template <int TypeIndex>
class EnemyGroupOf : public EnemyGroup {
 public:
  static constexpr const EnemyTypeInfo& kInfo = kEnemyTypes[TypeIndex];
  static constexpr int kActors = kInfo.columns * kInfo.perColumn;
  static constexpr int kBullets = kActors * kInfo.bulletSlots * kInfo.volleySize;

  explicit EnemyGroupOf(Game& game) : EnemyGroup(game, kInfo) {
    actors = actorStore;
    bullets = bulletStore;
  }

 private:
  std::array<ActorRecord, kActors> actorStore{};
  std::array<BulletRecord, kBullets> bulletStore{};
};

using SmallEnemy01 = EnemyGroupOf<SmallIndex(1)>;
using SmallEnemy02 = EnemyGroupOf<SmallIndex(2)>;
using SmallEnemy03 = EnemyGroupOf<SmallIndex(3)>;
using SmallEnemy04 = EnemyGroupOf<SmallIndex(4)>;
using SmallEnemy05 = EnemyGroupOf<SmallIndex(5)>;
using SmallEnemy06 = EnemyGroupOf<SmallIndex(6)>;
using SmallEnemy07 = EnemyGroupOf<SmallIndex(7)>;
using SmallEnemy08 = EnemyGroupOf<SmallIndex(8)>;
using SmallEnemy09 = EnemyGroupOf<SmallIndex(9)>;
using SmallEnemy10 = EnemyGroupOf<SmallIndex(10)>;
using SmallEnemy11 = EnemyGroupOf<SmallIndex(11)>;
using SmallEnemy12 = EnemyGroupOf<SmallIndex(12)>;
using SmallEnemy13 = EnemyGroupOf<SmallIndex(13)>;
using SmallEnemy14 = EnemyGroupOf<SmallIndex(14)>;
using SmallEnemy15 = EnemyGroupOf<SmallIndex(15)>;
using SmallEnemy16 = EnemyGroupOf<SmallIndex(16)>;
using SmallEnemy17 = EnemyGroupOf<SmallIndex(17)>;
using SmallEnemy18 = EnemyGroupOf<SmallIndex(18)>;
using SmallEnemy19 = EnemyGroupOf<SmallIndex(19)>;
using SmallEnemy20 = EnemyGroupOf<SmallIndex(20)>;
using SmallEnemy21 = EnemyGroupOf<SmallIndex(21)>;
using SmallEnemy22 = EnemyGroupOf<SmallIndex(22)>;
using SmallEnemy23 = EnemyGroupOf<SmallIndex(23)>;
using SmallEnemy24 = EnemyGroupOf<SmallIndex(24)>;
using SmallEnemy25 = EnemyGroupOf<SmallIndex(25)>;
using MediumEnemy01 = EnemyGroupOf<MediumIndex(1)>;
using MediumEnemy02 = EnemyGroupOf<MediumIndex(2)>;
using MediumEnemy03 = EnemyGroupOf<MediumIndex(3)>;
using MediumEnemy04 = EnemyGroupOf<MediumIndex(4)>;
using MediumEnemy05 = EnemyGroupOf<MediumIndex(5)>;
using MediumEnemy06 = EnemyGroupOf<MediumIndex(6)>;
using MediumEnemy07 = EnemyGroupOf<MediumIndex(7)>;
using MediumEnemy08 = EnemyGroupOf<MediumIndex(8)>;
using MediumEnemy09 = EnemyGroupOf<MediumIndex(9)>;
using MediumEnemy10 = EnemyGroupOf<MediumIndex(10)>;
using MediumEnemy11 = EnemyGroupOf<MediumIndex(11)>;
using MediumEnemy12 = EnemyGroupOf<MediumIndex(12)>;
using MediumEnemy13 = EnemyGroupOf<MediumIndex(13)>;
using MediumEnemy14 = EnemyGroupOf<MediumIndex(14)>;
using MediumEnemy15 = EnemyGroupOf<MediumIndex(15)>;
using LargeEnemy01 = EnemyGroupOf<LargeIndex(1)>;
using LargeEnemy02 = EnemyGroupOf<LargeIndex(2)>;
using LargeEnemy03 = EnemyGroupOf<LargeIndex(3)>;
using LargeEnemy04 = EnemyGroupOf<LargeIndex(4)>;
using LargeEnemy05 = EnemyGroupOf<LargeIndex(5)>;
