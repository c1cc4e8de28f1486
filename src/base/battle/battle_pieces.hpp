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
};

// Buildings, emblems and the jammer: they smoke as they are hurt and go at the tick after their health runs
// out. Flags, mountains, trees and the other items settle and stand for the battle.
class BaseStructure final : public BattlePiece {
 public:
  BaseStructure(const Spawn& spawn, const PieceKind& piece_row);

 private:
  void on_step() override;
  void on_destroy() override;
  void smoke_tick();
  bool destructible() const;

  std::vector<Handle<>> ledges;
  Handle<> noise;  // a jammer's overlay
  Timer smoke{*this, [this] { smoke_tick(); }};
};

// The launchers, the mounts, the soldier and the balloon: they fire at the jet, or carry a gun that does.
class BaseDefence final : public BattlePiece {
 public:
  BaseDefence(const Spawn& spawn, const PieceKind& piece_row);

 private:
  void on_step() override;
  void on_end_step() override;
  void on_destroy() override;
  void launcher_cycle(int step);
  void launch_havak();
  void soldier_check();
  void soldier_shot();

  Footing feet{*this};              // a soldier's
  std::array<Handle<>, 2> carried;  // a mount's gun, or a hidden launcher's two missiles
  int stock = 5;                    // missiles of `B_10`
  int bullets = 10;                 // of a soldier
  bool holding_fire = false;
  int walk = 1;
  int cycle_step = 1;
  Timer cycle{*this, [this] { launcher_cycle(cycle_step); }};
  Timer burst{*this, [this] { soldier_shot(); }};
  Timer cease{*this, [this] { holding_fire = false; }};
  Timer check{*this, [this] { soldier_check(); }};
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
BattlePiece* place_battle_piece(World& world, const BaseRecord& record);
// Places a whole layout; returns the pieces made.
int place_battle_base(World& world, std::string_view layout);

}  // namespace parvaz
