/*
 * Runs small scripts through a real driver and compares their result, output and error text. Most
 * tests use run(), which builds a new driver for each script, so nothing carries over and two runs
 * differ only by text and seed. The JSON test keeps one driver across scripts in order to alter an
 * instance in between. The last test checks the asset names found in source text.
 */
#include "dev/script.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>

#include "core/kinds.hpp"
#include "dev/check.hpp"
#include "dev/driver.hpp"
#include "engine/storage/files.hpp"
#include "engine/world/world.hpp"
#include "tests/support/baked_sprites.hpp"

namespace parvaz {
namespace {

struct Outcome {
  ScriptResult result;
  std::string out;
  std::string errors;
};

Outcome run(const std::string& text, std::uint64_t seed = 1) {
  Driver driver{{.seed = seed, .size = {640, 360}}};
  std::istringstream script{text};
  std::ostringstream out, errors;
  const ScriptResult result = run_script(driver, script, out, errors);
  return {result, out.str(), errors.str()};
}

TEST(Script, StopsAtTheFirstBadLineOrFailureAndSaysWhere) {
  // A failed line is well formed but its condition does not hold: sokht is exactly 100, so even
  // >100 fails. A bad line cannot be carried out as written.
  const std::pair<std::string, ScriptResult> cases[] = {
      {"expect sokht 99", ScriptResult::failed},     {"expect sokht >100", ScriptResult::failed},
      {"until room room4 3", ScriptResult::failed},  {"dance", ScriptResult::bad_line},
      {"wait soon", ScriptResult::bad_line},         {"wait 1 2", ScriptResult::bad_line},
      {"get count:unicorn", ScriptResult::bad_line}, {"set frame 3", ScriptResult::bad_line},
      {"touch 7 down 1 1", ScriptResult::bad_line},  {"key a sideways", ScriptResult::bad_line},
      {"set tuto 1e12", ScriptResult::bad_line},
  };
  for (const auto& [line, expected] : cases) {
    const Outcome outcome = run("# a comment\nget sokht\n" + line + "\nget sokht\n");
    EXPECT_EQ(outcome.result, expected) << line;
    EXPECT_EQ(outcome.out, "100\n") << line;
    EXPECT_TRUE(outcome.errors.starts_with("line 3: ")) << outcome.errors;
  }
}

TEST(Script, ARoomAndValuesSetAtAnyMomentOfTheStartStay) {
  for (const std::string start : {"wait 0", "wait 30", "until room room4"}) {
    // The long wait gives a room change still due from the start time to show itself.
    const Outcome outcome = run(start + "\nroom level1_room\nwait 300\nget room\n");
    EXPECT_EQ(outcome.out, "level1_room\n") << start << outcome.errors;
  }
  EXPECT_EQ(run("set sub_score 30\nroom room4\nwait 2\nget sub_score\n").out, "30\n");
}

TEST(Script, TheSameSeedGivesTheSameGameWithOrWithoutScreenshots) {
  const TemporaryDirectory folder;
  const auto sortie = [](const std::string& between) {
    std::string script;
    for (const char* leg :
         {"until room room4\nwait 90", "room level1_room\nwait 30", "key enter down\nwait 100",
          "key space down\nspawn ex_sky_raket1 900 900\nwait 100"}) {
      // The parentheses build a std::string first; adding "\n" to leg directly would add two
      // pointers and not compile. An empty between leaves a blank line, which scripts accept.
      script += leg + ("\n" + between) + "\nhash\n";
    }
    return script;
  };
  const Outcome plain = run(sortie(""));
  ASSERT_EQ(plain.result, ScriptResult::passed) << plain.errors;
  EXPECT_EQ(run(sortie("shot " + folder.file("shot.png"))).out, plain.out);
  EXPECT_TRUE(file_exists(folder.file("shot.png")));
  // Another seed must change the output, or equal hashes above would prove nothing.
  EXPECT_NE(run(sortie(""), 2).out, plain.out);
}

TEST(Script, ListsEachInstanceAsALineOfJsonEvenWhereItHoldsNoNumber) {
  Driver driver{{.offline = true}};
  std::ostringstream out, errors;
  const auto run_in = [&](const std::string& text) {
    std::istringstream script{text};
    return run_script(driver, script, out, errors);
  };
  ASSERT_EQ(run_in("room level1_room\nwait 5\n"), ScriptResult::passed) << errors.str();
  Instance& jet = *driver.game().world.first(Kind::obj_airplane);
  // JSON has no way to write NaN or infinity, so both have to come out as null.
  jet.position = {4720, std::numeric_limits<double>::quiet_NaN()};
  jet.set_motion(180, std::numeric_limits<double>::infinity());
  EXPECT_EQ(run_in("list obj_airplane\n"), ScriptResult::passed) << errors.str();
  EXPECT_EQ(out.str(), R"({"kind":"obj_airplane","x":4720,"y":null,"speed":null,"direction":180,"joon":25})"
                       "\n");
}

TEST(Check, NamesTheFileAndLineOfAMissingAsset) {
  const TemporaryDirectory folder;
  replace_file(folder.file("unit.cpp"), R"(draw("particle_disk"_sprite, "no_picture"_sprite);
// "only_a_comment"_sprite
play("s1"_sound, name + "_sound", "no_noise"_sound);)");
  Driver driver{{.offline = true}};
  EXPECT_EQ(check_asset_names(driver.game(), folder.path()),
            (std::vector{folder.file("unit.cpp:1: missing sprite \"no_picture\""),
                         folder.file("unit.cpp:3: missing sound \"no_noise\"")}));
}

}  // namespace
}  // namespace parvaz
