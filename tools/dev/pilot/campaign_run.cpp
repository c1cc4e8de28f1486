#include "dev/pilot/campaign_run.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <optional>
#include <ostream>

#include "core/fleet.hpp"
#include "core/level_locks.hpp"
#include "core/progress.hpp"
#include "core/rooms.hpp"
#include "core/wallet.hpp"
#include "dev/driver.hpp"
#include "dev/pilot/battle_flight.hpp"
#include "dev/pilot/menu_walker.hpp"

namespace parvaz {
namespace {

// What a goal may take: 100 battles for each ten levels to reach the last, 400 at most; and for every star,
// 150 for each ten levels to the fortieth and 225 for each ten after it, 1,500 to the seventy-seventh.
constexpr int battles_for_ten_levels = 100;
constexpr int most_battles_to_reach = 400;
constexpr int battles_for_every_star_of_ten_levels = 150;
constexpr int battles_for_every_star_of_ten_later_levels = 225;
constexpr int later_levels_from = 41;
constexpr int tries_in_a_row = 3;  // before it looks for something easier, and comes back richer

int tens_of_levels(int first, int last) {
  return last < first ? 0 : (last - first) / 10 + 1;
}

int battle_budget(const CampaignGoal& goal) {
  const int last = goal.last_level;
  if (!goal.every_star)
    return std::min(battles_for_ten_levels * tens_of_levels(1, last), most_battles_to_reach);
  return battles_for_every_star_of_ten_levels * tens_of_levels(1, std::min(last, later_levels_from - 1)) +
         battles_for_every_star_of_ten_later_levels * tens_of_levels(later_levels_from, last);
}

// A jet to fly, or one more level of a weapon on the jet that is flown. In this order, saving up for each:
// the levels are balanced against this list.
struct Wish {
  int jet;                          // catalog id
  std::optional<WeaponKey> weapon;  // none: the jet itself, bought if need be, and selected
  int level = 0;
};

constexpr int starter_jet = 0;  // the F-7M
constexpr int heavy_jet = 3;    // the F-4M, for the last chapters

constexpr Wish shopping_list[]{
    {starter_jet, WeaponKey::raket, 3},
    {starter_jet, WeaponKey::hdaet, 1},
    {starter_jet, WeaponKey::multi, 1},
    {starter_jet, WeaponKey::raket, 4},
    {starter_jet, WeaponKey::bomb, 2},
    {starter_jet, WeaponKey::raket, 5},
    {starter_jet, WeaponKey::tbomb, 1},
    {starter_jet, WeaponKey::hdaet, 2},
    {starter_jet, WeaponKey::raket, 6},
    {starter_jet, WeaponKey::bomb, 4},
    // From level 60 on; the rockets first, so that it soon carries as many as the F-7M did.
    {heavy_jet},
    {heavy_jet, WeaponKey::raket, 6},
    {heavy_jet, WeaponKey::bomb, 6},
    // From level 69 on.
    {heavy_jet, WeaponKey::raket, 7},
    {heavy_jet, WeaponKey::bomb, 7},
    {heavy_jet, WeaponKey::hdaet, 3},
    {heavy_jet, WeaponKey::multi, 2},
    {heavy_jet, WeaponKey::raket, 8},
    {heavy_jet, WeaponKey::bomb, 8},
    {heavy_jet, WeaponKey::hdaet, 4},
    {heavy_jet, WeaponKey::tbomb, 2},
};

struct Battle {
  int level;
  int difficulty;

  friend auto operator<=>(const Battle&, const Battle&) = default;
};

class CampaignRun {
 public:
  CampaignRun(Driver& game_driver, CampaignGoal wanted, std::ostream& out)
      : driver(game_driver), goal(wanted), last_level(wanted.last_level), journal(out) {}

  CampaignReport play() {
    const int most_battles = battle_budget(goal);
    bool on_course = menus.go_to(Room::room4);
    while (on_course && !goal_met(goal, progress) && battles < most_battles) {
      on_course = shop() && fight(next_battle());
    }
    if (!on_course) journal << "lost in the menus\n";
    return report();
  }

 private:
  // False if the menus did not do as expected; true when it is done, or saving up.
  bool shop() {
    for (const Wish& wish : shopping_list) {
      const JetConfig& jet = jet_config_or_starter(wish.jet);
      const bool flown = fleet.jet_get_selected_config().id == jet.id;
      if (!wish.weapon) {
        if (flown) continue;
        const bool owned = fleet.jet_is_owned(jet);
        if (!owned && jet.price > wallet.coin1) return true;
        if (!menus.fly_jet(jet)) return false;
        journal << (owned ? fmt::format("flies the {}\n", jet.name_fa)
                          : fmt::format("bought the {} for {}\n", jet.name_fa, jet.price));
        continue;
      }
      if (!flown) continue;  // a jet left behind
      const JetWeapon& weapon = jet.weapons[*wish.weapon];
      const int& level = fleet[jet].levels[weapon.key];
      while (level < std::min(wish.level, weapon.max_level)) {
        const int price = jet_weapon_cost(weapon, level);
        if (price > wallet.coin1) return true;
        if (!menus.buy(weapon.key)) return false;
        journal << fmt::format("bought {} {} for {}\n", weapon.meta().name, level, price);
      }
    }
    return true;
  }

  // The last level as soon as it is open; until then the earliest battle that has a star to give.
  Battle next_battle() {
    const auto rank = [this](Battle battle) {
      return std::tuple{tries[battle] / tries_in_a_row, battle.level != last_level, battle};
    };
    std::optional<Battle> best;
    for (int level = 1; level <= last_level && level_is_unlocked(progress, level); ++level) {
      for (int difficulty = 1; difficulty <= level_diff_count(level); ++difficulty) {
        const Battle battle{level, difficulty};
        if (progress.level(level).stars.on(difficulty) == stars_per_difficulty) continue;
        if (!best || rank(battle) < rank(*best)) best = battle;
      }
    }
    return best.value();
  }

  bool fight(Battle battle) {
    if (!menus.start_level(battle.level, battle.difficulty)) return false;
    ++battles;
    ++tries[battle];
    const BattleReport outcome = fly_battle(driver);
    journal << fmt::format("level {} difficulty {}: {}\n", battle.level, battle.difficulty,
                           outcome.won ? fmt::format("{} stars", outcome.stars) : "lost");
    return menus.go_to(Room::room_chapter_1_levels);
  }

  CampaignReport report() const {
    int reached = 0;
    while (reached < level_count && level_is_completed(progress, reached + 1)) ++reached;
    return {.reached = reached, .stars = progress.sub_score, .battles = battles, .coins = wallet.coin1};
  }

  Driver& driver;
  const CampaignGoal goal;
  const int last_level;
  std::ostream& journal;
  const Progress& progress = driver.game().state<Progress>();
  const Fleet& fleet = driver.game().state<Fleet>();
  const Wallet& wallet = driver.game().state<Wallet>();
  MenuWalker menus{driver};
  std::map<Battle, int> tries;
  int battles = 0;
};

}  // namespace

std::string CampaignReport::json() const {
  return fmt::format(R"({{"reached":{},"stars":{},"battles":{},"coins":{}}})", reached, stars, battles,
                     coins);
}

bool goal_met(const CampaignGoal& goal, const Progress& progress) {
  if (!goal.every_star) return level_is_completed(progress, goal.last_level);
  for (int level = 1; level <= goal.last_level; ++level) {
    if (level_stars_total(progress, level) < level_max_stars(level)) return false;
  }
  return true;
}

CampaignReport play_campaign(Driver& driver, CampaignGoal goal, std::ostream& journal) {
  return CampaignRun{driver, goal, journal}.play();
}

}  // namespace parvaz
