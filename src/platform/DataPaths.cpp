/*
 * Decides where game data is read and player files are written. ResolveDataPaths first takes the
 * working directory when it holds Gra/ and Sound/, then the data folder found from the binary's
 * location, paired with a player folder from XDG_DATA_HOME or HOME. Failing both, it falls back to
 * the working directory with a warning. FindDataPaths feeds it this process's binary path and
 * environment. Every non-empty folder returned ends in '/', so callers put it straight before file
 * names.
 */
#include "platform/DataPaths.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

#ifndef VORTELLA_DATA_FROM_BIN
#define VORTELLA_DATA_FROM_BIN "../share/vortella"
#endif

namespace {

bool IsFolder(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string WithSlash(std::string folder) {
  // An empty folder stays empty, so "" keeps meaning the working directory; "/a" becomes "/a/".
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

std::string WorkingDirectory() {
  std::error_code ec;
  const fs::path cwd = fs::current_path(ec);
  return ec ? std::string(".") : cwd.string();
}

}  // namespace

bool HoldsGameData(const std::string& folder) { return IsFolder(folder + "Gra") && IsFolder(folder + "Sound"); }

std::string InstalledDataFolder(const std::string& executable) {
  if (executable.empty()) return "";
  // For example, /opt/g/bin/game gives /opt/g/bin plus the relative path, which with the default
  // normalises to /opt/g/share/vortella/.
  const fs::path data = (fs::path(executable).parent_path() / VORTELLA_DATA_FROM_BIN).lexically_normal();
  return WithSlash(data.string());
}

std::string InstalledPlayerFolder(const char* xdgDataHome, const char* home) {
  // Only an absolute XDG_DATA_HOME counts; anything else is ignored as if unset.
  if (xdgDataHome && xdgDataHome[0] == '/') return WithSlash(xdgDataHome) + "vortella/";
  if (home && home[0] == '/') return WithSlash(home) + ".local/share/vortella/";
  return "";
}

DataPaths ResolveDataPaths(const std::string& executable, const char* xdgDataHome, const char* home) {
  DataPaths paths;
  if (HoldsGameData("")) return paths;  // as the game always ran: data and files in the working directory
  const std::string installed = InstalledDataFolder(executable);
  if (!installed.empty() && HoldsGameData(installed)) {
    paths.dataFolder = installed;
    paths.playerFolder = InstalledPlayerFolder(xdgDataHome, home);
    if (paths.playerFolder.empty())
      paths.warning = "neither XDG_DATA_HOME nor HOME names a folder: the ranking is kept in the working directory";
    return paths;
  }
  // Nothing found: run from the working directory, as before, and say where we looked.
  paths.warning = "found no Gra and Sound folders in the working directory (" + WorkingDirectory() + ")";
  paths.warning += installed.empty() ? " and could not tell where the game is installed"
                                     : " nor in " + FolderForMessage(installed);
  return paths;
}

std::string FolderForMessage(const std::string& folder) {
  return folder.empty() ? "the working directory" : folder.substr(0, folder.size() - 1);
}

DataPaths FindDataPaths() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  const char* home = getenv("HOME");
  // An unset or empty HOME falls back to the user's password entry; with none, home stays null and
  // no player folder can be found.
  if (!home || !*home) {
    const passwd* pw = getpwuid(getuid());
    home = pw ? pw->pw_dir : nullptr;
  }
  // If /proc/self/exe cannot be read, the path is empty, so no installed folder is tried and the
  // warning says so.
  return ResolveDataPaths(ec ? std::string() : exe.string(), getenv("XDG_DATA_HOME"), home);
}
