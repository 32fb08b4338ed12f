// The music really sounds: each piece rendered through FluidSynth with the General MIDI soundfont
// is audible from start to finish, and the pieces are of like loudness.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

#include <unistd.h>

#include "MidiFile.h"
#include "WavFile.h"

namespace {

namespace fs = std::filesystem;

// Returns the first existing path of three fixed soundfont locations, or an empty string, which
// makes the test skip.
std::string FindSoundfont() {
  for (const char* p : {"/usr/share/sounds/sf3/default-GM.sf3", "/usr/share/sounds/sf2/default-GM.sf2",
                        "/usr/share/sounds/sf2/TimGM6mb.sf2"})
    if (fs::exists(p)) return p;
  return "";
}

TEST(MusicRender, EveryPieceSoundsThroughoutAndLoudnessIsBalanced) {
  const std::string font = FindSoundfont();
  if (font.empty()) GTEST_SKIP() << "no General MIDI soundfont";
  if (std::system("command -v fluidsynth >/dev/null 2>&1") != 0) GTEST_SKIP() << "fluidsynth missing";

  const std::vector<std::string> pieces = {"bTitle", "bSelect", "b01",    "b02",     "b03",    "b04",
                                           "b05",    "bBoss1",  "bBoss2", "bBoss3",  "bBoss4", "bBoss5",
                                           "bResult", "bClear", "bRanking"};
  const fs::path dir = fs::temp_directory_path() / ("vortella-render-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const int rate = 16000;  // plenty to hear the music, and quick to render
  std::mutex lock;
  size_t next = 0;
  // Two threads take piece ids from the shared index under the mutex, so each piece is rendered
  // once. The command's exit status is ignored, and a failed render shows up later as a missing
  // WAV.
  auto worker = [&] {
    for (;;) {
      std::string id;
      {
        std::lock_guard<std::mutex> g(lock);
        if (next == pieces.size()) return;
        id = pieces[next++];
      }
      const std::string cmd = "fluidsynth -ni -q -g 0.5 -R 0 -C 0 -T wav -O s16 -r " + std::to_string(rate) + " -F '" +
                              (dir / (id + ".wav")).string() + "' '" + font + "' '" + VORTELLA_GAME_DIR + "/Sound/" +
                              id + ".mid' >/dev/null 2>&1";
      (void)std::system(cmd.c_str());
    }
  };
  std::thread a(worker), b(worker);
  a.join();
  b.join();

  std::map<std::string, double> loudness;
  for (const std::string& id : pieces) {
    SCOPED_TRACE(id);
    std::vector<uint8_t> midiBytes, wavBytes;
    ASSERT_TRUE(snd::ReadFileBytes(std::string(VORTELLA_GAME_DIR) + "/Sound/" + id + ".mid", midiBytes));
    ASSERT_TRUE(snd::ReadFileBytes((dir / (id + ".wav")).string(), wavBytes)) << "not rendered";
    snd::WavData wav;
    std::string error;
    ASSERT_TRUE(snd::ParseWav(wavBytes, wav, error)) << error;
    ASSERT_GT(wav.channels, 0);
    // Samples are interleaved, so frames equal samples divided by channels.
    const size_t frames = wav.samples.size() / wav.channels;
    // Only the piece itself counts, not the reverb tail after it.
    snd::Smf smf;
    ASSERT_TRUE(snd::ParseSmf(midiBytes, smf, error)) << error;
    uint32_t end = 0;
    // The end tick and the tempo map give the piece's length in seconds. Unlike the file tests,
    // tempo changes are read from the first track only.
    for (const auto& t : smf.tracks) end = std::max(end, t.events.back().tick);
    std::map<uint32_t, uint32_t> tempo{{0, 500000}};
    for (const auto& e : smf.tracks[0].events)
      if (e.status == 0xFF && e.metaType == 0x51) tempo[e.tick] = (e.data[0] << 16) | (e.data[1] << 8) | e.data[2];
    double seconds = 0;
    for (auto it = tempo.begin(); it != tempo.end(); ++it) {
      auto nx = std::next(it);
      seconds += ((nx == tempo.end() ? end : nx->first) - it->first) * (it->second / 1e6) / smf.division;
    }
    // Clipped to the rendered frames, and it must exceed ten seconds.
    const size_t length = std::min(frames, static_cast<size_t>(seconds * wav.sampleRate));
    ASSERT_GT(length, static_cast<size_t>(10 * wav.sampleRate));
    const size_t window = 3 * static_cast<size_t>(wav.sampleRate);
    double total = 0;
    // Windows are three seconds long, and a final partial window counts only if it is at least
    // half a window long. Example: 165000 frames at 16000 Hz check windows at 0, 48000 and 96000,
    // while the tail from 144000 is skipped because 144000 + 24000 > 165000.
    for (size_t from = 0; from + window / 2 <= length; from += window) {
      const size_t to = std::min(length, from + window);
      double sum = 0;
      for (size_t i = from * wav.channels; i < to * wav.channels; ++i) sum += double(wav.samples[i]) * wav.samples[i];
      total += sum;
      // Mean square over full scale squared gives the level in dBFS. The 1e-20 keeps log10 finite
      // for pure silence (about −200 dB), and −40 dB is the floor.
      const double rmsDb = 10 * std::log10(sum / ((to - from) * wav.channels) / (32768.0 * 32768.0) + 1e-20);
      EXPECT_GT(rmsDb, -40.0) << "nearly silent from " << from / wav.sampleRate << " s";
    }
    // The piece's overall level comes from the squares summed over the checked windows.
    loudness[id] = 10 * std::log10(total / (length * wav.channels) / (32768.0 * 32768.0) + 1e-20);
  }
  double lo = 1e9, hi = -1e9;
  for (const auto& [id, db] : loudness) {
    lo = std::min(lo, db);
    hi = std::max(hi, db);
  }
  // The loudest and softest piece must lie within 6 dB of each other.
  EXPECT_LE(hi - lo, 6.0) << "loudest and softest pieces differ too much";
  fs::remove_all(dir);
}

}  // namespace
