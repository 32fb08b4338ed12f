// Save.sav: any file is read as far as it holds whole fields.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "records/SaveFile.h"

// These are the same rules as CheckSave, enforced by abort: the verdict is Ok exactly at kBytes,
// fields past the whole ones present keep -7, and the file path must agree with Decode.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  int32_t fields[SaveFile::kFields];
  for (int32_t& f : fields) f = -7;
  const SaveFile::ReadResult decoded = SaveFile::Decode(data, size, fields);
  if ((decoded == SaveFile::ReadResult::Ok) != (size == SaveFile::kBytes)) std::abort();
  const size_t taken = (size < SaveFile::kBytes ? size : SaveFile::kBytes) / 4;
  for (size_t i = taken; i < SaveFile::kFields; ++i)
    if (fields[i] != -7) std::abort();

  // The same bytes through the file.
  static const std::string path = "/tmp/vortella-fuzz-save-" + std::to_string(getpid()) + ".sav";
  // If the temporary file cannot be created, the input passes.
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return 0;
  std::fwrite(data, 1, size, f);
  std::fclose(f);
  int32_t fromFile[SaveFile::kFields];
  for (int32_t& v : fromFile) v = -7;
  const SaveFile::ReadResult read = SaveFile(path).Read(fromFile);
  std::remove(path.c_str());
  if (read != decoded) std::abort();
  for (int i = 0; i < SaveFile::kFields; ++i)
    if (fromFile[i] != fields[i]) std::abort();
  return 0;
}
