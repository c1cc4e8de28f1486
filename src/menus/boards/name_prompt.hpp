// `object908`: the name prompt of the older board's room. A player without a name taps it to give a first
// one; it goes as soon as there is a name.
#pragma once

#include <string_view>

#include "engine/world/instance.hpp"

namespace parvaz {

class Registry;

// Latin letters, digits, single spaces, '_' and '-', 2 to 20 of them, with no space at either end.
bool is_english_name(std::string_view text);

class NamePrompt final : public Instance {
 public:
  explicit NamePrompt(const Spawn& spawn);

  // The button, in room units.
  Rect box() const;

 private:
  bool has_name() const;
  Rect box_on_gui() const;
  void ask();
  void answer(std::string_view typed);
  void await_answer();
  void on_step() override;
  void draw(Canvas& canvas) const override;

  bool down = false;
  bool sending = false;
  int frames_waited = 0;
  int age = 0;
};

void register_name_prompt(Registry& registry);

}  // namespace parvaz
