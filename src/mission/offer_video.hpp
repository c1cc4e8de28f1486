#pragma once

#include <functional>

#include "engine/world/instance.hpp"

namespace parvaz {

class Adverts;
struct AdEvent;

// The rewarded video of one continue offer: asks for it a few times, shows it, and knows when it is lost.
class OfferVideo {
 public:
  // `on_reward` runs for any video watched to its end, whoever began it.
  OfferVideo(Instance& offer, std::function<void()> on_reward);

  void start();
  void step();
  // It fails at once if it is not ready.
  void show();

  bool ready() const;
  bool on_screen() const { return stage == Stage::shown; }
  // It cannot be used any more in this offer.
  bool failed() const { return stage == Stage::failed; }

 private:
  enum class Stage { wanted, shown, failed };

  void request();
  void hear(const AdEvent& event);
  // `why` goes to the log.
  void fail(const char* why);

  Instance& owner;
  Adverts& adverts;
  std::function<void()> reward;
  Stage stage = Stage::wanted;
  int requests = 0;
  int frames_to_request = 0;
  Timer opening_guard{owner, [this] { fail("it never opened"); }};
};

}  // namespace parvaz
