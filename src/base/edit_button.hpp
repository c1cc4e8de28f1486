#pragma once

#include "core/ui/sprite_button.hpp"

namespace parvaz {

// `edit_cite_obj`: a picture button that opens the base editor. While it stands, the base's video buttons may
// show themselves.
class EditBaseButton final : public SpriteButton {
 public:
  explicit EditBaseButton(const Spawn& spawn);

 private:
  void on_activated() override;
};

}  // namespace parvaz
