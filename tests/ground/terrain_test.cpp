/*
 * Checks how a room's text becomes a landscape. read() writes the text to a temporary room.toml
 * and gets back a RoomPlan with placements and problems; open() builds the world from such a plan
 * and then requires the list of problems to be empty. Tests of rules and of creation order stop at
 * the plan, while the others open the room and measure its tiles, units, mountains, sounds and
 * particles. The line numbers expected in complaints rest on the three lines of the heading.
 */
#include <fmt/core.h>

#include "engine/audio/audio.hpp"
#include "engine/gfx/particles.hpp"
#include "engine/gfx/sprite_catalog.hpp"
#include "engine/storage/files.hpp"
#include "engine/world/registry.hpp"
#include "ground/terrain/battlefield.hpp"
#include "ground/terrain/landscape.hpp"
#include "tests/support/game_test.hpp"

namespace parvaz {
namespace {

// Three lines; what a case adds begins on line 4.
constexpr std::string_view heading = "template = 'battle'\nsize = [8000, 1300]\nlandscape = 'coast'\n";

class TerrainTest : public GameTest {
 protected:
  // Each call replaces the same file, so one test can read many rooms in turn. Text that sets its
  // own size or landscape has to pass other first lines, because the heading already sets both.
  RoomPlan read(std::string_view lines, std::string_view first_lines = heading) {
    replace_file(folder.file("room.toml"), std::string{first_lines} + std::string{lines});
    return read_room(folder.path(), "room", world.registry, game.sprites);
  }

  void open(std::string_view lines) {
    world.open(Room::level1_room, read(lines));
    // Comparing with an empty list makes a failure print the complaints themselves. A failed
    // assertion leaves only this method, and the calling test runs on.
    ASSERT_EQ(world.room_plan().problems, std::vector<std::string>{});
  }

  // A bare box of the given kind, so that only the terrain's own rules act.
  Instance& probe(Kind kind, Vec2 at) {
    Instance& instance = world.create<Instance>(kind, at);
    // The box reaches 10 to each side of the position, and the numbers in the tests below count on
    // that.
    instance.set_mask({-10, -10, 10, 10});
    return instance;
  }

  TemporaryDirectory folder;
};

TEST_F(TerrainTest, TilesFollowTheSteepestSlopeWithoutGapsOrHighSteps) {
  open("start = 'none'\nterrain = [[1000, 0], [1900, 300], [2800, 0]]");
  const Battlefield field{world.room_plan()};
  // Level ground is at 1150 and heights are subtracted from it: 1150 - 300 = 850.
  EXPECT_EQ(field.ground_at(1900), 850);

  std::optional<Rect> last;
  for (const Instance& tile : world.each(Kind::t2_obj)) {
    const Rect box = tile.box();
    EXPECT_GE(box.height(), 100);
    EXPECT_NEAR(box.top, field.ground_at(box.left), 2.5) << box.left;
    EXPECT_NEAR(box.top, field.ground_at(box.right), 2.5) << box.left;
    if (last) {
      // Each tile is compared with the one visited before it, so the tiles have to come in order
      // from west to east.
      EXPECT_EQ(box.left, last->right);
      // The slope rises 300 over 900, or 1 in 3, so a step of at most 6 allows tiles there about
      // 18 wide.
      EXPECT_LE(std::abs(box.top - last->top), 6);
    }
    last = box;
  }
  EXPECT_GT(last->right, 8000);
  EXPECT_LE(last->centre().x, 8600) << "the camera would sweep it away";
  // The probe's box reaches down to 855, which is 5 below the crest at 850, so it must meet the
  // ground.
  EXPECT_FALSE(world.is_free(probe(Kind::target_anime, {}), {1900, 845}));
}

TEST_F(TerrainTest, UnitsPlacedByXAloneStandOrFloat) {
  open(R"(start = 'none'
          terrain = [[2000, 0], [2600, 100]]
          water = [[0, 1500]]
          instances = [{ kind = 'mrsad_green_obj', x = 3000, y = 500 }])");
  EXPECT_EQ(world.first(Kind::mrsad_green_obj)->position, (Vec2{3000, 500}));
  // The water starts at x 0 but is found at -100 too, so it carries on past the edge of the room.
  // The next check finds no ground tile beneath it.
  EXPECT_TRUE(world.at_point({-100, 1165}, Kind::water_obj));
  EXPECT_FALSE(world.at_point({700, 1250}, Kind::t2_obj));

  open(R"(start = 'none'
          terrain = [[2000, 0], [2600, 100]]
          water = [[0, 1500]]
          instances = [{ kind = 'mrsad_green_obj', x = 700 }, { kind = 'mrsad_green_obj', x = 3000 }])");
  // At x 700 the unit is over water and floats at 1160; at 3000 it stands on ground raised by 100,
  // with its underside at 1150 - 100 = 1050.
  EXPECT_EQ(world.nearest(Kind::mrsad_green_obj, {700, 0})->position.y, 1160);
  EXPECT_EQ(world.nearest(Kind::mrsad_green_obj, {3000, 0})->box().bottom, 1050);
}

TEST_F(TerrainTest, TheTemplateCreatesThePlayersSideInStepOrder) {
  // Lists the planned kinds in order of creation, leaving out the ground tiles and the kinds whose
  // names end in _view, whose number depends on the landscape and not on the start.
  const auto order = [&](std::string_view lines) {
    std::vector<Kind> kinds;
    for (const Placement& placement : read(lines).placements) {
      const bool terrain =
          placement.kind == Kind::t2_obj || world.registry.name(placement.kind).ends_with("_view");
      if (!terrain) kinds.push_back(placement.kind);
    }
    return kinds;
  };
  using enum Kind;
  EXPECT_EQ(order("instances = [{ kind = 'mrsad_green_obj' }]"),
            (std::vector{load_obj, solite_air, frod_obj, contrul_puy, obj_analog_stick, contrul_fast1,
                         target_jet, obj_airplane, fllowe_mouse, o_radar, mrsad_green_obj}));
  // An air start drops solite_air, frod_obj and contrul_fast1, and the named camera takes the
  // place of fllowe_mouse without changing its position in the order.
  EXPECT_EQ(order("start = 'air'\ncamera = 'fllowe_mouse1101'"),
            (std::vector{load_obj, contrul_puy, obj_analog_stick, target_jet, obj_airplane, fllowe_mouse1101,
                         o_radar}));
}

// Values that no rule could measure: the room is refused before the template sees them.
TEST_F(TerrainTest, NumbersThatAreNotFiniteAreRefusedFirst) {
  for (const std::string_view lines :
       {"terrain = [[nan, 0], [3000, 100]]", "water = [[0, inf]]", "mountains = [{ x = nan }]",
        "ground = -inf", "instances = [{ kind = 'mrsad_green_obj', x = nan }]"}) {
    const RoomPlan plan = read(lines);
    ASSERT_EQ(plan.problems.size(), 1) << lines;
    EXPECT_NE(plan.problems[0].find(":4: numbers in a room are finite"), std::string::npos)
        << plan.problems[0];
    EXPECT_TRUE(plan.placements.empty()) << lines;
  }
  for (const std::string_view size : {"size = [nan, 1300]", "size = [-8000, 1300]", "size = [8000, -inf]"}) {
    // The template line stands alone here, because the heading's own size would clash with the one
    // under test.
    EXPECT_TRUE(read(size, "template = 'battle'\n").placements.empty()) << size;
  }
}

TEST_F(TerrainTest, ABrokenRuleIsReportedWithItsLine) {
  const struct {
    std::string_view lines;
    std::string_view complaint;
  } cases[] = {
      {"start = 'sea'", ":4: `start` is one of"},
      {"runway = false", ":4: a start on the runway needs"},
      {"camera = 'nobody'", ":4: unknown kind"},
      {"ground = 1280", ":4: the ground must stay"},
      {"terrain = [[0, 0],\n[300, 110], [900, 0]]", ":5: too steep"},
      {"terrain = [[500, 0], [400, 0]]", ":4: `terrain` is a list"},
      {"terrain = [[0, 760], [3000, 0]]", ":4: no terrain may rise above"},
      {"terrain = [[5000, 50], [6200, 0]]", ":4: the ground must be level"},
      {"terrain = [[0, 0], [900, 50]]", ":4: the ground must be level"},
      {"water = [[0, 900], [800, 2000]]", ":4: `water` is a list"},
      {"water = [[5000, 6200]]", ":4: the ground must be dry"},
      {"mountains = [{ x = 900, height = 760 }]", ":4: no terrain may rise above"},
      {"mountains = [{ x = 4900 }]", ":4: no mountain may reach"},
      {"mountains = [{ x = 900, shape = 'cone' }]", ":4: a mountain has"},
      {"instances = [\n\n{ kind = 'mrsad_green_obj', x = 5200 }]",
       ":6: \"mrsad_green_obj\" stands within 1500"},
      {"instances = [{ kind = 'mrsad_green_obj', x = -701 }]", ":4: \"mrsad_green_obj\" is so far outside"},
      {"instances = [{ kind = 'draw_background' }]", ":4: \"draw_background\" comes with the template"},
  };
  for (const auto& [lines, complaint] : cases) {
    const RoomPlan plan = read(lines);
    // Exactly one: a broken rule must not bring further complaints about values that depend on it.
    ASSERT_EQ(plan.problems.size(), 1) << lines;
    EXPECT_NE(plan.problems[0].find(complaint), std::string::npos) << plan.problems[0];
    // Nothing is built on a refused value.
    EXPECT_LE(plan.placements.size(), 1u) << lines;
  }
  // A controller after the units that it looks after.
  const RoomPlan late =
      read("instances = [{ kind = 'mrsad_green_obj', x = 900 },\n{ kind = 'particl_clud' }]");
  ASSERT_EQ(late.problems.size(), 1);
  EXPECT_NE(late.problems[0].find(":5: \"particl_clud\" stands nowhere"), std::string::npos)
      << late.problems[0];
  // The same two entries in the other order are accepted, so it is the order and not the missing x
  // that was refused above.
  EXPECT_TRUE(read("instances = [{ kind = 'particl_clud' },\n{ kind = 'mrsad_green_obj', x = 900 }]")
                  .problems.empty());
  // A finite number passes the first check, so a width like this needs a limit of its own.
  EXPECT_EQ(read("size = [1e12, 1300]", "template = 'battle'\n").problems.size(), 1);
  EXPECT_EQ(read("size = [8000, 1300]\nlandscape = 'moon'", "template = 'battle'\n").problems.size(), 1);
}

// A picture that a look names and the art does not paint would silently draw nothing.
TEST_F(TerrainTest, EveryLookIsAcceptedAndHasAllItsPictures) {
  for (const std::string_view name : {"desert", "coast", "highlands", "port", "city", "desert_dusk",
                                      "highlands_snow", "coast_dawn", "city_night", "marsh", "storm"}) {
    EXPECT_TRUE(read(fmt::format("size = [8000, 1300]\nlandscape = '{}'", name), "template = 'battle'\n")
                    .problems.empty())
        << name;
    const Landscape* look = landscape_named(name);
    ASSERT_NE(look, nullptr) << name;
    std::vector<SpriteName> pictures{look->bands.begin(), look->bands.end()};
    pictures.insert(pictures.end(), {look->flats, look->cloud, look->ground, look->subsoil, look->scatter,
                                     look->prop, look->water, look->surf, look->runway, look->airfield,
                                     look->peak, look->massif, look->quay, look->rain, look->bolt});
    for (const SpriteName picture : pictures) {
      // A hash of 0 means that the look names no such picture, as with rain and bolt outside the
      // storm; only named pictures have to be found.
      if (picture.hash) {
        EXPECT_NE(game.sprites.find(picture), nullptr) << name << ": " << picture.text;
      }
    }
    // Only the storm has weather, and it has both rain and lightning.
    EXPECT_EQ(look->rain.hash != 0, name == "storm") << name;
    EXPECT_EQ(look->bolt.hash != 0, name == "storm") << name;
  }
}

// The first stroke comes a second and a half in, its thunder at most 100 frames after it.
TEST_F(TerrainTest, ThunderRollsAfterLightningOnlyUnderAStorm) {
  for (const std::string_view look : {"storm", "highlands"}) {
    world.open(Room::level1_room, read("start = 'none'", fmt::format("template = 'battle'\nsize = [8000, "
                                                                     "1300]\nlandscape = '{}'\n",
                                                                     look)));
    // The tally of played sounds runs on from one room to the next, so only the difference belongs
    // to this look.
    const int before = played("thunder_sound"_sound);
    step(200);
    EXPECT_EQ(played("thunder_sound"_sound) - before, look == "storm" ? 1 : 0) << look;
  }
  EXPECT_TRUE(game.audio.exists("thunder_sound"_sound));
}

TEST_F(TerrainTest, AMountainDestroysOnlyItsOwnListAndOnlyWithinItsOutline) {
  open("start = 'none'\nmountains = [{ x = 2000, height = 600 }]");
  // A mountain of 600 on ground at 1150 peaks at 550, so this point is 10 inside it. A probe 100
  // to the side at the same height is already outside the narrow top.
  const Vec2 summit{2000, 560};
  for (const Kind kind : {Kind::obj_airplane, Kind::hilecopter_obj, Kind::mig23_obj, Kind::zed_have_obj,
                          Kind::racket_hdaet_obj, Kind::big_bomb, Kind::ter_air}) {
    const Handle<> hitting = probe(kind, summit);
    const Handle<> passing = probe(kind, summit + Vec2{100, 0});
    step();
    EXPECT_FALSE(hitting) << world.registry.name(kind);
    EXPECT_TRUE(passing) << world.registry.name(kind);
  }
  // A bomb is not on the mountain's list and stays whole at the very spot where the others were
  // destroyed.
  const Handle<> bomb = probe(Kind::bomb, summit);
  step();
  EXPECT_TRUE(bomb);
}

TEST_F(TerrainTest, ABulletAcrossTwoTilesRaisesOnePuff) {
  open("start = 'none'");
  const Rect tile = world.at_point({1000, 1200}, Kind::t2_obj)->box();
  const auto particles_from_bullet_at = [&](double x) {
    // Starts the count from nothing, or the second bullet's total would include the first one's
    // puff.
    game.particles.clear_effects();
    const Handle<> bullet = probe(Kind::ter_air, {x, tile.top});
    step();
    EXPECT_FALSE(bullet);
    return game.particles.total_count();
  };
  const auto one_puff = particles_from_bullet_at(tile.centre().x);
  EXPECT_GT(one_puff, 0);
  // Centred on the seam, the bullet overlaps two tiles in one frame; a puff from each would double
  // the number.
  EXPECT_EQ(particles_from_bullet_at(tile.right), one_puff);
}

}  // namespace
}  // namespace parvaz
