/*
 * Keeps pictures as numbered slots whose SDL textures are made lazily. Load only checks the file
 * and hands out an id, Get builds the texture on first draw and marks the slot drawn in the
 * current frame, and EndFrame advances that frame count and destroys big textures left idle, which
 * Get then rebuilds on the next draw. Id 0 is never a real slot, so it stands for an empty or
 * failed picture.
 */
#include "platform/SdlTextures.h"

#include <sys/stat.h>

#include <cstdio>

#include "platform/DataPaths.h"
#include "platform/PictureDecode.h"

SdlTextures::~SdlTextures() {
  for (Slot& slot : slots_)
    if (slot.texture) SDL_DestroyTexture(slot.texture);
}

// Returns 0 on a bad picture; a missing top folder is reported once for all pictures, any other
// failure once per file.
int32_t SdlTextures::Load(const std::string& name, TextureKind kind) {
  const std::string path = folder_ + name;
  // Checked now, so a missing or damaged picture is told at once; the picture is read and its
  // texture made when it is first drawn.
  if (!PictureLooksWhole(path, kind)) {
    struct stat st;
    const auto slash = name.find('/');
    if (slash != std::string::npos && stat((folder_ + name.substr(0, slash)).c_str(), &st) != 0) {
      const std::string where = FolderForMessage(folder_);
      if (!warnedNoData_)
        std::fprintf(stderr,
                     "vortella: there is no %s folder in %s: the game runs without its pictures "
                     "(start it from its folder, build/game, or with scripts/play)\n",
                     name.substr(0, slash).c_str(), where.c_str());
      warnedNoData_ = true;
    } else {
      std::fprintf(stderr, "vortella: cannot load %s: the picture is left out\n", path.c_str());
    }
    return 0;
  }
  // Slots freed by Release are reused from id 1 up; lastDrawn starts at the current frame so a new
  // slot does not count as idle at once.
  size_t i = 1;
  while (i < slots_.size() && slots_[i].used) ++i;
  if (i == slots_.size()) slots_.emplace_back();
  slots_[i] = Slot{true, path, kind, nullptr, {}, frame_};
  return static_cast<int32_t>(i);
}

void SdlTextures::Release(int32_t id) {
  if (id <= 0 || id >= static_cast<int32_t>(slots_.size()) || !slots_[id].used) return;
  if (slots_[id].texture) SDL_DestroyTexture(slots_[id].texture);
  slots_[id] = Slot{};
}

// Out-of-range ids read as Sprite, which sends them down the blending path.
TextureKind SdlTextures::Kind(int32_t id) const {
  if (id <= 0 || id >= static_cast<int32_t>(slots_.size())) return TextureKind::Sprite;
  return slots_[id].kind;
}

const TileCoverage* SdlTextures::Coverage(int32_t id) const {
  if (id <= 0 || id >= static_cast<int32_t>(slots_.size()) || slots_[id].coverage.Empty()) return nullptr;
  return &slots_[id].coverage;
}

SDL_Texture* SdlTextures::Get(int32_t id) {
  if (!renderer_ || id <= 0 || id >= static_cast<int32_t>(slots_.size()) || !slots_[id].used) return nullptr;
  Slot& slot = slots_[id];
  slot.lastDrawn = frame_;
  // A failed slot stays failed, so a broken picture is not read and reported again every frame; it
  // is still marked drawn.
  if (slot.texture || slot.failed) return slot.texture;
  SDL_Surface* surface = LoadPictureSurface(slot.path, slot.kind);
  if (surface) {
    // Only a sprite's tiles are ever read; they stay known while an idle texture is let go.
    if (slot.kind != TextureKind::Opaque && slot.coverage.Empty()) slot.coverage = ClassifyTiles(surface);
    slot.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
  }
  if (!slot.texture) {
    std::fprintf(stderr, "vortella: cannot make a texture of %s: %s\n", slot.path.c_str(), SDL_GetError());
    slot.failed = true;
    return nullptr;
  }
  SDL_SetTextureBlendMode(slot.texture, SDL_BLENDMODE_BLEND);
  return slot.texture;
}

void SdlTextures::EndFrame() {
  ++frame_;
  // Big pictures not drawn for a while (another scene's) give their memory back until drawn again.
  for (Slot& slot : slots_) {
    // For example a 256x256 texture undrawn for 600 frames is destroyed, while a 255x256 one is
    // kept; the product is widened so it cannot overflow.
    if (!slot.texture || frame_ - slot.lastDrawn < kIdleFrames) continue;
    int w = 0, h = 0;
    SDL_QueryTexture(slot.texture, nullptr, nullptr, &w, &h);
    if (static_cast<int64_t>(w) * h < kBigPixels) continue;
    SDL_DestroyTexture(slot.texture);
    slot.texture = nullptr;
  }
}
