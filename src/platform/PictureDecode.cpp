/*
 * Decodes BMP and DDS bytes into ARGB8888 surfaces and applies the sprite and opaque alpha rules.
 * LoadPictureSurface reads a whole file into memory for LoadPictureSurfaceFromMemory. That
 * function screens a BMP's header with PlausibleBmp before SDL decodes it, then finishes with
 * ApplyTextureKind. PictureLooksWhole checks an uncompressed BMP from its first 54 bytes and the
 * file's size, and fully decodes anything else.
 */
#include "platform/PictureDecode.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "app/DdsReader.h"

void ApplyTextureKind(SDL_Surface* s, TextureKind kind, bool keepAlpha) {
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    // Each row is found through pitch, which can be wider than w*4.
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      uint32_t& p = row[x];
      // With keepAlpha, a sprite's black pixel becomes transparent only if it was fully opaque, so
      // black with its own partial alpha keeps it. Otherwise alpha is forced to 0xFF, as in an
      // opaque 0x12345678 becoming 0xFF345678.
      if (kind == TextureKind::Sprite && (p & 0x00FFFFFFu) == 0 && (!keepAlpha || (p >> 24) == 0xFF)) p = 0;
      else if (kind == TextureKind::Opaque || !keepAlpha) p |= 0xFF000000u;
    }
  }
  SDL_UnlockSurface(s);
}

namespace {

bool EndsWith(const std::string& s, const char* tail) {
  const std::string t = tail;
  if (s.size() < t.size()) return false;
  for (size_t i = 0; i < t.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[s.size() - t.size() + i])) != t[i]) return false;
  return true;
}

uint32_t Le(const uint8_t* p, int bytes) {
  uint32_t v = 0;
  // Reads little-endian: the bytes 0x10, 0x02 give 0x0210, which is 528.
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | p[i];
  return v;
}

// A BMP's header must promise no more pixels than a picture can have, and an uncompressed one no
// more than the file holds: the loader would make room for them all before it finds the file short.
bool PlausibleBmp(const uint8_t* data, size_t size, std::string& error) {
  // Anything this cannot judge returns true and is left to SDL; false always comes with `error`
  // set.
  if (size < 18 || data[0] != 'B' || data[1] != 'M') return true;  // the loader says what is wrong
  const uint32_t offset = Le(data + 10, 4), headerSize = Le(data + 14, 4);
  if (headerSize < 12) return true;
  if (size < 14 + static_cast<size_t>(headerSize)) return error = "header cut short", false;
  int64_t width = 0, height = 0;
  uint32_t bits = 0, compression = 0;
  // A 12-byte header has 16-bit fields. Longer headers have signed 32-bit width and height, and
  // give bits and compression only when the header reaches them.
  if (headerSize == 12) {
    width = Le(data + 18, 2);
    height = Le(data + 20, 2);
    bits = Le(data + 24, 2);
  } else {
    width = static_cast<int32_t>(Le(data + 18, 4));
    height = static_cast<int32_t>(Le(data + 22, 4));
    if (headerSize >= 16) bits = Le(data + 28, 2);
    if (headerSize >= 20) compression = Le(data + 30, 4);
  }
  if (height < 0) height = -height;
  // Our biggest picture is 1024 by 640; a damaged header must not make room for half a gigabyte.
  constexpr int64_t kMaxSide = 16384, kMaxPixels = 4096 * 4096;
  if (width > kMaxSide || height > kMaxSide || width * height > kMaxPixels) return error = "picture too large", false;
  const bool packed = compression == 0 || compression == 3 || compression == 6;
  if (!packed || width <= 0 || bits == 0 || bits > 64) return true;
  // Rows are padded to 4 bytes: 3 pixels of 24 bits are 72 bits, and (72+31)/32*4 gives 12 bytes.
  const int64_t rowBytes = (width * bits + 31) / 32 * 4;
  if (static_cast<int64_t>(offset) + rowBytes * height > static_cast<int64_t>(size))
    return error = "pixel data cut short", false;
  return true;
}

}  // namespace

SDL_Surface* LoadPictureSurfaceFromMemory(const uint8_t* data, size_t size, bool dds, TextureKind kind,
                                          std::string& error) {
  SDL_Surface* out = nullptr;
  bool keepAlpha = false;
  if (dds) {
    DdsImage image;
    if (!ReadDds(data, size, image, error)) return nullptr;
    out = SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) {
      error = SDL_GetError();
      return nullptr;
    }
    // The copy goes one row at a time because the surface's pitch may be wider than width*4.
    for (int y = 0; y < image.height; ++y)
      std::copy_n(&image.argb[static_cast<size_t>(y) * image.width], image.width,
                  reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + y * out->pitch));
    keepAlpha = true;
  } else {
    // SDL_RWFromConstMem takes its size as an int.
    if (size > static_cast<size_t>(INT32_MAX)) {
      error = "too large for a picture";
      return nullptr;
    }
    if (!PlausibleBmp(data, size, error)) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    // The 1 hands the stream to SDL_LoadBMP_RW, which closes it.
    SDL_Surface* raw = rw ? SDL_LoadBMP_RW(rw, 1) : nullptr;
    if (!raw) {
      error = SDL_GetError();
      return nullptr;
    }
    out = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!out) {
      error = SDL_GetError();
      return nullptr;
    }
  }
  // A BMP's alpha is never kept, so every pixel comes out fully opaque or, for sprite black, fully
  // transparent.
  ApplyTextureKind(out, kind, keepAlpha);
  return out;
}

bool PictureLooksWhole(const std::string& path, TextureKind kind) {
  std::ifstream f(path, std::ios::binary | std::ios::ate);
  if (!f) return false;
  const auto fileSize = static_cast<size_t>(f.tellg());
  uint8_t h[54] = {};
  f.seekg(0);
  f.read(reinterpret_cast<char*>(h), sizeof h);
  // The fast path needs all 54 header bytes read, a header of at least 40 bytes, 24 or more bits
  // per pixel, and no compression.
  if (f && !EndsWith(path, ".dds") && h[0] == 'B' && h[1] == 'M' && Le(h + 14, 4) >= 40 && Le(h + 28, 2) >= 24 &&
      Le(h + 30, 4) == 0) {
    std::string error;
    // Width must be positive and height non-zero; PlausibleBmp then measures the pixel rows
    // against the whole file's size.
    return static_cast<int32_t>(Le(h + 18, 4)) > 0 && Le(h + 22, 4) != 0 && PlausibleBmp(h, fileSize, error);
  }
  SDL_Surface* surface = LoadPictureSurface(path, kind);
  if (surface) SDL_FreeSurface(surface);
  return surface != nullptr;
}

SDL_Surface* LoadPictureSurface(const std::string& path, TextureKind kind) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return nullptr;
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  if (f.bad()) return nullptr;
  const bool dds = EndsWith(path, ".dds");
  std::string error;
  SDL_Surface* out = LoadPictureSurfaceFromMemory(bytes.data(), bytes.size(), dds, kind, error);
  // A broken DDS says why; a BMP that fails is reported by the caller as left out.
  if (!out && dds) std::fprintf(stderr, "vortella: %s: %s\n", path.c_str(), error.c_str());
  return out;
}
