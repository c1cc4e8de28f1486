// The duel's ground: both teams' bases, their missile sites, and the supply crates that fall for the
// fighters.
#include "duel/battlefield.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "air_ai/duel_fighter/duel_fighter.hpp"
#include "battle/battle_state.hpp"
#include "battle/player_aircraft.hpp"
#include "core/kinds.hpp"
#include "engine/game.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "ground/common/enemy_services.hpp"
#include "weapons/munitions/team_missile.hpp"

namespace parvaz {
namespace {

// ---- Missile sites ----

constexpr double site_missile_speed = 50;  // assumed by the aim, px a frame
// Multiplies a bomb's distance when targets are compared: a bomb at 800 scores 640 and is
// preferred to an aircraft at 700.
constexpr double bomb_priority = 0.8;
constexpr double bomb_range = 900;
constexpr double air_range_normal = 1300;
constexpr double air_range_level = 2000;
constexpr double vert_weight = 0.5;
constexpr int scan_interval = 4;
constexpr int fire_delay_air = 4 * 60;
constexpr double launch_offset = 20;
constexpr Kind bomb_objects[]{Kind::bomb_1, Kind::bomb_khoshe, Kind::bomb_gbomb, Kind::bomb_tbomb};

// `attack_miss_blue` and `attack_miss_red_`: a launcher on its team's mount. It picks the nearest aircraft of
// the other side, or a falling bomb that it counts as the other side's, and launches a team missile at it.
class MissileSite final : public Instance, public TeamMember {
 public:
  // The first attempt comes after a short random wait, so sites created together need not fire
  // together.
  MissileSite(const Spawn& spawn, Team side) : Instance(spawn), TeamMember{side} {
    sprite = side == Team::blue ? "allied_sam"_sprite : "red_team_missile"_sprite;
    angle = aim_dir;
    launch.start(random.whole(5, 10));
  }

 private:
  double air_range() const { return world.exists(Kind::manage_level) ? air_range_level : air_range_normal; }

  // Height above the site counts half: an aircraft 600 across and 800 up is treated as about 721
  // away instead of 1000. One below the site gets its plain distance.
  double effective_distance(const Instance& aircraft) const {
    Vec2 offset = aircraft.position - position;
    if (offset.y < 0) offset.y *= vert_weight;
    return length(offset);
  }

  // Keeps the candidate with the lowest score. The range is checked against the unweighted
  // distance, so the preference for bombs does not extend their reach.
  void scan() {
    Instance* best = nullptr;
    double best_score = 0;
    bool best_is_bomb = false;
    const auto consider = [&](Instance& candidate, double d, double range, bool bomb) {
      if (d > range) return;
      const double score = bomb ? d * bomb_priority : d;
      if (!best || score < best_score) {
        best = &candidate;
        best_score = score;
        best_is_bomb = bomb;
      }
    };
    // The player's jet is not a DuelFighter, so it is considered separately, and by red sites
    // alone.
    if (team == Team::red) {
      if (PlayerAircraft* jet = player_jet(world))
        consider(*jet, effective_distance(*jet), air_range(), false);
    }
    for (DuelFighter& fighter : world.each<DuelFighter>(Kind::anim1air)) {
      if (fighter.team != team && fighter.joon > 0) {
        consider(fighter, effective_distance(fighter), air_range(), false);
      }
    }
    for (const Kind kind : bomb_objects) {
      for (Instance& bomb : world.each(kind)) {
        // A bomb without a team counts as blue, so red sites shoot at it and blue ones leave it
        // alone.
        if (team_of(bomb).value_or(Team::blue) != team) {
          consider(bomb, distance(position, bomb.position), bomb_range, true);
        }
      }
    }
    cur_target = best;
    cur_is_bomb = best_is_bomb;
  }

  // Finds where a missile and a falling bomb would meet by repeating the flight time four times. A
  // bomb 500 away starts with 500 / 50 = 10 frames; its position after 10 frames gives a new
  // distance, and so a new time. For an aircraft the motion is multiplied by 0, so the aim is its
  // present position.
  Vec2 predicted(const Instance& target) const {
    const double k = cur_is_bomb ? 1 : 0;
    const Vec2 v = target.velocity() * k;
    const Vec2 g = polar(target.gravity, target.gravity_heading) * k;
    double t = distance(position, target.position) / site_missile_speed;
    Vec2 point = target.position;
    for (int round = 0; round < 4; ++round) {
      // Limits the look ahead to 90 frames, since the gravity term grows with the square of the
      // time.
      t = std::min(t, 90.0);
      point = target.position + v * t + g * (0.5 * t * t);
      t = distance(position, point) / site_missile_speed;
    }
    return point;
  }

  void on_step() override {
    if (scan_timer > 0) --scan_timer;
    // A lost target is replaced at once; otherwise the choice stands for four steps while the aim
    // still follows it every step.
    if (scan_timer <= 0 || !cur_target) {
      scan();
      scan_timer = scan_interval;
    }
    has_aim = false;
    if (const Instance* target = cur_target.get()) {
      aim_dir = heading_to(position, predicted(*target));
      has_aim = true;
      const double c = cos_deg(aim_dir);
      // Aimed exactly up or down, the launcher keeps its last facing.
      if (c != 0) {
        // Mirrored for the left half so that the sprite does not turn upside down: an aim of 120
        // becomes a flipped sprite at -60.
        scale.x = c > 0 ? 1 : -1;
        angle = c > 0 ? aim_dir : aim_dir - 180;
      }
    }
  }

  void try_launch() {
    Instance* target = cur_target.get();
    bool launched = false;
    if (!inactive(game) && target && has_aim) {
      // Bombs are measured between the edges of the boxes, aircraft by the same weighted distance
      // as in the scan. The range is checked again because the target has moved since it was
      // chosen.
      const double d = cur_is_bomb ? gap(box(), target->box()) : effective_distance(*target);
      if (d < (cur_is_bomb ? bomb_range : air_range())) {
        TeamMissile& missile = fire_team_missile(world, position + polar(launch_offset, aim_dir),
                                                 {.owner_team = team, .launch_dir = aim_dir});
        missile.depth = depth;
        // Only a missile fired at an aircraft gets a target to lock; one fired at a bomb relies on
        // the predicted direction.
        if (!cur_is_bomb) missile.locked_target = cur_target;
        launched = true;
      }
    }
    // Restarted on every path, so the site keeps trying: after 3 frames if nothing was launched, 5
    // to 10 after firing at a bomb, 240 after firing at an aircraft.
    launch.start(!launched ? 3 : cur_is_bomb ? random.whole(5, 10) : fire_delay_air);
  }

  Handle<> cur_target;
  bool cur_is_bomb = false;
  int scan_timer = 0;
  double aim_dir = 60;
  bool has_aim = false;
  Timer launch{*this, [this] { try_launch(); }};
};

// ---- Bases ----

constexpr double base_joon = 200;
constexpr double burning_below = 50;
constexpr int counted_after = 2;  // frames

struct BaseLook {
  Kind kind;
  Team team;
  SpriteName sprite;
  bool counted;
  bool burns;  // counts in `tamere` once it is badly hit
};

constexpr BaseLook base_looks[]{
    {Kind::blue_home1, Team::blue, "allied_hangar"_sprite, false, false},
    {Kind::blue_home2, Team::blue, "allied_command_bunker"_sprite, false, true},
    {Kind::red_home1, Team::red, "headquarters"_sprite, true, true},
};

// `blue_home1`, `blue_home2`, `red_home1`: a team's base. The red one holds the battle open while it stands.
class TeamBase final : public Instance, public Health, public TeamMember {
 public:
  // Keeps a reference to its look, so the entry must outlive the base.
  TeamBase(const Spawn& spawn, const BaseLook& base_look)
      : Instance(spawn), TeamMember{base_look.team}, look(base_look) {
    joon = base_joon;
    sprite = look.sprite;
    // The frame shows the damage and is set in on_step, so the sprite must not animate by itself.
    animation_speed = 0;
    on_contact({Kind::bomb, Kind::ex5_obj}, [this](Instance&) { joon -= 1; });
    if (look.counted) counting.start(counted_after);
  }

 private:
  void on_step() override {
    const int frames = frame_count();
    // Above 130 the base looks whole, from there down to just above 60 it shows frame 1, and then
    // frame 2. A sprite with fewer frames stops at its last one.
    frame = joon > 130 ? 0 : joon > 60 ? std::min(1, frames - 1) : std::min(2, frames - 1);
    // The exchange makes each base count once, however long it burns. It comes before the
    // destruction below, so a base that falls from 60 to 0 in one step is counted and then taken
    // off again.
    if (look.burns && joon < burning_below && !std::exchange(tamer, true)) ++game.state<GroundWar>().tamere;
    if (joon < 1) destroy();
  }

  void on_destroy() override {
    // Undoes the count from on_step, and only for a base that added to it.
    if (tamer) --game.state<GroundWar>().tamere;
    for (const Vec2 offset :
         {Vec2{-10, 0}, Vec2{10, 0}, Vec2{0, 0}, Vec2{10, 5}, Vec2{-10, -5}, Vec2{5, -10}}) {
      world.spawn(Kind::part_ex, position + offset);
    }
    world.spawn(Kind::ex_sky_raket1, position - Vec2{random.real(60), 0});
    world.spawn(Kind::ex_sky_raket2, position - Vec2{0, random.real(60)});
  }

  const BaseLook& look;
  bool tamer = false;
  TargetToken counted{*this};
  Timer counting{*this, [this] { counted.take(); }};
};

// ---- Supply ----

constexpr int spawn_interval = 300;  // frames
constexpr int max_active_items = 3;
constexpr double crate_gravity = 0.05;
constexpr double crate_lowest = 1700;  // y below which it is gone
constexpr double crate_scale = 0.6;

// `obj_supply_drop`: falls slowly under its parachute. Fighters claim it and fly to it; whatever touches it
// first takes it.
class SupplyCrate final : public Instance, public SupplyClaim {
 public:
  explicit SupplyCrate(const Spawn& spawn) : Instance(spawn) {
    sprite = "crate"_sprite;
    scale = {crate_scale, crate_scale};
    gravity = crate_gravity;
  }

 private:
  void on_step() override {
    if (position.y > crate_lowest) destroy();
  }

  void draw(Canvas& canvas) const override {
    const Vec2 top = position - Vec2{0, 70};
    // The lines and canopy go first, so that the crate drawn last covers the ends of the lines.
    for (const double x : {-26.0, 26.0})
      canvas.line(top + Vec2{x, 8}, position - Vec2{0, 10}, 1.5, rgb(0x2A2F38));
    canvas.pie(top + Vec2{0, 8}, 30, 0, 180, Paint::vertical(rgb(0xF0F0EC), rgb(0xC8CCD2)));
    canvas.polygon({top + Vec2{-30, 8}, top + Vec2{-10, 8}, top + Vec2{-18, -16}}, rgb(0xE0542E));
    canvas.polygon({top + Vec2{10, 8}, top + Vec2{30, 8}, top + Vec2{18, -16}}, rgb(0xE0542E));
    draw_self(canvas);
  }
};

// `controlerammo`: drops a crate at a random place every five seconds while fewer than three are falling.
class SupplySpawner final : public Instance {
 public:
  explicit SupplySpawner(const Spawn& spawn) : Instance(spawn) { visible = false; }

 private:
  void on_step() override {
    // The countdown stands still while the battle is inactive or three crates exist. It then goes
    // on from where it stopped, so a crate taken is not replaced at once.
    if (inactive(game) || world.count(Kind::obj_supply_drop) >= max_active_items) return;
    if (--spawn_timer > 0) return;
    const double width = world.room_size().x;
    world.spawn(Kind::obj_supply_drop,
                {static_cast<double>(random.whole(50, static_cast<int>(width) - 50)), 30});
    spawn_timer = spawn_interval;
  }

  int spawn_timer = spawn_interval;
};

}  // namespace

void register_battlefield(Registry& registry) {
  registry.add<MissileSite>(Kind::attack_miss_blue, Team::blue);
  registry.add<MissileSite>(Kind::attack_miss_red_, Team::red);
  // One class serves all three bases; the entry decides the team, the sprite and whether it is
  // counted or burns.
  for (const BaseLook& look : base_looks) registry.add<TeamBase>(look.kind, look);
  // A plain Instance: it has neither the health nor the team of the other bases.
  registry.add<Instance>(Kind::red_home2);
  registry.add<SupplyCrate>(Kind::obj_supply_drop);
  registry.add<SupplySpawner>(Kind::controlerammo);
}

}  // namespace parvaz
