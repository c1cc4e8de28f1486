// Small fixed launchers: the enemy's, which fire at the jet, and ours, which fires at enemy fighters.
#include <cmath>

#include "core/sounds.hpp"
#include "engine/game.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "ground/common/enemy_services.hpp"
#include "ground/common/hulk.hpp"
#include "ground/common/spread.hpp"
#include "ground/register_ground.hpp"
#include "ground/targets/target.hpp"
#include "weapons/effects/blast.hpp"
#include "weapons/effects/fx.hpp"

namespace parvaz {
namespace {

constexpr Vec2 muzzle{0, -10};
constexpr double burning_below = 60;
constexpr double spent_at = 10;

// The picture turns the radar through its poses, and then again, scarred, for a site that burns.
constexpr int radar_poses = 16;
// One turn of 16 poses takes 64 frames.
constexpr double pose_rate = 0.25;  // poses a frame, at the usual pace

// Keeps the pose and picks the set of pictures that suits the site's health. The remainder first
// strips an earlier shift, so repeated calls do not add up: frame 18.25 becomes pose 2.25, then
// 18.25 again at 50 health, or stays 2.25 at 80.
void show_wear(Target& site, double joon) {
  const double pose = std::fmod(site.frame, radar_poses);
  site.frame = pose + (joon < burning_below ? radar_poses : 0);
}

// The frames turn its radar, which a bomb knocks about.
void jolt(Target& site, Instance&) {
  // Drawn from `cosmetic_random`, apart from the `random` that decides when a site looks and
  // fires.
  site.frame = site.game.cosmetic_random.whole(2, 4);
}

void explode_on_jet(Target& site, Instance& jet) {
  play_explosion_sound(site.game);
  site.world.spawn(Kind::ex_sky_raket1, jet.position);
}

void burn_and_blast(Target& site) {
  burn_remains(site.game, site.position);
  enemy_blast(site.game, site.position);
}

constexpr HitRule bombed{Kind::bomb, 50, Hitter::passes, jolt};

struct RocketSiteRow {
  Kind kind;
  SpriteName sprite;
  SpriteName wreck;
  int first_look;  // frames
  std::array<HitRule, 4> hits;
  void (*on_death)(Target&);
};

// The two differ most in how they wear: going from 60 health to 10 takes 5 bullets at the open
// site, but 50 at the armoured one.
constexpr RocketSiteRow enemy_sites[]{
    {Kind::raket_andaz_small_obj,
     "open_rocket_site"_sprite,
     "open_rocket_site_wreck"_sprite,
     1,
     {{bombed,
       {Kind::ter_air, 10, Hitter::destroyed},
       {Kind::ex5_obj, 10},
       {Kind::obj_airplane, 100, Hitter::destroyed, hit_with_a_bang, true}}},
     burn_and_blast},
    {Kind::raket_andaz_small_obj1,
     "armoured_rocket_site"_sprite,
     "armoured_rocket_site_wreck"_sprite,
     10,
     {{bombed,
       {Kind::ter_air, 1, Hitter::destroyed},
       {Kind::ex5_obj, 2},
       {Kind::obj_airplane, 100, Hitter::destroyed, explode_on_jet, true}}},
     burn_or_burst},
};

// It has five homing rockets and gets no more. While play is frozen it neither fires nor dies.
class EnemyRocketSite final : public Target {
 public:
  EnemyRocketSite(const Spawn& spawn, const RocketSiteRow& site_row)
      : Target(spawn, site_row.sprite), row(site_row) {
    animation_speed = pose_rate;
    counted.take();
    take_hits(row.hits);
    next_look.start(row.first_look);
  }

 private:
  static constexpr KillReward reward{.score = 10, .counter = KillCounter::a_us_missle_des, .coins = 40};
  static constexpr Spread smoking{40, 80};  // health
  static constexpr Spread range{500, 900};
  static constexpr Spread look_period{5, 25};

  void look() {
    // Comes before the freeze test, so that an early return still leaves a next look due.
    next_look.start(look_period.draw(random));
    if (inactive(game)) return;
    // The range is drawn at each look: a jet 700 pixels off may be passed over now and fired at
    // next time, while one nearer than 500 is always in range.
    if (ter_no > 0 && world.gap_to(*this, Kind::obj_airplane) < range.draw(random)) {
      world.spawn(Kind::character_ract_obj, position + muzzle);
      --ter_no;
    }
    if (joon < burning_below) count_as_burning();
    // Smoke shows from 40 health up to, but not at, 80, so between 40 and 60 a site both smokes
    // and counts as burning.
    if (joon >= smoking.low && joon < smoking.high) fx_burst(game, Fx::damage_smoke, position);
    // This test runs only at a look, so it may come up to 25 frames after the health was lost, and
    // later still in a freeze.
    if (joon <= spent_at) destroy();
  }

  void on_end_step() override { show_wear(*this, joon); }

  void on_destroy() override {
    pay(reward);
    leave_ruin(row.wreck);
    // Only this step differs between the rows; reward, ruin and sound are common to both.
    row.on_death(*this);
    play_wreck_sound(game);
  }

  const RocketSiteRow& row;
  int ter_no = 5;  // rockets left
  Timer next_look{*this, [this] { look(); }};
};

// `raket_andaz_small_obj11`: not counted, never out of missiles, and not stopped by a freeze.
class AlliedRocketSite final : public Target {
 public:
  explicit AlliedRocketSite(const Spawn& spawn) : Target(spawn, "allied_rocket_site"_sprite) {
    // A negative pick turns the radar the other way, and the varied pace keeps sites from turning
    // in step.
    animation_speed = pose_rate * game.cosmetic_random.pick({1.0, -1.0, 0.8, -0.7});
    take_hits(hits);
    next_look.start(first_look);
  }

 private:
  static constexpr HitRule hits[]{bombed, {Kind::ex5_obj, 2}, {Kind::zed_have_obj, 100, Hitter::destroyed}};
  static constexpr double range = 950;
  static constexpr int first_look = 5;  // frames
  static constexpr Spread look_period{50, 180};

  void look() {
    next_look.start(look_period.draw(random));
    // The chance is drawn only with a fighter in range, so a site with nothing to shoot at takes
    // no more from `random` than its next delay.
    if (world.gap_to(*this, Kind::mig23_obj) < range && random.chance(0.5)) {
      world.spawn(Kind::zed_have_obj_sef, position + muzzle);
    }
  }

  // Wear is tested in each step here and not at a look, so the site smokes in every step below 60
  // health and falls in the first step that finds it at 10 or less.
  void on_step() override {
    if (joon < burning_below) fx_burst(game, Fx::damage_smoke, position);
    if (joon <= spent_at) destroy();
  }

  void on_end_step() override { show_wear(*this, joon); }

  void on_destroy() override {
    leave_ruin("allied_rocket_site_wreck"_sprite);
    fx_burst(game, Fx::impact, position);
    play_sfx(game, "diset_sound"_sound, blast_sound_priority);
  }

  Timer next_look{*this, [this] { look(); }};
};

}  // namespace

void register_rocket_sites(Registry& registry) {
  registry.add_rows<EnemyRocketSite>(enemy_sites);
  registry.add<AlliedRocketSite>(Kind::raket_andaz_small_obj11);
}

}  // namespace parvaz
