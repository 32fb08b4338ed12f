/*
 * Turns text in the note language, chord lines and drum patterns into lists of Notes, gathers them
 * into a Score's parts section by section, and encodes the score as a Standard MIDI File.
 * NoteParser reads the text in one pass, carrying octave, default length, velocity and gate as
 * running state, and handles repeats by recursing and then copying the inner notes. Bass, Strum
 * and Figure walk a cyclic pattern over a ChordTimeline, while Groove and Drums lay drum notes bar
 * by bar. Section must be called before Add or Line, because sectionTicks_ starts at zero and
 * every note would then fall past the end. Encode transposes the melodic parts by shift_, cuts
 * each note short where the same key is struck again, and hands the tracks to EncodeSmf.
 */
#include "MusicScore.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <map>
#include <stdexcept>

#include "MidiFile.h"

namespace snd {
namespace {

// The message quotes at most the first 80 characters of the text, together with the character
// position.
[[noreturn]] void Fail(const std::string& what, const std::string& text, size_t pos) {
  throw std::runtime_error(what + " at " + std::to_string(pos) + " in \"" + text.substr(0, 80) + "\"");
}

// Holds a reference to the text, so the text must outlive the parser.
class NoteParser {
 public:
  explicit NoteParser(const std::string& text) : text_(text) {}

  // The whole text is parsed as one top-level block. total receives the tick the cursor reached,
  // counting rests and repeats as well as notes.
  Notes Run(uint32_t* total) {
    Notes out;
    Block(out, false);
    if (total) *total = tick_;
    return out;
  }

 private:
  const std::string& text_;
  size_t pos_ = 0;
  uint32_t tick_ = 0;
  // With octave 4, Pitch gives 'c' key 60. The default gate of 7 shortens every note a little
  // unless q8 is set.
  int octave_ = 4, velocity_ = 96, gate_ = 7;
  uint32_t length_ = kQuarter;

  void Skip() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
  }
  bool Digit() const { return pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_])); }
  int Number() {
    if (!Digit()) Fail("number expected", text_, pos_);
    int v = 0;
    while (Digit()) v = v * 10 + (text_[pos_++] - '0');
    return v;
  }
  uint32_t LengthOf(int n) {
    // n must divide a whole note of 1920 ticks: 8 gives 240, 3 gives 640, and 7 fails.
    if (n <= 0 || (4 * kQuarter) % n) Fail("bad length", text_, pos_);
    return 4 * kQuarter / n;
  }
  // Length with dots and ties after a note, rest or chord.
  uint32_t Duration() {
    // Without a number, the default set by l is used.
    uint32_t len = Digit() ? LengthOf(Number()) : length_;
    uint32_t add = len;
    while (pos_ < text_.size() && text_[pos_] == '.') {
      ++pos_;
      // Each dot adds half of the previous addition. A dotted quarter is 480 + 240 = 720, and a
      // double-dotted quarter is 840.
      add /= 2;
      len += add;
    }
    // Each ^N adds a further length, which may carry its own dots, so c4^8 lasts 720 ticks.
    while (pos_ < text_.size() && text_[pos_] == '^') {
      ++pos_;
      uint32_t more = LengthOf(Number());
      uint32_t a = more;
      while (pos_ < text_.size() && text_[pos_] == '.') { ++pos_; a /= 2; more += a; }
      len += more;
    }
    return len;
  }
  int Pitch(char c) {
    static const int base[7] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    // Key is 12 * (octave + 1) plus the letter's offset, so o4 a gives 69. Sharps and flats stack,
    // one semitone each.
    int key = 12 * (octave_ + 1) + base[c - 'a'];
    while (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '#' || text_[pos_] == '-'))
      key += text_[pos_++] == '-' ? -1 : 1;
    return key;
  }
  int Accent() const {
    // The accent depends on the note's start tick: +6 on a downbeat, +3 on any other beat, and
    // nothing off the beat.
    if (tick_ % kBar == 0) return 6;
    if (tick_ % kQuarter == 0) return 3;
    return 0;
  }
  void Emit(Notes& out, int key, uint32_t len) {
    uint32_t sound = len;
    // The cut is the smaller of a fraction of the length and a fixed cap. For q7, a quarter loses
    // min(60, 30) = 30 and sounds for 450 ticks. For q6, a quarter loses min(120, 60) = 60.
    if (gate_ < 8) sound = len - std::min<uint32_t>(len * (8 - gate_) / 8, (8 - gate_) * kQuarter / 16);
    // Every note sounds for at least 10 ticks, and its velocity never exceeds 127.
    out.push_back({tick_, std::max<uint32_t>(sound, 10), key, std::min(127, velocity_ + Accent())});
  }
  void Block(Notes& out, bool inGroup) {
    for (;;) {
      Skip();
      if (pos_ >= text_.size()) {
        if (inGroup) Fail("unclosed (", text_, pos_);
        return;
      }
      char c = text_[pos_++];
      if (c >= 'a' && c <= 'g') {
        int key = Pitch(c);
        uint32_t len = Duration();
        Emit(out, key, len);
        tick_ += len;
      } else if (c == 'r') {
        tick_ += Duration();
      } else if (c == '[') {
        std::vector<int> keys;
        int saved = octave_;
        for (;;) {
          Skip();
          if (pos_ >= text_.size()) Fail("unclosed [", text_, pos_);
          char d = text_[pos_++];
          if (d == ']') break;
          if (d == '<') --octave_;
          else if (d == '>') ++octave_;
          else if (d >= 'a' && d <= 'g') keys.push_back(Pitch(d));
          else Fail("unexpected character in chord", text_, pos_ - 1);
        }
        octave_ = saved;
        uint32_t len = Duration();
        for (int k : keys) Emit(out, k, len);
        tick_ += len;
      } else if (c == 'o') {
        octave_ = Number();
      } else if (c == '<') {
        --octave_;
      } else if (c == '>') {
        ++octave_;
      } else if (c == 'l') {
        length_ = LengthOf(Number());
        while (pos_ < text_.size() && text_[pos_] == '.') { ++pos_; length_ += length_ / 3; }
      } else if (c == 'v') {
        // Velocity is clamped to 1..127, and the gate below to 1..8.
        velocity_ = std::clamp(Number(), 1, 127);
      } else if (c == 'q') {
        gate_ = std::clamp(Number(), 1, 8);
      } else if (c == '|') {
        // Catches lines whose lengths do not add up. The error reports how many ticks past the
        // last bar line the cursor stands.
        if (tick_ % kBar) Fail("bar line off the bar (" + std::to_string(tick_ % kBar) + " ticks)", text_, pos_ - 1);
      } else if (c == '(') {
        size_t start = pos_;
        Notes inner;
        uint32_t from = tick_;
        int octave = octave_;
        // The recursive call returns at the matching ')', with tick_ at the end of one pass. span
        // is that pass's length.
        Block(inner, true);
        uint32_t span = tick_ - from;
        // Without a count the group plays twice. "(c4 d4)3" gives span 960, copies the notes at
        // +960 and +1920, and leaves the cursor 2880 ticks later.
        int times = Digit() ? Number() : 2;
        out.insert(out.end(), inner.begin(), inner.end());
        int octaveShift = octave_ - octave;
        for (int i = 1; i < times; ++i) {
          for (Note n : inner) {
            n.tick += span * i;
            n.key += octaveShift * i;
            out.push_back(n);
          }
        }
        // Afterwards the octave and the cursor stand where they would after every pass had been
        // played in turn.
        octave_ += octaveShift * (times - 1);
        tick_ += span * (times - 1);
        (void)start;
      } else if (c == ')') {
        // A ')' at top level is an error, and inside a group it ends the recursive Block.
        if (!inGroup) Fail("unmatched )", text_, pos_ - 1);
        return;
      } else {
        Fail(std::string("unexpected '") + c + "'", text_, pos_ - 1);
      }
    }
  }
};

// The words of `text`, split at white space.
std::vector<std::string> Words(const std::string& text) {
  // Empty or all-space text yields no words.
  std::vector<std::string> out;
  size_t i = 0;
  while (i < text.size()) {
    if (std::isspace(static_cast<unsigned char>(text[i]))) { ++i; continue; }
    size_t end = i;
    while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
    out.push_back(text.substr(i, end - i));
    i = end;
  }
  return out;
}

int PitchClass(const std::string& s, size_t& i) {
  static const int base[7] = {9, 11, 0, 2, 4, 5, 7};
  // Only capital letters are roots. A '#' raises and a 'b' lowers by one each, and the result
  // wraps into 0..11, so "Cb" gives 11 and "B#" gives 0.
  if (i >= s.size() || s[i] < 'A' || s[i] > 'G') throw std::runtime_error("chord root expected in " + s);
  int pc = base[s[i++] - 'A'];
  while (i < s.size() && (s[i] == '#' || s[i] == 'b')) pc += s[i++] == 'b' ? -1 : 1;
  return (pc + 12) % 12;
}

// Chord tones within one octave from `centre` upward, lowest first.
std::vector<int> Voicing(const Chord& c, int centre) {
  std::vector<int> keys;
  for (int iv : c.intervals) {
    int pc = (c.root + iv) % 12;
    // Each tone is placed in the octave starting at centre. For Am at centre 60, the pitch classes
    // 9, 0 and 4 become 69, 60 and 64. A ninth (14) folds into this octave and may fall below the
    // third.
    int k = centre + ((pc - centre) % 12 + 12) % 12;
    keys.push_back(k);
  }
  std::sort(keys.begin(), keys.end());
  // Removes tones that land on the same key.
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  return keys;
}

// Returns the lowest key with this pitch class at or above low. With low 36 and A (pc 9), it
// returns 45.
int BassKey(int pc, int low) { return low + ((pc - low) % 12 + 12) % 12; }

}  // namespace

Notes ParseNotes(const std::string& text, uint32_t* totalTicks) { return NoteParser(text).Run(totalTicks); }

std::vector<Chord> ParseChords(const std::string& text) {
  static const std::map<std::string, std::vector<int>> qualities = {
      {"", {0, 4, 7}},         {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}},   {"m7", {0, 3, 7, 10}},
      {"maj7", {0, 4, 7, 11}}, {"sus4", {0, 5, 7}},     {"sus2", {0, 2, 7}},    {"dim", {0, 3, 6}},
      {"aug", {0, 4, 8}},      {"5", {0, 7}},           {"add9", {0, 4, 7, 14}}, {"m9", {0, 3, 7, 10, 14}},
      {"6", {0, 4, 7, 9}},     {"m6", {0, 3, 7, 9}},    {"7sus4", {0, 5, 7, 10}}, {"maj9", {0, 4, 7, 11, 14}},
      {"madd9", {0, 3, 7, 14}}};
  std::vector<Chord> out;
  for (const std::string& tok : Words(text)) {
    Chord c;
    size_t j = 0;
    c.root = PitchClass(tok, j);
    size_t q = j;
    while (j < tok.size() && tok[j] != '/' && tok[j] != ':' && tok[j] != '*') ++j;
    auto it = qualities.find(tok.substr(q, j - q));
    if (it == qualities.end()) throw std::runtime_error("unknown chord " + tok);
    c.intervals = it->second;
    c.bass = c.root;
    if (j < tok.size() && tok[j] == '/') {
      ++j;
      c.bass = PitchClass(tok, j);
    }
    // "G:2" lasts kBar / 2 = 960 ticks, and "Dm7*2" lasts 3840. The suffix may follow a slash
    // bass, as in "C/E:2".
    if (j < tok.size() && tok[j] == ':') c.length = kBar / std::stoi(tok.substr(j + 1));
    else if (j < tok.size() && tok[j] == '*') c.length = kBar * std::stoi(tok.substr(j + 1));
    out.push_back(c);
  }
  return out;
}

std::vector<Chord> Power(std::vector<Chord> chords) {
  // The chord list is taken by value. The bass pitch class is left unchanged.
  for (Chord& c : chords) c.intervals = {0, 7};
  return chords;
}

namespace {

// The chord sounding at each tick of a line of chords.
struct ChordTimeline {
  const std::vector<Chord>& chords;
  uint32_t total = 0;
  explicit ChordTimeline(const std::vector<Chord>& c) : chords(c) {
    // total is the sum of all chord lengths. Patterns stop there.
    for (const Chord& ch : c) total += ch.length;
  }
  // Index of the chord at `t`, and the tick where it ends.
  size_t At(uint32_t t, uint32_t* end) const {
    uint32_t from = 0;
    for (size_t i = 0; i < chords.size(); ++i) {
      // This is a linear scan from the start. A tick at or past total maps to the last chord,
      // ending at total.
      if (t < from + chords[i].length) {
        *end = from + chords[i].length;
        return i;
      }
      from += chords[i].length;
    }
    *end = total;
    return chords.size() - 1;
  }
};

// The chord's fifth, diminished or augmented where it is.
int Fifth(const Chord& c) {
  for (int iv : c.intervals)
    if (iv >= 6 && iv <= 8) return iv;
  return 7;
}

// Adds +8 on a bar's first beat, +4 on its other beats, and nothing between.
int BeatAccent(uint32_t t) { return t % kBar == 0 ? 8 : t % kQuarter == 0 ? 4 : 0; }

// Splits "x--.x" or "0 1 - 2" into steps; spaces are ignored in the former, separate in the latter.
std::vector<std::string> Steps(const std::string& text, bool spaced) {
  std::vector<std::string> out;
  if (spaced) out = Words(text);
  else
    for (char c : text)
      if (!std::isspace(static_cast<unsigned char>(c))) out.push_back(std::string(1, c));
  // Callers index the steps modulo their count, so an empty pattern is refused here.
  if (out.empty()) throw std::runtime_error("empty pattern");
  return out;
}

// Walks `steps` over the chords, one per `step` ticks, repeating: for each step other than - and .
// calls at(step, tick, length, chord), the length running through the - steps after it; a hold that
// crosses into another chord is called again for that chord from its start.
template <class F>
void EachStep(const std::vector<Chord>& chords, const std::vector<std::string>& steps, uint32_t step, F&& at) {
  ChordTimeline line(chords);
  // The pattern wraps around for as long as the chords last, however long the pattern is.
  for (size_t i = 0; i * step < line.total; ++i) {
    const std::string& s = steps[i % steps.size()];
    if (s == "-" || s == ".") continue;
    // hold counts the '-' steps that follow, wrapping past the pattern's end but never more than
    // the pattern's length. In "x--." with a step of 120, the x lasts 360 ticks.
    size_t hold = 1;
    while (steps[(i + hold) % steps.size()] == "-" && hold < steps.size()) ++hold;
    // A stroke held into the next chord sounds that chord from where it begins.
    uint32_t t = static_cast<uint32_t>(i) * step, left = static_cast<uint32_t>(hold) * step;
    while (left > 0 && t < line.total) {
      uint32_t end = 0;
      const Chord& ch = chords[line.At(t, &end)];
      // A held stroke is split at each chord change. A stroke at 120 held for 360 ticks, with a
      // chord ending at 240, calls at(120, 120, first chord) and then at(240, 240, second chord).
      // Holds that reach total are cut there.
      const uint32_t len = std::min(left, end - t);
      at(s, t, len, ch);
      t += len;
      left -= len;
    }
  }
}

}  // namespace

Notes Bass(const std::vector<Chord>& chords, const std::string& cycle, int low, int vel, uint32_t step) {
  struct Step { char tone; uint32_t len; bool held; };
  std::vector<Step> steps;
  for (const std::string& tok : Steps(cycle, true)) {
    // Each token is tone:count, with an optional trailing '_'. stoi reads the count and stops at
    // the '_'.
    if (tok.size() < 3 || tok[1] != ':' || !std::strchr("ROFDTSA.", tok[0]))
      throw std::runtime_error("bad bass step " + tok);
    const bool held = tok.back() == '_';
    const int len = std::stoi(tok.substr(2));
    if (len <= 0) throw std::runtime_error("bad bass step " + tok);
    steps.push_back({tok[0], static_cast<uint32_t>(len) * step, held});
  }
  ChordTimeline line(chords);
  Notes out;
  uint32_t t = 0;
  // The time advances by a step's length even for rests, and the cycle of steps wraps until the
  // chords end.
  for (size_t i = 0; t < line.total; t += steps[i].len, i = (i + 1) % steps.size()) {
    const Step& s = steps[i];
    if (s.tone == '.') continue;
    uint32_t end = 0;
    const size_t ci = line.At(t, &end);
    const Chord& c = chords[ci];
    // The bass is built on the chord's written bass (as in C/E), placed at or above low.
    const int root = BassKey(c.bass, low);
    const int next = BassKey(chords[(ci + 1) % chords.size()].bass, low);
    int key = root;
    switch (s.tone) {
      case 'O': key = root + 12; break;
      case 'F': key = root + Fifth(c); break;
      case 'D': key = root - 5; break;
      // T takes the second interval, which is the third in most qualities but the fifth in a "5"
      // chord. S falls back to a minor seventh when the chord has fewer than four tones.
      case 'T': key = root + c.intervals[1] % 12; break;
      case 'S': key = root + (c.intervals.size() > 3 ? c.intervals[3] % 12 : 10); break;
      // A is a semitone below or above the next chord's bass, depending on direction. With A at 45
      // moving to C at 48, it gives 47. When the next chord has the same bass, it gives the fifth
      // instead.
      case 'A': key = next == root ? root + 7 : next + (next > root ? -1 : 1); break;
      default: break;
    }
    uint32_t len = std::min(s.len, end - t);
    // The note is first cut at the chord's end, then shortened to 7/8 unless held. R:2 at a step
    // of 120 lasts 210 ticks.
    if (!s.held) len = len * 7 / 8;
    out.push_back({t, std::max<uint32_t>(len, 10), key, std::min(127, vel + BeatAccent(t))});
  }
  return out;
}

Notes Strum(const std::vector<Chord>& chords, const std::string& rhythm, int centre, int vel, uint32_t step) {
  Notes out;
  EachStep(chords, Steps(rhythm, false), step, [&](const std::string& s, uint32_t t, uint32_t len, const Chord& ch) {
    // Only x and X are strokes here. X adds 12 to the velocity on top of the beat accent.
    if (s != "x" && s != "X") throw std::runtime_error("bad stroke in " + rhythm);
    const int v = std::min(127, vel + BeatAccent(t) + (s == "X" ? 12 : 0));
    // Every tone of the voicing is struck together. Notes longer than 30 ticks lose 15 ticks to
    // separate them from the next stroke.
    for (int k : Voicing(ch, centre)) out.push_back({t, len > 30 ? len - 15 : len, k, v});
  });
  return out;
}

Notes Figure(const std::vector<Chord>& chords, const std::string& pattern, int centre, int vel, uint32_t step) {
  Notes out;
  EachStep(chords, Steps(pattern, true), step, [&](const std::string& s, uint32_t t, uint32_t len, const Chord& ch) {
    if (!std::isdigit(static_cast<unsigned char>(s[0]))) throw std::runtime_error("bad figure step " + s);
    const int n = std::stoi(s);
    const std::vector<int> v = Voicing(ch, centre);
    // Indices past the last tone continue upward by octaves. For the voicing 60, 64, 69, index 3
    // gives 72 and index 4 gives 76.
    const int key = v[n % v.size()] + 12 * (n / static_cast<int>(v.size()));
    out.push_back({t, len > 20 ? len - 10 : len, key, std::min(127, vel + BeatAccent(t))});
  });
  return out;
}

Notes Groove(const std::string& pattern, int bars) {
  static const std::map<char, int> kit = {{'K', 36}, {'k', 35}, {'S', 38}, {'s', 40}, {'c', 37}, {'L', 39},
                                          {'H', 42}, {'P', 44}, {'O', 46}, {'R', 51}, {'B', 53}, {'C', 49},
                                          {'Z', 57}, {'Y', 52}, {'T', 50}, {'M', 47}, {'F', 43}, {'W', 54},
                                          {'V', 56}, {'A', 69}};
  Notes out;
  for (const std::string& line : Words(pattern)) {
    auto it = kit.find(line[0]);
    if (it == kit.end() || line.size() < 2 || line[1] != ':') throw std::runtime_error("bad drum line in " + pattern);
    const std::string steps = line.substr(2);
    // A line whose length is a multiple of 16 uses sixteenth steps of 120 ticks. Otherwise it must
    // be a multiple of 12 and uses triplet steps of 160 ticks. A 32-step line spans two bars.
    if (steps.size() % 16 && steps.size() % 12) throw std::runtime_error("drum line not whole bars: " + steps);
    const uint32_t step = steps.size() % 16 ? kQuarter / 3 : kQuarter / 4;
    const uint32_t span = static_cast<uint32_t>(steps.size()) * step;
    // Each line repeats on its own and is cut at bars * kBar.
    for (uint32_t t = 0; t < static_cast<uint32_t>(bars) * kBar; t += span) {
      for (size_t s = 0; s < steps.size(); ++s) {
        int vel = 0;
        switch (steps[s]) {
          case 'X': vel = 118; break;
          case 'x': vel = 96; break;
          case 'o': vel = 70; break;
          case 'g': vel = 45; break;
          case '.': break;
          default: throw std::runtime_error("bad drum step in " + steps);
        }
        if (vel && t + s * step < static_cast<uint32_t>(bars) * kBar)
          out.push_back({t + static_cast<uint32_t>(s) * step, it->second == 46 ? 2 * step : step, it->second, vel});
      }
    }
  }
  return out;
}

Notes Drums(const std::string& groove, const std::string& fill, int bars, int fillEvery, bool crash) {
  Notes out;
  for (int b = 0; b < bars; ++b) {
    // With bars 8 and fillEvery 4, bars 3 and 7 (counting from 0) are fills. With bars 6, bars 3
    // and 5 are fills, because the last bar always gets one. An empty fill or a fillEvery of 0 or
    // less gives no fills.
    const bool isFill = !fill.empty() && fillEvery > 0 && (b % fillEvery == fillEvery - 1 || b == bars - 1);
    const bool crashHere = crash && b == 0;
    // Each bar is built as a one-bar groove, so any line longer than one bar plays only its first
    // bar.
    for (Note n : Groove(isFill ? fill : groove, 1)) {
      // Only in bar 0, hat and ride hits on the downbeat are dropped so that the crash added below
      // replaces them.
      if (crashHere && n.tick == 0 && (n.key == 42 || n.key == 51 || n.key == 44 || n.key == 46)) continue;
      n.tick += b * kBar;
      out.push_back(n);
    }
    if (crashHere) out.push_back({static_cast<uint32_t>(b) * kBar, kQuarter, 49, 110});
  }
  return out;
}

Notes Shift(Notes notes, int semitones) {
  for (Note& n : notes) n.key += semitones;
  return notes;
}
Notes Louder(Notes notes, int delta) {
  // The result is clamped to 1..127.
  for (Note& n : notes) n.velocity = std::clamp(n.velocity + delta, 1, 127);
  return notes;
}
Notes Join(Notes a, const Notes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

Notes Harmonize(const Notes& notes, int steps) {
  static const int scale[7] = {0, 2, 4, 5, 7, 9, 11};
  Notes out = notes;
  for (Note& n : out) {
    // pc and the octave are taken so that key = 12 * octave + pc. Key 64 gives octave 5 and pc 4.
    int pc = ((n.key % 12) + 12) % 12;
    int octave = (n.key - pc) / 12;
    int degree = 0;
    for (int d = 0; d < 7; ++d)
      if (scale[d] <= pc) degree = d;  // chromatic notes move like the scale note below them
    int target = degree + steps;
    // Steps past the scale carry into the octave. Key 71 (degree 6) plus 2 gives D at 74. Key 60
    // minus 1 gives B at 59.
    int oct = octave + (target >= 0 ? target / 7 : -((6 - target) / 7));
    int deg = ((target % 7) + 7) % 7;
    // The result is always a scale tone. F# (66) counts as F, so +2 gives A at 69.
    n.key = oct * 12 + scale[deg];
  }
  return out;
}

Score::Score(std::string name, double bpm, int tonicShift, int keySharps, bool minor)
    : name_(std::move(name)), shift_(tonicShift), sharps_(keySharps), minor_(minor) {
  // The opening tempo sits at tick 0.
  tempos_.push_back({0, bpm});
}

int Score::Part(const Instrument& instrument) {
  parts_.push_back({instrument, {}});
  // The returned index is the part number that Add and Line take.
  return static_cast<int>(parts_.size()) - 1;
}

void Score::Section(int bars) {
  // The new section starts where the previous one ended. The first call starts at 0, since
  // sectionTicks_ is still zero.
  sectionStart_ += sectionTicks_;
  sectionTicks_ = static_cast<uint32_t>(bars) * kBar;
  // Transposition lasts for one section only.
  sectionShift_ = 0;
}

void Score::Add(int part, const Notes& notes, uint32_t offset) {
  for (Note n : notes) {
    // The bound is checked against section-relative time, before the section start is added.
    if (n.tick + offset >= sectionTicks_)
      throw std::runtime_error(name_ + ": note past the end of its section in part " + parts_[part].instrument.name);
    n.tick += sectionStart_ + offset;
    // Drum keys choose instruments, so they are never transposed.
    if (parts_[part].instrument.channel != kDrumChannel) n.key += sectionShift_;
    // A note held past the section's end is cut at that end.
    n.length = std::min(n.length, sectionStart_ + sectionTicks_ - n.tick);
    parts_[part].notes.push_back(n);
  }
}

void Score::Line(int part, const std::string& text) {
  uint32_t total = 0;
  Notes notes = ParseNotes(text, &total);
  // The line must fill the section exactly. For Section(2), that means 3840 ticks.
  if (total != sectionTicks_)
    throw std::runtime_error(name_ + ": line of part " + parts_[part].instrument.name + " lasts " +
                             std::to_string(total) + " ticks, section " + std::to_string(sectionTicks_) +
                             " (bar " + std::to_string(sectionStart_ / kBar) + "): " + text.substr(0, 60));
  Add(part, notes);
}

void Score::SetLoudness(double db) {
  // The synthesiser's volume curve is about 40 log10(cc / 127) dB.
  loudness_ = std::pow(10.0, db / 40.0);
}

// Seconds walks tempos_ in insertion order with unsigned differences, so tempos must be added in
// rising tick order.
void Score::TempoHere(double bpm, uint32_t offset) { tempos_.push_back({sectionStart_ + offset, bpm}); }

double Score::Seconds() const {
  double s = 0;
  const uint32_t end = LengthTicks();
  for (size_t i = 0; i < tempos_.size(); ++i) {
    uint32_t from = tempos_[i].first, to = i + 1 < tempos_.size() ? tempos_[i + 1].first : end;
    // At 120 bpm, 8 bars of 15360 ticks are 32 quarters, which gives 16 seconds.
    s += (to - from) / static_cast<double>(kQuarter) * 60.0 / tempos_[i].second;
  }
  return s;
}

std::vector<uint8_t> Score::Encode() const {
  const uint32_t end = LengthTicks();
  std::vector<MidiTrack> tracks(1);
  MidiTrack& conductor = tracks[0];
  conductor.Name(name_);
  conductor.TimeSignature(0, 4, 2);
  conductor.KeySignature(0, sharps_, minor_);
  for (const auto& [tick, bpm] : tempos_) conductor.Tempo(tick, bpm);
  for (const PartData& p : parts_) {
    MidiTrack t;
    const Instrument& in = p.instrument;
    const int ch = in.channel;
    t.Name(in.name);
    // Drum tracks get no program change. The controllers 7, 11, 10, 91 and 93 set volume,
    // expression, pan, reverb and chorus.
    if (ch != kDrumChannel) t.Program(0, ch, in.program);
    t.Control(0, ch, 7, static_cast<int>(std::lround(in.volume * loudness_)));
    t.Control(0, ch, 11, 127);
    t.Control(0, ch, 10, in.pan);
    t.Control(0, ch, 91, in.reverb);
    t.Control(0, ch, 93, in.chorus);
    // Same key struck again: the earlier note ends where the new one starts.
    std::vector<Note> notes = p.notes;
    const int shift = ch == kDrumChannel ? 0 : shift_;
    // Sorting by key and then tick places repeated strikes of one key next to each other. Being
    // stable, the sort also keeps notes with equal key and tick in the order they were added.
    std::stable_sort(notes.begin(), notes.end(), [](const Note& a, const Note& b) {
      return a.key != b.key ? a.key < b.key : a.tick < b.tick;
    });
    for (size_t i = 0; i < notes.size(); ++i) {
      Note n = notes[i];
      // Notes at or past the score's end are dropped. A zero length still sounds for one tick, and
      // every stop is capped at the end.
      if (n.tick >= end) continue;
      uint32_t stop = std::min(n.tick + std::max<uint32_t>(n.length, 1), end);
      if (i + 1 < notes.size() && notes[i + 1].key == n.key && notes[i + 1].tick < stop) {
        // Of two notes with the same key and tick, the earlier one is skipped, so the later-added
        // one sounds.
        if (notes[i + 1].tick == n.tick) continue;  // doubled note: keep one
        stop = notes[i + 1].tick;
      }
      // The piece's tonic shift is applied only here, and only to melodic channels.
      t.NoteOn(n.tick, ch, n.key + shift, n.velocity);
      t.NoteOff(stop, ch, n.key + shift);
    }
    tracks.push_back(std::move(t));
  }
  return EncodeSmf(static_cast<int>(kQuarter), tracks, end);
}

}  // namespace snd
