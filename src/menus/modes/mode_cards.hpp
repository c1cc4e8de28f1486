// What the mode select's cards say, and which of them are open.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/text/label.hpp"
#include "core/ui/buttons.hpp"
#include "engine/world/kind.hpp"
#include "menus/modes/mode_select_layout.hpp"

namespace parvaz {

struct ModeStatistic {
  SpriteName icon;
  Label caption;
  Label value;  // without one the block is a notice
};

struct ModeCard {
  Label title;
  Label subtitle;
  SpriteName badge;
  SpriteName picture;
  std::vector<ModeStatistic> statistics;  // one, or two side by side
  Label call_to_action;
  ButtonColors colors;
  std::optional<Room> room;
  Label lock_reason;  // empty when the mode is open

  bool locked() const { return !lock_reason.empty(); }
};

struct PlayerStanding {
  int stars = 0;
  int best_score = 0;  // of endless battle
  int wins = 0;
};

// In the order of `ModeCardId`. The medals are 0 until the server tells them.
std::array<ModeCard, mode_card_count> mode_cards(const PlayerStanding& player);

}  // namespace parvaz
