# What is supplied with the build, for example: cmake --preset default -DPARVAZ_SERVER_ADDRESS=https://...
# The defaults give a complete game on one machine. The code reads them through `build_settings()`.

set(PARVAZ_SERVER_ADDRESS "" CACHE STRING "Scheme and host of the game server; empty: the game runs its own")
set(PARVAZ_SIGNING_KEY "" CACHE STRING "Key that signs requests; needed with PARVAZ_SERVER_ADDRESS")
set(PARVAZ_SAVE_KEY "parvaz-saves-1" CACHE STRING "Key that seals save files; a new one makes old saves unreadable")

set(PARVAZ_FIRST_ADVERT_KEY "local" CACHE STRING "First advertising network: application key")
set(PARVAZ_FIRST_ADVERT_ZONE "000000000000000000000001" CACHE STRING "First advertising network: zone id")
set(PARVAZ_SECOND_ADVERT_APP "00000000-0000-0000-0000-000000000001" CACHE STRING
    "Second advertising network: application id")
set(PARVAZ_SECOND_ADVERT_REWARDED "00000000-0000-0000-0000-000000000002" CACHE STRING
    "Second advertising network: placement of rewarded videos")
set(PARVAZ_SECOND_ADVERT_INTERSTITIAL "00000000-0000-0000-0000-000000000003" CACHE STRING
    "Second advertising network: placement of interstitials")

set(PARVAZ_STORE_ADDRESS "" CACHE STRING "The game's rating page in a store; empty: no button")
set(PARVAZ_PHOTO_PAGE_ADDRESS "" CACHE STRING "The maker's page on a photo-sharing network; empty: no button")
set(PARVAZ_CHANNEL_ADDRESS "" CACHE STRING "The maker's channel on a messenger; empty: no button")

if(NOT PARVAZ_SERVER_ADDRESS STREQUAL "")
  set(loopback "^http://(localhost|127\\.[0-9.]+|\\[::1\\])(:[0-9]+)?/?$")
  if(NOT PARVAZ_SERVER_ADDRESS MATCHES "^https://." AND NOT PARVAZ_SERVER_ADDRESS MATCHES "${loopback}")
    message(FATAL_ERROR "PARVAZ_SERVER_ADDRESS must be https unless it is this machine")
  endif()
  if(PARVAZ_SIGNING_KEY STREQUAL "")
    message(FATAL_ERROR "PARVAZ_SERVER_ADDRESS needs the server's PARVAZ_SIGNING_KEY")
  endif()
endif()

# An installed game finds its assets by the way from its own folder, so the whole tree can be moved.
file(RELATIVE_PATH assets_from_program "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_DATADIR}/parvaz")

set(build_settings_source "${PROJECT_BINARY_DIR}/generated/build_settings.cpp")
configure_file(src/engine/platform/build_settings.cpp.in "${build_settings_source}" @ONLY)
