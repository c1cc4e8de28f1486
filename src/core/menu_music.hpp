#pragma once

#include "engine/world/instance.hpp"

namespace parvaz {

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
