#pragma once

#include "engine/world/instance.hpp"

namespace parvaz {

class SiteMissile;
struct MissileSiteRow;

// A fixed surface-to-air site, which launches when the jet comes within its reach. It cannot be hurt, and it
// ignores a freeze. Its position is where its missile starts, 56 pixels above its feet.
class MissileSite final : public Instance {
 public:
  MissileSite(const Spawn& spawn, const MissileSiteRow& site_row);

  // `lonch` = 1: an `s2_obj` holds its fire until the mission says so.
  void clear_to_launch() { cleared = true; }
  bool cleared_to_launch() const { return cleared; }

 private:
  void on_room_start() override;
  void watch();
  bool jet_in_reach() const;
  void fire();

  const MissileSiteRow& row;
  bool cleared;
  Handle<SiteMissile> on_rail;
  Timer next_look{*this, [this] { watch(); }};
};

}  // namespace parvaz
