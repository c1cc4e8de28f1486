// Who is asking: the signed envelope of a request, and the tokens that tie a device to an account.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace parvaz {

class RequestForm;
struct ServerCall;

// The name under which the asking device is stored: a hash, because its id alone gets an account back.
std::string device_of(const RequestForm& form);

// Refuses a request whose signature is wrong, or whose signed fields hold the separator of the signed text.
void check_signature(const RequestForm& form, std::string_view action, std::string_view signing_key);

// Refuses a request whose signature is wrong, whose time stamp is far off or whose nonce was seen before.
void check_envelope(ServerCall& call, std::string_view action, std::string_view signing_key);

// A new token for the calling device. The one it holds now stays valid until it first uses the new one,
// so an answer that gets lost locks nobody out.
std::string issue_token(ServerCall& call, std::int64_t account);

// The account that the request's token opens on this device; else refuses with "invalid_token".
std::int64_t account_of_token(ServerCall& call);

// The account that the calling device last used; 0 for a device never seen.
std::int64_t account_of_device(ServerCall& call);

}  // namespace parvaz
