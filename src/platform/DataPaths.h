#pragma once
// Where the game finds its pictures and sounds, and where it keeps the player's files.
#include <string>
#include <vector>

struct DataPaths {
  // Put before the names the game loads ("Gra/x.bmp", "Sound/y.wav"): empty for the working
  // directory, otherwise a folder ending in '/'.
  std::string dataFolder;
  // Where Save.sav and the other player's files live: empty for the working directory, otherwise
  // a folder ending in '/'. It may not exist yet; it is made when a file is first written there.
  std::string playerFolder;
  // Set when no place held the game's Gra/ and Sound/: says where the game looked.
  std::string warning;
};

// True when `folder` ("" for the working directory, else ending in '/') holds Gra/ and Sound/.
bool HoldsGameData(const std::string& folder);

// The installed data folder of a binary at `executable` (<bin>/../share/vortella/ in a standard
// layout), ending in '/'; empty when the binary's path is unknown.
std::string InstalledDataFolder(const std::string& executable);

// The player's folder of an installed game: $XDG_DATA_HOME/vortella/, or ~/.local/share/vortella/
// when XDG_DATA_HOME is unset, empty or relative. Either argument may be null. Empty when neither
// gives an absolute folder.
std::string InstalledPlayerFolder(const char* xdgDataHome, const char* home);

// Decides the folders: the working directory when it holds the data (everything stays there),
// then the installed data folder (the player's files then go to the XDG folder).
DataPaths ResolveDataPaths(const std::string& executable, const char* xdgDataHome, const char* home);

// A data or player folder as messages name it: "the working directory" for "", else without its '/'.
std::string FolderForMessage(const std::string& folder);

// The same for this process: the binary from /proc/self/exe, the folders from the environment.
DataPaths FindDataPaths();
