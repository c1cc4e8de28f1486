// What the cockpit does differently for each jet.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

namespace parvaz {

// A column for each catalog jet, one for any higher id, and one for the older hangar's negative ids.
inline constexpr std::size_t jet_column_count = 16;

constexpr std::size_t jet_column(int air_select) {
  return air_select < 0 ? jet_column_count - 1
                        : std::min(static_cast<std::size_t>(air_select), jet_column_count - 2);
}

template <class T>
using PerJet = std::array<T, jet_column_count>;

// The first eight jets have values of their own, the later ones share one, and the last column has another.
template <class T>
constexpr PerJet<T> ctl_tab(const T (&first)[8], T later, T last) {
  PerJet<T> table{};
  table.fill(later);
  std::copy(std::begin(first), std::end(first), table.begin());
  table.back() = last;
  return table;
}

constexpr PerJet<int> for_every_jet(int value) {
  PerJet<int> table{};
  table.fill(value);
  return table;
}

// Reloads of endless battle, in frames.
// clang-format off
inline constexpr auto ctl_tab_a = ctl_tab({85, 75, 70, 60, 50, 40, 45, 40}, 30, 30);  // first bomb, rocket, flare
inline constexpr auto ctl_tab_b = ctl_tab({0, 900, 850, 800, 750, 700, 650, 600}, 500, 500);    // 1500-kg bomb
inline constexpr auto ctl_tab_c = ctl_tab({950, 900, 850, 800, 750, 700, 650, 600}, 600, 600);  // first cluster
inline constexpr auto ctl_tab_d = [] {                                                          // later clusters
  auto table = ctl_tab({950, 900, 850, 800, 750, 700, 650, 600}, 30, 30);
  table[10] = 20;
  return table;
}();
inline constexpr auto ctl_tab_e = ctl_tab({500, 480, 450, 430, 400, 390, 350, 350}, 350, 350);  // first guided
inline constexpr auto ctl_tab_f = ctl_tab({500, 480, 450, 430, 400, 390, 350, 350}, 300, 300);  // later guided
inline constexpr auto ctl_tab_g = ctl_tab({950, 900, 850, 800, 750, 700, 650, 600}, 600, 600);  // timed bomb
inline constexpr auto ctl_tab_i = ctl_tab({1400, 1300, 1200, 1100, 1000, 900, 850, 800}, 800, 800);  // rain
inline constexpr auto ctl_tab_j = ctl_tab({850, 800, 750, 700, 650, 600, 550, 500}, 500, 500);  // glide bomb
inline constexpr auto ctl_tab_t = ctl_tab({30, 25, 20, 15, 15, 10, 10, 10}, 8, 8);              // a gun round
// clang-format on

// Stocks that come with the jet.
inline constexpr auto ctl_b1500_tab = ctl_tab({0, 1, 1, 2, 2, 3, 3, 4}, 5, 6);
inline constexpr auto ctl_father_tab = ctl_tab({0, 0, 0, 1, 1, 2, 2, 3}, 3, 3);
inline constexpr auto ctl_flar_n = ctl_tab({5, 8, 10, 13, 14, 15, 15, 16}, 18, 18);

// The turbo: frames of boost, frames of cooldown, and strength.
inline constexpr auto ctl_turbo_dur = ctl_tab({0, 180, 190, 220, 240, 280, 300, 400}, 500, 500);
inline constexpr auto ctl_turbo_cd = ctl_tab({0, 700, 650, 600, 550, 500, 450, 400}, 300, 300);
inline constexpr auto ctl_turbo_inc = ctl_tab({0.0, 0.1, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6}, 0.9, 0.9);

}  // namespace parvaz
