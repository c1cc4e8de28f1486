// Every weapon of the real jet, fired by a touch on its button.

#include "battle/battle_state.hpp"
#include "battle/kills.hpp"
#include "battle/loadout.hpp"
#include "core/fleet.hpp"
#include "engine/platform/screen.hpp"
#include "flight/cockpit/cockpit_layout.hpp"
#include "tests/support/stand_ins.hpp"

namespace parvaz {
namespace {

// Flies beside a munition, so that it is at a known offset from the blast wherever that happens.
struct Escort : StandIn {
  // Calls on_step() so that place and speed are right before the first step. Within a constructor
  // this reaches the version below, even if a further class overrides it.
  Escort(const Spawn& spawn, Instance& escorted, Vec2 place)
      : StandIn(spawn), leader(escorted), offset(place) {
    set_mask(Rect::around({}, {1, 1}));
    on_step();
  }

  // Takes over speed and gravity as well as place, so that both move alike within a frame. When
  // the munition is gone, or hidden because it went back to its pool, the escort stops where it is
  // and stays there for the blast zone.
  void on_step() override {
    const bool flies = leader && leader->visible;
    if (flies) position = leader->position + offset;
    set_velocity(flies ? leader->velocity() : Vec2{});
    gravity = flies ? leader->gravity : 0;
  }

  Handle<> leader;
  Vec2 offset;
};

class CockpitWeapons : public StandInTest {
 protected:
  // The best jet, with two of everything, flying west.
  CockpitWeapons() {
    // The order matters: the fleet is filled in, the choice saved, and then the room opened that
    // holds the jet. resume_in_flight() has it flying at once, and the 30 steps let it settle.
    Fleet& fleet = game.state<Fleet>();
    fleet.air_select = jet_count - 1;
    for (const WeaponKey key : {WeaponKey::khosh, WeaponKey::multi, WeaponKey::gbomb, WeaponKey::tbomb,
                                WeaponKey::fire, WeaponKey::hdaet, WeaponKey::flare}) {
      fleet.jets.back().levels[key] = 2;
    }
    save_selected_jet(game);
    driver.open(Room::proving_ground);
    jet().resume_in_flight();
    jet().position = {6000, 800};
    step(30);
  }

  PlayerAircraft& jet() { return *player_jet(world); }
  // Asks the layout for the button's place at the present size of the screen, so the touch takes
  // the way that a finger's does.
  void tap(CockpitButton button) { driver.tap(button_place(button, game.screen.gui_size()).centre); }
};

// With one number the loss must be exact: {{251, 0}, 0} allows nothing but 0, while {{0, 0}, 140,
// 200} allows a range.
struct Reading {
  Vec2 offset;
  double least;
  double most = least;
};

struct BlastCase {
  const char* name;
  CockpitButton button;
  Kind munition;
  std::vector<Reading> readings;
  Kind victim = Kind::box1;  // no munition stops for it
};

// GoogleTest prints the case through this and makes the test's name of it, so names must be unique
// and hold letters, digits and underscores only.
void PrintTo(const BlastCase& weapon, std::ostream* out) {
  *out << weapon.name;
}

// The last two leave a blast zone, which takes 5 from a vehicle in each frame of its life.
const BlastCase blast_cases[] = {
    {"bomb",
     CockpitButton::bomb,
     Kind::bomb,
     {{{0, 0}, 140, 200},
      {{125, 0}, 105, 195},
      {{-249, 0}, 30},
      {{251, 0}, 0},
      {{0, -59}, 30},
      {{0, -61}, 0}}},
    {"rocket",
     CockpitButton::rocket,
     Kind::racket_obj,
     {{{0, 0}, 30, 100}, {{49, 0}, 30, 100}, {{0, -51}, 0}}},
    {"cluster",
     CockpitButton::cluster,
     Kind::bomb_khoshe,
     {{{24, 0}, 50}, {{-34, 0}, 20}, {{0, -54}, 10}, {{56, 0}, 0}}},
    {"glide",
     CockpitButton::winged,
     Kind::Gbomb,
     {{{-570, 0}, 260}, {{699, 0}, 90}, {{701, 0}, 0}, {{0, -99}, 90}, {{0, -101}, 0}}},
    {"timed",
     CockpitButton::timed,
     Kind::tbomb_obj,
     {{{-700, 0}, 300}, {{859, 0}, 100}, {{861, 0}, 0}, {{0, -99}, 100, 120}, {{0, -101}, 0}}},
    {"homing",
     CockpitButton::homing,
     Kind::racket_hdaet_obj,
     {{{24, 0}, 50}, {{-34, 0}, 20}, {{0, -54}, 10}, {{56, 0}, 0}}},
    {"b1500",
     CockpitButton::b1500,
     Kind::big_bomb,
     {{{-248, 0}, 45, 50}, {{252, 0}, 0}, {{0, 248}, 45, 50}, {{0, 252}, 0}},
     Kind::tank2_obj},
    {"father",
     CockpitButton::father,
     Kind::big_bomb1,
     {{{-498, 0}, 45, 50}, {{502, 0}, 0}, {{0, 498}, 45, 50}, {{0, 502}, 0}},
     Kind::tank2_obj},
};

class CockpitBlasts : public CockpitWeapons, public testing::WithParamInterface<BlastCase> {};

// The escorts fly with the munition, so it does not matter where it bursts. The offsets lie just
// inside and outside an edge: the box of an escort is one pixel wide, so 248 is in a zone of 250
// and 252 is out.
TEST_P(CockpitBlasts, DealTheirDamageAtTheirReach) {
  const BlastCase& weapon = GetParam();
  tap(weapon.button);
  const Handle<> munition = world.first(weapon.munition);
  ASSERT_TRUE(munition && munition->visible);

  std::vector<const Escort*> escorts;
  for (const Reading& reading : weapon.readings) {
    escorts.push_back(&world.create<Escort>(weapon.victim, {}, *munition.get(), reading.offset));
  }
  ASSERT_TRUE(driver.step_until([&] { return !munition || !munition->visible; }, 500));
  // Enough for the ten frames of a zone. The 45 to 50 in the table stands for nine or ten of them
  // at 5 each.
  step(12);
  for (std::size_t index = 0; index < escorts.size(); ++index) {
    const Reading& reading = weapon.readings[index];
    const double lost = escorts[index]->lost();
    EXPECT_TRUE(lost >= reading.least && lost <= reading.most)
        << "lost " << lost << " at " << reading.offset.x << ", " << reading.offset.y;
  }
}

INSTANTIATE_TEST_SUITE_P(, CockpitBlasts, testing::ValuesIn(blast_cases), testing::PrintToStringParamName());

// One zone takes 10 x 5 = 50. The beacon is 220 from the westmost strike, within the reach of 250,
// and loses 5 x 50. The rim's box begins 248 from that strike and is hit by it alone; the one
// beyond begins at 252.
TEST_F(CockpitWeapons, TheRainStrikesFiveTimesRoundItsBeacon) {
  tap(CockpitButton::rain);
  ASSERT_TRUE(driver.step_until([&] { return world.exists(Kind::rain_missile_obj); }, 200));
  const Vec2 beacon = world.first(Kind::fire_r6ain_obj)->position;
  const Vec2 westmost = world.first(Kind::rain_missile_obj)->position;
  EXPECT_NEAR(westmost.x, beacon.x - 220, 30);
  const StandIn& middle = stand_in(beacon, Kind::tank2_obj);
  const StandIn& rim = stand_in(westmost - Vec2{258, 0}, Kind::tank2_obj);
  const StandIn& beyond = stand_in(westmost - Vec2{262, 0}, Kind::tank2_obj);

  // Nothing has landed after the first 120 steps, and all five zones are over after the next 120.
  step(120);
  EXPECT_EQ(middle.lost(), 0);
  step(120);
  EXPECT_EQ(middle.lost(), 250);
  EXPECT_EQ(rim.lost(), 50);
  EXPECT_EQ(beyond.lost(), 0);
}

// The vehicles stand 300 apart and a homing rocket reaches 55, so no burst can destroy two: four
// kills need four hits. Ahead means a smaller x, as the jet flies west.
TEST_F(CockpitWeapons, ASalvoDestroysFourVehicles) {
  const double ground = world.first(Kind::t2_obj)->position.y;
  for (const double ahead : {700, 1000, 1300, 1600})
    spawn(Kind::abrams_obj, {jet().position.x - ahead, ground});
  tap(CockpitButton::multi);
  frames_until_gone(Kind::racket_hdaet_obj);
  EXPECT_EQ(game.state<KillLog>()[KillCounter::a_car_des].kills, 4);
}

// Takes bullets as targets do.
struct Post : StandIn {
  explicit Post(const Spawn& spawn) : StandIn(spawn) {
    set_mask(Rect::around({}, {20, 400}));
    // The bullet is destroyed with its hit, so that it is not counted again in the next frame.
    on_contact(Kind::ter_air, [this](Instance& bullet) {
      ++hits;
      bullet.destroy();
    });
  }
  int hits = 0;
};

// The post is 20 pixels thin, less than a fast bullet covers in a step, so a check of the end
// points alone could miss it. It is 400 high to leave height out of the question.
TEST_F(CockpitWeapons, NoBulletPassesThroughAThinTarget) {
  const int rounds = game.state<Loadout>().number_terbar;
  const Post& post = world.create<Post>(Kind::box1, jet().position - Vec2{900, 0});
  for (int shot = 0; shot < 15; ++shot) tap(CockpitButton::gun);
  step(20);
  EXPECT_EQ(post.hits, 15);
  EXPECT_EQ(game.state<Loadout>().number_terbar, rounds - 15);
}

TEST_F(CockpitWeapons, ABulletTakesFiveFromAVehicle) {
  const Instance& vehicle = spawn(Kind::abrams_obj, jet().position + Vec2{-300, 10});
  const double health = *joon_of(vehicle);
  tap(CockpitButton::gun);
  step(4);
  EXPECT_EQ(joon_of(vehicle), health - 5);
}

TEST_F(CockpitWeapons, TwoFlaresBurnForAboutASecond) {
  tap(CockpitButton::flare);
  EXPECT_EQ(world.count(Kind::palse_obj), 2);
  // Counts until the longer-lived of the two is out; 43 to 71 frames will do.
  EXPECT_NEAR(frames_until_gone(Kind::palse_obj), 57, 14);
}

// A missile that closes in is drawn off by the flares of one press, and dies on one of them, short of the
// jet.
TEST_F(CockpitWeapons, FlaresFromTheButtonDrawOffAHomingMissile) {
  const double health = *joon_of(jet());
  const Handle<> missile = spawn(Kind::character_ract_obj, jet().position + Vec2{-900, 300});
  ASSERT_TRUE(driver.step_until([&] { return distance(missile->position, jet().position) < 450; }, 200));
  tap(CockpitButton::flare);
  std::vector<Vec2> flares;
  ASSERT_TRUE(driver.step_until(
      [&] {
        // Filled anew in each frame, so that when the missile is gone the list holds the flares as
        // they were then.
        flares.clear();
        for (const Instance& flare : world.each(Kind::palse_obj)) flares.push_back(flare.position);
        return !missile;
      },
      60));
  // The search for the nearest needs at least one flare.
  ASSERT_FALSE(flares.empty());
  const Vec2 blast = world.first(Kind::ex5_obj)->position;
  const auto nearest = std::ranges::min(flares, {}, [&](Vec2 flare) { return distance(flare, blast); });
  EXPECT_LT(distance(nearest, blast), 60);
  EXPECT_GT(distance(jet().position, blast), 100);
  EXPECT_EQ(joon_of(jet()), health);
}

// The second tap on the same button lets go of the bomb instead of dropping another, although two
// are carried. The jet must then fly on at the speed it had before the first.
TEST_F(CockpitWeapons, TheJetWaitsWhileAGlideBombIsSteered) {
  const Vec2 velocity = jet().velocity();
  tap(CockpitButton::winged);
  const Vec2 held_at = jet().position;
  step(30);
  EXPECT_EQ(jet().position, held_at);

  tap(CockpitButton::winged);
  EXPECT_FALSE(inactive(game));
  EXPECT_EQ(world.count(Kind::Gbomb), 1);
  EXPECT_NEAR(distance(jet().velocity(), velocity), 0, 0.1);
}

}  // namespace
}  // namespace parvaz
