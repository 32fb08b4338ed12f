/*
 * Turns the command line into Options in one left-to-right pass. Flags set a field, options taking
 * a value read the following argument and step past it, and --at amends the screenshot added last.
 * Conflicting combinations are refused only after every argument is read, so the caller gets
 * consistent Options or false with a single message.
 */
#include "harness/Options.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "harness/InputScript.h"

const char* const kUsage =
    "usage: vortella [options]\n"
    "  --windowed            start in a window without asking\n"
    "  --fullscreen          start full screen without asking\n"
    "  --headless            run without a window or sound, as fast as possible\n"
    "  --frames N            stop after N frames\n"
    "  --input FILE          play the keys of an input script\n"
    "  --record FILE         record the run's input for a replay\n"
    "  --replay FILE         play a recorded run again; stops at the first frame that differs\n"
    "                        (in a window: Space pauses, 4 and 8 run it faster, 1 at the normal pace)\n"
    "  --trace FILE          write one JSON line per frame\n"
    "  --screenshot FILE     save a PNG of the frame given by the following --at\n"
    "  --at N                the frame number of the previous --screenshot\n"
    "                        (--at question: the start-up question)\n"
    "  --settings FILE       play with the settings of FILE (and keep changes there) instead of\n"
    "                        vortella.ini; scripted runs and replays use the defaults without it\n"
    "  --help                show this text\n";

// A null `text` means the option came last, and it fails the same way as a bad number. The lower
// bound of 0 refuses negative counts.
static bool ParseCount(const char* text, int64_t& value) { return text && ParseInt(text, 0, INT64_MAX, value); }

bool ParseOptions(int argc, const char* const* argv, Options& o, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Options that take a value read it here and advance i themselves, so the loop does not see
    // that value as an option.
    const char* next = i + 1 < argc ? argv[i + 1] : nullptr;
    // Consumes `next` as a file name; repeating an option keeps the last name given.
    auto needs = [&](std::string& field) {
      if (!next) {
        error = a + " needs a file name";
        return false;
      }
      field = next;
      ++i;
      return true;
    };
    if (a == "--windowed") o.windowed = true;
    else if (a == "--fullscreen") o.fullscreen = true;
    else if (a == "--headless") o.headless = true;
    else if (a == "--help" || a == "-h") o.help = true;
    else if (a == "--frames") {
      if (!ParseCount(next, o.frames)) {
        error = "--frames needs a whole number of frames";
        return false;
      }
      ++i;
    } else if (a == "--input") { if (!needs(o.inputFile)) return false; }
    else if (a == "--record") { if (!needs(o.recordFile)) return false; }
    else if (a == "--replay") { if (!needs(o.replayFile)) return false; }
    else if (a == "--trace") { if (!needs(o.traceFile)) return false; }
    else if (a == "--settings") { if (!needs(o.settingsFile)) return false; }
    else if (a == "--screenshot") {
      // Each entry starts at frame -1, the mark for "no --at yet" that the check after the loop
      // looks for.
      Options::Shot shot;
      if (!needs(shot.file)) return false;
      o.screenshots.push_back(shot);
    } else if (a == "--at") {
      if (o.screenshots.empty()) {
        error = "--at must follow --screenshot FILE";
        return false;
      }
      // --at always amends the latest screenshot, so "--screenshot a.png --at 10 --at 20" shoots
      // at frame 20. The word "question" stores kQuestionFrame (-2).
      if (next && std::strcmp(next, "question") == 0) o.screenshots.back().frame = Options::kQuestionFrame;
      else if (!ParseCount(next, o.screenshots.back().frame)) {
        error = "--at needs a frame number";
        return false;
      }
      ++i;
    } else {
      error = "unknown option " + a;
      return false;
    }
  }
  if (o.windowed && o.fullscreen) {
    error = "--windowed and --fullscreen exclude each other";
    return false;
  }
  if (!o.inputFile.empty() && !o.replayFile.empty()) {
    error = "--input and --replay exclude each other";
    return false;
  }
  // A frame still at -1 means its --screenshot never got an --at.
  for (const auto& s : o.screenshots)
    if (s.frame < 0 && s.frame != Options::kQuestionFrame) {
      error = "--screenshot " + s.file + " needs --at N";
      return false;
    }
  return true;
}
