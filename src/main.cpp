// VORTELLA: a vertical-scrolling shoot-'em-up.
#include <cstdio>
#include <string>

#include "harness/Options.h"
#include "platform/Application.h"
#include "platform/DataPaths.h"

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
  const DataPaths paths = FindDataPaths();
  if (!paths.warning.empty()) std::fprintf(stderr, "vortella: %s\n", paths.warning.c_str());
  options.dataFolder = paths.dataFolder;
  options.playerFolder = paths.playerFolder;
  int result;
  {
    Application app(options);
    result = app.Run("VORTELLA", 640, 480);
  }
  return result;
}
