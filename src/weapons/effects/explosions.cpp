// The explosions that are objects of their own.
#include "core/kinds.hpp"
#include "engine/world/registry.hpp"
#include "weapons/effects/blast.hpp"
#include "weapons/effects/effect_types.hpp"
#include "weapons/effects/particle_effect.hpp"
#include "weapons/register_weapons.hpp"

namespace parvaz {
namespace {

using namespace effect_types;

// Fast sparks, streaks, a cloud and a lingering dark smoke.
constexpr std::array common_explosion{trailing_sparks({6, 12, 0.1}, 0.4, {20, 60}, 32),
                                      streaks(20, 32),
                                      smoke_cloud,
                                      swelling_flash(1, 32),
                                      thinned(3, {.type = {.sprite = shape::cloud,
                                                           .size = {1, 1, 0.1},
                                                           .colors = colors(0x000000, 0x211D19, 0x000000),
                                                           .alphas = {1, 1, 0},
                                                           .life = {20, 80}},
                                                  .region = spread(32, 32),
                                                  .burst = 5}),
                                      round_fireball};

// Completes a half-filled type. The caller chooses sprite, size, scale, speed and trail;
// direction, gravity, colours, alphas and life are set here and replace whatever the caller put
// there. A `trail` is copied as a pointer, so what it points to must be a static object, as
// spark_trail is, for the result to serve in a constexpr array. dark_explosion uses this twice,
// for thin lines and for flares that leave a trail.
constexpr Emitter golden_debris(ParticleType type) {
  // From 0 over the top to 27 degrees below the horizontal on the far side (207 - 180 = 27), so
  // about seven pieces in eight start upwards.
  type.direction = {0, 207};
  type.gravity = 0.29;
  // One degree past straight down, which is 270. The sideways part is tiny: 0.29 times the cosine
  // of 271 degrees is about 0.005 a step, or 0.25 after the longest life of 50. The pull down
  // decides the flight: a piece thrown straight up at 10 stops climbing after about 34 steps (10 /
  // 0.29) and then falls.
  type.gravity_direction = 271;
  // Gravity bends the path, so a line kept at a fixed angle would soon slide sideways; this keeps
  // it pointing along its flight.
  type.follows_direction = true;
  type.colors = colors(0xFFCC00, 0xFFF200, 0xF6FF00);
  type.alphas = {1, 0.439, 0};
  type.life = {10, 50};
  // The region is spread(16, 16) where the other parts of dark_explosion have spread(32, 32), and
  // gaussian besides, so the debris comes from the middle of the blast.
  return {.type = type,
          .region = spread(16, 16),
          .shape = EmitterShape::diamond,
          .distribution = EmitterDistribution::gaussian,
          .burst = 20};
}

// A dark blast with golden debris.
constexpr std::array dark_explosion{
    Emitter{.type = {.sprite = shape::explosion,
                     .size = {0.7, 1.1, 0.1},
                     .speed = {4, 5},
                     .direction = straight_up,
                     .orientation = {0, 360, 1},
                     .follows_direction = true,
                     .colors = colors(0x191919, 0x000000, 0x191919),
                     .alphas = {1, 1, 0},
                     .life = {80}},
            .region = spread(32, 32),
            .burst = 1},
    thinned(2, {.type = {.sprite = shape::cloud,
                         .size = {1, 2},
                         .speed = {1, 5},
                         .direction = straight_up,
                         .colors = colors(0x070707, 0x070707, 0x191919),
                         .alphas = {0.722, 0.659, 0},
                         .life = {80}},
                .region = spread(32, 32),
                .shape = EmitterShape::ellipse,
                .distribution = EmitterDistribution::gaussian,
                .burst = 20}),
    golden_debris({.sprite = shape::line, .size = {0.5, 0.8}, .scale = {1, 0.1}, .speed = {10, 20}}),
    golden_debris({.sprite = shape::flare, .size = {0.1, 0.2}, .speed = {10, 15}, .trail = &spark_trail}),
    Emitter{.type = {.sprite = shape::flare,
                     .size = {0, 0, 1},
                     .colors = colors(0xFFBF00, 0xFFFFFF, 0xFFFFFF),
                     .alphas = {1, 0.71, 0},
                     .additive = true,
                     .life = {10, 15}},
            .region = spread(32, 32),
            .burst = 1},
    Emitter{.type = {.sprite = shape::explosion,
                     .size = {0.1, 0.9, 0.02},
                     .speed = {4, 6},
                     .direction = {80, 100, 0.1},
                     .orientation = {0, 360, 2, 1},
                     .follows_direction = true,
                     .colors = colors(0xFF7B0F, 0xFF630A, 0xFFA530),
                     .alphas = {1, 0.353, 0},
                     .additive = true,
                     .life = {40, 60}},
            .region = spread(32, 32),
            .burst = 20}};

// The trail of the flying flares in rolling_explosion, which hold its address, so it must stay a
// static object. A flare lives up to 120 and may shed an ember near its end, which lives up to 80
// more, so something may glow for about 200 after the last flare was emitted. The alphas rise from
// 0.64 to 1 before they fall to 0, so an ember brightens before it dies.
constexpr ParticleType ember_glow{.sprite = shape::cloud,
                                  .size = {0.08, 0.1},
                                  .orientation = {-355, 7},
                                  .colors = colors(0xFFFF00, 0xFFA040, 0xFFFF80),
                                  .alphas = {0.64, 1, 0},
                                  .additive = true,
                                  .life = {10, 80}};
// The small core that the four parts of fiery_explosion share, along with five of the seven in
// rolling_explosion. small_explosion moves it by at most 3 on either axis, differently for each
// part, so that its fire, smoke and debris are not centred on one point. A change here alters all
// three explosions.
constexpr Rect heart = spread(8, 8);

// Something that goes on bursting for a while, like a store of ammunition.
constexpr std::array rolling_explosion{Emitter{.type = {.sprite = shape::flare,
                                                        .size = {0.05, 0.2},
                                                        .speed = {5, 7},
                                                        .direction = {33, 144},
                                                        .gravity = 0.1,
                                                        .gravity_direction = 278,
                                                        .follows_direction = true,
                                                        .colors = colors(0xFF8000, 0xFFFF00, 0xFFFF00),
                                                        .additive = true,
                                                        .life = {40, 120},
                                                        .trail = &ember_glow},
                                               .region = spread(50, 8),
                                               .stream = -10},
                                       Emitter{.type = {.size = {4, 5},
                                                        .speed = {2, 3},
                                                        .direction = {185, 352},
                                                        .orientation = {0, 285},
                                                        .colors = burning,
                                                        .alphas = {1, 1, 0},
                                                        .life = {10, 30}},
                                               .region = heart,
                                               .stream = -10},
                                       Emitter{.type = {.sprite = shape::cloud,
                                                        .size = {0.1, 0.3},
                                                        .speed = {6, 8},
                                                        .direction = {11, 160},
                                                        .gravity = 0.3,
                                                        .gravity_direction = 273,
                                                        .follows_direction = true,
                                                        .colors = colors(0x000000, 0x272727, 0x2D2D2D),
                                                        .alphas = {1, 1, 0},
                                                        .life = {10, 60}},
                                               .region = heart,
                                               .stream = -20},
                                       Emitter{.type = {.sprite = shape::explosion,
                                                        .orientation = {2, 185},
                                                        .colors = colors(0xFFFF00, 0xFFA040, 0x000000),
                                                        .alphas = {1, 0.42, 0},
                                                        .additive = true,
                                                        .life = {63}},
                                               .region = spread(40, 8),
                                               .stream = -63},
                                       Emitter{.type = {.sprite = "ex_racket_sky2"_sprite,
                                                        .animation = ParticleAnimation::over_life,
                                                        .size = {0.2, 0.4},
                                                        .speed = {1, 2},
                                                        .direction = {18, 167},
                                                        .follows_direction = true,
                                                        .alphas = {0.59, 0.51, 0},
                                                        .additive = true,
                                                        .life = {0, 64}},
                                               .region = heart,
                                               .stream = -3},
                                       Emitter{.type = {.size = {1, 2},
                                                        .speed = {6, 7},
                                                        .direction = any_angle,
                                                        .gravity = 0.1,
                                                        .colors = colors(0xFFFF00, 0xFFA040, 0xFFFF00),
                                                        .alphas = {1, 1, 0},
                                                        .life = {40}},
                                               .region = heart,
                                               .stream = 1},
                                       Emitter{.type = {.sprite = "spr_ex4"_sprite,
                                                        .animation = ParticleAnimation::over_life,
                                                        .size = {0.3, 0.6},
                                                        .speed = {1, 2},
                                                        .direction = {28, 159},
                                                        .alphas = {1, 1, 0},
                                                        .life = {0, 35}},
                                               .region = heart,
                                               .stream = -9}};

// Fire, sparks, flying flames and smoke.
constexpr std::array fiery_explosion{Emitter{.type = {.sprite = shape::smoke,
                                                      .size = {1, 1, 0.02},
                                                      .speed = {0, 1},
                                                      .direction = {0, 90},
                                                      .gravity = 0.1,
                                                      .gravity_direction = 0,
                                                      .orientation = {0, 0, 1},
                                                      .colors = colors(0xFDFE0B, 0xFFA040, 0xFF0000),
                                                      .alphas = {1, 1, 0},
                                                      .additive = true,
                                                      .life = {2, 20}},
                                             .region = heart,
                                             .stream = 6},
                                     Emitter{.type = {.size = {1, 2, 0, 1},
                                                      .speed = {4, 20},
                                                      .direction = {0, 180},
                                                      .gravity = 0.2,
                                                      .colors = burning,
                                                      .alphas = {1, 0.5, 0},
                                                      .additive = true,
                                                      .life = {20, 80}},
                                             .region = heart,
                                             .stream = 6},
                                     Emitter{.type = {.sprite = shape::smoke,
                                                      .size = {0.3, 0.6, 0.02},
                                                      .speed = {5, 30, -0.2},
                                                      .direction = any_angle,
                                                      .gravity = 0.1,
                                                      .gravity_direction = 0,
                                                      .colors = burning,
                                                      .alphas = {1, 0.5, 0},
                                                      .additive = true,
                                                      .life = {2, 10}},
                                             .region = heart,
                                             .stream = 4},
                                     fewer(3, {.type = {.sprite = shape::explosion,
                                                        .size = {1, 1, 0.02},
                                                        .speed = {0, 1},
                                                        .direction = any_angle,
                                                        .orientation = {0, 359, 1},
                                                        .colors = colors(0x000000, 0x3B3B3B, 0xC0C0C0),
                                                        .alphas = {0, 0.3, 0},
                                                        .life = {5, 50}},
                                               .region = heart,
                                               .stream = 3})};

// The `vary` hook of part_ex: it gives an explosion its own size by writing over the scales of the
// parts it is handed. It finds them by index, so it depends on the order in fiery_explosion: 0 is
// the fire, 1 the sparks, 2 the flying flames and 3 the smoke. A span's index is not checked, so
// there must be at least four parts, and a new order there needs new indices here.
void vary_fiery_explosion(std::span<Emitter> parts, Random& random) {
  // A single draw, so that the fire and the flying flames keep the same scale as each other.
  const double fire_scale = random.real(2);
  parts[0].type.scale = parts[2].type.scale = fire_scale;
  // The sparks stay one above the fire, so they show even when it is tiny: a draw of 0.2 gives
  // fire at 0.2 and sparks at 1.2.
  parts[1].type.scale = fire_scale + 1;
  // Two draws, for width and height, so the smoke may come out stretched, say 3.5 by 0.5. The
  // braces fix their order: the width is drawn first.
  parts[3].type.scale = {random.real(4), random.real(4)};
}

// Fire, smoke and debris.
constexpr std::array small_explosion{Emitter{.type = {.sprite = shape::smoke,
                                                      .size = {0.8, 0.8, -0.1},
                                                      .speed = {5},
                                                      .direction = any_angle,
                                                      .orientation = {0, 348, 3},
                                                      .colors = colors(0xFFDA29, 0xFF8000, 0xFF8040),
                                                      .alphas = {1, 0.51, 0},
                                                      .additive = true,
                                                      .life = {10, 20}},
                                             .region = heart.moved({2, 3}),
                                             .stream = 5},
                                     thinned(3, {.type = {.sprite = shape::smoke,
                                                          .size = {0.8, 0.8, 0.02},
                                                          .speed = {3, 6},
                                                          .direction = any_angle,
                                                          .colors = colors(0xFFFF00, 0xFF8040, 0xFFFFFF),
                                                          .alphas = {0, 0.1, 0},
                                                          .life = {20, 40}},
                                                 .region = heart.moved({-3, 1}),
                                                 .stream = 10}),
                                     Emitter{.type = {.size = {1, 3},
                                                      .speed = {5, 10},
                                                      .direction = {-67, 283},
                                                      .orientation = {0, 351, 10},
                                                      .colors = colors(0xFFFF00, 0xFFFF00, 0xFFFFFF),
                                                      .alphas = {1, 0.56, 0},
                                                      .life = {20, 40}},
                                             .region = heart.moved({1, 2}),
                                             .stream = 5}};

// The `vary` hook of partic_ex_top, which also goes by index: 0 is the fire, 1 the smoke and 2 the
// debris of small_explosion, and all three must be there.
void vary_small_explosion(std::span<Emitter> parts, Random& random) {
  const double scale = random.real();
  parts[0].type.scale = parts[1].type.scale = scale;
  // The debris has a base of 2, so a draw of 0.3 gives fire and smoke at 0.3 and debris at 2.3:
  // the fire may nearly vanish, but the debris stays large.
  parts[2].type.scale = 2 + scale;
}

// Each blaze stands beside the `parts` of one explosion in the table below. Nothing in this one is
// given a direction, just as common_explosion sends its fireballs and smoke cloud out at any
// angle.
constexpr std::array round_blaze{lingering_smoke(3, 130, 80, 100), debris(10, 15, 12),
                                 fireballs(6, 122, 100, 44), sparks(16, 18), starburst(250)};
// Goes with dark_explosion, whose fire and smoke are thrown within ten degrees of 90; the
// fireballs are sent `upward` to match.
constexpr std::array rising_blaze{fireballs(5, 116, 130, 48, upward), starburst(220)};
// Goes with column_burst, whose cloud and fire climb within a few degrees of 90. Its smoke is
// given a range of its own, {70, 100}, which that of round_blaze is not.
constexpr std::array column_blaze{lingering_smoke(4, 84, 50, 100, {70, 100}), debris(6, 12, 8, upward),
                                  fireballs(4, 84, 70, 46, upward), starburst(140)};
// It streams, or the smoke that streams with it would bury it.
constexpr std::array fiery_blaze{debris(6, 12, 8, upward),
                                 streaming(1, 0, fireballs(1, 100, 100, 42, upward)), starburst(140)};
// Goes with rolling_explosion, whose parts all stream and whose row has the longest `emitting`,
// 36. The fireballs are wrapped in streaming() here too, as in fiery_blaze.
constexpr std::array rolling_blaze{cinders(3, 10, upward),
                                   streaming(5, 0, fireballs(1, 100, 130, 44, upward)), flash(320, 12),
                                   starburst(200)};
// Goes with small_explosion and is scaled to it: the last three numbers of its fireballs and the
// first of its starburst are the lowest among the six blazes.
constexpr std::array small_blaze{fireballs(4, 56, 36, 28), starburst(100, 5)};

// The harm is done by a separate ex5_obj, at scale 1 and so 100 pixels square, placed where the
// explosion begins. It lasts ten frames of contacts: a vehicle that touches it throughout loses 10
// × 5 = 50, or 10 in helicopter missions, a helicopter 20 and the jet 2.5. The first three rows of
// the table leave such a zone, the last three do not.
void leave_blast_zone(ParticleEffect& explosion) {
  blast_zone(explosion.game, explosion.position);
}

// One row makes one kind of explosion, so a new one needs a row and its arrays, not a class. Where
// `end` is with_particles, `lingering` has to outlast the longest particle: fiery_explosion has
// lives of up to 80 and lingers 82, small_explosion up to 40 and lingers 42. If a life there
// grows, `lingering` must grow with it, or the last particles would be cut off. rolling_explosion
// leaves its particles behind and gives no such number. A `vary` function belongs with the `parts`
// of its own row, since it counts on their order.
constexpr ParticleEffectRow explosions[]{
    {.kind = Kind::ex_sky_raket1, .parts = common_explosion, .blaze = round_blaze, .begin = leave_blast_zone},
    {.kind = Kind::ex_sky_raket2, .parts = dark_explosion, .blaze = rising_blaze, .begin = leave_blast_zone},
    {.kind = Kind::ex_sky_raket_i,
     .parts = column_burst,
     .blaze = column_blaze,
     .begin =
         [](ParticleEffect& explosion) {
           // A row has one `begin`, so this lambda has to make the blast zone itself; without the
           // call this explosion would leave none.
           leave_blast_zone(explosion);
           // This cannot be a fixed `depth` in the row, as it depends on where the explosion is.
           // It is set once, at the start: one begun at y = 400 gets -400 and lies in front of one
           // at y = 300, which gets -300.
           explosion.depth = -explosion.position.y;  // the lower on the screen, the further in front
         }},
    {.kind = Kind::explozion_partic,
     .parts = rolling_explosion,
     .blaze = rolling_blaze,
     .depth = -1,
     .end = EffectEnd::leaving_particles,
     .emitting = {36}},
    {.kind = Kind::part_ex,
     .parts = fiery_explosion,
     .blaze = fiery_blaze,
     .depth = -1,
     .end = EffectEnd::with_particles,
     .emitting = {3, 9},
     .lingering = 82,
     .vary = vary_fiery_explosion},
    {.kind = Kind::partic_ex_top,
     .parts = small_explosion,
     .blaze = small_blaze,
     .depth = -1,
     .end = EffectEnd::with_particles,
     .emitting = {3},
     .lingering = 42,
     .vary = vary_small_explosion,
     .begin = [](ParticleEffect& explosion) { play_explosion_sound(explosion.game); }},
};

}  // namespace

// ParticleEffect serves all six kinds, and the rows carry the differences between them.
void register_explosions(Registry& registry) {
  // The table and the arrays that its rows name are static, so they stay valid for explosions
  // created at any later time.
  registry.add_rows<ParticleEffect>(explosions);
}

}  // namespace parvaz
