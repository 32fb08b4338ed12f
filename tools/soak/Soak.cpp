// Random soak: the headless game driven by seeded random keys through every screen, with the
// game's invariants checked after every frame.
//
//   vortella_soak [FRAMES] [SEED]     run FRAMES frames (default 50000) from SEED (default 1)
//   vortella_soak --replay FILE       run a recorded replay under the same checks
//   --keep-replay writes the replay even when every check holds; --trace FILE writes the frame
//   trace the game's --trace writes.
//
// It runs in a scratch folder of its own, where the ranking is saved. On a broken invariant (or a
// sanitizer report) it prints the seed and frame and writes the run so far as a replay,
// soak-SEED.replay in the folder it was started from, which `vortella --headless --replay` plays.
#include <sys/stat.h>
#include <unistd.h>

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>

#include "app/Game.h"
#include "harness/HeadlessGame.h"
#include "harness/Replay.h"
#include "harness/Trace.h"

#if defined(__SANITIZE_ADDRESS__)
// Defined for either GCC's or Clang's address sanitizer check. It enables the death callback that
// saves the replay.
#define VORTELLA_SOAK_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VORTELLA_SOAK_SANITIZED 1
#endif
#endif
#ifdef VORTELLA_SOAK_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

// What a run has been through, for the summary.
struct Tally {
  // sceneFrames is indexed by the SceneType value 0..6. stageSeen and clears are indexed by stage
  // 1..5, and slot 0 is unused.
  int64_t sceneFrames[7]{};
  bool stageSeen[6]{};
  int64_t clears[6]{};
  int64_t continues = 0, giveUps = 0, nameEntries = 0, staffRolls = 0, newGames = 0, shortcuts = 0, saves = 0;
};

// The held keys, renewed every few frames from what the current screen reads.
class RandomPlayer {
 public:
  // The same seed facing the same game states gives the same keys, so a failing run repeats.
  explicit RandomPlayer(uint64_t seed) : random_(seed) {}

  // Called once per frame, before RunFrame, with the state the previous frame left behind. A
  // scheduled stage jump or boss shortcut takes priority. Otherwise a fresh random choice is made
  // once the hold runs out, and until then the previous keys stay held.
  InputSnapshot Next(const Game& game) {
    const bool inGame = game.sceneManager.type == SceneType::Game;
    if (inGame && !wasInGame_) {
      // A new game: most go straight to a late stage and its boss, so that every stage, every
      // boss and the staff roll come round often.
      jumpAt_ = Chance(65) ? 1 + Roll(60) : -1;
      // Clears any boss shortcut left over from the last game. gameFrames_ restarts so that
      // jumpAt_ counts from this game's first frame.
      bossAt_ = -1;
      gameFrames_ = 0;
    }
    wasInGame_ = inGame;
    if (inGame) ++gameFrames_;
    // played_ is indexed by stage 1..5 and is never reset, so it covers the whole run.
    if (inGame) played_[game.stageDirector.stage] = true;
    // Jumps wait while the continue prompt, the stage tally or the pause is up.
    const bool busy = game.stageDirector.continueShown || game.resultScene.tallyActive || game.resultScene.paused;
    // A boss fight is left to run its course.
    if (inGame && gameFrames_ >= jumpAt_ && jumpAt_ >= 0 && !busy && !StageBoss(game)) {
      // Only the shortcut keys are held, and only for this one frame.
      held_ = 0;
      holdFor_ = 1;
      Press(DIK_LCONTROL);
      // A stage not played yet, else stage 5 (it leads to the staff roll) or the others in turn.
      int stage = 0;
      // Picks the lowest-numbered stage not yet played. Once all five have been played, it picks
      // stage 5 with 40% chance, or else stages 1, 2, 3, 4 in turn via jumps_.
      for (int s = 1; s <= 5 && !stage; ++s)
        if (!played_[s]) stage = s;
      if (!stage) stage = Chance(40) ? 5 : 1 + (jumps_++ % 4);
      // The DirectInput codes for 1 to 5 are consecutive, so stage 3 presses DIK_3.
      Press(static_cast<uint8_t>(DIK_1 + stage - 1));
      // 80% of jumps schedule Control+B 1..400 game frames later. The next jump comes 6000..11999
      // game frames later.
      bossAt_ = Chance(80) ? gameFrames_ + 1 + Roll(400) : -1;
      jumpAt_ = gameFrames_ + 6000 + Roll(6000);
    } else if (inGame && gameFrames_ == bossAt_) {
      held_ = 0;
      holdFor_ = 1;
      Press(DIK_LCONTROL);
      Press(DIK_B);
    } else if (--holdFor_ <= 0) {
      Choose(game);
    }
    InputSnapshot s;
    // 0x80 marks a key as down, as in a DirectInput keyboard state.
    for (int i = 0; i < held_; ++i) s.keys[keys_[i]] = 0x80;
    // The title's last item ends the program: never confirm while the cursor may be on it.
    if (game.sceneManager.type == SceneType::Title) {
      // Confirm is also held back while up or down is pressed, since the cursor may reach the last
      // item this frame.
      const bool moving = s.keys[DIK_UP] || s.keys[DIK_DOWN];
      if (game.titleScene.cursor == 2 || moving) s.keys[DIK_RETURN] = s.keys[DIK_Z] = 0;
    }
    return s;
  }

 private:
  int Roll(int n) { return static_cast<int>(random_() % static_cast<uint64_t>(n)); }
  // Compares against a roll of 0..999, so Chance(3) is true for rolls 0..29, that is 3%.
  bool Chance(int percent) { return Roll(1000) < percent * 10; }
  void Press(uint8_t key) {
    // Keys past the sixteenth are dropped.
    if (held_ < 16) keys_[held_++] = key;
  }
  // Each axis is independently none, one way or the other, so both axes stay idle one time in
  // nine.
  void Direction() {
    static constexpr uint8_t kX[3] = {0, DIK_LEFT, DIK_RIGHT};
    static constexpr uint8_t kY[3] = {0, DIK_UP, DIK_DOWN};
    const uint8_t x = kX[Roll(3)], y = kY[Roll(3)];
    if (x) Press(x);
    if (y) Press(y);
  }

  // Clears the held keys and sets a new hold of 1..30 frames, which some screens then shorten or
  // lengthen.
  void Choose(const Game& game) {
    held_ = 0;
    holdFor_ = 1 + Roll(30);
    const StageDirector& director = game.stageDirector;
    switch (game.sceneManager.type) {
      case SceneType::Title:
        if (Chance(3)) return Shortcut();
        // The cursor is steered off item 2 before anything is confirmed. From item 1 it moves up
        // half the time.
        if (game.titleScene.cursor == 2) return Press(DIK_UP);
        if (game.titleScene.cursor == 1 && Chance(50)) return Press(DIK_UP);
        if (game.titleScene.cursor == 0 && Chance(10)) return Press(DIK_DOWN);
        // A confirm is held for 1..5 frames.
        holdFor_ = 1 + Roll(5);
        return Press(Chance(50) ? DIK_Z : DIK_RETURN);
      case SceneType::Select:
        if (Chance(2)) return Press(DIK_X);  // back to the title
        if (Chance(40)) Direction();
        if (Chance(50)) Press(Chance(50) ? DIK_Z : DIK_RETURN);
        return;
      case SceneType::Game:
        if (director.continueShown) {
          holdFor_ = 1 + Roll(10);
          // Giving up is offered only before game over. Its chance is 5% on stage 5 and 20% on the
          // other stages.
          if (!director.gameOver && Chance(director.stage == 5 ? 5 : 20)) Press(DIK_DOWN);  // give up
          if (Chance(60)) Press(DIK_Z);
          return;
        }
        // 3 in 10000 choices in play are shortcuts.
        if (Roll(10000) < 3) return Shortcut();
        if (game.resultScene.tallyActive) {
          if (Chance(30)) Press(DIK_Z);  // skips the count
          if (Chance(5)) Press(DIK_RETURN);
          return;
        }
        if (const Boss* boss = StageBoss(game); boss && Chance(60)) {
          // Under the boss, to bring the fight to an end now and then.
          const float dx = boss->body.pos.x - game.player.body.pos.x;
          if (dx < -20) Press(DIK_LEFT);
          if (dx > 20) Press(DIK_RIGHT);
          if (game.player.body.pos.y < 300 && Chance(50)) Press(DIK_DOWN);
          holdFor_ = 1 + Roll(8);
        } else if (Chance(80)) {
          Direction();
        }
        if (Chance(85)) Press(DIK_Z);
        if (Chance(4)) Press(DIK_X);
        if (Chance(8)) Press(DIK_C);
        if (Chance(5)) Press(DIK_V);
        if (Chance(5)) Press(DIK_A);
        if (Chance(2)) {  // pause, or leave the pause
          Press(DIK_RETURN);
          holdFor_ = 1 + Roll(3);
        }
        return;
      case SceneType::NameEntry:
        holdFor_ = 1 + Roll(12);
        if (Chance(70)) Direction();
        else Press(Chance(50) ? DIK_Z : DIK_RETURN);
        return;
      case SceneType::Ranking:
        // The ranking screen gets a press 40% of the time: X in 30% of those, Z in the rest.
        if (Chance(40)) Press(Chance(30) ? DIK_X : DIK_Z);
        return;
      case SceneType::StaffRoll:
        // The staff roll gets long holds of 1..300 frames with rare presses.
        holdFor_ = 1 + Roll(300);
        if (Chance(10)) Press(DIK_RETURN);
        return;
      default: return;
    }
  }

  // Returns null once the current stage's boss is dead, so both the jump path and Choose treat a
  // dead boss as no boss.
  static const Boss* StageBoss(const Game& game) {
    const Boss& boss = game.gameWorld.StageBoss(game.stageDirector.stage);
    return boss.body.alive ? &boss : nullptr;
  }

  // Left Control with a stage digit (the last stages the most), B for the boss, S or F.
  void Shortcut() {
    holdFor_ = 1 + Roll(3);
    Press(DIK_LCONTROL);
    // min(4, Roll(7)) gives digits 1..4 at 1/7 each and 5 at 3/7. The rest splits as B 45%, S 10%
    // and F 5%.
    const int r = Roll(100);
    if (r < 40) Press(static_cast<uint8_t>(DIK_1 + std::min(4, Roll(7))));
    else if (r < 85) Press(DIK_B);
    else if (r < 95) Press(DIK_S);
    else Press(DIK_F);
  }

  std::mt19937_64 random_;
  // keys_ holds the key codes pressed this choice, and held_ counts the valid entries.
  uint8_t keys_[16]{};
  int held_ = 0;
  // holdFor_ is the number of frames left before the next choice.
  int holdFor_ = 0;
  bool wasInGame_ = false;
  // gameFrames_ counts the frames of the current game. A value of -1 in jumpAt_ or bossAt_
  // switches that event off.
  int64_t gameFrames_ = 0, jumpAt_ = -1, bossAt_ = -1;
  int jumps_ = 0;
  bool played_[6]{};
};

// The run in progress, for the report on a sanitizer's death too.
struct Run {
  // Global, so that the sanitizer callback, which takes no arguments, can reach the run.
  uint64_t seed = 0;
  int64_t frame = 0;
  Replay replay;
  std::string replayPath;
  bool reported = false;
} run;

void Report(const std::string& what) {
  // Only the first failure is reported and saved.
  if (run.reported) return;
  run.reported = true;
  std::fprintf(stderr, "soak: FAILED at frame %" PRId64 " (seed %" PRIu64 "): %s\n", run.frame, run.seed, what.c_str());
  std::string error;
  // Replay mode leaves replayPath empty, so a failing replay is reported but not rewritten.
  if (run.replayPath.empty()) return;
  if (run.replay.Save(run.replayPath, error))
    std::fprintf(stderr, "soak: the run up to this frame is in %s (play it: vortella --headless --replay %s)\n",
                 run.replayPath.c_str(), run.replayPath.c_str());
  else
    std::fprintf(stderr, "soak: %s\n", error.c_str());
}

#ifdef VORTELLA_SOAK_SANITIZED
// Run by the sanitizer runtime before it ends the process.
void OnSanitizerDeath() { Report("sanitizer report above"); }
#endif

class Checker {
 public:
  // Holds a reference, so the game must outlive the checker.
  explicit Checker(const Game& game) : game_(game) {}

  // Empty when every invariant holds after this frame.
  std::string Check(bool newGameKeys) {
    const Game& g = game_;
    const auto type = static_cast<int32_t>(g.sceneManager.type);
    // Scene values run from 0 to 6, and 3 is never valid.
    if (type < 0 || type > 6 || type == 3) return "scene " + std::to_string(type);
    const StageDirector& d = g.stageDirector;
    if (d.stage < 1 || d.stage > 5) return "stage " + std::to_string(d.stage);
    if (g.titleScene.cursor < 0 || g.titleScene.cursor > 2) return "title cursor " + std::to_string(g.titleScene.cursor);
    if (g.selectScene.row > 1) return "select row " + std::to_string(g.selectScene.row);
    if (d.continueChoice > 1) return "continue choice";
    const RankingScene& r = g.rankingScene;
    if (r.cursorColumn < 0 || r.cursorColumn > 2) return "name entry column " + std::to_string(r.cursorColumn);
    if (r.entryRank < 0 || r.entryRank > 4) return "entry rank " + std::to_string(r.entryRank);
    for (uint8_t glyph : r.entryName)
      if (glyph > 35) return "name entry glyph " + std::to_string(glyph);
    for (const auto& name : r.names)
      for (int32_t glyph : name)
        if (glyph < 0 || glyph > 35) return "ranking glyph " + std::to_string(glyph);
    // Scores must not increase from one rank to the next across all five ranks.
    for (int i = 0; i + 1 < 5; ++i)
      if (r.scores[i] < r.scores[i + 1]) return "ranking out of order at rank " + std::to_string(i);
    if (g.selectScene.fade < 0 || g.selectScene.fade > 255) return "select fade " + std::to_string(g.selectScene.fade);
    const Player& p = g.player;
    if (p.lives < 0 || p.bombs < 0) return "lives " + std::to_string(p.lives) + ", bombs " + std::to_string(p.bombs);
    if (p.shipType > 1 || p.playStyle > 1) return "ship or style";
    if (g.resultScene.score < 0) return "score " + std::to_string(g.resultScene.score);

    // The score falls only at a continue or a new game.
    const int32_t score = g.resultScene.score;
    // A drop is allowed if the continue prompt was up last frame, if Control is held, or if either
    // frame is outside the Game scene. For example, a score going from 1200 to 0 on entering a new
    // game passes, because the previous frame was not Game.
    const bool allowed = continueWasShown_ || newGameKeys || lastType_ != static_cast<int32_t>(SceneType::Game) ||
                         type != static_cast<int32_t>(SceneType::Game);
    if (score < lastScore_ && !allowed)
      return "score fell from " + std::to_string(lastScore_) + " to " + std::to_string(score);
    // Updated only once the score check passes.
    lastScore_ = score;
    continueWasShown_ = d.continueShown != 0;
    lastType_ = type;

    // Nothing anywhere is NaN or infinite.
    std::string bad;
    auto actor = [&](const ActorRecord& a, const char* who) {
      if (!Finite(a.pos) || !Finite(a.vel) || !std::isfinite(a.speed) || !std::isfinite(a.angle)) bad = who;
    };
    auto bullet = [&](const BulletRecord& b, const char* who) {
      if (!Finite(b.pos) || !Finite(b.vel) || !std::isfinite(b.speed) || !std::isfinite(b.angle)) bad = who;
    };
    actor(p.body, "the ship");
    for (const auto& row : p.shotsA)
      for (const BulletRecord& b : row) bullet(b, "a ship's shot");
    for (const auto& row : p.shotsB)
      for (const BulletRecord& b : row) bullet(b, "a ship's shot");
    for (const EnemyGroup* group : g.gameWorld.AllTypes()) {
      for (const ActorRecord& a : group->actors) actor(a, "an enemy");
      for (const BulletRecord& b : group->bullets) bullet(b, "an enemy bullet");
    }
    for (const Boss* boss : g.gameWorld.AllBosses()) {
      actor(boss->body, "a boss");
      for (const auto& pool : boss->pools)
        for (const BulletRecord& b : pool) bullet(b, "a boss bullet");
    }
    for (const DrawCmd& c : g.out.draws)
      if (!Finite(c.translation) || !Finite(c.scale) || !Finite(c.center) || !std::isfinite(c.rotation))
        bad = "a draw";
    if (!bad.empty()) return bad + " has a position that is not a number";

    // Save.sav is absent or one whole table.
    struct stat st;
    // Relative to the scratch folder, which is the current directory. A file of any size other
    // than one full table fails.
    if (stat("Save.sav", &st) == 0) {
      if (st.st_size != SaveFile::kBytes) return "Save.sav is " + std::to_string(st.st_size) + " bytes";
      // A changed modification time counts as one save. lastSave_ starts at zero, so the first
      // file seen counts.
      if (st.st_mtim.tv_sec != lastSave_.tv_sec || st.st_mtim.tv_nsec != lastSave_.tv_nsec) ++saves;
      lastSave_ = st.st_mtim;
    }
    if (r.saveFailed) return "the ranking could not be saved";
    return std::string();
  }

  // Public, so that main can copy it into the tally.
  int64_t saves = 0;

 private:
  static bool Finite(const Vector2& v) { return std::isfinite(v.x) && std::isfinite(v.y); }
  const Game& game_;
  int32_t lastScore_ = 0;
  int32_t lastType_ = 0;
  bool continueWasShown_ = false;
  timespec lastSave_{};
};

// A scratch folder that is removed at the end.
struct ScratchFolder {
  std::filesystem::path path;
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vortella-soak-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in the string itself, which is why pattern is kept and then used
    // as the path.
    if (!mkdtemp(pattern.data())) {
      std::perror("soak: cannot make a scratch folder");
      std::exit(2);
    }
    path = pattern;
  }
  ~ScratchFolder() {
    std::error_code ec;
    // Any failure to remove is ignored.
    std::filesystem::remove_all(path, ec);
  }
};

// Accepts only a whole decimal string that fits in 64 bits. "12x", an empty string and a leading
// '-' fail, the last because strtoull would wrap it.
bool ParseNumber(const char* text, uint64_t& value) {
  char* end = nullptr;
  errno = 0;
  value = std::strtoull(text, &end, 10);
  return errno == 0 && end != text && *end == '\0' && text[0] != '-';
}

}  // namespace

int main(int argc, char** argv) {
  uint64_t frames = 50000, seed = 1;
  std::string replayFile, traceFile;
  bool keepReplay = false;
  int numbers = 0;
  bool usage = false;
  // The first bare number is FRAMES and the second is SEED. A third number is a usage error.
  for (int i = 1; i < argc && !usage; ++i) {
    const std::string arg = argv[i];
    // Paths are made absolute because the working directory moves to the scratch folder before
    // they are opened.
    if (arg == "--replay" && i + 1 < argc) replayFile = std::filesystem::absolute(argv[++i]).string();
    else if (arg == "--trace" && i + 1 < argc) traceFile = std::filesystem::absolute(argv[++i]).string();
    else if (arg == "--keep-replay") keepReplay = true;
    else if (numbers < 2 && ParseNumber(argv[i], numbers == 0 ? frames : seed)) ++numbers;
    else usage = true;
  }
  // A replay carries its own frames, so FRAMES and SEED cannot be given with one.
  if (usage || (!replayFile.empty() && numbers > 0)) {
    std::fprintf(stderr,
                 "usage: vortella_soak [FRAMES] [SEED] [--keep-replay] [--trace FILE]\n"
                 "       vortella_soak --replay FILE [--trace FILE]\n");
    return 2;
  }

  Replay playback;
  if (!replayFile.empty()) {
    std::string error;
    if (!playback.Load(replayFile, error)) {
      std::fprintf(stderr, "soak: %s\n", error.c_str());
      return 2;
    }
    // In replay mode the reported seed stays at its default of 1.
    frames = static_cast<uint64_t>(playback.Frames());
  } else {
    // Resolved in the starting folder before the move to the scratch folder.
    run.replayPath = (std::filesystem::current_path() / ("soak-" + std::to_string(seed) + ".replay")).string();
  }
  run.seed = seed;
#ifdef VORTELLA_SOAK_SANITIZED
  // Set before the first frame, so a sanitizer abort still saves the replay.
  __sanitizer_set_death_callback(OnSanitizerDeath);
#endif

  ScratchFolder scratch;
  // From here on the game's Save.sav lands in the scratch folder.
  std::filesystem::current_path(scratch.path);

  std::FILE* trace = nullptr;
  if (!traceFile.empty() && !(trace = std::fopen(traceFile.c_str(), "wb"))) {
    std::fprintf(stderr, "soak: cannot write %s\n", traceFile.c_str());
    return 2;
  }

  Tally tally;
  int exitCode = 0;
  {
    // Every picture "loads": the soak needs no Gra/ folder and plays as a full game folder does.
    HeadlessGame headless;
    Game& game = headless.game;
    RandomPlayer player(seed);
    Checker checker(game);
    // The last* values hold the previous frame's state, so that the tally counts changes, not
    // frames.
    SceneType lastType = game.sceneManager.type;
    bool lastContinue = false, lastGameOver = false, lastTally = false;
    int32_t lastStage = 0;
    for (run.frame = 0; run.frame < static_cast<int64_t>(frames); ++run.frame) {
      const int64_t f = run.frame;
      // 16 ms per frame, so frame 100 shows 1600 ms.
      const uint32_t clock = static_cast<uint32_t>(16 * f);
      const InputSnapshot input = replayFile.empty() ? player.Next(game) : playback.Snapshot(f);
      // Recorded before RunFrame, so the saved replay includes the frame that fails.
      if (replayFile.empty()) run.replay.Record(input, false, clock);
      game.input = input;
      game.clockMs = replayFile.empty() ? clock : playback.Clock(f);
      game.RunFrame();
      if (trace) {
        std::fputs(TraceLine(game, f).c_str(), trace);
        std::fputc('\n', trace);
      }
      // The player never confirms the title's exit item, so a quit request counts as a failure.
      if (game.out.quit) {
        Report("the game asked to end the program");
        exitCode = 1;
        break;
      }
      // A held Control marks a shortcut frame, which lets the score fall.
      const bool shortcut = input.keys[DIK_LCONTROL] != 0;
      const std::string broken = checker.Check(shortcut);
      if (!broken.empty()) {
        Report(broken);
        exitCode = 1;
        break;
      }

      // What the run went through.
      const SceneType type = game.sceneManager.type;
      ++tally.sceneFrames[static_cast<int>(type)];
      if (type == SceneType::Game) tally.stageSeen[game.stageDirector.stage] = true;
      const bool continueShown = game.stageDirector.continueShown != 0;
      // A continue is counted when the prompt closes while play goes on without game over.
      if (lastContinue && !continueShown && type == SceneType::Game && !game.stageDirector.gameOver) ++tally.continues;
      const bool tallyOn = game.resultScene.tallyActive != 0;
      // A clear is counted when the tally starts, under the stage it ends.
      if (tallyOn && !lastTally) ++tally.clears[game.stageDirector.stage];
      lastTally = tallyOn;
      const bool gameOver = game.stageDirector.gameOver != 0;
      if (gameOver && !lastGameOver) ++tally.giveUps;
      if (type != lastType) {
        if (type == SceneType::NameEntry) ++tally.nameEntries;
        if (type == SceneType::StaffRoll) ++tally.staffRolls;
        if (type == SceneType::Select && lastType == SceneType::Title) ++tally.newGames;
      }
      // A shortcut counts only when the scene or stage actually changed on that frame.
      if (shortcut && (type != lastType || game.stageDirector.stage != lastStage)) ++tally.shortcuts;
      lastType = type;
      lastContinue = continueShown;
      lastGameOver = gameOver;
      lastStage = game.stageDirector.stage;
    }
    // Copied inside the block, because the checker ends with it.
    tally.saves = checker.saves;
  }
  if (trace) std::fclose(trace);
  // Only clean random runs are saved here, since a failed run was already saved by Report.
  if (keepReplay && exitCode == 0 && replayFile.empty()) {
    std::string error;
    if (!run.replay.Save(run.replayPath, error)) std::fprintf(stderr, "soak: %s\n", error.c_str());
    else std::printf("soak: the run is in %s\n", run.replayPath.c_str());
  }

  std::printf("soak: %" PRId64 " frames from seed %" PRIu64 "%s\n", run.frame, seed, exitCode ? "" : ", every check held");
  // Index 3 is never a valid scene, so it is skipped when printing.
  static const char* const kNames[7] = {"title", "select", "game", "-", "ranking", "name entry", "staff roll"};
  std::printf("soak: frames per screen:");
  for (int i = 0; i < 7; ++i)
    if (i != 3) std::printf(" %s %" PRId64 "%s", kNames[i], tally.sceneFrames[i], i < 6 ? "," : "\n");
  std::printf("soak: stages played:");
  for (int s = 1; s <= 5; ++s)
    if (tally.stageSeen[s]) std::printf(" %d", s);
  std::printf("; stages cleared:");
  // Clears are printed for all five stages, including zeros.
  for (int s = 1; s <= 5; ++s) std::printf(" %" PRId64, tally.clears[s]);
  std::printf("; select screens %" PRId64 ", continues %" PRId64 ", give-ups %" PRId64 ", name entries %" PRId64
              ", staff rolls %" PRId64 ", saves %" PRId64 "\n",
              tally.newGames, tally.continues, tally.giveUps, tally.nameEntries, tally.staffRolls, tally.saves);
  return exitCode;
}
