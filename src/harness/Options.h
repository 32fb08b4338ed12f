#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The command line of the game.
struct Options {
  bool windowed = false;    // answer the start-up question: windowed
  bool fullscreen = false;  // answer the start-up question: full screen
  bool headless = false;
  int64_t frames = -1;  // headless: how many frames to run (-1: until the program ends)
  std::string inputFile, recordFile, replayFile, traceFile;
  std::string settingsFile;  // --settings: the settings to play with (scripted runs too)
  static constexpr int64_t kQuestionFrame = -2;  // "--at question": the start-up question
  struct Shot {
    std::string file;
    int64_t frame = -1;
  };
  std::vector<Shot> screenshots;
  bool help = false;
  // Not options: filled by main before the game starts. Each is empty for the working directory or
  // a folder ending in '/'. Player's files (Save.sav, ...) go to playerFolder + name.
  std::string dataFolder, playerFolder;
};

// Parses argv. On a mistake returns false and puts a message in `error`.
bool ParseOptions(int argc, const char* const* argv, Options& options, std::string& error);
extern const char* const kUsage;
