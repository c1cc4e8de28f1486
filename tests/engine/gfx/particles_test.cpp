/*
 * Steps particles frame by frame and compares how many are alive with numbers worked out by hand.
 * The fixture gives each test a fresh Particles with one empty system. The method count_after
 * advances all systems and returns their total, so successive calls add up: the frames of one come
 * on top of those before it.
 */
#include "engine/gfx/particles.hpp"

#include <gtest/gtest.h>

namespace parvaz {
namespace {

constexpr ParticleType brief{.life = {10}};

class ParticlesTest : public testing::Test {
 protected:
  int count_after(int frames) {
    for (int i = 0; i < frames; ++i) particles.update();
    return particles.total_count();
  }

  Particles particles{1};
  ParticleSystem system = particles.create();
};

TEST_F(ParticlesTest, AParticleLastsItsLife) {
  particles.burst(system, brief, {}, 5);
  EXPECT_EQ(count_after(9), 5);
  EXPECT_EQ(count_after(1), 0);
}

TEST_F(ParticlesTest, StreamsRunUntilChangedOrRemoved) {
  const EmitterHandle stream = particles.add_emitter(system, {.type = brief, .stream = 3});
  // Each frame adds 3 and each particle lives 10 frames, so the count settles at 30.
  EXPECT_EQ(count_after(50), 30);
  *particles.emitter(stream) = {.type = {.life = {5000}}, .stream = -10};
  // A negative stream is a chance: -10 gives one particle in 10 frames on average, about 200 in
  // 2000. Their life of 5000 outlasts the test, so none has ended yet.
  EXPECT_NEAR(count_after(2000), 200, 45);
  particles.remove_emitter(stream);
  EXPECT_EQ(particles.emitter(stream), nullptr);
  const int left = particles.count(system);
  EXPECT_EQ(count_after(100), left);
}

TEST_F(ParticlesTest, APresetCreatedWholeBurstsStreamsAndEnds) {
  constexpr std::array preset{Emitter{.type = brief, .burst = 7},
                              Emitter{.type = brief, .stream = 2, .frames = 4}};
  EXPECT_EQ(particles.count(particles.create(preset, {})), 7);
  // The burst's 7 and the stream's 2 in each of 4 frames make 15.
  EXPECT_EQ(count_after(6), 15);
  EXPECT_EQ(count_after(10), 0);
  particles.burst(system, preset, {});
  EXPECT_EQ(particles.count(system), 9);
}

TEST_F(ParticlesTest, SecondaryEmissionStopsWithItsParentAndAtCapacity) {
  particles.burst(system, ParticleType{.life = {4}, .trail = &brief, .trail_count = 2}, {});
  // The parent trails 2 after each of three updates and is gone at the fourth.
  EXPECT_EQ(count_after(5), 6);
  particles.burst(system, ParticleType{.trail = &brief, .trail_count = 1000}, {}, 100);
  EXPECT_EQ(count_after(5), Particles::system_capacity);
}

TEST_F(ParticlesTest, EachEndLeavesItsRemains) {
  particles.burst(system, ParticleType{.speed = {2}, .life = {4}, .remains = &brief}, {}, 3);
  EXPECT_EQ(count_after(3), 3);
  EXPECT_EQ(count_after(1), 3);
  // The remains begin their own 10 frames when the parent ends.
  EXPECT_EQ(count_after(9), 3);
  EXPECT_EQ(count_after(1), 0);
}

TEST_F(ParticlesTest, AStaleHandleDoesNotReachItsSuccessor) {
  const EmitterHandle stream = particles.add_emitter(system, {.type = brief, .burst = 4, .stream = 1});
  particles.destroy(system);
  const ParticleSystem successor = particles.create();
  for (const ParticleSystem stale : {system, ParticleSystem{}}) {
    particles.burst(stale, brief, {});
    particles.destroy(stale);
  }
  EXPECT_EQ(particles.emitter(stream), nullptr);
  EXPECT_TRUE(particles.exists(successor));
  EXPECT_EQ(particles.system_count(), 1);
  EXPECT_EQ(count_after(1), 0);
}

TEST_F(ParticlesTest, SystemsAreListedDeepestFirst) {
  const ParticleSystem later = particles.create({.depth = 1e6});
  particles.set_depth(system, 2e6);
  EXPECT_EQ(particles.systems()[0].system, system);
  EXPECT_EQ(particles.systems()[1].system, later);
}

TEST_F(ParticlesTest, EveryEffectShowsAndEndsAndClearingSparesOtherSystems) {
  // The loop ends at snow, so an effect listed after it would go untested. Subtracting 3.5 gives
  // negative and positive values but never zero.
  for (int kind = 0; kind <= static_cast<int>(Effect::snow); ++kind) {
    particles.effect(static_cast<Effect>(kind), {}, kind - 3.5, white);
    EXPECT_GT(count_after(1), 0) << kind;
    EXPECT_EQ(count_after(200), 0) << kind;
  }
  particles.burst(system, brief, {});
  for (const EffectLayer layer : {EffectLayer::below, EffectLayer::above})
    particles.effect(Effect::smoke, {}, 1, black, layer);
  particles.clear_effects();
  EXPECT_EQ(particles.total_count(), 1);
}

}  // namespace
}  // namespace parvaz
