/*
 * Builds an upload in memory: an opening delimiter, each text field followed by a further
 * delimiter, then the file and the closing delimiter. The body is finished before the headers,
 * since Content-Length is its size in bytes.
 */
#include "engine/net/multipart.hpp"

#include <fmt/core.h>

#include "engine/storage/digest.hpp"

namespace parvaz {
namespace {

constexpr std::string_view crlf = "\r\n";

std::string header_safe(std::string_view text) {
  std::string safe{text};
  for (char& c : safe) {
    if (c == '"' || c == '\r' || c == '\n') c = '_';
  }
  return safe;
}

}  // namespace

std::string multipart_boundary(std::string_view now_text) {
  return sha1_hex(now_text);
}

MultipartUpload multipart_upload(std::string_view boundary, std::string_view file_name,
                                 std::string_view file_bytes,
                                 const std::vector<std::pair<std::string, std::string>>& fields) {
  const std::string opening = fmt::format("--{}{}", boundary, crlf);
  std::string body = opening;
  for (const auto& [name, value] : fields) {
    body += fmt::format("Content-Disposition: form-data; name=\"{}\"{}", header_safe(name), crlf);
    body += fmt::format("Content-Type: text/plain;charset=UTF-8{0}{0}", crlf);
    body += value;
    body += crlf;
    // Each field leaves the next part's delimiter behind it, so the file's header can follow
    // directly, with or without fields.
    body += opening;
  }
  body += fmt::format("Content-Disposition: form-data; name=\"UploadFile\"; filename=\"{}\"{}{}",
                      header_safe(file_name), crlf, crlf);
  body += file_bytes;
  body += fmt::format("{}--{}--{}", crlf, boundary, crlf);
  // The braces are evaluated in the order written, so body.size() is read before the body is moved
  // away.
  return {.headers = {{"Content-Type", fmt::format("multipart/form-data; boundary={}", boundary)},
                      {"User-Agent", "GenericHTTP"},
                      {"Content-Length", std::to_string(body.size())}},
          .body = std::move(body)};
}

}  // namespace parvaz
