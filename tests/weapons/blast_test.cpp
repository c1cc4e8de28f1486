/*
 * Sets off blasts, blast zones and shock rings beside targets of known health and checks what they
 * take and how long they last. Damage dealt at once is read straight after the call, while a zone
 * works through contacts and has to be stepped. Striker lets a test choose whether an impact falls
 * among the contacts or in a step, which must make no difference to a zone's ten frames.
 */
#include "weapons/effects/blast.hpp"

#include "battle/battle_state.hpp"
#include "core/settings.hpp"
#include "tests/support/stand_ins.hpp"
#include "weapons/munitions/heavy_blast.hpp"

namespace parvaz {
namespace {

using BlastTest = StandInTest;

constexpr Vec2 centre{2000, 600};

// Cases sit on both sides of an edge: a bomb takes 30 at 250 to the side and nothing at 251. The
// box of that last victim spans 241 to 261, so its position is measured, not its nearest side. The
// bomb's reach is an ellipse, 250 by 60: (200, 50) gives 0.64 + 0.69, more than 1, and is outside.
// The rocket's is a circle of 50, which (30, 40) just touches.
TEST_F(BlastTest, EachShapeDealsItsDamageAtItsReach) {
  const struct {
    Blast blast;
    Vec2 offset;
    double least, most;
  } cases[]{
      {blasts::bomb, {0, 0}, 140, 200},         {blasts::bomb, {-250, 0}, 30, 30},
      {blasts::bomb, {0, 60}, 30, 30},          {blasts::bomb, {251, 0}, 0, 0},
      {blasts::bomb, {200, 50}, 0, 0},          {blasts::timed_bomb, {700, 0}, 300, 300},
      {blasts::timed_bomb, {860, 0}, 100, 100}, {blasts::timed_bomb, {0, -101}, 0, 0},
      {blasts::glide_bomb, {570, 0}, 260, 260}, {blasts::glide_bomb, {700, 0}, 90, 90},
      {blasts::rocket, {30, 40}, 30, 100},      {blasts::rocket, {30, 41}, 0, 0},
      {blasts::splinters, {25, 0}, 50, 50},     {blasts::splinters, {0, 35}, 20, 20},
      {blasts::splinters, {55, 0}, 10, 10},     {blasts::splinters, {56, 0}, 0, 0},
  };
  for (const auto& [blast, offset, least, most] : cases) {
    SCOPED_TRACE(testing::Message() << offset.x << ", " << offset.y);
    StandIn& victim = stand_in(centre + offset);
    blast_damage(game, blast, centre);
    EXPECT_GE(victim.lost(), least);
    EXPECT_LE(victim.lost(), most);
  }
}

// Both stand at the very centre, so distance cannot be why the suspended one loses nothing.
TEST_F(BlastTest, HurtsThePlayerTooButNothingSuspended) {
  HangingJet& jet = hanging_jet(centre);
  StandIn& suspended = stand_in(centre);
  suspended.suspend();
  bomb_blast(game, centre);
  EXPECT_GT(jet.lost(), 0);
  EXPECT_EQ(suspended.lost(), 0);
}

// A zone, unlike blast_damage(), counts the victim's box: at scale 5 it reaches about 250, so the
// box that begins at 245 is hit and the one that begins at 255 is not.
TEST_F(BlastTest, AZoneHurtsForEveryFrameOfContactAndItsScaleSetsItsReach) {
  const StandIn& tank = stand_in(centre + Vec2{255, 0}, Kind::tank2_obj);
  const StandIn& far_tank = stand_in(centre + Vec2{265, 0}, Kind::tank2_obj);
  const StandIn& helicopter = stand_in(centre, Kind::hilecopter_obj);
  const HangingJet& jet = hanging_jet(centre);
  blast_zone(game, centre, 5);
  step();
  EXPECT_EQ(tank.lost(), 5);
  EXPECT_EQ(far_tank.lost(), 0);
  EXPECT_EQ(helicopter.lost(), 2);
  EXPECT_EQ(jet.lost(), 0.25);

  battle_state(game).hilecopter_truee = true;
  step();
  // While hilecopter_truee is set, a frame in the zone takes 1 from the tank instead of 5: 5 + 1 =
  // 6. Two of the ten frames are over by now, which leaves 8.
  EXPECT_EQ(tank.lost(), 6);
  EXPECT_EQ(frames_until_gone(Kind::ex5_obj), 8);
}

// Makes an impact when it is first in the contacts with the ground (or with what it is told to strike), as a
// munition does, or in its first step.
struct Striker final : Instance {
  Striker(const Spawn& spawn, std::function<void(Game&, Vec2)> impact, bool in_contacts,
          Kind struck = Kind::t2_obj)
      : Instance(spawn), strike(std::move(impact)), during_contacts(in_contacts) {
    set_mask(Rect::around({}, {10, 10}));
    on_contact(struck, [this](Instance&) {
      if (during_contacts) hit();
    });
  }
  void on_step() override {
    if (!during_contacts) hit();
  }
  // Ends the Striker with its impact, since a second zone would double the losses that the tests
  // expect to the point.
  void hit() {
    strike(game, position);
    destroy();
  }
  std::function<void(Game&, Vec2)> strike;
  bool during_contacts;
};

// Over ten frames the vehicle loses 10 x 5, the helicopter 10 x 2 and the jet 10 x 0.25. A zone
// that missed the frame of its making, or had one too many, would show in all three.
TEST_F(BlastTest, AZoneHarmsForItsTenFramesWhetherAnImpactOrAStepMadeIt) {
  const auto plain_zone = [](Game& game, Vec2 at) { blast_zone(game, at); };
  const auto heaviest = [](Game& game, Vec2 at) { heavy_blast(game, {.zone_scale = 10}, at); };
  // Gives a strike that merely spawns the munition, whose own impact then makes the zone. The kind
  // is captured by value because the strike outlives this call.
  const auto bomb = [](Kind kind) { return [kind](Game& game, Vec2 at) { game.world.spawn(kind, at); }; };
  const struct {
    const char* impact;
    std::function<void(Game&, Vec2)> strike;
    bool in_contacts;
  } cases[]{
      {"zone", plain_zone, true},
      {"zone", plain_zone, false},
      {"explosion", sky_explosion, true},
      {"explosion", sky_explosion, false},
      {"heaviest blast", heaviest, true},
      {"heaviest bomb", bomb(Kind::big_bomb1), false},
      {"1500 kg bomb", bomb(Kind::big_bomb), false},
  };
  for (const auto& [impact, strike, in_contacts] : cases) {
    SCOPED_TRACE(testing::Message() << impact << (in_contacts ? " in the contacts" : " in a step"));
    open_empty_room();
    world.ensure(Kind::obj_fx_controller);
    stand_in(centre + Vec2{0, 30}, Kind::t2_obj).set_mask({-3000, 0, 3000, 100});
    const StandIn& vehicle = stand_in(centre + Vec2{20, 0}, Kind::tank2_obj);
    const StandIn& helicopter = stand_in(centre + Vec2{-20, -20}, Kind::hilecopter_obj);
    const HangingJet& jet = hanging_jet(centre + Vec2{0, -30});
    // Its box reaches from 23 to 33 below the centre and the ground begins at 30, so they touch
    // from the start.
    world.create<Striker>(Kind::box1, centre + Vec2{0, 28}, strike, in_contacts);
    step(30);
    EXPECT_FALSE(world.exists(Kind::ex5_obj));
    EXPECT_EQ(vehicle.lost(), 50);
    EXPECT_EQ(helicopter.lost(), 20);
    EXPECT_EQ(jet.lost(), 2.5);
  }
}

// The game's own helicopter, parked jet and tank, each struck by a munition during the contacts: what the
// zone and their own rules for it take over its ten frames, beside what the blast itself took at once.
TEST_F(BlastTest, RealVictimsBesideAnImpactLoseTheirZonesTenFrames) {
  const auto heaviest = [](Game& game, Vec2 at) { heavy_blast(game, {.zone_scale = 10}, at); };
  const struct {
    const char* victim;
    Room room;
    Kind kind;
    std::function<void(Game&, Vec2)> strike;
    double lost;
  } cases[]{
      {"helicopter", Room::level1_room_h, Kind::hilecopter_obj, sky_explosion, 20},
      {"parked jet", Room::proving_ground, Kind::obj_airplane, sky_explosion, 12.5},
      {"tank beside the heaviest bomb", Room::level1_room, Kind::tank2_obj, heaviest, 50},
  };
  for (const auto& [victim, room, kind, strike, lost] : cases) {
    SCOPED_TRACE(victim);
    // The tank is put into an empty room; the other victims come with the room that is opened.
    if (kind == Kind::tank2_obj) {
      open_empty_room(room);
      spawn(kind, centre);
    } else {
      driver.open(room);
      step(60);
    }
    world.ensure(Kind::obj_fx_controller);
    Instance* struck = world.first(kind);
    ASSERT_NE(struck, nullptr);
    Health& health = dynamic_cast<Health&>(*struck);
    health.joon = 10000;  // so that the blast itself does not end it
    const Handle<> striker{&world.create<Striker>(Kind::box1, struck->position, strike, true, kind)};
    ASSERT_LT(frames_while([&] { return bool(striker); }, 10), 10);
    // Read once the Striker is gone, when the blast has taken its share but the zone has not
    // begun. The parked jet then loses 1.25 a frame, not the 0.25 of a HangingJet.
    const double after_the_blast = health.joon;
    step(30);
    EXPECT_FALSE(world.exists(Kind::ex5_obj));
    EXPECT_EQ(after_the_blast - health.joon, lost);
  }
}

// About 2.5 frames for each unit of scale, rounded down: 9 gives 22.
TEST_F(BlastTest, ARingLastsByItsFinalScale) {
  for (const auto& [final_scale, frames] : {std::pair{2, 5}, {4, 10}, {9, 22}}) {
    shock_ring(game, centre, final_scale);
    EXPECT_EQ(frames_until_gone(Kind::moj_obj), frames);
  }
}

// The offset is added to the volume and the sum kept from falling below 0: 0.25 - 0.3 gives 0.
// Volume 0 is a case of its own, or an offset of 1 would be heard.
TEST_F(BlastTest, LouderSoundsAreStillSilentAtVolumeZero) {
  game.state<Settings>().sound_vulom = 0.25;
  EXPECT_EQ(offset_effects_gain(game, 1), 1.25);
  EXPECT_EQ(offset_effects_gain(game, -0.3), 0);
  game.state<Settings>().sound_vulom = 0;
  EXPECT_EQ(offset_effects_gain(game, 1), 0);
}

}  // namespace
}  // namespace parvaz
