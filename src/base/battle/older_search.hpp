// The older screens of the base attacks, which find a rival through the unsigned endpoints: the entry
// button, the rival panel, the search by name, the attack button and the clearer of the current rival.
#pragma once

#include <string_view>

#include "core/text/label.hpp"
#include "engine/net/http.hpp"
#include "engine/world/instance.hpp"

namespace parvaz {

class JsonView;
struct ApiAnswer;

// Takes a rival from an older search's answer; false when it is none, or names the current rival.
bool take_older_rival(Game& game, const JsonView& answer);

// A plate with a caption, placed in a room and worked by a release on it.
class OlderButton : public Instance {
 protected:
  OlderButton(const Spawn& spawn, Label caption, Vec2 size);

  virtual void on_released() = 0;
  void on_step() override;
  void draw(Canvas& canvas) const override;

  Label text;
  Vec2 plate_size;
  double pulse = 1;
  bool saw_press = false;
};

// `serch_cite_obj`: pulses, and leads to the older search room.
class SearchEntryButton final : public OlderButton {
 public:
  explicit SearchEntryButton(const Spawn& spawn);

 private:
  void on_step() override;
  void on_released() override;

  int rest = 20;
  double fade = -0.01;
  void leave_for_search();

  Timer leave{*this, [this] { leave_for_search(); }};
};

// `manovr_cite_obj`: starts practice on the own base.
class PracticeButton final : public OlderButton {
 public:
  explicit PracticeButton(const Spawn& spawn);

 private:
  void on_released() override;
};

// `Object990`: a release asks for a rival at random, whose card it then shows.
class RivalPanel final : public OlderButton {
 public:
  explicit RivalPanel(const Spawn& spawn);

  bool shows_card() const { return card_shown; }
  void show_card() { card_shown = true; }
  // Asks for the base of the player who last attacked the own base.
  void take_revenge();

 private:
  void on_released() override;
  void draw(Canvas& canvas) const override;
  void take_answer(const ApiAnswer& reply);

  HttpRequest request;
  bool card_shown = false;
};

// `draw_six_item`: over the panel, the player who last attacked the own base: the name, the sticker sent and
// how the attack ended, with the revenge button.
class AttackerHeader final : public Instance {
 public:
  explicit AttackerHeader(const Spawn& spawn);

 private:
  void on_destroy() override;
  void draw(Canvas& canvas) const override;

  Handle<> revenge;
};

// `intgham_obj`: the revenge; the panel asks for the attacker's base.
class RevengeButton final : public OlderButton {
 public:
  explicit RevengeButton(const Spawn& spawn);

 private:
  void on_released() override;
  void draw(Canvas& canvas) const override;
};

// `button_warfrnd`: asks for a rival's name and looks it up.
class NameSearchButton final : public OlderButton {
 public:
  explicit NameSearchButton(const Spawn& spawn);

 private:
  void on_released() override;
  void ask(const std::string& name);

  HttpRequest request;
};

// `button_serch`: starts the attack intro on the rival held; hidden until there is one.
class OlderAttackButton final : public OlderButton {
 public:
  explicit OlderAttackButton(const Spawn& spawn);

 private:
  void on_released() override;
};

// `save_variabl_net`: forgets the current rival, all but its defence score.
class RivalClearer final : public Instance {
 public:
  explicit RivalClearer(const Spawn& spawn);
};

}  // namespace parvaz
