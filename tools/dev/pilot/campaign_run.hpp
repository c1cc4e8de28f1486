// Plays the campaign as a player would: by taps, with the coins that the game gives, and never a continue or
// a video.
#pragma once

#include <iosfwd>
#include <string>

namespace parvaz {

class Driver;

struct CampaignReport {
  int reached = 0;  // the highest level won
  int stars = 0;
  int battles = 0;
  int coins = 0;  // left at the end

  std::string json() const;
};

// Goes on until `last_level` is won, and gives up after 100 battles for each ten levels. It tells `journal`
// of every battle and purchase. The levels up to the last must be built.
CampaignReport play_campaign(Driver& driver, int last_level, std::ostream& journal);

}  // namespace parvaz
