#pragma once
// The frame pace: a frame when more than 15 whole milliseconds have passed since the last one
// started; otherwise the loop sleeps a millisecond. Lost time is not made up.
struct FramePace {
  float lastFrameTime;
  float now = 0;
  float elapsed = 0;

  explicit FramePace(float start) : lastFrameTime(start) {}
  // One pass of the loop at clock `ms`: true when a frame runs now, more than `gap` ms after the last.
  bool Pass(float ms, float gap = 15.0f) {
    now = ms;
    elapsed = now - lastFrameTime;
    if (elapsed > gap) {
      lastFrameTime = now;
      return true;
    }
    return false;
  }
};
