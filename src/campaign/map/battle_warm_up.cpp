#include "campaign/map/battle_warm_up.hpp"

#include "engine/audio/audio.hpp"
#include "engine/game.hpp"
#include "engine/gfx/sprite_catalog.hpp"

namespace parvaz {
namespace {

constexpr std::string_view explosion_group = "effects";
constexpr int idle_frames = 75;  // left to the map's own opening
// Hurried, while the loading card waits for it.
constexpr int hurried_sounds_per_frame = 6;
// Shots and hits must sound at once. The longer sounds can wait a moment, and would take most of the memory.
constexpr double longest_warmed_seconds = 2;

// Shared state.
struct WarmSounds {
  bool map_warm_done = false;
};

}  // namespace

BattleWarmUp::BattleWarmUp(Game& owner) : game(owner) {
  game.sprites.request_group(explosion_group);
  if (!game.state<WarmSounds>().map_warm_done) sounds_left = game.audio.sound_names();
}

void BattleWarmUp::step(bool hurried) {
  ++frame;
  if (!hurried && frame <= idle_frames) return;
  for (int quota = hurried ? hurried_sounds_per_frame : 1; quota > 0 && !sounds_left.empty(); --quota) {
    const SoundName sound{sounds_left.back()};
    if (game.audio.length_seconds(sound) <= longest_warmed_seconds) game.audio.preload(sound);
    sounds_left.pop_back();
  }
  if (sounds_left.empty()) game.state<WarmSounds>().map_warm_done = true;
}

bool BattleWarmUp::done() const {
  return sounds_left.empty() && game.sprites.group_progress(explosion_group) >= 1;
}

}  // namespace parvaz
