#include "core/fleet.hpp"
#include "core/wallet.hpp"
#include "engine/gfx/sprite_catalog.hpp"
#include "engine/platform/screen.hpp"
#include "flight/cockpit/button_table.hpp"
#include "flight/displays/airfield_guide.hpp"
#include "flight/displays/radar.hpp"
#include "flight/displays/status_display.hpp"
#include "online/coin_ledger.hpp"
#include "tests/flight/stand_in_aircraft.hpp"

namespace parvaz {
namespace {

class DisplaysTest : public StandInFlightTest {
 protected:
  DisplaysTest() { enter(Room::level1_room); }

  // Each call points `display` at the newly spawned one, so after entering another room a test
  // must read through `display` again and not through a reference it took earlier.
  void enter(Room room) {
    take_to_the_air(room);
    display = &spawn<StatusDisplay>(Kind::contrul_puy);
  }

  // Steps one frame before reading, so state set just before the call shows in the answer. Each
  // call therefore also moves the battle on by a frame.
  StatusMessage message() {
    step();
    return display->readings().banner.message;
  }

  StatusDisplay* display = nullptr;
};

TEST_F(DisplaysTest, TheBannerCallsThePlayerHomeOnlyWhenAllEightKindsAreSpentOrTheWorkIsDone) {
  place(Kind::frod_obj, {6000, 900});
  battle.no_anim = 2;
  // Each pass sets one stock to 1 and then to 0, so after the loop all eight are empty, whatever
  // they held before.
  for (const auto stock :
       {&Loadout::number_bomb1, &Loadout::number_racket1, &Loadout::number_hdraket, &Loadout::bomb_khosh,
        &Loadout::number_multi, &Loadout::number_gbomb, &Loadout::number_tbomb, &Loadout::number_fire}) {
    loadout.*stock = 1;
    EXPECT_EQ(message(), StatusMessage::none);
    loadout.*stock = 0;
  }
  EXPECT_FALSE(world.exists(Kind::target_frod));
  EXPECT_EQ(message(), StatusMessage::out_of_ammunition);
  battle.no_anim = 0;
  EXPECT_EQ(message(), StatusMessage::land_now);
  // The banner has called the player home for two frames by now, yet there is one guide: it is not
  // made anew for each frame.
  EXPECT_EQ(world.count(Kind::target_frod), 1);
  battle.tekup = FlightState::landing;
  EXPECT_EQ(message(), StatusMessage::none);
}

TEST_F(DisplaysTest, TheHelicopterIsCalledToItsPadAndNotToTheRunway) {
  const auto banner = [&] { return display->readings().banner.msg_txt.logical(); };
  place(Kind::frod_obj, aircraft->position + polar(3000, 0));
  battle.no_anim = 0;
  EXPECT_EQ(message(), StatusMessage::land_now);
  EXPECT_EQ(banner(), "عملیات انجام شد. در فرودگاه فرود بیایید");
  // Removes the guide made for the jet, so that the one found below was made for the helicopter.
  world.destroy_all(Kind::target_frod);

  auto& helicopter = world.create<StandInAircraft>(Kind::hilecopter_obj, aircraft->position);
  battle.hilecopter_truee = true;
  // The pad lies at 180 degrees from the helicopter and the runway at 0, so the guide's bearing
  // tells which of the two it points to.
  const Vec2 pad = place(Kind::frod_hil, helicopter.position + polar(3000, 180)).position;
  EXPECT_EQ(message(), StatusMessage::land_now);
  EXPECT_EQ(banner(), "عملیات انجام شد. روی سکو فرود بیایید");
  step();
  const auto* guide = world.first<AirfieldGuide>(Kind::target_frod);
  ASSERT_TRUE(guide);
  EXPECT_NEAR(*guide->bearing(), heading_to(helicopter.position, pad), 0.1);

  battle.no_anim = 2;
  EXPECT_EQ(message(), StatusMessage::out_of_ammunition);
  EXPECT_EQ(banner(), "مهمات تمام شد. برای لود دوباره مهمات به سکو برگرد");

  // Set down, wherever that is, it is no longer called home; in the air again, it is.
  helicopter.phase = FlightPhase::free;
  EXPECT_EQ(message(), StatusMessage::none);
  step();
  EXPECT_FALSE(world.exists(Kind::target_frod));
  helicopter.phase = FlightPhase::airborne;
  EXPECT_EQ(message(), StatusMessage::out_of_ammunition);
  EXPECT_TRUE(world.exists(Kind::target_frod));
}

TEST_F(DisplaysTest, EndlessBattleWarnsOfTooManyEnemiesAndOfNothingElse) {
  place(Kind::creat_anime);
  EXPECT_EQ(message(), StatusMessage::none);
  battle.anim_draw2 = true;
  battle.anim_timer_over = 17;
  EXPECT_EQ(message(), StatusMessage::too_many_enemies);
  // The text ends in `anim_timer_over`, here 17.
  EXPECT_TRUE(display->readings().banner.msg_txt.logical().ends_with(" 17"));
}

TEST_F(DisplaysTest, AHitFlashesAndLeavesATrailButAScratchDoesNot) {
  // With full health at 1000, the loss of 1 below is a thousandth of the bar, and 500 is half of
  // it.
  aircraft->joon = loadout.joonn = 1000;
  step();
  // Taken once and read after later steps, so it relies on `readings()` giving access to the
  // display's own, changing state.
  const HealthBar& health = display->readings().health;
  aircraft->joon -= 1;
  step();
  EXPECT_EQ(health.hit_fx, 0);
  aircraft->joon = 500;
  step(15);
  EXPECT_GT(health.hit_fx, 0);
  EXPECT_NEAR(health.hp_val, 0.5, 0.02);
  // After 15 frames the bar is already near 0.5, while the trail has covered less than half of the
  // way down from 1.
  EXPECT_GT(health.hp_trail, 0.75);
}

TEST_F(DisplaysTest, ThePauseButtonAnswersBeforeTakeOffButNotWhileFrozenOrInABaseBattle) {
  // Enters the room afresh for every case, so a pause started by an earlier one cannot count for
  // the next.
  const auto pauses = [&](Room room, auto act) {
    enter(room);
    battle.tekup = FlightState::on_ground;
    act();
    step();
    return display->readings().pause_fx > 0;
  };
  const auto tap = [&] { driver.tap(StatusLayout{gui}.pause.centre()); };
  EXPECT_TRUE(pauses(Room::level1_room, tap));
  EXPECT_TRUE(pauses(Room::level1_room, [&] { driver.press(Key::p); }));
  EXPECT_TRUE(pauses(Room::level1_room, [&] { driver.press(Key::back); }));
  // The corner of the button's rectangle does not answer, though its centre does.
  EXPECT_FALSE(pauses(Room::level1_room, [&] { driver.tap(StatusLayout{gui}.pause.top_left()); }));
  EXPECT_FALSE(pauses(Room::desghi_room_attack, tap));
  EXPECT_FALSE(pauses(Room::level1_room, [&] {
    aircraft->freeze.hold();
    tap();
  }));
}

TEST_F(DisplaysTest, ThePurseIsCommittedHoweverTheBattleIsLeft) {
  const int before = game.state<Wallet>().coin1;
  const std::int64_t queued = coin_queue_pending_sum(game);
  coin_battle_add(game, 30);
  // Entering another room in mid-battle is one way of leaving; the 30 coins must be queued by
  // then.
  enter(Room::level1_room);
  EXPECT_EQ(coin_queue_pending_sum(game), queued + 30);

  coin_battle_add(game, 12);
  driver.restart();
  // Asks the driver for its game again, since the restart comes between. Both amounts must have
  // arrived once each: 30 + 12 = 42.
  EXPECT_EQ(driver.game().state<Wallet>().coin1, before + 42);
  EXPECT_EQ(coin_queue_pending_sum(driver.game()), queued + 42);
}

TEST_F(DisplaysTest, TheFirstFrameFetchesWhatTheBattleWillShow) {
  // A group counts as wanted if at least one of its pages is wanted up to the current scene or
  // beyond.
  const auto wanted = [&](std::string_view group) {
    return std::ranges::any_of(game.sprites.pages(), [&](const TexturePage& page) {
      return page.group == group && page.wanted_until_scene >= game.sprites.scene();
    });
  };
  aircraft->sprite = "f35_b1_sp"_sprite;
  step();
  for (const auto group : {"f35_b1_sp", "effects", "munitions", "enemy_missiles", "mission"})
    EXPECT_TRUE(wanted(group)) << group;
  // Another jet's sprites are not requested: the choice follows the sprite set on the aircraft
  // above.
  EXPECT_FALSE(wanted("f14_b1_sp"));
}

TEST_F(DisplaysTest, TheGuidePointsHomeAtOnceSwingsTheShortWayAndEndsWithTheAircraft) {
  const Vec2 airfield = place(Kind::frod_obj, aircraft->position + polar(2000, 10)).position;
  auto& guide = spawn<AirfieldGuide>(Kind::target_frod);
  step();
  EXPECT_NEAR(*guide.bearing(), 10, 0.1);
  // The airfield now lies at 340 degrees. From 10 the short way is 30 degrees down through 0, so
  // one frame brings the guide to 5; the long way would have raised it above 10.
  aircraft->position = airfield - polar(2000, 340);
  step();
  EXPECT_NEAR(*guide.bearing(), 5, 0.1);
  aircraft->destroy();
  step();
  EXPECT_FALSE(world.exists(Kind::target_frod));
}

TEST_F(DisplaysTest, TheRadarsRangeGoesByTheJet) {
  // Ranges are in widths of the view. A selection of -1 gets the same 4.6 as jet 20.
  for (const auto& [jet, widths] : {std::pair{0, 1.1}, {6, 2.5}, {20, 4.6}, {-1, 4.6}}) {
    game.state<Fleet>().air_select = jet;
    EXPECT_DOUBLE_EQ(spawn<Radar>(Kind::o_radar).range(), world.view.width() * widths);
  }
}

TEST_F(DisplaysTest, TheRadarHoldsWhatIsInReachAndLeavesOutShipsFirst) {
  auto& radar = spawn<Radar>(Kind::o_radar);
  // The reach goes a little past the nominal range: a ship at 1.07 times the range is held, an
  // aircraft at 1.09 is not.
  place(Kind::kshte_1_obj, aircraft->position + Vec2{1.07 * radar.range(), 0});
  place(Kind::mig23_obj, aircraft->position - Vec2{1.09 * radar.range(), 0});
  step();
  ASSERT_EQ(radar.blips().size(), 1u);
  EXPECT_EQ(radar.blips()[0].mark, RadarMark::ship);

  // The hundred vehicles fill the list up to `blip_max`, and its last place must then belong to a
  // vehicle, not to the ship that was there first.
  for (int i = 0; i < 100; ++i) place(Kind::abrams_obj1, aircraft->position);
  step(6);
  ASSERT_EQ(radar.blips().size(), Radar::blip_max);
  EXPECT_EQ(radar.blips().back().mark, RadarMark::vehicle);
}

// Everything that can be on the screen at one time, in each of the top row's two arrangements.
TEST_F(DisplaysTest, NothingOverlapsOrLeavesTheScreen) {
  ASSERT_TRUE(driver.open(Room::level1_room));
  for (const PixelSize size : {PixelSize{1280, 720}, {1920, 1080}, {2400, 1080}, {1024, 768}, {3440, 1440}}) {
    driver.resize(size);
    const Vec2 screen = game.screen.gui_size();
    const StatusLayout status{screen};
    for (const double banner_text : {100, 700, 3000}) {
      // Fuel and reward take the same place in the list by turns, so they are never compared with
      // each other.
      for (const Rect& middle_panel : {status.fuel, status.reward}) {
        std::vector<Rect> boxes{status.targets,
                                middle_panel,
                                status.health,
                                status.clock,
                                status.lives,
                                status.pause,
                                status.altitude_readout,
                                status.altitude_track,
                                status.detection,
                                status.banner(banner_text),
                                RadarLayout{screen}.box(),
                                lever_place(screen).box(),
                                land_button_place(screen).box(),
                                Rect::around(stick_centre, Vec2{2, 2} * stick_radius)};
        for (const ButtonRow& row : button_table()) boxes.push_back(button_place(row.id, screen).box());
        for (const InsetView& inset : world.insets) {
          if (has_area(inset.port)) boxes.push_back(inset.port);
        }
        // Fourteen boxes are listed above; the button table and the insets with an area must
        // supply the other 16. A button added to the table changes this count.
        ASSERT_EQ(boxes.size(), 30u);
        for (std::size_t a = 0; a < boxes.size(); ++a) {
          // The part shared with the screen equals the box itself only if the box lies wholly
          // inside.
          EXPECT_EQ(common_part(boxes[a], game.screen.gui_bounds()), boxes[a]) << a << " at " << size.width;
          // With `b` below `a`, each pair is compared once and no box with itself: 435 pairs for
          // 30 boxes.
          for (std::size_t b = 0; b < a; ++b)
            EXPECT_FALSE(boxes[a].overlaps(boxes[b])) << a << " and " << b << " at " << size.width;
        }
      }
    }
  }
}

}  // namespace
}  // namespace parvaz
