#pragma once

#include <optional>

#include "base/battle/rival.hpp"
#include "core/ui/overlays.hpp"
#include "engine/net/http.hpp"
#include "engine/world/instance.hpp"
#include "online/json_view.hpp"

namespace parvaz {

// A `rival_record` as the server answers it; nothing when it is not one, or a field is missing or mistyped.
struct RivalRecord {
  CurrentRival rival;
  PlayerCard card;
};
std::optional<RivalRecord> read_rival_record(const JsonView& answer);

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

 private:
  void on_step() override;
  void draw_gui(Canvas& canvas) const override;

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
  Toast message;
};

}  // namespace parvaz
