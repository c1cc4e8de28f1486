#pragma once

#include "campaign/map/battle_warm_up.hpp"
#include "campaign/map/level_panel.hpp"
#include "campaign/map/loading_card.hpp"
#include "campaign/map/map_camera.hpp"
#include "campaign/map/map_news.hpp"
#include "campaign/map/map_terrain.hpp"
#include "core/ui/overlays.hpp"
#include "engine/world/instance.hpp"

namespace parvaz {

struct Touch;

// The campaign's level select: a map of cells to pan and zoom. A tap on a cell opens that level's panel,
// where the player chooses a difficulty and starts the battle. Levels go by index, from 0.
class LevelMap final : public Instance {
 public:
  explicit LevelMap(const Spawn& spawn);

  MapLayout layout() const;
  const MapCamera& camera() const { return view; }
  // Where the level's node is now, in GUI units; it may be off the screen.
  Vec2 node_position(int index) const { return view.to_screen(cells.level_cells[index].site); }
  // The place on the minimap that stands for it.
  Vec2 minimap_position(int index) const;

  std::optional<int> selected() const { return selection; }
  bool loading() const { return loading_card.has_value(); }
  const Toast& notice() const { return toast; }

 private:
  // What the first finger came down on.
  enum class Grip { nothing, panel, minimap, map };

  void on_step() override;
  void wait_for_level();
  void animate();
  void read_input();
  void begin_press(Vec2 at);
  void hold_press(Vec2 at);
  void end_press(Vec2 at);
  void tap_panel(Vec2 at);
  void tap_map(Vec2 at);
  void level_select(int index);
  void level_deselect();
  void start_level(const MapLevel& level);

  // In level_map_drawing.cpp.
  void draw_gui(Canvas& canvas) const override;
  void draw_ground(Canvas& canvas, double pulse) const;
  void draw_nodes(Canvas& canvas, double pulse) const;
  void draw_minimap(Canvas& canvas) const;

  std::vector<MapLevel> levels;
  const int sub_score;  // the player's stars when the map opened
  const int start;      // see `start_index`
  const CellMap cells;
  const MapTerrain terrain;
  UnlockAnimation unlock;
  StarTally tally;
  MapCamera view;
  BattleWarmUp warm_up;

  std::optional<int> selection;
  std::optional<LevelPanel> panel;  // these two are the selection's
  Mesh highlight;
  double panel_t = 0;
  double minimap_alpha = 0;
  std::optional<LoadingCard> loading_card;
  Toast toast;

  Grip grip = Grip::nothing;
  Vec2 finger;             // where it was in the last frame
  double press_moved = 0;  // units, across and down together
  Vec2 ripple_centre;
  double ripple = 0;  // 1 at a tap, falling to 0
};

}  // namespace parvaz
