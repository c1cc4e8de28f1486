/*
 * Plays the part of an advertising network by keeping one flag per network for a loaded video. Its
 * answers are posted to `Adverts` and delivered later, so a caller is never called back from
 * within its own request.
 */
#include "online/adverts/stand_in_adverts.hpp"

#include "core/kinds.hpp"
#include "engine/game.hpp"
#include "engine/log.hpp"
#include "engine/platform/device.hpp"
#include "engine/world/world.hpp"
#include "online/adverts/advert_card.hpp"
#include "online/adverts/adverts.hpp"

namespace parvaz {

void StandInAdverts::answer(AdSlot slot, AdNews news) {
  game.state<Adverts>().post({slot, news});
}

void StandInAdverts::initialise(AdNetwork network) {
  answer({network}, AdNews::initialised);
}

void StandInAdverts::load(AdSlot slot) {
  const bool available = slot.format == AdFormat::video && game.device.online();
  // Being offline leaves the flag alone: a video loaded earlier can still be shown.
  if (available) video_loaded(slot.network) = true;
  answer(slot, available ? AdNews::loaded : AdNews::load_failed);
}

void StandInAdverts::show(AdSlot slot) {
  // The video is used up even if another card is already up; that request fails, and needs a new
  // `load` before the next try. On success nothing is answered here, since the card itself posts
  // `opened`.
  const bool available = slot.format == AdFormat::video && std::exchange(video_loaded(slot.network), false);
  if (available && !game.world.exists(Kind::advert_card)) {
    game.world.create<AdvertCard>(Kind::advert_card, {}, slot);
  } else {
    if (slot.format == AdFormat::video)
      log_info("[adverts] no card: {}", available ? "one is up" : "none was loaded");
    answer(slot, AdNews::show_failed);
  }
}

}  // namespace parvaz
