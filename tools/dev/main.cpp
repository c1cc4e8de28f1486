// parvaz-dev: the real game without a window, for developers and checks.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "battle/battle_mode.hpp"
#include "core/level_catalog.hpp"
#include "core/progress.hpp"
#include "core/rooms.hpp"
#include "dev/check.hpp"
#include "dev/contact_sheet.hpp"
#include "dev/driver.hpp"
#include "dev/monkey/monkey.hpp"
#include "dev/pilot/base_attack_run.hpp"
#include "dev/pilot/battle_flight.hpp"
#include "dev/pilot/campaign_run.hpp"
#include "dev/pilot/duel_run.hpp"
#include "dev/script.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"

namespace parvaz {
namespace {

// Kept apart from 1, which campaign, attack, report and monkey return when they ran but did not
// succeed.
constexpr int bad_usage = 2;

// Binds the options by reference. They are filled in during parsing, so they must outlive the
// command.
void add_seed_and_saves(CLI::App& command, DriverOptions& options) {
  command.add_option("--seed", options.seed, "Seed of the game's random numbers");
  command.add_option("--saves", options.saves, "Folder of the saves; a fresh temporary one if not given");
}

PixelSize parse_size(const std::string& text) {
  PixelSize size;
  char extra = 0;
  // The trailing %c catches leftovers: "1920x1080" converts two fields and passes, "1920x1080p"
  // converts three and is refused. Four digits are the limit, so "19200x1080" stops at the fifth
  // digit, where an x is expected. Zero and negative sizes fail the second test. The exception
  // ends in the handler of run_command_line, since this is called during parsing.
  if (std::sscanf(text.c_str(), "%4dx%4d%c", &size.width, &size.height, &extra) != 2 ||
      std::min(size.width, size.height) < 1) {
    throw CLI::ValidationError{"--size", "expected WIDTHxHEIGHT"};
  }
  return size;
}

// Opens the script before building the driver, so a wrong path is reported without launching the
// game. A dash leaves the file closed, which is what selects standard input below.
int run(const DriverOptions& options, const std::string& script) {
  std::ifstream file;
  if (script != "-") file.open(script);
  if (script != "-" && !file) {
    std::cerr << "cannot read " << script << '\n';
    return bad_usage;
  }
  Driver driver{options};
  return static_cast<int>(run_script(driver, file.is_open() ? file : std::cin, std::cout, std::cerr));
}

// Needs a launched driver, since the world is what knows the built rooms. Callers turn false into
// bad_usage.
bool is_built(Driver& driver, int level) {
  const bool built = driver.game().world.is_built(level_room(level));
  if (!built) std::cerr << "level " << level << " is not built\n";
  return built;
}

// Returns 0 however the battle ends; the outcome is in the JSON line.
int fly(const DriverOptions& options, int level, int difficulty, const FlightOrders& orders) {
  Driver driver{options};
  if (!is_built(driver, level)) return bad_usage;
  std::cout << fly_level(driver, level, difficulty, orders).json() << '\n';
  return 0;
}

// An endless battle or the convoy, flown until it is lost, an operation, or an air-force level on a
// difficulty.
int fly_room(const DriverOptions& options, const std::string& room_name, std::optional<int> difficulty,
             FlightOrders orders) {
  Driver driver{options};
  const std::optional<Room> room = driver.game().world.registry.room_named(room_name);
  // Stays empty for an unknown name. An empty optional equals no battle type, so both tests below
  // turn out false and the message is printed.
  const std::optional<BattleType> type = room ? std::optional{battle_rules(*room).type} : std::nullopt;
  // The difficulty must be absent here and present for an air-force level, so an endless battle
  // with --difficulty 2 is refused.
  const bool flown = !difficulty && (type == BattleType::endless || type == BattleType::operation ||
                                     type == BattleType::convoy);
  const bool air_force = type == BattleType::air_force && difficulty;
  if (!room || !(flown || air_force) || !driver.game().world.is_built(*room)) {
    std::cerr << room_name << " is no endless battle, operation or convoy, nor an air-force level with a "
              << "difficulty, that is built\n";
    return bad_usage;
  }
  if (air_force) {
    std::cout << fly_room_on(driver, *room, *difficulty, orders).json() << '\n';
    return 0;
  }
  if (type == BattleType::endless) {
    // Orders are a copy, so the frame limit can be set to suit the kind of battle. The air-force
    // branch above leaves it as it came.
    orders.most_frames = endless_flight_frames;
    std::cout << fly_endless(driver, *room, orders).json() << '\n';
  } else {
    orders.most_frames = special_flight_frames;
    std::cout << fly_special(driver, *room, orders).json() << '\n';
  }
  return 0;
}

int campaign(const DriverOptions& options, const CampaignGoal& goal) {
  Driver driver{options};
  // Only the last level is checked before play starts.
  if (!is_built(driver, goal.last_level)) return bad_usage;
  const CampaignReport outcome = play_campaign(driver, goal, std::cout);
  std::cout << outcome.json() << '\n';
  // Judged by the progress in the game after the run, not by the report. The journal and the JSON
  // both go to standard output, the JSON last.
  return goal_met(goal, driver.game().state<Progress>()) ? 0 : 1;
}

// Like fly, returns 0 whether the duel is won or lost.
int duel(const DriverOptions& options, int wingmen) {
  Driver driver{options};
  std::cout << play_duel(driver, wingmen).json() << '\n';
  return 0;
}

int attack(const DriverOptions& options) {
  Driver driver{options};
  const BaseAttackReport outcome = attack_rival_base(driver);
  std::cout << outcome.json() << '\n';
  return outcome.failure.empty() ? 0 : 1;
}

// Shared by check and sheet. The problems go to standard error and the count to standard output,
// so an empty list still prints "0 problems".
int report(const std::vector<std::string>& problems) {
  for (const std::string& problem : problems) std::cerr << problem << '\n';
  std::cout << problems.size() << " problems\n";
  return problems.empty() ? 0 : 1;
}

int monkey(const DriverOptions& options, int frames) {
  Driver driver{options};
  const MonkeyReport outcome = run_monkey(driver, frames, std::cout);
  for (const std::string& fault : outcome.faults) std::cerr << fault << '\n';
  std::cout << outcome.json() << '\n';
  return outcome.faults.empty() ? 0 : 1;
}

// Declares the commands, then lets parse fill the variables and call the chosen command's
// callback. The callbacks capture these locals by reference, so the variables must stay in this
// function's scope until parse returns. Exactly one subcommand is required, which is why several
// can share the same options object.
int run_command_line(int argc, char** argv) {
  CLI::App app{"Runs Parvaz without a window", "parvaz-dev"};
  app.require_subcommand(1);
  DriverOptions options;
  int exit_code = 0;

  std::string script;
  CLI::App& run_command = *app.add_subcommand("run", "Run a script");
  add_seed_and_saves(run_command, options);
  // A function option, because the text has to go through parse_size. Without --size the default
  // in DriverOptions stands.
  run_command.add_option_function<std::string>(
      "--size", [&](const std::string& text) { options.size = parse_size(text); }, "Window size, as WxH");
  run_command.add_flag("--offline", options.offline, "Leave the local server out");
  run_command.add_option("script", script, "A file, or - for standard input")->required();
  run_command.callback([&] { exit_code = run(options, script); });

  // The level also serves campaign, which is harmless as only one command runs.
  int level = 1, difficulty = 1;
  std::string endless_room;
  FlightOrders orders;
  CLI::App& fly_command = *app.add_subcommand("fly", "Have the test pilot fly one battle");
  add_seed_and_saves(fly_command, options);
  CLI::Option* level_option =
      fly_command.add_option("--level", level, "Of the campaign")->check(CLI::Range(1, level_count));
  CLI::Option* difficulty_option =
      fly_command.add_option("--difficulty", difficulty, "1 easy, 2 hard, 3 very hard")
          ->check(CLI::Range(1, difficulty_count));
  CLI::Option* room_option = fly_command.add_option(
      "--room", endless_room,
      "An endless battle or the convoy, flown until it is lost, an operation, or an air-force level");
  // A level demands a difficulty and rules out a room. A room may come with or without a
  // difficulty, which fly_room then judges by battle type.
  level_option->needs(difficulty_option)->excludes(room_option);
  fly_command.add_flag("--careless", orders.careless, "Fly level, fire blindly and never evade");
  fly_command.callback([&] {
    // The rules above cannot say that one of the two must be given, so it is checked here. Thrown
    // inside parse, it is handled like any other usage error.
    if (!level_option->count() && !room_option->count()) throw CLI::RequiredError("--level or --room");
    // Asks whether the option was given, since the variable holds 1 either way and fly_room treats
    // a missing difficulty differently from an easy one.
    const std::optional<int> chosen = difficulty_option->count() ? std::optional{difficulty} : std::nullopt;
    exit_code = room_option->count() ? fly_room(options, endless_room, chosen, orders)
                                     : fly(options, level, difficulty, orders);
  });

  CLI::App& campaign_command = *app.add_subcommand("campaign", "Have the test pilot play the campaign");
  add_seed_and_saves(campaign_command, options);
  bool every_star = false;
  campaign_command.add_option("--to", level, "The level to win")
      ->required()
      ->check(CLI::Range(1, level_count));
  campaign_command.add_flag("--every-star", every_star,
                            "Go on until every difficulty up to it has three stars");
  campaign_command.callback(
      [&] { exit_code = campaign(options, {.last_level = level, .every_star = every_star}); });

  int wingmen = 2;
  CLI::App& duel_command =
      *app.add_subcommand("duel", "Have the test pilot play one duel from the mode select");
  add_seed_and_saves(duel_command, options);
  duel_command.add_option("--wingmen", wingmen, "Hired for it")->check(CLI::Range(0, 2));
  duel_command.callback([&] { exit_code = duel(options, wingmen); });

  CLI::App& attack_command = *app.add_subcommand("attack", "Have the test pilot attack a rival's base");
  add_seed_and_saves(attack_command, options);
  attack_command.callback([&] { exit_code = attack(options); });

  app.add_subcommand("check", "Load every room and asset")->callback([&] {
    exit_code = report(check_game());
  });

  int frames = 0;
  CLI::App& monkey_command = *app.add_subcommand("monkey", "Throw random input at every room");
  add_seed_and_saves(monkey_command, options);
  // Required, so the initial 0 is never played.
  monkey_command.add_option("--frames", frames, "How many to play")->required()->check(CLI::PositiveNumber);
  monkey_command.callback([&] { exit_code = monkey(options, frames); });

  std::string sheet_folder, family;
  CLI::App& sheet_command = *app.add_subcommand("sheet", "Write contact sheets of the sprites");
  sheet_command.add_option("folder", sheet_folder, "Where the pictures go")->required();
  // Left out, it stays empty, which write_contact_sheets takes as every family.
  sheet_command.add_option("family", family, "A folder of assets/art; all of them if not given");
  sheet_command.callback([&] { exit_code = report(write_contact_sheets(sheet_folder, family)); });

  try {
    // Runs the callbacks too, so exit_code is set by the time it returns.
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Asking for help also arrives as a ParseError, with exit code 0. The library's various other
    // codes are folded into bad_usage.
    return app.exit(error) == 0 ? 0 : bad_usage;
  }
  return exit_code;
}

}  // namespace
}  // namespace parvaz

int main(int argc, char** argv) {
  return parvaz::run_command_line(argc, argv);
}
