#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/server_connection.hpp"
#include "app/test_server.hpp"
#include "engine/game.hpp"
#include "engine/world/registry.hpp"

namespace parvaz {

struct LaunchOptions {
  std::string data_directory;
  std::uint64_t seed = 1;
  std::int64_t utc = 0;
  // No sound device and no browser, and every answer of the server comes a fixed number of frames after its
  // request, so that runs repeat.
  bool headless = true;
  bool offline = false;  // no server at all
  std::optional<TestServer> test_server;
  bool record_sound = false;    // mix into `Audio::render`, for a headless run that listens
  std::string rooms_directory;  // in place of the assets' rooms, for a test that needs some missing
};

// The whole of Parvaz, wired together and standing in its first room. The window and the developers' tool
// both start from here.
class Application {
  Registry registry;
  ServerConnection connection;

 public:
  explicit Application(const LaunchOptions& options);

  Game game;
};

}  // namespace parvaz
