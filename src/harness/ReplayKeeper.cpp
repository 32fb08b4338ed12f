#include "harness/ReplayKeeper.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "harness/Replay.h"
#include "records/SaveFile.h"

namespace fs = std::filesystem;

GameWatch::Event GameWatch::Step(int64_t frame, const Moment& now) {
  const SceneType before = last_;
  last_ = now.scene;
  if (!inGame) {
    if (now.scene != SceneType::Game || before == SceneType::Game) return Event::None;
    inGame = true;
    start = frame;
    stage = now.stage;
    score = now.score;
    ranked = false;
    return Event::TookOff;
  }
  // Back on the title or the select screen: the game was left (its score is gone by now).
  if (now.scene == SceneType::Title || now.scene == SceneType::Select) {
    inGame = false;
    return Event::Ended;
  }
  stage = now.stage;
  score = now.score;
  if (now.scene == SceneType::NameEntry) ranked = true;
  const bool over = (now.scene == SceneType::Ranking && !now.allClear) || now.scene == SceneType::StaffRoll;
  if (!over) return Event::None;
  inGame = false;
  return Event::Ended;
}

std::string KeptReplayName(const std::tm& when, int32_t stage, int64_t score, bool ranked) {
  char date[32];
  std::strftime(date, sizeof date, "%Y-%m-%d_%H%M%S", &when);
  return std::string(date) + "_stage" + std::to_string(stage) + "_" + std::to_string(score) +
         (ranked ? "_ranked" : "") + ".replay";
}

std::string ReplayFolder(const std::string& rankingPath) {
  const fs::path parent = fs::path(rankingPath).parent_path();
  return (parent.empty() ? fs::path("replays") : parent / "replays").string();
}

namespace {

// A name this game gave a kept replay: it starts with a date and time and ends in .replay.
bool KeptName(const std::string& name) {
  if (name.size() < 18 + 7 || name.compare(name.size() - 7, 7, ".replay") != 0) return false;
  for (size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u, 11u, 12u, 13u, 14u, 15u, 16u})
    if (name[i] < '0' || name[i] > '9') return false;
  return name[4] == '-' && name[7] == '-' && name[10] == '_';
}

// "..._ranked.replay", or "..._ranked-2.replay" for the second game ranked in the same second.
bool RankedName(const std::string& name) { return name.find("_ranked") != std::string::npos; }

}  // namespace

bool KeepReplay(const std::string& folder, const Replay& replay, const std::tm& when, std::string& saved,
                std::string& error) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    error = "cannot make the replays folder " + folder + ": " + ec.message();
    return false;
  }
  const std::string name = KeptReplayName(when, replay.header.stage, replay.header.score, replay.header.ranked);
  fs::path path = fs::path(folder) / name;
  // Two games ending in the same second: the later one gets a number.
  for (int n = 2; fs::exists(path, ec); ++n)
    path = fs::path(folder) / (name.substr(0, name.size() - 7) + "-" + std::to_string(n) + ".replay");
  if (!replay.Save(path.string(), error)) return false;
  saved = path.string();
  PruneReplays(folder);
  return true;
}

std::vector<std::string> PruneReplays(const std::string& folder, size_t newest) {
  std::vector<std::string> names, removed;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (KeptName(name) && it->is_regular_file(ec)) names.push_back(name);
  }
  // Names begin with the date and time: newest first when sorted backwards.
  std::sort(names.begin(), names.end(), std::greater<>());
  size_t kept = 0;
  for (const std::string& name : names) {
    if (RankedName(name)) continue;
    if (kept < newest) {
      ++kept;
      continue;
    }
    if (fs::remove(fs::path(folder) / name, ec)) removed.push_back(name);
  }
  return removed;
}

std::optional<std::string> ReadRankingBytes(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return std::nullopt;
  // The game reads a table and one byte more (to tell a longer file); that much decides what it sees.
  std::string bytes(SaveFile::kBytes + 1, '\0');
  f.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<size_t>(f.gcount()));
  return bytes;
}

PrivateRanking::~PrivateRanking() {
  if (dir_.empty()) return;
  std::error_code ec;
  fs::remove_all(dir_, ec);
}

bool PrivateRanking::Create(const std::optional<std::string>& bytes, std::string& error) {
  std::error_code ec;
  const fs::path base = fs::temp_directory_path(ec);
  std::string pattern = ((ec ? fs::path("/tmp") : base) / "vortella-replay-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    error = "cannot make a folder for the replay's ranking in " + base.string();
    return false;
  }
  dir_ = pattern;
  path_ = (fs::path(dir_) / "Save.sav").string();
  if (!bytes) return true;
  std::ofstream f(path_, std::ios::binary);
  f.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
  f.close();
  if (!f) {
    error = "cannot write the replay's ranking " + path_;
    return false;
  }
  return true;
}
