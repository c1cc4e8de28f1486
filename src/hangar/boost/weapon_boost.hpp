#pragma once

#include <array>
#include <optional>

#include "core/ui/overlays.hpp"
#include "engine/world/instance.hpp"
#include "hangar/boost/boost_layout.hpp"

namespace parvaz {

// `obj_weapon_upgrade` in `room_upgrade`: raises the selected jet's gun rounds, rockets, bombs and guided
// missiles for the next endless battle alone. Every tap costs half as much again as the one before; the bill
// is charged only by Start, which hands the raised stocks to the jet and opens the battle. Back leaves
// without paying or handing anything over, and nothing bought is kept after that battle.
class WeaponBoostScreen final : public Instance {
 public:
  static constexpr int loading_frames = 40;

  // What the screen knows of one card.
  struct Card {
    int start = 0;  // the jet's own stock
    int now = 0;
    int ceiling = 0;
    int price = 0;  // of the next tap
    // Looks.
    double appearance = 0;
    int appearance_delay = 0;
    double press_scale = 1;
    double pulse = 0;
    int flash_frames = 0;
    int shake_frames = 0;
    int popup_frames = 0;
    int popup_amount = 0;
  };

  explicit WeaponBoostScreen(const Spawn& spawn);

  const Card& card(int row) const { return cards[static_cast<std::size_t>(row)]; }
  int bill() const { return coin_spent; }
  bool loading() const { return loading_left.has_value(); }
  BoostLayout layout() const;

 private:
  void on_step() override;
  void draw(Canvas&) const override {}
  void draw_gui(Canvas& canvas) const override;

  void buy(int row);
  void start();
  void animate(std::optional<int> held_card, bool start_held);
  int shown_coins() const;

  void draw_header(Canvas& canvas, const BoostLayout& places) const;
  void draw_coins(Canvas& canvas, const BoostLayout& places) const;
  void draw_card(Canvas& canvas, const BoostLayout& places, int row) const;
  void draw_buy_button(Canvas& canvas, const Rect& zone, int row) const;
  void draw_start(Canvas& canvas, const BoostLayout& places) const;

  std::array<Card, boost_row_count> cards{};
  int coin_spent = 0;
  double coin_display = 0;
  int coin_flash = 0;
  int clock = 0;
  double start_scale = 1;
  double start_pulse = 0;
  std::optional<int> held;
  bool start_held = false;
  std::optional<int> loading_left;
  double overlay = 0;
  Toast toast;
};

}  // namespace parvaz
