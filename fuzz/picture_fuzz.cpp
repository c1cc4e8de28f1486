// Downloaded pictures, as the server or anyone between could craft them.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/gfx/picture_decoder.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  parvaz::decode_picture({reinterpret_cast<const char*>(data), size});
  return 0;
}
