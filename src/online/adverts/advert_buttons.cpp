/*
 * Runs the buttons that reward a watched video with coins, a base or another spin. The shared base
 * class polls `prepare` on a timer, passes a tap to `on_tap`, and hands the news of its own video
 * to `on_video_news`, where each button gives its reward. `listening_to` ties these together: it
 * names the video this button started, and news of other slots is ignored.
 */
#include "online/adverts/advert_buttons.hpp"

#include "core/kinds.hpp"
#include "core/menu_state.hpp"
#include "core/sounds.hpp"
#include "core/ui/text.hpp"
#include "engine/game.hpp"
#include "engine/platform/device.hpp"
#include "engine/world/world.hpp"
#include "online/adverts/adverts.hpp"
#include "online/coin_ledger.hpp"

namespace parvaz {
namespace {

constexpr int advert_coins = 150;
constexpr int coin_adverts_per_run = 5;
constexpr int prepare_frames = 10;
constexpr int spin_prepare_frames = 5;
constexpr int tap_lock_frames = 20;
constexpr int spin_lock_frames = 400;

}  // namespace

AdvertButton::AdvertButton(const Spawn& spawn, const AdvertButtonLook& look)
    : SpriteButton(spawn, {.sprite = look.sprite, .trigger = look.trigger}),
      adverts(game.state<Adverts>()),
      caption(look.caption) {
  depth = -500;
  animation_speed = look.animation_speed;
  // Hidden at first, so a tap does nothing until the button is shown.
  visible = false;
  preparation.start(prepare_frames);
  adverts.listen(*this, [this](const AdEvent& event) {
    if (event.slot != listening_to) return;
    // Runs before the reset below, because the coin button reads `listening_to` to tell which
    // network failed.
    on_video_news(event.news);
    if (event.news == AdNews::closed || event.news == AdNews::show_failed) listening_to.reset();
  });
}

void AdvertButton::run_preparation() {
  if (!game.device.online()) return;
  // A positive result is the number of frames until the next try; 0 ends the preparation.
  if (const int again = prepare(); again > 0) preparation.start(again);
}

void AdvertButton::on_activated() {
  if (visible && !lock.running()) on_tap();
}

void AdvertButton::play_video(AdSlot slot, int lock_frames) {
  // Set before `show`, since the provider may answer at once and the listener would drop news it
  // was not waiting for.
  listening_to = slot;
  lock.start(lock_frames);
  adverts.show(slot);
}

void AdvertButton::draw_caption(Canvas& canvas) const {
  const Rect picture = box();
  ui_text(canvas, caption, {picture.centre().x, picture.bottom + 16 * scale.y},
          {.size = font_sample_2 * scale.y,
           .color = white,
           .max_width = picture.width() * 1.5,
           .outline = 2,
           .outline_color = Palette::ink});
}

CoinAdvertButton::CoinAdvertButton(const Spawn& spawn)
    : AdvertButton(spawn,
                   {.sprite = "advert_coins_sp"_sprite, .animation_speed = 0.5, .caption = "سکه رایگان"}),
      ads_show_number(game.state<MenuState>().ads_show_number) {
  adverts.load(first_interstitial);
  adverts.load(second_video);
}

void CoinAdvertButton::on_step() {
  const bool on_offer = ads_show_number <= coin_adverts_per_run && game.device.online();
  if (on_offer) adverts.ads_video_request_safe();
  visible = on_offer && adverts.video_ready();
  AdvertButton::on_step();
}

int CoinAdvertButton::prepare() {
  if (adverts.video_ready()) return 0;
  adverts.ads_second_rewarded_safe();
  adverts.ads_video_request_safe();
  return prepare_frames;
}

void CoinAdvertButton::on_tap() {
  adverts.load(second_video);
  // The count's parity picks the network: 0 plays the second, 1 the first, 2 the second again.
  play_video(ads_show_number % 2 == 0 ? second_video : first_video, tap_lock_frames);
}

void CoinAdvertButton::on_video_news(AdNews news) {
  const bool earned = news == AdNews::rewarded;
  if (earned) {
    coin_earn(game, advert_coins, "ad_reward");
    play_sfx(game, "coin_many"_sound);
  }
  // A failure of the first network counts too, so that the next tap tries the other.
  if (earned || (news == AdNews::show_failed && listening_to == first_video)) ++ads_show_number;
  // The `closed` that follows a reward then no longer matches and is passed over.
  if (earned) listening_to.reset();
}

BaseAdvertButton::BaseAdvertButton(const Spawn& spawn, Kind loader_kind, const char* label)
    : AdvertButton(spawn,
                   {.sprite = "advert_base_sp"_sprite, .trigger = ButtonTrigger::press, .caption = label}),
      loader(loader_kind) {
  adverts.load(first_interstitial);
}

void BaseAdvertButton::on_step() {
  adverts.ads_video_request_safe();
  visible = game.state<MenuState>().cite_creat_cite && game.device.online() && adverts.video_ready();
  AdvertButton::on_step();
}

void BaseAdvertButton::on_tap() {
  play_video(first_video, tap_lock_frames);
}

void BaseAdvertButton::on_video_news(AdNews news) {
  // An existing loader means a base is already on its way, so a second reward does not start
  // another.
  if (news != AdNews::rewarded || world.exists(loader)) return;
  world.spawn(loader, position);
  world.ensure(Kind::load_plase);
}

ExtraSpinButton::ExtraSpinButton(const Spawn& spawn)
    : AdvertButton(spawn,
                   {.sprite = "advert_spin_sp"_sprite, .animation_speed = 0.5, .caption = "شانس دوباره"}) {
  adverts.load(second_video);
}

int ExtraSpinButton::prepare() {
  adverts.ads_second_rewarded_safe();
  // Asks again every 5 frames until the button is visible and a video is ready.
  return visible && adverts.video_ready() ? 0 : spin_prepare_frames;
}

void ExtraSpinButton::on_tap() {
  play_sfx(game, "click_sound"_sound);
  // The long lock covers the time the video plays; `closed` lifts it early.
  play_video(second_video, spin_lock_frames);
}

void ExtraSpinButton::on_video_news(AdNews news) {
  if (news == AdNews::rewarded) {
    // Only records that the spin was earned, and hides the button so that it cannot be tapped for
    // another.
    spin_earned = true;
    visible = false;
  } else if (news == AdNews::closed) {
    lock.cancel();
  }
}

}  // namespace parvaz
