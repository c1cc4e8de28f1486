// Authenticated encryption (AES-256-GCM) of save files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace parvaz {

// `key` is any text. `label` is not stored, but must be the same for the bytes to open: a file that was
// copied over another one does not read.
std::optional<std::string> seal(std::string_view key, std::string_view label, std::string_view plain);

// Nothing when the bytes were cut short or altered, or sealed under another key or label.
std::optional<std::string> unseal(std::string_view key, std::string_view label, std::string_view sealed);

}  // namespace parvaz
