#pragma once
// A recorded run: each frame's input (runs of equal frames kept as one line) and clock reading.
#include <cstdint>
#include <string>
#include <vector>

#include "harness/InputScript.h"

class Replay {
 public:
  // Recording: call once per frame, in order from frame 0.
  void Record(const InputSnapshot& snapshot, bool inactive, uint32_t clockMs);
  bool Save(const std::string& path, std::string& error) const;
  std::string Text() const;

  // Playing back.
  bool Load(const std::string& path, std::string& error);
  bool Parse(const std::string& text, std::string& error);
  int64_t Frames() const { return frames_; }
  InputSnapshot Snapshot(int64_t frame) const { return script_.Snapshot(frame); }
  bool Inactive(int64_t frame) const { return script_.Inactive(frame); }
  uint32_t Clock(int64_t frame) const;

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
  int64_t frames_ = 0;
  std::vector<InputRun> inputs_;
  std::vector<ClockRun> clocks_;
  InputScript script_;
};
