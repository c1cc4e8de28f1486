#pragma once

namespace parvaz {

// The second base of what rides on another unit until that lets it go, as a drone on its truck does. While
// it rides, its carrier sets its position in every frame.
struct Carried {
  virtual ~Carried() = default;

  // `faal`: from now on it goes its own way.
  virtual void let_go() { released = true; }

  bool released = false;
};

}  // namespace parvaz
