#pragma once

#include "battle/battle_state.hpp"
#include "engine/net/http.hpp"
#include "engine/world/instance.hpp"

namespace parvaz {

// `draw_ui_edet`: fetches the player's own base, opens the editor and rebuilds the base there as pieces,
// crediting the balance with their value for as long as the editor is open. It freezes play while it works,
// and goes with the editor's room if that is left before the base has come.
class BaseLoader final : public Instance {
 public:
  explicit BaseLoader(const Spawn& spawn);

 private:
  void on_step() override;
  void draw_gui(Canvas& canvas) const override;
  void ask();
  void take(std::string layout);
  void fail(const char* message);

  Freeze freeze{*this};
  HttpRequest request;
  bool asked = false;
  bool arrived = false;               // the editor's room has opened
  std::optional<std::string> answer;  // the layout, once it has come
  Timer ask_timer{*this, [this] { ask(); }};
  Timer give_up{*this, [this] { fail("خطا در ارتباط با سرور. دوباره امتحان کنید"); }};
};

// The pieces of a stored layout, made in the editor's room; returns what they are worth.
int rebuild_base(Game& game, std::string_view layout);

}  // namespace parvaz
