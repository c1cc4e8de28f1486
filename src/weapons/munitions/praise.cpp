/*
 * Rolls the chance first, then draws a line, and plays it unless that same line is still sounding.
 */
#include "weapons/munitions/praise.hpp"

#include "core/sounds.hpp"
#include "engine/game.hpp"

namespace parvaz {
namespace {

constexpr SoundName praises[]{"nice_shot"_sound, "nice_shot1"_sound, "nice_shot11"_sound,
                              "nice_shot111"_sound, "nice_shot1111"_sound};

}  // namespace

void praise_shot(Game& game, Praise praise) {
  if (!game.cosmetic_random.chance(praise.chance)) return;
  // `voices` must lie from 1 to 5: at 5 the highest index is 4, the last line.
  const SoundName voice = praises[game.cosmetic_random.whole(0, praise.voices - 1)];
  if (!game.audio.is_playing(voice)) play_sfx(game, voice, praise.priority);
}

}  // namespace parvaz
