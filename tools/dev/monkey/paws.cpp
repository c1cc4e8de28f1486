/*
 * Turns a stream of random numbers into touches, key strokes and typing for a game under test.
 * Each step first judges the tap it is watching, then moves or lifts the fingers, and only then
 * puts new ones down, so a press and its release fall in different steps. A tap that makes more
 * sounds or instances appear within a few steps has its place remembered for its room, and later
 * taps return there some of the time.
 */
#include "dev/monkey/paws.hpp"

#include "engine/audio/audio.hpp"
#include "engine/game.hpp"
#include "engine/platform/screen.hpp"
#include "engine/world/world.hpp"

namespace parvaz {
namespace {

constexpr std::size_t places_per_room = 48;
constexpr double same_place = 50;  // GUI units
constexpr int answer_frames = 4;   // from a press

constexpr Key weapon_keys[]{Key::space,  Key::z,      Key::x,      Key::c,      Key::v,      Key::digit1,
                            Key::digit2, Key::digit3, Key::digit4, Key::digit5, Key::digit6, Key::digit7};
constexpr Key steering_keys[]{Key::up, Key::down, Key::left, Key::right, Key::e,         Key::q,
                              Key::r,  Key::f,    Key::left, Key::enter, Key::left_shift};
constexpr Key other_keys[]{Key::back, Key::p, Key::enter, Key::backspace, Key::tab, Key::page_down};
// With what no field should take: marks, quotes, four-byte and broken characters.
constexpr std::string_view texts[]{"a",   "Z",  "7",    "۴",      "پرواز", "لا",       " ",    "#",
                                   "'\"", "{}", "%s\\", "\u200C", "😀",     "\xE2\x80", "\xFF", "ABCD2345"};

}  // namespace

void Paws::use_fingers() {
  learn_from_tap();
  move_fingers();
  if (random.chance(0.2)) put_down(0);
  if (random.chance(0.01)) put_down(random.whole(1, real_touch_count - 1));
  if (random.chance(0.005)) game.input.turn_wheel(random.real(-5, 5));
}

void Paws::use_keys(bool steering) {
  for (auto& [key, frames_left] : held_keys) {
    // An entry stays in the map at zero after its release, and the first test keeps it from being
    // counted down again.
    if (frames_left > 0 && --frames_left == 0) game.input.key_up(key);
  }
  const auto strike = [this](Key key, int longest_frames) {
    game.input.key_down(key);
    held_keys[key] = random.whole(1, longest_frames);
  };
  if (random.chance(0.02)) strike(random.pick(weapon_keys), 20);
  if (steering && random.chance(0.04)) strike(random.pick(steering_keys), 40);
  if (steering && random.chance(0.004)) strike(random.pick(other_keys), 3);
  // Text and editing keys are frequent only while the game shows its keyboard; otherwise they come
  // about twice in a thousand steps.
  if (!random.chance(game.input.keyboard() ? 0.3 : 0.002)) return;
  if (random.chance(0.8)) return game.input.type(random.pick(texts));
  strike(random.chance(0.7) ? Key::backspace : Key::enter, 1);
}

void Paws::let_go() {
  // Capping at 1 makes the next move lift each finger that is down, while those at 0 stay
  // untouched.
  for (Finger& finger : fingers) finger.frames_left = std::min(finger.frames_left, 1);
  move_fingers();
  watched.reset();
  for (const auto& held : std::exchange(held_keys, {})) game.input.key_up(held.first);
}

void Paws::put_down(int id) {
  Finger& finger = fingers[static_cast<std::size_t>(id)];
  // The first finger also waits for the verdict on its last tap, so that a second tap cannot be
  // credited to the first place.
  if (finger.frames_left > 0 || (id == 0 && watched)) return;
  finger = {.at = choose_place(), .frames_left = 1};
  if (id > 0 || random.chance(0.06)) {
    finger.velocity = polar(random.real(40), random.real(360));
    finger.frames_left = random.whole(2, 40);
  } else {
    // The count is taken before the touch is queued, as the baseline for the verdict.
    watched = Tap{game.world.room(), finger.at, stir(), answer_frames};
  }
  game.input.touch_down(id, finger.at);
}

void Paws::move_fingers() {
  for (int id = 0; id < real_touch_count; ++id) {
    Finger& finger = fingers[static_cast<std::size_t>(id)];
    if (finger.frames_left == 0) continue;
    finger.at += finger.velocity;
    // With 3 frames left a finger moves twice and is lifted on the third step, at its last
    // position.
    if (--finger.frames_left > 0) {
      game.input.touch_move(id, finger.at);
    } else {
      game.input.touch_up(id, finger.at);
    }
  }
}

void Paws::learn_from_tap() {
  // Starting from 4, the count passes 3, 2 and 1, and the verdict falls on the fourth step after
  // the press.
  if (!watched || --watched->frames_left > 0) return;
  const Tap tap = *std::exchange(watched, std::nullopt);
  // After a room change the two counts describe different rooms, so the tap teaches nothing.
  if (game.world.room() != tap.room || stir() <= tap.stir) return;
  std::vector<Vec2>& places = answered_places[tap.room];
  // Close neighbours give way to the new place, which goes to the back. The front is thus the
  // place whose answer is oldest, and it is dropped when the list is full.
  std::erase_if(places, [&](Vec2 place) { return distance(place, tap.at) < same_place; });
  if (places.size() == places_per_room) places.erase(places.begin());
  places.push_back(tap.at);
}

Vec2 Paws::choose_place() {
  const Rect gui = game.screen.gui_bounds();
  const std::vector<Vec2>& known = answered_places[game.world.room()];
  if (!known.empty() && random.chance(0.3)) return random.pick(known);
  // Popups lie in the middle. A mouse can also be a little outside the GUI.
  const Rect area = random.chance(0.3) ? Rect::around(gui.centre(), gui.size() * 0.6) : gui.grown(20);
  return {random.real(area.left, area.right), random.real(area.top, area.bottom)};
}

// Rises when the game answers, with a sound or with something new.
int Paws::stir() const {
  int count = game.audio.voice_count();
  for ([[maybe_unused]] const Instance& instance : game.world.all()) ++count;
  return count;
}

}  // namespace parvaz
