#pragma once

#include "core/ui/popup.hpp"
#include "hangar/catalog/hangar_view.hpp"
#include "hangar/catalog/jet_display.hpp"
#include "hangar/catalog/jet_panels.hpp"
#include "hangar/catalog/jet_strip.hpp"
#include "hangar/catalog/pilot_presenter.hpp"
#include "hangar/catalog/weapon_list.hpp"

namespace parvaz {

// The hangar, where the player browses the catalog, buys and selects jets and equips them. Its buttons act on
// the press; the strip and the weapon list, which also scroll, on the release.
class HangarScreen final : public Instance {
 public:
  explicit HangarScreen(const Spawn& spawn);

  const JetConfig& browsed_jet() const { return jet_config_or_starter(browse_index); }
  const MessagePopup& message_popup() const { return popup; }
  bool pilot_shown() const { return !pilot.hidden(); }
  // For `HangarLayout::card` and `HangarLayout::row`.
  double strip_offset() const { return strip.offset(); }
  double list_offset() const { return weapons.offset(); }

 private:
  enum class Button { action, left_arrow, right_arrow, specs, pilot };
  // The groups that come into view one after another.
  enum Group { title_bar, jet_area, figures, jet_strip, weapon_panel, group_count };

  void on_step() override;
  void on_clean_up() override;
  void draw(Canvas& canvas) const override;
  void draw_gui(Canvas& canvas) const override;

  HangarView view() const;
  void animate();
  void show_browsed_jet();
  bool popup_takes_frame();
  void work_buttons();
  void browse_by(int places);
  void buy_or_select();
  void work_weapon_list();
  void describe(std::string_view title, std::string_view text);
  bool check_coins(int price);
  void draw_jet_area(Canvas& canvas, const HangarView& shown) const;

  HangarLayout layout;
  int browse_index;
  std::optional<int> last_browse_index;  // the jet that the picture and the description show
  Handle<JetDisplay> jet_display_inst;
  Paragraph description;

  JetStrip strip;
  WeaponList weapons;
  PilotPresenter pilot;
  MessagePopup popup;

  int anim_time = 0;
  std::array<UiAppear, group_count> hg_appear;
  std::optional<Button> pressed_btn;
  UiPressScale action_scale;
  double swap_t = 0;  // 1 when another jet is browsed, then falling
  RatingBars stat_anim{};
};

}  // namespace parvaz
