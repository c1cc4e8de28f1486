/*
 * Turns the jet's health into smoke, fire, a growing fall, a shaking view and in the end its loss.
 * `Jet::fly` calls `step`, which compares health with that of the step before; `shake_view` runs
 * at the end of the frame on what `react_to_hit` left. When health falls below 1, `lose` opens the
 * screen that the battle rules ask for and destroys the jet, which brings on `blow_up` through
 * `Jet::on_destroy`.
 */
#include "flight/jet/jet_damage.hpp"

#include "battle/battle_mode.hpp"
#include "core/kinds.hpp"
#include "core/progress.hpp"
#include "core/sounds.hpp"
#include "engine/game.hpp"
#include "engine/log.hpp"
#include "engine/world/world.hpp"
#include "flight/jet/jet.hpp"
#include "weapons/effects/blast.hpp"
#include "weapons/effects/fx.hpp"

namespace parvaz {
namespace {

// Shares of full health, at and below which the jet...
constexpr double smoking = 0.3;
constexpr double burning = 0.2;
constexpr double failing = 0.1;

constexpr double felt_damage = 3;  // a greater loss in one frame shakes the view
constexpr int hit_shake_frames = 8;
constexpr double shake_per_damage = 0.4;  // px
constexpr double greatest_shake = 6;
constexpr double ejection_floor = 934;  // the y from which the pilot is too low to eject

constexpr SoundName damage_calls[]{"damage_1"_sound, "damage_2"_sound, "damage_3"_sound,
                                   "damage_4"_sound, "damage_5"_sound, "damage_6"_sound};

Color smoke_color(double health_share) {
  // The worst case is tested first, since a share of 0.1 passes both tests.
  if (health_share <= failing) return mix(black, rgb(0xFF0000), 0.55);
  if (health_share <= burning) return mix(black, rgb(0xFFA040), 0.3);
  return black;
}

}  // namespace

// Both `lose` and `eject_or_offer` can ask for the same screen in one loss, so this goes through
// `ensure` and not a plain spawn.
void open_battle_screen(Jet& jet, Kind screen) {
  jet.world.ensure(screen, jet.world.view.top_left() + Vec2{400, 240});
}

void JetDamage::start() {
  constexpr double speed_by_difficulty[]{-1.2, 0, 1};
  const int difficulty = std::clamp(jet.game.state<Progress>().hard_level, 1, 3);
  // Held back until `blow_up` writes it to the loadout: a speed of 10 at level 1 becomes 8.8 after
  // the loss. The clamp keeps the index inside the table.
  temp_speed = jet.loadout.speed_p + speed_by_difficulty[difficulty - 1];
  prev_joon = jet.joon;
}

void JetDamage::step() {
  if (jet.joon < 1) return lose();
  show_low_health();
  react_to_hit();
}

void JetDamage::lose() {
  if (jet.flying()) sink(0.01);
  play_explosion_sound(jet.game, loss_sound_priority);
  if (!jet.world.exists(Kind::eject_anim1_obj)) {
    const AfterLoss next = battle_rules(jet.game).after_loss;
    if (next == AfterLoss::continue_offer) open_battle_screen(jet, Kind::viseo_obj);
    if (next == AfterLoss::defeat) open_battle_screen(jet, Kind::game_over_plan);
  }
  jet.destroy();
}

void JetDamage::sink(double growth) {
  // The speed of the fall adds up: from 0, 60 calls with 0.01 bring it to 0.6 px a call and the
  // jet 18.3 px down.
  upjo += growth;
  jet.position.y += upjo;
}

void JetDamage::show_low_health() {
  // Without a full health to divide by, the share is 0 and the jet counts as failing.
  const double share = jet.loadout.joonn > 0 ? jet.joon / jet.loadout.joonn : 0;
  if (share > smoking) return;
  smoke(share);
  if (share <= burning) jet.world.ensure(Kind::bould_effict, jet.position);
  if (share <= failing) sink(0.01);
  // At or below a tenth, a flying jet sinks twice in a frame: `upjo` grows by 0.018 in all and is
  // added to y both times.
  if (jet.flying()) sink(share <= failing ? 0.008 : share <= burning ? 0.005 : 0.001);
}

void JetDamage::smoke(double health_share) {
  Random& random = jet.random;
  Particles& particles = jet.game.particles;
  const Color color = smoke_color(health_share);
  particles.effect(Effect::smoke_up, jet.position, random.pick({0.0, 0.1, 0.2}), color);
  if (health_share <= failing && random.chance(1.0 / 7)) {
    particles.effect(Effect::smoke_up, jet.position + Vec2{random.real(-8, 8), random.real(-8, 8)}, 0.1,
                     color);
  }
}

void JetDamage::react_to_hit() {
  // Regained health gives a negative loss, which the next test drops along with small hits.
  const double lost = std::exchange(prev_joon, jet.joon) - jet.joon;
  if (lost <= felt_damage) return;
  shake_frames = hit_shake_frames;
  // A loss of 10 shakes the view by up to 4 px on each axis; from 15 on the reach stays at 6.
  shake_reach = std::min(greatest_shake, lost * shake_per_damage);
  play_voice_alert(jet.game, jet.random.pick(damage_calls), 70);
}

void JetDamage::shake_view() {
  if (shake_frames == 0 || jet.battle.inactive()) return;
  --shake_frames;
  const Vec2 offset{jet.random.real(-1, 1), jet.random.real(-1, 1)};
  jet.world.view = jet.world.view.moved(offset * shake_reach);
}

void JetDamage::blow_up() {
  Game& game = jet.game;
  jet.battle.last_aircraft_position = jet.position;
  fx_burst(game, Fx::aircraft_blast, jet.position);
  blast_zone(game, jet.position, 2);
  jet.loadout.speed_p = temp_speed;
  if (jet.random.chance(0.2)) jet.world.spawn(Kind::ex_sky_raket1, jet.position);
  game.audio.stop("hdaet_missle_sound"_sound);
  play_explosion_sound(game);
  eject_or_offer();
  play_impact_sound(game);
}

// The ejection opens the next screen when it is over; without one, that is done here.
void JetDamage::eject_or_offer() {
  const AfterLoss next = battle_rules(jet.game).after_loss;
  const bool too_low = jet.position.y >= ejection_floor;
  log_info("[jet] lost at y {:.0f}{}{}", jet.position.y, too_low ? "" : "; the pilot ejects",
           jet.world.exists(Kind::viseo_obj) ? "; the offer is up" : "");
  // A low jet with an offer to make skips both the firework and the ejection. A defeat spawns the
  // ejection at any height.
  if (too_low && next == AfterLoss::continue_offer) return open_battle_screen(jet, Kind::viseo_obj);
  jet.game.particles.effect(Effect::firework, jet.position, effect_size::small, rgb(0xFFFF00));
  if (!too_low || next == AfterLoss::defeat) jet.world.spawn(Kind::eject_anim1_obj, jet.position);
}

}  // namespace parvaz
