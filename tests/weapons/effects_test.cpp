/*
 * Runs the visual effects and checks that they last as long as they should and leave nothing
 * behind. An effect may be an instance, a particle system, a voice or several of these, so the
 * tests count them separately. Wreck fires come from a pool of thirty, which stays in the room and
 * is used again. The shake of the view needs an obj_fx_controller in the room, which the tests
 * spawn themselves.
 */
#include "engine/audio/audio.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/world/frame_renderer.hpp"
#include "engine/world/registry.hpp"
#include "tests/support/stand_ins.hpp"
#include "weapons/effects/blast.hpp"
#include "weapons/effects/fx.hpp"
#include "weapons/effects/fx_tracking.hpp"
#include "weapons/effects/wreck_fire.hpp"
#include "weapons/munitions/pooled.hpp"

namespace parvaz {
namespace {

constexpr Vec2 spot{2000, 600};

class EffectsTest : public StandInTest {
 protected:
  // Does nothing when all thirty fires are in use, so it may be called in every frame.
  void burn_wreck(Vec2 at) {
    if (WreckFire* wreck = get_destro(game)) wreck->ignite(at, WreckFire::usual_life);
  }

  int instance_count() const {
    int count = 0;
    for ([[maybe_unused]] const Instance& instance : world.all()) ++count;
    return count;
  }

  Particles& particles = game.particles;
};

TEST_F(EffectsTest, AThousandExplosionsLeaveNothingBehind) {
  constexpr Kind explosions[]{
      Kind::ex_sky_raket1, Kind::ex_sky_raket2, Kind::ex_sky_raket_i, Kind::explozion_partic, Kind::part_ex,
      Kind::partic_ex_top, Kind::fire_obj,      Kind::fire_pat,       Kind::water_ex_1,       Kind::water_ex2,
      Kind::ex_flash_bj,   Kind::moj_obj,       Kind::pantrs_miss2};
  // The controller and the pool of wreck fires stay for good, so they have to exist before the
  // counts are taken.
  spawn(Kind::obj_fx_controller);
  fill_destro_pool(game);
  const int instances = instance_count();
  const int systems = particles.system_count();

  for (std::size_t i = 0; i < 1000; ++i) {
    // The thirteen kinds take turns, so each comes up at least 76 times.
    world.spawn(explosions[i % std::size(explosions)], spot);
    bomb_blast(game, spot);
    hit_flash(game, spot);
    burn_wreck(spot);
    fx_create(game, Fx::bullet_impact, spot);
    step();
  }
  // Shows that there were voices to end, or the 0 below would prove nothing.
  EXPECT_GT(game.audio.voice_count(), 0);
  step(15 * frames_per_second);

  EXPECT_EQ(instance_count(), instances);
  EXPECT_EQ(particles.system_count(), systems);
  EXPECT_EQ(particles.total_count(), 0);
  EXPECT_EQ(game.audio.voice_count(), 0);
}

// Goes by the order of the enum, both ends included, so a new effect is covered only if its kind
// lies between these two. After 130 steps some may still be running; the end of the room must free
// their particles as well.
TEST_F(EffectsTest, EveryKindRunsAloneInABareRoomAndTheRoomsEndFreesIt) {
  for (auto kind = Kind::obj_fx_controller; kind <= Kind::pantrs_miss_ground;
       kind = static_cast<Kind>(static_cast<int>(kind) + 1)) {
    if (kind == Kind::water_obj) continue;  // terrain
    SCOPED_TRACE(world.registry.name(kind));
    spawn(kind, spot);
    step(130);
    open_empty_room();
    EXPECT_EQ(particles.system_count(), 0);
    EXPECT_EQ(particles.total_count(), 0);
  }
}

// The empty systems end by age: a tracked one between frames 180 and 215, a one-shot between 215
// and 275. The room's own system and the shared smoke stay until the room ends.
TEST_F(EffectsTest, TrackedSystemsEndWhenOldAndEmpty) {
  const ParticleSystem tracked = fx_track(game, particles.create());
  const ParticleSystem oneshot = fx_oneshot(game, particles.create());
  const ParticleSystem for_the_room = fx_track_room(game, particles.create());
  const ParticleSystem smoking = fx_create(game, Fx::damage_smoke, spot);
  // Destroyed while it is being tracked; the steps that follow must cope with a system that is
  // already gone.
  particles.destroy(fx_track(game, particles.create()));

  step(180);
  EXPECT_TRUE(particles.exists(tracked));
  step(35);
  EXPECT_FALSE(particles.exists(tracked));
  EXPECT_TRUE(particles.exists(oneshot));
  step(60);
  EXPECT_FALSE(particles.exists(oneshot));
  step(600);
  EXPECT_TRUE(particles.exists(for_the_room));
  EXPECT_TRUE(particles.exists(smoking));

  open_empty_room();
  EXPECT_EQ(particles.system_count(), 0);
}

// The strength falls evenly over the frames given first: 12 x 19 / 20 = 11.4 after one step. The
// second shake starts from its own 3 and gives 2, 1, 0, with nothing left over from the stronger
// one.
TEST_F(EffectsTest, AShakeDiesAwayAndANewOneReplacesIt) {
  screen_shake(game, 20, 12);
  step();
  EXPECT_EQ(world.view_shake, Vec2{}) << "no controller";

  spawn(Kind::obj_fx_controller);
  screen_shake(game, 20, 12);
  step();
  EXPECT_NEAR(length(world.view_shake), 11.4, 1e-9);
  screen_shake(game, 3, 3);
  for (const double expected : {2, 1, 0, 0}) {
    step();
    EXPECT_NEAR(length(world.view_shake), expected, 1e-9);
  }
}

// A square of one pure colour, to be found again in a drawn picture.
struct Patch final : Instance {
  Patch(const Spawn& spawn, double at_depth, std::array<std::uint8_t, 3> own) : Instance(spawn), rgb(own) {
    depth = at_depth;
  }
  void draw(Canvas& canvas) const override {
    // The member rgb hides the function of that name, which therefore needs its namespace.
    canvas.rect(Rect::around(position, {60, 60}), parvaz::rgb(rgb[0], rgb[1], rgb[2]));
  }
  std::array<std::uint8_t, 3> rgb;
};

// The middle of the pixels of that colour, in pixels.
Vec2 middle_of(const Image& picture, const Patch& patch) {
  Vec2 sum;
  int count = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const std::uint8_t* pixel = picture.pixel(x, y);
      if (std::equal(patch.rgb.begin(), patch.rgb.end(), pixel)) sum += Vec2(x, y), ++count;
    }
  }
  return count > 0 ? sum / count : Vec2{-1, -1};
}

// A smaller depth is nearer to the viewer: the patches at 0 and -999 move and those at -1400 and
// -10000 stay. They stand 200 apart and are 60 wide, so none covers another.
TEST_F(EffectsTest, TheShakeMovesOnlyWhatLiesBehindTheEffectLayer) {
  if (!driver.draw()) GTEST_SKIP() << "this machine cannot draw";
  world.view = Rect::around(spot, {1387, 780});
  const struct {
    double depth;
    bool shaken;
    Patch& patch;
  } cases[]{
      {0, true,
       world.create<Patch>(Kind::box1, spot + Vec2{-300, 0}, 0, std::array<std::uint8_t, 3>{255, 0, 0})},
      {-999, true,
       world.create<Patch>(Kind::box1, spot + Vec2{-100, 0}, -999, std::array<std::uint8_t, 3>{0, 255, 0})},
      {-1400, false,
       world.create<Patch>(Kind::box1, spot + Vec2{100, 0}, -1400, std::array<std::uint8_t, 3>{0, 0, 255})},
      {-10000, false,
       world.create<Patch>(Kind::box1, spot + Vec2{300, 0}, -10000,
                           std::array<std::uint8_t, 3>{255, 255, 0})},
  };
  spawn(Kind::obj_fx_controller);
  screen_shake(game, 20, 12);
  step();
  const Vec2 shake = world.view_shake;
  ASSERT_GT(length(shake), 10);
  // Sets the shake by hand and draws without a step, so the two pictures differ in nothing but the
  // shake.
  const auto picture = [&](Vec2 offset) {
    world.view_shake = offset;
    return driver.draw()->renderer.read_pixels();
  };
  const Image shaken = picture(shake);
  const Image still = picture({});
  // The shake is in units of the world and the patches are found in pixels: a picture 1560 high
  // for a view of 780 would give 2.
  const double pixels_per_unit = shaken.height / world.view.height();
  for (const auto& [depth, moves, patch] : cases) {
    SCOPED_TRACE(depth);
    const Vec2 moved = middle_of(shaken, patch) - middle_of(still, patch);
    // Without this, a patch missing from both pictures would pass as one that stayed in place.
    EXPECT_GT(middle_of(still, patch).x, 0);
    EXPECT_NEAR(length(moved - (moves ? shake * pixels_per_unit : Vec2{})), 0, 1.5);
  }
}

// One fire of two frames and 29 long ones use up the pool, so the one handed out after two steps
// can only be the brief one. Destroying it leaves a gap that the next request fills, back to
// thirty.
TEST_F(EffectsTest, ThirtyWrecksBurnAtOnceAndAreUsedAgain) {
  WreckFire* brief = get_destro(game);
  brief->ignite(spot, 2);
  for (int i = 1; i < 30; ++i) burn_wreck(spot);
  EXPECT_EQ(get_destro(game), nullptr);

  brief->suspend();
  EXPECT_EQ(get_destro(game), nullptr) << "a suspended one is still in use";
  brief->resume();
  step(2);
  EXPECT_EQ(get_destro(game), brief);
  EXPECT_FALSE(brief->visible);

  brief->destroy();
  EXPECT_NE(get_destro(game), nullptr);
  EXPECT_EQ(world.count(Kind::destro_car), 30);
}

// Damaged units smoke only while the shared system holds fewer than 250 particles.
TEST_F(EffectsTest, TrailsAndAFieldOfWrecksLeaveRoomForDamageSmoke) {
  const Vec2 seen = world.view.centre();
  // Six burn in view and 24 far outside it, and 150 steps let them reach their full number of
  // particles. Staying under 220 then leaves at least 30 below the limit for the smoke.
  for (int wreck = 0; wreck < 30; ++wreck) burn_wreck(wreck < 6 ? seen : seen + Vec2{4000, 0});
  step(150);
  for (int frame = 0; frame < 200; ++frame, step()) {
    fx_burst(game, Fx::exhaust, seen);
    fx_trail(game, Fx::rocket_trail, seen, seen + Vec2{60, 0});
    ASSERT_LT(fx_particle_count(game), 220);
  }
  EXPECT_GT(fx_particle_count(game), 100);
}

// Equal bounds mean a fixed life, a range one that varies. An effect that did not end would be
// stopped at 2000 frames, above even the 900 allowed here.
TEST_F(EffectsTest, TimedEffectsLastTheirFrames) {
  const struct {
    Kind kind;
    int shortest, longest;
  } cases[]{{Kind::explozion_partic, 36, 36}, {Kind::part_ex, 85, 91},    {Kind::partic_ex_top, 45, 45},
            {Kind::fire_obj, 80, 200},        {Kind::water_ex_1, 5, 5},   {Kind::ex5_obj2, 20, 20},
            {Kind::flash_a4_obj, 8, 8},       {Kind::ex_flash_bj, 8, 25}, {Kind::disto_partic, 250, 900}};
  for (const auto& [kind, shortest, longest] : cases) {
    SCOPED_TRACE(world.registry.name(kind));
    spawn(kind, spot);
    const int frames = frames_until_gone(kind);
    EXPECT_GE(frames, shortest);
    EXPECT_LE(frames, longest);
  }
}

// The water's surface is at the height of the spot and the boat floats there, well within a bomb's
// reach, so its loss of 0 shows that there was no blast.
TEST_F(EffectsTest, WaterSwallowsABombWithItsWhistleAndWithoutABlast) {
  spawn(Kind::obj_bomb_pool);
  spawn(Kind::water_obj971, spot).set_mask(Rect{-500, 0, 500, 100});
  const StandIn& boat = stand_in(spot);
  get_bomb(world)->bomb_activate(hanging_jet(spot - Vec2{0, 80}));
  ASSERT_TRUE(game.audio.is_playing("drup_bobm_sound"_sound));

  ASSERT_TRUE(driver.step_until([this] { return world.exists(Kind::water_ex_1); }, 30));
  EXPECT_FALSE(game.audio.is_playing("drup_bobm_sound"_sound));
  EXPECT_EQ(boat.lost(), 0);
  EXPECT_NE(get_bomb(world), nullptr);
}

// The y axis points down, so 1900 is lower than 1661, and the shadow there is over three times as
// large. It takes the jet's position, and the 60 steps let its size settle. When the jet is gone
// the shadow remains as an instance but is fully transparent.
TEST_F(EffectsTest, TheShadowGrowsUnderALowJetAndGoesWithIt) {
  const Instance& shadow = spawn(Kind::shadow_air_new);
  HangingJet& jet = hanging_jet({700, 1900});
  step(60);
  EXPECT_EQ(shadow.position, (Vec2{700, 1900}));
  EXPECT_EQ(shadow.alpha, 0.5);
  EXPECT_NEAR(shadow.scale.x, 3.51, 0.04);
  jet.position.y = 1661;
  step(60);
  EXPECT_NEAR(shadow.scale.x, 0.95, 0.05);
  jet.destroy();
  step();
  EXPECT_EQ(shadow.alpha, 0);
}

}  // namespace
}  // namespace parvaz
