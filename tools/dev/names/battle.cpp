/*
 * Binds the fields of a battle, the jet's loadout, the kill counters and the extras of a sortie to
 * names of their own. A write from a script lands directly in the live object, without any saving
 * or checking of the game's rules. Values that a method works out are registered with a reader
 * alone.
 */
#include "battle/battle_state.hpp"
#include "battle/kills.hpp"
#include "battle/loadout.hpp"
#include "battle/sortie_file.hpp"
#include "dev/named_state.hpp"
#include "engine/game.hpp"

namespace parvaz {
namespace {

void name_battle(NamedState& names, BattleState& battle) {
  // Calculated by a method, so there is no field to write and the name is read-only.
  names.add_number("inactive", [&battle] { return battle.inactive(); });
  names.add("no_anim", battle.no_anim);
  names.add("score_anime", battle.score_anime);
  names.add("hack_danger", battle.hack_danger);
  names.add("tekup", battle.tekup);
  names.add("invent_view", battle.invent_view);
  names.add("sokht", battle.sokht);
  names.add("number_tikup", battle.number_tikup);
  names.add("speed_p_h", battle.speed_p_h);
  names.add("hilecopter_truee", battle.hilecopter_truee);
  names.add("speed_p_h_speed", battle.speed_p_h_speed);
  names.add("frod", battle.frod);
  names.add("win_star", battle.win_star);
  names.add("padash_gameover", battle.padash_gameover);
  names.add("anime_number_red", battle.anime_number_red);
  names.add("anim_draw2", battle.anim_draw2);
  names.add("anim_timer_over", battle.anim_timer_over);
  names.add("anime_number_red", battle.anime_number_red);
}

void name_loadout(NamedState& names, Loadout& loadout) {
  // Read-only as well; scripts have to change the fields that can be set.
  names.add_number("number_missile_c", [&loadout] { return loadout.number_missile_c(); });
  names.add("speed_p", loadout.speed_p);
  names.add("joonn", loadout.joonn);
  names.add("radar_lvl", loadout.radar_lvl);
  names.add("number_terbar", loadout.number_terbar);
  names.add("number_bomb1", loadout.number_bomb1);
  names.add("number_racket1", loadout.number_racket1);
  names.add("number_hdraket", loadout.number_hdraket);
  names.add("bomb_khosh", loadout.bomb_khosh);
  names.add("number_multi", loadout.number_multi);
  names.add("number_gbomb", loadout.number_gbomb);
  names.add("number_tbomb", loadout.number_tbomb);
  names.add("number_fire", loadout.number_fire);
  names.add("number_flar", loadout.number_flar);
  names.add("bomb_fader", loadout.bomb_fader);
}

// Names and rows are matched by position alone: index 2 makes `a_truck_des` show
// `log.rows[2].kills`. A change to the order of the rows must be repeated here, or the names would
// silently show other counters.
void name_kills(NamedState& names, KillLog& log) {
  constexpr std::array<const char*, kill_counter_count> counters{
      "a_tank_des",      "a_car_des",   "a_truck_des", "a_air_des",
      "a_us_missle_des", "a_human_des", "a_shipe_des", "a_helecop_des"};
  // Each entry keeps a reference to its row's count, so the rows must stay where they are in
  // memory.
  for (std::size_t i = 0; i < counters.size(); ++i) names.add(counters[i], log.rows[i].kills);
}

}  // namespace

// The state objects are fetched once, at registration, and every later read and write goes to
// those same objects.
void name_battle_state(NamedState& names) {
  name_battle(names, names.game.state<BattleState>());
  name_loadout(names, names.game.state<Loadout>());
  name_kills(names, names.game.state<KillLog>());
  SortieExtras& extras = names.game.state<SortieExtras>();
  names.add("number_bobm_temp", extras.number_bobm_temp);
  names.add("number_rackt_temp", extras.number_rackt_temp);
  names.add("number_hdraket_temp", extras.number_hdraket_temp);
  names.add("number_bobm_kh_temp", extras.number_bobm_kh_temp);
}

}  // namespace parvaz
