#include "server/pass_hashing.hpp"

#include "server/secrets.hpp"
#include "server/server_call.hpp"

namespace parvaz {

std::string PassHashing::hash(std::string_view pass, std::string_view salt, const std::string& address) {
  {
    const std::lock_guard lock(mutex);
    const Clock::time_point now = Clock::now();
    for (auto entry = recent.begin(); entry != recent.end();) {
      std::deque<Clock::time_point>& times = entry->second;
      while (!times.empty() && now - times.front() >= limits.window) times.pop_front();
      entry = times.empty() ? recent.erase(entry) : std::next(entry);
    }
    std::deque<Clock::time_point>& times = recent[address];
    if (running >= limits.at_once || std::ssize(times) >= limits.per_address) {
      if (times.empty()) recent.erase(address);
      throw Refusal{"too_many_attempts"};
    }
    times.push_back(now);
    ++running;
  }
  struct Finished {
    PassHashing& hashing;
    ~Finished() {
      const std::lock_guard lock(hashing.mutex);
      --hashing.running;
    }
  } finished{*this};
  return pass_hash(pass, salt);
}

}  // namespace parvaz
