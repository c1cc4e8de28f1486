// How often one client may do what costs the server or try a guess: counted by the client's address, its
// device or its account, within a window of the server's clock. Kept in memory, so a restart forgets them.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>

namespace parvaz {

// One host as one text: an IPv4 address that comes mapped into IPv6 as itself, an IPv6 address in its
// shortest form.
std::string host_address(const std::string& address);

// The share of an address: IPv4 by its address, IPv6 by its /64, which one subscriber holds whole.
std::string address_group(const std::string& address);

// At most `most` events by one key within `window_seconds`.
class Quota {
 public:
  Quota(int most_events, std::int64_t window_seconds) : most(most_events), window(window_seconds) {}

  bool used_up(const std::string& key, std::int64_t now);
  void count(const std::string& key, std::int64_t now);

 private:
  void forget_before(std::int64_t now);

  const int most;
  const std::int64_t window;
  std::mutex mutex;  // guards all below
  std::map<std::string, std::deque<std::int64_t>> recent;
  std::size_t size_at_last_sweep = 0;
};

// The server's quotas, each key prefixed by what it counts.
struct RequestQuotas {
  // New accounts from one address: a family or a school registers at once, a script does not.
  Quota registrations{20, 3600};
  // Wrong gift codes, by the account, the device and the address alike.
  Quota wrong_gift_codes{10, 600};
};

}  // namespace parvaz
