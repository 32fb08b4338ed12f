/*
 * POSIX helpers for saving files: making a file's folder chain, finding a path's folder, writing a
 * buffer whole from offset 0, and flushing a folder's entries. Paths are split at '/'. Failures
 * show in return values and errno, except in SyncFolder, which ignores them.
 */
#include "records/FileFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

bool MakeFolderFor(const std::string& filePath) {
  const auto slash = filePath.rfind('/');
  // With no slash, or only a leading one, the folder is the working directory or the root.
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

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

void SyncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

bool WriteAll(int fd, const void* bytes, size_t size) {
  const auto* at = static_cast<const unsigned char*>(bytes);
  size_t done = 0;
  while (done < size) {
    // pwrite at the running offset writes from the file's start, whatever the descriptor's
    // position. An interrupted call is retried, and a write of zero bytes counts as failure so the
    // loop can't spin.
    const ssize_t n = pwrite(fd, at + done, size - done, static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}
