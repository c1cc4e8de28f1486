// Hashing recovery passes is slow on purpose, so it runs outside the server's lock and is rationed.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <list>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace parvaz {

struct HashingLimits {
  int at_once = 2;
  int per_address = 10;  // within the window
  std::chrono::seconds window{60};
  int waiting = 8;  // passes in line, each of which holds one of the listener's workers
};

// An address has one pass in line at a time. The line is served by the fewest passes hashed within the
// window, then in its order, and it is kept short, so that waiting passes never hold all of the listener's
// workers: a pass that comes to a full line takes the place of the last one if it has had fewer, and is
// refused otherwise. So an owner's one attempt goes ahead of every address that hashes again and again.
class PassHashing {
 public:
  using Clock = std::chrono::steady_clock;

  explicit PassHashing(HashingLimits hashing_limits = {}) : limits(hashing_limits) {}

  // Refuses with "too_many_attempts" when the address has a pass in line already or has had its share, or
  // when its turn has not come by the deadline.
  std::string hash(std::string_view pass, std::string_view salt, const std::string& address,
                   Clock::time_point deadline = Clock::time_point::max());

 private:
  const HashingLimits limits;
  std::mutex mutex;  // guards all below
  std::condition_variable turn_changed;
  int running = 0;
  struct Waiting {
    std::string address;
    std::int64_t earlier = 0;  // passes hashed within the window before this one
    bool displaced = false;
  };
  std::list<Waiting*> line;
  std::map<std::string, std::deque<Clock::time_point>, std::less<>> recent;  // by address
};

}  // namespace parvaz
