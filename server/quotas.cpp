/*
 * Turns client addresses into keys for counting, and keeps the recent times of each key in a
 * sliding window. used_up asks without recording and count records without refusing, each locking
 * the mutex for itself.
 */
#include "server/quotas.hpp"

#include <arpa/inet.h>

#include <array>

namespace parvaz {

std::string host_address(const std::string& address) {
  std::array<unsigned char, 16> bytes{};
  if (address.find(':') == std::string::npos || inet_pton(AF_INET6, address.c_str(), bytes.data()) != 1) {
    return address;
  }
  constexpr std::array<unsigned char, 12> mapped_ipv4{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
  if (std::equal(mapped_ipv4.begin(), mapped_ipv4.end(), bytes.begin())) {
    return std::to_string(bytes[12]) + '.' + std::to_string(bytes[13]) + '.' + std::to_string(bytes[14]) +
           '.' + std::to_string(bytes[15]);
  }
  // Writing the address anew gives all its spellings one key: "0:0:0:0:0:0:0:1" becomes "::1".
  std::array<char, INET6_ADDRSTRLEN> text{};
  inet_ntop(AF_INET6, bytes.data(), text.data(), text.size());
  return text.data();
}

std::string address_group(const std::string& address) {
  const std::string host = host_address(address);
  std::array<unsigned char, 16> bytes{};
  if (inet_pton(AF_INET6, host.c_str(), bytes.data()) != 1) return host;
  // Keeps the first 64 bits, so 2001:db8:1:2:3::4 counts as "2001:db8:1:2::/64".
  std::fill(bytes.begin() + 8, bytes.end(), 0);
  std::array<char, INET6_ADDRSTRLEN> text{};
  inet_ntop(AF_INET6, bytes.data(), text.data(), text.size());
  return std::string(text.data()) + "/64";
}

bool Quota::used_up(const std::string& key, std::int64_t now) {
  const std::lock_guard lock(mutex);
  const auto entry = recent.find(key);
  if (entry == recent.end()) return false;
  std::deque<std::int64_t>& times = entry->second;
  while (!times.empty() && times.front() <= now - window) times.pop_front();
  return std::ssize(times) >= most;
}

void Quota::count(const std::string& key, std::int64_t now) {
  const std::lock_guard lock(mutex);
  recent[key].push_back(now);
  // Swept whenever it has doubled, so that the keys of a crowd that came and went are let go.
  if (recent.size() > 2 * size_at_last_sweep + 64) forget_before(now);
}

// Must be called with the mutex held, as count does; locking it here again would deadlock. A time
// exactly one window old is dropped, as in used_up.
void Quota::forget_before(std::int64_t now) {
  for (auto entry = recent.begin(); entry != recent.end();) {
    std::deque<std::int64_t>& times = entry->second;
    while (!times.empty() && times.front() <= now - window) times.pop_front();
    entry = times.empty() ? recent.erase(entry) : std::next(entry);
  }
  size_at_last_sweep = recent.size();
}

}  // namespace parvaz
