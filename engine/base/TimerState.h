#pragma once

#include <cstdint>

namespace gx {

// Repeat value meaning "until unscheduled".
constexpr uint32_t kRepeatForever = 0xFFFFFFFEu;

// The timing of one interval timer, as plain data: a Timer object holds one, and
// the scheduler keeps those of its own timers side by side in arrays.
struct TimerState {
  float elapsed = -1;  // -1: not started
  float interval = 0;
  float delay = 0;
  uint32_t timesExecuted = 0;
  uint32_t repeat = 0;
  bool runForever = false;
  bool useDelay = false;
  bool aborted = false;  // stops the catch-up loop

  void setup(float seconds, uint32_t repeatCount, float delaySeconds) {
    elapsed = -1;
    interval = seconds;
    delay = delaySeconds;
    useDelay = delay > 0.0f;
    repeat = repeatCount;
    runForever = repeat == kRepeatForever;
    timesExecuted = 0;
  }
  bool isExhausted() const { return !runForever && timesExecuted > repeat; }
};

namespace timer_update_detail {

// Triggers once per whole interval elapsed: the catch-up loop of an update.
template <class Host>
void fireDueIntervals(Host& host, float interval) {
  for (;;) {
    TimerState* state = &host.timerState();
    if (!(state->elapsed >= interval) || state->aborted) return;
    ++state->timesExecuted;
    host.trigger(interval);
    state = &host.timerState();
    state->elapsed -= interval;
    if (state->isExhausted()) {
      host.cancel();
      return;
    }
    if (state->elapsed <= 0) return;
  }
}

}  // namespace timer_update_detail

// One update of a timer with the time step: the first update only starts it; it then
// fires after its delay and every interval (an interval of 0 or less: once per update
// with the whole elapsed time), catching up on late frames, and cancels itself once its
// repeats are used up. The host gives timerState(), trigger(step) and cancel(); the
// state is asked for again after every trigger and cancel, which may move it.
template <class Host>
void updateTimer(Host& host, float dt) {
  TimerState* state = &host.timerState();
  if (state->elapsed != -1 && !state->useDelay && state->interval > 0) {
    // Most updates of a running interval timer only add time.
    state->elapsed += dt;
    if (state->elapsed >= state->interval) timer_update_detail::fireDueIntervals(host, state->interval);
    return;
  }
  if (state->elapsed == -1) {
    state->elapsed = 0;
    state->timesExecuted = 0;
    return;
  }
  state->elapsed += dt;

  if (state->useDelay) {
    if (state->elapsed < state->delay) return;
    ++state->timesExecuted;
    host.trigger(state->delay);
    state = &host.timerState();
    state->elapsed -= state->delay;
    state->useDelay = false;
    if (state->isExhausted()) {
      host.cancel();
      return;
    }
  }
  timer_update_detail::fireDueIntervals(host, state->interval > 0 ? state->interval : state->elapsed);
}

}  // namespace gx
