#include "server/actions/base_bots.hpp"

#include "core/base_rules.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace parvaz {
namespace {

struct BasePart {
  std::string_view kind;
  double scale = 1;
  double half_width = 0;  // of its drawing at scale 1, which is also its outline's
};

constexpr double drop_height = 1330;  // above the editor's ground, onto which the pieces fall
constexpr double first_x = 6400;      // the gas tank's; the rest of the base lies west of it
// The main buildings push one another apart where they overlap, in the editor as in battle, so a stored base
// has them side by side; these are the gaps between their outlines.
constexpr double within_group = 6;
constexpr double between_groups = 500;
constexpr int group_size = 5;  // buildings after the gas tank in a row, before the next gap

constexpr BasePart gas_tank{"M_1", 1.5, 60};
constexpr BasePart buildings[] = {{"M_5", 1, 78},    {"M_2", 1.6, 52}, {"M_6", 1, 76},   {"M_8", 1.5, 62},
                                  {"M_10", 1.5, 84}, {"M_9", 1.5, 66}, {"M_7", 1.5, 56}, {"M_4", 1.5, 88},
                                  {"M_3", 1.6, 104}, {"M_2", 1.6, 52}, {"M_5", 1, 78},   {"M_6", 1, 76}};

// What a base of each strength adds to its defence, in order. The long-range launcher is left to the
// players' own bases: its missile cannot be shaken off, and it fires across the whole room.
constexpr BasePart defences[] = {{"B_10"},      {"B_4"},  {"B_7"}, {"B_6", 1.5},
                                 {"B_11", 1.3}, {"B_12"}, {"B_8"}, {"B_13"}};

// The launchers stand among the buildings they guard, between two neighbours of a row, the long-range one
// first; they push nothing, and nothing pushes them.
bool stands_among_buildings(const BasePart& part) {
  return part.kind == "B_3" || part.kind == "B_10";
}

struct Bot {
  std::string_view name;
  int avatar;
  int jet;
};
constexpr std::array<Bot, 8> bots{{{"سرباز صفر", 1, 0},
                                   {"شاهین کویر", 2, 1},
                                   {"عقاب زاگرس", 3, 2},
                                   {"پلنگ البرز", 4, 3},
                                   {"طوفان جنوب", 5, 5},
                                   {"تندر خلیج", 6, 7},
                                   {"صاعقه شرق", 7, 9},
                                   {"سیمرغ", 8, 12}}};

struct BotBase {
  std::string city_info;
  int level = 0;  // by the editor's rules, as a player's base
};

void add(BotBase& base, const BasePart& part, double x) {
  base.city_info += fmt::format("{}:{}:{}:{}:*", part.kind, std::round(x), drop_height, part.scale);
}

// Strength 1 holds a gas tank and four buildings, the fewest that a base may have; each further strength one
// more building and one more defence. The gas tank's row stands east, where an attacker coming from the open
// room meets it first; the further rows and the other defences stand west of it.
BotBase bot_base(int strength) {
  BotBase base;
  double x = first_x;
  add(base, gas_tank, x);
  std::vector<double> gaps;  // the middles between neighbours of a row, from the east
  double last_half_width = gas_tank.half_width * gas_tank.scale;
  const int building_count = 3 + strength;
  for (int index = 0; index < building_count; ++index) {
    const BasePart& building = buildings[static_cast<std::size_t>(index) % std::size(buildings)];
    const double half_width = building.half_width * building.scale;
    const bool next_row = (index + 1) % group_size == 0;
    const double last_x = x;
    x -= last_half_width + half_width + (next_row ? between_groups : within_group);
    if (!next_row) gaps.push_back((last_x + x) / 2);
    add(base, building, x);
    last_half_width = half_width;
  }
  x -= between_groups;
  const int defence_count = std::min(strength - 1, static_cast<int>(std::size(defences)));
  std::vector<const BasePart*> among;
  for (int index = 0; index < defence_count; ++index) {
    const BasePart& defence = defences[static_cast<std::size_t>(index)];
    if (stands_among_buildings(defence)) {
      among.insert(defence.kind == "B_3" ? among.begin() : among.end(), &defence);
      continue;
    }
    add(base, defence, x);
    x -= 300;
  }
  for (std::size_t index = 0; index < among.size() && 2 * index < gaps.size(); ++index) {
    add(base, *among[index], gaps[2 * index]);
  }
  add(base, {"T_10", 1.2}, first_x + 200);
  base.level = base_worth(read_base_layout(base.city_info).records).level;
  return base;
}

}  // namespace

void keep_base_bots(Database& db) {
  db.run_script(
      "CREATE TABLE IF NOT EXISTS base_bots ("
      " id INTEGER PRIMARY KEY, name TEXT NOT NULL COLLATE NOCASE, avatar_id INTEGER NOT NULL,"
      " city_info TEXT NOT NULL, level_city INTEGER NOT NULL, defense_medal INTEGER NOT NULL,"
      " courage_medal INTEGER NOT NULL, stars INTEGER NOT NULL, jet_id INTEGER NOT NULL)");
  for (std::size_t index = 0; index < bots.size(); ++index) {
    const int strength = static_cast<int>(index) + 1;
    const BotBase base = bot_base(strength);
    db.run("INSERT OR REPLACE INTO base_bots VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
           static_cast<std::int64_t>(strength), std::string(bots[index].name),
           static_cast<std::int64_t>(bots[index].avatar), base.city_info,
           static_cast<std::int64_t>(base.level), static_cast<std::int64_t>(10 * (strength - 1)),
           static_cast<std::int64_t>(5 * (strength - 1)), static_cast<std::int64_t>(strength * 80),
           static_cast<std::int64_t>(bots[index].jet));
  }
}

}  // namespace parvaz
