#include "tests/pilot/pilot_test.hpp"

#include <fmt/core.h>

#include <numbers>
#include <stdexcept>

#include "air_ai/older_aircraft/older_fighter.hpp"
#include "battle/carried.hpp"
#include "battle/loadout.hpp"
#include "battle/sortie_file.hpp"
#include "core/jet_catalog.hpp"
#include "core/progress.hpp"
#include "dev/pilot/attack_run.hpp"
#include "dev/pilot/careful_pilot.hpp"
#include "engine/storage/files.hpp"
#include "engine/storage/save_store.hpp"
#include "engine/world/registry.hpp"
#include "flight/cockpit/cockpit_layout.hpp"
#include "flight/displays/status_display.hpp"
#include "flight/jet/jet.hpp"
#include "ground/fire/shots.hpp"
#include "weapons/effects/blast.hpp"
#include "weapons/enemy_missiles/missile_site.hpp"

namespace parvaz {
namespace {

// A bare field, with its airfield, `height` high.
void open_field(World& world, Game& game, double height) {
  const TemporaryDirectory folder;
  replace_file(folder.file("field.toml"),
               fmt::format("template = 'battle'\nsize = [8000, {}]\nlandscape = 'desert'\n", height));
  world.open(Room::proving_ground, read_room(folder.path(), "field", world.registry, game.sprites));
  world.finish_frame();
}

// Over the empty convoy road with `pilot` at the stick, moved to the height `y`.
PlayerAircraft* over_the_convoy_road(Driver& driver, CarefulPilot& pilot, double y) {
  driver.open(Room::benhaet_room_grap);
  World& world = driver.game().world;
  for (Instance& spawner : world.each(Kind::control_anime_new)) spawner.destroy();
  for (int frame = 0; frame < 300; ++frame, driver.step()) pilot.think();
  PlayerAircraft* jet = player_jet(world);
  if (jet) jet->position.y = y;
  for (int frame = 0; frame < 20; ++frame, driver.step()) pilot.think();
  return player_jet(world);
}

// The jet of the catalog's `model` (0 is the starter F-7M, 3 the F-4M) is the one flown.
void fly_model(Game& game, std::size_t model) {
  const JetConfig& config = jet_get_catalog()[model];
  Fleet& fleet = game.state<Fleet>();
  fleet.air_select = config.id;
  fleet[config].owned = true;
}

// Over the empty convoy road, flying level at about the height `y`.
PlayerAircraft* level_over_the_convoy_road(Driver& driver, CarefulPilot& pilot, double y) {
  PlayerAircraft* jet = over_the_convoy_road(driver, pilot, y);
  const auto flies_level = [&] { return std::abs(sin_deg(jet->heading())) < sin_deg(10); };
  for (int frame = 0; jet && (frame < 150 || !flies_level()) && frame < 900; ++frame, driver.step()) {
    pilot.think();
  }
  return jet && flies_level() ? jet : nullptr;
}

// A convoy fighter at `at`, flying toward `toward` at `speed`. It must be built.
OlderFighter& convoy_fighter(World& world, Vec2 at, Vec2 toward, double speed) {
  auto* made = world.spawn<OlderFighter>(Kind::mig23_obj11106, {});
  if (!made) throw std::logic_error{"no convoy fighter was made"};
  OlderFighter& fighter = *made;
  fighter.position = at;  // it is made at the height where fighters come in
  fighter.set_motion(heading_to(at, toward), speed);
  return fighter;
}

// One `apart` ahead of the jet at its height, coming straight at it.
OlderFighter& fighter_head_on(World& world, const PlayerAircraft& jet, double apart, double speed) {
  return convoy_fighter(world, jet.position + Vec2{jet.heads_left() ? -apart : apart, 0}, jet.position,
                        speed);
}

// Where a unit stands on the ground at `x`.
Vec2 on_ground(Game& game, double x) {
  return {x, Survey{game}.surface_at(x)};
}

TEST_F(PilotTest, KnowsEveryTargetOfEveryLevel) {
  for (int level : built_levels()) {
    driver.open(level_room(level));
    step(10);
    const Survey survey{game};
    const auto is_target = [](const Foe& foe) { return foe.row->role == FoeRole::target; };
    EXPECT_EQ(std::ranges::count_if(survey.foes(), is_target), battle.no_anim) << "level " << level;
  }
}

TEST_F(PilotTest, LandsToRearmAndLosesAStarForIt) {
  stock(WeaponKey::bomb) = 0;
  stock(WeaponKey::raket) = 1;
  driver.open(Room::proving_ground);
  for (const double x : {2000, 4000}) spawn(Kind::object185, {x, 1430});
  const BattleReport report = fly_battle(driver);
  EXPECT_TRUE(report.won);
  EXPECT_EQ(report.stars, 2);
  EXPECT_EQ(report.targets, 2);
}

TEST_F(PilotTest, FliesABattleHandedOverInPiecesAsItWouldInOne) {
  driver.open(Room::level2_room);
  PilotSeat seat;
  BattleReport piece;
  for (int pieces = 0; pieces < 200 && !piece.won; ++pieces) piece = seat.fly(driver, {.most_frames = 30});
  EXPECT_TRUE(piece.won);
  EXPECT_EQ(piece.stars, 3);
}

TEST_F(PilotTest, TurnsHomeBeforeTheTankIsDry) {
  driver.open(Room::proving_ground);
  spawn(Kind::object185, {100, 1430});
  fly_battle(driver, {.most_frames = 120});
  battle.sokht = 35;
  fly_battle(driver, {.most_frames = 700});
  EXPECT_EQ(battle.number_tikup, 1);
  EXPECT_EQ(battle.no_anim, 1);
}

TEST_F(PilotTest, ShakesOffAMissileByAManoeuvreAndTheNextByFlares) {
  stock(WeaponKey::flare) = 4;
  driver.open(Room::proving_ground);
  spawn(Kind::object185, {100, 1430});
  CarefulPilot pilot{game};
  const auto fly_on = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame, step()) pilot.think();
  };
  fly_on(250);  // no manoeuvre starts near the airfield
  for (const bool by_flares : {false, true}) {
    ASSERT_TRUE(player_jet(world));
    spawn(Kind::character_ract_obj, player_jet(world)->position + Vec2{-900, 0});
    fly_on(150);
    EXPECT_EQ(game.state<Loadout>().number_flar < 4, by_flares);
  }
  EXPECT_TRUE(player_jet(world));
}

// A battle that starts in the air shows no cockpit for its first frames: a finger that came down on the
// lever then holds nothing, and must be put down again for the lever to follow.
TEST_F(PilotTest, TakesHoldOfTheLeverInABattleThatStartsInTheAir) {
  driver.open(Room::benhaet_room_2);
  CarefulPilot pilot{game};
  for (int frame = 0; frame < 300; ++frame, step()) pilot.think();
  EXPECT_EQ(battle.speed_p_h, lever_top_position);
}

// A rocket that climbs straight up from beside the jet's way turns toward it only at the top of its climb;
// the jet is then well away along the room, whichever way it was flying.
TEST_F(PilotTest, KeepsAwayFromTheSkyAboveAClimbingRocket) {
  for (const double launcher_dx : {-300.0, 300.0}) {
    CarefulPilot pilot{game};
    PlayerAircraft* jet = airborne_at(pilot, {3000, 700});
    ASSERT_TRUE(jet);
    const Vec2 launcher{jet->position.x + launcher_dx, 1380};
    spawn(Kind::roct_air_n, launcher);
    for (int frame = 0; frame < 90; ++frame, step()) pilot.think();
    ASSERT_TRUE(player_jet(world));
    EXPECT_GT(std::abs(player_jet(world)->position.x - launcher.x), 900) << launcher_dx;
  }
}

TEST_F(PilotTest, UsesATimedBombOnAWholeColumn) {
  stock(WeaponKey::bomb) = stock(WeaponKey::raket) = 0;
  stock(WeaponKey::tbomb) = 1;
  driver.open(Room::proving_ground);
  for (const double x : {3000, 3500, 4000}) spawn(Kind::top_hovezeh_obj, {x, 1430});
  EXPECT_EQ(fly_battle(driver).stars, 3);
}

// A rocket site that a hit has left just above its last 10 points still counts, and is still to be attacked.
TEST_F(PilotTest, SeesARocketSiteUntilItIsSpent) {
  driver.open(Room::proving_ground);
  for (const Kind kind : {Kind::raket_andaz_small_obj, Kind::raket_andaz_small_obj1}) {
    Instance& spawned = spawn(kind, {3000, 1430});
    health_of(spawned)->joon = 10.3;
    const Handle<> site{spawned};
    step(30);
    ASSERT_TRUE(site) << "kind " << static_cast<int>(kind);
    const Survey survey{game};
    EXPECT_TRUE(std::ranges::any_of(survey.foes(), [&](const Foe& foe) { return foe.identity == site; }));
    site->destroy();
  }
}

// The compound is taken by flying into it once the store is gone, and the battle is won in the air.
TEST_F(PilotTest, FliesIntoATakenTargetOnceItIsTheLast) {
  driver.open(Room::proving_ground);
  spawn(Kind::alrashid_obj, {2600, 1430});
  spawn(Kind::object185, {1800, 1430});
  const BattleReport report = fly_battle(driver);
  EXPECT_TRUE(report.won);
  EXPECT_EQ(report.stars, 3);
  EXPECT_EQ(battle.number_tikup, 0);
  EXPECT_EQ(world.count(Kind::object185), 0);
}

// Taking the compound wins the battle in the air, so once its last guard is down the fuel need only take the
// jet there, not back: it does not go home first however far it has to fly.
TEST_F(PilotTest, FliesFarToATakenTargetOnceItsLastGuardIsDown) {
  for (const double fuel : {60, 50}) {
    driver.open(Room::proving_ground);
    spawn(Kind::alrashid_obj, {300, 1430});
    spawn(Kind::object185, {5000, 1430});
    fly_battle(driver, {.most_frames = 100});
    battle.sokht = fuel;
    EXPECT_TRUE(fly_battle(driver, {.most_frames = 6000}).won) << fuel;
    EXPECT_EQ(battle.number_tikup, 0) << fuel;
  }
}

// The reactor goes up in a blast zone eight times a bomb's: the jet strikes it from above that zone and is
// not hurt when it goes.
TEST_F(PilotTest, KeepsAboveTheWideBlastOfAReactor) {
  driver.open(Room::proving_ground);
  spawn(Kind::oserak_raktor, {6000, 1430});
  PilotSeat seat;
  std::optional<double> first, lowest;
  BattleReport report;
  for (int piece = 0; piece < 600 && !report.won; ++piece) {
    report = seat.fly(driver, {.most_frames = 5});
    const PlayerAircraft* jet = player_jet(world);
    if (!jet || battle.tekup != FlightState::airborne) continue;
    first = first.value_or(jet->joon);
    lowest = std::min(lowest.value_or(jet->joon), jet->joon);
  }
  EXPECT_TRUE(report.won);
  EXPECT_EQ(world.count(Kind::oserak_raktor), 0);
  EXPECT_EQ(lowest, first);
}

// A site's missile is no danger while it rests on its rail, and is met with flares once it flies: it goes
// for the nearest flare in the room.
TEST_F(PilotTest, MeetsASiteMissileWithFlaresOnceItFlies) {
  stock(WeaponKey::flare) = 4;
  CarefulPilot pilot{game};
  PlayerAircraft* jet = airborne_at(pilot, {3000, 800});
  ASSERT_TRUE(jet);
  auto& site = spawn<MissileSite>(Kind::s2_obj, {jet->position.x - 500, 1380});
  step();
  Survey survey{game};
  survey.look(*jet);
  EXPECT_TRUE(survey.missiles().empty());
  site.clear_to_launch();
  for (int frame = 0; frame < 300 && player_jet(world); ++frame, step()) pilot.think();
  EXPECT_TRUE(player_jet(world));
  EXPECT_LT(game.state<Loadout>().number_flar, 4);
}

// Once the screen counts an alert, the radar that the jet kept under no longer sets its ceiling.
TEST_F(PilotTest, ForgetsTheRadarOnceAnAlertIsCounted) {
  CarefulPilot pilot{game};
  PlayerAircraft* jet = airborne_at(pilot, {3000, 800});
  auto* display = world.first<StatusDisplay>(Kind::contrul_puy);
  ASSERT_TRUE(jet && display);
  Survey survey{game};
  survey.mind_radar(true);
  display->mode.red_h = true;
  survey.look(*jet);
  EXPECT_GT(survey.ceiling(), jet->position.y);
  display->mode.red_h = false;
  display->mode.alarm_show = true;
  survey.look(*jet);
  EXPECT_LT(survey.ceiling(), jet->position.y);
}

// With nothing left to strike, the jet flies home high, beyond the reach of what it may not have seen fire,
// and comes down along the glide slope to land: here over the reactor raid's desert once the alert is up,
// where the missile sites reach a jet at 1,000 pixels.
TEST_F(PilotTest, FliesHomeHighAndComesDownAlongTheGlideSlope) {
  driver.open(Room::benhaet_room_h3);
  PilotSeat seat;
  seat.fly(driver, {.most_frames = 300});
  for (const Kind kind : {Kind::eroshin, Kind::object185, Kind::oserak_raktor, Kind::raket_andaz_small_obj}) {
    for (Instance& target : world.each(kind)) target.destroy();
  }
  step();
  ASSERT_EQ(battle.no_anim, 0);
  PlayerAircraft* jet = player_jet(world);
  ASSERT_TRUE(jet);
  jet->position = {14000, 1300};
  world.first<StatusDisplay>(Kind::contrul_puy)->mode.alarm_show = true;  // the alert is up: no more hiding
  std::optional<double> lowest;                                           // far from the airfield
  BattleReport report;
  for (int piece = 0; piece < 1000 && !report.won; ++piece) {
    battle.sokht = 100;
    report = seat.fly(driver, {.most_frames = 5});
    jet = player_jet(world);
    if (jet && jet->position.x > 20000 && jet->position.x < 24000)
      lowest = std::max(lowest.value_or(jet->position.y), jet->position.y);
  }
  EXPECT_TRUE(report.won);
  ASSERT_TRUE(lowest);
  EXPECT_LT(*lowest, 900);
}

// The drone flies into the jet, which cannot take the blow: the pilot passes above or below it, and lives
// to bring down the helicopter with a fighter about.
TEST_F(PilotTest, KeepsClearOfADroneThatRams) {
  driver.open(Room::proving_ground);
  spawn(Kind::hilicopter_obj, {3500, 1426});
  spawn(Kind::mig21_obj2, {2800, 500});
  spawn(Kind::uav_isis_obj, {2000, 400});
  EXPECT_TRUE(fly_battle(driver).won);
}

// A round flies at where the jet was: the jet leaves its line, whichever side it comes from, and is unhurt.
TEST_F(PilotTest, StepsOutOfTheLineOfARound) {
  for (const Vec2 from : {Vec2{500, 150}, Vec2{450, -250}, Vec2{-500, 100}}) {
    CarefulPilot pilot{game};
    PlayerAircraft* jet = airborne_at(pilot, {3000, 800});
    ASSERT_TRUE(jet);
    pilot.think();
    step();
    const double health = jet->joon;
    fire_bullet(world, Kind::ter1, jet->position + from, jet->position + jet->velocity() * 14, 35, 0);
    for (int frame = 0; frame < 40; ++frame, step()) pilot.think();
    ASSERT_TRUE(player_jet(world));
    EXPECT_EQ(player_jet(world)->joon, health) << from.x << "," << from.y;
  }
}

// The convoy's fighter turns its nose onto the jet and fires along it from 600 pixels, and falls only to the
// convoy's rockets: the pilot meets it head-on with rockets before its gun bears, and spends no guided
// missile on it.
TEST_F(PilotTest, ShootsDownAGunFighterHeadOnBeforeItsGunBears) {
  driver.open(Room::benhaet_room_grap);
  for (Instance& spawner : world.each(Kind::control_anime_new)) spawner.destroy();
  step(30);
  CarefulPilot pilot{game};
  PlayerAircraft* jet = player_jet(world);
  ASSERT_TRUE(jet);
  const Handle<> fighter{spawn(Kind::mig23_obj11106, jet->position + Vec2{-2200, 0})};
  int frames = 0;
  for (; frames < 1500 && fighter && player_jet(world); ++frames, step()) {
    pilot.think();
    EXPECT_FALSE(world.exists(Kind::racket_hdaet_obj));
  }
  EXPECT_FALSE(fighter);
  ASSERT_TRUE(player_jet(world));
  EXPECT_GT(player_jet(world)->joon, 12);
}

// The convoy's fighters come in at the top of the sky, one after another. Once it has seen one come in there,
// the jet waits well below, rather than at the top where the next is on it at once with no room to turn.
TEST_F(PilotTest, WaitsWellBelowWhereTheFightersComeIn) {
  driver.open(Room::benhaet_room_grap);
  for (Instance& spawner : world.each(Kind::control_anime_new)) spawner.destroy();
  step(30);
  ASSERT_TRUE(player_jet(world));
  CarefulPilot pilot{game};
  const double came_in = spawn(Kind::mig23_obj11106, player_jet(world)->position).position.y;
  for (int frame = 0; frame < 5; ++frame, step()) pilot.think();
  for (Instance& fighter : world.each(Kind::mig23_obj11106)) fighter.destroy();
  for (int frame = 0; frame < 300; ++frame, step()) pilot.think();
  double height = 0;  // on average, as y
  constexpr int frames = 600;
  for (int frame = 0; frame < frames && player_jet(world); ++frame, step()) {
    pilot.think();
    height += player_jet(world)->position.y / frames;
  }
  ASSERT_TRUE(player_jet(world));
  EXPECT_GT(height, came_in + 400);
}

// The F-4M flies as fast as the convoy's fighter, and its rocket starts no faster than the jet: flying on
// after a head-on shot, it would follow the rocket into the fighter's blast, and holding its fire, it would
// let the fighter close to gun range. It fires, turns off the line and the fighter falls behind its rocket.
TEST_F(PilotTest, ShootsDownAFighterAsFastAsItselfHeadOn) {
  for (const std::size_t model : {std::size_t{0}, std::size_t{3}}) {
    fly_model(game, model);
    CarefulPilot pilot{game};
    PlayerAircraft* jet = over_the_convoy_road(driver, pilot, 900);
    ASSERT_TRUE(jet);
    const double health = jet->joon;
    const Handle<> coming{
        convoy_fighter(world, jet->position + polar(1500, jet->heading()), jet->position, 14)};
    int frames = 0;
    for (; frames < 200 && coming && player_jet(world); ++frames, step()) pilot.think();
    EXPECT_FALSE(coming) << model;
    ASSERT_TRUE(player_jet(world));
    EXPECT_EQ(player_jet(world)->joon, health) << model;
  }
}

// The convoy's fighter comes in slow and gathers speed as it turns after the jet, and the convoy's rocket
// sinks one of a few ways, the more the faster it flies. Met head-on from afar, whether it is still slow or
// already at its top speed, the fighter falls to the first two rockets when they sink the middle way, and the
// jet, which turns off the fighter's line once they are away, takes none of its rounds.
TEST_F(PilotTest, LeadsAFighterThatGathersSpeedWithRocketsThatSink) {
  constexpr double sinking = 0.04;
  for (const double speed : {3.0, 14.0}) {
    CarefulPilot pilot{game};
    // Head-on: the fighter comes in at the jet's height while the jet flies level.
    PlayerAircraft* jet = level_over_the_convoy_road(driver, pilot, 900);
    ASSERT_TRUE(jet);
    const double health = jet->joon;
    Loadout& loadout = game.state<Loadout>();
    loadout.number_racket1 = 2;
    const Handle<> coming{fighter_head_on(world, *jet, 1700, speed)};
    for (int frame = 0; frame < 200 && coming && player_jet(world); ++frame, step()) {
      pilot.think();
      for (Instance& rocket : world.each(Kind::racket_obj2)) rocket.gravity = sinking;
    }
    EXPECT_FALSE(coming) << speed;
    EXPECT_EQ(loadout.number_racket1, 0) << speed;
    ASSERT_TRUE(player_jet(world));
    EXPECT_EQ(player_jet(world)->joon, health) << speed;
  }
}

// Down a fighter's line the jet fires a salvo of two rockets, the second straight after the first, and then
// turns off the line while they fly; no third follows while the nose still bears. The F-4M, which would
// follow its rocket into the fighter's blast, breaks off for that one flight too, not longer, however it
// flies meanwhile: once they have flown, a fighter put on the jet's line again, coming at it, is met with the
// next salvo as soon as the nose bears. Every rocket here misses, taken out of the air as it is fired.
TEST_F(PilotTest, FiresTwoRocketsDownAFightersLineAndAgainAfterTheirFlight) {
  // Frames: the rockets' flight here (about 30), and a little, but less than two flights, so that a break
  // that outlasts its flight is seen.
  constexpr int flown = 40;
  for (const std::size_t model : {std::size_t{0}, std::size_t{3}}) {
    fly_model(game, model);
    CarefulPilot pilot{game};
    PlayerAircraft* jet = level_over_the_convoy_road(driver, pilot, 900);
    ASSERT_TRUE(jet) << model;
    game.state<Loadout>().number_racket1 = 8;
    const Handle<> coming{fighter_head_on(world, *jet, 1700, 14)};
    std::vector<int> shots;  // the frames on which they were fired
    for (int frame = 0; frame < 300 && coming && player_jet(world) && shots.size() < 3; ++frame, step()) {
      pilot.think();
      if (shots.size() == 2 && frame == shots[1] + flown) {
        coming->position = jet->position + Vec2{jet->heads_left() ? -1000.0 : 1000.0, 0};
        coming->set_motion(heading_to(coming->position, jet->position), 14);
      }
      for (Instance& rocket : world.each(Kind::racket_obj2)) {
        shots.push_back(frame);
        rocket.discard();
      }
    }
    ASSERT_EQ(shots.size(), 3) << model;
    EXPECT_LE(shots[1] - shots[0], 4) << model;
    EXPECT_GT(shots[2] - shots[1], flown) << model;
    EXPECT_LT(shots[2] - shots[1], flown + 20) << model;
  }
}

// Against the convoy the guided-missile button launches the convoy's own missile, which brings the convoy's
// fighter down; the salvo's missiles are the usual ones, which pass through it, and are not spent on it.
TEST_F(PilotTest, MeetsTheConvoysFighterWithTheConvoysGuidedMissile) {
  for (const int guided : {2, 0}) {
    CarefulPilot pilot{game};
    PlayerAircraft* jet = over_the_convoy_road(driver, pilot, 900);
    ASSERT_TRUE(jet);
    Loadout& loadout = game.state<Loadout>();
    loadout.number_racket1 = 0;
    loadout.number_hdraket = guided;
    loadout.number_multi = 1;
    const Handle<> coming{
        convoy_fighter(world, jet->position + polar(1800, jet->heading()), jet->position, 14)};
    bool convoy_missile = false;
    for (int frame = 0; frame < 400 && coming && player_jet(world); ++frame, step()) {
      pilot.think();
      convoy_missile = convoy_missile || world.exists(Kind::racket_hdaet_obj_grap);
      EXPECT_FALSE(world.exists(Kind::racket_hdaet_obj)) << guided << " " << frame;
    }
    EXPECT_EQ(convoy_missile, guided > 0);
    EXPECT_TRUE(guided == 0 || !coming);
    EXPECT_EQ(loadout.number_multi, 1) << guided;
  }
}

// A fighter that falls close ahead leaves its blast where the jet is about to fly, and a blast costs the jet
// more than a round. Met head-on too near for that, it is not shot at, and the jet leaves its line.
TEST_F(PilotTest, HoldsFireOnAFighterThatWouldFallCloseAhead) {
  CarefulPilot pilot{game};
  PlayerAircraft* jet = over_the_convoy_road(driver, pilot, 700);
  ASSERT_TRUE(jet);
  const Handle<> coming{fighter_head_on(world, *jet, 650, 14)};
  for (int frame = 0; frame < 25 && coming && player_jet(world); ++frame, step()) {
    pilot.think();
    EXPECT_FALSE(world.exists(Kind::racket_obj2)) << frame;
  }
  ASSERT_TRUE(player_jet(world));
  EXPECT_GT(std::abs(angle_difference(player_jet(world)->heading(), jet->heads_left() ? 180 : 0)), 45);
}

// An explosion leaves a zone that hurts the jet too for the few frames that it lasts: the jet turns out of
// the way of one just ahead rather than fly on through it.
TEST_F(PilotTest, TurnsAsideFromABlastJustAhead) {
  for (const double ahead : {160.0, 200.0}) {
    CarefulPilot pilot{game};
    PlayerAircraft* jet = over_the_convoy_road(driver, pilot, 900);
    ASSERT_TRUE(jet);
    const double health = jet->joon;
    blast_zone(game, jet->position + polar(ahead, jet->heading()));
    for (int frame = 0; frame < 20 && player_jet(world); ++frame, step()) pilot.think();
    ASSERT_TRUE(player_jet(world));
    EXPECT_EQ(player_jet(world)->joon, health) << ahead;
  }
}

// The convoy's fighter fires while it chases the jet, further off than 300 pixels, and the jet lies along its
// nose within its gun line; nearer, it flies straight on until it is past. Chased from behind or a little
// beside, where flying on would keep the jet on that line throughout, the jet gets off it at once and is on
// it for fewer than 10 of the first 40 frames.
TEST_F(PilotTest, LeavesTheLineOfAFightersGun) {
  for (const double off_tail : {0.0, 25.0, -25.0}) {
    CarefulPilot pilot{game};
    PlayerAircraft* jet = over_the_convoy_road(driver, pilot, 900);
    ASSERT_TRUE(jet);
    const double behind = jet->heading() + 180 + off_tail;
    OlderFighter& fighter = convoy_fighter(world, jet->position + polar(450, behind), jet->position, 14);
    fighter.missle = 0;  // its gun alone: a missile is met otherwise
    const Handle<> chasing{fighter};
    int on_the_line = 0;
    for (int frame = 0; frame < 40 && chasing && player_jet(world); ++frame, step()) {
      pilot.think();
      const PlayerAircraft* flown = player_jet(world);
      const double aim = angle_rotate(chasing->heading(), heading_to(chasing->position, flown->position), 5);
      const Vec2 line_end = chasing->position + polar(600, aim);
      if (gap(chasing->box(), flown->box()) > 300 &&
          world.on_segment(chasing->position, line_end, Kind::obj_airplane) == flown)
        ++on_the_line;
    }
    EXPECT_LT(on_the_line, 10) << off_tail << ": " << on_the_line;
  }
}

// The convoy's launchers send up rockets that home for as long as they fly, twice as fast as the jet, until
// they strike it or fly into the last stretch above the ground. From wherever one is launched, the jet makes
// it pass or leads it down, and keeps its flares, which such a rocket ignores, for a missile that they draw
// off.
TEST_F(PilotTest, OutfliesARocketThatHomesUntilItFalls) {
  struct Launch {
    double height, beside;
  };
  for (const Launch launch : {Launch{700, -300}, Launch{700, 300}, Launch{1150, -700}, Launch{1150, 300},
                              Launch{1600, -700}, Launch{1600, -300}}) {
    CarefulPilot pilot{game};
    PlayerAircraft* jet = over_the_convoy_road(driver, pilot, launch.height);
    ASSERT_TRUE(jet);
    const double health = jet->joon;
    const Handle<> rocket{spawn(Kind::roct_air, {jet->position.x + launch.beside, 1850})};
    for (int frame = 0; frame < 1500 && rocket && player_jet(world); ++frame, step()) pilot.think();
    EXPECT_FALSE(rocket) << launch.height << " " << launch.beside;
    ASSERT_TRUE(player_jet(world)) << launch.height << " " << launch.beside;
    EXPECT_EQ(player_jet(world)->joon, health) << launch.height << " " << launch.beside;
  }
}

// A battle that starts in the air starts no manoeuvre as the lever goes up: the jet keeps it for the first
// missile. Against one that will soon arrive it is a kulbit, which fools it from any attitude, where the jet
// does not rear from a steep climb or dive.
TEST_F(PilotTest, KeepsItsManoeuvreForAMissileAndFoolsItFromAnyAttitude) {
  for (const double attitude : {0.0, 180.0, 65.0, 295.0}) {
    CarefulPilot pilot{game};
    driver.open(Room::benhaet_room_grap);
    for (Instance& spawner : world.each(Kind::control_anime_new)) spawner.destroy();
    bool evaded = false;
    for (int frame = 0; frame < 300; ++frame, step()) {
      pilot.think();
      evaded = evaded || (player_jet(world) && player_jet(world)->evade_on());
    }
    EXPECT_FALSE(evaded) << attitude;
    auto* jet = dynamic_cast<Jet*>(player_jet(world));
    ASSERT_TRUE(jet);
    jet->position = {jet->position.x, 900};
    jet->steer_to(attitude);
    const double health = jet->joon;
    spawn(Kind::tank_raket2_ter_obj, jet->position + polar(260, attitude));
    bool kulbit = false;
    for (int frame = 0; frame < 200 && player_jet(world); ++frame, step()) {
      pilot.think();
      kulbit = kulbit || jet->manoeuvres.current() == Manoeuvre::kulbit;
    }
    ASSERT_TRUE(player_jet(world)) << attitude;
    EXPECT_TRUE(kulbit) << attitude;
    EXPECT_EQ(jet->joon, health) << attitude;
  }
}

// With its manoeuvre spent on one missile, and resting for longer than the test runs, the jet meets the next
// pair, launched a few frames apart, with flares that draw them off and a way that keeps clear of those, or a
// turn that they cannot follow.
TEST_F(PilotTest, BeatsMissilesThatComeWhileTheManoeuvreRests) {
  constexpr int pair_apart = 10;  // frames
  struct Launch {
    double bearing, range;  // from the jet, off its heading
  };
  for (const Launch launch : {Launch{180, 450}, Launch{0, 550}, Launch{90, 400}, Launch{-90, 400},
                              Launch{150, 350}, Launch{-30, 500}, Launch{-160, 600}, Launch{20, 350}}) {
    stock(WeaponKey::flare) = 4;
    CarefulPilot pilot{game};
    PlayerAircraft* jet = airborne_at(pilot, {3000, 800});
    ASSERT_TRUE(jet);
    spawn(Kind::tank_raket2_ter_obj, jet->position + polar(300, jet->heading()));
    bool spent = false;
    for (int frame = 0; frame < 300 && player_jet(world) && !(spent && !player_jet(world)->evade_on());
         ++frame, step()) {
      pilot.think();
      spent = spent || player_jet(world)->evade_on();
    }
    ASSERT_TRUE(spent && player_jet(world)) << launch.bearing;
    jet = player_jet(world);
    jet->position.y = 800;
    const double health = jet->joon;
    const Vec2 off = polar(launch.range, jet->heading() + launch.bearing);
    for (int frame = 0; frame < 300 && player_jet(world); ++frame, step()) {
      if (frame == 0 || frame == pair_apart)
        spawn(Kind::tank_raket2_ter_obj, player_jet(world)->position + off);
      pilot.think();
    }
    ASSERT_TRUE(player_jet(world)) << launch.bearing;
    EXPECT_EQ(player_jet(world)->joon, health) << launch.bearing;
  }
}

// The truck re-arms from the sortie's own loadout, not from the one that the last jet battle left.
TEST_F(PilotTest, AnAirForceSortieLeavesItsLoadoutForTheTruck) {
  game.saves.write(sortie_file, SaveRecord{}.set("Damage3", 99).set("joon", 99));
  fly_room_on(driver, Room::level1_room_h, 1, {.most_frames = 1});
  const std::optional<SaveRecord> sortie = game.saves.read(sortie_file);
  ASSERT_TRUE(sortie);
  const Loadout& loadout = game.state<Loadout>();
  EXPECT_EQ(sortie->number("Damage3"), loadout.number_racket1);
  EXPECT_EQ(sortie->number("joon"), loadout.joonn);
  EXPECT_NE(sortie->number("Damage3"), 99);
}

// High above the ground on the hardest difficulty the tanks' guns reach further than its missiles are
// launched from: it comes down into their reach to strike rather than wait above it.
TEST_F(PilotTest, StrikesTanksFromWithinTheirReachInADeepRoom) {
  struct Loadout {
    int rockets, missiles, gun;
    double store;
  };
  for (const Loadout& carried : {Loadout{0, 2, 0, 0}, Loadout{2, 2, 10, 4150}}) {
    game.state<Progress>().hard_level = 3;
    stock(WeaponKey::bomb) = 0;
    stock(WeaponKey::raket) = carried.rockets;
    stock(WeaponKey::hdaet) = carried.missiles;
    stock(WeaponKey::terbar) = carried.gun;
    open_field(world, game, 2000);
    const double west = carried.store > 0 ? 4000 : 2600;
    spawn(Kind::tank_top_ter_obj2, on_ground(game, west));
    spawn(Kind::tank_top1_obj, on_ground(game, west + (carried.store > 0 ? 300 : 800)));
    if (carried.store > 0) spawn(Kind::object185, on_ground(game, carried.store));
    const BattleReport report = fly_battle(driver, {.most_frames = 6000});
    EXPECT_TRUE(report.won) << carried.missiles << " " << carried.store;
    EXPECT_EQ(report.stars, 3) << carried.store;
  }
}

// A drone that leaves its truck just ahead of the jet, or behind it, is on it at once: the jet passes above
// or below it before its next plan would.
TEST_F(PilotTest, KeepsClearOfADroneLaunchedNearBy) {
  for (const double ahead : {250.0, 350.0, 500.0, 700.0, -300.0}) {
    driver.open(Room::proving_ground);
    spawn(Kind::object185, {600, 1430});
    CarefulPilot pilot{game};
    const auto jet_x = [&] { return player_jet(world) ? player_jet(world)->position.x : 0.0; };
    for (int frame = 0; frame < 2000 && (battle.tekup != FlightState::airborne || jet_x() > 4500); ++frame)
      pilot.think(), step();
    ASSERT_TRUE(player_jet(world));
    Instance& drone = spawn(Kind::uav_isis_obj, player_jet(world)->position + Vec2{-ahead, 150});
    dynamic_cast<Carried&>(drone).let_go();
    for (int frame = 0; frame < 400 && player_jet(world); ++frame, step()) pilot.think();
    EXPECT_TRUE(player_jet(world)) << ahead;
  }
}

// The screen counts the convoy's lives, and one goes each time a unit drives past a line on the road. The
// pilot learns the line from the count as it falls: not while two units drove on when one was lost, but once
// a second loss leaves one place that fits both. From then on what has passed the line is no longer fought,
// and the rest goes by the time that it has left before it gets there.
TEST_F(PilotTest, LearnsWhereTheConvoyCostsALifeAndStrikesWhatWillPassThereFirst) {
  CarefulPilot pilot{game};
  PlayerAircraft* jet = over_the_convoy_road(driver, pilot, 900);
  ASSERT_TRUE(jet);
  Survey survey{game};
  const auto watch = [&](int frames) {
    for (int frame = 0; frame < frames && player_jet(world); ++frame, step()) survey.look(*player_jet(world));
  };
  const auto on_road = [&](Kind kind, double x) -> Instance& {
    Instance& unit = spawn(kind);
    unit.position.x = x;
    return unit;
  };
  const int lives = battle.anime_number_red;
  on_road(Kind::motor_new_obj, 5200);
  on_road(Kind::soljer_new_obj, 2000);
  watch(120);
  ASSERT_EQ(battle.anime_number_red, lives - 1);
  EXPECT_FALSE(survey.life_line());
  on_road(Kind::motor_new_obj, 5100);
  watch(120);
  ASSERT_EQ(battle.anime_number_red, lives - 2);
  ASSERT_TRUE(survey.life_line());
  EXPECT_NEAR(*survey.life_line(), 5360, 10);

  // A slow rifleman near the line and a fast motorbike further off that will be there sooner, both ahead of
  // the jet: the motorbike comes first, and the one that has passed is left.
  const Handle<> rifleman{on_road(Kind::soljer_new_obj, 4900)};
  const Handle<> motorbike{on_road(Kind::motor_new_obj, 4700)};
  jet->position.x = 4400;
  jet->set_motion(0, jet->speed());
  watch(2);
  std::vector<Handle<>> order;
  for (const Foe& foe : survey.foes()) {
    EXPECT_LT(foe.position.x, 5360) << "a unit past the line";
    order.push_back(foe.identity);
  }
  ASSERT_EQ(order.size(), 3U);  // the rifleman of the first loss too, far behind
  EXPECT_EQ(order[0], motorbike);
  EXPECT_EQ(order[1], rifleman);
}

// The convoy's fighter turns after the jet as long as it is not near, gathering speed up to its top speed:
// where it will be is foreseen along that turn and at that speed, not straight on, or a rocket aimed at it
// flies wide.
TEST_F(PilotTest, ForeseesAFighterThatTurnsAfterTheJet) {
  for (const double speed : {12.0, 3.0}) {
    CarefulPilot pilot{game};
    PlayerAircraft* jet = over_the_convoy_road(driver, pilot, 1000);
    ASSERT_TRUE(jet);
    Instance& fighter = spawn(Kind::mig23_obj11106, jet->position + Vec2{-1400, 0});
    fighter.position.y = jet->position.y + 600;
    fighter.set_motion(0, speed);
    const Handle<> chasing{fighter};
    step();
    Survey survey{game};
    survey.look(*jet);
    const Foe* seen = survey.find(chasing);
    ASSERT_TRUE(seen);
    constexpr int frames = 50;
    const Vec2 foreseen = survey.foresee(*seen, frames);
    const Vec2 straight_on = seen->position + seen->velocity * frames;
    step(frames);
    ASSERT_TRUE(chasing);
    EXPECT_LT(distance(foreseen, chasing->position), 0.2 * distance(straight_on, chasing->position)) << speed;
  }
}

// A shot along the nose is aimed by how it flies: the frames that it takes to cover a range, to within half a
// frame of its flight frame by frame, and how far it sinks meanwhile, to the last part of a frame. The
// convoy's rocket, the usual one, and the gun.
TEST(ShotFlightTest, FollowsAShotToTheLastPartOfAFrame) {
  using Convoy = ConvoyRocketFlight;
  const ShotFlight convoy_rocket{.start_speed = 9,
                                 .acceleration = Convoy::acceleration,
                                 .top_speed = Convoy::top_speed,
                                 .sinkings = Convoy::sinkings};
  for (const ShotFlight& flight :
       {convoy_rocket, ShotFlight{.start_speed = 14, .acceleration = 1}, ShotFlight{.start_speed = 80}}) {
    double speed = flight.start_speed, covered = 0;
    for (int frame = 1; frame <= 90; ++frame) {
      speed = std::min(speed + flight.acceleration, flight.top_speed);
      covered += speed;
      EXPECT_NEAR(flight.frames_to(covered), frame, 0.5) << flight.start_speed << " " << frame;
    }
  }
  for (const double sinking : Convoy::sinkings) {
    for (const int frames : {1, 20, 45, 80}) {
      const double before = convoy_rocket.sunk_after(frames, sinking);
      const double after = convoy_rocket.sunk_after(frames + 1, sinking);
      EXPECT_LT(before, after);
      EXPECT_NEAR(convoy_rocket.sunk_after(frames + 0.5, sinking), (before + after) / 2, 1e-9) << frames;
    }
  }
}

// The convoy's fighter gathers speed only while it chases the jet, further off than 300 pixels; nearer, it
// flies straight on as fast as it flew. The one model of it that the pilot's aim and its judgement of the
// gun's rounds both go by keeps to it frame by frame, where a fighter foreseen at the speed that it has when
// seen is soon far off.
TEST_F(PilotTest, ModelsAChasingFighterFrameByFrame) {
  struct Meeting {
    Vec2 behind;  // the jet, and above it
    double speed;
    int frames;
  };
  for (const Meeting meeting : {Meeting{{1200, 600}, 3, 60}, Meeting{{250, 150}, 6, 12}}) {
    CarefulPilot pilot{game};
    PlayerAircraft* jet = over_the_convoy_road(driver, pilot, 1000);
    ASSERT_TRUE(jet);
    Instance& fighter = spawn(Kind::mig23_obj11106);
    fighter.position =
        jet->position + Vec2{jet->heads_left() ? meeting.behind.x : -meeting.behind.x, -meeting.behind.y};
    fighter.set_motion(heading_to(fighter.position, jet->position) + 30, meeting.speed);
    const Handle<> chasing{fighter};
    Survey survey{game};
    survey.look(*jet);
    const Foe* seen = survey.find(chasing);
    ASSERT_TRUE(seen);
    FoeRow unhurried = *seen->row;
    unhurried.chase_acceleration = 0;
    ChasingFighter foreseen{seen->position, heading_to({}, seen->velocity), length(seen->velocity),
                            seen->row};
    ChasingFighter at_its_speed = foreseen;
    at_its_speed.row = &unhurried;
    for (int frame = 0; frame < meeting.frames && chasing && player_jet(world); ++frame) {
      foreseen.fly_after(jet->position);
      at_its_speed.fly_after(jet->position);
      step();
    }
    ASSERT_TRUE(chasing);
    const double off = distance(foreseen.position, chasing->position);
    EXPECT_NEAR(foreseen.speed, chasing->speed(), 1) << meeting.speed;
    if (meeting.frames > 20) {
      EXPECT_LT(off, 0.3 * distance(at_its_speed.position, chasing->position)) << off;
    } else {
      EXPECT_EQ(chasing->speed(), meeting.speed);
      EXPECT_LT(off, 5);
    }
  }
}

// Further off than 300 pixels the convoy's fighter turns its nose after the jet and, while the jet lies along
// it, fires rounds at where the jet is then. Its rockets spent, and met from every side at three heights by a
// fighter with its gun alone, the jet crosses that line where the rounds go wide: fewer rounds strike it than
// one for every twelve meetings.
TEST_F(PilotTest, CrossesAGunFightersLineWhereItsRoundsGoWide) {
  int meetings = 0;
  int struck = 0;
  for (const double height : {400.0, 800.0, 1200.0}) {
    for (double side = 0; side < 360; side += 15) {
      CarefulPilot pilot{game};
      PlayerAircraft* jet = over_the_convoy_road(driver, pilot, height);
      ASSERT_TRUE(jet);
      Loadout& loadout = game.state<Loadout>();
      loadout.number_racket1 = 0;
      loadout.number_hdraket = 0;
      Vec2 from = jet->position + polar(1000, jet->heading() + side);
      from.y = std::max(from.y, 100.0);
      convoy_fighter(world, from, jet->position, 14).missle = 0;  // a missile is met otherwise
      double health = jet->joon;
      for (int frame = 0; frame < 160 && player_jet(world); ++frame, step()) {
        pilot.think();
        if (const PlayerAircraft* flown = player_jet(world)) {
          struck += flown->joon < health;
          health = flown->joon;
        }
      }
      ++meetings;
    }
  }
  EXPECT_LT(struck * 12, meetings) << struck << " rounds in " << meetings << " meetings";
}

}  // namespace
}  // namespace parvaz
