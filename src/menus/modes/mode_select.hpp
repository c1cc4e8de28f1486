#pragma once

#include "core/ui/popup.hpp"
#include "engine/net/http.hpp"
#include "engine/world/instance.hpp"
#include "menus/modes/mode_card_drawing.hpp"

namespace parvaz {

// `obj_mode_select_controller`: a card for each way to play. A press on an open card leads, after a short
// loading overlay, to its room; a press on a locked one says what is missing. The locks are judged once.
// The overlay and the popup keep every touch from the hub's buttons, but the Back button works through both.
class ModeSelect final : public Instance {
 public:
  explicit ModeSelect(const Spawn& spawn);

  const ModeCard& card(ModeCardId id) const { return sections[static_cast<std::size_t>(id)]; }
  bool loading() const { return loading_overlay.is_open(); }
  const MessagePopup& lock_notice() const { return lock_popup; }

 private:
  void on_step() override;
  void draw(Canvas& canvas) const override;
  void draw_gui(Canvas& canvas) const override;

  void ask_for_statistics();
  void show_statistic(ModeCardId id, std::size_t which, std::optional<int> value);
  bool left_by_back_button();
  void browse();
  void choose(std::size_t index);
  void finish_loading();

  std::array<ModeCard, mode_card_count> sections;
  std::array<ModeCardMotion, mode_card_count> motions;
  int anim_time = 0;
  MessagePopup lock_popup;
  Popup loading_overlay;
  Room loading_target_room{};
  Timer loading_timer{*this, [this] { finish_loading(); }};
  HttpRequest medals_request;
  HttpRequest wins_request;
};

}  // namespace parvaz
