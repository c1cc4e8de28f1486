// What enemy units share beyond their tables: rate limits, sounds, the blast of a death, and their questions
// to the battle. The payout for a kill is in battle/kills.hpp.
#pragma once

#include "battle/battle_mode.hpp"
#include "engine/asset_name.hpp"
#include "engine/geometry.hpp"
#include "weapons/munitions/praise.hpp"

namespace parvaz {

class Game;

// Shared state: what ground units tell each other.
struct GroundWar {
  bool poll_abor = false;  // a road bridge is broken, and vehicles turn back at every bridge
  int tamere = 0;          // units that have caught fire
};

// Things that many units may want at the same instant, and that should happen only once in a short while.
enum class Gate {
  boom,    // the death sound of a vehicle or fighter
  flash,   // a bullet's flash on either
  sol_fx,  // a rocket soldier's death
  flare,   // a rocket tank's launch flash
  launch,  // a rocket tank's launch sound
  tt_snd,  // a flak shell's report
  tair,    // a bullet's sound on a fighter
};

// Whether the gate is open, for all units together. Passing shuts it for its window.
bool enemy_gate(Game& game, Gate gate);
// Plays the sound if the gate lets it through.
void enemy_sound(Game& game, SoundName sound, double priority, Gate gate);

// Whether a burst is worth making: on the screen or nearly, and within the shared system's budget.
bool enemy_fx_ok(Game& game, Vec2 at, int max_particles = 250);

// The small blast of a dying unit or a shell: 50, 20 or 10 health within 25, 35 or 55 pixels, to either side.
void enemy_blast(Game& game, Vec2 at);

// One of `ter1_zed_sound` and `ter2_zed_sound`; `play_gun_sound` plays it.
SoundName any_gun_sound(Game& game);
void play_gun_sound(Game& game);
// One of `s1` to `s5` and `diset_sound`; `play_wreck_sound` plays it.
SoundName any_death_sound(Game& game);
void play_wreck_sound(Game& game);
// `lounch_aket_sound1`, at a pitch of its own.
void play_rocket_sound(Game& game);

// Whether this is an endless battle, and its pressure from 0 to 1, which rises with time and spares a hurt
// jet.
bool endless_on(Game& game);
double endless_intensity(Game& game);
// Whether the battle allows a shot now. It counts each shot that it allows, so ask last.
bool endless_fire_ok(Game& game, ShotClass shot, Vec2 from);

}  // namespace parvaz
