// A file upload as a multipart/form-data body (RFC 7578), with text fields before the file.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace parvaz {

// 40 hexadecimal digits: the SHA-1 of the time, written as text.
std::string multipart_boundary(std::string_view now_text);

struct MultipartUpload {
  std::vector<std::pair<std::string, std::string>> headers;  // Content-Type, User-Agent, Content-Length
  std::string body;
};

// The file goes under the name "UploadFile". Field names and the file name may not hold a quote or a line
// break, which would end their header: such characters become '_'.
MultipartUpload multipart_upload(std::string_view boundary, std::string_view file_name,
                                 std::string_view file_bytes,
                                 const std::vector<std::pair<std::string, std::string>>& fields = {});

}  // namespace parvaz
