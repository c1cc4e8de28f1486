#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/test_server.hpp"
#include "engine/game.hpp"
#include "engine/geometry.hpp"
#include "engine/gfx/image.hpp"
#include "engine/input/key.hpp"
#include "engine/world/kind.hpp"

namespace parvaz {

class Application;
class FrameRenderer;
class GlWindow;
class TemporaryDirectory;

struct DriverOptions {
  std::uint64_t seed = 1;
  std::string saves;  // a fresh temporary directory if empty
  PixelSize size{1920, 1080};
  bool offline = false;
  std::optional<TestServer> test_server;  // in place of a server of its own
  bool record_sound = false;              // the mix can be rendered with `game().audio.render`
  std::string rooms;                      // in place of the assets' rooms if not empty
};

// Runs the real game without a window and works it as a player would. Scripts, tests and benchmarks share it.
class Driver {
 public:
  explicit Driver(DriverOptions driver_options = {});
  ~Driver();

  // Valid until the next restart.
  Game& game();
  std::uint64_t seed() const { return options.seed; }

  void step(int frames = 1);
  // Steps until `done`, at most `max_frames` times; tells whether it came true.
  bool step_until(const std::function<bool()>& done, int max_frames);

  // A press and a release, a step each.
  void tap(Vec2 gui_point);
  void press(Key key);

  // Goes there at once; false if the room is not built.
  bool open(Room room);
  void resize(PixelSize size);
  // Quits the game and starts it again on the same saves.
  void restart();

  // Draws a frame. Null, with the reason logged, when the machine cannot draw.
  FrameRenderer* draw();
  bool screenshot(const std::string& file);

 private:
  void launch(std::int64_t utc);
  void close_renderer();

  DriverOptions options;
  std::unique_ptr<TemporaryDirectory> temporary_saves;
  std::unique_ptr<Application> application;
  std::unique_ptr<GlWindow> gl;  // opened by the first drawing
  std::unique_ptr<FrameRenderer> frame_renderer;
};

}  // namespace parvaz
