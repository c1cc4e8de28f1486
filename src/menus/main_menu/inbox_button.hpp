#pragma once

#include "engine/net/http.hpp"
#include "engine/world/timer.hpp"
#include "menus/main_menu/menu_button.hpp"

namespace parvaz {

// `Masage_obj_min_2`: the radio operator. It keeps the inbox's count of unread messages up to date, shows it
// in a red disc and opens the messages screen.
class InboxButton final : public MenuButton {
 public:
  explicit InboxButton(const Spawn& spawn);

 private:
  void on_step() override;
  void draw_caption(Canvas& canvas) const override;
};

// The red disc of the unread count, beside the inbox button at `button`.
struct Circle {
  Vec2 centre;
  double radius = 0;
};
Circle unread_badge(Vec2 button);

// `shans_obj`: the daily gift. Hidden until the server says that today's gift is there; a tap uses it and
// opens the lucky wheel.
class DailyGiftButton final : public MenuButton {
 public:
  explicit DailyGiftButton(const Spawn& spawn);

  bool offered() const { return visible; }

 private:
  void on_step() override;
  void on_activated() override;
  void draw_caption(Canvas& canvas) const override;
  // The button and its marker, `object602`.
  void show(bool shown);

  // Uses the gift and opens the wheel.
  void leave();

  HttpRequest availability;
  int age = 0;
  Timer leaving{*this, [this] { leave(); }};
};

void register_inbox_buttons(Registry& registry);

}  // namespace parvaz
