/*
 * Works out a battle's stars, its stake and its time from the numbers it is handed, and keeps no
 * state of its own between calls.
 */
#include "base/battle/attack_clock.hpp"

#include <cmath>

namespace parvaz {
namespace {

constexpr int long_battle_targets = 20;

}  // namespace

StarRating rate_attack(int left, int at_start, double reward, StarRating previous) {
  const double n = left;
  const double a = at_start;
  StarRating rating = previous;
  // With 20 at the start, 18 left rates no star, 17 keeps the previous rating, 16 to 11 rate one,
  // 10 lifts it to at least one, 9 to 5 rate two and 0 rates three.
  if (n > a - 3) rating = {0, -reward};
  if (n > a / 2 && n < a - 3) rating = {1, reward / 3};
  if (n >= a / 4 && n < a / 2) rating = {2, reward / 2};
  // The gaps that a single blast can jump over.
  if (n > 0 && n < a / 4 && rating.stars < 2) rating = {2, reward / 2};
  if (n == a / 2 && n < a - 3 && rating.stars < 1) rating = {1, reward / 3};
  if (n <= 0) rating = {most_stars, reward};
  return rating;
}

void AttackClock::tick() {
  // From 2:60 the sixtieth tick gives 2:00 and the next 1:59.
  if (s <= 0 && m > 0) {
    --m;
    s = 59;
  } else if (s >= 0) {
    --s;
  }
  if (s < 0) s = 0;
}

AttackClock clock_for(int targets, bool practice) {
  if (targets >= long_battle_targets) return {2, 60};
  return {1, practice ? 50 : 40};
}

int whole_coins(double stake) {
  return static_cast<int>(std::lround(std::abs(stake)));
}

}  // namespace parvaz
