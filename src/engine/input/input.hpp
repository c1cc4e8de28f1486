#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.hpp"
#include "engine/input/key.hpp"

namespace parvaz {

inline constexpr int real_touch_count = 5;
inline constexpr int virtual_touch_count = 24;

// One finger during one step; positions are GUI units. A press and its release never share a step.
struct Touch {
  bool pressed = false;   // went down in this step
  bool held = false;      // is down, the step of the press included
  bool released = false;  // was lifted in this step
  Vec2 position;          // kept after the release
  Vec2 start;             // where it went down
};

// A finger that has travelled too far to be a tap.
struct Drag {
  bool began = false;
  bool ended = false;
  Vec2 start;
  Vec2 position;
  Vec2 movement;  // since the previous step
};

// The first two fingers, both down.
struct Pinch {
  Vec2 centre;
  Vec2 movement;     // of the centre, since the previous step
  double scale = 1;  // of the distance between the fingers, since the previous step
};

enum class KeyboardLayout { text, capitals, digits };

// What the player does, as the state of one step. The window (or a script) queues events at any time;
// `begin_frame` turns them into the state that the game polls. The mouse is touch 0.
class Input {
 public:
  // Events. Ids outside the real touches are ignored.
  void touch_down(int id, Vec2 at);
  void touch_move(int id, Vec2 at);  // for touch 0 while it is up: the mouse hovering
  void touch_up(int id, Vec2 at);
  // While the keyboard is shown, every `key_down` of Backspace (repeats too) erases a character of the typed
  // text, and Enter types a line feed.
  void key_down(Key key);
  void key_up(Key key);
  void turn_wheel(double notches);
  void type(std::string_view utf8);
  void note_real_touch() { touch_screen_seen = true; }

  // Applies the queued events in order. One that would hide an earlier one of this step (a release after its
  // press) waits for the next step with all that follow it, so nothing is lost.
  void begin_frame();

  const Touch& touch(int id = 0) const { return touches()[static_cast<std::size_t>(id)]; }
  // The real touches, then the virtual ones: what a control that keys can work iterates over.
  std::span<const Touch> touches() const;
  // Where the mouse points; nothing before it has moved, and after a finger has been used.
  std::optional<Vec2> hover() const;
  bool real_touch_seen() const { return touch_screen_seen; }

  // Gestures of the real touches. A tap is reported in the step of its release.
  std::optional<Vec2> tap() const { return visible() ? gestures.tap : std::nullopt; }
  std::optional<Drag> drag() const { return visible() ? gestures.drag : std::nullopt; }
  std::optional<Pinch> pinch() const { return visible() ? gestures.pinch : std::nullopt; }
  // Notches turned in this step; positive is up, away from the player.
  double wheel() const { return visible() ? gestures.wheel : 0; }

  bool pressed(Key key) const { return visible() && keys.pressed[index(key)]; }
  bool held(Key key) const { return visible() && keys.held[index(key)]; }
  bool released(Key key) const { return visible() && keys.released[index(key)]; }

  // Lets a key stand in for a finger, with effect in this same step. Call it in every step, before the
  // controls read the touches; a slot (0 to `virtual_touch_count` - 1) left alone for a step is lifted.
  void set_virtual_touch(int slot, bool down, Vec2 at);

  // Typing collects here (UTF-8) while the keyboard is shown; a text field may overwrite it at any time.
  const std::string& typed_text() const { return typed; }
  void set_typed_text(std::string_view text) { typed = text; }
  void show_keyboard(KeyboardLayout layout = KeyboardLayout::text) { keyboard_request = layout; }
  void hide_keyboard() { keyboard_request.reset(); }
  std::optional<KeyboardLayout> keyboard() const { return keyboard_request; }
  // Window pixels that the shown keyboard covers at the bottom: none, since the player types on a keyboard
  // of their own rather than on the screen.
  int keyboard_height() const { return 0; }

  // Takes the rest of every gesture: from now until a finger or key has been lifted nobody sees it, neither
  // its release nor a tap. To keep everything from those who step earlier, see `ModalInput`.
  void take_all();

 private:
  friend class ModalInput;

  struct Event {
    enum class Type { touch_down, touch_move, touch_up, key_down, key_up, wheel, text };
    Type type;
    std::size_t id = 0;  // touch or key
    Vec2 at;
    double notches = 0;
    std::string text;
  };
  // What is known of a finger, whether or not its gesture has been taken.
  struct Finger {
    bool down = false;
    bool changed = false;  // went down or up in this step
    bool may_tap = false;
    Vec2 previous;
  };
  struct Gestures {
    std::optional<Vec2> tap;
    std::optional<Drag> drag;
    std::optional<Pinch> pinch;
    double wheel = 0;
  };
  struct Keys {
    std::bitset<256> down, changed;  // the keyboard itself
    std::bitset<256> pressed, held, released;
  };
  struct Modal {
    int id;
    bool topmost;
  };
  using Touches = std::array<Touch, real_touch_count + virtual_touch_count>;

  static constexpr std::size_t index(Key key) { return static_cast<std::size_t>(key); }
  bool visible() const { return modals.empty() || modals.back().id == reading_modal; }

  void queue_touch(Event::Type type, int id, Vec2 at);
  void age_state();
  bool must_wait(const Event& event) const;
  void apply(const Event& event);
  void move_finger(std::size_t id, Vec2 at);
  void set_finger(std::size_t id, bool down, Vec2 at);
  void apply_key(Key key, bool down);
  void append_typed(std::string_view text);
  void recognise_pinch();
  void recognise_tap_and_drag();

  std::vector<Event> events;
  Touches all_touches{};
  std::array<Finger, real_touch_count + virtual_touch_count> fingers{};
  std::bitset<virtual_touch_count> virtual_renewed;
  std::optional<std::size_t> dragging_finger;
  Gestures gestures;
  Keys keys;
  std::optional<Vec2> mouse;
  bool touch_screen_seen = false;

  std::string typed;
  std::optional<KeyboardLayout> keyboard_request;

  std::vector<Modal> modals;  // the last one is in front
  int modals_opened = 0;
  int reading_modal = 0;
};

}  // namespace parvaz
