#pragma once

#include "air_ai/older_aircraft/older_fighter.hpp"

namespace parvaz {

// `mig21_obj2`: the enemy fighter of the special operations. It turns slowly toward an aim point that it
// keeps on the jet, pulls up toward the top of the room when the ground comes near, and fires along its line
// of fire. It pays, a little, whatever ends it.
class LegacyFighter final : public OlderFighter {
 public:
  explicit LegacyFighter(const Spawn& spawn);

  Vec2 aim;   // `tx`, `ty`: where it turns to
  double pp;  // pixels of ground clearance: nearer to the ground it pulls up

 private:
  void add_contact_rules();
  void think() override;
  void review_target() override;
  void check_fire() override;
  void aim_at_nearer_jet();
  void keep_apart();

  void on_destroy() override;
};

}  // namespace parvaz
