// Log lines go to standard error. Each begins with a bracketed tag and never holds a token, key or link code.
#pragma once

#include <fmt/core.h>

#include <string_view>

namespace parvaz {

enum class LogLevel { info, warning };

void write_log(LogLevel level, std::string_view format, fmt::format_args arguments);

template <class... Args>
void log_info(fmt::format_string<const Args&...> format, const Args&... arguments) {
  const fmt::string_view text = format;
  write_log(LogLevel::info, {text.data(), text.size()}, fmt::make_format_args(arguments...));
}

template <class... Args>
void log_warning(fmt::format_string<const Args&...> format, const Args&... arguments) {
  const fmt::string_view text = format;
  write_log(LogLevel::warning, {text.data(), text.size()}, fmt::make_format_args(arguments...));
}

}  // namespace parvaz
