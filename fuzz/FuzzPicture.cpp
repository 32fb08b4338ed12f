// Pictures as the textures load them. The first byte chooses the path: bit 0 the texture kind
// (sprite or opaque), bit 1 a DDS rather than a BMP; the rest is the file.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/PictureDecode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const TextureKind kind = (data[0] & 1) ? TextureKind::Opaque : TextureKind::Sprite;
  const bool dds = (data[0] & 2) != 0;
  std::string error;
  SDL_Surface* s = LoadPictureSurfaceFromMemory(data + 1, size - 1, dds, kind, error);
  if (!s) return 0;
  if (s->format->format != SDL_PIXELFORMAT_ARGB8888) std::abort();
  // Every pixel follows the texture rules.
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      const uint32_t p = row[x];
      if (kind == TextureKind::Opaque && (p >> 24) != 0xFF) std::abort();
      if (kind == TextureKind::Sprite && !dds && p != 0 && (p >> 24) != 0xFF) std::abort();
    }
  }
  SDL_FreeSurface(s);
  return 0;
}
