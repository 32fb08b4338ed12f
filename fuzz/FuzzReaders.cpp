#include "FuzzReaders.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/DdsReader.h"
#include "harness/InputScript.h"
#include "harness/Replay.h"
#include "platform/PictureDecode.h"
#include "records/SaveFile.h"

std::string CheckDds(const uint8_t* data, size_t size) {
  DdsImage image;
  std::string error;
  if (!ReadDds(data, size, image, error)) return error.empty() ? "refused without a reason" : "";
  if (image.width <= 0 || image.height <= 0) return "read a picture without pixels";
  if (image.argb.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height))
    return "pixel count does not match the size";
  return "";
}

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
      if (kind == TextureKind::Opaque && (p >> 24) != 0xFF) wrong = "a see-through pixel in an opaque picture";
      if (kind == TextureKind::Sprite && !dds && p != 0 && (p >> 24) != 0xFF) wrong = "a half-transparent sprite pixel";
      if (kind == TextureKind::Sprite && (p & 0x00FFFFFFu) == 0 && (p >> 24) == 0xFF) wrong = "an opaque black sprite pixel";
    }
  }
  SDL_FreeSurface(s);
  return wrong;
}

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
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return "";
  std::fwrite(data, 1, size, f);
  std::fclose(f);
  int32_t fromFile[SaveFile::kFields];
  for (int32_t& v : fromFile) v = -7;
  const SaveFile::ReadResult read = SaveFile(path).Read(fromFile);
  std::remove(path.c_str());
  if (read != decoded) return "the file and the bytes read differently";
  for (int i = 0; i < SaveFile::kFields; ++i)
    if (fromFile[i] != fields[i]) return "the file and the bytes give different fields";
  return "";
}

std::string CheckReplay(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  Replay replay;
  std::string error;
  if (!replay.Parse(text, error)) return error.empty() ? "refused without a reason" : "";
  // What playing it back asks for: the first frames and the last.
  const int64_t frames = replay.Frames();
  for (int64_t frame : {int64_t{0}, int64_t{1}, frames - 1, frames}) {
    if (frame < 0) continue;
    (void)replay.Snapshot(frame);
    (void)replay.Inactive(frame);
    (void)replay.Clock(frame);
  }
  return "";
}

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
    if (back.keys != s.keys || std::memcmp(&back.joy, &s.joy, sizeof s.joy) != 0 || again.Inactive(0) != inactive)
      return "its own tokens read back differently";
  }
  return "";
}

int RunCheck(std::string (*check)(const uint8_t*, size_t), const uint8_t* data, size_t size) {
  const std::string wrong = check(data, size);
  if (!wrong.empty()) {
    std::fprintf(stderr, "broken: %s\n", wrong.c_str());
    std::abort();
  }
  return 0;
}
