#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>

namespace parvaz {

// A small seeded generator that gives the same numbers on every machine. Bounds may come in either order.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state(seed) {}

  std::uint64_t bits() {
    std::uint64_t z = state += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
  }

  // In [0, limit).
  double real(double limit = 1) { return static_cast<double>(bits() >> 11) * 0x1p-53 * limit; }
  double real(double from, double to) { return from + real(to - from); }

  // Both bounds included.
  int whole(int from, int to) {
    if (from > to) return whole(to, from);
    const auto span = static_cast<std::uint64_t>(std::int64_t{to} - from + 1);
    return static_cast<int>(from + static_cast<std::int64_t>(bits() % span));
  }

  bool chance(double probability) { return real() < probability; }

  template <class Range>
  const auto& pick(const Range& choices) {
    return choices[bits() % std::size(choices)];
  }
  template <class T>
  T pick(std::initializer_list<T> choices) {
    return choices.begin()[bits() % choices.size()];
  }

  // Changes with every number drawn.
  std::uint64_t position() const { return state; }

 private:
  std::uint64_t state;
};

}  // namespace parvaz
