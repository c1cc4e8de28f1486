#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>

#include "engine/clock.hpp"
#include "engine/random.hpp"

namespace parvaz {

class Audio;
class Device;
class Dialogs;
class Fonts;
class Http;
class Input;
class Particles;
class Registry;
class SaveStore;
class Screen;
class SpriteCatalog;
class World;
struct GameSetup;

// One running game: the engine's services and all shared state. Nothing lives outside it, so two can run in
// one process. Include a service's own header to use it.
class Game {
  struct Parts;
  std::unique_ptr<Parts> parts;

 public:
  Game(const Registry& registry, GameSetup setup);
  // Ends the game: the game-end and room-end handlers run, and the saves are flushed.
  ~Game();

  // One sixtieth of a second.
  void step();

  // The one `T` of this game, made at first use: from the `Game&` if it takes one, else by default.
  template <class T>
  T& state() {
    if (void* found = find_state(typeid(T))) return *static_cast<T*>(found);
    T* made;
    if constexpr (!std::is_aggregate_v<T> && std::is_constructible_v<T, Game&>) {
      made = new T(*this);
    } else {
      made = new T{};
    }
    keep_state(typeid(T), made, [](void* state) { delete static_cast<T*>(state); });
    return *made;
  }

  Clock clock;
  Random random;           // decides the game. A drawing uses neither, or screenshots would change the run
  Random cosmetic_random;  // for what only shows or sounds

  Screen& screen;
  Input& input;
  Audio& audio;
  SpriteCatalog& sprites;
  Fonts& fonts;
  Particles& particles;
  SaveStore& saves;
  Http& http;
  Device& device;
  Dialogs& dialogs;
  World& world;

 private:
  void* find_state(const std::type_info& type) const;
  void keep_state(const std::type_info& type, void* state, void (*dispose)(void*));
};

}  // namespace parvaz
