#pragma once
// Keeping every game played in a window as a replay: when a game begins and ends, what the file is
// called, and which files stay (the newest ones and every game that entered the ranking).
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "app/SceneManager.h"

class Replay;

// Follows the scenes frame by frame and tells when a game took off and when it was over.
class GameWatch {
 public:
  struct Moment {
    SceneType scene = SceneType::Title;
    bool allClear = false;  // the last stage was cleared: the game ends with the staff roll
    int32_t stage = 1;
    int64_t score = 0;
  };
  enum class Event { None, TookOff, Ended };

  // Call after every frame with the state it left.
  Event Step(int64_t frame, const Moment& now);

  bool inGame = false;
  int64_t start = 0;  // the first frame of the game
  int32_t stage = 0;  // the stage reached
  int64_t score = 0;
  bool ranked = false;  // the score entered the ranking

 private:
  SceneType last_ = SceneType::Title;
};

constexpr size_t kNewestReplaysKept = 50;

// "2026-12-13_053012_stage3_1234560.replay", "..._ranked.replay" for a ranked score.
std::string KeptReplayName(const std::tm& when, int32_t stage, int64_t score, bool ranked);
// The replays folder beside the ranking file.
std::string ReplayFolder(const std::string& rankingPath);
// Writes `replay` into `folder` (made if missing) under a name that is not taken yet, then prunes the
// folder. On success `saved` holds the file's path.
bool KeepReplay(const std::string& folder, const Replay& replay, const std::tm& when, std::string& saved,
                std::string& error);
// Removes the kept replays beyond the newest `newest`, sparing every ranked one; other files stay.
// Returns the names removed.
std::vector<std::string> PruneReplays(const std::string& folder, size_t newest = kNewestReplaysKept);

// The first bytes of the ranking file as the game would read them, or none when there is no file.
std::optional<std::string> ReadRankingBytes(const std::string& path);

// A private folder holding the ranking a replay starts from, so a replay never touches the player's
// own ranking file. Removed with everything in it when destroyed.
class PrivateRanking {
 public:
  PrivateRanking() = default;
  PrivateRanking(const PrivateRanking&) = delete;
  PrivateRanking& operator=(const PrivateRanking&) = delete;
  ~PrivateRanking();
  // Makes the folder and writes `bytes` as its ranking file (no file for none). False with a message.
  bool Create(const std::optional<std::string>& bytes, std::string& error);
  const std::string& Path() const { return path_; }

 private:
  std::string dir_, path_;
};
