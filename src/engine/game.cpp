/*
 * Builds the engine's parts, advances them together one step at a time, and takes them down again.
 * `Parts` owns them, and `Game` exposes most of them as references into it, so they are valid only
 * as long as `parts` is. Beside them it keeps one list of state objects of arbitrary types, looked
 * up by type.
 */
#include "engine/game.hpp"

#include <vector>

#include "engine/game_setup.hpp"
#include "engine/gfx/fonts.hpp"
#include "engine/gfx/particles.hpp"
#include "engine/gfx/sprite_catalog.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/dialogs.hpp"
#include "engine/platform/screen.hpp"
#include "engine/storage/save_store.hpp"
#include "engine/world/world.hpp"

namespace parvaz {
namespace {

// Sets the cosmetic and the particle streams apart from the game's own.
constexpr std::uint64_t cosmetic_salt = 0xC05E71C;
constexpr std::uint64_t particle_salt = 0x9A271C1E;

// The type is erased, so the entry carries the function that can destroy its state.
struct StateEntry {
  const std::type_info* type;
  std::unique_ptr<void, void (*)(void*)> state;
};

}  // namespace

// Later members use earlier ones, also while they are being destroyed.
struct Game::Parts {
  // `setup` is partly emptied here: `http` and `on_save_news` are moved out, while the seed and
  // the time stay for the members that `Game` sets afterwards. `game` itself is still under
  // construction when `world` receives it.
  Parts(Game& game, const Registry& registry, GameSetup& setup)
      : audio(setup.assets_directory, setup.audio),
        sprites(setup.assets_directory),
        particles(setup.seed ^ particle_salt),
        saves(setup.data_directory, setup.save_key),
        http(std::move(setup.http)),
        device(saves, setup.device),
        on_save_news(std::move(setup.on_save_news)),
        world(game, registry,
              setup.rooms_directory.empty() ? setup.assets_directory + "/rooms" : setup.rooms_directory) {}

  Screen screen;
  Input input;
  Audio audio;
  SpriteCatalog sprites;
  Fonts fonts;
  Particles particles;
  SaveStore saves;
  std::unique_ptr<Http> http;
  Device device;
  std::function<void(Game&, const SaveNews&)> on_save_news;
  Dialogs dialogs{screen};
  std::vector<StateEntry> states;
  World world;
};

// `setup.http` must not be null, since a reference is bound to what it points to.
Game::Game(const Registry& registry, GameSetup setup)
    : parts(std::make_unique<Parts>(*this, registry, setup)),
      clock(setup.utc),
      random(setup.seed),
      cosmetic_random(setup.seed ^ cosmetic_salt),
      screen(parts->screen),
      input(parts->input),
      audio(parts->audio),
      sprites(parts->sprites),
      fonts(parts->fonts),
      particles(parts->particles),
      saves(parts->saves),
      http(*parts->http),
      device(parts->device),
      dialogs(parts->dialogs),
      world(parts->world) {}

Game::~Game() {
  // The game ends while every part and state still exists. The states then go one by one, newest
  // first, so that a state may rely on older ones until it is gone; the parts follow last.
  world.end_game();
  while (!parts->states.empty()) parts->states.pop_back();
}

void Game::step() {
  clock.tick();
  input.begin_frame();
  dialogs.update(input);
  http.poll();
  // The news is taken even without a handler, and is then dropped. A handler runs before the
  // world's step, so its effects are in place for that step.
  if (SaveNews news = saves.take_news(); !news.empty() && parts->on_save_news)
    parts->on_save_news(*this, news);

  world.step();
  // While the world is held the particles stand still, but sound and sprites go on. The view is
  // read after the world's step, so that the weather covers where it is now.
  if (!world.held()) {
    particles.set_weather_area(world.view);
    particles.update();
  }
  audio.update();
  sprites.update();
  world.finish_frame();
}

// The game is one program, so a type has one type_info and its address tells it apart.
void* Game::find_state(const std::type_info& type) const {
  for (const StateEntry& entry : parts->states) {
    if (entry.type == &type) return entry.state.get();
  }
  return nullptr;
}

// Takes ownership of `state`. It does not look for an earlier entry of the same type: `find_state`
// would go on returning the first.
void Game::keep_state(const std::type_info& type, void* state, void (*dispose)(void*)) {
  parts->states.push_back({&type, {state, dispose}});
}

}  // namespace parvaz
