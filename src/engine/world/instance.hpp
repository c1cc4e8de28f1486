#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <type_traits>
#include <vector>

#include "engine/asset_name.hpp"
#include "engine/color.hpp"
#include "engine/geometry.hpp"
#include "engine/world/kind.hpp"
#include "engine/world/shape.hpp"
#include "engine/world/timer.hpp"
#include "engine/world/velocity.hpp"

namespace parvaz {

class Canvas;
class Game;
class Instance;
class Property;
class Random;
class World;

// How an instance starts, beyond its kind and position.
struct SpawnOptions {
  double depth = 0;
  Vec2 scale{1, 1};
  double angle = 0;
  const Property* properties = nullptr;  // the instance's table in its room file, if it was placed
};

// What the world hands to an instance's constructor, to be passed on to `Instance`.
struct Spawn {
  Game& game;
  Kind kind;
  Vec2 at;
  SpawnOptions options;

  // The value written under `name` beside the instance in its room file; an absent one if there is none.
  const Property& property(std::string_view name) const;
};

// Where a handle finds its instance. The generation changes when the instance is removed.
struct InstanceSlot {
  Instance* instance = nullptr;
  std::uint32_t generation = 0;
};

// A member that runs an action once, when its instance leaves the world in any way: destroyed, discarded
// or swept away with its room.
class RemovalHook {
 public:
  RemovalHook(Instance& owner, std::function<void()> on_removal);
  RemovalHook(const RemovalHook&) = delete;
  RemovalHook& operator=(const RemovalHook&) = delete;

 private:
  friend class Instance;

  std::function<void()> action;
  RemovalHook* next;
};

// Anything that lives in a room. Its constructor is its creation handler: it is already part of the world
// there, may create others and may destroy itself. A removed instance stays in memory until the frame ends,
// so references are safe within a frame; across frames, keep a `Handle`. Its destructor runs that late too
// and must leave the world alone: what has to be undone belongs in `on_clean_up` or a `RemovalHook`.
class Instance : public Velocity {
 public:
  using ContactHandler = std::function<void(Instance& other)>;

  explicit Instance(const Spawn& spawn);
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;
  virtual ~Instance() = default;

  // Whether its kind is `family` or descends from it.
  bool is(Kind family) const;

  bool alive() const { return life != Life::removed; }
  bool suspended() const { return life == Life::suspended; }
  // Alive and not suspended: only then does it run, draw, touch others or turn up in a look-up.
  bool in_play() const { return life == Life::in_play; }

  // Takes it out of the world and runs `on_destroy` and the clean-up at once. Further calls do nothing.
  void destroy();
  // The same without `on_destroy`.
  void discard();
  void suspend();
  void resume();

  void head_for(Vec2 point, double at_speed) { set_motion(heading_to(position, point), at_speed); }

  // The mask is the sprite's, unless one is set here; it is given around the position at scale 1, and
  // follows scale and angle.
  void set_mask(Rect box);
  void set_mask(std::span<const Vec2> convex_outline);
  const Shape& shape() const;
  Rect box() const { return shape().box(position); }
  bool overlaps(const Instance& other) const {
    return shape().overlaps(position, other.shape(), other.position);
  }

  int frame_count() const;

  // How many frames' contacts it has taken part in: one made during a frame's contacts joins them in the
  // next frame, and a held instance takes no part.
  int contact_frames() const { return contacts_seen; }

  // Draws the sprite with the instance's frame, scale, angle, tint and alpha.
  void draw_self(Canvas& canvas) const;

  Game& game;
  World& world;
  Random& random;  // the game's stream: never draw from it while drawing
  const Kind kind;

  Vec2 position;
  Vec2 previous_position;  // at the start of this frame
  double gravity = 0;      // pixels a frame added to the velocity each frame
  double gravity_heading = 270;
  double friction = 0;  // pixels a frame taken from the speed each frame

  SpriteName sprite;
  double frame = 0;
  double animation_speed = 0;  // frames of the sprite for each frame of the game
  Vec2 scale;
  double angle;  // of the drawing and the mask, not of the motion
  Color tint = white;
  double alpha = 1;
  double depth;  // lower draws in front
  bool visible = true;

  bool persistent = false;  // survives room changes, and runs on while the world is held
  // Touching a solid that it has a contact handler for first undoes this frame's motion.
  bool stopped_by_solids = false;
  // Its contact handlers run after those of everything that is not a munition.
  bool munition = false;

 protected:
  // Runs `handler` in every frame of overlap with an instance of `family`. Naming a family again replaces
  // its handler. Call it from the constructor.
  void on_contact(Kind family, ContactHandler handler);
  void on_contact(std::initializer_list<Kind> families, const ContactHandler& handler);

  // Promises that its position and mask are final. An anchored instance is indexed once, which makes
  // look-ups in its kind cheap, and takes part in contacts and drawing but has no steps or timers.
  void anchor();
  // Anchors it as something that blocks `World::is_free`.
  void anchor_as_solid();

  virtual void on_begin_step() {}
  virtual void on_step() {}
  virtual void on_end_step() {}
  virtual void on_animation_end() {}

  virtual void on_room_start() {}
  virtual void on_room_end() {}
  virtual void on_game_end() {}
  // It no longer counts as alive when this runs. A room's end does not run it.
  virtual void on_destroy() {}
  // On every removal, after `on_destroy`.
  virtual void on_clean_up() {}

  // In room coordinates, before anything else of the view is drawn.
  virtual void draw_begin(Canvas&) const {}
  // In room coordinates, by depth.
  virtual void draw(Canvas& canvas) const { draw_self(canvas); }
  // In GUI units, by depth, over every view.
  virtual void draw_gui(Canvas&) const {}

 private:
  friend class ContactPass;
  friend class FrameRenderer;
  friend class RemovalHook;
  friend class Timer;
  friend class World;
  template <class>
  friend class Handle;

  enum class Life : std::uint8_t { in_play, suspended, removed };

  struct Contact {
    Kind family;
    ContactHandler handler;
  };

  // What `placed_shape` was worked out from.
  struct ShapeKey {
    SpriteName sprite;
    Vec2 scale;
    double angle = 0;
    friend bool operator==(const ShapeKey&, const ShapeKey&) = default;
  };

  void set_life(Life next);
  void clean_up();
  void count_down_timers();
  void animate();
  void move();

  Life life = Life::in_play;
  bool anchored = false;
  bool solid = false;
  std::uint64_t serial = 0;  // rises with every creation
  int contacts_seen = 0;
  InstanceSlot* slot = nullptr;
  Timer* first_timer = nullptr;
  RemovalHook* removal_hooks = nullptr;
  std::vector<Contact> contacts;
  std::vector<Vec2> own_mask;
  mutable Shape placed_shape;
  mutable ShapeKey shape_key;
};

// `instance` as a `T`; null when it is null or of another class.
template <class T>
T* as(Instance* instance) {
  if constexpr (std::is_same_v<T, Instance>) {
    return instance;
  } else {
    return dynamic_cast<T*>(instance);
  }
}

// A reference that may be kept across frames: it turns null when its instance is removed.
template <class T = Instance>
class Handle {
 public:
  Handle() = default;
  Handle(T& instance) : Handle(&instance) {}
  Handle(T* instance) {
    if (!instance || !instance->alive()) return;
    slot = static_cast<const Instance*>(instance)->slot;
    generation = slot->generation;
  }

  // Null while the instance is suspended, too.
  T* get() const {
    T* instance = get_even_suspended();
    return instance && instance->in_play() ? instance : nullptr;
  }
  T* get_even_suspended() const {
    return slot && slot->generation == generation ? static_cast<T*>(slot->instance) : nullptr;
  }

  explicit operator bool() const { return get() != nullptr; }
  // Test the handle first.
  T* operator->() const { return get_even_suspended(); }
  friend bool operator==(const Handle&, const Handle&) = default;

 private:
  const InstanceSlot* slot = nullptr;
  std::uint32_t generation = 0;
};

}  // namespace parvaz
