// VORTELLA: a vertical-scrolling shoot-'em-up.
#include <cstdio>
#include <string>

#include "harness/Options.h"
#include "platform/Application.h"

// In sanitizer builds: the video, sound and font libraries keep allocations until exit; those are not ours.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

int main(int argc, char** argv) {
  Options options;
  std::string error;
  if (!ParseOptions(argc, argv, options, error)) {
    std::fprintf(stderr, "vortella: %s\n%s", error.c_str(), kUsage);
    return 2;
  }
  if (options.help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  int result;
  {
    Application app(options);
    result = app.Run("VORTELLA", 640, 480);
  }
  return result;
}
