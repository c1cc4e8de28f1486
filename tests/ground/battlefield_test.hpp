#pragma once

#include "battle/battle_state.hpp"
#include "battle/kills.hpp"
#include "core/progress.hpp"
#include "engine/audio/audio.hpp"
#include "engine/storage/files.hpp"
#include "online/coin_ledger.hpp"
#include "tests/support/stand_ins.hpp"

namespace parvaz {

// A test on a real battlefield, 8000 pixels wide unless it asks for more.
class BattlefieldTest : public StandInTest {
 protected:
  static constexpr double ground = 1150;  // the y of level ground

  // In a room of that height.
  static constexpr double ground_of(int room_height) {
    return room_height >= 2000 ? room_height - 120 : room_height - 150;
  }

  // `lines` go into the room's file. Unless they name a start, there is no aircraft.
  void open_battlefield(const std::string& lines = "", int width = 8000, int height = 1300) {
    const char* start = lines.find("start") == std::string::npos ? "start = 'none'\n" : "";
    replace_file(folder.file("room.toml"), "template = 'battle'\nsize = [" + std::to_string(width) + ", " +
                                               std::to_string(height) + "]\nlandscape = 'coast'\n" +
                                               (start + lines));
    world.open(Room::level1_room, read_room(folder.path(), "room", world.registry, game.sprites));
    ASSERT_EQ(world.room_plan().problems, std::vector<std::string>{});
  }

  // The most instances of `kind` that were alive at once during the next frames.
  int most_alive(Kind kind, int frames) {
    int most = 0;
    for (int frame = 0; frame < frames; ++frame) {
      step();
      most = std::max(most, world.count(kind));
    }
    return most;
  }

  // Play is frozen for as long as the result lives.
  Instance& freeze_play() { return world.create<Freezer>(Kind::target_anime, {}); }

  void set_difficulty(int hard_level) { game.state<Progress>().hard_level = hard_level; }
  int purse() { return game.state<CoinLedger>().coin_battle_pending; }
  int kills(KillCounter counter) { return game.state<KillLog>()[counter].kills; }

  BattleState& battle = battle_state(game);
  TemporaryDirectory folder;
};

}  // namespace parvaz
