#include "records/SaveFile.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "records/FileFolder.h"

namespace {

void PutLe32(unsigned char* p, int32_t v) {
  const uint32_t u = static_cast<uint32_t>(v);
  p[0] = static_cast<unsigned char>(u);
  p[1] = static_cast<unsigned char>(u >> 8);
  p[2] = static_cast<unsigned char>(u >> 16);
  p[3] = static_cast<unsigned char>(u >> 24);
}

int32_t GetLe32(const unsigned char* p) {
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                              static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}

// Follows symbolic links to the file they name in the end (which may not exist yet).
// Empty when the links go round in a loop.
std::string FinalTarget(std::string path) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    std::string target(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
    const ssize_t n = readlink(path.c_str(), target.data(), target.size());
    if (n < 0 || static_cast<size_t>(n) >= target.size()) return std::string();
    target.resize(static_cast<size_t>(n));
    if (target.empty()) return std::string();
    path = target[0] == '/' ? target : FolderOf(path) + "/" + target;
  }
  return std::string();
}

// Renames `from` to `to` only when nothing has that name yet.
bool RenameWithoutReplacing(const std::string& from, const std::string& to) {
#ifdef RENAME_NOREPLACE
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
#endif
  // A file system without that rename: a hard link refuses an existing name as well.
  if (link(from.c_str(), to.c_str()) != 0) return false;
  return unlink(from.c_str()) == 0;
}

// Moves a file that is not a table aside to the first free name of path.bak, path.bak.1, ...
bool KeepAside(const std::string& path, std::string& kept) {
  for (int n = 0; n < 1000; ++n) {
    kept = path + ".bak";
    if (n > 0) {
      kept += '.';
      kept += std::to_string(n);
    }
    if (RenameWithoutReplacing(path, kept)) return true;
    if (errno != EEXIST) return false;
  }
  return false;
}

}  // namespace

SaveFile::ReadResult SaveFile::Decode(const unsigned char* bytes, size_t size, int32_t (&fields)[kFields]) {
  const size_t whole = (size < static_cast<size_t>(kBytes) ? size : kBytes) / 4;
  for (size_t i = 0; i < whole; ++i) fields[i] = GetLe32(bytes + 4 * i);
  return size == static_cast<size_t>(kBytes) ? ReadResult::Ok : ReadResult::Damaged;
}

SaveFile::ReadResult SaveFile::Read(int32_t (&fields)[kFields]) const {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return errno == ENOENT ? ReadResult::Missing : ReadResult::Unreadable;
  // One byte more than a table, to tell a whole table from a longer file.
  unsigned char bytes[kBytes + 1];
  const size_t n = std::fread(bytes, 1, sizeof bytes, f);
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) return ReadResult::Unreadable;
  return Decode(bytes, n, fields);
}

bool SaveFile::Write(const int32_t (&fields)[kFields]) const {
  unsigned char bytes[kBytes];
  for (int i = 0; i < kFields; ++i) PutLe32(bytes + 4 * i, fields[i]);

  if (makeFolder && !MakeFolderFor(path)) return false;
  // A link is written through: the table goes where it points, the link stays.
  const std::string target = FinalTarget(path);
  if (target.empty()) {
    std::fprintf(stderr, "%s: its symbolic links go round in a loop\n", path.c_str());
    return false;
  }
  const std::string folder = FolderOf(target);

  // Only a regular file is ever replaced or kept aside; a folder or a device under the name is left alone.
  struct stat st;
  const bool exists = stat(target.c_str(), &st) == 0;
  if (exists && !S_ISREG(st.st_mode)) {
    std::fprintf(stderr, "%s is not a regular file; the ranking is not saved\n", target.c_str());
    return false;
  }
  bool somethingElse = false;
  if (exists) {
    const SaveFile current(target);
    int32_t scratch[kFields];
    const ReadResult r = current.Read(scratch);
    somethingElse = r == ReadResult::Unreadable || r == ReadResult::Damaged;
  }
  // Something that is not our table stays beside the new one, so nothing the player had is lost.
  auto keepAside = [&] {
    std::string kept;
    if (!KeepAside(target, kept)) {
      std::fprintf(stderr, "%s is not a ranking table and cannot be kept aside (%s); it is left as it is\n",
                   target.c_str(), std::strerror(errno));
      return false;
    }
    std::fprintf(stderr, "%s was not a ranking table; kept it as %s\n", target.c_str(), kept.c_str());
    return true;
  };

  const std::string temp = target + ".tmp";
  const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd >= 0) {
    bool ok = WriteAll(fd, bytes, sizeof bytes);
    ok = fsync(fd) == 0 && ok;
    ok = close(fd) == 0 && ok;
    if (!ok || (somethingElse && !keepAside())) {
      unlink(temp.c_str());
      return false;
    }
    SyncFolder(folder);
    if (rename(temp.c_str(), target.c_str()) != 0) {
      unlink(temp.c_str());
      return false;
    }
    SyncFolder(folder);
    return true;
  }

  // No side file (a folder the player may not write to): the table is written over the file itself.
  if (somethingElse && !keepAside()) return false;
  const int in = open(target.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (in < 0) return false;
  bool ok = WriteAll(in, bytes, sizeof bytes);
  ok = ok && ftruncate(in, kBytes) == 0;
  ok = fsync(in) == 0 && ok;
  ok = close(in) == 0 && ok;
  return ok;
}
