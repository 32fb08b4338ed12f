// DDS pictures: any bytes are read or refused with a reason, never more.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/DdsReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  DdsImage image;
  std::string error;
  if (ReadDds(data, size, image, error)) {
    if (image.width <= 0 || image.height <= 0 ||
        image.argb.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height))
      std::abort();
  } else if (error.empty()) {
    std::abort();
  }
  return 0;
}
