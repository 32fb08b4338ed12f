#pragma once
// The common shape of the five bosses: body, four bullet pools, phase cycle, enraged mode, gauge,
// death sequence; below it, each boss with its own pools and counters.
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
  // The body: sway, move, hit boxes; or, once it is beaten, one step of its death.
  void Update();
  // The phase cycle, then the attack program.
  void UpdateBullets();
  void Draw();
  void DrawBullets();
  void Release();

  int32_t ActiveBullets() const;

 protected:
  Boss(Game& game, const BossInfo& bossInfo) : info(bossInfo), game_(game) {}

  // The phase cycle; it also sets enraged and writes the enraged values every frame it holds.
  void RunSchedule();
  // Bullets stand still while the boss blows up.
  bool Frozen() const;
  // One step of an active bullet of pattern p: the pool's spin, the move, the hit test, the cull.
  void Fly(BulletRecord& b, int p);
  // The same for every bullet of the pool.
  void FlyPool(int p);
  // The hit test and the cull alone, for pools that move by rules of their own.
  void Strike(BulletRecord& b, int p);
  // Launches b from `at` toward `radians` (0 along +x, growing toward +y) at its own speed.
  static void Launch(BulletRecord& b, Vector2 at, float radians);
  // The body's position plus an offset.
  Vector2 At(float dx, float dy) const { return Vector2(body.pos.x + dx, body.pos.y + dy); }
  // Each boss's twin-muzzle step, tried many times a frame: the odd slot from one muzzle, then the even
  // slot from the other, which also restarts the cooldown. Returns the slot fired, or -1.
  int32_t FireTwinColumn(std::span<BulletRecord> pool, int32_t& slot, int32_t& cooldown, int32_t interval,
                         Vector2 evenMuzzle, Vector2 oddMuzzle);
  // The cross of four from the centre, a volley every 2 frames; `cooldown` and the rows run out per burst.
  // Returns whether b was fired.
  bool FireCross(BulletRecord& b, int k, int32_t& cooldown, int32_t& row, int32_t interval);
  // A burst of `shots` bullets, one per call. Index 0 starts a new burst when its bullet is free, no burst
  // is running and `cooldown` has run out: the cooldown restarts and `row` steps down, wrapping below 0 to
  // rows - 1; otherwise index 0 counts the cooldown down. Returns whether this call fires the burst's next
  // bullet; `left` then holds the shots still to come.
  static bool NextBurstShot(const BulletRecord& b, int k, int32_t& cooldown, int32_t interval, int32_t& row,
                            int32_t rows, int32_t shots, int32_t& left);

  Game& game_;

 private:
  void SetPoolSpeeds();
  void Sway();
  void DeathStep();
  void DrawDeathExplosions();
  void DrawGauge();
  // The hooks each boss fills in: counters at spawn, enraged values, the attack program.
  void SpawnPatterns();
  void Enrage();
  void RunProgram();
};

// Boss 1: a splitting tree, a turning cross, twin columns and diagonal pairs.
class Boss1 : public Boss {
 public:
  explicit Boss1(Game& game);
  static constexpr const BossInfo& kInfo = kBosses[0];

  std::array<BulletRecord, 27> poolA{};  // [root j][branch k][leaf l], 3 by 3 by 3
  int32_t timerA = 0;
  std::array<BulletRecord, 160> poolB{};  // 40 rows of 4
  int32_t rowB = 0;
  int32_t intervalB = 0;
  std::array<BulletRecord, 40> poolC{};
  int32_t slotC = 0;
  int32_t cooldownC = 0;
  int32_t intervalC = 0;
  std::array<BulletRecord, 20> poolD{};
  int32_t slotD = 0;
  int32_t cooldownD = 0;
  int32_t intervalD = 0;
  int32_t splitCounter = 0;

  BulletRecord& A(int j, int k, int l) { return poolA[(j * 3 + k) * 3 + l]; }
  BulletRecord& B(int row, int k) { return poolB[row * 4 + k]; }

 private:
  friend class Boss;
  void SpawnPatterns();
  void Enrage();
  void RunProgram();
  void FireA();
  void FireD(int k);
};

// Boss 2: a bursting cross, turning streams, sweeping pairs and rings of twelve.
class Boss2 : public Boss {
 public:
  explicit Boss2(Game& game);
  static constexpr const BossInfo& kInfo = kBosses[1];

  std::array<BulletRecord, 128> poolA{};  // [root j][branch k][leaf l], 4 by 4 by 8
  std::array<BulletRecord, 160> poolB{};  // 40 rows of 4
  int32_t rowB = 0;
  int32_t intervalB = 0;
  std::array<BulletRecord, 40> poolC{};
  int32_t slotC = 0;
  int32_t cooldownC = 0;
  int32_t intervalC = 0;
  std::array<BulletRecord, 96> poolD{};  // 8 rings of 12
  int32_t rowD = 0;
  int32_t cooldownD = 0;
  int32_t intervalD = 0;
  int32_t splitCounter = 0;
  uint8_t sweepBack = 0;
  int32_t sweepAngle = 0;
  std::array<int32_t, 4> headingsB{};

  BulletRecord& A(int j, int k, int l) { return poolA[(j * 4 + k) * 8 + l]; }
  BulletRecord& B(int row, int k) { return poolB[row * 4 + k]; }
  BulletRecord& D(int row, int k) { return poolD[row * 12 + k]; }

 private:
  friend class Boss;
  void SpawnPatterns();
  void Enrage();
  void RunProgram();
  void FireA();
  void FireD(int k);
};

// Boss 3: upward fans that fall back, a cross that stops and darts, spread pairs and returning rings.
class Boss3 : public Boss {
 public:
  explicit Boss3(Game& game);
  static constexpr const BossInfo& kInfo = kBosses[2];

  std::array<BulletRecord, 120> poolA{};  // 30 fan rows of 4; the row is the body's shotSlot
  int32_t intervalA = 0;
  std::array<BulletRecord, 160> poolB{};  // 40 rows of 4
  int32_t rowB = 0;
  int32_t cooldownB = 0;  // kept from fight to fight
  int32_t intervalB = 0;
  std::array<BulletRecord, 40> poolC{};
  int32_t slotC = 0;
  int32_t cooldownC = 0;
  int32_t intervalC = 0;
  std::array<BulletRecord, 180> poolD{};  // 15 rings of 12
  int32_t rowD = 0;
  int32_t cooldownD = 0;
  int32_t intervalD = 0;
  int32_t ringTurn = 0;  // degrees every ring turns further than the last
  int32_t burstLeftA = 0;

  BulletRecord& A(int row, int k) { return poolA[row * 4 + k]; }
  BulletRecord& B(int row, int k) { return poolB[row * 4 + k]; }
  BulletRecord& D(int row, int k) { return poolD[row * 12 + k]; }

 private:
  friend class Boss;
  void SpawnPatterns();
  void Enrage();
  void RunProgram();
  void FireA(BulletRecord& b, int k);
  void FireC();
  void FireD(int k);
  void MoveB(BulletRecord& b);
  void MoveD(BulletRecord& b);
};

// Boss 4: the small roamer. Needles, bouncing scatter, homing pairs and rings that stop and take aim.
class Boss4 : public Boss {
 public:
  explicit Boss4(Game& game);
  static constexpr const BossInfo& kInfo = kBosses[3];

  int32_t burstLeft = 0;  // shots left in the current burst of A or B
  RECT bullet2Rect{};
  Vector2 bullet2Center{0.0f, 0.0f};
  std::array<BulletRecord, 75> poolA{};  // 25 rows of 3; the row is the body's shotSlot
  int32_t intervalA = 0;
  std::array<BulletRecord, 160> poolB{};  // 40 rows of 4
  int32_t rowB = 0;
  int32_t cooldownB = 0;  // kept from fight to fight
  int32_t intervalB = 0;
  std::array<BulletRecord, 40> poolC{};
  int32_t slotC = 0;
  int32_t cooldownC = 0;
  int32_t intervalC = 0;
  std::array<BulletRecord, 96> poolD{};  // 8 rings of 12
  int32_t rowD = 0;
  int32_t cooldownD = 0;
  int32_t intervalD = 0;

  BulletRecord& A(int row, int k) { return poolA[row * 3 + k]; }
  BulletRecord& B(int row, int k) { return poolB[row * 4 + k]; }
  BulletRecord& D(int row, int k) { return poolD[row * 12 + k]; }

 private:
  friend class Boss;
  void SpawnPatterns();
  void Enrage();
  void RunProgram();
  void FireA(BulletRecord& b, int k);
  void FireB(BulletRecord& b, int k);
  void FireD(int k);
  void MoveD(BulletRecord& b);
};

// Boss 5: everything comes from five satellites circling the body.
class Boss5 : public Boss {
 public:
  explicit Boss5(Game& game);
  static constexpr const BossInfo& kInfo = kBosses[4];

  RECT satelliteRect{};
  std::array<Vector2, 5> satellites{};  // top-left corners
  float orbitAngle = 0.0f;              // degrees, one a frame
  std::array<float, 5> satAngles{};     // each satellite's turning fire angle, degrees
  std::array<BulletRecord, 200> poolA{};  // 40 rows, one bullet per satellite; the row is the body's shotSlot
  int32_t intervalA = 0;
  std::array<BulletRecord, 200> poolB{};  // 40 rows of 5
  int32_t rowB = 0;
  int32_t cooldownB = 0;  // kept from fight to fight
  int32_t intervalB = 0;
  std::array<BulletRecord, 300> poolC{};  // [row][satellite][ray], 10 by 5 by 6
  int32_t slotC = 0;
  int32_t cooldownC = 0;
  int32_t intervalC = 0;
  std::array<BulletRecord, 750> poolD{};  // [row][satellite][target satellite], 30 by 5 by 5
  int32_t rowD = 0;
  int32_t cooldownD = 0;
  int32_t intervalD = 0;

  BulletRecord& A(int row, int i) { return poolA[row * 5 + i]; }
  BulletRecord& B(int row, int i) { return poolB[row * 5 + i]; }
  BulletRecord& C(int row, int i, int r) { return poolC[(row * 5 + i) * 6 + r]; }
  BulletRecord& D(int row, int i, int t) { return poolD[(row * 5 + i) * 5 + t]; }

  // The satellites circle the body's centre at radius 100.
  void PlaceSatellites();
  // Drawn after the body, shifted like the body while it shakes.
  void DrawSatellites(Vector2 shake);

 private:
  friend class Boss;
  void SpawnPatterns();
  void Enrage();
  void RunProgram();
  void FireA();
  void FireB();
  void FireC();
  void FireD();
  // The common gate of every fire step: nothing above the screen; a cooldown counts down first.
  bool Ready(int32_t& cooldown) const;
};
