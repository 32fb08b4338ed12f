// Cost of the game's frames, without a window: a whole stage run and the busiest stretch of it.
#include <benchmark/benchmark.h>

#include <string>

#include "harness/HeadlessGame.h"

namespace {

// Starts stage `stage` and runs `frames` frames of it, shooting and weaving.
void RunStage(Game& game, int stage, int frames) {
  for (int f = 0; f < frames; ++f) {
    game.input = InputSnapshot{};
    if (f == 0) {
      game.input.keys[DIK_LCONTROL] = 0x80;
      game.input.keys[DIK_1 + stage - 1] = 0x80;
    } else {
      game.input.keys[DIK_Z] = 0x80;
      game.input.keys[(f / 90) % 2 ? DIK_LEFT : DIK_RIGHT] = 0x80;
    }
    game.clockMs = static_cast<uint32_t>(16 * f);
    game.RunFrame();
  }
}

// Runs a whole stage from its banner to the boss's arrival: range(0) is the stage, range(1) the frames.
void BM_StageRun(benchmark::State& state) {
  const int stage = static_cast<int>(state.range(0));
  const int frames = static_cast<int>(state.range(1));
  for (auto _ : state) {
    state.PauseTiming();
    HeadlessGame headless;
    state.ResumeTiming();
    RunStage(headless.game, stage, frames);
    benchmark::DoNotOptimize(headless.game.out.draws.size());
  }
  state.SetItemsProcessed(state.iterations() * frames);
}
// Stage 1, and stage 5, the busiest with its hundreds of bullets.
BENCHMARK(BM_StageRun)->Args({1, 5200})->Args({5, 5200})->Unit(benchmark::kMillisecond);

}  // namespace
