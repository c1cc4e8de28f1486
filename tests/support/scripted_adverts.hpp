#pragma once

#include <algorithm>
#include <vector>

#include "engine/game.hpp"
#include "online/adverts/adverts.hpp"

namespace parvaz {

// Takes the place of the advertising networks: it notes what the game asks for, and says only what the test
// tells it to.
class ScriptedAdverts final : public AdProvider {
 public:
  // Valid until the game ends.
  static ScriptedAdverts& install(Game& game) {
    auto provider = std::make_unique<ScriptedAdverts>(game);
    ScriptedAdverts& installed = *provider;
    game.state<Adverts>().use_provider(std::move(provider));
    return installed;
  }
  explicit ScriptedAdverts(Game& owner) : game(owner) {}

  // The game hears it in its next step.
  void answer(AdSlot slot, std::initializer_list<AdNews> news) {
    for (const AdNews item : news) game.state<Adverts>().post({slot, item});
  }
  auto loads_of(AdSlot slot) const { return std::ranges::count(loads, slot); }

  std::vector<AdSlot> loads;
  std::vector<AdSlot> shows;

 private:
  void initialise(AdNetwork) override {}
  void load(AdSlot slot) override { loads.push_back(slot); }
  void show(AdSlot slot) override { shows.push_back(slot); }

  Game& game;
};

}  // namespace parvaz
