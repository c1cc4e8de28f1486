/*
 * Writes each line to standard error through a logger made for that call; warnings differ only by
 * their pattern.
 */
#include "engine/log.hpp"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace parvaz {

void write_log(LogLevel level, std::string_view format, fmt::format_args arguments) {
  spdlog::logger logger("parvaz", std::make_shared<spdlog::sinks::stderr_sink_mt>());
  logger.set_pattern(level == LogLevel::warning ? "%T warning: %v" : "%T %v");
  logger.info(fmt::vformat(format, arguments));
}

}  // namespace parvaz
