#include <algorithm>

#include "core/name_rules.hpp"
#include "core/text/strings.hpp"
#include "server/actions/actions.hpp"

namespace parvaz {
namespace {

// What a name is given at registration, and what no other account may take: "خلبان" and a number.
constexpr std::u32string_view default_name_word = U"\u062E\u0644\u0628\u0627\u0646 ";
constexpr int first_pilot_number = 100;

// Letters that pass for one another, each folded to the first of its row.
constexpr std::pair<char32_t, char32_t> look_alikes[] = {
    {U'\u0643', U'\u06A9'},  // Arabic kaf: Persian keheh
    {U'\u064A', U'\u06CC'},  // Arabic yeh: Persian yeh
    {U'\u0649', U'\u06CC'},  // alef maksura: Persian yeh
    {U'\u0622', U'\u0627'},  // alef with madda: alef
    {U'\u0623', U'\u0627'},  // alef with hamza above: alef
    {U'\u0625', U'\u0627'},  // alef with hamza below: alef
    {U'\u0624', U'\u0648'},  // waw with hamza: waw
    {U'\u0626', U'\u06CC'},  // yeh with hamza: Persian yeh
    {U'\u0629', U'\u0647'},  // teh marbuta: heh
    {U'I', U'l'},            // a capital i beside a small L
    {U'1', U'l'},           {U'0', U'o'},
};

void check_name(const std::string& name) {
  const std::u32string letters = code_points(name);
  if (std::ssize(letters) < name_min_len) throw Refusal{"too_short"};
  if (std::ssize(letters) > name_max_len) throw Refusal{"too_long"};
  if (!std::all_of(letters.begin(), letters.end(), name_char_ok) || utf8(letters) != name)
    throw Refusal{"bad_chars"};
  // Stray spaces would let one name pass for another.
  if (name.starts_with(' ') || name.ends_with(' ') || name.find("  ") != name.npos)
    throw Refusal{"invalid_name"};
}

// "خلبان 183", with Latin or Persian digits: the default name of an account, which may be yet to come.
bool is_default_name(std::u32string_view key) {
  if (!key.starts_with(default_name_word) || key.size() == default_name_word.size()) return false;
  return std::ranges::all_of(key.substr(default_name_word.size()),
                             [](char32_t c) { return (c >= U'0' && c <= U'9') || c == U'o' || c == U'l'; });
}

// The server's own players, of the duels and of the bases, keep their names.
bool is_bots_name(ServerCall& call, const std::string& key) {
  for (const Sql sql : {Sql{"SELECT name FROM bots"}, Sql{"SELECT name FROM base_bots"}}) {
    for (SqlRows row = call.db.query(sql); row.next();) {
      if (name_key(row.text(0)) == key) return true;
    }
  }
  return false;
}

}  // namespace

std::string name_key(std::string_view name) {
  std::u32string letters = code_points(name);
  for (char32_t& letter : letters) {
    if (letter >= 0x06F0 && letter <= 0x06F9) letter = U'0' + (letter - 0x06F0);  // Persian digits
    for (const auto& [alike, folded] : look_alikes) {
      if (letter == alike) letter = folded;
    }
    if (letter >= U'A' && letter <= U'Z') letter += U'a' - U'A';
  }
  return utf8(letters);
}

nlohmann::json serve_rename(ServerCall& call) {
  const std::string& name = call.form.text("name");
  check_name(name);
  const std::string key = name_key(name);
  const bool own_default = name == default_name(call.account);
  if ((is_default_name(code_points(key)) && !own_default) || is_bots_name(call, key) ||
      call.db.number(
          "SELECT 1 FROM accounts WHERE (name_key = ? OR (name_key = '' AND name = ?)) AND id != ?", key,
          name, call.account)) {
    throw Refusal{"name_taken"};
  }
  call.db.run("UPDATE accounts SET name = ? WHERE id = ?", name, call.account);
  call.db.run("UPDATE accounts SET name_key = ? WHERE id = ?", key, call.account);
  return success({{"name", name}});
}

std::string default_name(std::int64_t account) {
  return utf8(default_name_word) + std::to_string(first_pilot_number + account);
}

void fill_name_keys(Database& db) {
  SqlTransaction transaction(db);
  for (SqlRows row = db.query("SELECT id, name FROM accounts WHERE name_key = '' AND name != ''");
       row.next();)
    db.run("UPDATE accounts SET name_key = ? WHERE id = ?", name_key(row.text(1)), row.number(0));
  transaction.commit();
}

}  // namespace parvaz
