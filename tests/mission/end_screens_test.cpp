/*
 * Checks the victory and defeat screens: what they pay, when their parts appear, which of them
 * wins over the other and how their buttons react. A test enters an empty battlefield, sets the
 * battle's figures and spawns a screen, then reads the queued coin events through ledger() and the
 * mode's calls through mode_calls. There "w" and "l" mark the screen's arrival, "W" and "L" the
 * leaving of the battle. Since enter() clears both records, each battle is judged by itself.
 */
#include "battle/kills.hpp"
#include "core/menu_state.hpp"
#include "core/progress.hpp"
#include "engine/audio/audio.hpp"
#include "engine/storage/save_store.hpp"
#include "online/ranks/ranks.hpp"
#include "tests/mission/mission_test.hpp"

namespace parvaz {
namespace {

class EndScreens : public MissionTest {
 protected:
  // The figures are set before the screen spawns, because the room may be left without a single
  // frame in between.
  void win(Room room, int landings, int difficulty = 1) {
    enter(room);
    battle.number_tikup = landings;
    progress.hard_level = difficulty;
    spawn(Kind::win_obj1);
  }

  Progress& progress = game.state<Progress>();
};

// The rows build on each other, as the records stay from one win to the next. In level 12 one
// landing earns three stars, two earn two and three earn one, and the pay is 40 plus 10 a star.
// Rising from one star to three pays the full 70, and repeating the three pays nothing.
TEST_F(EndScreens, AWinPaysByRoomStarsAndRecordWheneverItIsLeft) {
  const struct {
    Room room;
    int landings;
    int difficulty;
    std::string_view paid;
  } wins[]{
      {Room::level12_room, 4, 1, ""},
      {Room::level12_room, 3, 1, "level_win_reward 50"},
      {Room::level12_room, 1, 1, "level_win_reward 70"},
      {Room::level12_room, 1, 1, ""},
      {Room::level12_room, 2, 2, "level_win_reward 60"},
      {Room::level67_room, 1, 2, "level_win_reward 1280"},
      {Room::level67_room, 3, 3, "level67_vary_hard_bonus 3000, level_win_reward 1260"},
      {Room::level67_room, 2, 3, "level67_vary_hard_bonus 3000, level_win_reward 1270"},
      {Room::level1_room_h, 1, 2, ""},
      {Room::level7_room_h, 1, 2, "level_win_reward 480"},
      {Room::benhaet_room_h3, 3, 1, ""},
      {Room::benhaet_room_h3, 2, 1, "special_oserak 3000"},
      {Room::benhaet_room_h3, 1, 1, ""},
      {Room::benhaet_room_4, 1, 1, ""},
      {Room::level1_room_online, 1, 1, ""},
  };
  // The pay must be the same whether the screen is left at once or after its show. Progress is
  // reset for each length, or the records of the previous pass would stop the pay.
  for (const int frames_shown : {0, 20, 40, 100}) {
    progress = {};
    for (const auto& [room, landings, difficulty, paid] : wins) {
      win(room, landings, difficulty);
      step(frames_shown);
      open_empty_room();
      EXPECT_EQ(ledger(), paid) << world.registry.name(room) << " after " << frames_shown;
      EXPECT_EQ(mode_calls, "wW");
    }
    EXPECT_EQ(progress.level(12).stars, (LevelStars{3, 2, 0}));
    // Five stars from level 12 (3 + 2) and five from level 67 (3 + 2); the other rows add none.
    EXPECT_EQ(progress.sub_score, 10);
    EXPECT_EQ(progress.operation(SpecialOperation::oserak), (OperationRecord{1, 2, 1}));
    EXPECT_EQ(game.saves.read("oserak.dat").value().whole("star2"), 2);
  }
}

TEST_F(EndScreens, TheRecordStarsAndCoinsComeAtTheirFrames) {
  progress.sub_score = progress.level(2).sub_score = 24;
  win(Room::level1_room, 1);
  std::vector<int> changes;
  std::string before;
  for (int frame = 1; frame <= 70; ++frame) {
    step();
    const std::string now =
        std::to_string(progress.sub_score) + ledger() + std::to_string(played("star_sound"_sound));
    // Compares the three values joined in one string with those of the frame before. Frame 1 is
    // left out, as it always differs from the empty start.
    if (std::exchange(before, now) != now && frame > 1) changes.push_back(frame);
  }
  EXPECT_EQ(changes, (std::vector{6, 14, 26, 38, 60}));
  EXPECT_EQ(game.state<Rank>().rank_up_pending, 1);
  EXPECT_EQ(played("win_dialog_sound"_sound), 1);
}

TEST_F(EndScreens, OnlyARealAttackPaysTheBaseRewardInWholeCoinsOnLeaving) {
  battle.win_star = 2;
  // The sign is dropped and the amount rounded: -133.7 pays 134.
  battle.padash_gameover = -133.7;
  win(Room::desghi_room_attack, 0);
  step(100);
  EXPECT_EQ(ledger(), "");
  EXPECT_EQ(played("star_sound"_sound), 2);
  choose(Kind::win_obj1, OverlayAction::go_on);
  EXPECT_EQ(ledger(), "battle_win_reward 134");  // rounded, as the display showed it
  EXPECT_EQ(mode_calls, "wW");

  win(Room::desghi_room_attack2, 0);
  choose(Kind::win_obj1, OverlayAction::go_on);
  EXPECT_EQ(ledger(), "");
}

TEST_F(EndScreens, AVictoryBeatsADefeatAndASecondScreenLeavesNoTrace) {
  enter(Room::level1_room_online);
  Instance& missile = spawn(Kind::character_ract_obj, {100, 100});
  spawn(Kind::game_over_plan);
  // A refused spawn returns null, and the mode hears of the first defeat alone.
  EXPECT_FALSE(world.spawn(Kind::game_over_plan));
  EXPECT_TRUE(missile.suspended());
  EXPECT_EQ(mode_calls, "l");

  enter(Room::level3_room);
  // The victory takes the place of a defeat already shown, so the mode is told of both, "lw", but
  // the reward is paid once.
  spawn(Kind::game_over_plan);
  spawn(Kind::win_obj1);
  step();
  for (const Kind refused : {Kind::win_obj1, Kind::game_over_plan, Kind::puse_kadr}) {
    EXPECT_FALSE(world.spawn(refused));
  }
  step(100);
  EXPECT_FALSE(world.exists(Kind::game_over_plan));
  EXPECT_TRUE(battle.inactive());
  EXPECT_EQ(ledger(), "level_win_reward 45");
  EXPECT_EQ(mode_calls, "lw");
}

TEST_F(EndScreens, ADefeatCommitsTheKillsAndLeadsBackToTheLevelList) {
  enter(Room::level3_room);
  game.state<MenuState>().level_select_room = Room::proving_ground;
  enemy_reward(game, {.counter = KillCounter::a_tank_des, .coins = 7});
  spawn(Kind::game_over_plan);
  EXPECT_EQ(ledger(), "battle 7");
  choose(Kind::game_over_plan, OverlayAction::levels);
  EXPECT_EQ(world.room(), Room::proving_ground);
  // Leaving clears the tally, so these kills cannot be paid again in the next battle.
  EXPECT_EQ(game.state<KillLog>()[KillCounter::a_tank_des].kills, 0);
  EXPECT_EQ(mode_calls, "lL");
  EXPECT_FALSE(battle.inactive());
}

TEST_F(EndScreens, AButtonNeedsItsPressAndReleaseAfterTheDelay) {
  enter(Room::level3_room);
  spawn(Kind::game_over_plan);
  const Vec2 levels = *place_of(Kind::game_over_plan, OverlayAction::levels);
  const auto drag = [&](Vec2 from, Vec2 to) {
    game.input.touch_down(0, from);
    step(3);
    game.input.touch_up(0, to);
    step();
  };
  // The first press comes before the screen listens. Later ones fail by starting on another button
  // or by ending 47 below the centre, while 45 still counts.
  step(22);
  drag(levels, levels);
  drag(*place_of(Kind::game_over_plan, OverlayAction::retry), levels);
  drag(levels, levels + Vec2{0, 47});
  EXPECT_EQ(mode_calls, "l");
  drag(levels, levels + Vec2{0, 45});
  EXPECT_EQ(mode_calls, "lL");
}

TEST(OverlayLayouts, EveryKillTableFitsBetweenItsRowsAndButtonsOnTheScreen) {
  for (int kills = 1; kills <= 8; ++kills) {
    for (const OverlayLayout& layout :
         {victory_layout(EndMode::campaign, kills), victory_layout(EndMode::endless, kills),
          defeat_layout(EndMode::campaign, 1, kills), defeat_layout(EndMode::endless, 2, kills)}) {
      const Rect button = layout.buttons.front().box;
      EXPECT_LT(layout.kill_row_y(kills - 1) + 22, button.top);
      EXPECT_LT(button.bottom, layout.half_height);
      // The layout is measured from the overlay's origin, so its lower edge is moved by that
      // origin before it is held against the screen's height.
      EXPECT_LT(overlay_origin({1920, 1080}).y + layout.half_height, 1080);
    }
  }
  EXPECT_EQ(defeat_layout(EndMode::endless, 2, 8).half_height, 447);
}

}  // namespace
}  // namespace parvaz
