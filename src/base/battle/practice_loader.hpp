#pragma once

#include <optional>
#include <string>

#include "battle/battle_state.hpp"
#include "engine/net/http.hpp"
#include "engine/world/instance.hpp"

namespace parvaz {

class Game;

// Once the placed pieces have counted themselves: the referee's clock and baseline, and the jet.
void begin_base_battle(Game& game, bool practice);
// Frames that a placed base takes before all its pieces count.
inline constexpr int base_count_frames = 4;

// `draw_ui_manovr`: fetches the player's own base, opens the practice room, places the base there and starts
// the battle once its pieces count. Play is frozen meanwhile; without a base it goes back to the hub.
class PracticeLoader final : public Instance {
 public:
  explicit PracticeLoader(const Spawn& spawn);

 private:
  void on_step() override;
  void ask();
  void fail(const char* message);
  void start();

  Freeze freeze{*this};
  HttpRequest request;
  std::optional<std::string> answer;
  bool placed = false;
  Timer ask_timer{*this, [this] { ask(); }};
  Timer counting{*this, [this] { start(); }};
  Timer give_up{*this, [this] { fail("خطا در ارتباط با سرور. دوباره امتحان کنید"); }};
};

}  // namespace parvaz
