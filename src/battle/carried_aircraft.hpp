#pragma once

namespace parvaz {

// The second base of an aircraft that rides on a vehicle until the vehicle lets it go. While it is carried
// the vehicle keeps it in place; once let go it flies by itself and outlives the vehicle. A vehicle that is
// destroyed with it still aboard destroys it too.
class CarriedAircraft {
 public:
  virtual bool carried() const = 0;
  // Does nothing once it flies.
  virtual void release() = 0;

 protected:
  ~CarriedAircraft() = default;
};

}  // namespace parvaz
