/*
 * Writes and reads Standard MIDI Files. Each MidiTrack call turns into raw event bytes tagged with
 * an absolute tick, a within-tick rank and an insertion number. Encode sorts them, writes tick
 * differences as variable-length numbers and can drop repeated channel status bytes, and EncodeSmf
 * wraps every track in an MTrk chunk behind an MThd header. ParseSmf goes the other way,
 * bounds-checking reads through Cursor and rebuilding absolute-tick SmfEvents, failing with a
 * message at the first malformed byte.
 */
#include "MidiFile.h"

#include <algorithm>
#include <cmath>

namespace snd {
namespace {

// Emits v in 7-bit groups, most significant first, with the top bit set on all but the last; buf
// collects them low group first. 200 fills buf with 48 81 and outputs 81 48, and 0 outputs a
// single 00.
void PutVarLen(std::vector<uint8_t>& out, uint32_t v) {
  uint8_t buf[5];
  int n = 0;
  buf[n++] = v & 0x7F;
  while (v >>= 7) buf[n++] = 0x80 | (v & 0x7F);
  while (n) out.push_back(buf[--n]);
}

void PutBE(std::vector<uint8_t>& out, uint32_t v, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back((v >> (8 * i)) & 0xFF);
}

uint8_t Clamp7(int v) { return static_cast<uint8_t>(std::clamp(v, 0, 127)); }

}  // namespace

void MidiTrack::Add(uint32_t tick, int order, std::vector<uint8_t> bytes) {
  // seq is the event's index at insertion, the last tie-breaker in Encode's sort.
  events_.push_back({tick, order, static_cast<uint32_t>(events_.size()), std::move(bytes)});
}

void MidiTrack::NoteOn(uint32_t tick, int ch, int key, int vel) {
  // Rank 3 puts note-ons after everything else on the same tick; velocity is held at 1 or more
  // because 0 would read back as a note-off.
  Add(tick, 3, {static_cast<uint8_t>(0x90 | ch), Clamp7(key), static_cast<uint8_t>(std::clamp(vel, 1, 127))});
}
// Rank 0 sends note-offs first, so a note that ends and restarts on one tick is not silenced by
// its own release.
void MidiTrack::NoteOff(uint32_t tick, int ch, int key) {
  // A note-on with velocity 0 keeps running status going through whole passages.
  Add(tick, 0, {static_cast<uint8_t>(0x90 | ch), Clamp7(key), 0});
}
void MidiTrack::Program(uint32_t tick, int ch, int program) {
  Add(tick, 2, {static_cast<uint8_t>(0xC0 | ch), Clamp7(program)});
}
void MidiTrack::Control(uint32_t tick, int ch, int controller, int value) {
  Add(tick, 2, {static_cast<uint8_t>(0xB0 | ch), Clamp7(controller), Clamp7(value)});
}
void MidiTrack::Tempo(uint32_t tick, double bpm) {
  // The tempo meta event holds microseconds per quarter note in three big-endian bytes: 120 bpm
  // gives 500000, written 07 A1 20.
  uint32_t us = static_cast<uint32_t>(std::lround(60000000.0 / bpm));
  Add(tick, 1, {0xFF, 0x51, 3, static_cast<uint8_t>(us >> 16), static_cast<uint8_t>(us >> 8), static_cast<uint8_t>(us)});
}
void MidiTrack::TimeSignature(uint32_t tick, int num, int denPow2) {
  Add(tick, 1, {0xFF, 0x58, 4, static_cast<uint8_t>(num), static_cast<uint8_t>(denPow2), 24, 8});
}
void MidiTrack::KeySignature(uint32_t tick, int sharps, bool minor) {
  // Negative counts are flats and go out as a two's-complement byte, so -2 becomes FE.
  Add(tick, 1, {0xFF, 0x59, 2, static_cast<uint8_t>(static_cast<int8_t>(sharps)), static_cast<uint8_t>(minor ? 1 : 0)});
}
void MidiTrack::Name(const std::string& name) {
  std::vector<uint8_t> b{0xFF, 0x03};
  PutVarLen(b, static_cast<uint32_t>(name.size()));
  b.insert(b.end(), name.begin(), name.end());
  Add(0, 1, std::move(b));
}

std::vector<uint8_t> MidiTrack::Encode(uint32_t endTick, bool runningStatus) const {
  std::vector<const Event*> sorted;
  for (const Event& e : events_)
    if (e.tick <= endTick) sorted.push_back(&e);
  // Ties break by rank and then by insertion number, so the order does not depend on the sort's
  // stability.
  std::stable_sort(sorted.begin(), sorted.end(), [](const Event* a, const Event* b) {
    if (a->tick != b->tick) return a->tick < b->tick;
    if (a->order != b->order) return a->order < b->order;
    return a->seq < b->seq;
  });
  std::vector<uint8_t> out;
  uint32_t last = 0;
  uint8_t status = 0;
  for (const Event* e : sorted) {
    // Sorted ticks never decrease, so this delta cannot wrap.
    PutVarLen(out, e->tick - last);
    last = e->tick;
    uint8_t s = e->bytes[0];
    size_t from = 0;
    if (s < 0xF0) {
      // Running status: a channel status equal to the last one written is left out, so a stretch
      // of note-ons and velocity-0 note-offs on one channel sends its status byte only once.
      if (runningStatus && s == status) from = 1;
      status = s;
    } else {
      status = 0;  // meta and sysex cancel running status
    }
    out.insert(out.end(), e->bytes.begin() + from, e->bytes.end());
  }
  // Every kept event has tick <= endTick, so this closing delta is never negative.
  PutVarLen(out, endTick - last);
  out.insert(out.end(), {0xFF, 0x2F, 0x00});
  return out;
}

std::vector<uint8_t> EncodeSmf(int division, const std::vector<MidiTrack>& tracks, uint32_t endTick,
                               bool runningStatus) {
  std::vector<uint8_t> out{'M', 'T', 'h', 'd'};
  PutBE(out, 6, 4);
  PutBE(out, 1, 2);
  PutBE(out, static_cast<uint32_t>(tracks.size()), 2);
  PutBE(out, static_cast<uint32_t>(division), 2);
  for (const MidiTrack& t : tracks) {
    std::vector<uint8_t> body = t.Encode(endTick, runningStatus);
    out.insert(out.end(), {'M', 'T', 'r', 'k'});
    // The chunk length counts only the body, not the eight bytes of tag and length.
    PutBE(out, static_cast<uint32_t>(body.size()), 4);
    out.insert(out.end(), body.begin(), body.end());
  }
  return out;
}

namespace {

struct Cursor {
  const std::vector<uint8_t>& b;
  size_t pos;
  size_t end;
  bool Has(size_t n) const { return pos + n <= end; }
  // Accepts at most four bytes and never reads past end; on failure pos may already have moved.
  bool VarLen(uint32_t& v) {
    v = 0;
    for (int i = 0; i < 4; ++i) {
      if (!Has(1)) return false;
      uint8_t c = b[pos++];
      v = (v << 7) | (c & 0x7F);
      if (!(c & 0x80)) return true;
    }
    return false;  // longer than four bytes
  }
};

uint32_t ReadBE(const std::vector<uint8_t>& b, size_t pos, int n) {
  uint32_t v = 0;
  for (int i = 0; i < n; ++i) v = (v << 8) | b[pos + i];
  return v;
}

bool ParseTrack(const std::vector<uint8_t>& b, size_t start, size_t end, SmfTrack& track, std::string& error) {
  Cursor c{b, start, end};
  uint32_t tick = 0;
  uint8_t running = 0;
  while (c.pos < end) {
    uint32_t delta;
    if (!c.VarLen(delta)) { error = "bad delta time"; return false; }
    tick += delta;
    if (!c.Has(1)) { error = "event cut off"; return false; }
    SmfEvent e;
    e.tick = tick;
    uint8_t s = b[c.pos];
    // A byte without the top bit is the first data byte of an event that reuses the running
    // status, so it stays unread here.
    if (s & 0x80) {
      ++c.pos;
    } else {
      if (!running) { error = "data byte without running status"; return false; }
      s = running;
    }
    e.status = s;
    if (s == 0xFF) {
      if (!c.Has(1)) { error = "meta cut off"; return false; }
      e.metaType = b[c.pos++];
      uint32_t len;
      if (!c.VarLen(len) || !c.Has(len)) { error = "meta length"; return false; }
      e.data.assign(b.begin() + c.pos, b.begin() + c.pos + len);
      c.pos += len;
      // Meta and sysex events clear running status, so a data byte right after them with no new
      // status byte is an error.
      running = 0;
      track.events.push_back(std::move(e));
      // End-of-track must take up the chunk's last bytes; anything after it fails.
      if (track.events.back().metaType == 0x2F) {
        if (c.pos != end) { error = "events after end of track"; return false; }
        track.endOfTrack = true;
        return true;
      }
      continue;
    }
    if (s == 0xF0 || s == 0xF7) {
      uint32_t len;
      if (!c.VarLen(len) || !c.Has(len)) { error = "sysex length"; return false; }
      e.data.assign(b.begin() + c.pos, b.begin() + c.pos + len);
      c.pos += len;
      running = 0;
      track.events.push_back(std::move(e));
      continue;
    }
    if (s >= 0xF0) { error = "system message in a file"; return false; }
    running = s;
    int kind = s & 0xF0;
    // Program change (C0) and channel pressure (D0) carry one data byte; every other channel event
    // carries two.
    int n = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
    if (!c.Has(n)) { error = "channel event cut off"; return false; }
    e.data1 = b[c.pos++];
    if (n == 2) e.data2 = b[c.pos++];
    if ((e.data1 | e.data2) & 0x80) { error = "data byte above 127"; return false; }
    track.events.push_back(std::move(e));
  }
  error = "track without end-of-track";
  return false;
}

}  // namespace

bool ParseSmf(const std::vector<uint8_t>& b, Smf& out, std::string& error) {
  out = Smf{};
  if (b.size() < 14 || std::string(b.begin(), b.begin() + 4) != "MThd") { error = "no MThd"; return false; }
  uint32_t hlen = ReadBE(b, 4, 4);
  // A header longer than six bytes is accepted, and its extra bytes are skipped because tracks
  // start at 8 + hlen.
  if (hlen < 6 || 8 + hlen > b.size()) { error = "bad header length"; return false; }
  out.format = static_cast<int>(ReadBE(b, 8, 2));
  int ntracks = static_cast<int>(ReadBE(b, 10, 2));
  out.division = static_cast<int>(ReadBE(b, 12, 2));
  if (out.format > 2) { error = "unknown format"; return false; }
  // A set top bit means SMPTE timing, which is rejected along with zero ticks per quarter note.
  if (out.division == 0 || (out.division & 0x8000)) { error = "unsupported division"; return false; }
  size_t pos = 8 + hlen;
  for (int i = 0; i < ntracks; ++i) {
    if (pos + 8 > b.size()) { error = "missing track chunk"; return false; }
    uint32_t len = ReadBE(b, pos + 4, 4);
    if (pos + 8 + len > b.size()) { error = "track chunk past the end"; return false; }
    if (std::string(b.begin() + pos, b.begin() + pos + 4) != "MTrk") {
      pos += 8 + len;  // unknown chunks are skipped
      // A skipped chunk does not count toward ntracks.
      --i;
      continue;
    }
    SmfTrack t;
    if (!ParseTrack(b, pos + 8, pos + 8 + len, t, error)) return false;
    out.tracks.push_back(std::move(t));
    pos += 8 + len;
  }
  if (out.format == 0 && out.tracks.size() != 1) { error = "format 0 needs one track"; return false; }
  return true;
}

}  // namespace snd
