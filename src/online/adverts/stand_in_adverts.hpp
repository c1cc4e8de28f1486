#pragma once

#include <array>

#include "online/adverts/ad_provider.hpp"

namespace parvaz {

class Game;

// The provider of a build without advertising networks. While the device is online it always has a video,
// which is an `AdvertCard`; it has no interstitials or banners. Nothing leaves the machine.
class StandInAdverts final : public AdProvider {
 public:
  explicit StandInAdverts(Game& owner) : game(owner) {}

  void initialise(AdNetwork network) override;
  void load(AdSlot slot) override;
  void show(AdSlot slot) override;

 private:
  bool& video_loaded(AdNetwork network) { return loaded[static_cast<std::size_t>(network)]; }
  void answer(AdSlot slot, AdNews news);

  Game& game;
  std::array<bool, 2> loaded{};
};

}  // namespace parvaz
