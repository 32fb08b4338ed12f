#include "platform/SdlTextures.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "app/DdsReader.h"

void ApplyTextureKind(SDL_Surface* s, TextureKind kind, bool keepAlpha) {
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      uint32_t& p = row[x];
      if (kind == TextureKind::Sprite && (p & 0x00FFFFFFu) == 0 && (!keepAlpha || (p >> 24) == 0xFF)) p = 0;
      else if (kind == TextureKind::Opaque || !keepAlpha) p |= 0xFF000000u;
    }
  }
  SDL_UnlockSurface(s);
}

SdlTextures::~SdlTextures() {
  for (SDL_Texture* t : textures_)
    if (t) SDL_DestroyTexture(t);
}

int32_t SdlTextures::Load(const std::string& path, TextureKind kind) {
  SDL_Surface* surface = LoadPictureSurface(path, kind);
  if (!surface) {
    struct stat st;
    const auto slash = path.find('/');
    if (slash != std::string::npos && stat(path.substr(0, slash).c_str(), &st) != 0) {
      if (!warnedNoData_)
        std::fprintf(stderr,
                     "vortella: there is no %s folder in the working directory: the game runs without its pictures "
                     "(start it from its folder, build/game, or with scripts/play)\n",
                     path.substr(0, slash).c_str());
      warnedNoData_ = true;
    } else {
      std::fprintf(stderr, "vortella: cannot load %s: the picture is left out\n", path.c_str());
    }
    return 0;
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (!texture) {
    std::fprintf(stderr, "vortella: cannot make a texture of %s: %s\n", path.c_str(), SDL_GetError());
    return 0;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  for (size_t i = 1; i < textures_.size(); ++i)
    if (!textures_[i]) {
      textures_[i] = texture;
      kinds_[i] = kind;
      return static_cast<int32_t>(i);
    }
  textures_.push_back(texture);
  kinds_.push_back(kind);
  return static_cast<int32_t>(textures_.size() - 1);
}

void SdlTextures::Release(int32_t id) {
  if (id <= 0 || id >= static_cast<int32_t>(textures_.size()) || !textures_[id]) return;
  SDL_DestroyTexture(textures_[id]);
  textures_[id] = nullptr;
}

TextureKind SdlTextures::Kind(int32_t id) const {
  if (id <= 0 || id >= static_cast<int32_t>(kinds_.size())) return TextureKind::Sprite;
  return kinds_[id];
}

SDL_Texture* SdlTextures::Get(int32_t id) const {
  if (id <= 0 || id >= static_cast<int32_t>(textures_.size())) return nullptr;
  return textures_[id];
}
