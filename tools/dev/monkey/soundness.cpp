/*
 * Checks a running game in two ways. One looks at a single moment, for amounts below zero, assets
 * that were not found and positions that are not finite. The other compares censuses taken one
 * after another and reports what the last one still holds. Both return readable sentences, and an
 * empty list means that nothing was found.
 */
#include "dev/monkey/soundness.hpp"

#include <fmt/core.h>
#include <malloc.h>

#include "battle/battle_state.hpp"
#include "battle/loadout.hpp"
#include "core/wallet.hpp"
#include "engine/audio/audio.hpp"
#include "engine/game.hpp"
#include "engine/gfx/particles.hpp"
#include "engine/gfx/renderer.hpp"
#include "engine/gfx/sprite_catalog.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace parvaz {
namespace {

// Persistent instances are made when first needed, and a tune may or may not be playing.
constexpr int spare_instances = 2;
constexpr int spare_voices = 1;
// The buffers of the world, the renderer and the server grow to the most that they were asked to hold.
constexpr std::size_t spare_heap_bytes = 2 << 20;

// Under AddressSanitizer the allocator is replaced, so its own counter is asked. Otherwise glibc
// reports the heap blocks in use and the large blocks it mapped separately, and both are needed
// for the total.
std::size_t allocated_bytes() {
#ifdef __SANITIZE_ADDRESS__
  return __sanitizer_get_current_allocated_bytes();
#else
  const auto heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
#endif
}

}  // namespace

std::vector<std::string> faults_now(Game& game) {
  const Wallet& wallet = game.state<Wallet>();
  const Loadout& loadout = game.state<Loadout>();
  const BattleState& battle = battle_state(game);
  const std::pair<std::string_view, int> amounts[]{{"coin1", wallet.coin1},
                                                   {"fuel", wallet.fuel},
                                                   {"no_anim", battle.no_anim},
                                                   {"freezes", battle.freezes},
                                                   {"number_terbar", loadout.number_terbar},
                                                   {"number_bomb1", loadout.number_bomb1},
                                                   {"number_racket1", loadout.number_racket1},
                                                   {"number_hdraket", loadout.number_hdraket},
                                                   {"number_flar", loadout.number_flar},
                                                   {"number_missile_c", loadout.number_missile_c()}};
  std::vector<std::string> faults;
  for (const auto& [name, amount] : amounts) {
    // Zero is a legal amount; the first value reported is -1.
    if (amount < 0) faults.push_back(fmt::format("{} is {}", name, amount));
  }
  for (const std::string& name : game.sprites.misses()) faults.push_back("missing sprite " + name);
  for (const std::string& name : game.audio.missing_sounds()) faults.push_back("missing sound " + name);
  for (const Instance& instance : game.world.all()) {
    // The sum is not finite as soon as either coordinate is NaN or infinite, so one test covers
    // both and a lost instance is reported once.
    if (!std::isfinite(instance.position.x + instance.position.y))
      faults.push_back(fmt::format("{} is nowhere", game.world.registry.name(instance.kind)));
  }
  return faults;
}

Census::Census(Game& game, const RenderStatistics& last_frame)
    : particle_systems(game.particles.system_count()),
      voices(game.audio.voice_count()),
      targets(battle_state(game).no_anim),
      freezes(battle_state(game).freezes),
      texture_pages(last_frame.pages_in_memory),
      heap_bytes(allocated_bytes()) {
  for ([[maybe_unused]] const Instance& instance : game.world.all()) ++instances;
}

// Needs at least one census, since the last is read unconditionally. With just one, it is also the
// whole first half, so growth cannot show.
std::vector<std::string> faults_over_time(std::span<const Census> censuses) {
  std::vector<std::string> faults;
  // T is deduced from the member and from the limit alike, so a limit must have exactly the type
  // of its field.
  const auto check = [&]<class T>(std::string_view what, T Census::*count, T allowed) {
    if (censuses.back().*count > allowed)
      faults.push_back(fmt::format("{}: {} are left, over {}", what, censuses.back().*count, allowed));
  };
  // The highest early count plus the spare is the limit. Of five censuses the first three set it:
  // instances of 10, 12 and 11 allow 12 + 2 = 14, and 15 in the last is a fault.
  const auto check_growth = [&]<class T>(std::string_view what, T Census::*count, T spare) {
    T usual = 0;
    for (const Census& early : censuses.first((censuses.size() + 1) / 2))
      usual = std::max(usual, early.*count);
    check(what, count, usual + spare);
  };
  // These must be gone entirely, however many the early censuses held.
  check("live targets", &Census::targets, 0);
  check("freezes", &Census::freezes, 0);
  check("particle systems", &Census::particle_systems, 0);
  check("texture pages", &Census::texture_pages, 0);
  check_growth("instances", &Census::instances, spare_instances);
  check_growth("voices", &Census::voices, spare_voices);
  check_growth("bytes of memory", &Census::heap_bytes, spare_heap_bytes);
  return faults;
}

}  // namespace parvaz
