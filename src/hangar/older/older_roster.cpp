/*
 * Keeps the aircraft table and answers questions about a row: its neighbours, ownership, price,
 * stocks and whether it is the current choice. A row with a twin takes those answers from the
 * fleet and the catalog; a row without one uses its own columns and a flag in the shared
 * `OlderHangar` state. Those flags are filled by `load_older_hangar`, which choosing, buying and
 * selecting call first. Buying and selecting then write the choice back to the fleet and save it.
 */
#include "hangar/older/older_roster.hpp"

#include <algorithm>
#include <string>

#include "core/fleet.hpp"
#include "core/kinds.hpp"
#include "engine/game.hpp"
#include "engine/storage/save_store.hpp"
#include "hangar/purchases.hpp"

namespace parvaz {
namespace {

// clang-format off
constexpr OlderJet roster[]{
    {0, Kind::buy_obj_kadr_f5, "F-5", "f5_m_ui_sp1"_sprite, 1, 0, "457_q2.dat", "Damage_su_f5"},
    {1, Kind::buy_obj_kadr_f4, "F-4 Phantom", "f4_m_ui_sp1"_sprite, 3, 10000, "457_q6.dat", "Damage_su_f4"},
    {2, Kind::buy_obj_kadr_migf1, "Mirage F1", "miraj_m_ui_sp1"_sprite, {}, 14000, "457_q7.dat", "Damage_meraj",
     {.bombs = 2, .rockets = 3, .gun = 60, .guided = 1, .cluster = 1, .health = 30, .speed = 6}},
    {3, Kind::buy_obj_kadr_mig_29, "MiG-29", "mig29_m_ui_sp1"_sprite, 5, 20000, "457_qmig.dat", "Damage_su_mig29"},
    {4, Kind::buy_obj_kadr_su_22, "Su-24", "su24_ui_sp1"_sprite, {}, 25000, "457_qsu24.dat", "Damage_su_24",
     {.bombs = 4, .rockets = 3, .gun = 50, .guided = 1, .cluster = 2, .health = 38, .speed = 6}},
    {5, Kind::buy_obj_kadr_f14, "F-14 Tomcat", "f14_ui_sp1"_sprite, 6, 30000, "457_qf14.dat", "Damage_su_2f14"},
    {6, Kind::buy_obj_kadr_a10, "A-10 Thunderbolt", "a10_ui_sp1"_sprite, {}, 35000, "457_qfa10.dat", "Damage_su_24",
     {.bombs = 3, .rockets = 6, .gun = 120, .guided = 2, .cluster = 2, .health = 50, .speed = 5}},
    {7, Kind::buy_obj_kadr_f16, "F-16 Falcon", "f16_ui_sp1"_sprite, 8, 40000, "457_qf16.dat", "Damage_su_24"},
    {8, Kind::buy_obj_kadr_gh, "F-313", "pakafa57_ui_sp"_sprite, {}, 45000, "457_qf313.dat", "Damage_su_24",
     {.bombs = 2, .rockets = 4, .gun = 80, .guided = 3, .cluster = 1, .health = 40, .speed = 8}},
    {-1, Kind::buy_obj_kadr_s57, "F-35 Lightning", "f35_ui_sp"_sprite, {}, 75000, "457_qfpakfa.dat", "Damage_su_24",
     {.bombs = 3, .rockets = 4, .gun = 100, .guided = 4, .cluster = 2, .health = 45, .speed = 9}, true},
    {9, Kind::buy_obj_kadr_kobra, "AH-1 Cobra", "cobra_sp_ui"_sprite, {}, 12000, "457_qfkobra.dat", "Damage_su_24",
     {.bombs = 0, .rockets = 8, .gun = 150, .guided = 2, .health = 35, .speed = 5}, false, false},
    {10, Kind::buy_obj_kadr_mil24, "Mil Mi-24", "mig24_sp_ui"_sprite, {}, 20000, "457_qfmil24.dat", "Damage_su_24",
     {.bombs = 2, .rockets = 10, .gun = 160, .guided = 2, .health = 60, .speed = 4}, true, false},
};
// clang-format on

std::size_t index_of(const OlderJet& jet) {
  // Pointer distance from the table's start, so the reference must be to a row of `roster` itself;
  // a copied `OlderJet` would give a meaningless index. The position is not the id: the Cobra has
  // id 9 but stands at index 10, because the F-35 with id -1 comes before it.
  return static_cast<std::size_t>(&jet - std::begin(roster));
}

bool& own_flag(Game& game, const OlderJet& jet) {
  // Ids start at -1, so id -1 uses slot 0 and id 10 uses slot 11, the last of twelve. A new id
  // outside that range would index past the array.
  return game.state<OlderHangar>().owned[static_cast<std::size_t>(jet.id - first_older_id)];
}

// The older per-jet file: the stocks under the keys that older versions read, and the ownership.
void save_jet_file(Game& game, const OlderJet& jet) {
  // The one caller is `older_buy`, after the catalog purchase has gone through, so these are the
  // twin's levels in the fleet.
  const OlderStocks stocks = older_stocks(game, jet);
  game.saves.write(jet.file, SaveRecord{}
                                 .set("Damage0", stocks.bombs)
                                 .set("Damage1", stocks.speed)
                                 .set("Damage2", stocks.bombs)
                                 .set("Damage3", stocks.rockets)
                                 .set("Damage4", stocks.gun)
                                 .set("Damage5", stocks.guided)
                                 .set("Damage6", jet.cluster_bombs ? stocks.cluster : 0)
                                 .set("joon", stocks.health)
                                 .set(jet.owned_key, 1)
                                 .set("Damage1_star", 3)
                                 .set("Targets", "Buildings"));
}

}  // namespace

std::span<const OlderJet> older_roster() {
  return roster;
}

const OlderJet* older_jet(int id) {
  // Searched by id, since table order differs from id order; an unknown id gives null.
  const auto found = std::ranges::find(roster, id, &OlderJet::id);
  return found == std::end(roster) ? nullptr : &*found;
}

const OlderJet& older_next(const OlderJet& jet) {
  // From the last row, (11 + 1) % 12 comes back to 0.
  return roster[(index_of(jet) + 1) % std::size(roster)];
}

const OlderJet& older_previous(const OlderJet& jet) {
  // The table's size is added before the 1 is taken away because the index is unsigned: from row 0
  // this is (0 + 12 - 1) % 12 = 11, with no step below zero.
  return roster[(index_of(jet) + std::size(roster) - 1) % std::size(roster)];
}

const JetConfig* older_twin(const OlderJet& jet) {
  // Null has two causes: the row names no twin, or the catalog has no jet of that number. Callers
  // then fall back on the row's own columns.
  return jet.twin ? jet_find_config(*jet.twin) : nullptr;
}

void load_older_hangar(Game& game) {
  auto& hangar = game.state<OlderHangar>();
  if (hangar.loaded) return;
  hangar.loaded = true;
  for (const OlderJet& jet : roster) {
    // A twin's flag stays false here, as its ownership is read from the fleet.
    if (jet.twin) continue;
    const auto stored = game.saves.read(jet.file);
    // A missing file, or any stored value but 1, counts as not owned.
    own_flag(game, jet) = stored && stored->whole(jet.owned_key) == 1;
  }
}

// Does not load by itself: for a row without a twin the answer is false until `load_older_hangar`
// has run.
bool older_is_owned(Game& game, const OlderJet& jet) {
  if (const JetConfig* twin = older_twin(jet)) return game.state<Fleet>().jet_is_owned(*twin);
  return own_flag(game, jet);
}

bool older_for_sale(const OlderJet& jet) {
  return older_twin(jet) != nullptr;
}

int older_price(const OlderJet& jet) {
  const JetConfig* twin = older_twin(jet);
  return twin ? twin->price : jet.price;
}

OlderStocks older_stocks(Game& game, const OlderJet& jet) {
  const JetConfig* twin = older_twin(jet);
  if (!twin) return jet.stocks;
  // The fleet's upgrade levels serve directly as the amounts carried, so an upgrade in the catalog
  // shows here at once.
  const PerWeapon<int>& levels = game.state<Fleet>()[*twin].levels;
  return {.bombs = levels[WeaponKey::bomb],
          .rockets = levels[WeaponKey::raket],
          .gun = levels[WeaponKey::terbar],
          .guided = levels[WeaponKey::hdaet],
          .cluster = levels[WeaponKey::khosh],
          .health = levels[WeaponKey::joon],
          .speed = static_cast<double>(levels[WeaponKey::speed])};
}

std::optional<int> older_selected_id(Game& game) {
  load_older_hangar(game);
  const int flying = game.state<Fleet>().air_select;
  if (const auto choice = game.state<Fleet>().older_select) {
    const OlderJet* chosen = older_jet(*choice);
    // A choice without a twin holds while it is owned, whatever flies. A twin must also match the
    // flying jet: with choice 3 (MiG-29, twin 5) and jet 6 flying, the choice is passed over and
    // the search below returns 5, the F-14's id.
    if (chosen && older_is_owned(game, *chosen) && (!chosen->twin || chosen->twin == flying)) return *choice;
  }
  // Rows without a twin hold an empty optional, which equals no jet number, so they cannot match.
  const auto twin = std::ranges::find(roster, std::optional{flying}, &OlderJet::twin);
  if (twin != std::end(roster)) return twin->id;
  return std::nullopt;
}

const OlderJet& older_opening_jet(Game& game) {
  const auto selected = older_selected_id(game);
  // The lookup needs no null check, because `older_selected_id` returns only ids found in the
  // roster.
  return selected ? *older_jet(*selected) : roster[0];
}

bool older_selects_helicopter(Game& game) {
  return older_id_is_helicopter(older_selected_id(game));
}

bool older_buy(Game& game, const OlderJet& jet) {
  load_older_hangar(game);
  const JetConfig* twin = older_twin(jet);
  // `jet_buy` comes last since it spends the coins; if it refuses, neither the aircraft's file nor
  // the choice changes.
  if (!twin || older_is_owned(game, jet) || !jet_buy(game, *twin)) return false;
  save_jet_file(game, jet);
  game.state<Fleet>().older_select = jet.id;
  save_older_select(game);
  return true;
}

void older_select(Game& game, const OlderJet& jet) {
  load_older_hangar(game);
  if (!older_is_owned(game, jet)) return;
  if (jet.twin) {
    // Without this the new choice would disagree with the flying jet and `older_selected_id` would
    // pass it over. The F-16's card, id 7, sets `air_select` to 8 and `older_select` to 7.
    game.state<Fleet>().air_select = *jet.twin;
    save_selected_jet(game);
  }
  game.state<Fleet>().older_select = jet.id;
  save_older_select(game);
}

}  // namespace parvaz
