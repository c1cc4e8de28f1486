#pragma once

#include <optional>

#include "base/battle/rival.hpp"
#include "core/ui/overlays.hpp"
#include "engine/geometry.hpp"
#include "engine/net/http.hpp"
#include "engine/world/instance.hpp"
#include "online/json_view.hpp"

namespace parvaz {

// A `rival_record` as the server answers it; nothing when it is not one, or a field is missing or mistyped.
// The answer to a search by name is read without its status: a name in it is the player found.
struct RivalRecord {
  CurrentRival rival;
  PlayerCard card;
};
std::optional<RivalRecord> read_rival_record(const JsonView& answer, bool by_name = false);

// Where the screen's parts stand, in GUI units, on a GUI of that size; the name panel is raised by
// `name_raise` over an on-screen keyboard.
struct SearchLayout {
  double wk = 1;  // GUI units to a design unit, of a screen 1080 high
  double title_y = 0;
  Rect own_card, rival_card;
  Vec2 ring_centre;
  double ring_radius = 0;
  Rect status, chance_bar, main_button, friends_button, fuel_strip;
  double fuel_line_y = 0;
  Rect name_input;
  Vec2 confirm, cancel;
  double button_radius = 0;
};
SearchLayout search_layout(Vec2 gui, double name_raise = 0);

// The chance to win, from 0.15 to 0.85.
double win_chance(int own_courage, int opp_defense, int own_city_level, int opp_city_level);

// `obj_find_rival_controller`: the player's card, a rival found at random or by name with the chance to win,
// and the attack, which spends fuel and hands the rival to the intro.
class RivalSearch final : public Instance {
 public:
  explicit RivalSearch(const Spawn& spawn);

  bool rival_found() const { return found; }
  bool attack_button() const;
  const PlayerCard& rival_card() const { return opp; }
  const PlayerCard& own_card() const { return own; }
  const Toast& toast_shown() const { return message; }

 private:
  void on_step() override;
  void draw_gui(Canvas& canvas) const override;
  void draw_centre(Canvas& canvas, const SearchLayout& at, double pulse) const;
  void draw_controls(Canvas& canvas, const SearchLayout& at, double pulse) const;
  void draw_name_panel(Canvas& canvas, const SearchLayout& at, double pulse) const;
  void raise_name_panel();

  void search();
  void open_name_panel();
  void confirm_name();
  void attack();
  void wait_for_fuel();
  void take_rival(const JsonView& answer, bool by_name);
  void take_own(const JsonView& answer);
  void toast(const char* text, int frames);

  PlayerCard own, opp;
  std::string opp_city_info;
  HttpRequest own_request, search_request, name_request;
  bool searching = false;
  bool found = false;
  double found_pop = 0;
  bool entering_name = false;
  bool name_searching = false;
  std::string typed_name;
  bool attack_loading = false;
  bool fuel_wait = false;
  int search_timer = 0, name_timer = 0, fuel_timer = 0;
  int anim_t = 0;
  double own_appear = 0, hub_appear = 0;
  int found_fx = 0;  // frames left of the first rival's effect
  bool was_found = false;
  double name_raise = 0;  // over the on-screen keyboard
  int keyboard_wait = 0;
  Toast message;
};

}  // namespace parvaz
