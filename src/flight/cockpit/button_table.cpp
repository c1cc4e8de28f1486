/*
 * Holds the fixed data of the cockpit's buttons: where each one sits, how it looks, what it
 * launches, which stock it draws on and how that refills. The cockpit reads the rows through
 * `button_table`, while `button_row` uses a button's enum value as an index, so the rows must
 * stand in enum order. The function templates give differing ways of firing the one signature that
 * a row's `launch` accepts.
 */
#include "flight/cockpit/button_table.hpp"

#include "battle/player_aircraft.hpp"
#include "core/kinds.hpp"
#include "core/ui/palette.hpp"
#include "engine/game.hpp"
#include "engine/world/world.hpp"
#include "flight/cockpit/button_icons.hpp"
#include "weapons/munitions/launch.hpp"

namespace parvaz {
namespace {

constexpr Color gun_orange = rgb(0xFF9632);
constexpr Color heavy_orange = rgb(0xFF8228);
constexpr Color flare_red = rgb(0xFF6E3C);

// Each pair of arguments makes a separate plain function, which is what a row's function pointer
// needs, as it can carry no data of its own. It reports success every time, so whether a round is
// left has to be settled before the call.
template <Kind Munition, int Count = 1>
bool launch(Game& game, const PlayerAircraft& aircraft) {
  // All of them start at the aircraft's position and depth. The flare's row asks for two, so one
  // shot there puts out a pair.
  for (int i = 0; i < Count; ++i) game.world.spawn(Munition, aircraft.position, {.depth = aircraft.depth});
  return true;
}

// Fits a firing function whose result is not looked at into a row: the shot counts as sent
// whatever happened inside. `drop_bomb` and `fire_rocket` stand in their rows without it, so their
// own answer reaches the caller.
template <auto Fire>
bool never_failing(Game& game, const PlayerAircraft& aircraft) {
  Fire(game, aircraft);
  return true;
}

using enum CockpitButton;

// clang-format off
constexpr std::array<ButtonRow, cockpit_button_count> rows{{
  {.id = gun, .key = Control::gun, .from_right = 302, .y = 990, .radius = 72,
   .accent = gun_orange, .icon = ctl_ic_gun,
   .launch = launch<Kind::ter_air>, .stock = &Loadout::number_terbar,
   .reload = Reload{.per = ctl_tab_t, .always = true, .endless_factor = 2},
   .reserve = 2, .needs_y = false, .sfx = false, .on_helicopter = true},
  {.id = bomb, .key = Control::bomb, .from_right = 110, .y = 796, .radius = 72,
   .accent = Palette::amber, .icon = ctl_ic_bomb,
   .launch = drop_bomb, .stock = &Loadout::number_bomb1,
   .reload = Reload{.first = ctl_tab_a, .per = for_every_jet(45)}, .on_helicopter = true},
  {.id = rocket, .key = Control::rocket, .from_right = 112, .y = 975, .radius = 86,
   .accent = Palette::blue, .icon = ctl_ic_rocket,
   .launch = fire_rocket, .stock = &Loadout::number_racket1,
   .reload = Reload{.first = ctl_tab_a, .per = for_every_jet(60)}, .on_helicopter = true},
  {.id = cluster, .key = Control::cluster, .from_right = 462, .y = 1006, .radius = 56,
   .accent = Palette::amber, .icon = ctl_ic_cluster,
   .launch = launch<Kind::bomb_khoshe>, .stock = &Loadout::bomb_khosh,
   .reload = Reload{.first = ctl_tab_c, .per = ctl_tab_d, .always = true}, .heavy = true},
  {.id = winged, .key = Control::winged, .from_right = 590, .y = 1006, .radius = 56,
   .accent = Palette::amber, .icon = ctl_ic_winged,
   .launch = launch<Kind::Gbomb>, .stock = &Loadout::number_gbomb,
   .reload = Reload{.first = ctl_tab_j, .per = ctl_tab_j, .always = true}},
  {.id = timed, .key = Control::timed, .from_right = 718, .y = 1006, .radius = 56,
   .accent = Palette::amber, .icon = ctl_ic_timed,
   .launch = launch<Kind::tbomb_obj>, .stock = &Loadout::number_tbomb,
   .reload = Reload{.first = ctl_tab_g, .per = ctl_tab_g, .always = true}},
  {.id = b1500, .key = Control::b1500, .from_right = 462, .y = 862, .radius = 56,
   .accent = heavy_orange, .icon = ctl_ic_b1500,
   .label = "1500", .launch = launch<Kind::big_bomb>, .issued = ctl_b1500_tab,
   .reload = Reload{.first = ctl_tab_b, .per = ctl_tab_b}, .heavy = true},
  {.id = father, .key = Control::father, .from_right = 590, .y = 862, .radius = 56,
   .accent = heavy_orange, .icon = ctl_ic_father,
   .launch = launch<Kind::big_bomb1>, .stock = &Loadout::bomb_fader, .issued = ctl_father_tab,
   .lock_frames = 420, .heavy = true, .sfx = false},
  {.id = homing, .key = Control::homing, .from_right = 70, .y = 646, .radius = 54,
   .accent = Palette::blue, .icon = ctl_ic_homing,
   .launch = never_failing<fire_guided_missile>, .stock = &Loadout::number_hdraket,
   .reload = Reload{.first = ctl_tab_e, .per = ctl_tab_f, .always = true},
   .lock_frames = 300, .spent_by_shot = false, .on_helicopter = true},
  {.id = multi, .key = Control::multi, .from_right = 70, .y = 496, .radius = 54,
   .accent = Palette::blue, .icon = ctl_ic_multi,
   .launch = never_failing<fire_salvo>, .stock = &Loadout::number_multi},
  {.id = rain, .key = Control::rain, .from_right = 70, .y = 372, .radius = 54,
   .accent = Palette::blue, .icon = ctl_ic_rain,
   .launch = launch<Kind::fire_r6ain_obj>, .stock = &Loadout::number_fire,
   .reload = Reload{.first = ctl_tab_i, .per = ctl_tab_i, .always = true}},
  {.id = flare, .key = Control::flare, .from_right = 70, .y = 248, .radius = 54,
   .accent = flare_red, .icon = ctl_ic_flare,
   .launch = launch<Kind::palse_obj, 2>, .stock = &Loadout::number_flar, .issued = ctl_flar_n,
   .reload = Reload{.first = ctl_tab_a, .per = for_every_jet(60)}, .needs_y = false, .on_helicopter = true},
  {.id = turbo, .key = Control::turbo, .from_right = 300, .y = 818, .radius = 56,
   .accent = Palette::green, .icon = ctl_ic_turbo,
   .needs_y = false},
}};
// clang-format on

static_assert(std::is_sorted(rows.begin(), rows.end(), [](auto& a, auto& b) { return a.id < b.id; }));

}  // namespace

// The order is checked at compile time. A forgotten row is caught too: the array's last element
// would then be blank, with the id `gun`, and break the order. The turbo's row has neither
// launcher nor stock, so code that walks the table must treat that button apart.
std::span<const ButtonRow, cockpit_button_count> button_table() {
  return rows;
}

}  // namespace parvaz
