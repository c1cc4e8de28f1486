/*
 * Takes one rewarded video from request to outcome. `start` listens for advert news and `step`
 * counts down to further requests; `show` puts a ready video on screen, and `hear` turns the news
 * into a reward or a loss. Once `stage` is failed, nothing here sets it back.
 */
#include "mission/offer_video.hpp"

#include "engine/game.hpp"
#include "engine/log.hpp"
#include "engine/platform/device.hpp"
#include "mission/revival.hpp"
#include "online/adverts/adverts.hpp"

namespace parvaz {
namespace {

constexpr int most_requests = 4;
constexpr int request_interval = 3 * frames_per_second;
constexpr int first_request_delay = frames_per_second * 3 / 2;  // while the network starts up
constexpr int opening_limit = 6 * frames_per_second;

}  // namespace

OfferVideo::OfferVideo(Instance& offer, std::function<void()> on_reward)
    : owner(offer), adverts(offer.game.state<Adverts>()), reward(std::move(on_reward)) {}

void OfferVideo::start() {
  adverts.listen(owner, [this](const AdEvent& event) { hear(event); });
  adverts.initialise(AdNetwork::first);
  if (adverts.initialised()) {
    request();
  } else {
    frames_to_request = first_request_delay;
  }
}

void OfferVideo::step() {
  // The countdown stands last in the condition, so it runs only while another request is still of
  // use. When offline, `request` returns before it counts, so no attempt is spent and the next
  // step tries again.
  if (stage == Stage::wanted && requests < most_requests && !ready() && --frames_to_request <= 0) request();
}

bool OfferVideo::ready() const {
  return !failed() && adverts.video_ready() && owner.game.device.online();
}

void OfferVideo::request() {
  if (adverts.video_ready() || !owner.game.device.online()) return;
  ++requests;
  frames_to_request = request_interval;
  adverts.load(first_video);
}

void OfferVideo::show() {
  if (!ready()) {
    fail("it was not ready");
    return;
  }
  log_info("[viseo_obj] video shown");
  stage = Stage::shown;
  opening_guard.start(opening_limit);
  adverts.show(first_video);
  play_offer_click(owner.game);
}

void OfferVideo::hear(const AdEvent& event) {
  if (event.slot.network != AdNetwork::first) return;
  if (event.news == AdNews::initialised) return request();
  if (event.slot != first_video) return;
  if (event.news == AdNews::rewarded) return reward();
  if (!on_screen() || event.news == AdNews::loaded) return;
  // Of the news that gets this far, only an opening keeps the video; the rest loses it.
  opening_guard.cancel();
  if (event.news != AdNews::opened)
    fail(event.news == AdNews::closed ? "it closed before its end" : "it could not be shown");
}

void OfferVideo::fail(const char* why) {
  log_info("[viseo_obj] video lost: {}", why);
  stage = Stage::failed;
}

}  // namespace parvaz
