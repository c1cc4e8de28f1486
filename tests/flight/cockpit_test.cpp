#include "flight/cockpit/cockpit.hpp"

#include "core/fleet.hpp"
#include "engine/audio/audio.hpp"
#include "engine/input/input.hpp"
#include "engine/storage/save_store.hpp"
#include "tests/flight/stand_in_aircraft.hpp"
#include "tests/support/stand_ins.hpp"

namespace parvaz {
namespace {

using enum CockpitButton;

class CockpitTest : public StandInFlightTest {
 protected:
  // With `stock` of every weapon that the hangar sells.
  void board(int jet, Room room = Room::level1_room, int stock = 20) {
    take_to_the_air(room);
    // Chosen before the cockpit is spawned, since stocks, the range of speeds and the turbo differ
    // from jet to jet.
    game.state<Fleet>().air_select = jet;
    spawn(Kind::obj_bomb_pool);
    cockpit = &spawn<Cockpit>(Kind::control_hud);
    for (const ButtonRow& row : button_table()) {
      // Issued weapons are left alone, so that tests see the stock that comes with the jet.
      if (row.stock && !row.issued) loadout.*row.stock = stock;
    }
    step(3);
  }

  // Works from the fixture's constant gui, so it keeps giving the place for the original window
  // even after a resize.
  static Vec2 at(CockpitButton button) { return button_place(button, gui).centre; }
  void tap(CockpitButton button) { driver.tap(at(button)); }
  int clicks() { return played("click_speed"_sound); }

  // Frames from now until the button's count rises.
  int frames_to_refill(CockpitButton button, int limit = 3000) {
    const int before = cockpit->count(button);
    // If the count never rises, the loop ends at the limit, and the comparison in the caller fails
    // instead of hanging.
    return frames_while([&] { return cockpit->count(button) == before; }, limit);
  }

  static constexpr LeverPlace lever = lever_place(gui);
  Cockpit* cockpit = nullptr;
};

TEST_F(CockpitTest, EachWeaponFiresItsMunitionAndSpendsOneByTouchOrByKey) {
  const struct {
    CockpitButton button;
    Key key;
    Kind munition;
    // Zero for bomb and rocket, which are taken from the pool and so leave the number of instances
    // unchanged.
    int made;  // pooled munitions exist already
    // Whether the shot lowers the total in number_missile_c. Eight rows have 1 here, which is
    // where the 8 * 20 below comes from.
    int counted;
  } cases[] = {
      {gun, Key::space, Kind::ter_air, 1, 0},          {bomb, Key::z, Kind::bomb, 0, 1},
      {rocket, Key::x, Kind::racket_obj, 0, 1},        {cluster, Key::digit1, Kind::bomb_khoshe, 1, 1},
      {winged, Key::digit2, Kind::Gbomb, 1, 1},        {timed, Key::digit3, Kind::tbomb_obj, 1, 1},
      {b1500, Key::digit4, Kind::big_bomb, 1, 0},      {father, Key::digit5, Kind::big_bomb1, 1, 0},
      {homing, Key::c, Kind::racket_hdaet_obj, 1, 1},  {multi, Key::digit6, Kind::racket_hdaet_obj, 4, 1},
      {rain, Key::digit7, Kind::fire_r6ain_obj, 1, 1}, {flare, Key::v, Kind::palse_obj, 2, 0},
  };
  for (const auto& weapon : cases) {
    for (const bool by_key : {false, true}) {
      SCOPED_TRACE(std::string{key_name(weapon.key)} + (by_key ? " by key" : " by touch"));
      // Boarding again for each shot refills the stock and ends any lock or glide that the
      // previous weapon began.
      board(13);
      const int stock = cockpit->count(weapon.button);
      const int munitions = world.count(weapon.munition);
      by_key ? driver.press(weapon.key) : tap(weapon.button);
      EXPECT_EQ(cockpit->count(weapon.button), stock - 1);
      EXPECT_EQ(world.count(weapon.munition) - munitions, weapon.made);
      EXPECT_EQ(loadout.number_missile_c(), 8 * 20 - weapon.counted);
    }
  }
}

TEST_F(CockpitTest, WhichButtonsShow) {
  const auto shown = [&] {
    std::vector<CockpitButton> buttons;
    for (const ButtonRow& row : button_table()) {
      if (cockpit->is_shown(row.id)) buttons.push_back(row.id);
    }
    return buttons;
  };
  board(0, Room::level1_room, 0);
  EXPECT_EQ(shown(), std::vector{flare});
  loadout.number_tbomb = 1;
  EXPECT_EQ(shown(), (std::vector{timed, flare}));

  board(13, Room::benhaet_room_grap);
  EXPECT_EQ(shown(), (std::vector{gun, bomb, rocket, winged, timed, homing, multi, rain, flare, turbo}));

  board(-1);
  // Not the 20 given to board(), as this weapon is issued.
  EXPECT_EQ(cockpit->count(b1500), 6);
  loadout.number_bomb1 = 0;
  // For this jet an empty bomb keeps its button, whereas jet 0 above showed none of its empty
  // weapons.
  EXPECT_EQ(shown().size(), cockpit_button_count);
  aircraft->position.y = 90;
  // Close to the top of the room, the weapons other than the gun disappear.
  EXPECT_EQ(shown(), (std::vector{gun, flare, turbo}));
  place(Kind::win_obj1);
  EXPECT_TRUE(shown().empty());
}

TEST_F(CockpitTest, NothingAnswersWhileFrozenOrBeforeInputIsEnabled) {
  board(13);
  aircraft->offers = LandButton::land;
  aircraft->freeze.hold();
  // The input is tried in both states: first frozen, then released but with invent_view off. The
  // sums below would show a single shot from either.
  tap(timed);
  driver.press(Key::space);
  driver.press(Key::r);
  driver.tap(land_button_place(gui).centre);
  aircraft->freeze.release();
  battle.invent_view = false;
  tap(timed);
  EXPECT_EQ(loadout.number_tbomb + loadout.number_terbar, 40);
  EXPECT_EQ(cockpit->lev_pp(), 6);
  EXPECT_EQ(aircraft->land_presses + clicks(), 0);
}

TEST_F(CockpitTest, TheGunFiresOnceAFrameAndKeepsItsLastTwoRounds) {
  board(0);
  // Two fingers on one button must not double the rate of fire: five frames spend five rounds, 20
  // down to 15.
  game.input.touch_down(0, at(gun));
  game.input.touch_down(1, at(gun));
  step(5);
  EXPECT_EQ(loadout.number_terbar, 15);
  step(100);
  EXPECT_EQ(loadout.number_terbar, 2);
  EXPECT_FALSE(cockpit->is_usable(gun));
}

TEST_F(CockpitTest, AnEmptyPoolCostsNothing) {
  board(13, Room::level1_room, 99);
  world.destroy_all(Kind::obj_bomb_pool);
  tap(bomb);
  tap(rocket);
  EXPECT_EQ(loadout.number_bomb1, 99);
  EXPECT_EQ(loadout.number_racket1, 99);
  EXPECT_EQ(cockpit->look_of(rocket).flash, 0);
  // The taps are still answered with a sound, although nothing was fired, spent or flashed.
  EXPECT_EQ(clicks(), 2);
}

// Also while the pause holds the world, and with it the cockpit.
TEST_F(CockpitTest, LocksRunOutEvenWhileFrozen) {
  for (const bool paused : {false, true}) {
    for (const auto& [button, frames] : {std::pair{father, 420}, {homing, 300}}) {
      SCOPED_TRACE(paused ? "paused" : "frozen");
      board(13);
      const int stock = cockpit->count(button);
      // A second finger rests on the button during the tap, yet only one munition is spent.
      game.input.touch_down(1, at(button));
      tap(button);
      game.input.touch_up(1, at(button));
      EXPECT_EQ(cockpit->count(button), stock - 1);
      Freezer& pause = world.create<Freezer>(Kind::obj_toast, {});
      // Held, the world does not step the cockpit, and the lock must still run down.
      if (paused) world.hold(pause);
      // The tap itself took one frame. With these and the last step below, the lock comes to
      // exactly the given number.
      step(frames - 2);
      pause.destroy();
      EXPECT_FALSE(cockpit->is_usable(button));
      step();
      EXPECT_TRUE(cockpit->is_usable(button));
    }
  }
}

TEST_F(CockpitTest, TheGlideButtonHandsControlBackEvenWithNoBombLeft) {
  board(13, Room::level1_room, 1);
  tap(winged);
  // The bomb now has the controls. Its button must work with a stock of 0, or the player could not
  // get back to the jet.
  ASSERT_TRUE(battle.inactive());
  EXPECT_TRUE(cockpit->look_of(winged).returns_control);
  tap(winged);
  EXPECT_FALSE(battle.inactive());
  EXPECT_EQ(loadout.number_gbomb, 0);
}

TEST_F(CockpitTest, EndlessBattleRefillsUpToTheStartingStock) {
  const struct {
    int jet;
    CockpitButton button;
    int first, later;
  } cases[] = {{0, bomb, 187, 99}, {0, rocket, 187, 132}, {8, cluster, 1320, 66}, {10, cluster, 1320, 44}};
  for (const auto& refill : cases) {
    board(refill.jet, Room::benhaet_room_0);
    place(Kind::creat_anime);
    tap(refill.button);
    // Two shots leave 18, so that there are two refills to time: the longer first wait and the
    // regular one after it.
    tap(refill.button);
    EXPECT_EQ(frames_to_refill(refill.button), refill.first - 1);  // the tap's release took a frame
    EXPECT_EQ(frames_to_refill(refill.button), refill.later);
    step(400);
    // Long enough for several more refills, so this shows that they stop at the starting stock.
    EXPECT_EQ(cockpit->count(refill.button), 20);
  }
  loadout.number_terbar = 10;
  // One round comes back every 16 frames, so five in 80.
  step(5 * 16);
  EXPECT_EQ(loadout.number_terbar, 15);
}

TEST_F(CockpitTest, OtherBattlesRefillNothing) {
  board(13);
  tap(bomb);
  tap(gun);
  // Well beyond the 187 frames that a first bomb takes to come back in the endless battle.
  step(300);
  EXPECT_EQ(loadout.number_bomb1, 19);
  EXPECT_EQ(loadout.number_terbar, 19);
}

TEST_F(CockpitTest, TheLeverSetsTheCruiseSpeedOverAnyOther) {
  const struct {
    int jet, start, bottom, top;
  } cases[] = {{0, 8, 8, 10}, {5, 13, 12, 15}, {13, 17, 16, 20}, {-1, 17, 16, 20}};
  for (const auto& speeds : cases) {
    board(speeds.jet);
    EXPECT_EQ(loadout.speed_p, speeds.start);
    // Stays 0 until the lever is moved, even though the cruise speed is already set.
    EXPECT_EQ(battle.speed_p_h, 0);
    driver.tap({lever.lev_cx, lever.grab_zone().bottom});
    EXPECT_EQ(loadout.speed_p, speeds.bottom);
    driver.tap(lever.grab_zone().top_left());
    EXPECT_EQ(battle.speed_p_h, 16);
    // Something else changes the speed; the cockpit must put the lever's value back within a few
    // frames.
    loadout.speed_p = 1;
    step(5);
    EXPECT_EQ(loadout.speed_p, speeds.top);
  }
  EXPECT_TRUE(game.saves.exists("hil_tot2.dat"));
}

TEST_F(CockpitTest, OneFingerHoldsTheLeverUntilPlayStops) {
  board(0);
  game.input.touch_down(1, lever.point_of(8));
  step();
  // The second finger lands on the lever too, but the first one owns it until it lets go.
  game.input.touch_down(0, lever.point_of(0));
  // Away to the side, the finger still drags the lever, by its height alone.
  game.input.touch_move(1, {100, lever.y_of(12)});
  step();
  EXPECT_EQ(cockpit->lev_pp(), 12);

  Instance& pause = place(Kind::puse_kadr);
  world.hold(pause);
  step(2);
  pause.destroy();
  // The hold made the finger lose the lever. It has to be put down anew, so this move changes
  // nothing.
  game.input.touch_move(1, lever.point_of(3));
  step(2);
  EXPECT_EQ(cockpit->lev_pp(), 12);
}

TEST_F(CockpitTest, LeverKeysStepSlowlyAndSlamFromAtLeastHalfWay) {
  board(0);
  driver.press(Key::e);
  driver.press(Key::e);
  // The lever starts at 6, and each short press moves it by one.
  EXPECT_EQ(cockpit->lev_pp(), 8);
  game.input.key_down(Key::q);
  // Held down, the key repeats slowly: four steps in 31 frames.
  step(31);
  game.input.key_up(Key::q);
  EXPECT_EQ(cockpit->lev_pp(), 4);

  game.input.key_down(Key::f);
  step();
  // From below half way, the slam first goes to the middle, 8 of 16, even though this key pulls
  // down; the next frame takes it to the end.
  EXPECT_EQ(cockpit->lev_pp(), 8);
  step();
  EXPECT_EQ(cockpit->lev_pp(), 0);
  driver.press(Key::r);
  EXPECT_EQ(cockpit->lev_pp(), 16);
}

TEST_F(CockpitTest, TheTurboDiesAwayAndThenCoolsDown) {
  board(1);
  driver.press(Key::left_shift);
  EXPECT_NEAR(aircraft->turbo_target, 1.56, 0.01);
  step(1);
  EXPECT_EQ(played("spped_sound"_sound), 0);
  step(1);
  EXPECT_EQ(played("spped_sound"_sound), 1);
  // With the two steps above that makes 178 frames after the press with some boost left; the 179th
  // ends it.
  step(176);
  EXPECT_GT(aircraft->turbo_target, 1);
  step(1);
  EXPECT_EQ(aircraft->turbo_target, 1);
  // The cooldown counts from the end of the boost and lasts 700 frames, the last of which is
  // stepped on its own.
  step(699);
  EXPECT_FALSE(cockpit->is_usable(turbo));
  step();
  EXPECT_TRUE(cockpit->is_usable(turbo));
}

// The boost of jet 6 starts at 1.8 and falls as the share of its 300 frames left, to the power 1.3.
TEST_F(CockpitTest, TheTurboFallsAlongItsCurve) {
  board(6);
  driver.press(Key::left_shift);
  // The press has already used one of the 300 frames.
  int frames_left = 299;
  for (const int left : {299, 240, 150, 60, 3}) {
    step(frames_left - left);
    frames_left = left;
    SCOPED_TRACE(left);
    // Half way, with 150 frames left, that is 1 + 0.8 * 0.406 = 1.325.
    EXPECT_NEAR(aircraft->turbo_target, 1 + 0.8 * std::pow(left / 300.0, 1.3), 1e-12);
  }
}

TEST_F(CockpitTest, TheLandButtonAnswersOnlyWhileOffered) {
  board(0);
  driver.press(Key::enter);
  EXPECT_EQ(aircraft->land_presses, 0);
  aircraft->offers = LandButton::land;
  driver.press(Key::enter);
  // This point is 62 px from the centre and counts, while 46 px straight to the side does not: the
  // button answers in a square, not a circle.
  driver.tap(land_button_place(gui).centre + Vec2{44, 44});
  driver.tap(land_button_place(gui).centre + Vec2{46, 0});
  EXPECT_EQ(aircraft->land_presses, 2);
}

TEST_F(CockpitTest, TheButtonsFollowTheRightEdgeThroughAResize) {
  board(13);
  driver.resize({2400, 1080});
  // Taps the place where the button was before the resize; nothing may fire there.
  driver.tap(at(rain));
  EXPECT_EQ(loadout.number_fire, 20);
  // The button moved right by 480 px with the edge. This tap and the key after it spend one each,
  // hence 18.
  driver.tap(at(rain) + Vec2{480, 0});
  driver.press(Key::digit7);
  EXPECT_EQ(loadout.number_fire, 18);
}

}  // namespace
}  // namespace parvaz
