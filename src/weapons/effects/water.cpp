// The water's surface and its splashes.
#include "core/kinds.hpp"
#include "core/sounds.hpp"
#include "engine/game.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "weapons/effects/blast.hpp"
#include "weapons/effects/effect_types.hpp"
#include "weapons/effects/particle_effect.hpp"
#include "weapons/register_weapons.hpp"

namespace parvaz {
namespace {

using namespace fx_parts;

constexpr double splash_sound_priority = 3;
constexpr double stirred_animation_speed = 4;

constexpr ParticleType watery(ParticleType type) {
  type.colors = colors(0x08D8FC, 0x086EFC, 0xFFB200);
  return type;
}

// Needs static storage, because the constant `spray` holds its address.
constexpr ParticleType droplet_trail = watery(effect_types::spark_trail);

// Copies `column_burst` at compile time and recolours each part, so sizes and motion stay as they
// were. Just the first part gets the trail of droplets.
constexpr auto spray = [] {
  auto parts = effect_types::column_burst;
  for (Emitter& part : parts) part.type = watery(part.type);
  parts.front().type.trail = &droplet_trail;
  return parts;
}();

constexpr Emitter drops = [] {
  Emitter part = sparks(24, 14, {50, 130});
  part.type.colors = foam;
  return part;
}();

// The first spout is low and wide, at 48 to 132 degrees, and lives 25 to 42 frames. The second is
// a narrow jet at 83 to 97 degrees that lives 48 to 80, so it stands after the wide one has
// fallen.
constexpr std::array plume{lingering_smoke(4, 96, 70, 100, {72, 92}, foam), spout(8, 62, 10, foam, 42),
                           spout(12, 74, 19, foam, 7), drops};
constexpr std::array wash{skirt(4, 56, 150, 2, foam), skirt(4, 56, 150, 178, foam)};

// Just the first row has an emitting time: its instance goes after 5 frames and leaves its
// particles to the tracking sweeps. The other two keep the default `when_spent` and stay until
// their last particle is gone.
constexpr ParticleEffectRow splashes[]{
    {.kind = Kind::water_ex_1,
     .parts = spray,
     .end = EffectEnd::leaving_particles,
     .emitting = {5},
     .begin = [](ParticleEffect& splash) { play_explosion_sound(splash.game); }},
    {.kind = Kind::water_ex2, .parts = plume, .depth = -1},
    {.kind = Kind::water_ex_2, .parts = wash, .depth = -2},
};

// `water_obj971`: swallows the player's ordinary bombs, which do not explode. The landscape draws the water.
class WaterSurface final : public Instance {
 public:
  explicit WaterSurface(const Spawn& spawn) : Instance(spawn) {
    on_contact(Kind::bomb, [this](Instance& bomb) { swallow(bomb); });
  }

 private:
  void swallow(Instance& bomb) {
    animation_speed = stirred_animation_speed;
    play_sfx(game,
             game.cosmetic_random.pick({"water_sound_ex1"_sound, "water_sound_ex2"_sound,
                                        "water_sound_ex3"_sound, "water_sound_ex4"_sound}),
             splash_sound_priority);
    // Three effects make up one splash: the wash along the surface, the coloured spray, which also
    // brings the explosion sound, and the plume.
    for (const Kind splash : {Kind::water_ex_2, Kind::water_ex_1, Kind::water_ex2}) {
      world.spawn(splash, bomb.position);
    }
    // Comes last, because the splashes take their place from the bomb.
    bomb.destroy();
  }
};

}  // namespace

void register_water(Registry& registry) {
  registry.add<WaterSurface>(Kind::water_obj971);
  registry.add_rows<ParticleEffect>(splashes);
}

}  // namespace parvaz
