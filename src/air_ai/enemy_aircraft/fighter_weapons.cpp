/*
 * Decides when a fighter shoots and with what. `engage` tests readiness, range and aim in turn,
 * then tries a missile before the gun. The owner has to report passing frames through `resupply`
 * and `cool_down`, since nothing here counts time by itself.
 */
#include "air_ai/enemy_aircraft/fighter_weapons.hpp"

#include "core/kinds.hpp"
#include "engine/game.hpp"
#include "engine/world/world.hpp"
#include "ground/common/enemy_services.hpp"
#include "ground/fire/shots.hpp"

namespace parvaz {
namespace {

// Frames.
constexpr int first_refill = 300;
constexpr int refill_period = 800;
constexpr int longest_first_wait = 20;
constexpr int pause_after_missile = 12;

constexpr double high_share = 0.4;   // of the room, from its top
constexpr double bullet_speed = 35;  // pixels a frame

}  // namespace

FighterWeapons::FighterWeapons(Instance& owner, const FighterTuning& figures)
    : ter(figures.ter),
      missle(figures.missle),
      fighter(owner),
      tuning(figures),
      until_refill(first_refill),
      until_shot(owner.random.whole(0, longest_first_wait)) {}

void FighterWeapons::resupply(int frames) {
  until_refill -= frames;
  if (until_refill > 0) return;
  // Stocks are set, not added to, so leftovers do not pile up. At six frames a call the first
  // refill comes at the 50th call.
  until_refill = refill_period;
  missle = tuning.refill;
  ter = tuning.ter;
}

void FighterWeapons::cool_down(int frames) {
  until_shot -= frames;
  until_missile -= frames;
}

void FighterWeapons::engage(const Instance& jet, const FighterTactics& tactics) {
  const double range = distance(fighter.position, jet.position);
  if (until_shot > 0 || range > tactics.range) return;
  // This is the angle between the nose and the line to the jet, and its sign does not matter.
  const double off_nose = angle_difference(heading_to(fighter.position, jet.position), fighter.heading());
  if (std::abs(off_nose) > tactics.firing_cone(range)) return;

  if (wants_missile(jet, tactics)) {
    launch_missile();
  } else if (ter > 0) {
    fire_gun(jet.position);
  }
}

bool FighterWeapons::wants_missile(const Instance& jet, const FighterTactics& tactics) {
  const bool high = jet.position.y < high_share * fighter.world.room_size().y;
  // The order matters: the chance is drawn only when a missile is loaded and ready, and
  // `endless_fire_ok` is asked only once the fighter really wants to launch.
  return missle > 0 && until_missile <= 0 &&
         fighter.random.chance(tactics.missile_chance + (high ? tactics.high_jet_bonus : 0)) &&
         endless_fire_ok(fighter.game, ShotClass::missile, fighter.position);
}

void FighterWeapons::launch_missile() {
  Game& game = fighter.game;
  game.world.spawn(Kind::tank_raket2_ter_obj, fighter.position);
  --missle;
  until_missile = tuning.mis_cd;
  // `engage` looks at `until_shot` first, so this pause holds back the gun and the next missile
  // alike.
  until_shot = pause_after_missile;
  play_rocket_sound(game);
}

void FighterWeapons::fire_gun(Vec2 target) {
  fire_bullet(fighter.world, Kind::ter1, fighter.position, target, bullet_speed * tuning.bspeed, tuning.aim);
  --ter;
  until_shot = tuning.fire_cd;
}

}  // namespace parvaz
