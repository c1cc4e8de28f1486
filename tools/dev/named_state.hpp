#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace parvaz {

class Game;

// The game's shared state by name, as text, for scripts and for the hash. Beside the listed names it knows
// `count:KIND`, `played:SOUND` and, for the first instance of a kind, `KIND.x`, `.y`, `.speed`, `.direction`,
// `.angle` and `.joon`.
class NamedState {
 public:
  explicit NamedState(Game& named_game);

  // Nothing for an unknown name.
  std::optional<std::string> get(std::string_view name) const;
  // False for a name that is unknown or cannot be set, and for a value of the wrong type.
  bool set(std::string_view name, std::string_view value);
  // Of every listed value, every instance and the random stream.
  std::uint64_t hash() const;

  // Lists a number, flag, enumeration or text that lives as long as the game.
  template <class T>
  void add(std::string name, T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
      add_text(
          std::move(name), [&value] { return value; }, [&value](std::string_view text) { value = text; });
    } else {
      add_number(
          std::move(name), [&value] { return static_cast<double>(value); },
          [&value](double number) { value = static_cast<T>(number); });
    }
  }
  // Without a writer the value is read-only.
  void add_number(std::string name, std::function<double()> read, std::function<void(double)> write = {});
  void add_text(std::string name, std::function<std::string()> read,
                std::function<void(std::string_view)> write = {});

  Game& game;

 private:
  struct Entry {
    std::function<std::string()> read;
    std::function<bool(std::string_view)> write;
  };

  std::map<std::string, Entry, std::less<>> entries;
};

std::optional<double> parse_number(std::string_view text);

// Each floor's names are listed in names/<floor>.cpp.
void name_engine_state(NamedState& names);
void name_core_state(NamedState& names);
void name_campaign_state(NamedState& names);
void name_online_state(NamedState& names);
void name_battle_state(NamedState& names);
void name_jet_state(NamedState& names);
void name_base_state(NamedState& names);
void name_hangar_state(NamedState& names);

}  // namespace parvaz
