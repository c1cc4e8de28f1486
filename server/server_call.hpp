// What an action is handed, and how it reads its input and words its answer.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "server/database.hpp"

namespace parvaz {

// Thrown to answer with an error and take back all that the request has done. An action that has
// something to keep in spite of an error returns `failure(...)` instead.
struct Refusal {
  std::string message;
};

nlohmann::json success(nlohmann::json members = nlohmann::json::object());
nlohmann::json failure(std::string_view message);

// The largest number that any field may carry.
inline constexpr std::int64_t largest_field_number = 2'000'000'000;

// The fields of a form body or a query. A field that is missing or malformed is refused as "bad_request".
class RequestForm {
 public:
  explicit RequestForm(std::string_view encoded);

  bool has(std::string_view name) const { return fields.contains(name); }
  const std::string& text(std::string_view name) const;
  std::int64_t number(std::string_view name, std::int64_t low = 0,
                      std::int64_t high = largest_field_number) const;
  // Fields that hold JSON text.
  nlohmann::json array(std::string_view name) const;
  nlohmann::json object(std::string_view name) const;

 private:
  std::map<std::string, std::string, std::less<>> fields;
};

// These refuse likewise. An identifier is 1 to 128 printable ASCII characters.
void require(bool well_formed);
std::int64_t decimal_number(std::string_view text, std::int64_t low, std::int64_t high);
const std::string& identifier(const std::string& text);
std::int64_t number_member(const nlohmann::json& record, const char* name, std::int64_t low = 0,
                           std::int64_t high = largest_field_number);
std::string identifier_member(const nlohmann::json& record, const char* name);

// A recovery pass hashed before the request's transaction began, which keeps the slow hashing from
// holding up every other request.
struct HashedPass {
  std::string salt;
  std::string hash;  // empty when the account has no pass
};

class BoardPlaces;
struct RequestQuotas;

// One request, inside its transaction.
struct ServerCall {
  Database& db;
  const RequestForm& form;
  std::int64_t now;          // UTC seconds
  std::string device;        // see `device_of`
  std::int64_t account = 0;  // whose token came with the request; 0 in actions that need none
  HashedPass pass;           // for the actions that take one
  std::string_view signing_key = {};
  std::string address = {};  // the client's share of the network (`address_group`); empty when unknown
  RequestQuotas* quotas = nullptr;
  BoardPlaces* boards = nullptr;
  // What is to be counted in memory once the transaction has been committed, and not before.
  std::vector<std::function<void()>> counted_after_commit = {};
};

}  // namespace parvaz
