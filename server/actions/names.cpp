#include <algorithm>

#include "core/name_rules.hpp"
#include "core/text/strings.hpp"
#include "server/actions/actions.hpp"

namespace parvaz {
namespace {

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

}  // namespace

nlohmann::json serve_rename(ServerCall& call) {
  const std::string& name = call.form.text("name");
  check_name(name);
  if (call.db.number("SELECT 1 FROM accounts WHERE name = ? AND id != ?", name, call.account)) {
    throw Refusal{"name_taken"};
  }
  call.db.run("UPDATE accounts SET name = ? WHERE id = ?", name, call.account);
  return success({{"name", name}});
}

}  // namespace parvaz
