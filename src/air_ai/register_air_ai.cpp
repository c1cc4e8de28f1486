/*
 * Ties object kinds to the C++ classes that build them, passing further arguments beside a kind
 * where its class takes them. The timer order is state of the caller's registry, so it is switched
 * before the first add and set to next_frame after the last, because the register functions that
 * run afterwards use the same registry.
 */
#include "air_ai/register_air_ai.hpp"

#include "air_ai/allied/escort_jet.hpp"
#include "air_ai/allied/refuelling_boom.hpp"
#include "air_ai/duel_fighter/duel_fighter.hpp"
#include "air_ai/duel_fighter/fighter_munitions.hpp"
#include "air_ai/enemy_aircraft/enemy_bomb.hpp"
#include "air_ai/enemy_aircraft/enemy_fighter.hpp"
#include "air_ai/older_aircraft/challenge_fighter.hpp"
#include "air_ai/older_aircraft/enemy_drone.hpp"
#include "air_ai/older_aircraft/enemy_helicopter.hpp"
#include "air_ai/older_aircraft/legacy_fighter.hpp"
#include "core/kinds.hpp"
#include "engine/world/registry.hpp"

namespace parvaz {

void register_air_ai(Registry& registry) {
  registry.set_timer_order(Registry::TimerOrder::declaration_order);
  // One class serves both kinds; only the sprite handed over differs.
  registry.add<EnemyFighter>(Kind::mig23_obj, "mig23_sp"_sprite);
  registry.add<EnemyFighter>(Kind::mig23_obj1, "mig23_sp1"_sprite);
  registry.add<EnemyBomb>(Kind::bomb1);
  registry.add<Instance>(Kind::object61611);
  registry.add<DuelFighter>(Kind::anim1air);
  registry.add<FighterBomb>(Kind::bomb_1);
  registry.add<FighterGlideBomb>(Kind::bomb_gbomb, Handle<>{});
  registry.add<FighterTimedBomb>(Kind::bomb_tbomb, FuseMode::impact, 40, Handle<>{});
  registry.add<FighterBullet>(Kind::ter_air_anime_online, Handle<>{}, 0.0, Team::red);
  registry.add<ChallengeFighter>(Kind::mig23_obj11106);
  registry.add<LegacyFighter>(Kind::mig21_obj2);
  registry.add<EnemyHelicopter>(Kind::hilicopter_obj);
  registry.add<EnemyDrone>(Kind::uav_isis_obj);
  registry.add<EscortJet>(Kind::obj_airplane1);
  registry.add<RefuellingBoom>(Kind::lol_ful);
  registry.set_timer_order(Registry::TimerOrder::next_frame);
}

}  // namespace parvaz
