#include "dev/pilot/campaign_run.hpp"

#include <fmt/core.h>

#include <map>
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

constexpr int battles_for_ten_levels = 100;
constexpr int battles_for_every_star_of_ten_levels = 150;
constexpr int tries_in_a_row = 3;  // before it looks for something easier, and comes back richer

struct Wish {
  WeaponKey weapon;
  int level;
};

// In this order, saving up for each. The levels are balanced against this list.
constexpr Wish shopping_list[]{
    {WeaponKey::raket, 3}, {WeaponKey::hdaet, 1}, {WeaponKey::multi, 1}, {WeaponKey::raket, 4},
    {WeaponKey::bomb, 2},  {WeaponKey::raket, 5}, {WeaponKey::tbomb, 1}, {WeaponKey::hdaet, 2},
    {WeaponKey::raket, 6}, {WeaponKey::bomb, 4},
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
    const int per_ten = goal.every_star ? battles_for_every_star_of_ten_levels : battles_for_ten_levels;
    const int most_battles = per_ten * ((last_level + 9) / 10);
    bool on_course = menus.go_to(Room::room4);
    while (on_course && !goal_met(goal, progress) && battles < most_battles) {
      on_course = shop() && fight(next_battle());
    }
    if (!on_course) journal << "lost in the menus\n";
    return report();
  }

 private:
  bool shop() {
    const JetConfig& jet = fleet.jet_get_selected_config();
    for (const auto& [weapon, wanted] : shopping_list) {
      const int& level = fleet[jet].levels[weapon];
      while (level < std::min(wanted, jet.weapons[weapon].max_level)) {
        const int price = jet_weapon_cost(jet.weapons[weapon], level);
        if (price > wallet.coin1) return true;
        if (!menus.buy(weapon)) return false;
        journal << fmt::format("bought {} {} for {}\n", jet.weapons[weapon].meta().name, level, price);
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
