/*
 * Records a run frame by frame into compressed runs, writes it as a line-based text file, and
 * reads such a file back for playback. Record merges equal consecutive inputs into one InputRun,
 * and clock readings that advance by a constant step into one ClockRun, while RecordChecksum keeps
 * sums on every kChecksumInterval-th frame. Text writes long clock runs as "clock" lines and short
 * ones as "ticks" lines. Parse rebuilds clocks_ and sums_ directly and hands "in" lines to an
 * InputScript, whose lines RunAt searches by frame. Parse checks order, coverage and the end line,
 * so the playback lookups can rely on sorted, disjoint runs.
 */
#include "harness/Replay.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>

#include "ReplayBuildHash.h"

const char* ReplayBuildHash() { return VORTELLA_BUILD_HASH; }

namespace {

const char* const kMagic = "vortella-replay ";
constexpr int64_t kLongRun = 8;        // clock runs at least this long get a line of their own
constexpr int64_t kTicksPerLine = 60;  // readings of irregular frames, one line per second of play

// Takes a 128-bit value so that start + step * length can be checked before it could overflow
// int64_t.
bool InClockRange(__int128 v) { return v >= 0 && v <= UINT32_MAX; }

// Writes two lowercase hex digits per byte, high nibble first, so a byte 0x3A becomes "3a".
std::string Hex(const std::string& bytes) {
  static const char* const digits = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

// The inverse of Hex. It accepts either case and fails on an odd length or any non-hex character.
bool FromHex(const std::string& hex, std::string& bytes) {
  if (hex.size() % 2) return false;
  bytes.clear();
  for (size_t i = 0; i < hex.size(); i += 2) {
    char pair[3] = {hex[i], hex[i + 1], 0};
    if (!std::isxdigit(static_cast<unsigned char>(pair[0])) || !std::isxdigit(static_cast<unsigned char>(pair[1])))
      return false;
    bytes += static_cast<char>(std::strtol(pair, nullptr, 16));
  }
  return true;
}

}  // namespace

void Replay::Record(const InputSnapshot& snapshot, bool inactive, uint32_t clockMs) {
  // frames_ counts the recorded frames, so this frame's number is its index from 0.
  const int64_t frame = frames_++;
  std::string tokens = SnapshotTokens(snapshot, inactive);
  // An input run grows only while the tokens repeat on consecutive frames; any change starts a new
  // run of one frame.
  if (!inputs_.empty() && inputs_.back().to == frame - 1 && inputs_.back().tokens == tokens) inputs_.back().to = frame;
  else inputs_.push_back({frame, frame, std::move(tokens)});

  if (!clocks_.empty() && clocks_.back().to == frame - 1) {
    ClockRun& run = clocks_.back();
    const int64_t expected = static_cast<int64_t>(run.start) + run.step * (frame - run.from);
    // A run of one frame has no step yet, so the second reading always joins it and fixes the
    // step. Readings 1000 then 1016 give step 16, and a third reading then joins only if it is
    // 1032.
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
  // A reading that breaks the step starts a new run with step 0, which the next frame sets.
  clocks_.push_back({frame, frame, clockMs, 0});
}

void Replay::RecordChecksum(uint64_t sum) {
  // The sum belongs to the frame last recorded. Before any Record that frame is -1 and nothing is
  // kept.
  const int64_t frame = frames_ - 1;
  if (frame < 0 || frame % kChecksumInterval != 0) return;
  // A second call for the same frame is ignored, which keeps sums_ strictly rising as Parse
  // requires.
  if (!sums_.empty() && sums_.back().first >= frame) return;
  sums_.emplace_back(frame, sum);
}

// Clock runs [first, last) as "ticks FROM START d d d ..." lines: each reading as the step from the last.
void Replay::TicksText(std::string& out, size_t first, size_t last) const {
  // previous carries across run boundaries, so each step is taken from the last reading written,
  // whichever run it came from.
  int64_t inLine = 0;
  int64_t previous = 0;
  for (size_t i = first; i < last; ++i) {
    const ClockRun& c = clocks_[i];
    for (int64_t f = c.from; f <= c.to; ++f) {
      const int64_t value = static_cast<int64_t>(c.start) + c.step * (f - c.from);
      // The first reading on each line is absolute and names its frame. Frames 0..2 reading 0, 16
      // and 33 give "ticks 0 0 16 17".
      if (inLine == 0) {
        out += "ticks ";
        out += std::to_string(f);
        out += ' ';
        out += std::to_string(value);
      } else {
        out += ' ';
        out += std::to_string(value - previous);
      }
      previous = value;
      if (++inLine == kTicksPerLine) {
        out += "\n";
        inLine = 0;
      }
    }
  }
  if (inLine) out += "\n";
}

std::string Replay::Text() const {
  std::string out = kMagic + std::to_string(kVersion) + "\n";
  out += "build " + std::string(ReplayBuildHash()) + "\n";
  out += "ship " + std::to_string(header.ship) + "\nstyle " + std::to_string(header.style) + "\n";
  // "ranking none" records that no ranking file existed. A missing ranking line leaves
  // rankingKnown false instead.
  if (header.rankingKnown) out += "ranking " + (header.ranking ? "hex:" + Hex(*header.ranking) : "none") + "\n";
  if (header.start) out += "start " + std::to_string(header.start) + "\n";
  if (header.stage) out += "stage " + std::to_string(header.stage) + "\n";
  if (header.score) out += "score " + std::to_string(header.score) + "\n";
  if (header.ranked) out += "ranked 1\n";
  out += "frames " + std::to_string(frames_) + "\n";
  // shortFrom is the first clock run not yet written. Runs shorter than kLongRun pile up until a
  // long run or the end flushes them as ticks lines, so run lengths 1, 1, 20 give one ticks line
  // and then one clock line.
  size_t shortFrom = 0;
  // The extra pass at i == clocks_.size() flushes the short runs left at the end.
  for (size_t i = 0; i <= clocks_.size(); ++i) {
    if (i < clocks_.size() && clocks_[i].to - clocks_[i].from + 1 < kLongRun) continue;
    TicksText(out, shortFrom, i);
    shortFrom = i + 1;
    if (i == clocks_.size()) break;
    const ClockRun& c = clocks_[i];
    out += "clock " + std::to_string(c.from) + "-" + std::to_string(c.to) + " " + std::to_string(c.start) + " " +
           std::to_string(c.step) + "\n";
  }
  // Runs with no keys held are left out; on playback, a frame that no run covers holds nothing.
  for (const InputRun& r : inputs_)
    if (!r.tokens.empty()) out += "in " + std::to_string(r.from) + "-" + std::to_string(r.to) + " " + r.tokens + "\n";
  char sum[40];
  for (const auto& [frame, value] : sums_) {
    // Writes 16 lowercase hex digits, the exact form Parse requires of a sum.
    std::snprintf(sum, sizeof sum, " %016llx\n", static_cast<unsigned long long>(value));
    out += "sum " + std::to_string(frame) + sum;
  }
  out += "end\n";
  return out;
}

bool Replay::Save(const std::string& path, std::string& error) const {
  // Writing to a side file and then renaming it means a failed write leaves any file already at
  // `path` as it was.
  const std::string side = path + ".tmp";
  {
    std::ofstream f(side, std::ios::binary | std::ios::trunc);
    f << Text();
    f.close();
    // close flushes the stream, so checking it afterwards also catches a failure in the final
    // write.
    if (!f) {
      std::remove(side.c_str());
      error = "cannot write " + path;
      return false;
    }
  }
  if (std::rename(side.c_str(), path.c_str()) != 0) {
    error = "cannot write " + path + ": " + std::strerror(errno);
    std::remove(side.c_str());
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
  // Strips a trailing '\r' so files with CRLF line ends parse the same way.
  auto readLine = [&] {
    if (!std::getline(in, line)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
  };
  int64_t version = 0;
  // The version must be a whole number from 1 to 1000 after the magic text. A version above
  // kVersion is refused below rather than misread.
  if (!readLine() || line.rfind(kMagic, 0) != 0 || !ParseInt(line.substr(std::strlen(kMagic)), 1, 1000, version)) {
    error = "not a replay file (its first line must be \"" + std::string(kMagic) + std::to_string(kVersion) + "\")";
    return false;
  }
  if (version > kVersion) {
    error = "line 1: replay format " + std::to_string(version) + " is newer than this game reads (up to " +
            std::to_string(kVersion) + ")";
    return false;
  }
  // State is reset only once the first line passes. frames_ starts at -1 so that a missing frames
  // line can be told apart from a count of 0.
  version_ = static_cast<int>(version);
  header = Header{};
  frames_ = -1;
  clocks_.clear();
  inputs_.clear();
  sums_.clear();
  // The "in" lines gather into InputScript text, and every other file line adds an empty line,
  // including the first line, which this newline stands for.
  std::string script = "\n";  // one script line per file line, so errors name the file's lines
  std::vector<int> inLines;
  std::set<std::string> seen;
  // clockCovered is the next frame a clock or ticks line must start at, so together these lines
  // cover frames from 0 without gaps.
  int64_t clockCovered = 0;
  bool ended = false;
  int number = 1;
  while (readLine()) {
    ++number;
    const std::string where = "line " + std::to_string(number) + ": ";
    std::istringstream words(line);
    std::string word;
    if (!(words >> word)) {
      script += "\n";
      continue;
    }
    if (ended) {
      error = where + "text after the end line";
      return false;
    }
    if (word == "in") {
      // The text after "in" passes on unchanged, comments included. The check below only needs a
      // first word before any '#'.
      const std::string run = line.substr(line.find("in") + 2);
      std::istringstream range(run.substr(0, run.find('#')));
      if (!(range >> word)) {
        error = where + "input run without frames";
        return false;
      }
      script += run + "\n";
      // Records the file line of each input run, in order, so the checks after the script is
      // parsed can name it.
      inLines.push_back(number);
      continue;
    }
    script += "\n";
    std::vector<std::string> args;
    for (std::string a; words >> a;) args.push_back(a);
    const bool headerEntry = word == "frames" || word == "build" || word == "ship" || word == "style" ||
                             word == "ranking" || word == "start" || word == "stage" || word == "score" ||
                             word == "ranked";
    // Version 1 files know only frames, clock and in lines.
    const bool known = word == "frames" || word == "clock" ||
                       (version_ >= 2 && (headerEntry || word == "ticks" || word == "sum" || word == "end"));
    if (!known) {
      error = where + "unknown entry \"" + word + "\"";
      return false;
    }
    // Each header entry may appear once. A repeated end line is caught instead as text after the
    // end line.
    if (headerEntry && !seen.insert(word).second) {
      error = where + "a second \"" + word + "\" entry";
      return false;
    }
    auto bad = [&](const std::string& what) {
      error = where + what;
      return false;
    };
    int64_t v = 0;
    if (word == "frames") {
      if (args.size() != 1 || !ParseInt(args[0], 0, INT64_MAX / 2, frames_)) return bad("bad frame count");
    } else if (word == "build") {
      if (args.size() != 1) return bad("bad build name");
      header.build = args[0];
    } else if (word == "ship" || word == "style" || word == "stage") {
      if (args.size() != 1 || !ParseInt(args[0], 0, 1000, v)) return bad("bad " + word + " number");
      (word == "ship" ? header.ship : word == "style" ? header.style : header.stage) = static_cast<int32_t>(v);
    } else if (word == "start" || word == "score") {
      if (args.size() != 1 || !ParseInt(args[0], 0, INT64_MAX / 2, v)) return bad("bad " + word + " number");
      (word == "start" ? header.start : header.score) = v;
    } else if (word == "ranked") {
      if (args.size() != 1 || (args[0] != "0" && args[0] != "1")) return bad("\"ranked\" must be 0 or 1");
      header.ranked = args[0] == "1";
    } else if (word == "ranking") {
      std::string bytes;
      header.rankingKnown = true;
      if (args.size() == 1 && args[0] == "none") header.ranking.reset();
      else if (args.size() == 1 && args[0].rfind("hex:", 0) == 0 && FromHex(args[0].substr(4), bytes) &&
               bytes.size() <= 4096)
        header.ranking = bytes;
      else return bad("bad ranking bytes");
    } else if (word == "clock") {
      ClockRun c{};
      int64_t start = 0;
      const auto dash = args.empty() ? std::string::npos : args[0].find('-');
      // The last frame's reading is checked on 128-bit values; since readings are linear, a start
      // and end in range mean every reading is. For example, "clock 0-99 1000 16" ends at 1000 +
      // 16 * 99 = 2584.
      if (args.size() != 3 || dash == std::string::npos || !ParseInt(args[0].substr(0, dash), 0, INT64_MAX / 2, c.from) ||
          !ParseInt(args[0].substr(dash + 1), 0, INT64_MAX / 2, c.to) || c.to < c.from ||
          !ParseInt(args[1], 0, UINT32_MAX, start) || !ParseInt(args[2], -int64_t{UINT32_MAX}, UINT32_MAX, c.step) ||
          !InClockRange(static_cast<__int128>(start) + static_cast<__int128>(c.step) * (c.to - c.from)))
        return bad("bad clock run");
      if (c.from != clockCovered) return bad("clock run does not start at frame " + std::to_string(clockCovered));
      c.start = static_cast<uint32_t>(start);
      clockCovered = c.to + 1;
      clocks_.push_back(std::move(c));
    } else if (word == "ticks") {
      int64_t from = 0, value = 0;
      if (args.size() < 2 || !ParseInt(args[0], 0, INT64_MAX / 2, from) || !ParseInt(args[1], 0, UINT32_MAX, value))
        return bad("bad clock readings");
      if (from != clockCovered) return bad("clock readings do not start at frame " + std::to_string(clockCovered));
      // Each reading a run of one frame, as Record keeps an irregular clock.
      for (size_t i = 1; i < args.size(); ++i) {
        int64_t step = 0;
        // args[1] is the absolute first reading, and each later word adds its step. So "ticks 5
        // 1000 16 17" gives frames 5, 6 and 7 the readings 1000, 1016 and 1033.
        if (i > 1 && (!ParseInt(args[i], -int64_t{UINT32_MAX}, UINT32_MAX, step) || !InClockRange(value + step)))
          return bad("bad clock reading \"" + args[i] + "\"");
        value += step;
        clocks_.push_back({clockCovered, clockCovered, static_cast<uint32_t>(value), 0});
        ++clockCovered;
      }
    } else if (word == "sum") {
      int64_t frame = 0;
      if (args.size() != 2 || !ParseInt(args[0], 0, INT64_MAX / 2, frame) || args[1].size() != 16 ||
          args[1].find_first_not_of("0123456789abcdef") != std::string::npos)
        return bad("bad checksum entry");
      // Checksum frames must be multiples of kChecksumInterval and strictly rising, as
      // RecordChecksum keeps them.
      if (frame % kChecksumInterval != 0) return bad("checksums belong to every " + std::to_string(kChecksumInterval) + "th frame");
      if (!sums_.empty() && frame <= sums_.back().first) return bad("checksums out of frame order");
      sums_.emplace_back(frame, std::strtoull(args[1].c_str(), nullptr, 16));
    } else if (word == "end") {
      if (!args.empty()) return bad("bad end line");
      ended = true;
    }
  }
  if (frames_ < 0) {
    error = "the replay has no frame count";
    return false;
  }
  if (version_ >= 2 && !ended) {
    error = "the replay is cut short: it has no end line";
    return false;
  }
  if (version_ >= 2 && header.build.empty()) {
    error = "the replay does not name the build that made it";
    return false;
  }
  // A replay of zero frames needs no clock lines. Otherwise the clock must cover exactly frames 0
  // to frames_ - 1.
  if (frames_ > 0 && clockCovered != frames_) {
    error = "the clock readings cover " + std::to_string(clockCovered) + " frames, not the " + std::to_string(frames_) +
            " the replay holds";
    return false;
  }
  if (!sums_.empty() && sums_.back().first >= frames_) {
    error = "a checksum lies beyond the replay's " + std::to_string(frames_) + " frames";
    return false;
  }
  // The input runs are parsed only now, once frames_ is known for the range check.
  if (!script_.Parse(script, error)) return false;
  const auto& runs = script_.Lines();
  for (size_t i = 0; i < runs.size(); ++i) {
    const std::string where = "line " + std::to_string(inLines[i]) + ": ";
    // RunAt's binary search needs runs sorted by frame and disjoint, which this check enforces.
    if (i > 0 && runs[i].from <= runs[i - 1].to) {
      error = where + "input runs overlap or are out of frame order";
      return false;
    }
    if (runs[i].to >= frames_) {
      error = where + "input run beyond the replay's " + std::to_string(frames_) + " frames";
      return false;
    }
  }
  return true;
}

const InputScript::Line* Replay::RunAt(int64_t frame) const {
  const auto& runs = script_.Lines();
  // Finds the first run starting after `frame`; only the run before it can cover the frame. With
  // runs 0-9 and 20-29, frame 15 reaches 0-9, which ends before 15, so nothing is held.
  auto it = std::upper_bound(runs.begin(), runs.end(), frame,
                             [](int64_t f, const InputScript::Line& l) { return f < l.from; });
  if (it == runs.begin()) return nullptr;
  --it;
  return frame <= it->to ? &*it : nullptr;
}

InputSnapshot Replay::Snapshot(int64_t frame) const {
  InputSnapshot s;
  if (const InputScript::Line* line = RunAt(frame)) line->HoldIn(s);
  return s;
}

bool Replay::Inactive(int64_t frame) const {
  const InputScript::Line* line = RunAt(frame);
  return line && line->inactive;
}

uint32_t Replay::Clock(int64_t frame) const {
  auto it = std::upper_bound(clocks_.begin(), clocks_.end(), frame,
                             [](int64_t f, const ClockRun& c) { return f < c.from; });
  // Frames before the first run or after the one found read 0.
  if (it == clocks_.begin()) return 0;
  const ClockRun& c = *--it;
  if (frame > c.to) return 0;
  // Every kept run's readings lie within 0..UINT32_MAX, so the cast leaves the value unchanged.
  return static_cast<uint32_t>(static_cast<int64_t>(c.start) + c.step * (frame - c.from));
}

std::optional<uint64_t> Replay::Checksum(int64_t frame) const {
  // sums_ is in frame order, so a binary search finds the entry; only an exact frame match counts.
  auto it = std::lower_bound(sums_.begin(), sums_.end(), frame,
                             [](const std::pair<int64_t, uint64_t>& s, int64_t f) { return s.first < f; });
  if (it == sums_.end() || it->first != frame) return std::nullopt;
  return it->second;
}
