#include "core/startup/startup.hpp"

#include "core/kinds.hpp"
#include "core/rooms.hpp"
#include "core/startup/loading_picture.hpp"
#include "core/startup/loading_sequence.hpp"
#include "core/ui/overlays.hpp"
#include "core/ui/pictures.hpp"
#include "engine/game.hpp"
#include "engine/gfx/sprite_catalog.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/screen.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"

namespace parvaz {
namespace {

constexpr double above_everything = -15999;

// Stands in the first room, fetches the logo and moves on to the loading room.
class Launcher final : public Instance {
 public:
  explicit Launcher(const Spawn& spawn) : Instance(spawn) {
    game.sprites.prefetch(logo_sprite);
    leave.start(16);
  }

 private:
  Timer leave{*this, [this] { world.go_to(Room::room41); }};
};

// Fetches the first texture groups one after another, giving up on any that takes too long.
class GroupLoader {
 public:
  void step(SpriteCatalog& sprites) {
    if (current == std::size(ld_tex_groups)) return;
    if (pause > 0) {
      --pause;
      return;
    }
    // What every menu shares stays loaded, so that no return to the menus waits for it.
    if (waited++ == 0) sprites.request_group(ld_tex_groups[current], WantedFor::every_room);
    if (sprites.group_progress(ld_tex_groups[current]) < 1 && waited <= ld_tex_max) return;
    ++current;
    waited = 0;
    pause = pause_between_groups;
  }

  double progress() const {
    return (static_cast<double>(current) + (waited > 0 ? share_while_loading : 0)) / std::size(ld_tex_groups);
  }

 private:
  static constexpr std::string_view ld_tex_groups[]{"ui_first_m", "share_ui"};
  static constexpr int ld_tex_max = 8 * frames_per_second;
  static constexpr int pause_between_groups = 2;  // frames
  static constexpr double share_while_loading = 0.4;

  std::size_t current = 0;
  int waited = 0;
  int pause = 0;
};

// The logo and the loading bar. It begins in the first room, so that the logo fades in from the first frame
// the window shows, and outlives the loading room, to cover the main menu's first frames. There is one.
class LoadingScreen final : public Instance {
 public:
  explicit LoadingScreen(const Spawn& spawn) : Instance(spawn) {
    if (world.count(Kind::load_obj_splash) > 1) {
      discard();
      return;
    }
    persistent = true;
    depth = above_everything;
    std::vector backdrops{"back_sp_1"_sprite, "back_sp_2"_sprite, "back_sp_3"_sprite};
    std::erase_if(backdrops, [this](SpriteName name) { return !game.sprites.find(name); });
    if (backdrops.empty()) return;
    backdrop =
        game.cosmetic_random.pick(backdrops);  // so the game's own stream is the same whenever it began
    game.sprites.prefetch(backdrop);
  }

  bool covers_the_screen() const { return sequence.shows_picture() || sequence.blackness() >= 1; }

 private:
  using Phase = LoadingSequence::Phase;

  // It belongs to the start-up: a run that goes straight elsewhere leaves it behind.
  void on_room_start() override {
    const Room room = world.room();
    if (room != Room::room831 && room != Room::room41 && room != Room::room4) destroy();
  }

  void on_step() override {
    groups.step(game.sprites);
    if (sequence.phase() == Phase::leaving) world.go_to(Room::room4);
    sequence.step({.pressed = game.input.touch().pressed,
                   .loaded = groups.progress(),
                   .in_new_room = world.room() != Room::room831 && world.room() != Room::room41});
    if (sequence.phase() == Phase::over) destroy();
  }

  // The main menu has drawn the two pictures, and would keep them. Each backdrop is a group of its own name.
  void on_destroy() override {
    game.sprites.keep_only_while_drawn(logo_sprite);
    if (!backdrop) return;
    game.sprites.release_group(backdrop.text);
    game.sprites.keep_only_while_drawn(backdrop);
  }

  void draw_gui(Canvas& canvas) const override {
    draw_loading_picture(canvas, game.screen.gui_bounds(), sequence, backdrop);
  }

  SpriteName backdrop;
  GroupLoader groups;
  LoadingSequence sequence;
};

// What a button puts up just before it changes the room.
class LoadingOverlay final : public Instance {
 public:
  explicit LoadingOverlay(const Spawn& spawn) : Instance(spawn) { depth = above_everything; }

 private:
  void draw_gui(Canvas& canvas) const override {
    ui_loading_overlay(canvas, static_cast<double>(game.clock.frame()), 0.92);
  }
};

}  // namespace

bool loading_picture_covers_the_screen(const World& world) {
  const auto* screen = world.first<LoadingScreen>(Kind::load_obj_splash);
  return screen && screen->covers_the_screen();
}

void register_startup(Registry& registry) {
  registry.add<Launcher>(Kind::logo_sp1);
  registry.add<LoadingScreen>(Kind::load_obj_splash);
  registry.add<LoadingOverlay>(Kind::load_plase);
}

}  // namespace parvaz
