#pragma once

namespace parvaz {

class Game;

// Shared state: the player's choices of sound and display.
struct Settings {
  double sound_vulom = 1;      // effects volume, 0..1
  double music_vulom = 1;      // music volume, 0..1
  double sound_vulom_x = 540;  // where the older settings panel's knobs stand, in room pixels
  double music_vulom_x = 540;
  bool target_visible = false;  // show the aiming mark in flight
  bool zoom_on_off = true;      // let the flight camera zoom with altitude

  friend bool operator==(const Settings&, const Settings&) = default;
};

void save_settings(Game& game);
// Reads the file again; what it lacks stays as it is.
void reload_settings(Game& game);

}  // namespace parvaz
