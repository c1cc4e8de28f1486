#pragma once

#include <string>

#include "engine/platform/build_settings.hpp"

namespace parvaz {

// Shared state: the web addresses that the menus open. A button whose address is empty is not shown.
struct MakerLinks {
  std::string store{build_settings().store_address};
  std::string photo_page{build_settings().photo_page_address};
  std::string channel{build_settings().channel_address};
};

}  // namespace parvaz
