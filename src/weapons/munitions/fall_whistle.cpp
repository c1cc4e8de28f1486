/*
 * Gives a falling bomb one voice: start() replaces the voice it has and picks a pitch, and stop()
 * empties the handle, so a second stop has no voice left.
 */
#include "weapons/munitions/fall_whistle.hpp"

#include "core/sounds.hpp"
#include "engine/game.hpp"

namespace parvaz {
namespace {

constexpr double whistle_priority = 20;
constexpr double usual_pitches[] = {0.8, 0.6, 0.3, 0.9, 1, 0.2};

}  // namespace

void FallWhistle::start() {
  stop();
  voice = play_sfx(bomb.game, "drup_bobm_sound"_sound, whistle_priority);
  set_pitch(bomb.game.cosmetic_random.pick(usual_pitches));
}

void FallWhistle::set_pitch(double pitch) {
  bomb.game.audio.set_pitch(voice, pitch);
}

void FallWhistle::stop() {
  bomb.game.audio.stop(std::exchange(voice, {}));
}

}  // namespace parvaz
