/*
 * Performs HTTP requests with libcurl, either on one worker thread for all transfers of a
 * `CurlHttp` or blocking in the caller. Callers leave orders in lists under a mutex and wake the
 * thread, which moves them to a list of its own, lets libcurl advance them and puts the answers
 * where `collect` takes them. Both ways set requests up through `Transfer`.
 */
#include "engine/net/curl_http.hpp"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <list>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/log.hpp"

namespace parvaz {
namespace {

constexpr long max_redirects = 5;
constexpr int longest_nap_ms = 1000;

// Holds libcurl's process-wide set-up, which is counted and safe on any thread.
struct CurlLibrary {
  CurlLibrary() { curl_global_init(CURL_GLOBAL_DEFAULT); }
  ~CurlLibrary() { curl_global_cleanup(); }
};

// One request, set up for libcurl, and the body that it has received so far.
class Transfer {
 public:
  Transfer(RequestId request_id, HttpQuery request, HttpLimits limits)
      : id(request_id), query(std::move(request)), max_body_bytes(limits.max_body_bytes) {
    curl_easy_setopt(handle, CURLOPT_URL, query.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps libcurl from using signals for its time-outs, which would not suit a process with
    // several threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, long{limits.timeout_ms});
    curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Transfer::receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    if (is_loopback_address(query.url)) curl_easy_setopt(handle, CURLOPT_PROXY, "");
    for (const auto& [name, value] : query.headers) {
      header_lines = curl_slist_append(header_lines, fmt::format("{}: {}", name, value).c_str());
    }
    if (header_lines) curl_easy_setopt(handle, CURLOPT_HTTPHEADER, header_lines);
    if (query.form_body) {
      // By its size: a posted file may hold zero bytes.
      curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(query.form_body->size()));
      // libcurl keeps this pointer without copying the bytes, so `query` must stay unchanged until
      // the handle is gone.
      curl_easy_setopt(handle, CURLOPT_POSTFIELDS, query.form_body->data());
    } else {
      // Only requests without a body get here; a redirect answer to a POST is handed back with its
      // 3xx status.
      curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
      curl_easy_setopt(handle, CURLOPT_MAXREDIRS, max_redirects);
      curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR,
                       query.url.starts_with("http:") ? "http,https" : "https");
    }
  }
  ~Transfer() {
    // The handle still refers to the header list, so the list is freed second.
    curl_easy_cleanup(handle);
    curl_slist_free_all(header_lines);
  }
  // libcurl holds `this` for `receive`, so a transfer must stay at one address; that is why they
  // live in `std::list`.
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  // Call it once, as it moves the body out. An HTTP error such as 404 still counts as arrived;
  // only a libcurl failure gives the empty answer.
  HttpAnswer finish(CURLcode result) {
    if (result != CURLE_OK) {
      // Never the address: its query may hold an id or a code.
      log_warning("[http] request failed: {}",
                  result == CURLE_WRITE_ERROR ? "the answer is too large" : curl_easy_strerror(result));
      return {};
    }
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    return {.arrived = true, .status = static_cast<int>(status), .body = std::move(body)};
  }

  const RequestId id;
  const HttpQuery query;
  CURL* const handle = curl_easy_init();
  curl_slist* header_lines = nullptr;

 private:
  // Returning less than `count` makes libcurl stop with `CURLE_WRITE_ERROR`, which `finish`
  // reports as too large. A body of exactly `max_body_bytes` still passes.
  static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    if (transfer.body.size() + count > transfer.max_body_bytes) return 0;
    transfer.body.append(bytes, count);
    return count;
  }

  std::size_t max_body_bytes;
  std::string body;
};

}  // namespace

// The thread that drives all transfers.
class CurlHttp::Worker {
 public:
  explicit Worker(HttpLimits transfer_limits) : limits(transfer_limits), thread([this] { run(); }) {}

  // Only after the join may `running` be touched from here. Its handles leave `multi` before
  // either side is cleaned up; unfinished requests are dropped without an answer.
  ~Worker() {
    tell([this] { stopping = true; });
    thread.join();
    for (const Transfer& transfer : running) curl_multi_remove_handle(multi, transfer.handle);
    curl_multi_cleanup(multi);
  }

  void start(RequestId id, HttpQuery query) {
    tell([&] { to_start.emplace_back(id, std::move(query), limits); });
  }

  void abort(RequestId id) {
    tell([&] { to_abort.push_back(id); });
  }

  std::vector<Finished> collect() {
    const std::lock_guard lock(mutex);
    return std::exchange(finished, {});
  }

 private:
  // The wake-up also counts for a poll that has not begun yet, so an order given just after
  // `take_orders` does not wait out the nap of up to 1000 ms.
  template <class Change>
  void tell(Change change) {
    const std::lock_guard lock(mutex);
    change();
    curl_multi_wakeup(multi);
  }

  void run() {
    while (take_orders()) {
      int unfinished = 0;
      curl_multi_perform(multi, &unfinished);
      report_finished();
      curl_multi_poll(multi, nullptr, 0, longest_nap_ms, nullptr);
    }
  }

  // False when the thread is to end.
  bool take_orders() {
    const std::lock_guard lock(mutex);
    for (const Transfer& transfer : to_start) curl_multi_add_handle(multi, transfer.handle);
    // Splicing relinks the nodes without moving any `Transfer`, so the pointers given to libcurl
    // stay valid.
    running.splice(running.end(), to_start);
    // Aborts follow starts, so a request started and aborted between two rounds is found and
    // dropped. The id of a finished one is no longer there and is ignored.
    for (const RequestId id : std::exchange(to_abort, {})) drop(id);
    return !stopping;
  }

  void report_finished() {
    int queued = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi, &queued)) {
      Transfer& transfer = *std::ranges::find(running, message->easy_handle, &Transfer::handle);
      // A download's file is written here, on the worker thread and without the lock, so neither
      // the frame nor `collect` waits for the disk.
      Finished done{transfer.id, store_download(transfer.query, transfer.finish(message->data.result))};
      // Ends the life of `transfer` and `message`; from here on only `done` may be used.
      drop(done.id);
      const std::lock_guard lock(mutex);
      finished.push_back(std::move(done));
    }
  }

  void drop(RequestId id) {
    const auto found = std::ranges::find(running, id, &Transfer::id);
    if (found == running.end()) return;
    curl_multi_remove_handle(multi, found->handle);
    running.erase(found);
  }

  // Declared first, so that it is destroyed last, after every handle.
  const CurlLibrary library;
  const HttpLimits limits;
  CURLM* const multi = curl_multi_init();
  std::list<Transfer> running;  // the thread's own

  std::mutex mutex;  // guards the next four
  std::list<Transfer> to_start;
  std::vector<RequestId> to_abort;
  std::vector<Finished> finished;
  bool stopping = false;

  // Declared last, since `run` starts at once and uses the members above.
  std::thread thread;
};

CurlHttp::CurlHttp(HttpLimits limits) : worker(std::make_unique<Worker>(limits)) {}

CurlHttp::~CurlHttp() = default;

void CurlHttp::start(RequestId id, HttpQuery query) {
  worker->start(id, std::move(query));
}

void CurlHttp::abort(RequestId id) {
  worker->abort(id);
}

std::vector<Http::Finished> CurlHttp::collect() {
  return worker->collect();
}

HttpAnswer fetch_blocking(const HttpQuery& query) {
  // Must outlive `transfer`, so it comes first.
  const CurlLibrary library;
  Transfer transfer(0, query, {});
  return transfer.finish(curl_easy_perform(transfer.handle));
}

}  // namespace parvaz
