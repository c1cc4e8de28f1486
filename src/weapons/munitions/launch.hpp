// Firing the player's weapons. Those that take more than a creation are here; the rest are spawned at the
// aircraft's position and find their own start from it:
//
//   ter_air  big_bomb  big_bomb1  bomb_khoshe  tbomb_obj  Gbomb  fire_r6ain_obj  palse_obj
//   bomb_hl  racket_hil_obj1  racket_hdaet_obj1  racket_hdaet_obj_grap
//
// From the helicopter, the bomb, rocket and guided missile buttons fire `bomb_hl`, `racket_hil_obj1` and
// `racket_hdaet_obj1`.
//
// Stocks are the caller's business, but for `number_hdraket`: a single guided missile lowers that itself.
#pragma once

#include <span>

#include "core/kinds.hpp"

namespace parvaz {

class Game;
class PlayerAircraft;

// False, with nothing launched, while the whole pool is in flight or the room has no `obj_bomb_pool`.
bool drop_bomb(Game& game, const PlayerAircraft& aircraft);
// Likewise, and with its sound. Against the convoy it fires an aimed rocket, which needs no pool.
bool fire_rocket(Game& game, const PlayerAircraft& aircraft);

// In the duel these fire team missiles, which cost nothing. Against the convoy the single guided missile is
// `racket_hdaet_obj_grap`, which needs no lock.
void fire_guided_missile(Game& game, const PlayerAircraft& aircraft);
// What `racket_hdaet_obj_grap` steers for, first to last: the nearest of the first kind within its reach.
std::span<const Kind> convoy_missile_targets();
// Four guided missiles, with the targets in range dealt out among them.
void fire_salvo(Game& game, const PlayerAircraft& aircraft);

// Hands stick and camera back from the glide bomb that is being steered, if there is one.
void gbomb_return_control(Game& game);

}  // namespace parvaz
