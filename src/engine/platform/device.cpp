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

namespace parvaz {
namespace {

constexpr std::size_t id_bytes = 16;
constexpr std::size_t longest_id = 64;

bool is_usable_id(std::string_view id) {
  return !id.empty() && id.size() <= longest_id &&
         std::ranges::all_of(id, [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
}

std::string stored_or_new_id(const std::string& path) {
  std::string id = read_file(path).value_or("");
  if (id.ends_with('\n')) id.pop_back();
  if (is_usable_id(id)) return id;
  id = random_hex(id_bytes);
  if (!replace_file(path, id + '\n')) log_warning("[device] could not write {}", path);
  return id;
}

bool launch_browser(std::string address) {
  std::string opener = "xdg-open";
  const std::array<char*, 3> arguments{opener.data(), address.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
    log_warning("[device] could not start {}", opener);
    return false;
  }
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();  // it may live as long as the browser
  return true;
}

bool some_network_is_up() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return true;  // unknown: let the request find out
  bool found = false;
  for (const ifaddrs* entry = interfaces; entry && !found; entry = entry->ifa_next) {
    const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
    found = (family == AF_INET || family == AF_INET6) && (entry->ifa_flags & IFF_RUNNING) &&
            !(entry->ifa_flags & IFF_LOOPBACK);
  }
  freeifaddrs(interfaces);
  return found;
}

}  // namespace

Device::Device(std::string data_directory, DeviceOptions device_options)
    : directory(std::move(data_directory)),
      options(device_options),
      device_id(stored_or_new_id(directory + "/device_id")) {}

bool Device::open_address(std::string_view address) {
  if (!is_web_address(address)) {
    log_warning("[device] refused to open an address that is not http or https");
    return false;
  }
  opened.emplace_back(address);
  return options.headless || launch_browser(opened.back());
}

bool Device::online() const {
  return options.online ? *options.online : some_network_is_up();
}

}  // namespace parvaz
