#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/world/instance.hpp"
#include "online/adverts/ad_provider.hpp"

namespace parvaz {

// Shared state: the game's side of the advertising networks. Their answers reach the listeners at the start
// of a later frame, by way of `ads_edet_chick`, which the first request creates.
//
//   adverts.listen(*this, [this](const AdEvent& event) {   // in the constructor
//     if (event.slot == first_video && event.news == AdNews::rewarded) repair();
//   });
//   adverts.ads_video_request_safe();                      // as often as it likes
//   if (tapped && adverts.video_ready()) adverts.show(first_video);
class Adverts {
 public:
  using Listener = std::function<void(const AdEvent&)>;

  // Begins with the stand-in provider.
  explicit Adverts(Game& owner);
  void use_provider(std::unique_ptr<AdProvider> replacement) { provider = std::move(replacement); }

  // Only the first call for a network does anything; `load` and `show` make it themselves.
  void initialise(AdNetwork network);
  void load(AdSlot slot);
  // Uses the loaded advert up. Without one the answer is `show_failed`.
  void show(AdSlot slot);

  // Requests that may be made in every frame: each goes out once in 20 seconds at most. The first network's
  // is also left out while its video is ready.
  void ads_video_request_safe();
  void ads_second_rewarded_safe();

  bool initialised(AdNetwork network = AdNetwork::first) const { return state_of(network).initialised; }
  // Only while a video is loaded and not yet used.
  bool video_ready(AdNetwork network = AdNetwork::first) const { return state_of(network).video_loaded; }

  // Every event of both networks goes to `listener` for as long as `owner` is in play.
  void listen(Instance& owner, Listener listener);

  // For providers.
  void post(const AdEvent& event) { inbox.push_back(event); }
  // For `ads_edet_chick`.
  void deliver();

 private:
  struct NetworkState {
    bool started = false;
    bool initialised = false;
    bool video_loaded = false;
    std::int64_t last_request_ms = -100'000;  // of the throttled requests
  };
  struct Subscription {
    Handle<> owner;
    Listener listener;
  };

  NetworkState& state_of(AdNetwork network) { return networks[static_cast<std::size_t>(network)]; }
  const NetworkState& state_of(AdNetwork network) const {
    return networks[static_cast<std::size_t>(network)];
  }
  void load_video_throttled(AdNetwork network);
  void note(const AdEvent& event);

  Game& game;
  std::unique_ptr<AdProvider> provider;
  std::array<NetworkState, 2> networks;
  std::vector<AdEvent> inbox;
  std::vector<Subscription> subscriptions;
};

// `ads_edet_chick`: hands the networks' answers out in every room for the rest of the run, and asks again
// for a video that failed. A second one removes itself.
class AdvertManager final : public Instance {
 public:
  explicit AdvertManager(const Spawn& spawn);

 private:
  void on_begin_step() override { adverts.deliver(); }

  Adverts& adverts;
  Timer retry{*this, [this] { adverts.load(first_video); }};
};

}  // namespace parvaz
