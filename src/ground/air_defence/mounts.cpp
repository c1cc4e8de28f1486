// The emplacements that carry a turret and take its hits.
#include <optional>

#include "core/kinds.hpp"
#include "engine/world/property.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "ground/air_defence/team_gun.hpp"
#include "ground/register_ground.hpp"
#include "ground/targets/target.hpp"
#include "weapons/effects/blast.hpp"

namespace parvaz {
namespace {

void struck(Target& mount, Instance&) {
  play_impact_sound(mount.game);
}

constexpr HitRule bombed{.by = Kind::bomb, .effect = struck, .fatal = true};
constexpr HitRule rocketed{.by = Kind::racket_obj, .hitter = Hitter::explodes, .fatal = true};
constexpr HitRule strafed{Kind::ter_air, 3};
constexpr HitRule blasted{Kind::ex5_obj, 5};

constexpr HitRule platform_hits[]{bombed, rocketed, strafed, blasted};
// There is no rule for a bomb itself: a pit is hit only by rockets, bullets and blasts.
constexpr HitRule pit_hits[]{rocketed, strafed, blasted};
// Takes `racket_hil_obj1` where the two lists above take `racket_obj`.
constexpr HitRule tripod_hits[]{{.by = Kind::racket_hil_obj1, .fatal = true}, strafed, blasted};

// What may hurt a mount, and how its death is noticed. `hits` is only a view, so it must point at
// rules that outlive every mount, as the constants above do.
struct Weaknesses {
  std::span<const HitRule> hits;
  bool area_damage = true;  // without this, lost health kills it only at its next hit
  std::optional<int> bound_to;
};

constexpr Weaknesses missile_site{platform_hits, false};
constexpr Weaknesses flak_site{platform_hits};
constexpr Weaknesses gun_pit{pit_hits};
constexpr Weaknesses light_pit{tripod_hits, false};
// A bunker has a single rule, the blast, wrapped as a span of one. `bunker(3)` binds it to zone 3,
// so the number tells apart bunkers that share a picture and a turret.
constexpr Weaknesses bunker(int zone_number) {
  return {{&blasted, 1}, true, zone_number};
}

// `pivot_height` belongs to the picture: it says how far above the mount's position the turret
// sits, so a new sprite needs its own.
struct MountLook {
  SpriteName sprite;
  double pivot_height;  // pixels
};

constexpr MountLook enemy_pit{"gun_pit"_sprite, 27};
constexpr MountLook enemy_bunker{"gun_bunker"_sprite, 31};
constexpr MountLook enemy_platform{"flak_platform"_sprite, 31};
constexpr MountLook enemy_tripod{"gun_tripod"_sprite, 21};
constexpr MountLook allied_pit{"allied_gun_pit"_sprite, 27};
constexpr MountLook allied_bunker{"allied_gun_bunker"_sprite, 31};
constexpr MountLook allied_platform{"allied_flak_platform"_sprite, 31};

// The table fills these fields by position, so a row that names a team must also spell out its
// death effect.
struct MountRow {
  Kind kind;
  Kind turret;
  MountLook look;
  Weaknesses weaknesses;
  Kind death_effect = Kind::ex_sky_raket1;
  std::optional<Team> team;  // handed to the turret; a room may name another as `team`
};

// clang-format off
constexpr MountRow mounts[]{
    {Kind::pae_mis_blue,        Kind::attack_miss_blue,      allied_platform, missile_site},
    {Kind::pae_mis_red,         Kind::attack_miss_red_,      enemy_platform,  missile_site},
    {Kind::pae_top_terbar_blue, Kind::tank_top1_1_obj1_blue, allied_platform, flak_site},
    {Kind::pae_top_terbar_red,  Kind::tank_top1_1_obj1_red,  enemy_platform,  flak_site},
    {Kind::pae_top_terbar,      Kind::tank_top1_1_obj1,      enemy_platform,  flak_site},
    {Kind::pae_zed_hilicopter,  Kind::terbar1_hilicopter,    enemy_tripod,    light_pit},
    {Kind::pae_zed_terbar_blue, Kind::terbar1_red,           allied_pit,      gun_pit, Kind::ex_sky_raket1, Team::blue},
    {Kind::pae_zed_terbar_red,  Kind::terbar1_red,           enemy_pit,       gun_pit, Kind::ex_sky_raket1, Team::red},
    {Kind::pae_zed_terbar,      Kind::terbar1,               enemy_pit,       gun_pit},
    {Kind::pae_zed_terbar_22,   Kind::terbar1_22,            enemy_bunker,    bunker(3)},
    {Kind::pae_zed_terbar2,     Kind::terbar1,               enemy_bunker,    bunker(2)},
    {Kind::pae_zed_terbar3,     Kind::terbar1,               enemy_bunker,    bunker(3)},
    {Kind::pae_zed_terbar4,     Kind::terbar1,               enemy_bunker,    bunker(6)},
    {Kind::pae_zed_terbar1,     Kind::terbar11,              allied_pit,      gun_pit,   Kind::ex_sky_raket2},
    {Kind::pae_zed_terbar1_2,   Kind::terbar11,              allied_bunker,   bunker(2), Kind::ex_sky_raket2},
    {Kind::pae_zed_terbar1_3,   Kind::terbar11,              allied_bunker,   bunker(3), Kind::ex_sky_raket2},
    {Kind::pae_zed_terbar1_4,   Kind::terbar11,              allied_bunker,   bunker(4), Kind::ex_sky_raket2},
    {Kind::pae_zed_terbar1_5,   Kind::terbar11,              allied_bunker,   bunker(5), Kind::ex_sky_raket2},
    {Kind::pae_zed_terbar1_6,   Kind::terbar11,              allied_bunker,   bunker(6), Kind::ex_sky_raket2},
};
// clang-format on

// Health.
constexpr double dented_joon = 60;
// Health below 1 counts as none left: 0.5 means destroyed, while exactly 1 survives.
constexpr double least_joon = 1;

constexpr int wreck_frame = 2;
constexpr Vec2 death_effect_offset{0, 20};  // from the mount's own place

// Stands still under its turret until it is destroyed. It pays nothing and is no target of the battle.
class TurretMount final : public Target {
 public:
  TurretMount(const Spawn& spawn, const MountRow& mount_row)
      : Target(spawn, mount_row.look.sprite), row(mount_row) {
    // A row with a team builds its gun itself, since the team is an argument of the gun's
    // creation. That gun gets a position in the world, while the other branch passes a kind and an
    // offset from the mount.
    if (row.team) {
      const std::string_view named = spawn.property("team").text();
      // An empty property keeps the row's team, `blue` gives blue, and any other text gives red.
      const Team team = named.empty() ? *row.team : named == "blue" ? Team::blue : Team::red;
      seat.mount(&world.create<TeamGun>(row.turret, position + pivot(), TeamGun::Type::machine_gun, team));
    } else {
      seat.mount(row.turret, pivot());
    }
    take_hits(row.weaknesses.hits, row.weaknesses.bound_to);
  }

 private:
  // Up is negative. The height follows the mount's vertical scale: 27 pixels at a scale of 2 put
  // the turret at -54.
  Vec2 pivot() const { return {0, -row.look.pivot_height * scale.y}; }

  void after_hit(const HitRule&) override {
    if (joon < least_joon) destroy();
  }

  void on_step() override {
    // Set anew in each step: 59 health shows the dent, 60 the whole picture.
    frame = joon < dented_joon ? 1 : 0;
    // Catches health that was lost outside `after_hit`. `missile_site` and `light_pit` skip this
    // and wait for a hit.
    if (row.weaknesses.area_damage && joon < least_joon) destroy();
  }

  void on_destroy() override {
    // The ruin reuses the mount's own sprite, so each mount picture needs a wreck as its third
    // frame.
    leave_ruin(sprite, wreck_frame);
    world.spawn(row.death_effect, position + death_effect_offset);
  }

  const MountRow& row;
  TurretSeat seat{*this};
};

}  // namespace

void register_mounts(Registry& registry) {
  registry.add_rows<TurretMount>(mounts);
}

}  // namespace parvaz
