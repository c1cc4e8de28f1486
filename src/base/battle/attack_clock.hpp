// The clock and the star rule of a battle on a base: how much of it stands decides the stars, and in an
// attack on a rival the coins that the stars are worth.
#pragma once

namespace parvaz {

inline constexpr int most_stars = 3;

struct StarRating {
  int stars = 0;
  double stake = 0;  // coins won, or charged when negative
};

// The rating for `left` live targets of `at_start`, on a base whose full reward is `reward`. Between the
// bands the rating stays what it was, except where one blast could jump a whole band: fewer than a quarter
// left is worth two stars and half of them left at least one.
StarRating rate_attack(int left, int at_start, double reward, StarRating previous);

// Whole minutes and seconds; 60 seconds with no minutes taken off yet stand for a full minute.
struct AttackClock {
  int m = 2;
  int s = 60;

  int seconds_left() const { return 60 * m + s; }
  bool run_out() const { return s <= 0 && m == 0; }
  void tick();
};

// Three minutes for a base of 20 targets or more; else 1:40 for an attack and 1:50 for practice.
AttackClock clock_for(int targets, bool practice);

// A stake in whole coins, as the display shows it.
int whole_coins(double stake);

}  // namespace parvaz
