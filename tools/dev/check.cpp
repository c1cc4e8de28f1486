/*
 * Checks the game's rooms, asset names and asset files and returns what is wrong as texts that
 * begin with a file and mostly a line. `check_game` first makes sure that the folders exist, then
 * runs three checks that work from the files on disk. If these find nothing, `try_rooms` opens the
 * rooms in turn through the same driver, runs each for some frames, and looks at its targets, its
 * depots and the assets it asked for in vain.
 */
#include "dev/check.hpp"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>

#include "battle/battle_state.hpp"
#include "core/kinds.hpp"
#include "core/rooms.hpp"
#include "dev/driver.hpp"
#include "engine/audio/audio.hpp"
#include "engine/gfx/sprite_catalog.hpp"
#include "engine/platform/paths.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/room_file.hpp"
#include "engine/world/world.hpp"
#include "flight/helicopter/helicopter_pad.hpp"

namespace parvaz {
namespace {

namespace fs = std::filesystem;
using Problems = std::vector<std::string>;

std::vector<fs::path> files_in(const std::string& folder,
                               std::initializer_list<std::string_view> extensions) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator{folder}) {
    const std::string extension = entry.path().extension();
    if (std::find(extensions.begin(), extensions.end(), extension) != extensions.end())
      files.push_back(entry);
  }
  // Directory iteration has no fixed order; sorting keeps the order of the problems, and of the
  // rooms tried, the same from run to run.
  std::sort(files.begin(), files.end());
  return files;
}

// The texts of the string literals on a line of code that carry `suffix`.
std::vector<std::string_view> literals_with(std::string_view suffix, std::string_view line) {
  // The results are views into the caller's line and must not outlive it. In `find("heli"_sprite)`
  // the ending is found at 10, where one quote precedes it, so it closes a literal; the quote
  // before it is at 5, which leaves "heli". An even count means that the quote opens a literal
  // instead, and an empty literal is passed over.
  std::vector<std::string_view> texts;
  line = line.substr(0, line.find("//"));
  const std::string ending = fmt::format("\"{}", suffix);
  for (auto end = line.find(ending); end != std::string_view::npos; end = line.find(ending, end + 1)) {
    const std::size_t quote = end > 0 ? line.rfind('"', end - 1) : std::string_view::npos;
    const bool opens_a_literal = std::count(line.begin(), line.begin() + end, '"') % 2 == 0;
    if (!opens_a_literal && quote + 1 < end) texts.push_back(line.substr(quote + 1, end - quote - 1));
  }
  return texts;
}

void append(Problems& problems, const Problems& more) {
  problems.insert(problems.end(), more.begin(), more.end());
}

// A campaign level whose units include no counted target would be won by taking off and landing. Units count
// themselves a little after their creation, so only running the room can tell.
bool lacks_a_target(Driver& driver) {
  constexpr int frames_to_count = 120;
  Game& game = driver.game();
  const bool is_level = level_of(game.world.room()) || havaneroz_level_of(game.world.room());
  if (!is_level) return false;
  // Stops as soon as `no_anim` rises above 0; a level where it is still 0 after 120 frames counts
  // as lacking a target.
  return !driver.step_until([&game] { return battle_state(game).no_anim > 0; }, frames_to_count);
}

// The top of the ground under `x`, if there is ground there.
std::optional<double> ground_top(const World& world, double x) {
  for (const Instance& tile : world.each(Kind::t2_obj)) {
    // The right edge is excluded, so where two tiles touch, the shared x belongs to the right-hand
    // one. The first tile that matches decides.
    if (tile.box().left <= x && x < tile.box().right) return tile.box().top;
  }
  return std::nullopt;
}

// The helicopter's ammunition depot and the truck that it sends out stand on the ground, neither sunk into it
// nor lifted off it.
Problems check_depots(World& world, std::string_view file, int line) {
  constexpr double within = 1.5;  // px
  Problems problems;
  const auto report = [&](std::string_view what, const Instance& standing) {
    const std::optional<double> ground = ground_top(world, standing.position.x);
    const double foot = standing.box().bottom;
    // With the ground at 300, a foot at 301.5 passes and one at 302 is reported. A missing ground
    // fails the test as well and gets its own message below.
    if (ground && std::abs(foot - *ground) <= within) return;
    problems.push_back(ground
                           ? fmt::format("{}:{}: {} stands with its foot at y {:.0f}, the ground at {:.0f}",
                                         file, line, what, foot, *ground)
                           : fmt::format("{}:{}: {} has no ground under it", file, line, what));
  };
  // Gathered first, so that no truck is spawned while the depots are still being iterated over.
  std::vector<Vec2> truck_starts;
  for (const Instance& depot : world.each(Kind::ammunitions)) {
    report("the ammunition depot", depot);
    truck_starts.push_back(depot.position + truck_from_depot);
  }
  for (const Vec2 start : truck_starts) {
    if (Instance* truck = world.spawn(Kind::homan_mohamat_hil, start)) {
      report("the depot's truck", *truck);
      // The truck exists only to be measured and is taken out of the room again.
      truck->discard();
    }
  }
  return problems;
}

// Catches what only shows at run time: an asset whose name is worked out, not written.
Problems try_rooms(Driver& driver, const std::string& rooms_folder) {
  constexpr int frames_in_each = 15;
  Problems problems;
  Game& game = driver.game();
  // These counts live outside the loop because the lists of misses cover the whole run. If the
  // first room leaves two misses, the second starts reporting at index 2, so a missing asset is
  // charged to the room that first asked for it.
  std::size_t sprites_reported = 0;
  std::size_t sounds_reported = 0;
  for (const fs::path& file : files_in(rooms_folder, {".toml"})) {
    const std::optional<Room> room = game.world.registry.room_named(file.stem().string());
    if (!room || !driver.open(*room)) continue;
    driver.step(frames_in_each);
    if (!driver.draw()) problems.push_back(fmt::format("{}:1: cannot be drawn", file.string()));
    const int line = std::max(1, game.world.room_plan().file["instances"].line);
    if (lacks_a_target(driver))
      problems.push_back(fmt::format("{}:{}: a level needs a counted target", file.string(), line));
    append(problems, check_depots(game.world, file.string(), line));
    // Comes after the target and depot checks, so what the extra frames and the trucks ask for is
    // counted too. `reported` is a reference, which carries the count on to the next room.
    const auto report = [&](std::string_view what, const std::vector<std::string>& missed,
                            std::size_t& reported) {
      for (; reported < missed.size(); ++reported) {
        problems.push_back(
            fmt::format("{}:1: uses the missing {} \"{}\"", file.string(), what, missed[reported]));
      }
    };
    report("sprite", game.sprites.misses(), sprites_reported);
    report("sound", game.audio.missing_sounds(), sounds_reported);
  }
  return problems;
}

}  // namespace

// A room is known by its file's name without the extension. A file with an unregistered name is
// still read, so its other problems show in the same run.
Problems check_rooms(Game& game, const std::string& rooms_folder) {
  Problems problems;
  for (const fs::path& file : files_in(rooms_folder, {".toml"})) {
    const std::string name = file.stem();
    if (!game.world.registry.room_named(name))
      problems.push_back(file.string() + ":1: no room has this name");
    append(problems, read_room(rooms_folder, name, game.world.registry, game.sprites).problems);
  }
  return problems;
}

// Finds names written as literals with the suffix _sprite or _sound; names put together at run
// time are left to `try_rooms`. Lines are counted from 1.
Problems check_asset_names(Game& game, const std::string& sources_folder) {
  Problems problems;
  for (const fs::path& file : files_in(sources_folder, {".cpp", ".hpp"})) {
    std::ifstream source{file};
    int line_number = 0;
    for (std::string line; std::getline(source, line);) {
      ++line_number;
      const auto report = [&](std::string_view what, std::string_view name) {
        problems.push_back(fmt::format("{}:{}: missing {} \"{}\"", file.string(), line_number, what, name));
      };
      for (const std::string_view name : literals_with("_sprite", line)) {
        if (!game.sprites.find(SpriteName{name})) report("sprite", name);
      }
      for (const std::string_view name : literals_with("_sound", line)) {
        if (!game.audio.exists(SoundName{name})) report("sound", name);
      }
    }
  }
  return problems;
}

Problems check_asset_files(Game& game, const std::string& assets_folder) {
  Problems problems;
  for (const fs::path& file : files_in(assets_folder + "/sprites", {".png"})) {
    if (!load_image(file)) problems.push_back(file.string() + ":1: not a picture");
  }
  for (const fs::path& file : files_in(assets_folder + "/audio", {".ogg"})) {
    const std::string name = file.stem();
    // A length of zero or less is taken to mean that the file could not be read as a sound.
    if (game.audio.length_seconds(SoundName{name}) <= 0)
      problems.push_back(file.string() + ":1: not a sound");
  }
  return problems;
}

Problems check_game() {
  Driver driver{{.size = {640, 360}}};
  const std::string assets = assets_directory();
  const fs::path sources = (fs::path{assets}.parent_path() / SOURCES_FROM_BUILD).lexically_normal();
  for (const fs::path& folder :
       {fs::path{assets} / "rooms", fs::path{assets} / "sprites", fs::path{assets} / "audio", sources}) {
    // Returns at the first missing folder, since iterating over a folder that does not exist would
    // throw in `files_in`.
    if (!fs::is_directory(folder)) return {folder.string() + ":1: no such folder"};
  }
  Problems problems = check_rooms(driver.game(), assets + "/rooms");
  append(problems, check_asset_names(driver.game(), sources));
  append(problems, check_asset_files(driver.game(), assets));
  // Here the list is known to be empty, so assigning to it loses nothing. Rooms are run only once
  // their files and names have passed, and an empty result means that no check found a problem.
  if (problems.empty()) problems = try_rooms(driver, assets + "/rooms");
  return problems;
}

}  // namespace parvaz
