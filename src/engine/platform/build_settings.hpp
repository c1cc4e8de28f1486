#pragma once

#include <string_view>

namespace parvaz {

// What is supplied with the build; cmake/settings.cmake describes each value. An empty address is "not set".
struct BuildSettings {
  std::string_view version;
  std::string_view server_address;
  std::string_view signing_key;
  std::string_view save_key;
  std::string_view first_advert_key;
  std::string_view first_advert_zone;
  std::string_view second_advert_app;
  std::string_view second_advert_rewarded;
  std::string_view second_advert_interstitial;
  std::string_view store_address;
  std::string_view photo_page_address;
  std::string_view channel_address;
  std::string_view installed_assets;  // relative to the installed program's folder
};

const BuildSettings& build_settings();

}  // namespace parvaz
