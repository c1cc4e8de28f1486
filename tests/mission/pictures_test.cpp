// Draws every overlay in every mode, and every lesson, into mission_<name>.png in the tests' temporary
// folder.
#include "battle/kills.hpp"
#include "core/milestones.hpp"
#include "core/progress.hpp"
#include "engine/gfx/sprite_catalog.hpp"
#include "tests/mission/mission_test.hpp"

namespace parvaz {
namespace {

class MissionPictures : public MissionTest {
 protected:
  // A skip here leaves out the test body, but TearDown still runs.
  void SetUp() override {
    if (!driver.draw()) GTEST_SKIP() << "this machine cannot draw";
  }
  // Fails the test if drawing asked for a sprite that the catalogue did not have.
  void TearDown() override { EXPECT_TRUE(game.sprites.misses().empty()); }

  // The 90 steps give the overlay time to finish appearing before the picture is taken.
  void shoot(const std::string& name) {
    step(90);
    EXPECT_TRUE(driver.screenshot(testing::TempDir() + "mission_" + name + ".png"));
  }
};

TEST_F(MissionPictures, EveryOverlayDrawsWithAllItsArt) {
  int kills = 0;
  for (KillLog::Row& row : game.state<KillLog>().rows) {
    kills += 3;
    // Gives each row its own figures, with zero as the second value in every other row: 3 and 15,
    // 6 and 0, 9 and 45.
    row = {kills, kills % 2 * kills * 5};
  }
  battle.score_anime = 15300;
  battle.win_star = 2;
  battle.padash_gameover = 420;
  game.state<Progress>().hard_level = 3;
  game.device.set_online(true);
  const auto show = [this](Kind overlay, Room room) {
    open_empty_room(room);
    spawn(overlay);
    // The room is part of the name, or pictures of one overlay would overwrite each other.
    shoot(std::string{world.registry.name(overlay)} + "_" + std::string{world.room_name()});
  };
  for (const Room room :
       {Room::level12_room, Room::benhaet_room_0, Room::level1_room_online, Room::desghi_room_attack}) {
    show(Kind::win_obj1, room);
    show(Kind::game_over_plan, room);
  }
  show(Kind::puse_kadr, Room::level12_room);
  show(Kind::viseo_obj, Room::level12_room);
  show(Kind::viseo_obj1097, Room::level12_room);
}

TEST_F(MissionPictures, EveryLessonDrawsWithAllItsArt) {
  for (int lesson = 0; lesson <= 6; ++lesson) {
    game.state<Milestones>().tuto = lesson;
    // The lesson is set before its room opens: 0 to 3 in room4, 4 and 5 in room_network, 6 in
    // level1_room.
    driver.open(lesson <= 3 ? Room::room4 : lesson <= 5 ? Room::room_network : Room::level1_room);
    shoot("lesson" + std::to_string(lesson));
  }
}

}  // namespace
}  // namespace parvaz
