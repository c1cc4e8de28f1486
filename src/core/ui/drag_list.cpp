/*
 * Lets a touch drag and fling a set of instances along one axis by moving a list whose position is
 * their common offset. Each step reads the touch, clamps that offset to limits measured from the
 * items at creation, and adds the change to the items that still exist. Letting go hands the last
 * step's change to the engine as velocity. The shared `tekan` flag rises with the drag and is
 * lowered by a timer or by clean-up.
 */
#include "core/ui/drag_list.hpp"

#include <limits>

#include "core/kinds.hpp"
#include "core/sounds.hpp"
#include "engine/game.hpp"
#include "engine/gfx/sprite_catalog.hpp"
#include "engine/input/input.hpp"
#include "engine/world/world.hpp"

namespace parvaz {
namespace {

constexpr double drag_threshold = 10;         // pixels from the press
constexpr int settle_frames = 5;              // for which `tekan` outlasts the touch
constexpr double friction_setting_rate = 30;  // frames a second for which the friction setting is given
constexpr SoundName rail_sound = "rail_sound"_sound;

// One list. Its own position is the list's offset, so that the engine's motion and friction make the fling.
class DragList final : public Instance {
 public:
  DragList(const Spawn& spawn, Vec2 unit_axis, double minimum, double maximum, double friction_setting,
           std::span<Instance* const> members)
      : Instance(spawn), axis(unit_axis) {
    // At 60 frames a second a setting of 4 becomes a friction of 4 * 30 / 60 = 2.
    friction = std::clamp(friction_setting, 1.0, 7.0) * friction_setting_rate / frames_per_second;
    game.state<DragListState>().tekan = false;

    double first_edge = std::numeric_limits<double>::infinity();
    double last_edge = -first_edge;
    for (Instance* item : members) {
      if (!item) continue;
      items.emplace_back(item);
      const Rect picture =
          item->sprite ? game.sprites.get(item->sprite).box() : item->box().moved(-item->position);
      const Vec2 stretch = item->sprite ? item->scale : Vec2{1, 1};
      // Both corners go into the minimum and the maximum, because a negative scale swaps which of
      // them comes first.
      for (const Vec2 corner : {picture.top_left(), picture.top_left() + picture.size()}) {
        const double edge = dot(item->position + corner * stretch, axis);
        first_edge = std::min(first_edge, edge);
        last_edge = std::max(last_edge, edge);
      }
    }
    // Without items the edges are still infinite; leaving here keeps the offset range at 0 to 0.
    if (items.empty()) return;
    // Edges at 100 and 700 with limits -200 and 800 give offsets from -300 to 100. Limits too
    // narrow for the items pin the list at `lowest`.
    lowest = minimum - first_edge;
    highest = std::max(lowest, maximum - last_edge);
  }

 private:
  struct Grip {
    double pointer = 0;
    double offset = 0;
    bool moved = false;
  };

  void on_step() override {
    follow_touch();
    const double offset = std::clamp(dot(position, axis), lowest, highest);
    position = axis * offset;
    last_speed = offset - previous_offset;
    previous_offset = offset;
    for (const Handle<>& handle : items) {
      // Adding only the change keeps whatever movement an item makes by itself.
      if (Instance* item = handle.get_even_suspended()) item->position += axis * last_speed;
    }
  }

  void follow_touch() {
    const Touch& touch = game.input.touch();
    const double pointer = dot(world.gui_to_room(touch.position), axis);
    if (touch.pressed) {
      set_speed(0);
      grip = Grip{.pointer = pointer, .offset = dot(position, axis)};
    }
    if (!grip) return;
    if (!touch.held) {
      grip.reset();
      // `last_speed` still belongs to the step before, since `on_step` measures it after this
      // call.
      set_velocity(axis * last_speed);
      settle.start(settle_frames);
    } else if (grip->moved || std::abs(pointer - grip->pointer) > drag_threshold) {
      // Once past the threshold it stays a drag, even if the finger returns to where it pressed.
      grip->moved = true;
      position = axis * (grip->offset + pointer - grip->pointer);
      game.state<DragListState>().tekan = true;
      if (!game.audio.is_playing(rail_sound)) play_sfx(game, rail_sound, 3);
    }
  }

  void end_drag() {
    game.state<DragListState>().tekan = false;
    game.audio.stop(rail_sound);
  }

  // The flag lives in the game's state and would otherwise stay raised after the list is gone.
  void on_clean_up() override { end_drag(); }

  Vec2 axis;
  std::vector<Handle<>> items;
  double lowest = 0;
  double highest = 0;
  std::optional<Grip> grip;
  double previous_offset = 0;
  double last_speed = 0;
  Timer settle{*this, [this] { end_drag(); }};
};

}  // namespace

void scroolable_horizontal_list_create(Game& game, double min_x, double max_x, double friction,
                                       std::span<Instance* const> items) {
  game.world.create<DragList>(Kind::list_scrool_p, {}, Vec2{1, 0}, min_x, max_x, friction, items);
}

void scroolable_vertical_list_create(Game& game, double min_y, double max_y, double friction,
                                     std::span<Instance* const> items) {
  game.world.create<DragList>(Kind::list_scrool_p, {}, Vec2{0, 1}, min_y, max_y, friction, items);
}

}  // namespace parvaz
