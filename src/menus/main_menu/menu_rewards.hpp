// The coins that the main menu pays while the device is online.
#pragma once

#include "core/ui/sprite_button.hpp"
#include "engine/net/http.hpp"

namespace parvaz {

// Asks the older endpoint for the weekly prize. The server pays a prize once, into its own balance, to
// whichever claim comes first; so the coins are shown here at once, but no coin event reports them.
HttpRequest claim_weekly_reward(Game& game);

// Shows the rating button to a player who has scored in endless battle and has not rated the game.
void offer_rating(Game& game);

// `star_rej`: opens the store's rating page and pays for it, once.
class RateButton final : public SpriteButton {
 public:
  explicit RateButton(const Spawn& spawn);

 private:
  void on_activated() override;
  void draw_caption(Canvas& canvas) const override;
};

}  // namespace parvaz
