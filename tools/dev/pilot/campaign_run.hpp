// Plays the campaign as a player would: by taps, with the coins that the game gives, and never a continue or
// a video.
#pragma once

#include <iosfwd>
#include <string>

namespace parvaz {

class Driver;
struct Progress;

struct CampaignReport {
  int reached = 0;  // the highest level won
  int stars = 0;
  int battles = 0;
  int coins = 0;  // left at the end

  std::string json() const;
};

struct CampaignGoal {
  int last_level = 1;
  bool every_star = false;  // every difficulty of every level up to the last holds three stars
};

// Goes on until the goal is met, and gives up after 100 battles for each ten levels, 400 at most; or, when
// every star is wanted, after 150 for each ten levels to the fortieth and 225 for each ten after it. It tells
// `journal` of every battle and purchase. The levels up to the last must be built.
CampaignReport play_campaign(Driver& driver, CampaignGoal goal, std::ostream& journal);
bool goal_met(const CampaignGoal& goal, const Progress& progress);

}  // namespace parvaz
