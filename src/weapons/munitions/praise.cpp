#include "weapons/munitions/praise.hpp"

#include "core/sounds.hpp"
#include "engine/game.hpp"

namespace parvaz {
namespace {

constexpr double praise_priority = 100;
constexpr SoundName praises[]{"nice_shot"_sound, "nice_shot1"_sound, "nice_shot11"_sound,
                              "nice_shot111"_sound, "nice_shot1111"_sound};

}  // namespace

void praise_shot(Game& game, int voices) {
  const SoundName voice = praises[game.cosmetic_random.whole(0, voices - 1)];
  if (!game.audio.is_playing(voice)) play_sfx(game, voice, praise_priority);
}

}  // namespace parvaz
