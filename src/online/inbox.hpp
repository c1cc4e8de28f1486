// The inbox of messages from the game's makers. The main menu's radio-operator button keeps it up to date
// and opens the messages screen, which shows what it holds.
#pragma once

#include <string>
#include <vector>

#include "core/text/label.hpp"
#include "engine/net/http.hpp"

namespace parvaz {

class Game;

struct InboxMessage {
  int id = 0;
  Label title;  // shaped, "#" a line break
  Label body;
  Label created_at;
  bool is_read = false;
  bool is_private = false;  // `msg_type` "private"
};

// Shared state.
struct Inbox {
  int unread_count = 0;
  std::vector<InboxMessage> messages;  // in the server's order
  double check_time = 0;               // seconds since the last unread-count request
  HttpRequest unread_request, list_request, read_request;
};

// Asks for the number of unread messages.
void inbox_ask_unread(Game& game);
// Once a frame while the button is there: asks again every 30 seconds of real time.
void inbox_poll(Game& game, double elapsed_seconds);
// Asks for the list and marks every message read on the server: the inbox is being opened.
void inbox_open(Game& game);

}  // namespace parvaz
