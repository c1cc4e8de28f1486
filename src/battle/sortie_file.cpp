/*
 * Writes the sortie's stocks to `sortie_file` as one record, built afresh from the shared loadout
 * and extras, neither of which it changes.
 */
#include "battle/sortie_file.hpp"

#include "battle/loadout.hpp"
#include "engine/game.hpp"
#include "engine/storage/save_store.hpp"

namespace parvaz {

// Bombs, rockets, guided missiles and cluster bombs are stored as the sum of the loadout and the
// extras: 4 bombs and 2 extra give 6 under `Damage2`. Gun rounds, speed and health come from the
// loadout alone.
void save_sortie_loadout(Game& game, int jet_index) {
  const Loadout& loadout = game.state<Loadout>();
  const SortieExtras& extras = game.state<SortieExtras>();
  game.saves.write(sortie_file, SaveRecord{}
                                    .set("Damage0", jet_index)
                                    .set("Damage1", loadout.speed_p)
                                    .set("Damage2", loadout.number_bomb1 + extras.number_bobm_temp)
                                    .set("Damage3", loadout.number_racket1 + extras.number_rackt_temp)
                                    .set("Damage4", loadout.number_terbar)
                                    .set("Damage5", loadout.number_hdraket + extras.number_hdraket_temp)
                                    .set("Damage6", loadout.bomb_khosh + extras.number_bobm_kh_temp)
                                    .set("joon", loadout.joonn)
                                    .set("Targets", "Buildings"));
}

}  // namespace parvaz
