/*
 * Lets scripts read and write game state by name, and condenses that state into one hash. The
 * constructor has each floor register its values as a pair of functions in a sorted map; a lookup
 * tries that map first and then the names worked out on the spot, such as a field of the first
 * instance of a kind. Values travel as text in both directions, and the hash is built from the
 * same texts that a script would read.
 */
#include "dev/named_state.hpp"

#include <fmt/core.h>

#include <charconv>
#include <limits>

#include "battle/health.hpp"
#include "engine/audio/audio.hpp"
#include "engine/game.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"

namespace parvaz {
namespace {

// Most named numbers are kept as `int`.
constexpr double largest_settable = std::numeric_limits<int>::max();

// What an instance shows to a script.
struct InstanceField {
  std::string_view name;
  double (*read)(Instance&);
  void (*write)(Instance&, double);
};

// Every field listed here is also read for each instance by the hash, so adding, removing or
// reordering one changes all hashes. The lambdas capture nothing and so fit plain function
// pointers.
constexpr InstanceField instance_fields[] = {
    {"x", [](Instance& i) { return i.position.x; }, [](Instance& i, double x) { i.position.x = x; }},
    {"y", [](Instance& i) { return i.position.y; }, [](Instance& i, double y) { i.position.y = y; }},
    {"speed", [](Instance& i) { return i.speed(); }, [](Instance& i, double speed) { i.set_speed(speed); }},
    {"direction", [](Instance& i) { return i.heading(); }, [](Instance& i, double to) { i.set_heading(to); }},
    {"angle", [](Instance& i) { return i.angle; }, [](Instance& i, double angle) { i.angle = angle; }},
    {"joon", [](Instance& i) { return joon_of(i).value_or(0); },
     [](Instance& i, double joon) {
       // An instance without health reads as 0 and ignores a write.
       if (Health* health = health_of(i)) health->joon = joon;
     }},
};

// A name of the form `KIND.field`.
struct FieldOfKind {
  Kind kind;
  // Refers into the constant table above, so it stays valid for the whole run.
  const InstanceField& field;
};

// Splits at the first dot: `KIND.x` gives the kind `KIND` and the field `x`. A missing dot, an
// unknown kind and an unknown field all give nothing.
std::optional<FieldOfKind> parse_field(const Registry& registry, std::string_view name) {
  const std::size_t dot = name.find('.');
  if (dot == std::string_view::npos) return {};
  const std::optional<Kind> kind = registry.kind_named(name.substr(0, dot));
  for (const InstanceField& field : instance_fields) {
    if (kind && field.name == name.substr(dot + 1)) return FieldOfKind{*kind, field};
  }
  return {};
}

std::optional<std::string_view> after(std::string_view prefix, std::string_view name) {
  if (!name.starts_with(prefix)) return {};
  return name.substr(prefix.size());
}

std::string number_text(double number) {
  return fmt::format("{}", number + 0.0);  // adding zero turns -0 into 0
}

// The separator keeps neighbouring texts apart: without it "1" then "23" would hash like "12" then
// "3".
void mix_in(std::uint64_t& sum, std::string_view text) {
  sum = fnv1a(";", fnv1a(text, sum));
}

// Depends on the order in which the world lists its instances as well as on their values.
std::uint64_t hash_of_instances(const World& world) {
  std::uint64_t sum = fnv1a("");
  for (Instance& instance : world.all()) {
    mix_in(sum, world.registry.name(instance.kind));
    for (const InstanceField& field : instance_fields) mix_in(sum, number_text(field.read(instance)));
  }
  return sum;
}

}  // namespace

// The whole text must be one finite number: "12px", an empty text, "inf" and "nan" are all
// refused.
std::optional<double> parse_number(std::string_view text) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  if (error != std::errc{} || end != text.end() || !std::isfinite(number)) return {};
  return number;
}

NamedState::NamedState(Game& named_game) : game(named_game) {
  name_engine_state(*this);
  name_core_state(*this);
  name_campaign_state(*this);
  name_online_state(*this);
  name_battle_state(*this);
  name_jet_state(*this);
  name_base_state(*this);
  name_hangar_state(*this);
}

void NamedState::add_number(std::string name, std::function<double()> read,
                            std::function<void(double)> write) {
  // Registering a name again replaces its earlier entry.
  entries[std::move(name)] = {[read] { return number_text(read()); },
                              [write](std::string_view text) {
                                const std::optional<double> number = parse_number(text);
                                // The bound keeps a later conversion to `int` defined: 2147483647
                                // passes and 3000000000 is refused. An empty writer fails here
                                // too, which makes the value read-only.
                                const bool fits = write && number && std::abs(*number) <= largest_settable;
                                if (fits) write(*number);
                                return fits;
                              }};
}

void NamedState::add_text(std::string name, std::function<std::string()> read,
                          std::function<void(std::string_view)> write) {
  entries[std::move(name)] = {std::move(read), [write](std::string_view text) {
                                if (write) write(text);
                                return write != nullptr;
                              }};
}

// A listed name hides any computed one that is spelled the same. Unknown kinds and sounds fall
// through to the end and give nothing.
std::optional<std::string> NamedState::get(std::string_view name) const {
  const World& world = game.world;
  if (const auto entry = entries.find(name); entry != entries.end()) return entry->second.read();
  if (name == "instances") return fmt::format("#{:016x}", hash_of_instances(world));
  if (const auto kind_name = after("count:", name)) {
    if (const auto kind = world.registry.kind_named(*kind_name)) return number_text(world.count(*kind));
  }
  if (const auto sound = after("played:", name); sound && game.audio.exists(SoundName{*sound})) {
    return number_text(game.audio.times_played(SoundName{*sound}));
  }
  if (const auto named = parse_field(world.registry, name)) {
    Instance* instance = world.first_even_suspended(named->kind);
    // "none" tells a valid field with no instance to read from a name that is unknown.
    return instance ? number_text(named->field.read(*instance)) : "none";
  }
  return {};
}

bool NamedState::set(std::string_view name, std::string_view value) {
  if (const auto entry = entries.find(name); entry != entries.end()) return entry->second.write(value);
  const auto named = parse_field(game.world.registry, name);
  Instance* instance = named ? game.world.first_even_suspended(named->kind) : nullptr;
  const std::optional<double> number = parse_number(value);
  // Nothing is written unless both the instance and the number were found.
  if (instance && number) named->field.write(*instance, *number);
  return instance && number;
}

// Entries are mixed in by the order of their names, whatever the order of registration. Only their
// values count, and reading them runs every registered reader.
std::uint64_t NamedState::hash() const {
  std::uint64_t sum = fnv1a(std::to_string(game.random.position()), hash_of_instances(game.world));
  for (const auto& [name, entry] : entries) mix_in(sum, entry.read());
  return sum;
}

}  // namespace parvaz
