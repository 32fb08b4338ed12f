#pragma once
// Input scripts: text lines "FROM[-TO] KEY..." saying what is held on which frames.
//   keys by name (LCONTROL, Z, RETURN, UP, ...), controller buttons JOY1..JOY31,
//   stick JOYX=n and JOYY=n (-1000..1000); '#' starts a comment. A frame no line covers holds nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "KeySound.h"

class InputScript {
 public:
  struct Line {
    int64_t from = 0, to = 0;
    std::vector<uint8_t> keys;
    uint32_t buttons = 0;  // bit n: JOYn
    bool hasX = false, hasY = false;
    int32_t x = 0, y = 0;
    bool inactive = false;  // the window has lost activation on these frames (INACTIVE)
    // Presses this line's keys, buttons and stick in `s`.
    void HoldIn(InputSnapshot& s) const;
  };

  // Parses a whole script; on a bad line returns false with "line N: ..." in `error`.
  bool Parse(const std::string& text, std::string& error);
  bool LoadFile(const std::string& path, std::string& error);

  // What is held on `frame`.
  InputSnapshot Snapshot(int64_t frame) const;
  // The window is inactive on `frame`.
  bool Inactive(int64_t frame) const;
  // The last frame any line covers (-1 for an empty script).
  int64_t LastFrame() const;

  const std::vector<Line>& Lines() const { return lines_; }

 private:
  std::vector<Line> lines_;
};

// A decimal integer from lo to hi, the whole of `s`; false (and `out` untouched) otherwise.
bool ParseInt(const std::string& s, int64_t lo, int64_t hi, int64_t& out);

// Reads a whole text file; false with a message when it cannot be read.
bool ReadTextFile(const std::string& path, std::string& text, std::string& error);

// Reads a text file and hands it to `parse` (bool(const std::string&, std::string&)); a parse error is
// prefixed with the file's path.
template <class Parse>
bool ParseTextFile(const std::string& path, std::string& error, Parse parse) {
  std::string text;
  if (!ReadTextFile(path, text, error)) return false;
  if (!parse(text, error)) {
    error = path + ": " + error;
    return false;
  }
  return true;
}

// Writes the held state of one frame as the tokens of a script line ("LCONTROL 1 JOYX=-1000").
std::string SnapshotTokens(const InputSnapshot& snapshot, bool inactive);
