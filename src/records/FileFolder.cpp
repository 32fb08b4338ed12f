#include "records/FileFolder.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

bool MakeFolderFor(const std::string& filePath) {
  const auto slash = filePath.rfind('/');
  if (slash == std::string::npos || slash == 0) return true;
  const std::string folder = filePath.substr(0, slash);
  struct stat st;
  if (stat(folder.c_str(), &st) == 0) return true;
  // Each missing step from the top down.
  for (size_t at = filePath.find('/', 1); at != std::string::npos && at <= slash; at = filePath.find('/', at + 1)) {
    const std::string step = filePath.substr(0, at);
    if (mkdir(step.c_str(), 0700) != 0 && errno != EEXIST) {
      std::fprintf(stderr, "vortella: cannot make the folder %s: %s\n", step.c_str(), std::strerror(errno));
      return false;
    }
  }
  return true;
}
