#pragma once

#include <optional>

#include "campaign/map/battle_warm_up.hpp"
#include "campaign/map/level_panel.hpp"
#include "campaign/map/loading_card.hpp"
#include "engine/world/instance.hpp"

namespace parvaz {

// Where the air-force panel stands on a screen of `gui` size, in GUI units.
struct AirForcePanelLayout {
  Vec2 gui;

  Rect panel() const;
  Rect on_panel(const Rect& part) const;
  Rect difficulty_row(int row) const { return on_panel(lay_open.row(row)); }
  Rect start_button() const { return on_panel(LevelPanelLayout::button); }
};

// `obj_level_panel_hava`: the level panel of the air-force shelf. A tap on a card raises it with that level's
// story, its stars and its difficulties (easy alone for the first); its start button covers the screen with
// the loading card and opens the level. A tap beside it lets it go.
class AirForcePanel final : public Instance {
 public:
  explicit AirForcePanel(const Spawn& spawn);

  bool shown() const { return level.has_value(); }
  bool loading() const { return card.has_value(); }
  AirForcePanelLayout layout() const;

 private:
  void on_step() override;
  void draw_gui(Canvas& canvas) const override;

  void open(int number);
  void close();
  void tap(Vec2 at);
  void start();
  void wait_for_level();

  std::optional<MapLevel> level;
  std::optional<LevelPanel> panel;
  std::optional<LoadingCard> card;
  BattleWarmUp warm_up;
  bool pressing = false;  // a press that began while the panel was up
  bool closing = false;   // it let go in the last frame
};

}  // namespace parvaz
