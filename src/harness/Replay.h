#pragma once
// A recorded run: each frame's input (runs of equal frames kept as one line), its clock reading and,
// every 60 frames, a checksum of the play state; a header names the build, the ship and the style.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "harness/InputScript.h"

// The name of this build in replays: a hash of the sources that define play.
const char* ReplayBuildHash();

class Replay {
 public:
  static constexpr int kVersion = 2;                 // the format written
  static constexpr int64_t kChecksumInterval = 60;  // frames 0, 60, 120, ... carry a checksum

  // What the file says about the run besides its frames.
  struct Header {
    std::string build;  // the build that recorded it ("" in version 1 files)
    int32_t ship = 0, style = 0;
    // The ranking file as it was when the run started: its first bytes, or none when there was no
    // file. Unknown in files that do not say (the replay then reads the ranking file that is there).
    bool rankingKnown = false;
    std::optional<std::string> ranking;
    // A kept game: where it took off, the stage it reached, its score, whether it entered the ranking.
    int64_t start = 0;
    int32_t stage = 0;
    int64_t score = 0;
    bool ranked = false;
  };
  Header header;

  // Recording: call once per frame, in order from frame 0.
  void Record(const InputSnapshot& snapshot, bool inactive, uint32_t clockMs);
  // The play state's checksum after the frame last recorded; kept on every kChecksumInterval-th frame.
  void RecordChecksum(uint64_t sum);
  // Writes the whole file to a side file first, then puts it in place.
  bool Save(const std::string& path, std::string& error) const;
  std::string Text() const;

  // Playing back. A bad file gives false with "line N: ..." (or what is missing) in `error`.
  bool Load(const std::string& path, std::string& error);
  bool Parse(const std::string& text, std::string& error);
  int Version() const { return version_; }
  int64_t Frames() const { return frames_; }
  InputSnapshot Snapshot(int64_t frame) const;
  bool Inactive(int64_t frame) const;
  uint32_t Clock(int64_t frame) const;
  // The recorded checksum of `frame`, if the file holds one.
  std::optional<uint64_t> Checksum(int64_t frame) const;
  // Recorded by another build (version 1 files name none and are taken as they come).
  bool OtherBuild() const { return version_ >= 2 && header.build != ReplayBuildHash(); }

 private:
  struct InputRun {
    int64_t from, to;
    std::string tokens;
  };
  struct ClockRun {
    int64_t from, to;
    uint32_t start;
    int64_t step;
  };
  const InputScript::Line* RunAt(int64_t frame) const;
  void TicksText(std::string& out, size_t first, size_t last) const;

  int version_ = kVersion;
  int64_t frames_ = 0;
  std::vector<InputRun> inputs_;
  std::vector<ClockRun> clocks_;
  std::vector<std::pair<int64_t, uint64_t>> sums_;  // by frame
  InputScript script_;                              // the input runs read back, in frame order
};
