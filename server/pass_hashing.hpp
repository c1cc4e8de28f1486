// Hashing recovery passes is slow on purpose, so it runs outside the server's lock and is rationed.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace parvaz {

struct HashingLimits {
  int at_once = 2;
  int per_address = 10;  // within the window
  std::chrono::seconds window{60};
};

// An address has one pass in line at a time, and the line is served in its order: however many addresses
// hash, each one's next pass waits for at most one of every other's.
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
  std::deque<std::string> line;                                              // by address
  std::map<std::string, std::deque<Clock::time_point>, std::less<>> recent;  // by address
};

}  // namespace parvaz
