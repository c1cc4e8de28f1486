/*
 * Keeps the unread count and the message list in step with the server through three separate
 * requests. Polling refreshes the count, and opening the inbox fetches the list while telling the
 * server that everything has been read. The answers write into the shared `Inbox`, and a failed or
 * malformed one leaves it as it was.
 */
#include "online/inbox.hpp"

#include <nlohmann/json.hpp>

#include "engine/game.hpp"
#include "engine/platform/device.hpp"
#include "online/api_client.hpp"

namespace parvaz {
namespace {

constexpr double poll_seconds = 30;
constexpr int longest_list = 200;

// The older endpoints answer {"status": 1, ...}; anything else changes nothing.
bool well_formed(const ApiAnswer& answer) {
  // A missing or mistyped status reads as nothing, which does not equal 1.
  return answer.arrived && answer.body.is_record() && answer["status"].whole() == 1;
}

// Missing members do not reject a message: it gets id 0 or empty labels, and counts as unread and
// not private.
InboxMessage read_message(JsonView record) {
  return {.id = record["id"].whole().value_or(0),
          .title = Label{record["title"].text().value_or("")},
          .body = Label{record["body"].text().value_or("")},
          .created_at = Label::single_line(record["created_at"].text().value_or("")),
          .is_read = record["is_read"].whole() == 1,
          .is_private = record["msg_type"].text() == "private"};
}

FormFields device_query(Game& game) {
  return {{"device_id", game.device.id()}};
}

}  // namespace

void inbox_ask_unread(Game& game) {
  Inbox& inbox = game.state<Inbox>();
  inbox.unread_request = send_unsigned_request(
      game, "get_unread_count.php", device_query(game), [&inbox](const ApiAnswer& answer) {
        if (!well_formed(answer)) return;
        // An unreadable count keeps the old one instead of showing 0.
        if (const auto count = answer["unread_count"].whole(-largest_number)) inbox.unread_count = *count;
      });
}

void inbox_poll(Game& game, double elapsed_seconds) {
  Inbox& inbox = game.state<Inbox>();
  inbox.check_time += elapsed_seconds;
  if (inbox.check_time < poll_seconds) return;
  // Reset before asking, so a failed request waits the full 30 seconds as well. The surplus is
  // dropped: 30.4 becomes 0, not 0.4.
  inbox.check_time = 0;
  inbox_ask_unread(game);
}

void inbox_open(Game& game) {
  Inbox& inbox = game.state<Inbox>();
  inbox.list_request =
      send_unsigned_request(game, "get_messages.php", device_query(game), [&inbox](const ApiAnswer& answer) {
        if (!well_formed(answer)) return;
        // Cleared only now, so the old list stays on screen until a good answer is there.
        inbox.messages.clear();
        for (const JsonView record : answer["messages"].items()) {
          // Records that are not objects take no place in the 200; whatever follows the 200th
          // message is skipped.
          if (!record.is_record() || inbox.messages.size() >= longest_list) continue;
          inbox.messages.push_back(read_message(record));
        }
      });
  inbox.read_request = game.http.post(older_endpoint_address(game, "mark_as_read.php"), device_query(game),
                                      [&inbox](const HttpAnswer& got) {
                                        // This answer arrives raw and is parsed here. The value
                                        // needs a name because the view below points into it. No
                                        // arrival parses as an empty text and fails the status
                                        // test.
                                        const nlohmann::json body = parse_json(got.arrived ? got.body : "");
                                        if (JsonView{body}["status"].whole() != 1) return;
                                        inbox.unread_count = 0;
                                        for (InboxMessage& message : inbox.messages) message.is_read = true;
                                      });
}

}  // namespace parvaz
