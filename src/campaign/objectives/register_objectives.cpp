/*
 * Pairs four kinds with the classes that play them, so that spawning one of these kinds builds its
 * class. Registering creates no instance, and each kind is listed once.
 */
#include "campaign/objectives/register_objectives.hpp"

#include "campaign/objectives/bombing_level.hpp"
#include "campaign/objectives/escorted_helicopter.hpp"
#include "campaign/objectives/helicopter_entry.hpp"
#include "campaign/objectives/taken_target.hpp"
#include "core/kinds.hpp"
#include "engine/world/registry.hpp"

namespace parvaz {

void register_objectives(Registry& registry) {
  registry.add<TakenTarget>(Kind::alrashid_obj);
  registry.add<EscortedHelicopter>(Kind::bell214_hell);
  registry.add<BombingLevel>(Kind::manage_mersad);
  registry.add<HelicopterEntry>(Kind::Object1057);
}

}  // namespace parvaz
