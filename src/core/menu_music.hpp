#pragma once

#include "engine/world/instance.hpp"

namespace parvaz {

// How much louder than its `son` the menu music is played: at its first value it sits a little under the
// effects of a battle, as the battle music does.
inline constexpr double menu_music_level = 2.1;

// The music of the menu rooms, `sound_playe`. It keeps one of the menu tracks playing, softly: the gain
// rises to a floor, rests, falls to a quarter of the music volume and rests again. A track that has ended is
// followed by the next at the end of a fall.
class MenuMusic final : public Instance {
 public:
  explicit MenuMusic(const Spawn& spawn);

 private:
  void on_step() override;

  void start_track_if_silent();
  void fall();
  void rise();

  int son;  // the tracks' gain in thousandths, which keeps its slow steps exact
  Timer next_track{*this, [this] { start_track_if_silent(); }};
  Timer falling{*this, [this] { fall(); }};
  Timer rising{*this, [this] { rise(); }};
};

}  // namespace parvaz
