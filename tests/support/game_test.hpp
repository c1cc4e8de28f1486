#pragma once

#include <gtest/gtest.h>

#include "core/kinds.hpp"
#include "core/rooms.hpp"
#include "dev/driver.hpp"
#include "engine/audio/audio.hpp"
#include "engine/world/room_file.hpp"
#include "engine/world/world.hpp"
#include "tests/support/baked_sprites.hpp"

namespace parvaz {

// A test on the real game, with fresh saves and no server, standing in an empty room the size of a
// battlefield. `driver.open` goes to a real room.
class GameTest : public testing::Test {
 protected:
  explicit GameTest(DriverOptions options = {.offline = true}) : driver(std::move(options)) {
    open_empty_room();
  }

  void open_empty_room(Room room = Room::level1_room) {
    world.open(room, {.size = {8000, 1300}, .view_size = {1387, 780}});
  }

  void step(int frames = 1) { driver.step(frames); }

  // Steps for as long as `going` holds, up to `limit` frames, and gives their number.
  int frames_while(const std::function<bool()>& going, int limit = 2000) {
    int frames = 0;
    for (; frames < limit && going(); ++frames) step();
    return frames;
  }

  int played(SoundName sound) const { return game.audio.times_played(sound); }

  // The kind must be built and stay.
  template <class T = Instance>
  T& spawn(Kind kind, Vec2 at = {}) {
    T* instance = world.spawn<T>(kind, at);
    if (!instance) throw std::logic_error{"nothing was spawned"};
    return *instance;
  }

  Driver driver;
  Game& game = driver.game();
  World& world = game.world;
};

}  // namespace parvaz
