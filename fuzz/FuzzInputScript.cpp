// Input scripts: any text is run or refused with the line that is wrong.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "harness/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  InputScript script;
  std::string error;
  if (!script.Parse(text, error)) {
    if (error.empty()) std::abort();
    return 0;
  }
  const int64_t last = script.LastFrame();
  for (int64_t frame : {int64_t{0}, last - 1, last, last + 1}) {
    if (frame < 0) continue;
    const InputSnapshot s = script.Snapshot(frame);
    (void)script.Inactive(frame);
    // A held frame writes back as tokens the script reader takes again.
    const std::string tokens = SnapshotTokens(s, script.Inactive(frame));
    InputScript again;
    std::string e;
    if (!again.Parse("0 " + tokens + "\n", e)) std::abort();
  }
  return 0;
}
