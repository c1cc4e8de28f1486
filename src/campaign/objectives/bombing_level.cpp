#include "campaign/objectives/bombing_level.hpp"

#include <array>

#include "battle/battle_state.hpp"
#include "battle/loadout.hpp"
#include "core/kinds.hpp"
#include "engine/game.hpp"
#include "engine/world/world.hpp"
#include "flight/cockpit/cockpit.hpp"
#include "ground/common/spread.hpp"

namespace parvaz {
namespace {

constexpr int settle_frames = 10;  // the aircraft's own loadout is in place by then
constexpr int first_unit = 10;
constexpr Spread unit_gaps{30, 90};      // frames
constexpr int sends_while_at_most = 25;  // counted targets

// Pixels: they come in at the west end, a little above the ground so that they settle onto it.
constexpr double west_from = -95;
constexpr double west_to = 1184;
constexpr double drop_y = 1127;

// With equal chances, so the rifleman comes twice as often.
constexpr std::array<Kind, 13> units{
    Kind::irag_soljer1,   Kind::irag_soljer1,  Kind::car1_mr_obj,    Kind::tank_mr_obj2, Kind::tank_mr_obj21,
    Kind::toyou_ob_obj,   Kind::toyou_ob_obj1, Kind::toyou_ob_obj11, Kind::car1_mr_obj1, Kind::car1_mr_obj11,
    Kind::car1_mr_obj111, Kind::tank_t_mr_obj, Kind::tank_t_mr_obj1};

}  // namespace

BombingLevel::BombingLevel(const Spawn& spawn) : Instance(spawn) {
  visible = false;
  cutting.start(settle_frames);
  spawner.start(first_unit);
}

void BombingLevel::cut_loadout() {
  Loadout& loadout = game.state<Loadout>();
  loadout.number_bomb1 = bombs;
  loadout.bomb_fader = loadout.number_flar = loadout.number_racket1 = loadout.number_terbar = 0;
  loadout.number_hdraket = loadout.bomb_khosh = 0;
  if (auto* cockpit = world.first<Cockpit>(Kind::control_hud)) cockpit->empty(CockpitButton::b1500);
}

void BombingLevel::send_unit() {
  spawner.start(unit_gaps.draw_whole(random));
  if (inactive(game) || battle_state(game).no_anim > sends_while_at_most || num >= most_units) return;
  const Kind unit = units[static_cast<std::size_t>(random.whole(0, static_cast<int>(units.size()) - 1))];
  world.spawn(unit, {random.real(west_from, west_to), drop_y});
  ++num;
}

}  // namespace parvaz
