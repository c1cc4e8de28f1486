/*
 * Runs the real window and the built game on a virtual X server, with xdotool as the user's hands.
 * Each test has its own temporary folder and server, and setup waits for the server's display
 * number before anything connects to it. The first test runs the window loop inside this process,
 * so frames advance only while it polls; the others start the game as a child process and judge it
 * by exit code, log and files.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <ctime>

#include "app/application.hpp"
#include "engine/gfx/gl_window.hpp"
#include "engine/input/modal_input.hpp"
#include "engine/platform/dialog_view.hpp"
#include "engine/platform/screen.hpp"
#include "engine/platform/window_loop.hpp"
#include "engine/storage/files.hpp"

// Xlib and the graphics driver keep memory until the process ends.
extern "C" const char* __asan_default_options() {
  // The AddressSanitizer runtime looks this function up by name at startup; in a build without it,
  // nothing calls it.
  return "detect_leaks=0";
}

namespace parvaz {
namespace {

constexpr int patience_seconds = 90;

// Polls about every 5 ms and returns as soon as the condition holds, so the long limit costs time
// only on failure. The condition may do work of its own, such as running a frame.
template <class Condition>
bool eventually(Condition condition) {
  for (const auto deadline = std::time(nullptr) + patience_seconds; std::time(nullptr) < deadline;
       usleep(5000)) {
    if (condition()) return true;
  }
  return false;
}

// A shell command in the background. It is ended with this object, or with the test's process.
class Process {
 public:
  explicit Process(const std::string& command) : pid(fork()) {
    if (pid != 0) return;
    // The setting survives exec, so the command receives SIGTERM even if the test crashes before
    // any destructor runs.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // With "exec" the shell is replaced by the command, so `pid` is the command itself and signals
    // reach it directly.
    execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), nullptr);
    // Reached only if the shell cannot be started. _exit() skips the exit handlers and buffered
    // output copied from the test process.
    _exit(127);
  }
  ~Process() { terminate(); }

  // The exit code; -1 after a crash.
  int wait() {
    // Clearing `pid` makes a second call return the stored status, and keeps terminate() from
    // signalling a number that the system may have given to another process.
    if (pid > 0) waitpid(std::exchange(pid, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  int terminate() {
    if (pid > 0) kill(pid, SIGTERM);
    return wait();
  }

 private:
  pid_t pid;
  int status = 0;
};

class WindowTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string number;
    // The newline shows that the number is complete; without this check, the first digit of a
    // longer number could be taken for all of it.
    ASSERT_TRUE(eventually(
        [&] { return (number = read_file(folder.file("display")).value_or("")).ends_with('\n'); }));
    setenv("DISPLAY", fmt::format(":{}", std::stoi(number)).c_str(), 1);
    // Either variable could steer the window away from the virtual server.
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
  }

  static int xdotool(const std::string& commands) {
    return Process(fmt::format("timeout {} xdotool {} >/dev/null", patience_seconds, commands)).wait();
  }

  // The command that starts the game from another folder, with a home of its own.
  std::string game_command(std::string_view environment, std::string_view program = GAME_PROGRAM) const {
    // `environment` is placed among env's own arguments, so it may hold options such as "-u
    // DISPLAY" as well as assignments. Each start truncates the log, so a test reads only the
    // latest run.
    return fmt::format(
        "env -C / {} ASAN_OPTIONS=detect_leaks=0 ALSOFT_DRIVERS=null XDG_DATA_HOME='{}' '{}' 2>'{}'",
        environment, folder.path(), program, folder.file("log"));
  }
  std::string game_log() const { return read_file(folder.file("log")).value_or(""); }

  // Declared before the server, whose command needs its path, and so also deleted after the server
  // has ended.
  TemporaryDirectory folder;
  // The server picks a free display number itself and writes it to the file, so tests can run side
  // by side. -noreset keeps it from resetting whenever its last client leaves.
  Process x_server{fmt::format("Xvfb -displayfd 1 -screen 0 1600x1000x24 -nolisten tcp -noreset >'{}'",
                               folder.file("display"))};
};

TEST_F(WindowTest, TakesClicksKeysAndTextAndFollowsAResize) {
  const auto [window, error] = GlWindow::open({.title = "probe"});
  ASSERT_TRUE(window) << error;
  Application application({.data_directory = folder.path(), .offline = true});
  Game& game = application.game;
  WindowLoop loop(*window, game);
  const auto run_until = [&](auto condition) {
    return eventually([&] { return loop.run_frame(), condition(); });
  };

  ASSERT_EQ(xdotool("search --sync --name probe windowmove 0 0 windowsize 960 720 windowfocus"), 0);
  // A 16:9 picture in 960x720 is 540 high, which leaves bars of 90 above and below: from 90 to
  // 630.
  ASSERT_TRUE(run_until([&] { return game.screen.viewport() == Rect{0, 90, 960, 630}; }));
  EXPECT_NEAR(game.clock.utc(), std::time(nullptr), 60);
  {
    const ModalInput modal(game.input, ModalInput::Level::topmost);
    const auto sees = [&](auto condition) {
      return run_until([&] {
        const auto reading = modal.read();
        return condition(game.input);
      });
    };
    xdotool("mousemove 240 190 mousedown 1 keydown w keydown Escape");
    ASSERT_TRUE(
        sees([](const Input& in) { return in.touch().held && in.held(Key::w) && in.held(Key::back); }));
    // The picture is drawn at half size below a bar of 90, so pixel (240, 190) is (240 * 2, (190 -
    // 90) * 2) = (480, 200).
    EXPECT_TRUE(sees([](const Input& in) { return distance(in.touch().position, {480, 200}) < 1; }));
    xdotool("mouseup 1 keyup w keyup Escape");
    ASSERT_TRUE(
        sees([](const Input& in) { return !in.touch().held && !in.held(Key::w) && !in.held(Key::back); }));
  }

  std::optional<std::string> answer;
  game.dialogs.ask_text({"code?", "yes", "no"}, [&](auto text) { answer = text; });
  loop.run_frame();
  loop.run_frame();
  // The window was moved to the screen's corner, so its pixels are also the screen coordinates
  // that xdotool expects.
  const Vec2 ok = game.screen.to_pixels(DialogLayout(game.screen.gui_size(), true).ok.centre());
  // The x is typed and deleted again, so "gift" comes out only if Backspace works.
  xdotool(fmt::format("key g i f x BackSpace t mousemove {:.0f} {:.0f} click 1", ok.x, ok.y));
  ASSERT_TRUE(run_until([&] { return answer.has_value(); }));
  EXPECT_EQ(answer, "gift");

  xdotool("key F11");
  ASSERT_TRUE(run_until([&] { return game.screen.width() == 1600; }));
  // The exit code of a pipe is that of its last command, so this is 0 only if grep finds the size.
  EXPECT_EQ(xdotool("search --name probe getwindowgeometry | grep 1600x1000"), 0);
  xdotool("key F11");
  // Leaving full screen gives a width of 1280, not the 960 set from outside.
  EXPECT_TRUE(run_until([&] { return game.screen.width() == 1280; }));
}

TEST_F(WindowTest, TheInstalledGameFindsItsAssetsAndEndsCleanly) {
  ASSERT_EQ(Process(fmt::format("{} --prefix '{}' >/dev/null", INSTALL_COMMAND, folder.file("usr"))).wait(),
            0);
  Process game(game_command("", folder.file("usr/bin/parvaz")));
  // Waits for the running loop, so that the signal below tests an orderly end rather than an
  // interrupted start.
  ASSERT_TRUE(eventually([&] { return game_log().find("[window] running") != std::string::npos; }))
      << game_log();
  EXPECT_EQ(xdotool("search --class parvaz"), 0);
  // A process killed by the signal would give -1; 0 means that the game caught it and exited by
  // itself.
  EXPECT_EQ(game.terminate(), 0) << game_log();
  EXPECT_NE(game_log().find("usr/share/parvaz"), std::string::npos) << game_log();
  EXPECT_TRUE(file_exists(folder.file("usr/share/parvaz/sprites")));
  EXPECT_TRUE(file_exists(folder.file("parvaz/device_id")));
}

TEST_F(WindowTest, WithNoDisplayOrNoGles3TheGameSaysSoAndFails) {
  // Setup has already removed WAYLAND_DISPLAY, so without DISPLAY there is no display left to
  // open.
  EXPECT_EQ(Process(game_command("-u DISPLAY")).wait(), 1);
  EXPECT_NE(game_log().find("display"), std::string::npos) << game_log();
  // The override makes Mesa report only version 2.0, although the display works.
  EXPECT_EQ(Process(game_command("MESA_GLES_VERSION_OVERRIDE=2.0")).wait(), 1);
  EXPECT_NE(game_log().find("OpenGL ES 3"), std::string::npos) << game_log();
}

}  // namespace
}  // namespace parvaz
