#pragma once

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/world/instance.hpp"
#include "engine/world/instance_range.hpp"
#include "engine/world/view.hpp"

namespace parvaz {

class ContactPass;
class Registry;
class SpatialGrid;
struct RoomPlan;

// The current room and all that lives in it. Wherever a look-up takes a kind, it also matches the kinds that
// descend from it, and it finds only instances that are in play.
class World {
 public:
  World(Game& owner, const Registry& kinds, std::string rooms_folder);
  ~World();

  // ---- Creating ----

  // Makes the class registered for `kind`. Null if it removed itself at once, or if the kind has no class,
  // which is logged the first time.
  Instance* spawn(Kind kind, Vec2 at = {}, const SpawnOptions& options = {});
  template <class T>
  T* spawn(Kind kind, Vec2 at = {}, const SpawnOptions& options = {}) {
    return as<T>(spawn(kind, at, options));
  }
  // The first instance of `kind`, made now if there is none.
  Instance* ensure(Kind kind, Vec2 at = {}, const SpawnOptions& options = {});

  // Makes `T(spawn, arguments...)` as an instance of `kind`. It may have removed itself again.
  template <class T, class... Args>
  T& create(Kind kind, Vec2 at, Args&&... arguments) {
    return static_cast<T&>(
        adopt(std::make_unique<T>(Spawn{game, kind, at}, std::forward<Args>(arguments)...)));
  }

  // ---- Finding ----

  int count(Kind kind) const { return family(kind).in_play; }
  bool exists(Kind kind) const { return count(kind) > 0; }

  // In creation order.
  template <class T = Instance>
  InstanceRange<T> each(Kind kind) const {
    return InstanceRange<T>{family(kind).members};
  }
  template <class T = Instance>
  InstanceRange<T> all() const {
    return InstanceRange<T>{everyone};
  }
  template <class T = Instance>
  T* first(Kind kind) const {
    return each<T>(kind).begin().get();
  }
  // The first that is alive, even if it is suspended.
  Instance* first_even_suspended(Kind kind) const;

  // By the distance between positions.
  Instance* nearest(Kind kind, Vec2 from) const;
  // The distance between `self`'s box and the nearest box of another instance; infinite if there is none.
  double gap_to(const Instance& self, Kind kind) const;

  // The first other instance that `self` would overlap if it stood at `at`.
  Instance* touching(const Instance& self, Vec2 at, Kind kind) const;
  Instance* at_point(Vec2 point, Kind kind) const;
  // Of the instances on the segment, the one whose box is nearest to `from`.
  Instance* on_segment(Vec2 from, Vec2 to, Kind kind) const;
  // These two test boxes, not masks.
  Instance* in_box(const Rect& area, Kind kind) const;
  Instance* in_circle(Vec2 centre, double radius, Kind kind) const;

  // Whether `self` would touch no solid if it stood at `at`.
  bool is_free(const Instance& self, Vec2 at) const;
  // Moves `self` a pixel at a time along `heading`, at most `limit` pixels, stopping before a solid.
  void move_to_contact(Instance& self, double heading, double limit) const;

  // ---- Whole kinds ----

  void destroy_all(Kind kind);
  void suspend_all(Kind kind);
  void resume_all(Kind kind);

  // ---- Order and holding ----

  // From the next frame on, `instance` steps right after `leader` instead of in creation order.
  void step_after(Instance& instance, Instance& leader);

  // For as long as `holder` lives, every older instance that is not persistent stands still: it is drawn and
  // can be found, but has no steps, timers, motion or contacts. Particles stand still too.
  void hold(Instance& holder);
  bool held() const { return held_below > 0; }

  // ---- Rooms ----

  Room room() const { return current_room; }
  std::string_view room_name() const;
  Vec2 room_size() const;
  const RoomPlan& room_plan() const { return *plan; }
  bool is_built(Room room) const;

  // Opens the room at the end of this frame. A room that is not built is logged and changes nothing.
  bool go_to(Room room);
  void restart_room() { go_to(current_room); }
  // Opens a room from a plan, at once. Not for use during a step.
  void open(Room room, RoomPlan room_plan);

  Layer* layer(std::string_view name);

  // The main view's size when the room opened, at the window's present shape.
  Vec2 default_view_size() const;
  Vec2 gui_to_room(Vec2 point) const;
  Vec2 room_to_gui(Vec2 point) const;

  Rect view;        // the part of the room that fills the screen
  Vec2 view_shake;  // added to the main view's drawing, of what lies at `shake_front` or behind it
  double shake_front = -std::numeric_limits<double>::infinity();  // a depth
  std::array<InsetView, 8> insets;
  std::vector<Layer> layers;
  const Registry& registry;

  // ---- The frame, driven by `Game` ----

  // Begin step, timers, step, motion, contacts and end step.
  void step();
  // Frees what was removed and makes a pending room change.
  void finish_frame();
  // Runs the room-end and game-end handlers and empties the world.
  void end_game();

 private:
  friend class ContactPass;
  friend class Instance;
  friend class Timer;

  struct Family {
    std::vector<Instance*> members;  // with descendants, the suspended and this frame's removed
    std::optional<Kind> parent;
    int in_play = 0;
    int unanchored = 0;  // alive members that may move
    bool has_removed = false;
    bool reported_missing = false;
  };

  const Family& family(Kind kind) const { return families[static_cast<std::size_t>(kind)]; }
  template <class Visit>
  void for_each_family_of(Kind kind, Visit visit);
  bool descends(Kind kind, Kind ancestor) const;

  Instance& adopt(std::unique_ptr<Instance> instance);
  void enrol(Instance& instance);
  void release(Instance& instance);
  void adjust_count(Kind kind, int change);
  void note_anchored(Instance& instance);
  void free_removed();
  void apply_step_order();

  bool runs(const Instance& instance) const {
    return instance.in_play() && (instance.serial >= held_below || instance.persistent);
  }
  template <class Handler>
  void run_phase(Handler handler);
  void refresh_hold();

  const SpatialGrid& anchored_grid() const;
  template <class Score>
  Instance* best_near(const Rect& area, Kind kind, Score score) const;

  void leave_room();
  void fit_view_to_screen();

  Game& game;
  std::string room_folder;
  Room current_room{};
  std::optional<Room> next_room;
  std::unique_ptr<RoomPlan> plan;

  std::vector<std::unique_ptr<InstanceSlot>> slots;
  std::vector<InstanceSlot*> free_slots;
  std::vector<std::unique_ptr<Instance>> owned;
  std::vector<Instance*> everyone;  // in step order
  std::vector<Instance*> stepping;  // the same without the anchored
  std::vector<Family> families;
  std::uint64_t last_serial = 0;
  bool lists_stale = false;
  std::uint64_t countdowns = 0;         // the frames' timer phases so far
  std::uint64_t countdown_running = 0;  // the number of the one under way; 0 outside them

  std::vector<std::pair<Handle<>, Handle<>>> reorderings;
  std::vector<Handle<>> holders;
  std::uint64_t held_below = 0;  // the serial of the newest holder

  std::unique_ptr<ContactPass> contact_pass;
  std::unique_ptr<SpatialGrid> anchored;
  mutable bool anchored_stale = true;
};

}  // namespace parvaz
