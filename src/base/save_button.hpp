#pragma once

#include <string>

#include "core/text/label.hpp"
#include "engine/net/http.hpp"
#include "engine/world/instance.hpp"
#include "engine/world/timer.hpp"
#include "online/api_client.hpp"

namespace parvaz {

// `ui_draq_obj_save`: stores the base on the server and settles its coins, once: the pieces placed are paid
// for and those taken away refunded, through the coin ledger. It also carries the Back button, and when the
// editor's room ends by any way it takes back the credit that a save has not settled.
class SaveButton final : public Instance {
 public:
  enum class State { ready, saving, saved };

  explicit SaveButton(const Spawn& spawn);

  State state() const { return cli; }
  Rect button() const { return box; }

 private:
  void on_step() override;
  void on_room_end() override;
  void draw_gui(Canvas& canvas) const override;

  void save();
  void answered(const ApiAnswer& answer, int balances_before);
  void settle(const ApiAnswer& answer, int balances_before);
  void timed_out();

  State cli = State::ready;
  double wk;
  Rect box;
  Rect touch_area;
  bool armed = false;
  bool down = false;
  double btn_k = 1;
  double pulse = 0;
  double appear = 0;
  int anim_time = 0;
  bool late = false;  // the wait has timed out, though the request may yet be answered
  HttpRequest request;
  Timer time_out{*this, [this] { timed_out(); }};
  Label text_save;
  Label text_saving;
  Label text_saved;
};

}  // namespace parvaz
