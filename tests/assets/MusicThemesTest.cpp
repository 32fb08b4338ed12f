// Every piece has its own material: no line is copied, moved to another key or octave, from one
// piece into another; the stages build up; each boss is faster and heavier than its stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <unordered_map>

#include "MidiFile.h"
#include "MusicScore.h"

namespace {

using Played = snd::Note;  // a note as played: onset, length, key and velocity

// bpm is taken from the first tempo meta met; the notes are kept per channel.
struct Piece {
  std::string id;
  double bpm = 120;                        // first tempo
  uint32_t division = 480, endTick = 0;
  std::map<int, std::vector<Played>> channels;  // in onset order, chords from the lowest key up
};

// A note-off closes the earliest open note-on of the same channel and key, first in, first out. A
// note-off with nothing open is dropped, and a note-on that never closes is not kept. endTick is
// the latest tick of any event, and bpm is 60e6 over microseconds per quarter, e.g. 500000 → 120.
Piece Read(const std::string& id, const std::vector<uint8_t>& bytes) {
  snd::Smf smf;
  std::string error;
  EXPECT_TRUE(snd::ParseSmf(bytes, smf, error)) << id << ": " << error;
  Piece p;
  p.id = id;
  p.division = static_cast<uint32_t>(smf.division);
  bool tempoSeen = false;
  for (const auto& t : smf.tracks) {
    std::map<std::pair<int, int>, std::vector<Played>> open;
    for (const auto& e : t.events) {
      p.endTick = std::max(p.endTick, e.tick);
      if (e.status == 0xFF && e.metaType == 0x51 && !tempoSeen) {
        tempoSeen = true;
        p.bpm = 60e6 / ((e.data[0] << 16) | (e.data[1] << 8) | e.data[2]);
      } else if (e.IsNoteOn()) {
        open[{e.Channel(), e.data1}].push_back({e.tick, 0, e.data1, e.data2});
      } else if (e.IsNoteOff()) {
        auto& q = open[{e.Channel(), e.data1}];
        if (q.empty()) continue;
        Played n = q.front();
        q.erase(q.begin());
        n.length = e.tick - n.tick;
        p.channels[e.Channel()].push_back(n);
      }
    }
  }
  // Notes are appended when they close, not when struck, so each channel is sorted by onset and
  // then by key within a chord.
  for (auto& [ch, notes] : p.channels)
    std::sort(notes.begin(), notes.end(),
              [](const Played& a, const Played& b) { return a.tick != b.tick ? a.tick < b.tick : a.key < b.key; });
  return p;
}

const std::vector<Piece>& Pieces() {
  // The pieces are composed in memory by ComposeMusic and parsed once; the static keeps them for
  // every test in the binary.
  static const std::vector<Piece> pieces = [] {
    std::vector<Piece> out;
    for (const snd::MusicPiece& m : snd::ComposeMusic()) out.push_back(Read(m.id, m.smf));
    return out;
  }();
  return pieces;
}

const Piece& Find(const std::string& id) {
  for (const Piece& p : Pieces())
    if (p.id == id) return p;
  throw std::runtime_error("no piece " + id);
}

constexpr size_t kRun = 16;

// A run of notes is told by each note's length and its step from the note before, in semitones
// modulo the octave. Equal pitch classes give equal steps, so this finds plain copies, and it also
// finds a copy moved to another key or octave, which comparing pitch classes would miss.
std::string FindSharedRun(const std::vector<Piece>& pieces) {
  struct Where {
    size_t piece;
    int channel;
    size_t at;
  };
  // A token packs the note's length above four low bits that hold the step (0–11). The run's first
  // note gets step 0, so the run's starting pitch does not matter. Example: 60 → 55 gives ((−5) %
  // 12 + 12) % 12 = 7, the same as 48 → 43.
  auto token = [](const std::vector<Played>& n, size_t i, size_t from) -> uint64_t {
    const uint64_t step = i == from ? 0 : static_cast<uint64_t>(((n[i].key - n[i - 1].key) % 12 + 12) % 12);
    return (static_cast<uint64_t>(n[i].length) << 4) | step;
  };
  // Exact token comparison keeps two different runs that share a hash from counting as a copy.
  auto same = [&](const std::vector<Played>& a, size_t i, const std::vector<Played>& b, size_t j) {
    for (size_t k = 0; k < kRun; ++k)
      if (token(a, i + k, i) != token(b, j + k, j)) return false;
    return true;
  };
  std::unordered_multimap<uint64_t, Where> seen;
  for (size_t pi = 0; pi < pieces.size(); ++pi) {
    for (const auto& [ch, notes] : pieces[pi].channels) {
      for (size_t i = 0; i + kRun <= notes.size(); ++i) {
        // FNV-1a over the sixteen tokens, using the 64-bit offset basis and prime: xor, then
        // multiply.
        uint64_t h = 1469598103934665603ull;
        for (size_t k = 0; k < kRun; ++k) h = (h ^ token(notes, i + k, i)) * 1099511628211ull;
        auto range = seen.equal_range(h);
        for (auto it = range.first; it != range.second; ++it) {
          const Where& w = it->second;
          // Runs from the same piece are skipped, so a line repeated within one piece passes.
          if (w.piece == pi) continue;
          const Piece& other = pieces[w.piece];
          if (!same(other.channels.at(w.channel), w.at, notes, i)) continue;
          const Piece& here = pieces[pi];
          // Only the first clash is reported. Channels and bars are counted from 1, with four
          // quarters to a bar.
          return other.id + " channel " + std::to_string(w.channel + 1) + " bar " +
                 std::to_string(other.channels.at(w.channel)[w.at].tick / (4 * other.division) + 1) + " and " +
                 here.id + " channel " + std::to_string(ch + 1) + " bar " +
                 std::to_string(notes[i].tick / (4 * here.division) + 1);
        }
        // The window is inserted after the search, so it is never matched with itself.
        seen.insert({h, {pi, ch, i}});
      }
    }
  }
  return "";
}

// Notes are laid back to back on channel 0 at velocity 90, starting at tick 0.
Piece Fixture(const std::string& id, const std::vector<int>& keys, uint32_t length = 240) {
  Piece p;
  p.id = id;
  uint32_t t = 0;
  for (int k : keys) {
    p.channels[0].push_back({t, length, k, 90});
    t += length;
  }
  return p;
}

TEST(MusicThemes, SharedRunFinderSeesCopiesInAnyKeyAndOctave) {
  std::vector<int> line;
  for (int i = 0; i < 20; ++i) line.push_back(60 + (i * 7) % 12 + (i % 3));
  std::vector<int> moved;
  // Subtracting 19 keeps every step modulo 12 while moving both key and octave.
  for (int k : line) moved.push_back(k - 19);  // down an octave and a fifth
  std::vector<int> filler = {40, 41, 40, 41};

  struct Case {
    const char* what;
    std::vector<Piece> pieces;
    bool found;
  };
  std::vector<int> copied = filler;
  copied.insert(copied.end(), moved.begin(), moved.begin() + kRun);
  std::vector<int> shortCopy = filler;
  shortCopy.insert(shortCopy.end(), moved.begin(), moved.begin() + kRun - 1);
  std::vector<int> bent = copied;
  // Note 8 of the copied run rises a semitone, which changes the steps into and out of it.
  bent[filler.size() + 8] += 1;
  Piece drums = Fixture("b", copied);
  // Moving the copy to channel 9 must still be caught, since channel numbers are not compared.
  drums.channels[9] = drums.channels[0];
  drums.channels.erase(0);
  // The copy starts at index 4, and its window's first step counts as 0, so the filler before it
  // has no effect.
  const Case cases[] = {
      {"a copy moved to another key and octave", {Fixture("a", line), Fixture("b", copied)}, true},
      {"a copy on another channel", {Fixture("a", line), drums}, true},
      {"one note short of a run", {Fixture("a", line), Fixture("b", shortCopy)}, false},
      {"one note bent", {Fixture("a", line), Fixture("b", bent)}, false},
      {"the same notes at other lengths", {Fixture("a", line), Fixture("b", copied, 120)}, false},
      {"a repeat within one piece", {[&] {
                                       Piece p = Fixture("a", line);
                                       p.channels[1] = Fixture("a", copied).channels[0];
                                       return p;
                                     }()},
       false},
  };
  for (const Case& c : cases) EXPECT_EQ(!FindSharedRun(c.pieces).empty(), c.found) << c.what;
}

TEST(MusicThemes, NoTwoPiecesShareARunOfSixteenNotesOnAnyChannel) {
  ASSERT_EQ(Pieces().size(), 15u);
  const std::string clash = FindSharedRun(Pieces());
  EXPECT_TRUE(clash.empty()) << "the same run of " << kRun << " notes in " << clash;
}

// Notes struck per bar, over every channel.
std::vector<int> NotesPerBar(const Piece& p) {
  // There is one slot per four-quarter bar up to the bar holding endTick, so a note struck at the
  // last tick still has a slot.
  std::vector<int> bars(p.endTick / (4 * p.division) + 1, 0);
  for (const auto& [ch, notes] : p.channels)
    for (const Played& n : notes) ++bars[n.tick / (4 * p.division)];
  return bars;
}

TEST(MusicThemes, StagePiecesBuildTowardsAClimax) {
  for (const char* id : {"b01", "b02", "b03", "b04", "b05"}) {
    SCOPED_TRACE(id);
    const std::vector<int> bars = NotesPerBar(Find(id));
    auto window = [&](size_t from) {
      int sum = 0;
      for (size_t b = from; b < from + 8 && b < bars.size(); ++b) sum += bars[b];
      return sum;
    };
    size_t peakAt = 0;
    // The peak is the earliest eight-bar window with the highest count, found by strict >. Integer
    // math is used: a peak of 100 needs an opening below 70, and with 50 bars the peak must start
    // after bar index 20.
    for (size_t b = 0; b + 8 <= bars.size(); ++b)
      if (window(b) > window(peakAt)) peakAt = b;
    EXPECT_LT(window(0), window(peakAt) * 7 / 10) << "the opening is already as busy as the peak";
    EXPECT_GT(peakAt, bars.size() * 2 / 5) << "the busiest stretch comes early";
  }
}

struct Weight {
  double bpm, drumsPerSecond, bassKey, bassVelocity;
};

// The bass is the lowest-sounding melodic channel.
Weight WeightOf(const Piece& p) {
  // Length in seconds uses only the first tempo: 7680 ticks at division 480 is 16 quarters, which
  // is 8 seconds at 120 bpm. Drum rate is drum notes per second.
  Weight w{p.bpm, 0, 0, 0};
  const double seconds = p.endTick / static_cast<double>(p.division) * 60.0 / p.bpm;
  if (p.channels.count(snd::kDrumChannel)) w.drumsPerSecond = p.channels.at(snd::kDrumChannel).size() / seconds;
  double lowest = 1e9;
  for (const auto& [ch, notes] : p.channels) {
    if (ch == snd::kDrumChannel || notes.empty()) continue;
    double key = 0, velocity = 0;
    for (const Played& n : notes) {
      key += n.key;
      velocity += n.velocity;
    }
    key /= notes.size();
    // The bass is the non-drum channel with the lowest mean key. Ties keep the lower channel
    // number, since the map iterates in order, and that channel's mean velocity is kept with it.
    if (key < lowest) {
      lowest = key;
      w.bassKey = key;
      w.bassVelocity = velocity / notes.size();
    }
  }
  return w;
}

TEST(MusicThemes, EachBossIsFasterAndHeavierThanItsStage) {
  for (int s = 1; s <= 5; ++s) {
    SCOPED_TRACE(s);
    const Weight stage = WeightOf(Find("b0" + std::to_string(s)));
    const Weight boss = WeightOf(Find("bBoss" + std::to_string(s)));
    EXPECT_GT(boss.bpm, stage.bpm);
    // A boss needs more than 10% more drum notes per second. Its bass must also be lower on
    // average or struck harder.
    EXPECT_GT(boss.drumsPerSecond, stage.drumsPerSecond * 1.1);
    EXPECT_TRUE(boss.bassKey < stage.bassKey || boss.bassVelocity > stage.bassVelocity)
        << "boss bass " << boss.bassKey << "/" << boss.bassVelocity << ", stage " << stage.bassKey << "/"
        << stage.bassVelocity;
  }
}

}  // namespace
