// assetgen: draws the game's pictures and composes its music and effects.
#include "AssetGen.h"
#include "Icons.h"

#include <cstdio>
#include <cstring>
#include <string>

// Printed for an unknown argument, for an option missing its value, or when no output is asked
// for.
static void Usage() {
  std::fprintf(stderr,
               "usage: assetgen --out DIR             write DIR/Gra and DIR/Sound\n"
               "       assetgen --contact-sheet FILE.png  draw every picture with its cells\n"
               "       assetgen --icons DIR           write the desktop icon at each size under DIR\n");
}

// Options may come in any order, and a repeated path option replaces the earlier value.
// --pictures-only and --sounds-only only affect --out; giving both writes nothing there.
int main(int argc, char** argv) {
  std::string out, sheet, icons;
  bool pictures = true, sounds = true;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--out") && i + 1 < argc) out = argv[++i];
    else if (!std::strcmp(argv[i], "--contact-sheet") && i + 1 < argc) sheet = argv[++i];
    else if (!std::strcmp(argv[i], "--icons") && i + 1 < argc) icons = argv[++i];
    else if (!std::strcmp(argv[i], "--pictures-only")) sounds = false;
    else if (!std::strcmp(argv[i], "--sounds-only")) pictures = false;
    else { Usage(); return 2; }
  }
  if (out.empty() && sheet.empty() && icons.empty()) { Usage(); return 2; }
  bool ok = true;
  if (!out.empty()) {
    // Each call stands left of &&, so every requested job runs even after one has failed.
    if (pictures) ok = WritePictures(out) && ok;
    if (sounds) ok = WriteSounds(out) && ok;
  }
  if (!sheet.empty()) ok = WriteContactSheet(sheet) && ok;
  if (!icons.empty()) ok = WriteIcons(icons) && ok;
  // Exits with 0 when every job succeeds, 1 when any job fails, and 2 for a usage error.
  return ok ? 0 : 1;
}
