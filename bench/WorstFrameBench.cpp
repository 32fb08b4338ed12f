// The worst frames: RunFrame with its draw list, frame by frame, at the busiest moments of the
// game: stage 5 from its banner to its boss, and boss 5 through its whole cycle into its enraged
// mode, the ship kept alive and shooting so nothing lets up. Reports the maximum, the 99th
// percentile and the mean CPU time of one frame (target: under 160 µs, 1 % of the 16 ms frame).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "harness/HeadlessGame.h"

namespace {

// This thread's CPU time: a frame's own work, whatever else the machine is doing.
double ThreadMicros() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
}

enum class Scenario { Stage5, Boss5 };

// Runs the scenario and returns the time of each of its frames, in microseconds.
std::vector<double> FrameTimes(Scenario scenario, int frames, int32_t* mostBullets, int32_t* enragedFrames) {
  HeadlessGame headless;
  Game& game = headless.game;
  std::vector<double> times;
  times.reserve(frames);
  *mostBullets = 0;
  *enragedFrames = 0;
  for (int f = 0; f < frames; ++f) {
    game.input = InputSnapshot{};
    if (f == 0) {
      game.input.keys[DIK_LCONTROL] = 0x80;
      game.input.keys[DIK_5] = 0x80;
    } else if (f == 2 && scenario == Scenario::Boss5) {
      game.input.keys[DIK_LCONTROL] = 0x80;
      game.input.keys[DIK_B] = 0x80;
    } else {
      game.input.keys[DIK_Z] = 0x80;
      game.input.keys[(f / 90) % 2 ? DIK_LEFT : DIK_RIGHT] = 0x80;
      if (f % 600 == 300) game.input.keys[DIK_X] = 0x80;  // detonate now and then
    }
    // Kept alive and the boss kept standing, so the busiest stretch goes on.
    game.player.invulnTimer = std::max(game.player.invulnTimer, 2);
    if (game.boss5.body.alive && game.boss5.body.hp < 200) game.boss5.body.hp = 200;
    game.clockMs = static_cast<uint32_t>(16 * f);
    const double t0 = ThreadMicros();
    game.RunFrame();
    const double t1 = ThreadMicros();
    benchmark::DoNotOptimize(game.out.draws.data());
    times.push_back(t1 - t0);
    *mostBullets = std::max(*mostBullets, game.gameWorld.EnemyBullets());
    *enragedFrames += game.boss5.enraged ? 1 : 0;
  }
  return times;
}

void BM_WorstFrame(benchmark::State& state) {
  const auto scenario = static_cast<Scenario>(state.range(0));
  const int frames = static_cast<int>(state.range(1));
  // The run repeats frame for frame, so each frame's least time over the runs is its own cost,
  // free of what the rest of the machine did meanwhile.
  std::vector<double> all(static_cast<size_t>(frames), 1e30);
  int32_t bullets = 0, enraged = 0;
  for (auto _ : state) {
    const auto times = FrameTimes(scenario, frames, &bullets, &enraged);
    for (size_t i = 0; i < all.size(); ++i) all[i] = std::min(all[i], times[i]);
  }
  std::sort(all.begin(), all.end());
  double sum = 0;
  for (double t : all) sum += t;
  state.counters["max_us"] = all.back();
  state.counters["p99_us"] = all[static_cast<size_t>(0.99 * (all.size() - 1))];
  state.counters["mean_us"] = sum / all.size();
  state.counters["most_bullets"] = bullets;
  state.counters["enraged_frames"] = enraged;
}
BENCHMARK(BM_WorstFrame)
    ->ArgNames({"boss5", "frames"})
    ->Args({static_cast<int>(Scenario::Stage5), 5200})
    ->Args({static_cast<int>(Scenario::Boss5), 8000})
    ->MinTime(2.0)
    ->Unit(benchmark::kMillisecond);

}  // namespace
