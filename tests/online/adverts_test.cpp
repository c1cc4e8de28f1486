/*
 * Feeds scripted news from advert networks into the game and checks when videos are requested,
 * when buttons appear and what a finished video pays. The fixture installs the scripted networks
 * in the game and shares its Adverts state with the buttons under test. A test reports news
 * through hear, taps the spot where the button was placed, and then looks at the shows, the coins
 * or the world.
 */
#include "core/menu_state.hpp"
#include "core/wallet.hpp"
#include "engine/platform/device.hpp"
#include "online/adverts/advert_buttons.hpp"
#include "tests/support/game_test.hpp"
#include "tests/support/scripted_adverts.hpp"

namespace parvaz {
namespace {

using enum AdNews;

class AdvertTest : public GameTest {
 protected:
  // Members are initialised before this body runs, so the scripted networks are in place when the
  // device goes online.
  AdvertTest() { game.device.set_online(true); }

  template <class T = Instance>
  T& place(Kind kind) {
    // The spot is given in screen coordinates because taps use them, and is converted for
    // spawning, which needs a place in the room.
    return spawn<T>(kind, world.gui_to_room(button_place));
  }
  void hear(AdSlot slot, std::initializer_list<AdNews> news) {
    networks.answer(slot, news);
    // The frame lets the buttons react to the news before the test looks at them.
    step();
  }
  int coins_gained() { return game.state<Wallet>().coin1 - Wallet{}.coin1; }

  static constexpr Vec2 button_place{600, 400};
  ScriptedAdverts& networks = ScriptedAdverts::install(game);
  Adverts& adverts = game.state<Adverts>();
};

TEST_F(AdvertTest, RequestsGoOutOnceInTwentySeconds) {
  const auto ask_for = [&](int seconds) {
    for (int frame = 0; frame < seconds * frames_per_second; ++frame) {
      adverts.ads_video_request_safe();
      adverts.ads_second_rewarded_safe();
      step();
    }
  };
  // Asking in each frame for 20 seconds yields one load; the second goes out during the 21st
  // second.
  ask_for(20);
  EXPECT_EQ(networks.loads_of(first_video), 1);
  ask_for(1);
  EXPECT_EQ(networks.loads_of(first_video), 2);

  hear(first_video, {loaded});
  hear(second_video, {loaded});
  ask_for(21);
  EXPECT_EQ(networks.loads_of(first_video), 2);
  // A loaded first video stops further requests for it, so its count stays at 2. Requests for the
  // second slot go on even though it is loaded, which makes 3.
  EXPECT_EQ(networks.loads_of(second_video), 3);
}

TEST_F(AdvertTest, AVideoIsReadyOnlyWhileOneIsLoaded) {
  adverts.load(first_video);
  hear(first_video, {initialised, load_failed});
  hear(first_interstitial, {loaded});
  hear(second_video, {loaded});
  // Neither a loaded interstitial nor a loaded second video counts as ready.
  EXPECT_FALSE(adverts.video_ready());

  hear(first_video, {loaded});
  hear(first_interstitial, {load_failed});
  EXPECT_TRUE(adverts.video_ready());
  adverts.show(first_video);
  EXPECT_FALSE(adverts.video_ready());

  hear(first_video, {loaded, show_failed});
  EXPECT_FALSE(adverts.video_ready());
  step(10);
  // One load is the explicit call at the start; the other follows by itself after the failed show.
  EXPECT_EQ(networks.loads_of(first_video), 2);
}

TEST_F(AdvertTest, TheCoinButtonAlternatesNetworksAndEndsAfterFive) {
  const Instance& button = place(Kind::arownd_object);
  hear(first_video, {rewarded});  // of somebody else's video
  EXPECT_FALSE(button.visible);

  const struct {
    AdSlot slot;
    AdNews ending;
    int coins;
  } turns[]{{first_video, closed, 0},      {first_video, show_failed, 0}, {second_video, show_failed, 0},
            {second_video, rewarded, 150}, {first_video, rewarded, 300},  {second_video, rewarded, 450},
            {first_video, rewarded, 600}};
  // A closed video keeps the network for the next turn, a failed first video passes on to the
  // second, and a reward switches to the other one.
  for (const auto& turn : turns) {
    hear(first_video, {loaded});
    step(20);
    driver.tap(button_place);
    // The second tap must not open another advert. The record of shows is emptied each turn, so it
    // has to hold exactly one slot.
    driver.tap(button_place);
    EXPECT_EQ(std::exchange(networks.shows, {}), std::vector{turn.slot});
    // The ending is reported twice but may pay once: the first reward brings 150 coins, not 300.
    hear(turn.slot, {opened, turn.ending, turn.ending, closed});
    EXPECT_EQ(coins_gained(), turn.coins);
  }
  hear(first_video, {loaded});
  EXPECT_FALSE(button.visible);
}

TEST_F(AdvertTest, ABaseButtonNeedsABaseAndANetwork) {
  const Instance& button = place(Kind::ads_edet_cite);
  hear(first_video, {loaded});
  EXPECT_FALSE(button.visible);
  game.state<MenuState>().cite_creat_cite = true;
  game.device.set_online(false);
  step();
  EXPECT_FALSE(button.visible);

  game.device.set_online(true);
  driver.tap(button_place);
  // The tap alone starts nothing; the loading screen waits for the reward.
  EXPECT_FALSE(world.exists(Kind::load_plase));
  hear(first_video, {opened, rewarded, closed});
  EXPECT_TRUE(world.exists(Kind::load_plase));
}

TEST_F(AdvertTest, AnExtraSpinTakesAWholeVideo) {
  auto& button = place<ExtraSpinButton>(Kind::shans_object);
  button.visible = true;
  driver.tap(button_place);
  hear(second_video, {opened, closed});
  EXPECT_FALSE(button.take_spin());

  driver.tap(button_place);
  hear(second_video, {opened, rewarded, closed});
  EXPECT_TRUE(button.take_spin());
  // Taking the spin uses it up, so a second attempt fails.
  EXPECT_FALSE(button.take_spin());
  EXPECT_FALSE(button.visible);
}

}  // namespace
}  // namespace parvaz
