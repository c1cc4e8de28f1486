/*
 * Turns SDL's events into the game's input. Each pump switches text input, fits the screen to the
 * window, hands on the waiting events and reads the sensors; the resize comes before the events
 * because positions are converted with the screen's size. Mouse and fingers share one set of touch
 * numbers, and the mouse acts as touch 0 while no finger holds it.
 */
#include "engine/platform/window_events.hpp"

#include <SDL.h>

#include "engine/game.hpp"
#include "engine/gfx/gl_window.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/screen.hpp"

namespace parvaz {
namespace {

// key_at casts scancodes straight to Key, so both must number the keys alike; these samples stop
// the build if they drift apart.
static_assert(static_cast<int>(Key::digit0) == SDL_SCANCODE_0 &&
              static_cast<int>(Key::right_bracket) == SDL_SCANCODE_RIGHTBRACKET &&
              static_cast<int>(Key::slash) == SDL_SCANCODE_SLASH &&
              static_cast<int>(Key::up) == SDL_SCANCODE_UP &&
              static_cast<int>(Key::right_alt) == SDL_SCANCODE_RALT);

std::optional<Key> key_at(SDL_Scancode scancode) {
  // Back lies above right alt, so it must be caught before the range check; the keypad's Enter is
  // made to count as the ordinary one.
  if (scancode == SDL_SCANCODE_AC_BACK) return Key::back;
  if (scancode == SDL_SCANCODE_KP_ENTER) return Key::enter;
  if (scancode > SDL_SCANCODE_RALT) return std::nullopt;
  return static_cast<Key>(scancode);
}

// Its first line only: a line break would confirm the field.
std::string clipboard_line() {
  // SDL returns a buffer that the caller must free, so the text is copied first, and null is read
  // as empty.
  char* clipboard = SDL_GetClipboardText();
  const std::string text = clipboard ? clipboard : "";
  SDL_free(clipboard);
  return text.substr(0, text.find_first_of("\r\n"));
}

}  // namespace

WindowEvents::WindowEvents(GlWindow& source, Game& receiver) : window(source), game(receiver) {
  // SDL would otherwise make mouse events out of touches and touches out of mouse events, and one
  // press could arrive twice. The third hint lets the click that focuses the window reach the game
  // as well.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Without sensor support the game runs on with no accelerometer; otherwise the first one found
  // is opened.
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
  for (int i = 0; i < SDL_NumSensors() && !accelerometer; ++i) {
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) accelerometer = SDL_SensorOpen(i);
  }
}

WindowEvents::~WindowEvents() {
  if (accelerometer) SDL_SensorClose(accelerometer);
  SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

void WindowEvents::pump() {
  // Text input is on only for a field, so that an input method never swallows the flight keys.
  const bool typing = game.input.keyboard().has_value();
  // Calls SDL only when the wanted state differs from the present one.
  if (typing != (SDL_IsTextInputActive() == SDL_TRUE)) typing ? SDL_StartTextInput() : SDL_StopTextInput();

  SDL_PumpEvents();
  const PixelSize size = window.pixel_size();
  game.screen.resize(size.width, size.height);
  for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
  read_bearing();
}

// A desktop has neither an accelerometer nor a display that turns, and reads level and upright.
void WindowEvents::read_bearing() {
  std::array<float, 3> acceleration{};  // m/s² along the device's x, y and z axes
  if (accelerometer)
    SDL_SensorGetData(accelerometer, acceleration.data(), static_cast<int>(acceleration.size()));
  const SDL_DisplayOrientation orientation =
      SDL_GetDisplayOrientation(SDL_GetWindowDisplayIndex(window.handle()));
  // Dividing by standard gravity, about 9.81 m/s², turns 4.9 m/s² into a tilt of about 0.5.
  game.device.set_bearing(acceleration[1] / SDL_STANDARD_GRAVITY,
                          orientation == SDL_ORIENTATION_LANDSCAPE_FLIPPED);
}

void WindowEvents::handle(const SDL_Event& event) {
  Input& input = game.input;
  switch (event.type) {
    case SDL_QUIT: return game.device.request_quit();
    case SDL_KEYDOWN:
    case SDL_KEYUP: return handle_key(event);
    case SDL_TEXTINPUT: return input.type(event.text.text);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return handle_finger(event);
    case SDL_MOUSEWHEEL: return input.turn_wheel(event.wheel.preciseY);
    case SDL_MOUSEMOTION:
      if (!finger_of_touch[0]) input.touch_move(0, mouse_to_gui(event.motion.x, event.motion.y));
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT && !finger_of_touch[0]) {
        const Vec2 at = mouse_to_gui(event.button.x, event.button.y);
        event.type == SDL_MOUSEBUTTONDOWN ? input.touch_down(0, at) : input.touch_up(0, at);
      }
      return;
    default: return;
  }
}

void WindowEvents::handle_key(const SDL_Event& event) {
  const SDL_Keysym& stroke = event.key.keysym;
  const bool down = event.type == SDL_KEYDOWN;
  // A held key repeats SDL_KEYDOWN. Full screen and paste act on the first stroke only, or holding
  // F11 would flip the window back and forth; repeats still reach key_down.
  const bool first_down = down && !event.key.repeat;
  if (first_down && stroke.scancode == SDL_SCANCODE_F11) window.toggle_full_screen();
  if (first_down && stroke.scancode == SDL_SCANCODE_V && (stroke.mod & KMOD_CTRL) && game.input.keyboard()) {
    game.input.type(clipboard_line());
  }
  if (const auto key = key_at(stroke.scancode)) down ? game.input.key_down(*key) : game.input.key_up(*key);
}

// A finger takes the lowest free touch and keeps it until it is lifted.
void WindowEvents::handle_finger(const SDL_Event& event) {
  const SDL_TouchFingerEvent& finger = event.tfinger;
  if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // a touch pad is a mouse
  const bool lands = event.type == SDL_FINGERDOWN;
  // A landing finger looks for an empty slot, a moving or lifted one for the slot with its own id.
  // With no match, because the slots are full or the finger never got one, the event is dropped.
  const auto slot = std::ranges::find(finger_of_touch, lands ? std::nullopt : std::optional(finger.fingerId));
  if (slot == finger_of_touch.end()) return;

  const auto id = static_cast<int>(slot - finger_of_touch.begin());
  const Vec2 at = to_gui({finger.x, finger.y});
  if (lands) {
    *slot = finger.fingerId;
    game.input.note_real_touch();
    game.input.touch_down(id, at);
  } else if (event.type == SDL_FINGERMOTION) {
    game.input.touch_move(id, at);
  } else {
    // Frees the number for the next finger: with touches 0 and 1 down, lifting 0 lets a new finger
    // become 0 while the other stays 1.
    slot->reset();
    game.input.touch_up(id, at);
  }
}

// SDL gives a finger's place as shares of the window from 0 to 1; the mouse is brought to the same
// form so that both take this one path.
Vec2 WindowEvents::to_gui(Vec2 share_of_window) const {
  return game.screen.to_gui(
      {share_of_window.x * game.screen.width(), share_of_window.y * game.screen.height()});
}

Vec2 WindowEvents::mouse_to_gui(int x, int y) const {
  // Mouse events count in points, which may be fewer than the pixels. At x = 400 of 800 points the
  // share is 0.5, or pixel 800 in a window 1600 pixels wide. The minimum of 1 avoids a division by
  // zero.
  const PixelSize points = window.point_size();
  return to_gui({static_cast<double>(x) / std::max(points.width, 1),
                 static_cast<double>(y) / std::max(points.height, 1)});
}

}  // namespace parvaz
