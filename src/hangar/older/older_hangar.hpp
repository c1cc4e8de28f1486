// The older hangar, `room11buyyy`: one card at a time of its twelve aircraft, two arrows that step round
// them, and above the card the button that buys or selects the aircraft on show.
#pragma once

#include "engine/world/instance.hpp"
#include "hangar/older/older_roster.hpp"

namespace parvaz {

class Registry;

// The card of one aircraft. Full cards slide in from the right and float.
class OlderCard final : public Instance {
 public:
  OlderCard(const Spawn& spawn, const OlderJet& aircraft);

  const OlderJet& jet;
  // How far it has risen from where it stood, and how far it still has to slide in.
  double float_height = 0;
  double slide = 0;
  bool shows_stats() const;
  // A full card names its jet once it has nearly faded in.
  bool shows_title() const;
  double health_bar = 0;  // of the bar's full length

 private:
  void on_step() override;
  void on_clean_up() override;
  void draw_gui(Canvas& canvas) const override;
  void draw_stats(Canvas& canvas, const Rect& panel) const;
  void fill_badges();
  void bob();

  bool rising = true;
  void take_place();

  Timer announce{*this, [this] { take_place(); }};
  Timer float_start{*this};
};

// The card on show, if any.
OlderCard* older_card_on_show(const World& world);

void register_older_hangar(Registry& registry);

}  // namespace parvaz
