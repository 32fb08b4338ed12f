#pragma once
// Turning a picture file's bytes into a surface the textures are made from.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "app/Graphics.h"

// Decodes a BMP (or, with `dds`, an uncompressed DDS) held in memory into a new ARGB8888 surface
// with the texture rules of ApplyTextureKind, or null with the reason in `error`.
SDL_Surface* LoadPictureSurfaceFromMemory(const uint8_t* data, size_t size, bool dds, TextureKind kind,
                                          std::string& error);

// Whether the file holds a whole picture, checked cheaply where the format allows (an
// uncompressed BMP of 24 or 32 bits: its header against the file's size), else by reading it.
bool PictureLooksWhole(const std::string& path, TextureKind kind);
