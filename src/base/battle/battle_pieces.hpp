// The pieces of a base when it is fought over: the same kinds as in the editor, made by the battle's loaders.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "base/piece_kinds.hpp"
#include "core/base_layout.hpp"
#include "engine/world/instance.hpp"
#include "ground/common/footing.hpp"
#include "ground/infantry/foot_soldier.hpp"
#include "ground/targets/target.hpp"
#include "weapons/effects/fx.hpp"

namespace parvaz {

// How a piece comes to rest in battle: it falls by `gravity` while nothing holds it, and once it overlaps its
// support it stops falling and rises `lift` px a frame out of it (0: it keeps the speed it has, and solid
// ground stops it).
struct BattleFooting {
  double gravity = 20;
  double lift = 4;
  bool on_mountains = false;  // a mountain obstacle holds it too
  bool on_ledges = false;     // ... or a mountain's ledge
  bool stays_on = false;      // once it has touched, it falls no more
};

BattleFooting battle_footing(const PieceKind& row);
// Whether the piece is one of the live targets in battle.
bool counts_in_battle(const PieceKind& row);

// What all battle pieces share: the row, the footing, and the count of live targets.
class BattlePiece : public Target {
 public:
  BattlePiece(const Spawn& spawn, const PieceKind& piece_row);

  const PieceKind& row() const { return kind_row; }

 protected:
  void on_begin_step() override;
  void settle();
  bool jet_within(double gap) const;
  // Explosions that the piece leaves, and the sound.
  void crash_sound() const;

  const PieceKind& kind_row;
  BattleFooting footing;
  bool touched_down = false;
  int mountain_time = 0;  // a gas tank's frames on a mountain, ten to each
};

// Buildings, emblems and the jammer: they smoke as they are hurt and go at the tick after their health runs
// out; the other items' buildings, bunkers, fences and containers go the same way without smoke. Flags,
// mountains and trees settle and stand for the battle.
class BaseStructure final : public BattlePiece {
 public:
  BaseStructure(const Spawn& spawn, const PieceKind& piece_row);

 private:
  void on_step() override;
  void on_destroy() override;
  void smoke_tick();
  bool destructible() const;
  bool leaves_room() const;

  std::vector<Handle<>> ledges;
  Handle<> noise;  // a jammer's overlay
  Timer smoke{*this, [this] { smoke_tick(); }};
};

// The launchers, the mounts and the balloon: they fire at the jet, or carry a gun that does.
class BaseDefence final : public BattlePiece {
 public:
  BaseDefence(const Spawn& spawn, const PieceKind& piece_row);

 private:
  void on_step() override;
  void on_end_step() override;
  void on_destroy() override;
  void draw_gui(Canvas& canvas) const override;
  void launcher_cycle(int step);
  void lower_launcher();
  void show_launcher_view(bool shown);
  void launch_havak();

  std::array<Handle<>, 2> carried;  // a mount's gun, or a hidden launcher's two missiles
  int stock = 5;                    // missiles of `B_10`
  int cycle_step = 1;
  bool burning = false;  // `B_3`, below 40
  bool in_view = false;  // `B_3`, while it shows in its view
  Timer cycle{*this, [this] { launcher_cycle(cycle_step); }};
};

// `B_4`: the base's soldier walks its way, sprays its ten bullets at a near jet and fires shoulder rockets; a
// blast throws it into the air, where it comes apart.
class BaseSoldier final : public FootSoldier {
 public:
  explicit BaseSoldier(const Spawn& spawn);

 private:
  void on_end_step() override;
  void on_destroy() override;
  void look_for_jet();
  void shoot();
  void fire_rocket();
  void spin();
  void come_apart();

  double rocket_range;
  int bullets = 10;
  bool aiming = false;
  bool holding_fire = false;
  bool spun = false;  // its first turn in the air
  Timer look_out{*this, [this] { look_for_jet(); }};
  Timer burst{*this, [this] { shoot(); }};
  Timer rocket{*this, [this] { fire_rocket(); }};
  Timer cease{*this, [this] { holding_fire = false; }};
  Timer tumbling{*this, [this] { spin(); }};
  Timer apart{*this, [this] { come_apart(); }};
};

// How a vehicle of a base differs from the others.
struct BaseVehicleRow {
  Kind kind;
  double health = 100;
  std::array<Vec2, 3> drive;  // strength by difficulty, from..to in x and y
  bool drive_drawn_each_frame = false;
  double rise_gravity = 1;
  double tilt_step = 0.4;
  std::array<std::optional<Kind>, 2> guns{};
  Vec2 gun_offset{0, -5};
  bool launches = false;  // `pantrs_miss1`
  double fixed_rot = -1;  // the angle when it burns; -1 draws 191 or 0
  Fx smoke_fx = Fx::wreck_fire;
  double smoke_from = 40, smoke_below = 60;
};

std::span<const BaseVehicleRow> base_vehicle_rows();

// `T_5`, `T_6`, `B_11`, `B_12` and `B_13`: they drive right, smoke, burn and explode, and some carry guns.
class BaseVehicle final : public BattlePiece {
 public:
  BaseVehicle(const Spawn& spawn, const PieceKind& piece_row, const BaseVehicleRow& vehicle_row);

 private:
  void on_end_step() override;
  void on_destroy() override;
  void launch();
  void remove_guns();

  const BaseVehicleRow& vrow;
  Footing feet{*this};
  std::array<Handle<>, 2> guns;
  double strength = 0;
  double rot = 0;
  double last_y = 0;
  bool burning = false;
  Timer launcher{*this, [this] { launch(); }};
};

// Makes the piece of a layout record in a battle room; null for a kind that is no piece.
Instance* place_battle_piece(World& world, const BaseRecord& record);
// Places a whole layout; returns the pieces made.
int place_battle_base(World& world, std::string_view layout);

}  // namespace parvaz
