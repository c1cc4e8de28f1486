#pragma once

#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/geometry.hpp"

namespace parvaz {

// The two ways in which a script stops early.
struct BadLine {
  std::string reason;
};
struct Failure {
  std::string reason;
};

// One line of a script, read word by word. Whatever is not as asked throws `BadLine`; `what` names it there.
class ScriptLine {
 public:
  explicit ScriptLine(std::string_view text);

  bool is_comment() const { return at_end() || unread.front() == '#'; }
  bool at_end() const { return unread.empty(); }

  std::string_view word(std::string_view what);
  std::string_view one_of(std::initializer_list<std::string_view> choices);
  std::string_view rest(std::string_view what);
  double number(std::string_view what);
  int whole(std::string_view what, int lowest = 0, int highest = std::numeric_limits<int>::max());
  Vec2 point();

  // The result of looking up the latest word.
  template <class T>
  T known(std::optional<T> found) const {
    if (!found) throw BadLine{"unknown name \"" + std::string{latest} + '"'};
    return *found;
  }

  // Nothing may follow.
  void finish() const;
  template <class T>
  T last(T value) const {
    finish();
    return value;
  }

 private:
  [[noreturn]] void reject(std::string_view what) const;

  std::string_view unread;
  std::string_view latest;
};

}  // namespace parvaz
