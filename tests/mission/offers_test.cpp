/*
 * Checks what a player is offered after losing the jet, to continue for coins or a video, and the
 * repair sold while the jet is badly damaged. MissionTest supplies the battlefield and the ledger,
 * while ScriptedAdverts stands in for the advert service and reports news when a test calls
 * answer(). A video thus passes through loaded, shown and rewarded in steps that the test
 * controls. Where an offer runs out, the tests wait for the defeat screen and count the frames.
 */
#include "engine/audio/audio.hpp"
#include "mission/repair_button.hpp"
#include "tests/mission/mission_test.hpp"
#include "tests/support/scripted_adverts.hpp"

namespace parvaz {
namespace {

class Offers : public MissionTest {
 protected:
  // Writes the balance directly, past the ledger, so that ledger() lists just what an offer takes.
  void set_means(bool online, int coins) {
    game.device.set_online(online);
    wallet.coin1 = coins;
  }

  int frames_until_defeat() {
    return frames_while([&] { return !world.exists(Kind::game_over_plan); });
  }

  void tap_repair(RepairBy way) { driver.tap(repair_button_centre(way, game.screen.gui_size())); }

  ScriptedAdverts& network = ScriptedAdverts::install(game);
};

// Continuing costs 500, so 499 and 500 are the two sides of the edge. With neither network nor
// coins the defeat comes after one frame. Online without enough coins the offer waits 120 frames
// for a video, and with something to offer it stands for 600.
TEST_F(Offers, TheContinueOfferFitsThePlayersMeans) {
  const struct {
    bool online;
    int coins;
    bool video_arrives;
    bool video_button, coin_button;
    int frames_to_defeat;
  } cases[]{
      {false, 499, false, false, false, 1},  {true, 499, false, false, false, 120},
      {false, 500, false, false, true, 600}, {true, 500, false, true, true, 600},
      {true, 499, true, true, false, 600},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    enter(Room::level3_room);
    set_means(row.online, row.coins);
    spawn(Kind::viseo_obj);
    if (row.video_arrives) network.answer(first_video, {AdNews::loaded});
    step();
    // In the first case the offer is already gone, and place_of would follow a null pointer.
    if (world.exists(Kind::viseo_obj)) {
      EXPECT_EQ(place_of(Kind::viseo_obj, OverlayAction::video).has_value(), row.video_button);
      EXPECT_EQ(place_of(Kind::viseo_obj, OverlayAction::coin).has_value(), row.coin_button);
    }
    // The 1 is the step already taken above.
    EXPECT_EQ(1 + frames_until_defeat(), row.frames_to_defeat);
  }
}

TEST_F(Offers, AVideoIsAskedForFourTimesAtMost) {
  // With 500 coins the offer stands for its full 600 frames, which gives the repeated loads time
  // to happen.
  set_means(true, 500);
  spawn(Kind::viseo_obj);
  network.answer(first_video, {AdNews::initialised});
  choose(Kind::viseo_obj, OverlayAction::video);
  frames_until_defeat();
  EXPECT_EQ(network.loads_of(first_video), 4);
  EXPECT_TRUE(network.shows.empty());
}

TEST_F(Offers, TheCountdownWaitsForAVideoAndGoesOnWhenThatFails) {
  for (const bool opens : {false, true}) {
    enter(Room::level3_room);
    set_means(true, 0);
    // The list of shows outlives the battle, so it is emptied for each pass.
    network.shows.clear();
    spawn(Kind::viseo_obj);
    network.answer(first_video, {AdNews::loaded});
    choose(Kind::viseo_obj, OverlayAction::video);
    if (opens) network.answer(first_video, {AdNews::opened});
    step(opens ? 1000 : 359);
    if (opens) network.answer(first_video, {AdNews::closed, AdNews::loaded});
    choose(Kind::viseo_obj, OverlayAction::video);
    EXPECT_EQ(network.shows.size(), 1u);
    // Both passes have 565 of the 600 frames left, though one waited 359 frames and the other
    // 1000: the wait for a video is not taken from the countdown.
    EXPECT_EQ(frames_until_defeat(), 600 - 33 - 2);
  }
}

TEST_F(Offers, AContinueRenewsAllButTheFlares) {
  enter(Room::benhaet_room_2);
  PlayerAircraft& jet = launch_jet();
  // Keeps the full count for the comparison and empties the stock in one go.
  const int bombs = std::exchange(loadout.number_bomb1, 0);
  // An odd number, which a refill could hardly produce by chance.
  loadout.number_flar = 77;
  battle.sokht = 5;
  jet.joon = 0;
  step();
  // Read before the continue, since the new jet must appear at this x.
  const double place_of_loss = battle.last_aircraft_position.x;
  choose(Kind::viseo_obj, OverlayAction::coin);

  const PlayerAircraft* replacement = player_jet(world);
  ASSERT_TRUE(replacement);
  EXPECT_LT(distance(replacement->position, {place_of_loss, 167}), 20);
  EXPECT_EQ(replacement->joon, loadout.joonn);
  EXPECT_EQ(loadout.number_bomb1, bombs);
  EXPECT_EQ(loadout.number_flar, 77);
  EXPECT_EQ(battle.sokht, 100);
  EXPECT_TRUE(battle.hack_danger);
  EXPECT_EQ(ledger(), "revive_continue -500");
  EXPECT_EQ(mode_calls, "c");
  step(100);
  EXPECT_FALSE(battle.hack_danger || battle.inactive());
}

TEST_F(Offers, TheOlderVideoButtonContinuesWithAFixedStockOfFlares) {
  enter(Room::level3_room);
  set_means(true, 0);
  launch_jet().joon = 0;
  step();
  loadout.number_flar = 0;
  const Vec2 beside_the_offers_buttons{1063, 440};
  // The loss has its own offer, and this adds the older one. A continue must remove both, or a
  // countdown left behind could still end in defeat.
  spawn(Kind::viseo_obj1097);
  driver.tap(beside_the_offers_buttons);
  EXPECT_TRUE(network.shows.empty());
  network.answer(first_video, {AdNews::loaded});
  driver.tap(beside_the_offers_buttons);
  EXPECT_EQ(network.shows.size(), 1u);
  network.answer(first_video, {AdNews::rewarded});
  step();
  EXPECT_EQ(world.count(Kind::obj_airplane), 1);
  EXPECT_EQ(loadout.number_flar, 5);
  EXPECT_EQ(mode_calls, "c");
  EXPECT_FALSE(battle.inactive() || world.exists(Kind::viseo_obj) || world.exists(Kind::viseo_obj1097));
}

TEST_F(Offers, WhatFollowsTheLossDependsOnTheBattle) {
  const struct {
    Room room;
    int offers, defeats;
  } cases[]{{Room::level3_room, 1, 0},
            {Room::desghi_room_attack2, 1, 0},
            {Room::desghi_room_attack, 0, 1},
            {Room::benhaet_room_baqdad, 0, 1},
            {Room::level1_room_online, 0, 0}};
  for (const auto& [room, offers, defeats] : cases) {
    // The jet is lost once through damage and once by plain removal, and both must lead to the
    // same outcome. The online room expects neither an offer nor a defeat.
    for (const bool shot_down : {true, false}) {
      SCOPED_TRACE(world.registry.name(room));
      enter(room);
      PlayerAircraft& jet = launch_jet();
      shot_down ? hurt(jet, 1000) : jet.destroy();
      step(200);
      EXPECT_EQ(world.count(Kind::viseo_obj), offers);
      EXPECT_EQ(world.count(Kind::game_over_plan), defeats);
      EXPECT_EQ(mode_calls, defeats ? "l" : "");
    }
  }
}

TEST_F(Offers, ARepairIsChargedOnceAndEndsTheWarningOfEvenTheWeakestJet) {
  PlayerAircraft& jet = launch_jet();
  // A premise of the test: even at full strength this jet has 35 points or fewer, and the warning
  // must still stop after the repair.
  ASSERT_LE(loadout.joonn, 35);
  wallet.coin2 = 30;
  jet.joon = 4;
  step(5);
  EXPECT_FALSE(world.exists(Kind::adss_ccoin1));
  tap_repair(RepairBy::coin);
  EXPECT_EQ(jet.joon, loadout.joonn);
  EXPECT_NEAR(jet.position.y, 167, 10);
  step(40);
  // The second tap finds a repaired jet, so the ledger keeps its single entry and coin2 falls
  // once, from 30 to 5.
  tap_repair(RepairBy::coin);
  EXPECT_EQ(ledger(), "revive_continue -350");
  EXPECT_EQ(wallet.coin2, 5);
  EXPECT_FALSE(game.audio.is_playing("paly_min_minu_music1"_sound));
}

TEST_F(Offers, ARepairLeavesAParkedJetOnTheRunway) {
  driver.open(Room::proving_ground);
  step(30);
  PlayerAircraft& jet = *player_jet(world);
  jet.joon = 4;
  step(2);
  // A repair in flight brings the jet to a height of about 167; a parked one must stay where it
  // is.
  const double parked_y = jet.position.y;
  tap_repair(RepairBy::coin);
  EXPECT_EQ(jet.joon, loadout.joonn);
  EXPECT_NEAR(jet.position.y, parked_y, 5);
}

TEST_F(Offers, ARepairByVideoComesWithTheReward) {
  // One coin short of the repair's price of 350, so the coin button is missing and the video is
  // the one way.
  set_means(true, 349);
  PlayerAircraft& jet = launch_jet();
  jet.joon = 4;
  step(15);
  EXPECT_FALSE(world.exists(Kind::adss_ccoin));
  tap_repair(RepairBy::video);
  EXPECT_TRUE(network.shows.empty());
  network.answer(first_video, {AdNews::loaded});
  tap_repair(RepairBy::video);
  EXPECT_EQ(network.shows.size(), 1u);
  // Showing the video repairs nothing yet; the reward does.
  EXPECT_EQ(jet.joon, 4);
  network.answer(first_video, {AdNews::rewarded});
  step();
  EXPECT_EQ(jet.joon, loadout.joonn);
  EXPECT_EQ(wallet.coin1, 349);
}

TEST_F(Offers, NoRepairIsSoldInAnOperationAnAttackOrADuel) {
  set_means(true, 3000);
  for (const Room room : {Room::benhaet_room_h3, Room::desghi_room_attack, Room::level1_room_online}) {
    enter(room);
    launch_jet().joon = 4;
    step(2);
    // Shows that the jet is damaged enough to matter, so the missing buttons are due to the room
    // and not to its health or the player's means.
    EXPECT_TRUE(world.exists(Kind::bould_effict));
    EXPECT_FALSE(world.exists(Kind::adss_ccoin) || world.exists(Kind::adss_ccoin1));
  }
}

TEST(RepairButtons, NoTouchOnTheLandingButtonBuysARepair) {
  constexpr Vec2 gui{2400, 1080};
  const ControlPlace landing = land_button_place(gui);
  // The landing button reacts beyond its drawn circle, so its box is grown by the extra reach
  // before the two areas are compared.
  const Rect landing_area = landing.box().grown(landing.radius * (ControlPlace::ctl_hit_scale - 1));
  for (const RepairBy way : {RepairBy::coin, RepairBy::video}) {
    EXPECT_FALSE(
        Rect::around(repair_button_centre(way, gui, true), repair_touch_size).overlaps(landing_area));
  }
}

}  // namespace
}  // namespace parvaz
