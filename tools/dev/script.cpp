/*
 * Runs a text script against a game, one line after another. `run_script` wraps a line in a
 * `ScriptLine` and passes it to one `Interpreter`, which finds the first word in a table and calls
 * the handler for it. The handler takes its arguments off the line, then acts through the driver,
 * the world or the input. Handlers stop the script by throwing `BadLine` or `Failure`, which
 * `run_script` turns into a message and a result. Named values, kept values and the pilot seat
 * last from line to line.
 */
#include "dev/script.hpp"

#include <fmt/core.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <istream>
#include <map>
#include <ostream>

#include "battle/health.hpp"
#include "dev/driver.hpp"
#include "dev/named_state.hpp"
#include "dev/pilot/battle_flight.hpp"
#include "dev/script_line.hpp"
#include "engine/audio/audio.hpp"
#include "engine/gfx/sprite_catalog.hpp"
#include "engine/input/input.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"

namespace parvaz {
namespace {

// Sixty seconds of frames, the limit for an `until` that gives none.
constexpr int default_patience = 60 * frames_per_second;

// JSON has no infinity and no NaN.
std::string json_number(std::optional<double> number) {
  return number && std::isfinite(*number) ? fmt::format("{}", *number) : "null";
}

// `wanted` is a value, or a number after one of `<`, `>` and `!`.
bool matches(std::string_view actual, std::string_view wanted) {
  // The rest is matched afresh and negated, so "!<5" accepts 5 and 7 but not 4.
  if (wanted.starts_with('!')) return !matches(actual, wanted.substr(1));
  const bool ordered = wanted.starts_with('<') || wanted.starts_with('>');
  const std::optional<double> have = parse_number(actual);
  // `ordered` counts as 0 or 1 here, so just a leading sign is cut off.
  const std::optional<double> want = parse_number(wanted.substr(ordered));
  // Without two numbers the texts must be equal, sign included, so "<5" against "idle" is false.
  if (!have || !want) return actual == wanted;
  if (ordered) return wanted[0] == '<' ? *have < *want : *have > *want;
  return std::abs(*have - *want) < 1e-6;
}

// The commands. Each reads its whole line before it acts.
class Interpreter {
 public:
  Interpreter(Driver& game_driver, std::ostream& answers) : driver(game_driver), out(answers) {
    names.emplace(driver.game());
  }

  void run(ScriptLine& line) {
    using Command = std::pair<std::string_view, void (Interpreter::*)(ScriptLine&)>;
    static constexpr Command commands[] = {
        {"wait", &Interpreter::wait},     {"until", &Interpreter::until},
        {"room", &Interpreter::room},     {"tap", &Interpreter::tap},
        {"touch", &Interpreter::touch},   {"key", &Interpreter::key},
        {"type", &Interpreter::type},     {"spawn", &Interpreter::spawn},
        {"set", &Interpreter::set},       {"get", &Interpreter::get},
        {"expect", &Interpreter::expect}, {"list", &Interpreter::list},
        {"shot", &Interpreter::shot},     {"hash", &Interpreter::hash},
        {"resize", &Interpreter::resize}, {"restart", &Interpreter::restart},
        {"keep", &Interpreter::keep},     {"fly", &Interpreter::fly},
    };
    const std::string_view name = line.word("a command");
    for (const auto& [known, command] : commands) {
      if (known == name) return (this->*command)(line);
    }
    throw BadLine{fmt::format("unknown command \"{}\"", name)};
  }

  void check_assets() {
    // Throws at the first miss, sprites before sounds, so one name is reported even if several are
    // missing.
    for (const std::string& name : driver.game().sprites.misses()) throw Failure{"missing sprite " + name};
    for (const std::string& name : driver.game().audio.missing_sounds())
      throw Failure{"missing sound " + name};
  }

 private:
  // Asked of the driver at each use, not stored, so that no reference is held across a restart.
  World& world() { return driver.game().world; }
  Input& input() { return driver.game().input; }

  std::string value_of(std::string_view name) {
    const std::optional<std::string> value = names->get(name);
    if (!value) throw BadLine{fmt::format("unknown name \"{}\"", name)};
    return *value;
  }

  void require(std::string_view name, std::string_view wanted) {
    const std::string actual = value_of(name);
    if (!matches(actual, wanted)) throw Failure{fmt::format("{} is {}, not {}", name, actual, wanted)};
  }

  Kind read_kind(ScriptLine& line) { return line.known(world().registry.kind_named(line.word("a kind"))); }

  void wait(ScriptLine& line) { driver.step(line.last(line.whole("frames"))); }

  void until(ScriptLine& line) {
    const std::string_view name = line.word("a name");
    const std::string_view wanted = line.word("a value");
    const int patience = line.last(line.at_end() ? default_patience : line.whole("frames"));
    // The result of the stepping is not looked at: `require` reads the value again, so a wait that
    // ended without a match becomes a `Failure` showing the actual value.
    driver.step_until([&] { return matches(value_of(name), wanted); }, patience);
    require(name, wanted);
  }

  void room(ScriptLine& line) {
    const Room target = line.last(line.known(world().registry.room_named(line.word("a room"))));
    driver.open(target);
  }

  void tap(ScriptLine& line) { driver.tap(line.last(line.point())); }

  void touch(ScriptLine& line) {
    const int id = line.whole("a touch id", 0, real_touch_count - 1);
    const std::string_view action = line.one_of({"down", "move", "up"});
    const Vec2 at = line.last(line.point());
    if (action == "down") input().touch_down(id, at);
    if (action == "move") input().touch_move(id, at);
    if (action == "up") input().touch_up(id, at);
  }

  void key(ScriptLine& line) {
    std::string name{line.word("a key")};
    // `std::tolower` is undefined for most negative values, which a plain char may hold, hence the
    // cast through unsigned char.
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    const Key named = line.known(key_named(name));
    line.last(line.one_of({"down", "up"})) == "down" ? input().key_down(named) : input().key_up(named);
  }

  void type(ScriptLine& line) { input().type(line.rest("a text")); }

  void spawn(ScriptLine& line) {
    const Kind kind = read_kind(line);
    world().spawn(kind, line.last(line.point()));
  }

  void set(ScriptLine& line) {
    const std::string_view name = line.word("a name");
    const std::string_view value = line.rest("a value");
    if (!names->set(name, value)) throw BadLine{fmt::format("cannot set \"{}\" to \"{}\"", name, value)};
  }

  void get(ScriptLine& line) { out << value_of(line.last(line.word("a name"))) << std::endl; }

  void expect(ScriptLine& line) {
    const std::string_view name = line.word("a name");
    require(name, recalled(name, line.rest("a value")));
  }

  void keep(ScriptLine& line) {
    const std::string_view name = line.last(line.word("a name"));
    // A second `keep` of the same name replaces the first. `restart` leaves the notes alone, so
    // values can be compared across it.
    kept[std::string{name}] = value_of(name);
  }

  // `wanted`, with the value that `keep` noted in place of the word "kept".
  std::string recalled(std::string_view name, std::string_view wanted) const {
    constexpr std::string_view word = "kept";
    const auto noted = kept.find(std::string{name});
    // Only the ending is swapped, so a sign in front survives: with 40 noted, ">kept" becomes
    // ">40". With nothing noted for the name, the text stays as it is.
    if (!wanted.ends_with(word) || noted == kept.end()) return std::string{wanted};
    return std::string{wanted.substr(0, wanted.size() - word.size())} + noted->second;
  }

  void list(ScriptLine& line) {
    for (Instance& instance : world().each(line.last(read_kind(line)))) {
      out << fmt::format(R"({{"kind":"{}","x":{},"y":{},"speed":{},"direction":{},"joon":{}}})",
                         world().registry.name(instance.kind), json_number(instance.position.x),
                         json_number(instance.position.y), json_number(instance.speed()),
                         json_number(instance.heading()), json_number(joon_of(instance)))
          << std::endl;
    }
  }

  void shot(ScriptLine& line) {
    const std::string file{line.rest("a file name")};
    const std::filesystem::path folder = std::filesystem::path{file}.parent_path();
    std::error_code failed;
    // With an error code this call reports a failed folder without throwing a filesystem error,
    // which `run_script` would not catch; the outcome is judged by the screenshot alone.
    if (!folder.empty()) std::filesystem::create_directories(folder, failed);
    if (!driver.screenshot(file)) throw Failure{"could not write " + file};
  }

  void hash(ScriptLine& line) { out << fmt::format("{:016x}", line.last(names->hash())) << std::endl; }

  void resize(ScriptLine& line) {
    constexpr int largest = 8192;
    const int width = line.whole("a width", 1, largest);
    driver.resize({width, line.last(line.whole("a height", 1, largest))});
  }

  void fly(ScriptLine& line) {
    FlightOrders orders;
    if (!line.at_end()) orders.most_frames = line.whole("frames");
    seat.fly(driver, line.last(orders));
  }

  void restart(ScriptLine& line) {
    line.finish();
    // The order matters: misses are read before the driver restarts, the seat is vacated ahead of
    // that too, and `names` is rebuilt from the game the driver holds afterwards.
    check_assets();
    seat.vacate();
    driver.restart();
    names.emplace(driver.game());
  }

  Driver& driver;
  std::ostream& out;
  std::optional<NamedState> names;
  std::map<std::string, std::string> kept;
  PilotSeat seat;
};

}  // namespace

ScriptResult run_script(Driver& driver, std::istream& script, std::ostream& out, std::ostream& errors) {
  Interpreter interpreter{driver, out};
  int line_number = 0;
  try {
    for (std::string text; std::getline(script, text);) {
      ++line_number;
      // `line` only views `text`, which the next `getline` overwrites, so a handler must copy what
      // it wants to hold on to, as `keep` does.
      ScriptLine line{text};
      if (!line.is_comment()) interpreter.run(line);
    }
    // `getline` also ends the loop on a read error; without this test a script cut short could
    // pass.
    if (script.bad()) throw BadLine{"the script cannot be read"};
    // A miss found here is reported with the number of the last line, or 0 for an empty script.
    interpreter.check_assets();
  } catch (const BadLine& bad) {
    errors << "line " << line_number << ": " << bad.reason << '\n';
    return ScriptResult::bad_line;
  } catch (const Failure& failure) {
    errors << "line " << line_number << ": " << failure.reason << '\n';
    return ScriptResult::failed;
  }
  return ScriptResult::passed;
}

}  // namespace parvaz
