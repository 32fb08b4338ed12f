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

static bool EndsWith(const std::string& s, const char* tail) {
  const std::string t = tail;
  if (s.size() < t.size()) return false;
  for (size_t i = 0; i < t.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[s.size() - t.size() + i])) != t[i]) return false;
  return true;
}

SDL_Surface* LoadPictureSurface(const std::string& path, TextureKind kind) {
  SDL_Surface* out = nullptr;
  bool keepAlpha = false;
  if (EndsWith(path, ".dds")) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return nullptr;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    DdsImage image;
    std::string error;
    if (!ReadDds(bytes.data(), bytes.size(), image, error)) {
      std::fprintf(stderr, "vortella: %s: %s\n", path.c_str(), error.c_str());
      return nullptr;
    }
    out = SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    for (int y = 0; y < image.height; ++y)
      std::copy_n(&image.argb[static_cast<size_t>(y) * image.width], image.width,
                  reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + y * out->pitch));
    keepAlpha = true;
  } else {
    SDL_Surface* raw = SDL_LoadBMP(path.c_str());
    if (!raw) return nullptr;
    out = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!out) return nullptr;
  }
  ApplyTextureKind(out, kind, keepAlpha);
  return out;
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
      return static_cast<int32_t>(i);
    }
  textures_.push_back(texture);
  return static_cast<int32_t>(textures_.size() - 1);
}

void SdlTextures::Release(int32_t id) {
  if (id <= 0 || id >= static_cast<int32_t>(textures_.size()) || !textures_[id]) return;
  SDL_DestroyTexture(textures_[id]);
  textures_[id] = nullptr;
}

SDL_Texture* SdlTextures::Get(int32_t id) const {
  if (id <= 0 || id >= static_cast<int32_t>(textures_.size())) return nullptr;
  return textures_[id];
}

void RenderDrawList(SDL_Renderer* renderer, const SdlTextures& textures, const std::vector<DrawCmd>& draws) {
  for (const DrawCmd& d : draws) {
    SDL_Texture* t = textures.Get(d.texture);
    if (!t) continue;
    const SDL_Rect src{d.src.left, d.src.top, d.src.right - d.src.left, d.src.bottom - d.src.top};
    // Scaled about the cell's top-left corner; a negative factor mirrors the cell onto the other side.
    const float w = src.w * d.scale.x, h = src.h * d.scale.y;
    int flip = SDL_FLIP_NONE;
    SDL_FRect dst{d.translation.x, d.translation.y, w, h};
    SDL_FPoint center{d.center.x, d.center.y};
    if (w < 0) {
      flip |= SDL_FLIP_HORIZONTAL;
      dst.x += w;
      dst.w = -w;
      center.x -= w;
    }
    if (h < 0) {
      flip |= SDL_FLIP_VERTICAL;
      dst.y += h;
      dst.h = -h;
      center.y -= h;
    }
    if (dst.w == 0 || dst.h == 0) continue;
    SDL_SetTextureColorMod(t, (d.color >> 16) & 0xFF, (d.color >> 8) & 0xFF, d.color & 0xFF);
    SDL_SetTextureAlphaMod(t, d.color >> 24);
    const double degrees = static_cast<double>(d.rotation) * (180.0 / 3.14159265358979323846);
    SDL_RenderCopyExF(renderer, t, &src, &dst, degrees, &center, static_cast<SDL_RendererFlip>(flip));
  }
}
