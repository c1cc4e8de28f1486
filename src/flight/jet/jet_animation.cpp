/*
 * Chooses the jet's sprite frame and size and draws the result. `step` runs first and settles the
 * frame from a small state machine: gear near the airport, a roll when the facing changes,
 * otherwise long rests broken by a rock of the wings. `pulse_and_wobble` then changes scale and
 * position, which `draw` reads together with the pitch and roll of the manoeuvres.
 */
#include "flight/jet/jet_animation.hpp"

#include "battle/actor_look.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/random.hpp"
#include "flight/jet/jet.hpp"

namespace parvaz {
namespace {

constexpr double gear_frame = 0;
constexpr double inverted_frame = 1;
constexpr double upright_frame = 20;
constexpr double deepest_rock_frame = 16;

constexpr double pulse_rate = 0.02;  // radians a frame
constexpr double pulse_share = 0.03;
constexpr double bob_rate = 0.045;    // radians a frame
constexpr Vec2 bob_step{0.18, 0.35};  // px a frame
constexpr double bob_stretch = 0.025;

}  // namespace

void JetAnimation::start() {
  rest();
  pulse_phase = jet.random.real(2 * std::numbers::pi);
}

void JetAnimation::step() {
  // `faced_left` is updated near the airport too, so a flip made there starts no roll on leaving.
  const bool flipped = std::exchange(faced_left, jet.faces_left()) != jet.faces_left();
  if (jet.near_airport()) {
    show_gear();
  } else if (flipped && state != State::turn) {
    state = State::turn;
    jet.frame = inverted_frame;
  } else {
    if (state == State::gear) rest();
    play();
  }
}

void JetAnimation::show_gear() {
  state = State::gear;
  jet.frame = gear_frame;
}

void JetAnimation::rest() {
  state = State::resting;
  rest_frames = jet.random.whole(200, 500);
}

void JetAnimation::play() {
  const double last_frame = jet.frame_count() - 1;
  switch (state) {
    case State::gear: return;
    case State::turn:
      // From frame 1 it takes 19 calls to reach 20; `rocking_back` then carries the jet on to the
      // last frame.
      if (++jet.frame < upright_frame) return;
      state = State::rocking_back;
      rock_frame = upright_frame;
      rock_speed = 1;
      break;
    case State::resting:
      rock_frame = last_frame;
      if (--rest_frames > 0) break;
      state = State::rocking_out;
      rock_speed = jet.random.real(0.6, 1.6);
      break;
    case State::rocking_out:
      rock_frame = approach(rock_frame, deepest_rock_frame, rock_speed);
      if (rock_frame == deepest_rock_frame) state = State::rocking_back;
      break;
    case State::rocking_back:
      rock_frame = approach(rock_frame, last_frame, rock_speed);
      if (rock_frame == last_frame) rest();
      break;
  }
  jet.frame = std::round(rock_frame);
}

void JetAnimation::pulse_and_wobble(double agility) {
  pulse_phase += pulse_rate;
  // Set afresh from `Jet::size`, so neither the pulse nor the stretch below builds up: 0.4 swings
  // between 0.388 and 0.412. `sizeair` gets the pulse alone, and `Jet::steer_to` takes the height
  // from it.
  jet.battle.sizeair = jet.scale.x = Jet::size * (1 + pulse_share * std::sin(pulse_phase));
  if (!jet.flying() || jet.up_t() != FlightPhase::free || jet.near_airport()) return;

  const double amplitude = mix(0.6, 1.4, agility);
  bob_phase += bob_rate;
  jet.position += bob_step * Vec2{std::sin(bob_phase / 2), std::sin(bob_phase)} * amplitude;
  jet.scale.x += bob_stretch * amplitude * std::cos(bob_phase / 2);
}

void JetAnimation::draw(Canvas& canvas) const {
  SpriteOptions look{.frame = jet.frame,
                     .scale = jet.scale,
                     .angle = jet.angle + jet.manoeuvres.drawn_pitch(),
                     .color = jet.tint.faded(jet.alpha)};
  // A full roll is the half roll twice: mirrored, it takes the jet onto its back.
  if (const double roll = jet.manoeuvres.drawn_roll(); roll > 0) {
    // A roll of 90 gives frame 11 mirrored, and 270 the same frame unmirrored. At 180 the mirrored
    // frame 20 gives way to a plain frame 1, both on its back, so the join does not show.
    look.frame = std::round(mix(inverted_frame, upright_frame, std::fmod(roll, 180) / 180));
    if (roll < 180) look.scale.y = -look.scale.y;
  }
  draw_inked(canvas, jet.sprite, jet.position, look, Inking::player);
}

}  // namespace parvaz
