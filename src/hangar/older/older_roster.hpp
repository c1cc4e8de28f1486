// The older hangar's twelve aircraft, in its own numbering from -1 to 10. Five of them are jets of the
// catalog under another number: they are bought and owned as those jets. The other seven belong to this
// hangar alone and are not for sale; each keeps the ownership of an older save in a file of its own.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "engine/asset_name.hpp"
#include "engine/world/kind.hpp"

namespace parvaz {

class Game;
struct JetConfig;

// What an aircraft carries into a sortie.
struct OlderStocks {
  int bombs = 0;
  int rockets = 0;
  int gun = 0;
  int guided = 0;
  int cluster = 0;
  int health = 0;
  double speed = 0;
};

struct OlderJet {
  int id;  // in the older numbering
  Kind card;
  std::string_view title;  // in Latin letters, as the aircraft is known
  SpriteName picture;
  std::optional<int>
      twin;   // the catalog jet that this card sells; then its price and ownership are the catalog's
  int price;  // coins, for a jet of this hangar's own
  std::string_view file;  // written whole at a purchase
  std::string_view owned_key;
  OlderStocks stocks;  // of a jet of this hangar's own; a twin carries its catalog levels
  bool full = false;   // the card slides in and floats, and owned it shows the stat panel
  bool cluster_bombs = true;
};

// In the order of the carousel: "next" steps down it and wraps to the top.
std::span<const OlderJet> older_roster();
const OlderJet* older_jet(int id);
const OlderJet& older_next(const OlderJet& jet);
const OlderJet& older_previous(const OlderJet& jet);
const JetConfig* older_twin(const OlderJet& jet);

inline constexpr std::size_t older_jet_count = 12;
inline constexpr int first_older_id = -1;

// Shared state. `number_air` is the card on show. The choice made here is the fleet's `older_select`, which
// counts for what reads the older numbering; the catalog's `air_select` is what flies.
struct OlderHangar {
  std::array<bool, older_jet_count> owned{};  // of the own jets, by id + 1
  int number_air = 0;
  bool loaded = false;
};

// Reads the own jets' files, once a run.
void load_older_hangar(Game& game);

bool older_is_owned(Game& game, const OlderJet& jet);
// Only what a battle can fly is sold: the twins. The hangar's own aircraft show their card and stocks, and a
// save that owns one keeps it.
bool older_for_sale(const OlderJet& jet);
int older_price(const OlderJet& jet);
OlderStocks older_stocks(Game& game, const OlderJet& jet);

// The aircraft chosen in the older numbering: the choice made here, as long as a twin is still what flies,
// else the card of the jet that flies. Nothing when neither is on the roster.
std::optional<int> older_selected_id(Game& game);
// Where the carousel opens: the selected card, or the first.
const OlderJet& older_opening_jet(Game& game);
// The older numbering's helicopters.
bool older_selects_helicopter(Game& game);

// Buys a twin as its catalog jet, and saves the aircraft's file and the choice. False when it is not for
// sale, owned already or the coins are short, which raises the notice.
bool older_buy(Game& game, const OlderJet& jet);
// An owned aircraft becomes the choice; a twin also becomes the jet that flies.
void older_select(Game& game, const OlderJet& jet);

}  // namespace parvaz
