#pragma once

#include "core/jet_catalog.hpp"
#include "engine/world/instance.hpp"

namespace parvaz {

// The large picture of the jet on show; only a silhouette until it is bought. Its position is in GUI units.
class JetDisplay final : public Instance {
 public:
  explicit JetDisplay(const Spawn& spawn) : Instance(spawn) {}

  bool is_locked_display = false;

 private:
  void draw(Canvas&) const override {}
  void draw_gui(Canvas& canvas) const override;
};

// Replaces `display` with a picture of `jet`.
void jet_spawn_preview(Game& game, Handle<JetDisplay>& display, const JetConfig& jet, Vec2 at);

}  // namespace parvaz
