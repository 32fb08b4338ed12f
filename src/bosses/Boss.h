#pragma once
// The common shape of the five bosses: body, four bullet pools, phase cycle, enraged mode, gauge.
#include <array>
#include <cstdint>
#include <span>

#include "bosses/BossTypes.h"
#include "world/Actor.h"

class Game;

class Boss {
 public:
  Boss(const Boss&) = delete;
  Boss& operator=(const Boss&) = delete;

  ActorSheet sheet{};
  const BossInfo& info;
  uint8_t enraged = 0;
  float gaugeScale = 0.0f;  // gauge pixels per hit point
  ActorRecord body{};
  // Patterns A, B, C, D; each pool is its shape's bullets, outermost index first.
  std::array<std::span<BulletRecord>, 4> pools;
  int32_t phaseTimer = 0;
  std::array<uint8_t, 4> patternOn{};
  uint8_t swayLeft = 0;
  int32_t gaugeAlpha = 0;
  int32_t gaugeWidth = 0;
  RECT gaugeFrameRect{};
  RECT gaugeBarRect{};

  // Dormant again: bullets at rest, speeds and looks set; Boss1 loads the shared picture unless the game is over.
  void Load();
  // The entry: in play above the screen at full hit points, every bullet gone.
  void Spawn();
  void Update();
  void UpdateBullets();
  void Draw();
  void DrawBullets();
  void Release();

  int32_t ActiveBullets() const;

 protected:
  Boss(Game& game, const BossInfo& bossInfo) : info(bossInfo), game_(game) {}

 private:
  void SetPoolSpeeds();
  void RunSchedule();
  // Each boss's own steps: sway, death sequence, fire steps, steering and the death explosions.
  void Sway();
  void DeathStep();
  void Fire(int pattern);
  void DrawDeathExplosions();
  void DrawGauge();

  Game& game_;
};

template <int Stage>
class BossOf : public Boss {
 public:
  static constexpr const BossInfo& kInfo = kBosses[Stage - 1];

  explicit BossOf(Game& game) : Boss(game, kInfo) {
    pools = {std::span<BulletRecord>(poolA), std::span<BulletRecord>(poolB), std::span<BulletRecord>(poolC),
             std::span<BulletRecord>(poolD)};
  }

 private:
  std::array<BulletRecord, PoolSize(kInfo.pools[0])> poolA{};
  std::array<BulletRecord, PoolSize(kInfo.pools[1])> poolB{};
  std::array<BulletRecord, PoolSize(kInfo.pools[2])> poolC{};
  std::array<BulletRecord, PoolSize(kInfo.pools[3])> poolD{};
};

using Boss1 = BossOf<1>;
using Boss2 = BossOf<2>;
using Boss3 = BossOf<3>;
using Boss4 = BossOf<4>;
using Boss5 = BossOf<5>;
