// The inbox: messages that the operator posts to everyone or to one account, and what each account has read.
// The older endpoints know the device alone; a device that is not yet an account sees the messages to all.
#include <fmt/core.h>

#include <ctime>

#include "server/access.hpp"
#include "server/actions/actions.hpp"

namespace parvaz {
namespace {

using nlohmann::json;

constexpr std::int64_t tehran_offset = 3 * 3600 + 30 * 60;

std::string tehran_time(std::int64_t utc) {
  // The offset is added before gmtime_r splits the time, so the server's own time zone plays no
  // part: UTC second 0 becomes "1970/01/01 03:30".
  const std::time_t local = utc + tehran_offset;
  std::tm parts{};
  gmtime_r(&local, &parts);
  return fmt::format("{:04}/{:02}/{:02} {:02}:{:02}", parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                     parts.tm_hour, parts.tm_min);
}

// For account 0 the messages to all count as unread, since `mark_read` stores nothing for it.
// Unlike `message_list`, the count has no limit, so it can exceed the number of rows listed.
std::int64_t unread_count(ServerCall& call) {
  return call.db.number(
      "SELECT count(*) FROM messages AS m WHERE (m.account IS NULL OR m.account = ?)"
      " AND NOT EXISTS (SELECT 1 FROM message_reads WHERE message = m.id AND account = ?)",
      call.account, call.account);
}

// Newest first.
json message_list(ServerCall& call) {
  json list = json::array();
  SqlRows row = call.db.query(
      "SELECT m.id, m.title, m.body, m.created_at, m.account IS NOT NULL,"
      " EXISTS (SELECT 1 FROM message_reads WHERE message = m.id AND account = ?)"
      " FROM messages AS m WHERE m.account IS NULL OR m.account = ? ORDER BY m.id DESC LIMIT 100",
      call.account, call.account);
  while (row.next()) {
    list.push_back({{"id", row.number(0)},
                    {"title", row.text(1)},
                    {"body", row.text(2)},
                    {"created_at", tehran_time(row.number(3))},
                    {"is_read", call.account != 0 && row.number(5) != 0 ? 1 : 0},
                    {"msg_type", row.number(4) != 0 ? "private" : "public"}});
  }
  return list;
}

// An `only_message` of 0 marks everything the account can see, including messages beyond the 100
// that are listed.
void mark_read(ServerCall& call, std::int64_t only_message) {
  if (call.account == 0) return;
  // The rows come from `messages` under the same visibility rule as the list, so an unknown id or
  // another account's message adds nothing; OR IGNORE lets a message be marked again.
  call.db.run(
      "INSERT OR IGNORE INTO message_reads SELECT id, ? FROM messages"
      " WHERE (account IS NULL OR account = ?) AND (? = 0 OR id = ?)",
      call.account, call.account, only_message, only_message);
}

}  // namespace

// The device must be resolved first, because `unread_count` goes by `call.account`; the same order
// holds in the next two endpoints.
json serve_unread_count(ServerCall& call) {
  call.account = account_of_device(call);
  return {{"status", 1}, {"unread_count", unread_count(call)}};
}

json serve_messages(ServerCall& call) {
  call.account = account_of_device(call);
  return {{"status", 1}, {"messages", message_list(call)}};
}

json serve_mark_as_read(ServerCall& call) {
  call.account = account_of_device(call);
  mark_read(call, 0);
  return {{"status", 1}};
}

// Unlike the device endpoints above, this one and `serve_messages_read` use `call.account` as it
// already stands on entry.
json serve_messages_list(ServerCall& call) {
  return success({{"messages", message_list(call)}, {"unread", unread_count(call)}});
}

json serve_messages_read(ServerCall& call) {
  // When `all` is present, `id` is not read; 0 is the value that `mark_read` takes for every
  // message.
  mark_read(call, call.form.has("all") ? 0 : call.form.number("id", 1));
  return success();
}

}  // namespace parvaz
