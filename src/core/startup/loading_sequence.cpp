/*
 * Times the loading screen as a state machine that is stepped once a frame. Each phase has its own
 * frame counter, from which its step derives the black sheet's opacity, so the fades depend on
 * steps and not on real time. The bar follows the reported progress, and the hand-over waits for
 * the new room.
 */
#include "core/startup/loading_sequence.hpp"

#include "core/ui/easing.hpp"
#include "engine/clock.hpp"

namespace parvaz {
namespace {

// All in frames.
constexpr int ld_splash_in = 30;
constexpr int ld_splash_hold = 75;
constexpr int ld_splash_out = 30;
constexpr int picture_fade_in = 20;
constexpr int ld_min_t = 100;                       // the bar fills no faster than this
constexpr int ld_timeout = 25 * frames_per_second;  // from creation; after it, loading counts as done
constexpr int full_bar_hold = 15;
constexpr int ld_enter_hold = 20;  // the picture still covers the new room
constexpr int ld_cut_t = 8;        // each of the two fades of the hand-over

// The fade-out starts at frame 30 + 75 = 105 and the splash ends at 135.
constexpr int splash_fade_out_start = ld_splash_in + ld_splash_hold;
constexpr int splash_length = splash_fade_out_start + ld_splash_out;
constexpr int darkest_frame = ld_enter_hold + ld_cut_t;
constexpr double nearly_all = 0.999;

}  // namespace

void LoadingSequence::step(const Signals& signals) {
  ++frames;
  switch (current) {
    case Phase::splash: return step_splash(signals.pressed);
    case Phase::loading: return step_bar(signals.loaded);
    // `leaving` lasts a single step, so a caller that checks for it before stepping opens the room
    // once.
    case Phase::leaving: current = Phase::hand_over; return;
    case Phase::hand_over:
      if (signals.in_new_room) step_hand_over();
      return;
    case Phase::over: return;
  }
}

double LoadingSequence::splash_progress() const {
  return ui_ramp(splash_frames, 0, splash_length);
}

bool LoadingSequence::shows_picture() const {
  return new_room_frames <= darkest_frame;
}

void LoadingSequence::step_splash(bool pressed) {
  ++splash_frames;
  // A touch during the fade-in does nothing. Later it jumps to frame 105, and the maximum keeps a
  // touch in the fade-out from starting that fade again.
  if (pressed && splash_frames > ld_splash_in) splash_frames = std::max(splash_frames, splash_fade_out_start);
  black_sheet = 1 - ui_ramp(splash_frames, 0, ld_splash_in) +
                ui_ramp(splash_frames, splash_fade_out_start, ld_splash_out);
  if (splash_frames >= splash_length) current = Phase::loading;
}

void LoadingSequence::step_bar(double loaded) {
  ++bar_frames;
  black_sheet = 1 - ui_ramp(bar_frames, 0, picture_fade_in);
  const bool ready = loaded >= nearly_all || frames > ld_timeout;
  // The cap of 0.99 lies below `nearly_all`, so the bar cannot count as full before loading is
  // ready.
  const double target = ready ? 1 : std::min(loaded, 0.99);
  // The bar closes 8% of the gap a frame: from 0.5 towards 0.9 it moves 0.032, to 0.532. The least
  // step of 0.004 lets it arrive, and the ramp holds it to 0.4 at frame 40.
  bar = std::min({bar + std::max(0.004, (target - bar) * 0.08), ui_ramp(bar_frames, 0, ld_min_t), target});
  if (!ready || bar < nearly_all) return;
  bar = 1;
  if (++full_frames >= full_bar_hold) current = Phase::leaving;
}

void LoadingSequence::step_hand_over() {
  ++new_room_frames;
  // Black rises over frames 20 to 28 and clears by 36. The picture goes right after frame 28, the
  // fully black one.
  black_sheet =
      ui_ramp(new_room_frames, ld_enter_hold, ld_cut_t) - ui_ramp(new_room_frames, darkest_frame, ld_cut_t);
  if (new_room_frames > darkest_frame + ld_cut_t) current = Phase::over;
}

}  // namespace parvaz
