#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/audio.hpp"
#include "engine/net/http.hpp"
#include "engine/platform/device.hpp"
#include "engine/storage/save_store.hpp"

namespace parvaz {

class Game;

// Everything that a `Game` takes from outside. The same setup and the same input give the same game.
struct GameSetup {
  std::string assets_directory;
  std::string rooms_directory;  // the assets' own rooms when empty
  std::string data_directory;
  std::string save_key;
  std::uint64_t seed = 1;
  std::int64_t utc = 0;  // the date at the start, in seconds since 1970
  AudioOutput audio = AudioOutput::none;
  DeviceOptions device;
  std::unique_ptr<Http> http = std::make_unique<OfflineHttp>();
  // Tells the player, once a frame at most, what the saves have to say.
  std::function<void(Game&, const SaveNews&)> on_save_news;
};

}  // namespace parvaz
