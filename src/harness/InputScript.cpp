/*
 * Turns a text script into per-frame input. Each line names a frame or an inclusive range FROM-TO,
 * followed by key names, JOYn buttons, JOYX=/JOYY= stick values or INACTIVE. Parse keeps the lines
 * in file order, and Snapshot merges every line covering a frame into one InputSnapshot.
 * SnapshotTokens writes a snapshot back out as tokens.
 */
#include "harness/InputScript.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <strings.h>

bool ParseInt(const std::string& s, int64_t lo, int64_t hi, int64_t& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  const long long v = std::strtoll(s.c_str(), &end, 10);
  // A non-empty *end rejects trailing text such as "12x", and errno catches overflow; leading
  // spaces and a sign are still accepted by strtoll, so "+5" passes.
  if (errno || *end || v < lo || v > hi) return false;
  out = v;
  return true;
}

static bool ParseToken(const std::string& tok, InputScript::Line& line, std::string& why) {
  int64_t v = 0;
  // The stick prefixes are tested before the plain JOY prefix; otherwise "JOYX=5" would be read as
  // a button number. tok[3] is the X or Y.
  if (strncasecmp(tok.c_str(), "JOYX=", 5) == 0 || strncasecmp(tok.c_str(), "JOYY=", 5) == 0) {
    if (!ParseInt(tok.substr(5), -1000, 1000, v)) {
      why = "stick value of " + tok + " must be a number from -1000 to 1000";
      return false;
    }
    if (toupper(static_cast<unsigned char>(tok[3])) == 'X') line.hasX = true, line.x = static_cast<int32_t>(v);
    else line.hasY = true, line.y = static_cast<int32_t>(v);
    return true;
  }
  // Requiring more than three characters sends a bare "JOY" on to the key-name lookup. Buttons
  // 1..31 keep the shift inside 32 bits.
  if (tok.size() > 3 && strncasecmp(tok.c_str(), "JOY", 3) == 0) {
    if (!ParseInt(tok.substr(3), 1, 31, v)) {
      why = "controller button " + tok + " must be JOY1 to JOY31";
      return false;
    }
    line.buttons |= 1u << v;
    return true;
  }
  if (strcasecmp(tok.c_str(), "INACTIVE") == 0) {
    line.inactive = true;
    return true;
  }
  const uint8_t code = KeyCodeFromName(tok.c_str());
  if (!code) {
    why = "unknown key " + tok;
    return false;
  }
  line.keys.push_back(code);
  return true;
}

bool InputScript::Parse(const std::string& text, std::string& error) {
  lines_.clear();
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    ++number;
    const auto hash = raw.find('#');
    if (hash != std::string::npos) raw.erase(hash);
    std::istringstream words(raw);
    std::string range;
    if (!(words >> range)) continue;  // blank or comment
    Line line;
    int64_t from = 0, to = 0;
    // The range splits at the first dash, so "-5" leaves an empty left side and is rejected, as is
    // "3-".
    const auto dash = range.find('-');
    bool ok;
    if (dash == std::string::npos) {
      ok = ParseInt(range, 0, INT64_MAX, from);
      to = from;
    } else {
      ok = ParseInt(range.substr(0, dash), 0, INT64_MAX, from) && ParseInt(range.substr(dash + 1), 0, INT64_MAX, to);
    }
    // A reversed range such as "10-5" is rejected.
    if (!ok || to < from) {
      error = "line " + std::to_string(number) + ": \"" + range + "\" is not a frame or a range FROM-TO";
      return false;
    }
    line.from = from;
    line.to = to;
    std::string tok, why;
    while (words >> tok) {
      if (!ParseToken(tok, line, why)) {
        error = "line " + std::to_string(number) + ": " + why;
        return false;
      }
    }
    lines_.push_back(std::move(line));
  }
  return true;
}

bool ReadTextFile(const std::string& path, std::string& text, std::string& error) {
  std::ifstream f(path, std::ios::binary);
  if (!f) {
    error = "cannot read " + path;
    return false;
  }
  std::ostringstream all;
  all << f.rdbuf();
  text = all.str();
  return true;
}

bool InputScript::LoadFile(const std::string& path, std::string& error) {
  return ParseTextFile(path, error, [this](const std::string& text, std::string& e) { return Parse(text, e); });
}

void InputScript::Line::HoldIn(InputSnapshot& s) const {
  // 0x80 is the held bit that SnapshotTokens tests.
  for (uint8_t k : keys) s.keys[k] = 0x80;
  for (int b = 1; b < 32; ++b)
    if (buttons & (1u << b)) s.joy.rgbButtons[b] = 0x80;
  if (hasX) s.joy.lX = x;
  if (hasY) s.joy.lY = y;
}

InputSnapshot InputScript::Snapshot(int64_t frame) const {
  InputSnapshot s;
  for (const Line& line : lines_)
    if (frame >= line.from && frame <= line.to) line.HoldIn(s);
  return s;
}

bool InputScript::Inactive(int64_t frame) const {
  for (const Line& line : lines_)
    if (line.inactive && frame >= line.from && frame <= line.to) return true;
  return false;
}

int64_t InputScript::LastFrame() const {
  // Returns -1 for an empty script.
  int64_t last = -1;
  for (const Line& line : lines_) last = std::max(last, line.to);
  return last;
}

std::string SnapshotTokens(const InputSnapshot& s, bool inactive) {
  std::string out;
  auto add = [&](const std::string& t) {
    if (!out.empty()) out += ' ';
    out += t;
  };
  // Key codes with no name are skipped, and a stick value of 0 writes no token.
  for (int code = 1; code < 256; ++code)
    if (s.keys[code] & 0x80) {
      const char* name = KeyNameFromCode(static_cast<uint8_t>(code));
      if (name) add(name);
    }
  for (int b = 1; b < 32; ++b)
    if (s.joy.rgbButtons[b] & 0x80) add("JOY" + std::to_string(b));
  if (s.joy.lX) add("JOYX=" + std::to_string(s.joy.lX));
  if (s.joy.lY) add("JOYY=" + std::to_string(s.joy.lY));
  if (inactive) add("INACTIVE");
  return out;
}
