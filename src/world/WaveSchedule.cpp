// Each stage's waves: which enemy type enters at which screen count.
#include <array>
#include <cstdint>

#include "app/Game.h"
#include "world/StageDirector.h"

namespace {

constexpr int kScreens = 80;
constexpr int8_t kNoWave = -1;

// Short names for the table: S(n) is SmallEnemyNN, Md(n) MediumEnemyNN, L(n) LargeEnemyNN; kNone no wave.
constexpr int8_t S(int n) { return static_cast<int8_t>(SmallIndex(n)); }
constexpr int8_t Md(int n) { return static_cast<int8_t>(MediumIndex(n)); }
constexpr int8_t L(int n) { return static_cast<int8_t>(LargeIndex(n)); }

// One row per wave: the screen count, then the type for stages 1 to 5.
struct Row {
  int8_t count;
  int8_t type[5];
};

constexpr Row kRows[] = {
    {0, {S(1), S(2), S(3), S(4), S(8)}},
    {2, {S(5), S(6), S(7), S(10), S(9)}},
    {4, {Md(1), Md(4), Md(7), Md(10), Md(13)}},
    {6, {S(21), S(14), S(15), S(11), S(12)}},
    {8, {Md(2), S(22), S(23), S(24), S(25)}},
    {10, {S(1), S(2), S(3), S(4), S(8)}},
    {12, {S(20), S(19), S(16), S(17), S(18)}},
    {14, {Md(3), Md(6), Md(9), Md(12), Md(15)}},
    {16, {S(13), S(14), S(15), S(11), S(12)}},
    {18, {Md(1), Md(4), Md(7), Md(10), Md(13)}},
    {20, {Md(2), Md(5), Md(8), Md(11), Md(14)}},
    {22, {S(20), S(19), S(16), S(17), S(18)}},
    {24, {S(1), S(2), S(23), S(4), S(8)}},
    {26, {S(21), S(6), S(7), S(10), S(25)}},
    {28, {Md(1), Md(4), Md(7), S(24), Md(13)}},
    {30, {S(13), S(14), S(15), S(11), S(12)}},
    {32, {Md(2), Md(5), Md(8), Md(11), Md(14)}},
    {34, {S(1), S(2), S(3), S(4), S(8)}},
    {36, {S(20), S(22), S(16), S(17), S(18)}},
    {38, {S(21), Md(6), Md(9), Md(12), Md(15)}},
    {40, {S(13), S(14), S(23), S(11), S(12)}},
    {42, {Md(1), Md(4), Md(7), Md(10), Md(13)}},
    {43, {L(1), L(2), L(3), L(4), L(5)}},
    {44, {Md(2), Md(5), Md(8), Md(11), Md(14)}},
    {46, {S(20), S(19), S(16), S(24), S(25)}},
    {48, {S(1), S(2), S(3), S(4), S(8)}},
    {50, {S(5), S(6), S(7), S(10), S(9)}},
    {52, {Md(1), Md(4), Md(7), Md(10), Md(13)}},
    {54, {S(13), S(14), S(15), S(11), S(12)}},
    {56, {S(1), Md(5), S(16), S(4), S(8)}},
    {58, {Md(2), S(22), S(23), S(10), S(9)}},
    {60, {S(21), S(19), Md(8), Md(10), Md(13)}},
    {62, {Md(1), Md(6), S(3), S(11), S(12)}},
    {64, {S(13), S(14), S(15), Md(11), Md(14)}},
    {66, {Md(2), Md(4), S(7), S(24), S(25)}},
    {68, {S(1), L(2), Md(7), S(17), S(18)}},
    {70, {S(20), Md(5), S(16), Md(12), Md(15)}},
    {72, {Md(3), S(19), Md(9), S(11), S(12)}},
    {74, {S(21), kNoWave, kNoWave, kNoWave, kNoWave}},
};

constexpr std::array<std::array<int8_t, kScreens>, 5> Build() {
  std::array<std::array<int8_t, kScreens>, 5> t{};
  for (auto& stage : t)
    for (int8_t& e : stage) e = kNoWave;
  for (const Row& r : kRows)
    for (int s = 0; s < 5; ++s) t[s][r.count] = r.type[s];
  return t;
}

// Stage s's schedule, indexed by screen count: the type (index into kEnemyTypes) or kNoWave.
constexpr std::array<std::array<int8_t, kScreens>, 5> kSchedule = Build();

// Every wave of a stage is one of that stage's own nine types; 39 waves in stage 1, 38 in the others.
constexpr bool EachStageUsesItsOwnTypes() {
  for (int s = 0; s < 5; ++s) {
    int waves = 0;
    for (int8_t t : kSchedule[s]) {
      if (t == kNoWave) continue;
      ++waves;
      if (kEnemyTypes[t].stage != s + 1) return false;
    }
    if (waves != (s == 0 ? 39 : 38)) return false;
  }
  return true;
}
static_assert(EachStageUsesItsOwnTypes());

}  // namespace

void StageDirector::RunWaves() {
  // The director calls this only below screen 80 and for stages 1 to 5; stay inside the tables anyway.
  if (screenCount < 0 || screenCount >= kScreens || stage < 1 || stage > 5) return;
  if (waveDone[screenCount]) return;
  waveDone[screenCount] = 1;
  const int type = kSchedule[stage - 1][screenCount];
  if (type != kNoWave) game_.gameWorld.AllTypes()[type]->Spawn();
}
