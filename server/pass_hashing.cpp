#include "server/pass_hashing.hpp"

#include <algorithm>

#include "server/quotas.hpp"
#include "server/secrets.hpp"
#include "server/server_call.hpp"

namespace parvaz {

std::string PassHashing::hash(std::string_view pass, std::string_view salt, const std::string& client,
                              Clock::time_point deadline) {
  const std::string address = address_group(client);
  {
    std::unique_lock lock(mutex);
    const Clock::time_point now = Clock::now();
    for (auto entry = recent.begin(); entry != recent.end();) {
      std::deque<Clock::time_point>& times = entry->second;
      while (!times.empty() && now - times.front() >= limits.window) times.pop_front();
      entry = times.empty() ? recent.erase(entry) : std::next(entry);
    }
    const auto earlier = recent.find(address);
    if ((earlier != recent.end() && std::ssize(earlier->second) >= limits.per_address) ||
        std::ranges::find(line, address) != line.end()) {
      throw Refusal{"too_many_attempts"};
    }
    recent[address].push_back(now);
    line.push_back(address);
    constexpr auto longest_wait = std::chrono::minutes(1);
    const bool turn = turn_changed.wait_until(lock, std::min(deadline, now + longest_wait), [&] {
      return running < limits.at_once && line.front() == address;
    });
    line.erase(std::ranges::find(line, address));
    turn_changed.notify_all();
    if (!turn) throw Refusal{"too_many_attempts"};
    ++running;
  }
  struct Finished {
    PassHashing& hashing;
    ~Finished() {
      {
        const std::lock_guard lock(hashing.mutex);
        --hashing.running;
      }
      hashing.turn_changed.notify_all();
    }
  } finished{*this};
  return pass_hash(pass, salt);
}

}  // namespace parvaz
