#include "flight/helicopter/helicopter.hpp"

#include "battle/battle_mode.hpp"
#include "core/angles.hpp"
#include "core/fleet.hpp"
#include "core/kinds.hpp"
#include "core/progress.hpp"
#include "core/settings.hpp"
#include "core/sounds.hpp"
#include "engine/game.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/gfx/particle_type.hpp"
#include "engine/gfx/particles.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "flight/helicopter/helicopter_pad.hpp"
#include "flight/jet/jet.hpp"
#include "flight/register_flight.hpp"
#include "flight/stick/stick.hpp"
#include "weapons/effects/blast.hpp"
#include "weapons/effects/fx.hpp"
#include "weapons/effects/wreck_fire.hpp"
#include "weapons/munitions/falling_bomb.hpp"

namespace parvaz {
namespace {

namespace shape = particle_shape;

constexpr SoundName rotor_sound = "hilicopter_sound"_sound;
constexpr SoundName front_line_sound = "mouz_mersad"_sound;
constexpr SoundName jet_sound = "jet_fly_sound"_sound;
constexpr SoundName battle_music = "playe_room_music"_sound;
constexpr double rotor_priority = 60;
constexpr double strike_priority = 2;
constexpr double loss_priority = 3;

constexpr int heavy_gunship =
    10;  // the older hangar's id of the heavy one; any other choice flies the narrow one

constexpr double settling_speed = 5;  // px a frame, downward, at its creation
constexpr double raised_at_creation = 20;
constexpr double room_edge_step = 60;
constexpr double turns_back_within = 100;  // px of the room's side, before the stick's edge turn would begin

// The lever's bands: the speed for each position above idle.
constexpr double band_by_lever[]{0, 0, 0, 0, 0, 0, 0, 0, 0, 8, 9, 10, 11, 11, 12, 12, 12};

constexpr double nose_offset = 4;      // px a frame, off or onto the speed
constexpr double offset_easing = 0.2;  // px a frame, each frame
constexpr double speed_step = 0.25;    // every second frame
constexpr double level_speed_step = 0.5;
constexpr double idle_sink = 2;  // px a frame
constexpr double turn_rate_degrees = 3;
constexpr double turn_round_deadband = 0.15;  // of the knob's travel, across the middle

// Its health, as a share of full health: below these it smokes and sinks, calls the low-health veil, and is
// lost. Against a full health of 100 they are 40 and 30.
constexpr double smoking_below = 0.4;
constexpr double veil_below = 0.3;
constexpr double damaged_sink = 3;  // px a frame
constexpr double falling_sink = 10;
constexpr double falling_pull = 0.008;

constexpr double rotor_loud = 0.5;
constexpr double rotor_quiet = 0.2;
constexpr double rotor_gain_step = 0.01;
constexpr double fade_step = 0.01;
constexpr double ambience_step = 0.001;

constexpr double dust_reach = 240;  // px to the ground within which it blows up dust
constexpr double wreck_reach = 60;  // px to the ground within which it leaves a wreck
constexpr Vec2 fire_below{0, 30};
constexpr double wreck_tilt = 12;  // degrees
constexpr double wreck_depth = 60;
constexpr double wreck_fade_frames = 90;

// Frames.
constexpr int controls_after = 10;
constexpr int flight_after = 2;
constexpr int ambience_after = 10;

// Drawn angles, in degrees, at which it still stands on touching the ground.
bool stands_at(double a) {
  return !((a > 12 && a < 162) || (a > 192 && a < 345));
}

constexpr ParticleType rotor_wash{.sprite = shape::explosion,
                                  .size = {0.2, 1, 0.01},
                                  .scale = {0.9, 0.9},
                                  .speed = {1, 3},
                                  .direction = {0, 360},
                                  .orientation = {0, 0, 2},
                                  .colors = {rgb(0xDB8F6F), rgb(0xE4D0B1), rgb(0xC4D0CA)},
                                  .alphas = {0.3, 0.3, 0},
                                  .life = {2, 100}};

constexpr ParticleType engine_smoke{.sprite = shape::explosion,
                                    .size = {0.1, 0.4, 0.01},
                                    .scale = {0.9, 0.9},
                                    .speed = {1, 3},
                                    .direction = {0, 360},
                                    .orientation = {0, 0, 2},
                                    .colors = {rgb(0xFFE14A), rgb(0x2A2A2A), black},
                                    .alphas = {0.3, 0.3, 0},
                                    .additive = true,
                                    .life = {2, 15}};

// What is left of it where it came down: the burnt hull on its side, lying as long as its fire burns, then
// fading. It touches nothing.
class HelicopterWreck final : public Instance {
 public:
  HelicopterWreck(const Spawn& spawn, SpriteName hull, bool facing_left) : Instance(spawn), look(hull) {
    scale = {facing_left ? -1.0 : 1.0, 1};
    angle = facing_left ? -wreck_tilt : wreck_tilt;
    depth = wreck_depth;
    life.start(WreckFire::usual_life + wreck_fade_frames);
  }

 private:
  void draw(Canvas& canvas) const override {
    const Color color = white.faded(clamp01(life.remaining() / wreck_fade_frames));
    canvas.sprite(look, position, {.scale = scale, .angle = angle, .color = color});
  }

  SpriteName look;  // not its `sprite`, which would give it a mask
  Timer life{*this, [this] { destroy(); }};
};

}  // namespace

Helicopter::Helicopter(const Spawn& spawn)
    : PlayerAircraft(spawn),
      battle(battle_state(game)),
      loadout(game.state<Loadout>()),
      rr(game.state<Settings>().sound_vulom) {
  set_speed_y(settling_speed);
  position.y -= raised_at_creation;

  const int difficulty = std::clamp(game.state<Progress>().hard_level, 1, 3);
  hh = random.real(2.0 * difficulty, 2.0 * difficulty + 2);
  bb = std::array{0.5, 0.8, 1.0}[static_cast<std::size_t>(difficulty - 1)];

  // Where the jet flies first, this one waits for the jet's first landing to hand over; one made after that
  // landing, by a continue, is flown at once.
  const bool waits_for_jet = battle_rules(game).hands_over_to_helicopter && battle.number_tikup == 0;
  battle.hilecopter_truee = !waits_for_jet;
  if (!waits_for_jet) lift_controls.start(controls_after);

  angle = 180;
  scale = {1, -1};
  set_heading(270);
  joon = loadout.joonn;
  spee = p2 + spp;
  sprite = idle_sprite();
  animation_speed = 1;
  set_mask(Rect{-64, -20, 64, 26});

  every_frame.start(flight_after);
  pace.start(flight_after);
  swell.start(ambience_after);
  add_contact_rules();
  put_flight_in_step_order(world);
}

double Helicopter::band_of(double lever) {
  const auto position = static_cast<std::size_t>(std::clamp(std::lround(lever), 0L, 16L));
  return band_by_lever[position];
}

double Helicopter::health_share() const {
  return loadout.joonn > 0 ? joon / loadout.joonn : 0;
}

bool Helicopter::heavy() const {
  return game.state<Fleet>().older_select == heavy_gunship;
}

SpriteName Helicopter::idle_sprite() const {
  return heavy() ? "hile_mil_idle"_sprite : "hile_idle"_sprite;
}

// ---- The controls ----

double Helicopter::turn_rate() const {
  return up_hil && joon > 0 && battle.hilecopter_truee ? turn_rate_degrees : 0;
}

// The stick's way is taken within the bands of its attitude, on the side to which it points: level, the nose
// up to `most_pitch` degrees or the nose down as far. A knob on the other side turns it round at once.
void Helicopter::steer_to(double new_heading) {
  bool left = faces_left();
  double wanted = new_heading;
  const Stick* stick = find_stick(world);
  if (stick && std::abs(stick->deflection().x) > turn_round_deadband && (stick->deflection().x < 0) != left) {
    left = !left;
    wanted = 180 - heading();
  }
  const double level = left ? 180 : 0;
  set_heading(level + std::clamp(angle_difference(wrap_degrees(wanted), level), -most_pitch, most_pitch));
  angle = heading();
  scale.y = left ? -1 : 1;
}

void Helicopter::retune_engine(double pitch) {
  rotor_pitch = pitch;
  game.audio.set_pitch(rotor, pitch);
}

void Helicopter::resume_in_flight() {
  battle.speed_p_h = cruise_lever;
  up_hil = true;
  set_motion(180, battle.speed_p_h_speed);
  angle = 180;
  scale.y = -1;
  lift_controls.start(1);
  knob_to_level = true;
}

// ---- Contacts ----

void Helicopter::add_contact_rules() {
  on_contact(Kind::t2_obj, [this](Instance& tile) { touch_ground(tile); });
  on_contact(Kind::ter12_hile_human, [this](Instance& round) { take_round(round, bb); });
  on_contact(Kind::ter_tr_hile_human1, [this](Instance& round) { take_round(round, hh); });
  on_contact(Kind::abrams_obj1, [this](Instance&) {
    if (battle.hilecopter_truee) destroy();
  });
}

// A level, idle touchdown in one piece stands on the surface; anything else is a crash.
void Helicopter::touch_ground(Instance& tile) {
  if (!overlaps(tile)) return;
  up_hil = false;
  set_velocity({});
  gravity = 0;
  if (!stands_at(angle) || p2 > 0 || (joon <= 0 && battle.hilecopter_truee)) return crash();
  const double sunk = box().bottom - tile.box().top;
  if (sunk > 0) position.y -= sunk;
  resting = true;
  angle = faces_left() ? 180 : 0;
  set_heading(270);
}

// Its end clears every running one-call effect. A crash clears them before it makes its own, or its glow
// would go in the frame in which it is lit.
void Helicopter::crash() {
  game.particles.clear_effects();
  effects_cleared = true;
  maybe_flash_and_ring(game, position);
  world.spawn(Kind::ex_sky_raket2, position + Vec2{0, 10});
  destroy();
}

void Helicopter::take_round(Instance& round, double damage) {
  if (!battle.hilecopter_truee) return;
  round.destroy();
  joon -= damage;
  play_sfx(game, any_strike_sound(game), strike_priority);
  hit_flash(game, position);
}

// ---- A frame of flight ----

void Helicopter::fly_frame() {
  every_frame.start(1);
  keep_inside_room();
  if (battle.inactive()) {
    set_velocity({});
    return;
  }
  // One that waits for the jet to hand over is out of the battle until then: what hits it does no harm, or
  // the pilot would land to find nothing to fly.
  if (!battle.hilecopter_truee) {
    joon = loadout.joonn;
    return;
  }
  battle.last_aircraft_position.x = position.x;
  // Put in the air, it flies on level until the stick is touched. The knob is set once the controls are in
  // the air, since until then the stick keeps it at the jet's climb-out.
  if (knob_to_level) level_knob();
  if (!game.audio.is_playing(rotor)) {
    rotor = loop_sfx(game, rotor_sound, rotor_priority, 0);
    front_line = loop_sfx(game, front_line_sound, random.whole(20, 61), 0);
  }
  fade_jet_sounds();
  sprite =
      health_share() < smoking_below ? (heavy() ? "hile_mil_hit"_sprite : "hile_hit"_sprite) : idle_sprite();
  p2 = band_of(battle.speed_p_h);
  tune_rotor();
  read_attitude();
  ease_speed_offset();
  lift_or_settle();
  blow_dust();
  suffer_damage();
}

void Helicopter::keep_inside_room() {
  const double width = world.room_size().x;
  if (position.y <= 0) position.y += room_edge_step;
  if (position.x > width) position.x -= room_edge_step;
  if (position.x < 0) position.x += room_edge_step;
  const bool at_edge = faces_left() ? position.x < turns_back_within : position.x > width - turns_back_within;
  if (at_edge && up_hil) turn_round();
}

// Mirrors its heading: the same tilt, the other way. The stick's knob goes with it.
void Helicopter::turn_round() {
  set_heading(180 - heading());
  angle = heading();
  scale.y = -scale.y;
  if (Stick* stick = find_stick(world)) stick->point_knob(heading());
}

// Level, the way it faces: at the stick's usual climb-out it would rise to the top of the room, where its
// weapons are put away.
void Helicopter::level_knob() {
  if (battle.tekup != FlightState::airborne) return;
  knob_to_level = false;
  if (Stick* stick = find_stick(world)) stick->point_knob(faces_left() ? 180 : 0);
}

void Helicopter::fade_jet_sounds() {
  if (rr > 0) {
    rr -= fade_step;
    game.audio.set_gain(jet_sound, std::max(0.0, rr));
    game.audio.set_gain(battle_music, std::max(0.0, rr));
    if (rr <= 0) {
      game.audio.stop(jet_sound);
      game.audio.stop(battle_music);
    }
  }
  game.audio.set_gain(front_line, sound2);
}

// Loud with the lever up, quiet at idle.
void Helicopter::tune_rotor() {
  if (game.state<Settings>().sound_vulom <= 0) return;
  if (sound < p2 && sound < rotor_loud) {
    sound += rotor_gain_step;
  } else if (sound > rotor_quiet) {
    sound -= rotor_gain_step;
  }
  game.audio.set_gain(rotor, sound, 0.001);
}

void Helicopter::read_attitude() {
  const double a = angle;
  const auto set = [this](double offset, double pitch) {
    spe = offset;
    retune_engine(pitch);
  };
  if (a > 0 && a < 20) set(0, 1);
  if (a > 20 && a < 170) set(-nose_offset, 0.9);
  if (a > 170 && a < 190) set(0, 1);
  if (a > 190 && a < 350) set(nose_offset, 1);
  if (a > 350) set(0, 1.1);
}

// The cap follows only once the offset has arrived.
void Helicopter::ease_speed_offset() {
  constexpr double arrived = 0.00001;
  if (std::abs(spp - spe) < arrived) {
    spp = spe;
    spee = p2 + spp;
  } else if (spp > spe) {
    spp -= offset_easing;
  } else {
    spp += offset_easing;
  }
  battle.speed_p_h_speed = spee;
}

void Helicopter::lift_or_settle() {
  if (!up_hil && p2 == 0) {
    set_speed(0);
    set_speed_x(0);
    // Standing, it rests on the surface; anywhere else it settles onto it.
    gravity = resting ? 0 : 1;
  } else if (!up_hil) {
    battle.frod = false;
    resting = false;
    gravity = 0;
    if (position.y <= lift_off_height) {
      up_hil = true;
      knob_to_level = true;
      level_knob();
      rearm_pads(world);
      battle.frod = false;
      set_motion(faces_left() ? 180 : 0, speed());
    } else {
      set_speed_x(0);
      set_speed_y(-climb_rate);
    }
  } else if (p2 == 0) {
    position.y += idle_sink;
    set_speed(spp);
  }
}

void Helicopter::blow_dust() const {
  if (world.gap_to(*this, Kind::t2_obj) >= dust_reach) return;
  Random& look = game.cosmetic_random;
  for (int i = 0; i < 2; ++i) {
    const double x = position.x + look.real(-200, 200);
    const double y = up_hil ? position.y + look.real(80, 210) : position.y + look.real(0, 80);
    fx_burst(game, rotor_wash, {x, y});
  }
}

void Helicopter::suffer_damage() {
  const double share = health_share();
  if (share < smoking_below) {
    retune_engine(0.6);
    Random& look = game.cosmetic_random;
    for (int i = 0; i < 4; ++i) fx_burst(game, engine_smoke, position + Vec2{look.real(-5, 5), 5});
    game.particles.effect(Effect::smoke_up, position, effect_size::small, black);
    if (up_hil) position.y += damaged_sink;
  }
  if (share < veil_below) world.ensure(Kind::bould_effict, position);
  if (joon <= 0) {
    retune_engine(0.3);
    if (up_hil) position.y += falling_sink;
    gravity += falling_pull;
    sprite = heavy() ? "hile_mil_rot"_sprite : "hile_ro"_sprite;
  }
}

// Every second frame: toward the band, but never above `top_speed` by its own effort.
void Helicopter::pace_speed() {
  pace.start(2);
  if (battle.inactive() || !battle.hilecopter_truee) return;
  const double now = speed();
  if (now < p2) {
    if (now < top_speed) set_speed(std::min(now + speed_step, spee));
  } else if (now > p2) {
    if (now > 0) set_speed(std::min(now - speed_step, spee));
  } else {
    set_speed(std::min(now + level_speed_step, spee));
  }
}

// The front line's noise swells to its top, waits, ebbs to silence, and waits again.
void Helicopter::swell_ambience() {
  if (sound2 < game.state<Settings>().sound_vulom - 0.5) {
    sound2 += ambience_step;
    swell.start(1);
  }
  ebb.start(random.whole(200, 500));
}

void Helicopter::ebb_ambience() {
  if (sound2 > 0) {
    sound2 = std::max(0.0, sound2 - ambience_step);
    ebb.start(random.whole(1, 5));
  }
  swell.start(random.whole(200, 500));
}

// ---- Its end ----

void Helicopter::on_destroy() {
  game.audio.stop(rotor);
  game.audio.stop(front_line);
  if (!effects_cleared) game.particles.clear_effects();
  if (WreckFire* fire = get_destro(game)) fire->ignite(position + fire_below, WreckFire::usual_life);
  if (world.gap_to(*this, Kind::t2_obj) < wreck_reach) {
    world.create<HelicopterWreck>(Kind::burnt_hulk, position,
                                  heavy() ? "hile_mil_rot"_sprite : "hile_ro"_sprite, faces_left());
  }
  play_sfx(game, random.pick({"racket_sound1"_sound, "racket_sound2"_sound}), loss_priority);
  world.spawn(Kind::viseo_obj, world.view.top_left() + Vec2{400, 240});
}

void Helicopter::on_clean_up() {
  game.audio.stop(rotor);
  game.audio.stop(front_line);
}

void Helicopter::on_room_start() {
  put_flight_in_step_order(world);
}

void Helicopter::on_room_end() {
  on_clean_up();
}

void register_helicopter(Registry& registry) {
  registry.add<Helicopter>(Kind::hilecopter_obj);
  register_helicopter_pad(registry);
}

}  // namespace parvaz
