#include "dev/monkey/monkey.hpp"

#include <fmt/core.h>

#include <ostream>
#include <set>

#include "battle/battle_state.hpp"
#include "core/fleet.hpp"
#include "core/kinds.hpp"
#include "core/level_catalog.hpp"
#include "core/progress.hpp"
#include "core/rooms.hpp"
#include "core/wallet.hpp"
#include "dev/driver.hpp"
#include "dev/monkey/paws.hpp"
#include "dev/monkey/soundness.hpp"
#include "dev/pilot/careful_pilot.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/gfx/sprite_catalog.hpp"
#include "engine/platform/device.hpp"
#include "engine/world/frame_renderer.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/room_file.hpp"
#include "engine/world/world.hpp"
#include "online/coin_ledger.hpp"

namespace parvaz {
namespace {

constexpr std::uint64_t monkey_salt = 0xBA7A7A;
constexpr int fewest_tours = 3;  // for growth to show
constexpr int longest_visit = 40 * frames_per_second;
constexpr int longest_absence = 2 * frames_per_second;  // from the room being visited
constexpr int rest_frames = 30 * frames_per_second;     // for the last sounds to end
constexpr int renderer_rest_frames = 4 * frames_per_second;
constexpr int pocket_money = 60'000;
// Chances in each frame.
constexpr double pilot_tires = 0.003;
constexpr double pilot_returns = 0.03;
constexpr PixelSize window_sizes[]{{640, 360}, {800, 360}, {480, 360}, {333, 517}, {1280, 300}, {16, 9}};

// Gives the renderer the time to release what it no longer draws. The frames are always of one size and show
// a letter, since the GL driver holds on to the last target and the last texture that it was given.
RenderStatistics let_rest(Renderer& renderer) {
  constexpr Rect whole{0, 0, 64, 64};
  for (int frame = 0; frame < renderer_rest_frames; ++frame) {
    renderer.begin_frame({64, 64});
    renderer.view(whole, whole).text("z", whole.centre(), {});
    renderer.finish_frame();
    renderer.wait_for_device();
  }
  return renderer.statistics();
}

class Monkey {
 public:
  Monkey(Driver& game_driver, int frames_to_play, std::ostream& journal_stream)
      : driver(game_driver), frames(frames_to_play), journal(journal_stream) {}

  MonkeyReport run() {
    driver.resize(window_sizes[0]);
    while (going() && (world.room() != Room::room4 || world.exists(Kind::load_obj_splash))) play_frame();
    const std::vector<Room> tour = rooms_to_tour();
    if (tour.empty()) {
      report.faults.push_back("no room is built: are the assets missing?");
      return report;
    }
    const int visit_frames =
        std::clamp(frames / fewest_tours / static_cast<int>(tour.size()), 1, longest_visit);
    while (going()) {
      for (const Room room : tour) visit(room, visit_frames);
      if (report.faults.empty()) take_census();
    }
    report.rooms = static_cast<int>(rooms_seen.size());
    report.kinds = static_cast<int>(kinds_seen.size());
    return report;
  }

 private:
  bool going() const { return report.frames < frames && report.faults.empty(); }

  // The two rooms of the start-up are played once, at the start.
  std::vector<Room> rooms_to_tour() const {
    std::vector<Room> rooms;
    for (std::size_t i = 0; i < world.registry.room_count(); ++i) {
      const auto room = static_cast<Room>(i);
      if (world.is_built(room) && room != Room::room831 && room != Room::room41) rooms.push_back(room);
    }
    return rooms;
  }

  // A tap may lead elsewhere; the monkey plays on there for a while and then comes back.
  void visit(Room room, int visit_frames) {
    if (!going()) return;
    change_circumstances();
    driver.open(room);
    for (int frame = 0, absence = 0; frame < visit_frames && going(); ++frame) {
      absence = world.room() == room ? 0 : absence + 1;
      if (absence > longest_absence) driver.open(room);
      play_frame();
    }
    if (censuses.empty()) draw();  // what is made at its first use, as a shader is, must not count as growth
  }

  // What would take a player hours to come by.
  void change_circumstances() {
    drawing = random.chance(0.25);
    game.device.set_online(random.chance(0.9));
    game.state<Progress>().hard_level = random.whole(1, difficulty_count);
    if (random.chance(0.1)) coin_earn(game, random.whole(1, pocket_money), "developer");
    if (!random.chance(0.1)) return;
    const JetConfig& jet = random.pick(jet_get_catalog());
    JetValues& values = game.state<Fleet>()[jet];
    values.owned = true;
    for (const JetWeapon& weapon : jet.weapons)
      values.levels[weapon.key] = random.whole(weapon.start_level, weapon.max_level);
    save_all_aircraft(game);
    jet_save_global_progress(game, jet);
  }

  // Paws alone would crash long before they met the enemy. So for most of a battle the test pilot has the
  // screen, while they play with the weapons' keys.
  void choose_hands() {
    const bool same_room = std::exchange(pilots_scene, game.sprites.scene()) == game.sprites.scene();
    const bool flying = player_aircraft(game) && !inactive(game) && !world.held();
    if (!same_room || !flying || random.chance(pilot_tires)) pilot.reset();
    if (pilot || !flying || !random.chance(pilot_returns)) return;
    paws.let_go();
    pilot.emplace(game);
  }

  void play_frame() {
    choose_hands();
    if (pilot) {
      pilot->think();
    } else {
      paws.use_fingers();
    }
    paws.use_keys(!pilot);
    if (random.chance(0.001)) driver.resize(random.pick(window_sizes));

    const int coins = game.state<Wallet>().coin1;
    const int targets = battle_state(game).no_anim;
    const int scene = game.sprites.scene();
    driver.step();
    ++report.frames;
    if (drawing && random.chance(0.02)) draw();

    if (game.state<Wallet>().coin1 < coins) ++report.purchases;
    if (game.sprites.scene() == scene)
      report.targets_destroyed += std::max(0, targets - battle_state(game).no_anim);
    rooms_seen.insert(world.room());
    for (const Instance& instance : world.all()) kinds_seen.insert(instance.kind);
    note(faults_now(game));
  }

  void draw() {
    if (FrameRenderer* drawn = driver.draw()) drawn->renderer.wait_for_device();
  }

  // In an empty room, with the renderer and the GL driver that have served since the launch.
  void take_census() {
    pilot.reset();
    paws.let_go();
    // Twice, since a room may ask for pages on behalf of the next.
    for (int i = 0; i < 2; ++i) world.open(Room::proving_ground, {.view_size = {1920, 1080}});
    driver.step(rest_frames);
    FrameRenderer* drawn = driver.draw();
    const Census& census =
        censuses.emplace_back(game, drawn ? let_rest(drawn->renderer) : RenderStatistics{});
    journal << fmt::format("frame {}: {} instances, {} particle systems, {} voices, {} KiB\n", report.frames,
                           census.instances, census.particle_systems, census.voices, census.heap_bytes / 1024)
            << std::flush;
    note(faults_over_time(censuses));
  }

  void note(const std::vector<std::string>& faults) {
    for (const std::string& fault : faults)
      report.faults.push_back(fmt::format("frame {}, {}: {}", report.frames, world.room_name(), fault));
  }

  Driver& driver;
  const int frames;
  std::ostream& journal;
  Game& game = driver.game();
  World& world = game.world;
  Random random{game.random.position() ^ monkey_salt};
  Paws paws{game, random};
  std::optional<CarefulPilot> pilot;
  int pilots_scene = 0;
  bool drawing = true;
  std::set<Room> rooms_seen;
  std::set<Kind> kinds_seen;
  std::vector<Census> censuses;
  MonkeyReport report;
};

}  // namespace

std::string MonkeyReport::json() const {
  return fmt::format(
      R"({{"sound":{},"frames":{},"rooms":{},"kinds":{},"purchases":{},"targets_destroyed":{}}})",
      faults.empty(), frames, rooms, kinds, purchases, targets_destroyed);
}

MonkeyReport run_monkey(Driver& driver, int frames, std::ostream& journal) {
  return Monkey{driver, frames, journal}.run();
}

}  // namespace parvaz
