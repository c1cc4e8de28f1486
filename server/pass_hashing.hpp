// Hashing recovery passes is slow on purpose, so it runs outside the server's lock and is rationed.
#pragma once

#include <chrono>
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

class PassHashing {
 public:
  explicit PassHashing(HashingLimits hashing_limits = {}) : limits(hashing_limits) {}

  // Refuses with "too_many_attempts" when as many hashes run already, or the address has had its share.
  std::string hash(std::string_view pass, std::string_view salt, const std::string& address);

 private:
  using Clock = std::chrono::steady_clock;

  const HashingLimits limits;
  std::mutex mutex;  // guards all below
  int running = 0;
  std::map<std::string, std::deque<Clock::time_point>, std::less<>> recent;  // by address
};

}  // namespace parvaz
