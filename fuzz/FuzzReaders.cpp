/*
 * Each check feeds arbitrary bytes to one reader of outside data and returns a sentence naming the
 * first broken promise, or an empty string when the reader either refused the input with a reason
 * or gave a result that keeps its rules. The checks share no state except the per-process save
 * path in CheckSave. RunCheck turns any non-empty answer into a printed line and an abort, which
 * is how a fuzz target reports a crash. A refusal is never a fault here; only a refusal with no
 * reason, or an accepted result that contradicts itself, counts.
 */
#include "FuzzReaders.h"

#include <SDL.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "app/DdsReader.h"
#include "app/Settings.h"
#include "harness/InputScript.h"
#include "harness/Replay.h"
#include "platform/PictureDecode.h"
#include "records/SaveFile.h"

// Any refusal with a reason passes. An accepted picture must have a positive size and exactly
// width × height ARGB values, so a 3×2 picture must hold 6 entries.
std::string CheckDds(const uint8_t* data, size_t size) {
  DdsImage image;
  std::string error;
  if (!ReadDds(data, size, image, error)) return error.empty() ? "refused without a reason" : "";
  if (image.width <= 0 || image.height <= 0) return "read a picture without pixels";
  if (image.argb.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height))
    return "pixel count does not match the size";
  return "";
}

// A refused picture passes, since the loader's error text is not checked here; only an accepted
// surface is held to the format and pixel rules. A first byte of 0x03 means an opaque DDS, and
// 0x00 means a sprite BMP.
std::string CheckPicture(const uint8_t* data, size_t size) {
  if (size < 1) return "";
  const TextureKind kind = (data[0] & 1) ? TextureKind::Opaque : TextureKind::Sprite;
  const bool dds = (data[0] & 2) != 0;
  std::string error;
  SDL_Surface* s = LoadPictureSurfaceFromMemory(data + 1, size - 1, dds, kind, error);
  if (!s) return "";
  std::string wrong;
  if (s->format->format != SDL_PIXELFORMAT_ARGB8888) wrong = "not an ARGB8888 surface";
  // Every pixel follows the texture rules.
  for (int y = 0; y < s->h && wrong.empty(); ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      const uint32_t p = row[x];
      // Opaque pixels need alpha 0xFF. BMP sprites allow only zero or full alpha, while DDS
      // sprites may be half transparent. No sprite may be opaque black: 0xFF000000 fails, while
      // 0x00000000 passes.
      if (kind == TextureKind::Opaque && (p >> 24) != 0xFF) wrong = "a see-through pixel in an opaque picture";
      if (kind == TextureKind::Sprite && !dds && p != 0 && (p >> 24) != 0xFF) wrong = "a half-transparent sprite pixel";
      if (kind == TextureKind::Sprite && (p & 0x00FFFFFFu) == 0 && (p >> 24) == 0xFF) wrong = "an opaque black sprite pixel";
    }
  }
  SDL_FreeSurface(s);
  return wrong;
}

// Decode must answer Ok exactly when the size equals kBytes, and may write only the fields wholly
// present at 4 bytes each. For example, 10 bytes fill fields 0 and 1 and must leave the rest at
// the -7 sentinel.
std::string CheckSave(const uint8_t* data, size_t size) {
  int32_t fields[SaveFile::kFields];
  for (int32_t& f : fields) f = -7;
  const SaveFile::ReadResult decoded = SaveFile::Decode(data, size, fields);
  if ((decoded == SaveFile::ReadResult::Ok) != (size == SaveFile::kBytes)) return "wrong verdict on the size";
  const size_t taken = (size < SaveFile::kBytes ? size : SaveFile::kBytes) / 4;
  for (size_t i = taken; i < SaveFile::kFields; ++i)
    if (fields[i] != -7) return "a field the file does not hold changed";

  // The same bytes through the file.
  static const std::string path = "/tmp/vortella-fuzz-save-" + std::to_string(getpid()) + ".sav";
  // The file name carries the process id, so parallel fuzzing processes use separate files. If the
  // file cannot be opened, the check passes rather than blaming the reader.
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return "";
  std::fwrite(data, 1, size, f);
  std::fclose(f);
  int32_t fromFile[SaveFile::kFields];
  for (int32_t& v : fromFile) v = -7;
  // Reading through SaveFile must agree with Decode in its verdict and in every field, including
  // which fields stay at -7. The file is removed before the comparison, so a failing input leaves
  // nothing behind.
  const SaveFile::ReadResult read = SaveFile(path).Read(fromFile);
  std::remove(path.c_str());
  if (read != decoded) return "the file and the bytes read differently";
  for (int i = 0; i < SaveFile::kFields; ++i)
    if (fromFile[i] != fields[i]) return "the file and the bytes give different fields";
  return "";
}

// Only a refusal without a reason fails. For an accepted replay, the first two frames are played
// back, as are frame Frames()-1 and frame Frames() itself, so a lookup just past the data is
// exercised too.
std::string CheckReplay(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  Replay replay;
  std::string error;
  if (!replay.Parse(text, error)) return error.empty() ? "refused without a reason" : "";
  // What playing it back asks for: the first frames and the last.
  const int64_t frames = replay.Frames();
  // When Frames() is 0, the list becomes 0, 1, -1, 0, and the negative frame is skipped.
  for (int64_t frame : {int64_t{0}, int64_t{1}, frames - 1, frames}) {
    if (frame < 0) continue;
    (void)replay.Snapshot(frame);
    (void)replay.Inactive(frame);
    (void)replay.Clock(frame);
  }
  return "";
}

// Frames 0, LastFrame()-1, LastFrame() and LastFrame()+1 are each written back as one script line
// "0 <tokens>" and parsed again. The copy's frame 0 must then match in keys, raw joystick bytes
// and the inactive flag.
std::string CheckInputScript(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  InputScript script;
  std::string error;
  if (!script.Parse(text, error)) return error.empty() ? "refused without a reason" : "";
  const int64_t last = script.LastFrame();
  for (int64_t frame : {int64_t{0}, last - 1, last, last + 1}) {
    if (frame < 0) continue;
    // A held frame writes back as tokens the reader takes again, to the same keys.
    const InputSnapshot s = script.Snapshot(frame);
    const bool inactive = script.Inactive(frame);
    InputScript again;
    if (!again.Parse("0 " + SnapshotTokens(s, inactive) + "\n", error)) return "its own tokens are refused: " + error;
    const InputSnapshot back = again.Snapshot(0);
    // DIJOYSTATE declares no equality operator, so its 80 bytes are compared raw.
    if (back.keys != s.keys || std::memcmp(&back.joy, &s.joy, sizeof s.joy) != 0 || again.Inactive(0) != inactive)
      return "its own tokens read back differently";
  }
  return "";
}

// Parsing settings never refuses outright. Instead, every reported problem must be a non-empty
// line, and there may be at most 41 of them.
std::string CheckSettings(const uint8_t* data, size_t size) {
  std::vector<std::string> problems;
  const Settings s = ParseSettings(std::string_view(reinterpret_cast<const char*>(data), size), problems);
  if (problems.size() > 41) return "more problems told than a player can read";
  for (const std::string& p : problems)
    if (p.empty()) return "an empty problem";
  // Whatever the file says, the game stays playable: every action has a key and a button, none is
  // reserved, none serves two actions.
  std::array<int, 256> keyOwner;
  // keyOwner and padOwner record which action first claimed each key code or button index. A value
  // of -1 means free, so a second claim on the same key or button is a duplicate.
  keyOwner.fill(-1);
  std::array<int, kPadCount> padOwner;
  padOwner.fill(-1);
  for (int a = 0; a < kActionCount; ++a) {
    int keys = 0, pads = 0;
    for (uint8_t k : s.keys[a]) {
      if (!k) continue;
      ++keys;
      if (ReservedKey(k) || !KeyNameFromCode(k)) return "a reserved or unknown key is bound";
      if (keyOwner[k] >= 0) return "a key serves two actions";
      keyOwner[k] = a;
    }
    for (Pad p : s.buttons[a]) {
      const int i = static_cast<int>(p);
      // The range test runs before Pad::None is skipped, so even Pad::None must lie in
      // 0..kPadCount-1 before it could index padOwner.
      if (i < 0 || i >= kPadCount) return "a button out of range";
      if (p == Pad::None) continue;
      ++pads;
      if (ReservedPad(p)) return "a reserved button is bound";
      if (padOwner[i] >= 0) return "a button serves two actions";
      padOwner[i] = a;
    }
    if (keys == 0 || pads == 0) return "an action was left with no key or no button";
  }
  // Volumes must lie in 0..10, and the window scale must lie in 0..4.
  if (s.musicVolume < 0 || s.musicVolume > 10 || s.effectsVolume < 0 || s.effectsVolume > 10) return "a volume out of range";
  if (s.windowScale < 0 || s.windowScale > 4) return "a window scale out of range";
  if (s.pace != FramePaceMode::Designed && s.pace != FramePaceMode::Refresh) return "an unknown frame pace";
  // What it read writes back as a file that reads the same, with nothing to report.
  std::vector<std::string> again;
  // Formatting the settings and parsing them again must give equal settings and report no
  // problems.
  if (!(ParseSettings(FormatSettings(s), again) == s)) return "its own file reads back differently";
  if (!again.empty()) return "its own file has problems: " + again[0];
  // The keys of any frame go through the bindings.
  InputSnapshot all;
  // Every key is held at once. Each action's designed key must then come out held, whatever keys
  // the file bound to that action.
  all.keys.fill(0x80);
  const InputSnapshot out = ApplyKeyBindings(all, s);
  for (int a = 0; a < kActionCount; ++a)
    if (!(out.keys[DesignedKey(static_cast<Action>(a))] & 0x80)) return "a held binding did not reach its action";
  return "";
}

// A non-empty answer is printed to stderr after "broken:" and then aborts, so the fuzzer records a
// crash with its reason. An empty answer returns 0.
int RunCheck(std::string (*check)(const uint8_t*, size_t), const uint8_t* data, size_t size) {
  const std::string wrong = check(data, size);
  if (!wrong.empty()) {
    std::fprintf(stderr, "broken: %s\n", wrong.c_str());
    std::abort();
  }
  return 0;
}
