/*
 * Gathers the campaign's classes into the registry, tying each kind to the class that is created
 * for it. Parts with one class are added directly, while the others go through their own register
 * function.
 */
#include "campaign/register_campaign.hpp"

#include "campaign/air_force/air_force_panel.hpp"
#include "campaign/chapters/chapter_select.hpp"
#include "campaign/convoy/convoy_challenge.hpp"
#include "campaign/endless/endless_controller.hpp"
#include "campaign/endless/enemy_jet_spawner.hpp"
#include "campaign/map/level_map.hpp"
#include "campaign/objectives/register_objectives.hpp"
#include "campaign/operations/briefing.hpp"
#include "campaign/operations/operation_runner.hpp"
#include "campaign/strip/level_strip.hpp"
#include "core/kinds.hpp"
#include "engine/world/registry.hpp"

namespace parvaz {

void register_campaign(Registry& registry) {
  registry.add<ChapterSelect>(Kind::obj_chapter_select);
  registry.add<LevelMap>(Kind::obj_level_select_map);
  // Adds two kinds, the strip itself and the star recount, so the kinds named here are not the
  // full list.
  register_level_strip(registry);
  registry.add<EndlessController>(Kind::creat_anime);
  registry.add<EnemyJetSpawner>(Kind::creat_anime_air);
  register_briefing(registry);
  register_operation_runner(registry);
  register_convoy_challenge(registry);
  register_objectives(registry);
  registry.add<AirForcePanel>(Kind::obj_level_panel_hava);
}

}  // namespace parvaz
