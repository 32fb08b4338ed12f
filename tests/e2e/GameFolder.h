#pragma once
// A scratch folder to run the game in: links to the build's Gra/ and Sound/, and room for the files a
// run writes (ranking, settings, replays, traces). Removing it removes the links, never what they point to.
#include <filesystem>

#include "ScratchDir.h"

struct GameFolder : ScratchDir {
  GameFolder() {
    for (const char* sub : {"Gra", "Sound"})
      std::filesystem::create_directory_symlink(std::filesystem::path(VORTELLA_GAME_DIR) / sub, *this / sub);
  }
};
