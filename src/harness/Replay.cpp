#include "harness/Replay.h"

#include <fstream>
#include <sstream>

static const char* const kMagic = "vortella-replay 1";

void Replay::Record(const InputSnapshot& snapshot, bool inactive, uint32_t clockMs) {
  const int64_t frame = frames_++;
  std::string tokens = SnapshotTokens(snapshot, inactive);
  if (!inputs_.empty() && inputs_.back().to == frame - 1 && inputs_.back().tokens == tokens) inputs_.back().to = frame;
  else inputs_.push_back({frame, frame, std::move(tokens)});

  if (!clocks_.empty() && clocks_.back().to == frame - 1) {
    ClockRun& run = clocks_.back();
    const int64_t expected = static_cast<int64_t>(run.start) + run.step * (frame - run.from);
    if (run.to == run.from) {
      run.step = static_cast<int64_t>(clockMs) - static_cast<int64_t>(run.start);
      run.to = frame;
      return;
    }
    if (expected == static_cast<int64_t>(clockMs)) {
      run.to = frame;
      return;
    }
  }
  clocks_.push_back({frame, frame, clockMs, 0});
}

std::string Replay::Text() const {
  std::ostringstream out;
  out << kMagic << "\nframes " << frames_ << "\n";
  for (const ClockRun& c : clocks_) out << "clock " << c.from << "-" << c.to << " " << c.start << " " << c.step << "\n";
  for (const InputRun& r : inputs_)
    if (!r.tokens.empty()) out << "in " << r.from << "-" << r.to << " " << r.tokens << "\n";
  return out.str();
}

bool Replay::Save(const std::string& path, std::string& error) const {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f << Text();
  f.close();
  if (!f) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

bool Replay::Load(const std::string& path, std::string& error) {
  return ParseTextFile(path, error, [this](const std::string& text, std::string& e) { return Parse(text, e); });
}

bool Replay::Parse(const std::string& text, std::string& error) {
  std::istringstream in(text);
  std::string line;
  if (!std::getline(in, line) || line != kMagic) {
    error = "not a replay file (first line must be \"" + std::string(kMagic) + "\")";
    return false;
  }
  frames_ = -1;
  clocks_.clear();
  inputs_.clear();
  std::string script;
  int number = 1;
  while (std::getline(in, line)) {
    ++number;
    std::istringstream words(line);
    std::string word;
    if (!(words >> word)) continue;
    const std::string where = "line " + std::to_string(number) + ": ";
    if (word == "frames") {
      if (!(words >> frames_) || frames_ < 0) {
        error = where + "bad frame count";
        return false;
      }
    } else if (word == "clock") {
      ClockRun c{};
      char dash = 0;
      if (!(words >> c.from >> dash >> c.to >> c.start >> c.step) || dash != '-' || c.to < c.from) {
        error = where + "bad clock run";
        return false;
      }
      clocks_.push_back(c);
    } else if (word == "in") {
      script += line.substr(line.find("in") + 2) + "\n";
    } else {
      script += "\n";
      error = where + "unknown entry \"" + word + "\"";
      return false;
    }
  }
  if (frames_ < 0) {
    error = "the replay has no frame count";
    return false;
  }
  if (!script_.Parse(script, error)) return false;
  return true;
}

uint32_t Replay::Clock(int64_t frame) const {
  for (const ClockRun& c : clocks_)
    if (frame >= c.from && frame <= c.to)  // in 32 bits, as the clock wraps: no overflow from any numbers in the file
      return c.start + static_cast<uint32_t>(static_cast<uint64_t>(c.step) * (static_cast<uint64_t>(frame) - static_cast<uint64_t>(c.from)));
  return 0;
}
