/*
 * Passes requests on to the provider and collects its answers in an inbox, which the manager
 * instance empties once per frame. Each answer first updates the flags of its network and then
 * reaches the listeners, so a listener that asks `video_ready` sees the new state.
 */
#include "online/adverts/adverts.hpp"

#include "core/kinds.hpp"
#include "engine/game.hpp"
#include "engine/world/world.hpp"
#include "online/adverts/stand_in_adverts.hpp"

namespace parvaz {
namespace {

constexpr int request_interval_ms = 20'000;
constexpr int retry_delay_frames = 10;

}  // namespace

Adverts::Adverts(Game& owner) : game(owner), provider(std::make_unique<StandInAdverts>(owner)) {}

void Adverts::initialise(AdNetwork network) {
  // Stands outside the test for a first call: without the manager nobody would empty the inbox, so
  // each request makes sure that it exists.
  game.world.ensure(Kind::ads_edet_chick);
  if (!std::exchange(state_of(network).started, true)) provider->initialise(network);
}

void Adverts::load(AdSlot slot) {
  initialise(slot.network);
  provider->load(slot);
}

void Adverts::show(AdSlot slot) {
  initialise(slot.network);
  if (slot.format == AdFormat::video) state_of(slot.network).video_loaded = false;
  provider->show(slot);
}

void Adverts::ads_video_request_safe() {
  if (!video_ready()) load_video_throttled(AdNetwork::first);
}

void Adverts::ads_second_rewarded_safe() {
  load_video_throttled(AdNetwork::second);
}

// The time is kept per network, so neither holds the other back. A request at 5,000 ms blocks the
// next until 25,000. Direct calls of `load` neither wait for this nor count towards it.
void Adverts::load_video_throttled(AdNetwork network) {
  const std::int64_t now = game.clock.milliseconds();
  std::int64_t& last = state_of(network).last_request_ms;
  if (now - last < request_interval_ms) return;
  last = now;
  load({network, AdFormat::video});
}

void Adverts::listen(Instance& owner, Listener listener) {
  // Subscriptions of vanished owners are cleared out here; an owner that is only suspended keeps
  // its own.
  std::erase_if(subscriptions, [](const Subscription& old) { return !old.owner.get_even_suspended(); });
  subscriptions.push_back({owner, std::move(listener)});
}

void Adverts::deliver() {
  // The inbox is emptied before the loop, so news posted by a listener waits for the next delivery
  // instead of growing the list being walked.
  for (const AdEvent& event : std::exchange(inbox, {})) {
    note(event);
    // A copy, since a listener may create another.
    for (const Subscription& subscription : std::vector{subscriptions}) {
      if (subscription.owner) subscription.listener(event);
    }
  }
}

void Adverts::note(const AdEvent& event) {
  NetworkState& network = state_of(event.slot.network);
  if (event.news == AdNews::initialised) network.initialised = true;
  if (event.slot.format != AdFormat::video) return;
  if (event.news == AdNews::loaded) network.video_loaded = true;
  // A video that is shown in the frame of its request reports `loaded` after `show` has used it up.
  if (event.news == AdNews::opened || event.news == AdNews::show_failed) network.video_loaded = false;
}

AdvertManager::AdvertManager(const Spawn& spawn) : Instance(spawn), adverts(game.state<Adverts>()) {
  if (world.count(kind) > 1) {
    destroy();
    return;
  }
  persistent = true;
  // Reached by the surviving manager only; a duplicate that also listened would ask twice after
  // each failure.
  adverts.listen(*this, [this](const AdEvent& event) {
    if (event.slot == first_video && event.news == AdNews::show_failed) retry.start(retry_delay_frames);
  });
  adverts.load(first_interstitial);
}

}  // namespace parvaz
