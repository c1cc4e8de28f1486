/*
 * Keeps the device's id, opens web addresses and reports whether a network is up. The constructor
 * settles the id: it tries the bare file first, then the sealed record, then makes a random one,
 * and writes the result back. The headless option keeps the browser from starting, and a fixed
 * online answer replaces the look at the system's interfaces.
 */
#include "engine/platform/device.hpp"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <thread>

#include "engine/log.hpp"
#include "engine/net/url.hpp"
#include "engine/storage/digest.hpp"
#include "engine/storage/files.hpp"
#include "engine/storage/save_store.hpp"

namespace parvaz {
namespace {

constexpr std::size_t id_bytes = 16;
constexpr std::size_t longest_id = 64;

bool is_usable_id(std::string_view id) {
  // The bytes are taken as unsigned because std::isalnum is undefined for negative values.
  return !id.empty() && id.size() <= longest_id &&
         std::ranges::all_of(id, [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
}

// A file from before the id was sealed holds the bare id and a line break.
std::optional<std::string> unsealed_id(const SaveStore& saves) {
  std::string id = read_file(saves.path_of(device_id_file)).value_or("");
  if (id.ends_with('\n')) id.pop_back();
  return is_usable_id(id) ? std::optional(id) : std::nullopt;
}

std::string stored_or_new_id(SaveStore& saves) {
  std::optional<std::string> id = unsealed_id(saves);
  if (!id) {
    const std::optional<SaveRecord> stored = saves.read(device_id_file);
    if (stored && is_usable_id(stored->text("id"))) id = stored->text("id");
  }
  if (!id) {
    // A first start has no file yet, so it gets its id without a warning.
    if (saves.exists(device_id_file))
      log_warning("[device] no version of the device's id reads; making a new one");
    id = random_hex(id_bytes);
  }
  // At every start, so that its last good version lies beside it.
  saves.write(device_id_file, SaveRecord().set("id", *id));
  return *id;
}

bool launch_browser(std::string address) {
  std::string opener = "xdg-open";
  // posix_spawnp wants writable strings and a null pointer at the end, hence the local copies of
  // both texts.
  const std::array<char*, 3> arguments{opener.data(), address.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
    log_warning("[device] could not start {}", opener);
    return false;
  }
  // Waiting for the child keeps it from staying a zombie, and the thread of its own keeps the game
  // from waiting with it.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();  // it may live as long as the browser
  return true;
}

bool some_network_is_up() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return true;  // unknown: let the request find out
  bool found = false;
  for (const ifaddrs* entry = interfaces; entry && !found; entry = entry->ifa_next) {
    // An interface may have no address at all, so ifa_addr can be null.
    const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
    found = (family == AF_INET || family == AF_INET6) && (entry->ifa_flags & IFF_RUNNING) &&
            !(entry->ifa_flags & IFF_LOOPBACK);
  }
  freeifaddrs(interfaces);
  return found;
}

}  // namespace

Device::Device(SaveStore& saves, DeviceOptions device_options)
    : options(device_options), device_id(stored_or_new_id(saves)) {}

bool Device::open_address(std::string_view address) {
  if (!is_web_address(address)) {
    log_warning("[device] refused to open an address that is not http or https");
    return false;
  }
  // Recorded before the launch, so the list also holds an address whose browser did not start.
  opened.emplace_back(address);
  return options.headless || launch_browser(opened.back());
}

bool Device::online() const {
  return options.online ? *options.online : some_network_is_up();
}

}  // namespace parvaz
