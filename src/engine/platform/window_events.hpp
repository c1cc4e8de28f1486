#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/input/input.hpp"

union SDL_Event;
struct _SDL_Sensor;

namespace parvaz {

class Game;
class GlWindow;

// Hands SDL's events to a game: mouse and fingers as touches in GUI units, keys, text, the window's size and
// its closing, and the accelerometer's tilt. F11 is the window's own.
class WindowEvents {
 public:
  WindowEvents(GlWindow& source, Game& receiver);
  ~WindowEvents();
  WindowEvents(const WindowEvents&) = delete;
  WindowEvents& operator=(const WindowEvents&) = delete;

  void pump();

 private:
  void handle(const SDL_Event& event);
  void handle_key(const SDL_Event& event);
  void handle_finger(const SDL_Event& event);
  void read_bearing();
  Vec2 to_gui(Vec2 share_of_window) const;
  Vec2 mouse_to_gui(int x, int y) const;

  GlWindow& window;
  Game& game;
  std::array<std::optional<std::int64_t>, real_touch_count> finger_of_touch;
  _SDL_Sensor* accelerometer = nullptr;  // where the machine has one
};

}  // namespace parvaz
