/*
 * Checks the shared battle state that instances and rewards change: the target count, the freeze
 * on play, the payout for a kill, the jet's loadout and the installed battle mode. The first two
 * are held through small members of an instance, so the tests end that instance in different ways
 * and look at what is left in the state.
 */
#include "battle/battle_mode.hpp"
#include "battle/battle_state.hpp"
#include "battle/kills.hpp"
#include "battle/loadout.hpp"
#include "core/fleet.hpp"
#include "core/wallet.hpp"
#include "online/coin_ledger.hpp"
#include "tests/support/game_test.hpp"

namespace parvaz {
namespace {

// Both members are built with the instance they belong to, so what they hold can be given back
// when it goes.
struct Holder : Instance {
  using Instance::Instance;
  TargetToken token{*this};
  Freeze freeze{*this};
};

struct Battle : GameTest {
  Holder& holder() { return world.create<Holder>(Kind::box1, {}); }
  BattleState& battle = battle_state(game);
};

TEST_F(Battle, TheTargetCountBalancesHoweverATargetGoes) {
  // Each way must give the count back exactly once, including an early give_back and a repeated
  // destroy.
  const std::function<void(Holder&)> removals[] = {
      [](Holder& target) { target.destroy(); },
      [](Holder& target) { target.discard(); },
      [](Holder& target) { target.token.give_back(), target.destroy(); },
      [](Holder& target) { target.suspend(), target.destroy(), target.destroy(); },
      [this](Holder&) { open_empty_room(); },
  };
  for (const auto& remove : removals) {
    Holder& target = holder();
    target.token.take();
    // A second take on the same token adds nothing, so the count is 1.
    target.token.take();
    EXPECT_EQ(battle.no_anim, 1);
    remove(target);
    EXPECT_EQ(battle.no_anim, 0);
  }

  Holder& died_uncounted = holder();
  died_uncounted.destroy();
  // A token taken after its owner's end must not count, as nothing would give it back.
  died_uncounted.token.take();
  EXPECT_EQ(battle.no_anim, 0);
}

TEST_F(Battle, PlayStaysFrozenUntilTheLastHolderLetsGo) {
  Holder& glide_bomb = holder();
  Holder& offer = holder();
  glide_bomb.freeze.hold();
  offer.freeze.hold();
  glide_bomb.freeze.release();
  // This holder has already let go; a second release here would wrongly cancel the hold of the
  // offer.
  glide_bomb.destroy();
  EXPECT_TRUE(inactive(game));
  offer.destroy();
  EXPECT_FALSE(inactive(game));
}

TEST_F(Battle, AKillPaysIntoThePurseUnlessRewardsAreWithheld) {
  const int before = game.state<Wallet>().coin1;
  const KillReward tank{.score = 10, .counter = KillCounter::a_tank_des, .coins = 30};
  enemy_reward(game, tank);
  battle.hack_danger = true;
  // The same kill with rewards withheld adds no coins, score or kill, so the totals below are
  // those of one kill.
  enemy_reward(game, tank);

  EXPECT_EQ(game.state<Wallet>().coin1, before + 30);
  EXPECT_EQ(game.state<CoinLedger>().coin_battle_pending, 30);
  EXPECT_EQ(battle.score_anime, 10);
  EXPECT_EQ(game.state<KillLog>()[KillCounter::a_tank_des].kills, 1);
}

TEST_F(Battle, AnUnknownSelectionFliesTheStarterWithItsStoredLevels) {
  Fleet& fleet = game.state<Fleet>();
  // No jet has this id; the call falls back to jet 0 and also corrects the stored selection.
  fleet.air_select = -1;
  fleet.jets[0].levels[WeaponKey::bomb] = 7;
  EXPECT_EQ(jet_apply_selected_loadout(game).id, 0);
  EXPECT_EQ(fleet.air_select, 0);
  EXPECT_EQ(game.state<Loadout>().number_bomb1, 7);
}

TEST_F(Battle, AnInstalledModeServesOnlyTheRoomsOfItsType) {
  struct Pressing : BattleMode {
    double endless_timer(Game&) const override { return 1; }
  };
  install_battle_mode(game, BattleType::endless, std::make_unique<Pressing>());
  // The mode is installed, but this room is not of its type, so the default's 0 is returned.
  EXPECT_EQ(battle_mode(game).endless_timer(game), 0);
  open_empty_room(Room::benhaet_room_6);
  EXPECT_EQ(battle_mode(game).endless_timer(game), 1);
}

}  // namespace
}  // namespace parvaz
