/*
 * Turns the bytes of a PNG or JPEG into an RGBA `Image`, or into nothing. `decode_picture` checks
 * the byte count and picks a decoder by the first bytes. Both decoders then go the same way: read
 * the header, hold its width and height against `fits`, and only then make the image and have the
 * rows written into it. Each way out after a successful start also has to release what the library
 * holds.
 */
#include "engine/gfx/picture_decoder.hpp"

// clang-format off
#include <cstdio>  // before jpeglib.h, which needs FILE
#include <csetjmp>
#include <jpeglib.h>
// clang-format on
#include <png.h>

#include "engine/storage/files.hpp"

namespace parvaz {
namespace {

// The sides are tested before they are multiplied, which keeps the product small. With the default
// limits 4096 by 1024 just passes, being exactly 2048 * 2048 pixels, and 4096 by 1025 does not.
bool fits(long width, long height, const PictureLimits& limits) {
  return width > 0 && height > 0 && width <= limits.longest_side && height <= limits.longest_side &&
         width * height <= limits.largest_area;
}

std::optional<Image> decode_png(std::string_view bytes, const PictureLimits& limits) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
  if (!fits(png.width, png.height, limits)) {
    png_image_free(&png);
    return std::nullopt;
  }
  // The header read filled in the file's own format. Replacing it makes libpng convert grey,
  // palette and 16-bit pictures to four bytes a pixel, which the stride below counts on.
  png.format = PNG_FORMAT_RGBA;
  Image image({static_cast<int>(png.width), static_cast<int>(png.height)});
  const int stride = image.width * Image::channels;
  if (!png_image_finish_read(&png, nullptr, image.bytes.data(), stride, nullptr)) {
    png_image_free(&png);
    return std::nullopt;
  }
  return image;
}

// `manager` has to stay the first member: the library knows only its address, and `leave_jpeg`
// casts that back to reach `escape`.
struct JpegErrors {
  jpeg_error_mgr manager;
  std::jmp_buf escape;
};

// libjpeg requires that this handler never returns; its standard one ends the whole process.
[[noreturn]] void leave_jpeg(j_common_ptr info) {
  std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->escape, 1);
}

// The library reports errors by a long jump; nothing with a destructor lives between here and there but
// `image`, which was made before it.
std::optional<Image> decode_jpeg(std::string_view bytes, const PictureLimits& limits) {
  jpeg_decompress_struct info{};
  JpegErrors errors{};
  Image image;
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = leave_jpeg;
  errors.manager.output_message = [](j_common_ptr) {};
  // Gives 0 when first passed and 1 after an error. It stands before `jpeg_create_decompress`,
  // since that call can fail too, and the zeroed `info` can be destroyed even then.
  if (setjmp(errors.escape)) {
    jpeg_destroy_decompress(&info);
    return std::nullopt;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || !fits(info.image_width, info.image_height, limits)) {
    jpeg_destroy_decompress(&info);
    return std::nullopt;
  }
  // Set after the header is read, because `jpeg_read_header` puts its own default here, and before
  // the start, which settles the output format.
  info.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&info);
  image = Image({static_cast<int>(info.output_width), static_cast<int>(info.output_height)});
  // `jpeg_read_scanlines` moves `output_scanline` on itself, so each pass writes the next row
  // straight into the image.
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = image.pixel(0, static_cast<int>(info.output_scanline));
    jpeg_read_scanlines(&info, &row, 1);
  }
  // The library fills in what a damaged or cut-short file lacks, with a warning.
  const bool whole = errors.manager.num_warnings == 0;
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return whole ? std::optional(std::move(image)) : std::nullopt;
}

}  // namespace

std::optional<Image> decode_picture(std::string_view bytes, const PictureLimits& limits) {
  if (bytes.size() > limits.largest_file) return std::nullopt;
  if (bytes.starts_with("\x89PNG\r\n\x1a\n")) return decode_png(bytes, limits);
  if (bytes.starts_with("\xFF\xD8\xFF")) return decode_jpeg(bytes, limits);
  return std::nullopt;
}

std::optional<Image> load_downloaded_picture(const std::string& file, const PictureLimits& limits) {
  const std::optional<std::string> bytes = read_file(file);
  return bytes ? decode_picture(*bytes, limits) : std::nullopt;
}

}  // namespace parvaz
