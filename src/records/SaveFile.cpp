#include "records/SaveFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>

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

}  // namespace

SaveFile::ReadResult SaveFile::Read(int32_t (&fields)[kFields]) const {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return errno == ENOENT ? ReadResult::Missing : ReadResult::Unreadable;
  // One byte more than a table, to tell a whole table from a longer file.
  unsigned char bytes[kBytes + 1];
  const size_t n = std::fread(bytes, 1, sizeof bytes, f);
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) return ReadResult::Unreadable;
  const size_t whole = (n < static_cast<size_t>(kBytes) ? n : kBytes) / 4;
  for (size_t i = 0; i < whole; ++i) fields[i] = GetLe32(bytes + 4 * i);
  return n == static_cast<size_t>(kBytes) ? ReadResult::Ok : ReadResult::Damaged;
}

bool SaveFile::HoldsSomethingElse() const {
  int32_t scratch[kFields];
  const ReadResult r = Read(scratch);
  return r == ReadResult::Unreadable || r == ReadResult::Damaged;
}

bool SaveFile::Write(const int32_t (&fields)[kFields]) const {
  unsigned char bytes[kBytes];
  for (int i = 0; i < kFields; ++i) PutLe32(bytes + 4 * i, fields[i]);

  if (makeFolder && !MakeFolderFor(path)) return false;
  const std::string temp = TempPath();
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(bytes, 1, sizeof bytes, f) == sizeof bytes;
  ok = std::fflush(f) == 0 && ok;
  ok = fsync(fileno(f)) == 0 && ok;
  ok = std::fclose(f) == 0 && ok;
  if (!ok) {
    std::remove(temp.c_str());
    return false;
  }
  // Something that is not our table stays beside the new one, so nothing the player had is lost.
  if (HoldsSomethingElse()) {
    const std::string backup = BackupPath();
    if (std::rename(path.c_str(), backup.c_str()) != 0) {
      std::remove(temp.c_str());
      return false;
    }
    std::fprintf(stderr, "%s was not a ranking table; kept it as %s\n", path.c_str(), backup.c_str());
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    std::remove(temp.c_str());
    return false;
  }
  return true;
}
