#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/url.hpp"

namespace parvaz {

using RequestId = std::uint64_t;

struct HttpQuery {
  std::string url;
  std::optional<std::string> form_body;  // makes it a POST; any bytes, a form unless `headers` say otherwise
  std::string download_path;             // when not empty, the body goes into this file
  // Sent as they are; a Content-Type here names the kind of the posted body.
  std::vector<std::pair<std::string, std::string>> headers;
};

struct HttpAnswer {
  // False for a transport failure: no connection, a bad certificate, the time-out, the size cap, or a
  // download that was refused or could not be stored.
  bool arrived = false;
  int status = 0;  // HTTP status code
  std::string body;
};

using HttpCallback = std::function<void(const HttpAnswer&)>;

// The asker's hold on a request; keep it as a member beside what the callback touches. Once it is destroyed
// or overwritten the callback never runs, though the request still reaches the server.
class [[nodiscard]] HttpRequest {
 public:
  HttpRequest() = default;
  HttpRequest(HttpRequest&& other) noexcept = default;
  HttpRequest& operator=(HttpRequest&& other) noexcept;
  ~HttpRequest();

  // True from the asking until just before the callback runs.
  bool pending() const;
  // Drops the callback and breaks the transfer off.
  void cancel();
  // Lets go while keeping the callback, which must then touch only what lives as long as the game.
  void detach() { ticket.reset(); }

 private:
  friend class Http;
  struct Ticket;
  std::shared_ptr<Ticket> ticket;
};

// Asynchronous HTTP. Every request gets exactly one answer, from `poll` and never from the call that asks.
// Subclasses are the transports: `CurlHttp`, `SteppedHttp` and `OfflineHttp`.
class Http {
 public:
  virtual ~Http();

  HttpRequest get(std::string url, HttpCallback on_answer = {});
  HttpRequest post(std::string url, const FormFields& fields, HttpCallback on_answer = {});
  // Posts `body` as it is, of the kind that `content_type` names.
  HttpRequest post_body(std::string url, std::string body, std::string content_type,
                        HttpCallback on_answer = {});
  // The file appears only when the whole body has come with a 2xx status.
  HttpRequest download(std::string url, std::string path, HttpCallback on_answer = {});
  HttpRequest send(HttpQuery query, HttpCallback on_answer = {});

  // Runs the callbacks of the answers that have come; called once, at the start of each frame.
  void poll();
  std::size_t open_requests() const { return open.size(); }

 protected:
  struct Finished {
    RequestId id;
    HttpAnswer answer;
  };

  virtual void start(RequestId id, HttpQuery query) = 0;
  virtual void abort(RequestId) {}
  virtual std::vector<Finished> collect() = 0;

  // For a download, moves the body of `answer` into its file; other answers pass unchanged.
  static HttpAnswer store_download(const HttpQuery& query, HttpAnswer answer);

 private:
  std::vector<std::shared_ptr<HttpRequest::Ticket>> open;
  RequestId last_id = 0;
};

// A transport that repeats exactly: `responder` is asked at once, and its answer is delivered by the
// `delay_frames`th poll after the request. Give it `fetch_blocking` to reach a real server, or a lambda to
// play one in a test.
class SteppedHttp : public Http {
 public:
  using Responder = std::function<HttpAnswer(const HttpQuery&)>;

  SteppedHttp(Responder answer_source, int delay_frames);

 private:
  struct Delayed {
    std::int64_t due_poll;
    Finished finished;
  };

  void start(RequestId id, HttpQuery query) override;
  std::vector<Finished> collect() override;

  Responder responder;
  int delay;
  std::int64_t polls = 0;
  std::vector<Delayed> delayed;
};

// No network: every request fails in the next frame.
class OfflineHttp final : public SteppedHttp {
 public:
  OfflineHttp();
};

}  // namespace parvaz
