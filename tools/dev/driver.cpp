/*
 * Launches the application, advances its game step by step and draws only on request. The
 * constructor and restart share launch, which replaces the application and with it the game that
 * callers refer to. The frame renderer is built on that game, so it goes before the application
 * does and is made anew at the next drawing. The GL window belongs to no game and is kept across
 * restarts.
 */
#include "dev/driver.hpp"

#include "app/application.hpp"
#include "core/kinds.hpp"
#include "engine/gfx/gl_window.hpp"
#include "engine/input/input.hpp"
#include "engine/log.hpp"
#include "engine/platform/screen.hpp"
#include "engine/storage/files.hpp"
#include "engine/world/frame_renderer.hpp"
#include "engine/world/world.hpp"

namespace parvaz {
namespace {

// Every run starts on the same date, so that runs repeat: 6 January 2027, 12:00 UTC.
constexpr std::int64_t start_utc = 1'799'236'800;

}  // namespace

Driver::Driver(DriverOptions driver_options) : options(std::move(driver_options)) {
  if (options.saves.empty()) {
    temporary_saves = std::make_unique<TemporaryDirectory>();
    // Kept in the options so that a restart finds the same folder.
    options.saves = temporary_saves->path();
  }
  launch(start_utc);
}

Driver::~Driver() {
  close_renderer();
}

void Driver::launch(std::int64_t utc) {
  application = std::make_unique<Application>(LaunchOptions{.data_directory = options.saves,
                                                            .seed = options.seed,
                                                            .utc = utc,
                                                            .offline = options.offline,
                                                            .test_server = options.test_server,
                                                            .record_sound = options.record_sound,
                                                            .rooms_directory = options.rooms});
  resize(options.size);
}

Game& Driver::game() {
  return application->game;
}

void Driver::step(int frames) {
  for (int i = 0; i < frames; ++i) game().step();
}

bool Driver::step_until(const std::function<bool()>& done, int max_frames) {
  // Tests before each step, so a condition that already holds costs no frame.
  for (int i = 0; i < max_frames && !done(); ++i) step();
  return done();
}

void Driver::tap(Vec2 gui_point) {
  game().input.touch_down(0, gui_point);
  // The press gets a frame of its own before the release arrives.
  step();
  game().input.touch_up(0, gui_point);
  step();
}

void Driver::press(Key key) {
  game().input.key_down(key);
  step();
  game().input.key_up(key);
  step();
}

bool Driver::open(Room room) {
  World& world = game().world;
  if (!world.go_to(room)) return false;
  world.destroy_all(Kind::load_obj_splash);  // it outlives its room, and would go on to the main menu
  world.finish_frame();
  return true;
}

void Driver::resize(PixelSize size) {
  // Remembered because launch applies it again after a restart.
  options.size = size;
  game().screen.resize(size.width, size.height);
}

void Driver::restart() {
  // Read while the old game still exists; the new one starts a second later and with the next
  // seed.
  const std::int64_t utc = game().clock.utc() + 1;
  close_renderer();
  application.reset();
  ++options.seed;
  launch(utc);
}

// Another driver may have drawn since, and it is not that one's textures that should go.
void Driver::close_renderer() {
  // A renderer exists only once draw has opened the window, so gl is set here.
  if (frame_renderer) gl->make_current();
  frame_renderer.reset();
}

FrameRenderer* Driver::draw() {
  if (!gl) {
    GlWindow::Opened opened = GlWindow::open_offscreen();
    if (!opened.window) {
      // gl stays empty, so the next call tries again.
      log_warning("[dev] {}", opened.error);
      return nullptr;
    }
    gl = std::move(opened.window);
  }
  gl->make_current();
  if (!frame_renderer) frame_renderer = std::make_unique<FrameRenderer>(game());
  frame_renderer->draw();
  return frame_renderer.get();
}

bool Driver::screenshot(const std::string& file) {
  FrameRenderer* drawn = draw();
  return drawn && drawn->renderer.save_png(file);
}

}  // namespace parvaz
