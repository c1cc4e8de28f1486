/*
 * Starts a registry from the name and parent tables, passes it by reference through one register
 * function per area and returns it filled. A setting that one function leaves on the registry is
 * still in force for the next.
 */
#include "app/game_registry.hpp"

#include "air_ai/register_air_ai.hpp"
#include "base/register_base.hpp"
#include "battle/battle_reset.hpp"
#include "campaign/register_campaign.hpp"
#include "core/kinds.hpp"
#include "core/register_core.hpp"
#include "core/rooms.hpp"
#include "duel/register_duel.hpp"
#include "flight/register_flight.hpp"
#include "ground/register_ground.hpp"
#include "hangar/register_hangar.hpp"
#include "menus/register_menus.hpp"
#include "mission/register_mission.hpp"
#include "online/online.hpp"
#include "weapons/register_weapons.hpp"

namespace parvaz {

Registry make_registry() {
  Registry registry{kind_names(), kind_parents(), room_names()};
  register_core(registry);
  register_battle_reset(registry);
  register_online(registry);
  register_weapons(registry);
  register_ground(registry);
  register_flight(registry);
  register_mission(registry);
  // Switches the timer order for its own kinds and leaves it at next_frame for the calls below.
  register_air_ai(registry);
  register_menus(registry);
  register_hangar(registry);
  register_campaign(registry);
  register_base(registry);
  register_duel(registry);
  return registry;
}

}  // namespace parvaz
