/*
 * Makes callers take turns at a slow hash. Under the mutex, hash drops times older than the
 * window, refuses the caller or puts it in line, and waits; the hashing itself runs with the mutex
 * released, counted by `running`.
 */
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
    Waiting me{address, earlier == recent.end() ? 0 : std::ssize(earlier->second)};
    if (me.earlier >= limits.per_address ||
        std::ranges::any_of(line, [&](const Waiting* other) { return other->address == address; })) {
      throw Refusal{"too_many_attempts"};
    }
    if (std::ssize(line) >= limits.waiting) {
      if (line.empty() || line.back()->earlier <= me.earlier) throw Refusal{"too_many_attempts"};
      // The entry lives on the stack of another waiting thread, which learns from this flag that
      // it is out of the line.
      line.back()->displaced = true;
      line.pop_back();
    }
    line.insert(std::ranges::find_if(line, [&](const Waiting* other) { return other->earlier > me.earlier; }),
                &me);
    // Counted on joining the line, so a pass that is displaced or times out still uses up the
    // address's share.
    recent[address].push_back(now);
    turn_changed.notify_all();
    constexpr auto longest_wait = std::chrono::minutes(1);
    const bool turn = turn_changed.wait_until(lock, std::min(deadline, now + longest_wait), [&] {
      return me.displaced || (running < limits.at_once && line.front() == &me);
    });
    // `me` is a local, so its pointer must leave the line before any return or throw.
    if (!me.displaced) line.remove(&me);
    turn_changed.notify_all();
    if (!turn || me.displaced) throw Refusal{"too_many_attempts"};
    ++running;
  }
  // Gives the place back even when pass_hash throws.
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
