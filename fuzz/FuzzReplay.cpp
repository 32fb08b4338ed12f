// Replay files: any text is played back or refused with a reason.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "harness/Replay.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  Replay replay;
  std::string error;
  if (!replay.Parse(text, error)) {
    if (error.empty()) std::abort();
    return 0;
  }
  // What playing it back asks for: the first frames and the last.
  const int64_t frames = replay.Frames();
  for (int64_t frame : {int64_t{0}, int64_t{1}, frames - 1, frames}) {
    if (frame < 0) continue;
    const InputSnapshot s = replay.Snapshot(frame);
    (void)s;
    (void)replay.Inactive(frame);
    (void)replay.Clock(frame);
  }
  return 0;
}
