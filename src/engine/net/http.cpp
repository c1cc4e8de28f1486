/*
 * Matches the answers of a transport to the callbacks of their askers by request id. The asker's
 * handle and the list of open requests share a ticket: dropping the handle clears the callback,
 * while cancelling marks the ticket for the next `poll` to remove and abort. The stepped
 * transport, also here, gets its answer inside `start` and holds it back for a number of polls.
 */
#include "engine/net/http.hpp"

#include <algorithm>
#include <utility>

#include "engine/log.hpp"
#include "engine/storage/files.hpp"

namespace parvaz {

// Shared by the asker and the transport, so that either may go first.
struct HttpRequest::Ticket {
  RequestId id = 0;
  HttpCallback on_answer;
  bool pending = true;
  bool cancelled = false;
};

HttpRequest& HttpRequest::operator=(HttpRequest&& other) noexcept {
  // After the swap `replaced` owns the old ticket, and its destructor silences the old callback.
  // Assigning a request to itself keeps its ticket.
  HttpRequest replaced(std::move(other));
  std::swap(ticket, replaced.ticket);
  return *this;
}

HttpRequest::~HttpRequest() {
  // A moved-from or detached request has no ticket, so its callback is left alone.
  if (ticket) ticket->on_answer = nullptr;
}

bool HttpRequest::pending() const {
  return ticket && ticket->pending;
}

void HttpRequest::cancel() {
  // Marked first, because the assignment below lets go of the ticket.
  if (ticket) ticket->cancelled = true;
  *this = {};
}

Http::~Http() = default;

HttpRequest Http::get(std::string url, HttpCallback on_answer) {
  return send({.url = std::move(url)}, std::move(on_answer));
}

HttpRequest Http::post(std::string url, const FormFields& fields, HttpCallback on_answer) {
  return send({.url = std::move(url), .form_body = form_encode(fields)}, std::move(on_answer));
}

HttpRequest Http::post_body(std::string url, std::string body, std::string content_type,
                            HttpCallback on_answer) {
  return send({.url = std::move(url),
               .form_body = std::move(body),
               .headers = {{"Content-Type", std::move(content_type)}}},
              std::move(on_answer));
}

HttpRequest Http::download(std::string url, std::string path, HttpCallback on_answer) {
  return send({.url = std::move(url), .download_path = std::move(path)}, std::move(on_answer));
}

HttpRequest Http::send(HttpQuery query, HttpCallback on_answer) {
  HttpRequest request;
  request.ticket =
      std::make_shared<HttpRequest::Ticket>(HttpRequest::Ticket{++last_id, std::move(on_answer)});
  open.push_back(request.ticket);
  start(last_id, std::move(query));
  return request;
}

void Http::poll() {
  // Cancelled tickets go before the answers are collected, so an answer that came in meanwhile
  // finds no ticket and is skipped.
  std::erase_if(open, [this](const auto& ticket) {
    if (ticket->cancelled) abort(ticket->id);
    return ticket->cancelled;
  });
  for (const Finished& finished : collect()) {
    // Looked up afresh for each answer, since a callback may send requests and so change `open`.
    const auto found = std::ranges::find(open, finished.id, [](const auto& ticket) { return ticket->id; });
    if (found == open.end()) continue;
    // Taken out first: the callback may ask again, or drop its own request.
    (*found)->pending = false;
    const HttpCallback on_answer = std::exchange((*found)->on_answer, nullptr);
    open.erase(found);
    if (on_answer) on_answer(finished.answer);
  }
}

HttpAnswer Http::store_download(const HttpQuery& query, HttpAnswer answer) {
  if (query.download_path.empty()) return answer;
  // Any 2xx will do: 206 / 100 is 2, while 404 / 100 is 4 and leaves the file untouched.
  const bool complete = answer.arrived && answer.status / 100 == 2;
  const bool stored = complete && replace_file(query.download_path, answer.body);
  if (complete && !stored) log_warning("[http] could not write {}", query.download_path);
  // The status survives a refusal: a 404 gives `arrived` false with status 404. The body is never
  // passed on.
  return {.arrived = stored, .status = answer.status};
}

SteppedHttp::SteppedHttp(Responder answer_source, int delay_frames)
    : responder(std::move(answer_source)), delay(delay_frames) {}

void SteppedHttp::start(RequestId id, HttpQuery query) {
  // With 7 polls done and a delay of 2, the answer is due at poll 9.
  delayed.push_back({polls + delay, {id, store_download(query, responder(query))}});
}

std::vector<Http::Finished> SteppedHttp::collect() {
  ++polls;
  std::vector<Finished> due;
  // The delay is the same for all, so the list is in order of due poll and the first one not due
  // ends the search.
  while (!delayed.empty() && delayed.front().due_poll <= polls) {
    due.push_back(std::move(delayed.front().finished));
    delayed.erase(delayed.begin());
  }
  return due;
}

OfflineHttp::OfflineHttp() : SteppedHttp([](const HttpQuery&) { return HttpAnswer{}; }, 1) {}

}  // namespace parvaz
