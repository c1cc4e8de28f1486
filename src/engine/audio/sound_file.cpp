/*
 * Finds how long an Ogg Vorbis file plays without decoding it, and decodes such files through
 * stb_vorbis. The length needs only a read at each end of the file: the sample rate comes from the
 * first, the final position from the second. A decoder whose file did not open holds a null
 * handle, and its calls then do nothing or return 0.
 */
#include "engine/audio/sound_file.hpp"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <algorithm>
#include <fstream>
#include <string_view>

namespace parvaz {
namespace {

// Offsets and sizes in bytes, from the Ogg and Vorbis formats.
constexpr std::string_view page_mark{"OggS\0", 5};
constexpr std::size_t page_position_at = 6;
// 27 header bytes, 255 segment sizes and 255 segments of 255 bytes: 27 + 255 + 65025. A tail this
// long reaches back to the start of the last page.
constexpr std::streamoff largest_page = 65307;
constexpr std::string_view first_header_mark = "\1vorbis";
constexpr std::size_t header_rate_at = 12;
constexpr std::streamoff first_page_size = 58;

std::string read_range(std::ifstream& file, std::streamoff from, std::streamoff count) {
  std::string bytes(static_cast<std::size_t>(count), '\0');
  file.seekg(from).read(bytes.data(), count);
  return bytes;
}

// The little-endian number that lies `offset` bytes after `mark`; 0 when it is not there.
std::uint64_t number_after(std::string_view bytes, std::size_t mark, std::size_t offset, std::size_t size) {
  if (mark == std::string_view::npos || mark + offset + size > bytes.size()) return 0;
  std::uint64_t number = 0;
  // From the highest byte down: 44 AC 00 00 gives 0xAC44, or 44100. Without the cast, a byte from
  // 0x80 up could be sign-extended over the others.
  for (std::size_t i = size; i-- > 0;)
    number = number << 8 | static_cast<unsigned char>(bytes[mark + offset + i]);
  return number;
}

}  // namespace

std::optional<double> sound_file_seconds(const std::string& path) {
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  const std::streamoff size = file.tellg();
  // Also catches a file that did not open, for which `tellg` gives -1.
  if (size < first_page_size) return std::nullopt;
  const std::string head = read_range(file, 0, first_page_size);
  const std::streamoff tail_size = std::min(size, largest_page);
  const std::string tail = read_range(file, size - tail_size, tail_size);

  const auto rate = number_after(head, head.find(first_header_mark), header_rate_at, 4);
  // The last page's position counts frames, whatever the number of channels: 441000 at a rate of
  // 44100 is 10 seconds. A page on which no packet ends carries -1, which the signed type lets the
  // next check turn away.
  const auto frames =
      static_cast<std::int64_t>(number_after(tail, tail.rfind(page_mark), page_position_at, 8));
  if (rate == 0 || frames <= 0) return std::nullopt;
  return static_cast<double>(frames) / static_cast<double>(rate);
}

SoundDecoder::SoundDecoder(const std::string& path)
    : vorbis(stb_vorbis_open_filename(path.c_str(), nullptr, nullptr), stb_vorbis_close) {
  if (!vorbis) return;
  const stb_vorbis_info info = stb_vorbis_get_info(vorbis.get());
  channel_count = std::min(info.channels, 2);
  frames_per_second = static_cast<int>(info.sample_rate);
}

std::size_t SoundDecoder::total_samples() const {
  if (!vorbis) return 0;
  return std::size_t{stb_vorbis_stream_length_in_samples(vorbis.get())} *
         static_cast<std::size_t>(channel_count);
}

void SoundDecoder::seek(double seconds) {
  if (!vorbis) return;
  if (seconds <= 0) {
    stb_vorbis_seek_start(vorbis.get());
  } else {
    stb_vorbis_seek(vorbis.get(), static_cast<unsigned>(seconds * frames_per_second));
  }
}

std::size_t SoundDecoder::read(std::span<std::int16_t> samples) {
  if (!vorbis) return 0;
  // The room is given in single samples, but the result counts frames: 100 stereo frames are 200
  // samples.
  const int frames = stb_vorbis_get_samples_short_interleaved(vorbis.get(), channel_count, samples.data(),
                                                              static_cast<int>(samples.size()));
  return static_cast<std::size_t>(frames * channel_count);
}

}  // namespace parvaz
