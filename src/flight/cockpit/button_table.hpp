#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "battle/loadout.hpp"
#include "engine/color.hpp"
#include "flight/cockpit/cockpit_layout.hpp"
#include "flight/cockpit/jet_tables.hpp"
#include "flight/key_controls.hpp"

namespace parvaz {

class PlayerAircraft;
class Shapes;

// Sends a button's munitions on their way. False if there was none to send.
using Launcher = bool (*)(Game& game, const PlayerAircraft& aircraft);
// Draws round the origin, for a plate 200 units square.
using IconPainter = void (*)(Shapes& shapes, Color accent);

// How a stock grows back in endless battle.
struct Reload {
  std::optional<PerJet<int>> first;  // frames from a shot to the next round; none if shots do not matter
  PerJet<int> per;                   // frames between the later rounds
  bool always = false;               // once started, it runs on when the stock is full
  double endless_factor = 2.2;       // on both, in the endless rooms
};

// One of the thirteen buttons on the right of the screen.
struct ButtonRow {
  CockpitButton id;
  Control key;
  double from_right;  // of its centre
  double y;
  double radius;
  Color accent;
  IconPainter icon;
  std::string_view label;

  Launcher launch = nullptr;
  int Loadout::*stock = nullptr;      // without one, the cockpit keeps the count itself
  std::optional<PerJet<int>> issued;  // its count at the start, and its cap, where those go by the jet
  std::optional<Reload> reload;
  int lock_frames = 0;         // after each shot
  int reserve = 0;             // rounds that are never fired
  bool spent_by_shot = true;   // otherwise the munition takes itself from the stock
  bool needs_y = true;         // hidden at the very top of the room
  bool heavy = false;          // not carried against the convoy
  bool sfx = true;             // a tap clicks
  bool on_helicopter = false;  // the helicopter has it too
};

// In the order of `CockpitButton`.
std::span<const ButtonRow, cockpit_button_count> button_table();

inline const ButtonRow& button_row(CockpitButton button) {
  return button_table()[static_cast<std::size_t>(button)];
}

}  // namespace parvaz
