#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace parvaz {

// Named values, in the order in which they are sent.
using FormFields = std::vector<std::pair<std::string, std::string>>;

// Keeps ASCII letters, digits and "-_.~"; a space becomes "+", and every other byte "%" and two capital
// hexadecimal digits.
std::string url_encode(std::string_view text);
// "a=1&b=2": a form body or a query string.
std::string form_encode(const FormFields& fields);

// True for an http or https address that names a host and holds no space or control character.
bool is_web_address(std::string_view address);
// True for a web address whose host is this machine.
bool is_loopback_address(std::string_view address);

}  // namespace parvaz
