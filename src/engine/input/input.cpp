/*
 * Queues device events as they arrive and turns them, once a frame, into touches, keys and
 * gestures. begin_frame ages the previous state, applies events in order until one has to wait,
 * and then derives pinch, tap and drag from what results. A Finger follows what the device does
 * while its Touch holds what the game is shown, so the two can differ after take_all. Virtual
 * touches bypass the queue and go straight to set_finger.
 */
#include "engine/input/input.hpp"

namespace parvaz {
namespace {

constexpr double tap_slop = 24;          // GUI units that a finger may stray and still tap
constexpr double min_pinch_spread = 4;   // GUI units; closer fingers give no usable scale
constexpr std::size_t max_typed = 1024;  // bytes

// In UTF-8 the bytes after a character's first have the form 10xxxxxx.
bool continues_character(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

void erase_last_character(std::string& text) {
  while (!text.empty() && continues_character(text.back())) text.pop_back();
  // The loop has removed the trailing bytes, and this takes the first one: for C3 A9, A9 goes
  // above and C3 here.
  if (!text.empty()) text.pop_back();
}

}  // namespace

void Input::queue_touch(Event::Type type, int id, Vec2 at) {
  // Other ids are dropped, since the slots after the real touches belong to the virtual ones.
  if (id >= 0 && id < real_touch_count) events.push_back({type, static_cast<std::size_t>(id), at});
}

void Input::touch_down(int id, Vec2 at) {
  queue_touch(Event::Type::touch_down, id, at);
}

void Input::touch_move(int id, Vec2 at) {
  queue_touch(Event::Type::touch_move, id, at);
}

void Input::touch_up(int id, Vec2 at) {
  queue_touch(Event::Type::touch_up, id, at);
}

void Input::key_down(Key key) {
  events.push_back({Event::Type::key_down, index(key)});
}

void Input::key_up(Key key) {
  events.push_back({Event::Type::key_up, index(key)});
}

void Input::turn_wheel(double notches) {
  events.push_back({.type = Event::Type::wheel, .notches = notches});
}

void Input::type(std::string_view utf8) {
  events.push_back({.type = Event::Type::text, .text = std::string(utf8)});
}

void Input::begin_frame() {
  age_state();
  // When a press and its release arrive together, the release waits for the next frame, so the
  // game sees both. Everything queued behind it waits as well, which keeps the order.
  auto next = events.begin();
  while (next != events.end() && !must_wait(*next)) apply(*next++);
  events.erase(events.begin(), next);
  recognise_pinch();
  recognise_tap_and_drag();
}

void Input::age_state() {
  for (std::size_t id = 0; id < fingers.size(); ++id) {
    Touch& touch = all_touches[id];
    touch.pressed = touch.released = fingers[id].changed = false;
    // Stored before any event is applied, so that movement covers the whole frame.
    fingers[id].previous = touch.position;
    // A virtual touch must be set again between frames; one that was not is lifted where it last
    // stood.
    if (id >= real_touch_count && !virtual_renewed[id - real_touch_count]) {
      set_finger(id, false, touch.position);
    }
  }
  virtual_renewed.reset();
  keys.changed = keys.pressed = keys.released = {};
  gestures = {};
}

bool Input::must_wait(const Event& event) const {
  switch (event.type) {
    case Event::Type::touch_down:
    case Event::Type::touch_move:  // a press or a release is reported where it happened
    case Event::Type::touch_up: return fingers[event.id].changed;
    // Key repeats pass, since the key is already down. Only a new press after a release in the
    // same frame waits.
    case Event::Type::key_down: return keys.changed[event.id] && !keys.down[event.id];
    case Event::Type::key_up: return keys.changed[event.id];
    default: return false;
  }
}

void Input::apply(const Event& event) {
  switch (event.type) {
    case Event::Type::touch_down: return set_finger(event.id, true, event.at);
    case Event::Type::touch_up: return set_finger(event.id, false, event.at);
    case Event::Type::touch_move:
      if (event.id == 0 && !fingers[0].down) mouse = event.at;
      return move_finger(event.id, event.at);
    case Event::Type::key_down: return apply_key(static_cast<Key>(event.id), true);
    case Event::Type::key_up: return apply_key(static_cast<Key>(event.id), false);
    case Event::Type::wheel: gestures.wheel += event.notches; return;
    case Event::Type::text: return append_typed(event.text);
  }
}

void Input::move_finger(std::size_t id, Vec2 at) {
  Touch& touch = all_touches[id];
  touch.position = at;
  if (id == 0 && fingers[0].down) mouse = touch_screen_seen ? std::nullopt : std::optional(at);
  // Measured from where the touch began, so slow creeping counts. Once may_tap is gone the rest is
  // skipped, and a touch can start a drag only once.
  if (distance(touch.start, at) <= tap_slop || !fingers[id].may_tap) return;
  fingers[id].may_tap = false;
  if (id < real_touch_count && touch.held && !dragging_finger) {
    dragging_finger = id;
    fingers[id].previous = touch.start;  // so that the movements of a drag add up to its whole way
    // A mark for recognise_tap_and_drag, which reads its presence as the beginning and then fills
    // in the rest.
    gestures.drag = Drag{.began = true};
  }
}

void Input::set_finger(std::size_t id, bool down, Vec2 at) {
  Finger& finger = fingers[id];
  Touch& touch = all_touches[id];
  if (down && !finger.down) {
    finger = {.down = true, .changed = true, .may_tap = true, .previous = at};
    touch = {.pressed = true, .held = true, .start = at};
  }
  // Runs for a release too, and before it: a finger lifted far from its start loses its tap first.
  if (finger.down) move_finger(id, at);
  if (!down && finger.down) {
    finger.down = false;
    finger.changed = true;
    touch.released = touch.held;  // a taken touch is no longer held, and ends unseen
    touch.held = false;
  }
}

void Input::apply_key(Key key, bool down) {
  // Comes before the check for repeats, so holding backspace goes on erasing, while enter adds one
  // line for each press.
  if (down && keyboard_request) {
    if (key == Key::backspace) erase_last_character(typed);
    if (key == Key::enter && !keys.down[index(key)]) append_typed("\n");
  }
  const std::size_t at = index(key);
  if (keys.down[at] == down) return;
  keys.changed[at] = true;
  keys.down[at] = down;
  keys.pressed[at] = down;
  // After take_all the key is no longer held, so its release goes unreported.
  keys.released[at] = !down && keys.held[at];
  keys.held[at] = down;
}

void Input::append_typed(std::string_view text) {
  // Text that does not fit is dropped whole: with 1020 bytes typed, a piece of 10 adds nothing,
  // and no character is cut in two.
  if (keyboard_request && typed.size() + text.size() <= max_typed) typed += text;
}

void Input::recognise_pinch() {
  const Touch& first = all_touches[0];
  const Touch& second = all_touches[1];
  if (!first.held || !second.held) return;
  // Neither finger can tap or start a drag afterwards, even when the other has lifted; a drag
  // already running goes on.
  fingers[0].may_tap = fingers[1].may_tap = false;

  Pinch pinch{.centre = mix(first.position, second.position, 0.5)};
  const double spread = distance(first.position, second.position);
  const double previous_spread = distance(fingers[0].previous, fingers[1].previous);
  // In the frame where a finger lands there is no earlier spread to compare with. Later, a spread
  // of 100 after 80 gives a scale of 1.25.
  if (!first.pressed && !second.pressed && std::min(spread, previous_spread) > min_pinch_spread) {
    pinch.movement = pinch.centre - mix(fingers[0].previous, fingers[1].previous, 0.5);
    pinch.scale = spread / previous_spread;
  }
  gestures.pinch = pinch;
}

void Input::recognise_tap_and_drag() {
  for (std::size_t id = 0; id < real_touch_count; ++id) {
    // When several fingers tap in one frame, the highest id is reported.
    if (all_touches[id].released && fingers[id].may_tap) gestures.tap = all_touches[id].position;
  }
  if (!dragging_finger) return;
  const Touch& touch = all_touches[*dragging_finger];
  gestures.drag = Drag{.began = gestures.drag.has_value(),
                       .ended = !touch.held,
                       .start = touch.start,
                       .position = touch.position,
                       .movement = touch.position - fingers[*dragging_finger].previous};
  // Let go only after the end has been reported.
  if (!touch.held) dragging_finger.reset();
}

std::span<const Touch> Input::touches() const {
  // Static, because the returned span refers to it after the call.
  static constexpr Touches idle{};
  return visible() ? all_touches : idle;
}

std::optional<Vec2> Input::hover() const {
  return visible() ? mouse : std::nullopt;
}

void Input::set_virtual_touch(int slot, bool down, Vec2 at) {
  if (slot < 0 || slot >= virtual_touch_count) return;
  // Setting a touch as up counts as renewing it too.
  virtual_renewed[static_cast<std::size_t>(slot)] = true;
  set_finger(static_cast<std::size_t>(real_touch_count + slot), down, at);
}

void Input::take_all() {
  if (!visible()) return;
  // The fingers and keys.down stay as they are, so the device is still followed, but what was
  // taken stays unseen until a new press.
  for (Touch& touch : all_touches) touch.pressed = touch.held = touch.released = false;
  keys.pressed = keys.held = keys.released = {};
  gestures = {};
  dragging_finger.reset();
}

}  // namespace parvaz
