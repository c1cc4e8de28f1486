// The boundary to the advertising networks: what the game asks of them, and what they answer.
#pragma once

namespace parvaz {

enum class AdNetwork { first, second };
enum class AdFormat { video, interstitial, banner };

// A kind of advert of one network. At most one is loaded for each.
struct AdSlot {
  AdNetwork network = AdNetwork::first;
  AdFormat format = AdFormat::video;

  friend constexpr bool operator==(AdSlot, AdSlot) = default;
};

inline constexpr AdSlot first_video{AdNetwork::first, AdFormat::video};
inline constexpr AdSlot second_video{AdNetwork::second, AdFormat::video};
inline constexpr AdSlot first_interstitial{AdNetwork::first, AdFormat::interstitial};
inline constexpr AdSlot second_interstitial{AdNetwork::second, AdFormat::interstitial};

enum class AdNews {
  initialised,  // of the slot's network, whatever its format
  loaded,
  load_failed,
  opened,
  rewarded,  // a video was watched to its end; `closed` follows
  closed,
  show_failed,
};

struct AdEvent {
  AdSlot slot;
  AdNews news;
};

// Stands for both networks, and keeps their keys and placement ids to itself. It answers, at once or
// later or never, through `Adverts::post`.
class AdProvider {
 public:
  virtual ~AdProvider() = default;

  virtual void initialise(AdNetwork network) = 0;
  virtual void load(AdSlot slot) = 0;
  virtual void show(AdSlot slot) = 0;
};

}  // namespace parvaz
