#pragma once

#include <cstddef>
#include <memory>

#include "engine/net/http.hpp"

namespace parvaz {

struct HttpLimits {
  int timeout_ms = 25'000;
  std::size_t max_body_bytes = std::size_t{8} << 20;
};

// The real transport: libcurl on a thread of its own, so that no frame waits for it. It speaks only http and
// https, verifies certificates, and follows redirects of a GET only, never from https to http.
class CurlHttp final : public Http {
 public:
  explicit CurlHttp(HttpLimits limits = {});
  ~CurlHttp() override;

 private:
  void start(RequestId id, HttpQuery query) override;
  void abort(RequestId id) override;
  std::vector<Finished> collect() override;

  class Worker;
  std::unique_ptr<Worker> worker;
};

// One request under the same rules, waited for; the body is returned even for a download.
// `SteppedHttp(fetch_blocking, frames)` talks to a real server in runs that repeat.
HttpAnswer fetch_blocking(const HttpQuery& query);

}  // namespace parvaz
