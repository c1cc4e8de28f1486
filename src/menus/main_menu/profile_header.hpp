// The top of the main menu: who is playing, and what they own.
#pragma once

#include <string>
#include <string_view>

#include "core/text/label.hpp"
#include "core/ui/sprite_button.hpp"

namespace parvaz {

// The player's name, or a stand-in for one that is missing or too long to show.
std::string_view header_name(std::string_view profile_name);

// `draw_profile`: the avatar, name, best score and rank title, on the plate that also bears the rank badge
// and the star bar. It sees to it that there is a coin counter.
class ProfileHeader final : public Instance {
 public:
  explicit ProfileHeader(const Spawn& spawn);

  const Label& shown_name() const { return name; }
  const Label& shown_rank() const { return rank_title; }
  // The rank title is drawn in plain yellow, apart from the gold of the frame.
  static constexpr Color rank_title_color = rgb(0xFFFF00);

 private:
  void on_end_step() override { refresh_texts(); }
  void draw(Canvas& canvas) const override;
  void refresh_texts();

  Label name;
  Label rank_title;
};

// `profile_go`: lies over the header's avatar and opens the avatar picker.
class AvatarDoor final : public SpriteButton {
 public:
  explicit AvatarDoor(const Spawn& spawn);

  // The pencil-like mark on the avatar's frame that tells the player it can be changed.
  static Rect edit_mark();

 private:
  void on_activated() override;
  void draw(Canvas& canvas) const override;
};

// `up_mone_coin_obj`: the balance, on a plate whose top-left corner is its position.
class CoinCounter final : public Instance {
 public:
  explicit CoinCounter(const Spawn& spawn);

 private:
  void draw(Canvas& canvas) const override;
  void reload_once();

  Timer reload{*this, [this] { reload_once(); }};
};

}  // namespace parvaz
