// How a fighter is hurt, repaired by a crate, flies when crippled, dies and is drawn.
#include <algorithm>
#include <cmath>

#include "air_ai/duel_fighter/duel_fighter.hpp"
#include "battle/battle_state.hpp"
#include "battle/player_aircraft.hpp"
#include "core/angles.hpp"
#include "core/settings.hpp"
#include "core/sounds.hpp"
#include "engine/game.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/world/world.hpp"
#include "weapons/effects/blast.hpp"
#include "weapons/effects/fx.hpp"
#include "weapons/munitions/pooled.hpp"

namespace parvaz {
namespace {

constexpr double crippled_below = 30;   // hit points
constexpr double manoeuvre_above = 50;  // hit points
constexpr int smoke_period = 4;         // frames
constexpr int distress_priority = 60;
constexpr double marker_height = 46;  // pixels above its origin, at its drawing scale
constexpr double outline_texels = 3.2;
constexpr double gear_frame = 0;
constexpr double sway_first = 20;

constexpr SoundName crash_sounds[]{"s1"_sound, "s2"_sound, "s3"_sound, "s4"_sound, "s5"_sound};
constexpr SoundName hit_sounds[]{"racket_sound1"_sound, "racket_sound2"_sound};
constexpr SoundName kill_calls[]{"nice_shot"_sound, "nice_shot1"_sound, "nice_shot11"_sound,
                                 "nice_shot111"_sound, "nice_shot1111"_sound};
constexpr SoundName red_death_voices[]{"des_1"_sound, "des_2"_sound, "des_3"_sound, "des_4"_sound,
                                       "des_5"_sound, "des_6"_sound, "des_7"_sound, "des_8"_sound};
constexpr SoundName eagle_alerts[]{"oghab_alert_1"_sound, "oghab_alert_2"_sound};
constexpr SoundName falcon_alerts[]{"shahin_alert_1"_sound, "shahin_alert_2"_sound};

constexpr Color blue_outline = rgb(0x268CFF);
constexpr Color red_outline = rgb(0xFF2626);
constexpr Color blue_marker = rgb(0x268CFF);
constexpr Color red_marker = rgb(0xFF2D2D);

// A munition without a team counts as red, so it hurts blue fighters and does nothing to red ones.
bool hostile_munition(const DuelFighter& fighter, const Instance& munition) {
  const std::optional<Team> owner = team_of(munition);
  return owner.value_or(Team::red) != fighter.team;
}

}  // namespace

// Registers what each kind of contact does to the fighter. The rules that take hit points end in
// death_check, so it alone decides whether a hit was fatal.
void DuelFighter::add_contact_rules() {
  // Hitting either of these kinds kills outright, whatever hit points are left, so death_check and
  // its kill call are bypassed.
  on_contact({Kind::t2_obj, Kind::ko10_obj}, [this](Instance&) {
    play_sfx(game, random.pick(crash_sounds), 5);
    world.spawn(Kind::ex_sky_raket1, position);
    destroy();
  });
  // Nothing caps the repair or the ammunition. A crate taken at 10 hit points gives 40, which also
  // ends the crippled flight.
  on_contact(Kind::obj_supply_drop, [this](Instance& crate) {
    joon += 30;
    flare_ammo += 5;
    rocket_ammo += 5;
    bomb_ammo += 3;
    missile_ammo += 2;
    total_ammo += 50;
    crate.destroy();
  });
  // Shared by the two missile rules below. They hold copies of it, because this local is gone by
  // the time a contact happens.
  const auto missile_hit = [this](Instance& missile) {
    joon -= random.whole(35, 50);
    play_sfx(game, random.pick(hit_sounds), 3);
    missile.destroy();  // its blast follows
    death_check();
  };
  on_contact(Kind::racket_hdaet_obj_Online_anime, [this, missile_hit](Instance& missile) {
    if (hostile_munition(*this, missile)) missile_hit(missile);
  });
  // No team test here: this kind of missile hurts a fighter of either side.
  on_contact(Kind::racket_hdaet_obj_Online_self, missile_hit);
  on_contact(Kind::racket_obj, [this](Instance& rocket) {
    if (!hostile_munition(*this, rocket)) return;
    joon -= random.whole(20, 30);
    play_sfx(game, random.pick(hit_sounds), 3);
    explode_rocket(rocket);
    // explode_rocket may already have destroyed the rocket, so it is destroyed here only if still
    // alive.
    if (rocket.alive()) rocket.destroy();
    death_check();
  });
  on_contact({Kind::ter_air_anime_online, Kind::ter_air}, [this](Instance& bullet) {
    // Only the fighters' own bullet kind is tested for its team; ter_air hurts red and blue alike.
    if (bullet.is(Kind::ter_air_anime_online) && !hostile_munition(*this, bullet)) return;
    joon -= random.whole(3, 6);
    bullet.destroy();
    death_check();
  });
}

// Several hits can land on one fighter, so the alive test keeps a later one from repeating the
// kill call and the destruction. Hit points are set to zero so that they never stay negative.
void DuelFighter::death_check() {
  if (!alive() || joon > 0) return;
  joon = 0;
  const SoundName call = random.pick(kill_calls);
  if (!game.audio.is_playing(call)) play_sfx(game, call, 40);
  destroy();
}

// The burst, sound and blast happen at every death, however far away. The dying voice comes last
// because it is skipped when distance_gain gives nothing.
void DuelFighter::on_destroy() {
  if (world.exists(Kind::obj_fx_controller)) fx_burst(game, Fx::aircraft_blast, position);
  play_sfx(game, random.pick(hit_sounds), 3);
  blast_zone(game, position, 2);
  const double gain = distance_gain();
  if (gain <= 0) return;
  const SoundName voice = team == Team::red   ? random.pick(red_death_voices)
                          : wingman_slot == 2 ? "oghab_des1"_sound
                                              : "shahin_des1"_sound;
  play_sfx(game, voice, 4, gain);
}

// Below 30 hit points the fighter smokes, noses over toward 270 degrees, slows to no less than 2
// and sinks, all the harder the fewer points remain. At 15 points k is 0.5, which gives a turn of
// up to 2 degrees and 3 extra pixels of sinking per call.
void DuelFighter::fly_crippled() {
  if (joon >= crippled_below) {
    // Climbing back to 30 points, as a crate allows, rearms the alert for the next time the
    // fighter is crippled.
    critical_alert_played = false;
    return;
  }
  if (joon < 1) return;
  if (ai_tick % smoke_period == 0 && world.exists(Kind::obj_fx_controller)) {
    fx_burst(game, Fx::wreck_fire, position);
  }
  const double k = (crippled_below - joon) / crippled_below;
  set_motion(angle_rotate(heading(), 270, 4 * k), std::max(speed() - 0.1, 2.0));
  position.y += 6 * k;
  if (team != Team::blue || critical_alert_played) return;
  // Marked as played before the distance is tested, so an alert that was too far away to hear is
  // used up and not retried later in the same crippled spell.
  critical_alert_played = true;
  const SoundName call = random.pick(wingman_slot == 2 ? eagle_alerts : falcon_alerts);
  const double gain = distance_gain();
  if (gain <= 0) return;
  // The gain can be set only on a voice that really started, so an alert that yields none is left
  // alone.
  if (const Voice voice = play_voice_alert(game, call, distress_priority)) {
    game.audio.set_gain(voice, game.state<Settings>().sound_vulom * gain);
  }
}

// The flight sprite stands on its wheels in frame 0, rolls in the frames from `sway_first` and flies level
// in its last. On the runway and on the final glide the wheels are down; in the air a manoeuvre rolls the
// wings through the sway once and settles level again.
double DuelFighter::rest_frame() const {
  const bool on_wheels =
      ai_flight_state == AiFlightState::on_runway || ai_flight_state == AiFlightState::accelerating ||
      ai_flight_state == AiFlightState::descending || ai_flight_state == AiFlightState::rolling ||
      ai_flight_state == AiFlightState::landed;
  return on_wheels ? gear_frame : frame_count() - 1;
}

// Plays the sway from sway_first to the last frame while the fighter is in combat, has at least 50
// hit points and is turning or boosting. Losing any of these snaps it back to the rest frame. If
// it is still turning after the sway ends, the next call starts another.
void DuelFighter::animate_manoeuvre() {
  const double level = frame_count() - 1;
  const bool turning = std::abs(angle_difference(heading(), last_direction)) > 2 || is_boosting;
  if (ai_flight_state != AiFlightState::in_combat || joon < manoeuvre_above || !turning) {
    frame = rest_frame();
    animation_speed = 0;
    is_maneuvering = false;
    return;
  }
  if (!is_maneuvering) {
    is_maneuvering = true;
    // The minimum keeps a short sprite within its frames. With 30 frames the sway starts at 20,
    // and at 28 it is set to the level frame, 29.
    frame = std::min(sway_first, level);
    animation_speed = 1;
  } else if (frame >= level - 1) {
    // Caught one frame before the end and stopped there, so the running animation does not go past
    // the last frame.
    frame = level;
    animation_speed = 0;
    is_maneuvering = false;
  }
}

void DuelFighter::draw(Canvas& canvas) const {
  canvas.sprite(sprite, position,
                {.frame = frame,
                 .scale = scale,
                 .angle = angle,
                 .outline = outline_texels,
                 .outline_color = team == Team::blue ? blue_outline : red_outline});
  // The height follows base_scale, not the drawn scale: at 0.5 the marker sits 23 pixels above the
  // origin.
  const Vec2 marker = position - Vec2{0, marker_height * base_scale};
  const auto diamond = [marker](double reach) {
    return std::array{marker + Vec2{0, -reach}, marker + Vec2{reach, 0}, marker + Vec2{0, reach},
                      marker + Vec2{-reach, 0}};
  };
  // The larger dark diamond goes first, so the coloured one drawn over it keeps a dark rim.
  canvas.polygon(diamond(8), black.faded(0.55 * 0.95));
  canvas.polygon(diamond(5.5), (team == Team::blue ? blue_marker : red_marker).faded(0.95));
}

}  // namespace parvaz
