// The bombs that are made for one drop: their blasts, their rows, and what little each adds to its row.

#include "battle/battle_state.hpp"
#include "battle/player_aircraft.hpp"
#include "core/kinds.hpp"
#include "engine/game.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "weapons/munitions/falling_bomb.hpp"
#include "weapons/munitions/heavy_blast.hpp"
#include "weapons/munitions/register_munitions.hpp"

namespace parvaz {
namespace {

// ---- Blasts ----

void big_blast(Game& game, Vec2 at) {
  heavy_blast(
      game,
      {.zone_scale = 5, .ring_scale = 4, .effect = Fx::heavy_blast, .shake_frames = 6, .shake_power = 6}, at);
}

void biggest_blast(Game& game, Vec2 at) {
  heavy_blast(
      game,
      {.zone_scale = 10, .ring_scale = 9, .effect = Fx::huge_blast, .shake_frames = 20, .shake_power = 12},
      at);
}

void cluster_blast(Game& game, Vec2 at) {
  play_explosion_sound(game);
  fx_burst(game, Fx::shell_burst, at);
}

void bomblet_blast(Game& game, Vec2 at) {
  fx_burst(game, Fx::impact, at);
}

void plain_blast(Game& game, Vec2 at) {
  game.world.spawn(Kind::ex_sky_raket_i, at);
  play_explosion_sound(game);
}

void helicopter_bomb_blast(Game& game, Vec2 at) {
  maybe_flash_and_ring(game, at);
  play_explosion_sound(game);
  game.world.spawn(Kind::ex_sky_raket1, at);
}

// ---- Rows ----

constexpr Kind ground[] = {Kind::t2_obj};
constexpr Kind ground_and_water[] = {Kind::t2_obj, Kind::water_obj};
constexpr Kind cluster_hits[] = {Kind::abrams_tank1, Kind::abrams_obj, Kind::magar1_obj, Kind::t2_obj,
                                 Kind::ko10_obj};
constexpr Kind bomblet_hits[] = {Kind::abrams_obj, Kind::magar1_obj, Kind::t2_obj, Kind::ko10_obj};

// clang-format off
constexpr BombRow big_row{
    .kind = Kind::big_bomb, .sprite = "bomb_1500"_sprite, .speed_loss = 0, .gravity = 0.3, .life = 400,
    .unfolds_after = 10, .drift = BombRow::Drift{.period = 2, .toward = 270, .turn = 0.03, .push = 0.05},
    .hits = ground_and_water, .blast = big_blast};
constexpr BombRow biggest_row{
    .kind = Kind::big_bomb1, .sprite = "bomb_father"_sprite, .speed_loss = 1, .gravity = 0.4,
    .hits = ground_and_water, .blast = biggest_blast};
// The drift keeps its default period 1 and heading 0, so each frame bends the path 0.05 degrees
// toward the right.
constexpr BombRow cluster_row{
    .kind = Kind::bomb_khoshe, .sprite = "cluster_bomb"_sprite, .speed_loss = 0, .gravity = 0.2, .life = 400,
    .unfolds_after = 15, .drift = BombRow::Drift{.turn = 0.05}, .hits = cluster_hits, .blast = cluster_blast};
// Gravity and forward speed are left out because the Bomblet constructor sets both for each
// bomblet.
constexpr BombRow bomblet_row{
    .kind = Kind::khoshee_bomb_part, .sprite = "bomblet"_sprite,
    .drift = BombRow::Drift{.turn = 0.01, .push = 0.05}, .hits = bomblet_hits, .blast = bomblet_blast};
constexpr BombRow plain_row{
    .kind = Kind::bomb1099, .sprite = "bomb_250"_sprite, .speed_loss = 1, .gravity = 0.4, .life = 400,
    .blast = plain_blast};
constexpr BombRow helicopter_row{
    .kind = Kind::bomb_hl, .sprite = "helicopter_bomb"_sprite, .gravity = 0.3, .life = 400,
    .unfolds_after = 10, .hits = ground, .blast = helicopter_bomb_blast};
// clang-format on

// ---- Classes ----

// `big_bomb`, of 1500 kg: the one that splashes.
class BigBomb final : public FallingBomb {
 public:
  using FallingBomb::FallingBomb;

 private:
  void on_hit(Instance& other) override {
    destroy();
    if (!other.is(Kind::water_obj)) return;
    for (const Kind splash : {Kind::water_ex2, Kind::water_ex_1}) world.spawn(splash, position);
  }
};

// The cluster bomb and its bomblets, whose blast throws splinters.
class SplinterBomb : public FallingBomb {
 public:
  using FallingBomb::FallingBomb;

 private:
  // The base call has to stay, as it runs the row's blast; the splinters come on top. This also
  // happens when a ClusterBomb opens, since open() calls destroy().
  void on_destroy() override {
    FallingBomb::on_destroy();
    blast_damage(game, blasts::splinters, position, struck.get());
  }
};

// `bomb_khoshe`: hangs from its drogue for a moment, then bursts into bomblets. Meanwhile it keeps the pooled
// bombs out of play for as long as play is frozen.
class ClusterBomb final : public SplinterBomb {
 public:
  // It opens 45 to 60 frames after the drop, long before its row's life of 400 frames runs out. As
  // it unfolds at age 15, it spends at least 30 frames on the drogue.
  ClusterBomb(const Spawn& spawn, const BombRow& bomb_row) : SplinterBomb(spawn, bomb_row) {
    opening.start(random.real(earliest_opening, latest_opening));
  }

 private:
  static constexpr int earliest_opening = 45;
  static constexpr int latest_opening = 60;
  static constexpr int bomblet_count = 5;
  static constexpr double drogue_gravity = 0.01;
  static constexpr double drogue_speed_x = -0.8;

  // Gravity falls from the row's 0.2 to 0.01, and the sideways speed becomes -0.8, a slow drift to
  // the left whichever way the jet flew.
  void on_unfold() override {
    gravity = drogue_gravity;
    set_speed_x(drogue_speed_x);
  }

  // The freeze is polled on each step, so the pooled bombs are let go on the first step after it
  // ends. The base step is needed for the age that triggers on_unfold().
  void on_step() override {
    FallingBomb::on_step();
    if (inactive(game)) {
      hold_pooled_bombs();
    } else {
      release_pooled_bombs();
    }
  }

  // If this bomb goes while play is still frozen, no later step of its own can release what it
  // holds, and those bombs would stay suspended.
  void on_clean_up() override { release_pooled_bombs(); }

  void hold_pooled_bombs() {
    for (Instance& bomb : world.each(Kind::bomb)) {
      held_bombs.emplace_back(bomb);
      bomb.suspend();
    }
  }

  // The list is emptied before it is walked, so a handle is used once and the calls on ordinary
  // steps find nothing to do. A held bomb may be gone by now, hence the null check.
  void release_pooled_bombs() {
    for (const Handle<>& held : std::exchange(held_bombs, {})) {
      if (Instance* bomb = held.get_even_suspended()) bomb->resume();
    }
  }

  void open() {
    for (int count = 0; count < bomblet_count; ++count) world.spawn(Kind::khoshee_bomb_part, position);
    destroy();
    game.particles.effect(Effect::explosion, position, effect_size::small, white);
  }

  std::vector<Handle<>> held_bombs;
  Timer opening{*this, [this] { open(); }};
};

// `khoshee_bomb_part`: thrown one of five ways, or not at all.
class Bomblet final : public SplinterBomb {
 public:
  // Replaces the gravity, the velocity and the whistle pitch that the base constructor set. The
  // six throws are equally likely: a bomblet that draws 0 goes right at 3 to 6 pixels a frame, and
  // one that draws nullopt starts at speed 0 with heading 270, straight down.
  Bomblet(const Spawn& spawn, const BombRow& bomb_row) : SplinterBomb(spawn, bomb_row) {
    gravity = random.real(0.1, 0.5);
    scale.x = battle_state(game).sizeair;
    const std::optional<double> thrown = random.pick(throws);
    set_motion(thrown.value_or(270), thrown ? random.real(3, 6) : 0);
    face_motion();
    whistle.set_pitch(game.cosmetic_random.real());
  }

 private:
  static constexpr std::optional<double> throws[] = {225, 270, 315, 180, 0, std::nullopt};

  // bomblet_blast makes no sound call of its own, so this one is tied to a hit and is skipped when
  // a bomblet's life runs out.
  void on_hit(Instance& other) override {
    play_explosion_sound(game);
    end_on(other);
  }
};

// `bomb1099`: meets nothing, and ends at about a fixed height.
class PlainBomb final : public FallingBomb {
 public:
  using FallingBomb::FallingBomb;

 private:
  static constexpr double highest_end = 1850;  // y; the height is drawn anew in each frame
  static constexpr double lowest_end = 1932;

  // y grows downward: this check ends no bomb above 1850 and lets none go on past 1932. At 1891
  // the chance is about one half in that frame, and the next frame draws again.
  void on_step() override {
    FallingBomb::on_step();
    if (position.y > random.real(highest_end, lowest_end)) destroy();
  }
};

// `bomb_hl`: leaves the helicopter level, at the helicopter's speed.
class HelicopterBomb final : public FallingBomb {
 public:
  // set_motion() overrides the velocity that the base constructor may have taken from the jet.
  // With no helicopter in the world the bomb goes right, at heading 0.
  HelicopterBomb(const Spawn& spawn, const BombRow& bomb_row) : FallingBomb(spawn, bomb_row) {
    const Instance* helicopter = world.first(Kind::hilecopter_obj);
    set_motion(helicopter && points_left(helicopter->heading()) ? 180 : 0,
               battle_state(game).speed_p_h_speed);
    face_motion();
  }
};

// `control_bomb1_obj`: a bomb button that the cockpit has replaced. Rooms may still place it.
class RetiredBombButton final : public Instance {
 public:
  explicit RetiredBombButton(const Spawn& spawn) : Instance(spawn) { destroy(); }
};

template <class T>
void add_bomb(Registry& registry, const BombRow& row) {
  // The row is passed by reference because FallingBomb stores a reference to it. A row must
  // therefore outlive its bombs, as the constants above do.
  registry.add<T>(row.kind, std::cref(row));
}

}  // namespace

void register_bombs(Registry& registry) {
  add_bomb<BigBomb>(registry, big_row);
  add_bomb<FallingBomb>(registry, biggest_row);
  add_bomb<ClusterBomb>(registry, cluster_row);
  add_bomb<Bomblet>(registry, bomblet_row);
  add_bomb<PlainBomb>(registry, plain_row);
  add_bomb<HelicopterBomb>(registry, helicopter_row);
  registry.add<RetiredBombButton>(Kind::control_bomb1_obj);
}

}  // namespace parvaz
