#pragma once
// The 45 enemy types: family, stage, formation, ring and looks, one row per type.
#include <array>
#include <cstdint>

#include "app/Types.h"
#include "enemies/MovePatterns.h"

enum class EnemyFamily : uint8_t { Small, Medium, Large };

// How a type's UpdateBullets interleaves fire steps and bullet motion.
enum class FireScheme : uint8_t {
  Volley,       // every index of the volley, then every bullet of the actor
  SingleShot,   // one fire call, then every bullet of the actor
  Interleaved,  // a fire call before each bullet of the ring
};

// What Spawn sets on an actor besides its position.
enum SpawnExtras : uint8_t {
  kZeroVelX = 1,    // vel.x = 0
  kSetVel = 2,      // vel = the column's vel
  kSetAngle = 4,    // angle = the column's angle
  kSetHeading = 8,  // headingDeg = the column's heading
};

// One column of a formation: actor j starts at (x0 + dx * j, y0 + dy * j).
struct FormationColumn {
  float x0, dx, y0, dy;
  uint8_t extras;
  Vector2 vel;
  float angle;
  float headingDeg;
};

// A movement routine, one per column.
using MoveRoutine = void (MovePatterns::*)(ActorRecord&);

// The fire step a type calls.
enum class FireKind : uint8_t {
  Aimed, ThreeWay, ThreeWayScattered, Twin, FourWaySpread, FourWayDown, ThreeMuzzle, Ring8, SpinCross,
  SpinCrossBurst, VPair, Zigzag, Sideways, Cross, Diagonals, Fan, DeathBurst,
};

// The type's own step in its bullets' motion.
enum class BulletSteer : uint8_t {
  None,
  Home,        // HomeOnPlayer before the spin
  CurveV,      // CurveVPair after the spin
  Zigzag,      // SteerZigzag on every bullet before its motion
  Split,       // SplitBullet on every bullet before its motion
  Accelerate,  // speed += 0.1 before the spin; pos += vel * speed (MediumEnemy03)
  SpeedUp,     // vel *= 1.1 after the spin while 12.18 < angle < 17.4 (MediumEnemy07)
  SlowDown,    // vel *= 0.9 after the spin while 12.18 < angle < 13.92 (MediumEnemy10)
};

// How a type moves and fires.
struct EnemyBehaviour {
  MoveRoutine move[2];      // column 0, column 1
  FireKind fire;
  BulletSteer steer;
  int32_t lastRowCooldown;  // when not 0: the cooldown value while shotSlot is 0 (MediumEnemy09)
};

struct EnemyTypeInfo {
  const char* name;
  EnemyFamily family;
  int32_t stage;
  // Formation: columns by actors per column.
  int32_t columns, perColumn;
  // Each actor's ring: bulletSlots rows of volleySize bullets; it wraps after wrapCount rows.
  int32_t bulletSlots, volleySize, wrapCount;
  int32_t cooldown;
  FireScheme scheme;
  RECT bodyRect, bulletRect;
  int32_t hp;
  float speed;
  uint8_t markA, markB;
  float bulletSpeed;         // given to every bullet by Load
  float bulletSpeedPerRow;   // added per ring row (the slowing volleys)
  uint8_t spawnSetsBulletSpeed;
  uint8_t spawnClearsBulletAge;
  uint8_t bulletsSpin;
  int32_t randomX;           // a random 0..randomX-1 added to each actor's x at spawn; 0: none
  FormationColumn column[2];
  EnemyBehaviour act;
};

constexpr int32_t FamilySize(EnemyFamily f) {
  return f == EnemyFamily::Small ? 32 : f == EnemyFamily::Medium ? 64 : 128;
}

namespace enemy_table {

constexpr FormationColumn Col(float x0, float dx, float y0, float dy, uint8_t extras = 0, float angle = 0.0f,
                              float heading = 0.0f, Vector2 vel = Vector2(0.0f, 0.0f)) {
  return FormationColumn{x0, dx, y0, dy, extras, vel, angle, heading};
}
constexpr FormationColumn kNoColumn = Col(0, 0, 0, 0);

struct Ring {
  int32_t slots, volley, wrap, cooldown;
  FireScheme scheme;
};
constexpr Ring R(int32_t slots, int32_t volley, int32_t wrap, int32_t cooldown, FireScheme scheme) {
  return Ring{slots, volley, wrap, cooldown, scheme};
}
constexpr FireScheme V = FireScheme::Volley, S = FireScheme::SingleShot, I = FireScheme::Interleaved;

struct Extra {
  float bulletSpeed = 3.0f;
  float perRow = 0.0f;
  uint8_t spawnSpeed = 0, spawnAge = 0, spin = 1;
  int32_t randomX = 0;
};

// Behaviour: one movement routine for both columns, or one per column.
using M = MovePatterns;
using F = FireKind;
using St = BulletSteer;
constexpr EnemyBehaviour Act(MoveRoutine both, FireKind fire, BulletSteer steer = BulletSteer::None,
                             int32_t lastRowCooldown = 0) {
  return EnemyBehaviour{{both, both}, fire, steer, lastRowCooldown};
}
constexpr EnemyBehaviour Act2(MoveRoutine col0, MoveRoutine col1, FireKind fire,
                              BulletSteer steer = BulletSteer::None) {
  return EnemyBehaviour{{col0, col1}, fire, steer, 0};
}

constexpr EnemyTypeInfo Small(const char* name, int32_t stage, int32_t columns, int32_t perColumn, Ring ring,
                              RECT body, RECT bullet, float speed, char mark, FormationColumn c0,
                              FormationColumn c1, EnemyBehaviour act, Extra e = Extra{}) {
  return EnemyTypeInfo{name, EnemyFamily::Small, stage, columns, perColumn, ring.slots, ring.volley, ring.wrap,
                       ring.cooldown, ring.scheme, body, bullet, 1, speed, uint8_t(mark == 'A'),
                       uint8_t(mark == 'B'), e.bulletSpeed, e.perRow, e.spawnSpeed, e.spawnAge, e.spin, e.randomX,
                       {c0, c1}, act};
}
constexpr EnemyTypeInfo Medium(const char* name, int32_t stage, RECT body, FormationColumn c0, FormationColumn c1,
                               int32_t hp, float speed, Ring ring, EnemyBehaviour act, Extra e = Extra{},
                               RECT bullet = MakeRect(0, 140, 16, 156)) {
  return EnemyTypeInfo{name, EnemyFamily::Medium, stage, 2, 3, ring.slots, ring.volley, ring.wrap, ring.cooldown,
                       ring.scheme, body, bullet, hp, speed, 1, 1, e.bulletSpeed, e.perRow, e.spawnSpeed,
                       e.spawnAge, e.spin, e.randomX, {c0, c1}, act};
}
// Every large type comes straight down the middle.
constexpr EnemyTypeInfo Large(const char* name, int32_t stage, RECT body, RECT bullet, float speed, Ring ring,
                              FireKind fire, BulletSteer steer = BulletSteer::None, Extra e = Extra{}) {
  return EnemyTypeInfo{name, EnemyFamily::Large, stage, 1, 1, ring.slots, ring.volley, ring.wrap, ring.cooldown,
                       ring.scheme, body, bullet, 100, speed, 1, 1, e.bulletSpeed, e.perRow, e.spawnSpeed,
                       e.spawnAge, e.spin, e.randomX, {Col(256, 0, -135, 0), kNoColumn},
                       Act(&MovePatterns::MoveDown, fire, steer)};
}

constexpr RECT Rc(int32_t l, int32_t t, int32_t r, int32_t b) { return MakeRect(l, t, r, b); }
constexpr RECT kSB0 = Rc(0, 64, 16, 80), kSB1 = Rc(16, 64, 32, 80);
// The usual small formation: two columns 40 pixels apart vertically, coming down from above.
constexpr FormationColumn kLeft400 = Col(400, 0, -50, -40), kLeft200 = Col(200, 0, -50, -40);
constexpr FormationColumn kLeft400Z = Col(400, 0, -50, -40, kZeroVelX), kLeft200Z = Col(200, 0, -50, -40, kZeroVelX);
constexpr FormationColumn kM390 = Col(390, 0, -70, -70), kM190 = Col(190, 0, -70, -70);
constexpr uint8_t kAH = kSetAngle | kSetHeading;

inline constexpr std::array<EnemyTypeInfo, 45> kEnemyTypes = {{
    // name, stage, grid, ring (rows, volley, wrap, cooldown, scheme), body, bullet, speed, mark, columns,
    // movement and fire
    Small("SmallEnemy01", 1, 2, 10, R(1, 1, 1, 100, S), Rc(0, 0, 31, 31), kSB1, 3, 'A', kLeft400, kLeft200,
          Act(&M::MoveDown, F::Aimed), Extra{.spin = 0}),
    Small("SmallEnemy02", 2, 2, 10, R(2, 1, 2, 200, S), Rc(33, 0, 64, 32), kSB0, 3, 'A', kLeft400, kLeft200,
          Act2(&M::MoveSlantLeft, &M::MoveSlantRight, F::Aimed)),
    Small("SmallEnemy03", 3, 2, 10, R(3, 1, 2, 120, S), Rc(64, 0, 96, 32), kSB0, 3, 'A', kLeft400, kLeft200,
          Act2(&M::MoveDownVeerLeft, &M::MoveDownVeerRight, F::Aimed)),
    Small("SmallEnemy04", 4, 1, 10, R(3, 3, 3, 150, V), Rc(64, 0, 96, 32), kSB0, 3, 'A',
          Col(50, -40, 100, 0, kSetVel | kSetAngle, 1.566f, 0, Vector2(3, 0)), kNoColumn,
          Act(&M::MoveSnake, F::ThreeWay)),
    Small("SmallEnemy05", 1, 2, 10, R(3, 2, 3, 500, V), Rc(128, 0, 160, 32), kSB0, 3, 'B', kLeft400Z, kLeft200Z,
          Act(&M::MoveDiveAtPlayer, F::VPair, St::CurveV)),
    Small("SmallEnemy06", 2, 2, 10, R(1, 5, 1, 300, S), Rc(160, 0, 192, 32), kSB0, 3, 'A', kLeft400Z, kLeft200Z,
          Act(&M::MoveDiveAtPlayer, F::Aimed, St::Split), Extra{.spawnSpeed = 1}),
    Small("SmallEnemy07", 3, 2, 10, R(20, 2, 20, 600, I), Rc(192, 0, 224, 32), kSB0, 3, 'A', kLeft400Z, kLeft200Z,
          Act(&M::MoveDown, F::Sideways)),
    Small("SmallEnemy08", 5, 2, 10, R(20, 4, 20, 800, I), Rc(224, 0, 256, 32), kSB0, 2, 'A',
          Col(400, -20, -50, -30, kZeroVelX), Col(200, 20, -50, -30, kZeroVelX), Act(&M::MoveDown, F::Cross)),
    Small("SmallEnemy09", 5, 2, 10, R(20, 4, 20, 800, I), Rc(256, 0, 288, 32), kSB0, 3, 'B', kLeft400Z, kLeft200Z,
          Act(&M::MoveDown, F::Diagonals)),
    Small("SmallEnemy10", 4, 2, 10, R(1, 4, 1, 0, I), Rc(288, 0, 320, 32), kSB0, 3, 'A', kLeft400Z, kLeft200Z,
          Act(&M::MoveDiveAtPlayer, F::DeathBurst)),
    Small("SmallEnemy11", 4, 2, 5, R(1, 1, 1, 100, S), Rc(0, 32, 32, 64), kSB1, 3, 'B', Col(440, 0, 485, 40),
          Col(160, 0, 485, 40), Act2(&M::MoveRiseVeerLeft, &M::MoveRiseVeerRight, F::Aimed)),
    Small("SmallEnemy12", 5, 2, 5, R(2, 1, 2, 100, S), Rc(33, 32, 64, 64), kSB1, 3, 'B', Col(440, 0, 485, 40),
          Col(160, 0, 485, 40), Act2(&M::MoveRiseTurnLeft, &M::MoveRiseTurnRight, F::Aimed)),
    Small("SmallEnemy13", 1, 2, 5, R(3, 1, 2, 120, S), Rc(64, 32, 96, 64), kSB1, 3, 'B',
          Col(340, 0, -50, -40, kSetHeading, 0, 180), Col(290, 0, -50, -40, kSetHeading, 0, 180),
          Act2(&M::MoveZigzagA, &M::MoveZigzagB, F::Aimed)),
    Small("SmallEnemy14", 2, 2, 6, R(3, 3, 3, 200, V), Rc(64, 32, 96, 64), kSB1, 2, 'B',
          Col(78, -40, 50, 0, kAH, 1.566f, 90), Col(530, 40, 50, 0, kAH, 4.698f, 270),
          Act2(&M::MoveInLeftThenAim, &M::MoveInRightThenAim, F::ThreeWay), Extra{.bulletSpeed = 2}),
    Small("SmallEnemy15", 3, 2, 5, R(3, 2, 3, 500, V), Rc(128, 32, 160, 64), kSB1, 4, 'B',
          Col(78, -40, 50, 0, kAH | kZeroVelX, 1.566f, 90), Col(530, 40, 50, 0, kAH | kZeroVelX, 4.698f, 270),
          Act2(&M::MoveInLeftThenCircle, &M::MoveInRightThenCircle, F::VPair, St::CurveV)),
    Small("SmallEnemy16", 3, 2, 5, R(1, 5, 1, 250, S), Rc(160, 32, 192, 64), kSB1, 3, 'B',
          Col(200, 0, -50, -40, kZeroVelX), Col(158, 0, -50, -40, kZeroVelX),
          Act(&M::MoveDownThenJumpUp, F::Aimed, St::Split), Extra{.spawnSpeed = 1}),
    Small("SmallEnemy17", 4, 2, 5, R(10, 2, 10, 600, I), Rc(192, 32, 224, 64), kSB1, 3, 'B', kLeft400Z,
          Col(318, 0, -50, -40, kZeroVelX), Act(&M::MoveZigzagBands, F::Sideways)),
    Small("SmallEnemy18", 5, 2, 5, R(10, 4, 10, 800, I), Rc(224, 32, 256, 64), kSB1, 2.5f, 'B', kLeft400Z,
          kLeft200Z, Act2(&M::MoveDownCurveLeft, &M::MoveDownCurveRight, F::Cross), Extra{.bulletSpeed = 5}),
    Small("SmallEnemy19", 2, 2, 6, R(5, 3, 3, 50, V), Rc(256, 32, 288, 64), kSB1, 3, 'A', kLeft400Z, kLeft200Z,
          Act2(&M::MoveDownVeerLeft, &M::MoveDownVeerRight, F::ThreeWay)),
    Small("SmallEnemy20", 1, 2, 10, R(1, 4, 1, 0, I), Rc(288, 32, 320, 64), kSB1, 6, 'A',
          Col(120, 40, -50, 0, kZeroVelX), Col(120, 40, -82, 0, kZeroVelX), Act(&M::MoveDown, F::DeathBurst)),
    Small("SmallEnemy21", 1, 2, 10, R(1, 1, 1, 100, S), Rc(0, 100, 32, 132), kSB1, 3, 'A',
          Col(250, 0, -50, -35, kZeroVelX), Col(320, 0, -50, -35, kZeroVelX), Act(&M::MoveDown, F::Aimed),
          Extra{.randomX = 100}),
    Small("SmallEnemy22", 2, 2, 10, R(1, 1, 1, 100, S), Rc(32, 100, 64, 132), kSB1, 3, 'A',
          Col(85, -30, 50, -60, kZeroVelX), Col(523, 30, 50, -60, kZeroVelX),
          Act2(&M::MoveSwoopRight, &M::MoveSwoopLeft, F::Aimed)),
    Small("SmallEnemy23", 3, 2, 10, R(1, 1, 1, 100, S), Rc(64, 100, 96, 132), kSB1, 2, 'A',
          Col(85, -30, 20, 10, kZeroVelX), Col(523, 30, 20, 10, kZeroVelX),
          Act2(&M::MoveRightThenDrop, &M::MoveLeftThenDrop, F::Aimed)),
    Small("SmallEnemy24", 4, 2, 10, R(1, 1, 1, 100, S), Rc(96, 100, 128, 132), kSB1, 3, 'A',
          Col(120, 0, -50, -35, kZeroVelX), Col(320, 0, -50, -35, kZeroVelX), Act(&M::MoveHoverThenDash, F::Aimed),
          Extra{.randomX = 200}),
    Small("SmallEnemy25", 5, 2, 10, R(1, 1, 1, 100, S), Rc(128, 100, 160, 132), kSB1, 3, 'A',
          Col(85, -40, 150, 0, kZeroVelX | kSetHeading, 0, 90), Col(535, 40, 150, 0, kZeroVelX | kSetHeading, 0, 270),
          Act2(&M::MoveWaveFromLeft, &M::MoveWaveFromRight, F::Aimed)),

    // name, stage, body, columns, hp, speed, ring, movement and fire, extras
    Medium("MediumEnemy01", 1, Rc(0, 0, 64, 63), kM390, kM190, 10, 3, R(3, 4, 3, 80, V),
           Act(&M::MoveDown, F::FourWaySpread)),
    Medium("MediumEnemy02", 1, Rc(70, 0, 134, 64), kM390, kM190, 10, 2, R(3, 8, 3, 50, V),
           Act2(&M::MoveDownCurveLeft, &M::MoveDownCurveRight, F::Ring8)),
    Medium("MediumEnemy03", 1, Rc(140, 0, 204, 64), kM390, kM190, 10, 3, R(10, 3, 10, 50, V),
           Act2(&M::MoveSlantLeft, &M::MoveSlantRight, F::ThreeWay, St::Accelerate),
           Extra{.bulletSpeed = 0.4f, .spawnSpeed = 1}),
    Medium("MediumEnemy04", 2, Rc(210, 0, 274, 64), kM390, kM190, 10, 2, R(3, 4, 3, 50, V),
           Act2(&M::MoveDownCurveLeft, &M::MoveDownCurveRight, F::Diagonals)),
    Medium("MediumEnemy05", 2, Rc(280, 0, 344, 64), Col(46, -70, 50, 0), Col(530, 70, 50, 0), 10, 1,
           R(6, 1, 6, 50, S), Act2(&M::MoveRight, &M::MoveLeft, F::Zigzag, St::Zigzag), Extra{.spawnAge = 1}),
    Medium("MediumEnemy06", 2, Rc(350, 0, 414, 64), Col(390, 20, -70, -70), Col(190, -20, -70, -70), 6, 2,
           R(3, 3, 3, 50, V), Act(&M::MoveDown, F::ThreeMuzzle)),
    Medium("MediumEnemy07", 3, Rc(420, 0, 484, 64), Col(330, 0, -70, -70), Col(260, 0, -70, -70), 8, 2.5f,
           R(3, 4, 3, 50, V), Act(&M::MoveDown, F::FourWaySpread, St::SpeedUp), Extra{.bulletSpeed = 1}),
    Medium("MediumEnemy08", 3, Rc(490, 0, 554, 64), kM390, kM190, 10, 2.5f, R(3, 4, 3, 150, V),
           Act(&M::MoveDown, F::Diagonals, St::Home)),
    // Its cooldown is 5 between the volleys of a burst and 300 after the volley from row 0.
    Medium("MediumEnemy09", 3, Rc(0, 0, 64, 64), Col(350, 0, -70, -70), Col(240, 0, -70, -70), 10, 3,
           R(3, 4, 3, 5, V),
           EnemyBehaviour{{&M::MoveDownCurveLeft, &M::MoveDownCurveRight}, F::FourWaySpread, St::None, 300}),
    Medium("MediumEnemy10", 4, Rc(0, 64, 64, 128), Col(390, -20, -70, -70), Col(190, 20, -70, -70), 10, 2.5f,
           R(3, 4, 3, 150, V), Act(&M::MoveDown, F::FourWaySpread, St::SlowDown),
           Extra{.bulletSpeed = 4.5f, .spawnSpeed = 1}),
    Medium("MediumEnemy11", 4, Rc(70, 70, 134, 134), Col(325, 60, -70, -30), Col(245, -60, -70, -30), 10, 2,
           R(5, 4, 5, 5, V), Act(&M::MoveDown, F::FourWayDown), Extra{.spin = 0}, Rc(16, 140, 32, 156)),
    Medium("MediumEnemy12", 4, Rc(140, 70, 204, 134), kM390, kM190, 10, 2, R(8, 2, 8, 20, V),
           Act2(&M::MoveDownVeerLeft, &M::MoveDownVeerRight, F::Twin)),
    Medium("MediumEnemy13", 5, Rc(210, 70, 274, 134), Col(530, 70, 70, 0), Col(50, -70, 70, 0), 8, 2.5f,
           R(5, 3, 5, 5, V), Act2(&M::MoveLeft, &M::MoveRight, F::ThreeWay), Extra{.perRow = 0.5f}),
    Medium("MediumEnemy14", 5, Rc(280, 70, 344, 134), kM390, kM190, 8, 2, R(5, 3, 5, 5, V),
           Act2(&M::MoveSlantLeft, &M::MoveSlantRight, F::ThreeWayScattered), Extra{.bulletSpeed = 4}),
    Medium("MediumEnemy15", 5, Rc(350, 70, 414, 134), Col(190, 0, -70, -70), Col(120, 0, -70, -70), 8, 2.5f,
           R(8, 2, 8, 5, V), Act(&M::MoveDownThenJumpUp, F::Twin, St::Home)),

    // name, stage, body, bullet, speed, ring, fire; every large type moves with MoveDown
    Large("LargeEnemy01", 1, Rc(0, 0, 128, 128), Rc(0, 128, 16, 144), 0.5f, R(40, 4, 40, 5, V), F::SpinCross),
    Large("LargeEnemy02", 2, Rc(128, 0, 256, 128), Rc(0, 128, 16, 144), 1, R(20, 4, 20, 100, V), F::SpinCrossBurst),
    Large("LargeEnemy03", 3, Rc(256, 0, 384, 128), Rc(32, 128, 48, 144), 1, R(20, 4, 20, 5, V), F::Fan, St::None,
          Extra{.spin = 0}),
    Large("LargeEnemy04", 4, Rc(384, 0, 512, 128), Rc(0, 128, 16, 144), 1, R(20, 4, 20, 20, V), F::Fan, St::Home),
    Large("LargeEnemy05", 5, Rc(512, 0, 640, 128), Rc(0, 128, 16, 144), 1, R(20, 8, 20, 20, V), F::Ring8, St::Home),
}};

}  // namespace enemy_table

using enemy_table::kEnemyTypes;

// Index into kEnemyTypes: SmallEnemyNN is NN-1, MediumEnemyNN is 24+NN, LargeEnemyNN is 39+NN.
constexpr int SmallIndex(int n) { return n - 1; }
constexpr int MediumIndex(int n) { return 24 + n; }
constexpr int LargeIndex(int n) { return 39 + n; }
