/*
 * Gathers what the screens that close or interrupt a battle share: reading the battle's rules to
 * choose what to show, stopping its sounds, and leaving for another room. Suspension takes
 * instances out of play for as long as its owner exists and resumes them through a removal hook.
 * Rooms that cannot be opened are replaced by the main menu.
 */
#include "mission/battle_end.hpp"

#include "battle/battle_mode.hpp"
#include "battle/battle_state.hpp"
#include "core/kinds.hpp"
#include "core/menu_state.hpp"
#include "engine/audio/audio.hpp"
#include "engine/game.hpp"
#include "engine/gfx/sprite_catalog.hpp"
#include "engine/world/world.hpp"

namespace parvaz {
namespace {

constexpr Kind projectiles[]{Kind::bomb,
                             Kind::ter_air,
                             Kind::khoshee_bomb_part,
                             Kind::racket_obj,
                             Kind::racket_hdaet_obj,
                             Kind::ter1,
                             Kind::character_ract_obj,
                             Kind::tank_top_ter,
                             Kind::zed_have_obj,
                             Kind::tank_raket2_ter_obj};

constexpr SoundName battle_sounds[]{"drup_bobm_sound"_sound, "man_war_sound"_sound, "playe_room_music"_sound,
                                    "jet_fly_sound"_sound};

Room level_list(Game& game) {
  const std::optional<Room> came_from = game.state<MenuState>().level_select_room;
  // The remembered room is used only if it is built; otherwise the first chapter's list opens.
  return came_from && game.world.is_built(*came_from) ? *came_from : Room::room_chapter_1_levels;
}

}  // namespace

EndMode end_mode(Game& game) {
  const BattleRules rules = battle_rules(game);
  // Tested before the type, so a base battle counts as one whatever type its rules carry.
  if (rules.is_base_battle()) return EndMode::base;
  if (rules.type == BattleType::duel) return EndMode::duel;
  return rules.type == BattleType::endless ? EndMode::endless : EndMode::campaign;
}

std::optional<int> shown_level(Game& game) {
  const BattleRules rules = battle_rules(game);
  return rules.level ? rules.level : rules.borrowed_level;
}

std::string_view defeat_reason(Game& game) {
  if (battle_rules(game).type != BattleType::convoy) return {};
  // A convoy battle is lost in two ways: with no lives left the convoy got through, otherwise the
  // jet was lost.
  return battle_state(game).anime_number_red <= 0
             ? "کاروان از خط گذشت و هر ۷ جان از دست رفت"
             : "جنگنده از دست رفت و کاروان بی‌مانع ماند";
}

bool battle_is_decided(const World& world) {
  return world.exists(Kind::win_obj1) || world.exists(Kind::game_over_plan);
}

void stop_battle_sounds(Game& game) {
  for (const SoundName sound : battle_sounds) game.audio.stop(sound);
}

void prefetch_explosions(Game& game) {
  game.sprites.request_group("effects");
}

void leave_battle(Game& game, OverlayAction action) {
  switch (action) {
    case OverlayAction::retry: return game.world.restart_room();
    case OverlayAction::levels: return leave_battle_for(game, level_list(game));
    case OverlayAction::upgrade: return leave_battle_for(game, Room::buy_jet_room);
    default: return leave_battle_for(game, Room::room4);
  }
}

void leave_battle_for(Game& game, Room room) {
  if (!game.world.go_to(room)) game.world.go_to(Room::room4);
}

Suspension::Suspension(Instance& owner)
    : world(owner.world), hook(owner, [this] {
        for (const Handle<>& handle : taken) {
          // The instances are still suspended here, so the lookup must include suspended ones. An
          // empty result, as for an instance that is gone, is passed over.
          if (Instance* instance = handle.get_even_suspended()) instance->resume();
        }
      }) {}

void Suspension::take(Kind kind) {
  // Takes just the instances found at this moment; ones spawned later stay in play unless take()
  // is called again.
  for (Instance& instance : world.each(kind)) {
    taken.emplace_back(instance);
    instance.suspend();
  }
}

void Suspension::take_projectiles() {
  for (const Kind kind : projectiles) take(kind);
}

}  // namespace parvaz
