/*
 * Encodes text for query strings and form bodies, and judges addresses by their text alone, with
 * no name lookup. Both address tests rest on the same cut of the address, which ends at the first
 * slash, question mark or hash.
 */
#include "engine/net/url.hpp"

#include <arpa/inet.h>
#include <fmt/core.h>

#include <algorithm>

namespace parvaz {
namespace {

bool is_unreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("-_.~").find(c) != std::string_view::npos;
}

// What stands between the scheme and the path; empty when the scheme is not http or https.
std::string_view authority_of(std::string_view address) {
  for (const std::string_view scheme : {"http://", "https://"}) {
    if (!address.starts_with(scheme)) continue;
    address.remove_prefix(scheme.size());
    return address.substr(0, address.find_first_of("/?#"));
  }
  return {};
}

}  // namespace

std::string url_encode(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    if (is_unreserved(c)) {
      encoded += c;
    } else if (c == ' ') {
      encoded += '+';
    } else {
      // The cast keeps bytes from 0x80 up from counting as negative: "é", the bytes C3 A9, becomes
      // "%C3%A9".
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return encoded;
}

std::string form_encode(const FormFields& fields) {
  std::string encoded;
  for (const auto& [name, value] : fields) {
    if (!encoded.empty()) encoded += '&';
    encoded += url_encode(name) + '=' + url_encode(value);
  }
  return encoded;
}

bool is_web_address(std::string_view address) {
  return !authority_of(address).empty() &&
         std::ranges::none_of(address, [](unsigned char c) { return c <= ' ' || c == 0x7F; });
}

bool is_loopback_address(std::string_view address) {
  const std::string_view authority = authority_of(address);
  // In "localhost@elsewhere" the host is what follows the @, so an authority with an @ is turned
  // down.
  if (!is_web_address(address) || authority.find('@') != std::string_view::npos) return false;
  if (authority == "[::1]" || authority.starts_with("[::1]:")) return true;
  const std::string host(authority.substr(0, authority.find(':')));
  in_addr parsed{};
  // The prefix alone would let a name such as "127.example" through; inet_pton takes only a full
  // dotted address.
  return host == "localhost" || (host.starts_with("127.") && inet_pton(AF_INET, host.c_str(), &parsed) == 1);
}

}  // namespace parvaz
