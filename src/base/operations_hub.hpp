#pragma once

#include <array>
#include <optional>

#include "core/rooms.hpp"
#include "core/text/label.hpp"
#include "core/ui/buttons.hpp"
#include "engine/asset_name.hpp"
#include "engine/world/instance.hpp"

namespace parvaz {

// A card of the hub: what it says, how it looks and where it leads.
struct HubCard {
  Label title;
  Label subtitle;
  Label cta_text;
  Label icon_char;
  SpriteName bg_spr;
  SpriteName icon_spr;
  ButtonColors colors;
  Room leads_to;                  // the room it opens, or that its loader opens
  std::optional<Kind> spawn_obj;  // the loader it makes, if any
};

inline constexpr int hub_card_count = 3;
std::array<HubCard, hub_card_count> hub_cards();
// The cards' boxes in GUI units, from the left.
std::array<Rect, hub_card_count> hub_card_boxes(Vec2 gui);

// `obj_online_ops_controller`: the hub of the base battles, with a card to attack, one to develop the base
// and one to practise on it. A tap on a card leads on after a short wait under a spinner.
class OperationsHub final : public Instance {
 public:
  explicit OperationsHub(const Spawn& spawn);

  bool loading() const { return loading_active; }

 private:
  void on_step() override;
  void draw_gui(Canvas& canvas) const override;
  void lead_on();

  std::array<HubCard, hub_card_count> sections;
  std::array<double, hub_card_count> select_pulse{};
  std::array<double, hub_card_count> hover_glow{};
  int selected = 0;
  int bg_pulse_timer = 0;
  bool loading_active = false;
  int loading_timer = 0;
  int chosen = 0;
  bool loader_made = false;
};

}  // namespace parvaz
