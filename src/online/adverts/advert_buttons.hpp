// The menu buttons that trade a rewarded video for something.
#pragma once

#include <functional>
#include <optional>

#include "core/text/label.hpp"
#include "core/ui/sprite_button.hpp"
#include "online/adverts/ad_provider.hpp"

namespace parvaz {

class Adverts;

struct AdvertButtonLook {
  SpriteName sprite;
  double animation_speed = 1;
  ButtonTrigger trigger = ButtonTrigger::release;
  const char* caption = "";
};

// What they share: a tap counts only while the button is shown and not locked, and a button hears
// only of the video that it has started itself.
class AdvertButton : public SpriteButton {
 protected:
  AdvertButton(const Spawn& spawn, const AdvertButtonLook& look);

  virtual void on_tap() = 0;
  virtual void on_video_news(AdNews news) = 0;
  // Asks for videos, and answers in how many frames to do so again; 0 to stop. It first runs 10 frames
  // after creation, and never again once the device has been found offline.
  virtual int prepare() { return 0; }

  void play_video(AdSlot slot, int lock_frames);

  Adverts& adverts;
  std::optional<AdSlot> listening_to;
  Timer lock{*this};

 private:
  void on_activated() final;
  void draw_caption(Canvas& canvas) const final;
  void run_preparation();

  Label caption;
  Timer preparation{*this, [this] { run_preparation(); }};
};

// `arownd_object`: coins for a video, five times in a run. The two networks take turns.
class CoinAdvertButton final : public AdvertButton {
 public:
  explicit CoinAdvertButton(const Spawn& spawn);

 private:
  void on_step() override;
  void on_tap() override;
  void on_video_news(AdNews news) override;
  int prepare() override;

  int& ads_show_number;
};

// `ads_edet_cite` and `ads_manovr_cite_obj`: a video opens the base editor, or the practice attack on the
// player's own base, by creating its loader.
class BaseAdvertButton final : public AdvertButton {
 public:
  BaseAdvertButton(const Spawn& spawn, Kind loader_kind, const char* label);

 private:
  void on_step() override;
  void on_tap() override;
  void on_video_news(AdNews news) override;

  Kind loader;
};

// `shans_object`: a video buys one more spin of the lucky wheel. The wheel shows it, by setting `visible`,
// once the first spin has paid out.
class ExtraSpinButton final : public AdvertButton {
 public:
  explicit ExtraSpinButton(const Spawn& spawn);

  // Whether a spin has been earned since the wheel last asked.
  bool take_spin() { return std::exchange(spin_earned, false); }

 private:
  void on_tap() override;
  void on_video_news(AdNews news) override;
  int prepare() override;

  bool spin_earned = false;
};

}  // namespace parvaz
