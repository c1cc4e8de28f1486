#include "engine/net/multipart.hpp"

#include <fmt/core.h>

#include "engine/storage/digest.hpp"
#include "engine/storage/files.hpp"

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
    body += opening;
  }
  body += fmt::format("Content-Disposition: form-data; name=\"UploadFile\"; filename=\"{}\"{}{}",
                      header_safe(file_name), crlf, crlf);
  body += file_bytes;
  body += fmt::format("{}--{}--{}", crlf, boundary, crlf);
  return {.headers = {{"Content-Type", fmt::format("multipart/form-data; boundary={}", boundary)},
                      {"User-Agent", "GenericHTTP"},
                      {"Content-Length", std::to_string(body.size())}},
          .body = std::move(body)};
}

std::optional<HttpRequest> multipart_send(Http& http, std::string_view address, const std::string& path,
                                          std::string_view now_text,
                                          const std::vector<std::pair<std::string, std::string>>& fields,
                                          HttpCallback on_answer) {
  const std::optional<std::string> bytes = read_file(path);
  if (!bytes) return std::nullopt;
  const std::string name = path.substr(path.find_last_of('/') + 1);
  MultipartUpload upload = multipart_upload(multipart_boundary(now_text), name, *bytes, fields);
  return http.send({.url = fmt::format("http://{}", address),
                    .form_body = std::move(upload.body),
                    .headers = std::move(upload.headers)},
                   std::move(on_answer));
}

}  // namespace parvaz
