// parvaz-server: the game's server on its own, for several players behind a proxy that speaks TLS.
#include <arpa/inet.h>

#include <CLI/CLI.hpp>
#include <array>
#include <csignal>
#include <ctime>
#include <functional>

#include "engine/log.hpp"
#include "server/game_server.hpp"
#include "server/http_listener.hpp"
#include "server/operator.hpp"
#include "server/secrets.hpp"

namespace parvaz {
namespace {

// The two parts of --listen, taken apart by parse_address. Port 0 is allowed and leaves the choice
// of a free port to the listener.
struct ListenAddress {
  std::string host;
  int port = 0;
};

// "127.0.0.1:8080" or "[::1]:8080".
ListenAddress parse_address(const std::string& text) {
  // The last colon parts the host from the port, because an IPv6 host has colons of its own. A
  // text without a colon gets an empty port and is refused below.
  const std::size_t colon = text.rfind(':');
  const std::string port = colon == text.npos ? "" : text.substr(colon + 1);
  // The order matters: only one to five digits ever reach std::stoi, so it can neither throw nor
  // overflow. "99999" gets that far and fails the comparison with 65535.
  if (colon == 0 || port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != port.npos ||
      std::stoi(port) > 65535) {
    throw std::runtime_error("--listen takes HOST:PORT");
  }
  std::string host = text.substr(0, colon);
  // The brackets only keep the host's colons apart from the port's, so "[::1]:8080" gives the host
  // "::1" and the port 8080.
  if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
  return {host, std::stoi(port)};
}

// Runs until SIGINT or SIGTERM. The listener refers to the server, so it is declared after it and
// destroyed before it when this function returns.
void serve_until_signalled(const ListenAddress& address, const std::string& db_file,
                           const std::string& key_file, const ListenerLimits& limits) {
  // Blocked before any thread starts, so that they all leave these signals to the wait below.
  sigset_t stop_signals;
  sigemptyset(&stop_signals);
  sigaddset(&stop_signals, SIGINT);
  sigaddset(&stop_signals, SIGTERM);
  // Threads inherit the mask of the thread that starts them, and sigwait needs its signals
  // blocked. One that arrives during the start stays pending until the wait.
  pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

  GameServer server({.database_file = db_file, .signing_key = load_or_make_key(key_file)});
  const HttpListener listener(server, address.host, address.port, limits);
  // The port is asked of the listener, since with port 0 the one in the address is not the one in
  // use.
  log_info("[server] listening on {}:{}", address.host, listener.port());
  int received = 0;
  // Either signal ends the wait, and which one it was makes no difference. Returning normally lets
  // the destructors run, which the default action of these signals would not.
  sigwait(&stop_signals, &received);
}

// The operator's commands, each on the database named by its --db.
struct OperatorInput {
  // The options write into these fields by reference and the chosen command reads them later, so
  // the object must outlive both the parsing and the command. Commands may share a field, as grant
  // and ban share the account, because at most one command is taken per run.
  GiftCodeOrder gift;
  std::string title, body, picture, date, type, sfx, key, reason, account;
  std::optional<std::string> to;
  std::vector<std::string> bands;
  std::int64_t level = 0;
};

// The callbacks run while the command line is still being parsed, so they only store the work in
// `command`. main runs it afterwards inside its try block, where an exception becomes a logged
// line and exit status 1.
void add_operator_commands(CLI::App& options, std::string& db_file, bool& create, OperatorInput& input,
                           std::function<void()>& command) {
  const auto with_db = [&db_file, &create](CLI::App* sub) {
    sub->add_option("--db", db_file, "The SQLite database")->required();
    sub->add_flag("--create", create, "Make the database when there is none");
    return sub;
  };
  // Takes db_file and create by reference, because they are filled in only by the parsing. The
  // temporary GameServer is gone at its semicolon, before the command's own Database is opened.
  const auto database = [&db_file, &create] {
    check_database_exists(db_file, create);
    GameServer{{.database_file = db_file}};  // brings its tables up to date
    return Database(db_file, true);
  };

  CLI::App* code = with_db(options.add_subcommand("gift", "Create a gift code"));
  code->add_option("--code", input.gift.code, "The code that players type")->required();
  code->add_option("--coins", input.gift.coins, "What it pays each account")->required();
  code->add_option("--uses", input.gift.uses, "How many accounts may use it; no limit without");
  code->add_option("--account", input.gift.account, "The only account that may use it, by its code");
  code->add_option("--from", input.gift.from, "The first day, 2026-12-26");
  code->add_option("--until", input.gift.until, "The day on which it stops");
  // `database` is copied into the lambdas, since the local one ends with this function, while
  // `input` and `command` belong to main and can be held by reference.
  code->callback([&command, &input, database] {
    command = [&input, database] {
      Database db = database();
      create_gift_code(db, input.gift);
    };
  });

  CLI::App* message = with_db(options.add_subcommand("message", "Post a message"));
  message->add_option("--title", input.title)->required();
  message->add_option("--body", input.body, "'#' breaks a line")->required();
  message->add_option("--to", input.to, "The account, by its code; everyone without");
  message->callback([&command, &input, database] {
    command = [&input, database] {
      Database db = database();
      post_message(db, input.title, input.body, input.to, std::time(nullptr));
    };
  });

  CLI::App* advert = with_db(options.add_subcommand("advert", "Add a house advert"));
  advert->add_option("--picture", input.picture, "A JPEG or PNG file")->required();
  advert->callback([&command, &input, database] {
    command = [&input, database] {
      Database db = database();
      log_info("[server] house advert {}", add_house_advert(db, input.picture));
    };
  });

  CLI::App* weekly = with_db(options.add_subcommand("weekly", "Schedule the prizes of a week's challenge"));
  weekly->add_option("--week-of", input.date, "A day of that week, 2026-12-26")->required();
  weekly
      ->add_option("--band", input.bands,
                   "Places and their prize, 1-3:500; in order, the first that fits pays")
      ->required();
  weekly->callback([&command, &input, database] {
    command = [&input, database] {
      std::vector<WeeklyPrizeBand> parsed;
      // The bands are parsed before the database is opened, so a mistyped band does not leave a
      // new file behind when --create is given.
      for (const std::string& band : input.bands) parsed.push_back(parse_prize_band(band));
      Database db = database();
      schedule_weekly_challenge(db, input.date, parsed);
    };
  });

  CLI::App* gift_item = with_db(options.add_subcommand("grant", "Grant a jet or a weapon"));
  gift_item->add_option("--account", input.account, "The account's code")->required();
  gift_item->add_option("--type", input.type, "jet or weapon")->required();
  gift_item->add_option("--sfx", input.sfx, "The jet's suffix")->required();
  // The key and the level may be left out, and then reach grant as an empty string and 0.
  gift_item->add_option("--key", input.key, "The weapon's name");
  gift_item->add_option("--level", input.level, "The weapon's level");
  gift_item->callback([&command, &input, database] {
    command = [&input, database] {
      Database db = database();
      grant(db, input.account, input.type, input.sfx, input.key, input.level);
    };
  });

  CLI::App* banning = with_db(options.add_subcommand("ban", "Ban an account"));
  banning->add_option("--account", input.account, "The account's code")->required();
  banning->add_option("--reason", input.reason, "Shown to the player")->required();
  banning->callback([&command, &input, database] {
    command = [&input, database] {
      Database db = database();
      ban(db, input.account, input.reason);
    };
  });
}

}  // namespace
}  // namespace parvaz

int main(int argc, char** argv) {
  std::string address = "127.0.0.1:8080";
  std::string db_file;
  bool create = false;
  std::string key_file;
  parvaz::ListenerLimits limits;
  // The option counts whole seconds while the limit is in milliseconds: the default of 10'000
  // shows as 10, and the parsed value is written back after the parsing.
  int request_seconds = static_cast<int>(limits.whole_request.count() / 1000);
  // Stays empty unless a subcommand is given, which is how main tells a change to the database
  // from serving.
  std::function<void()> command;
  parvaz::OperatorInput input;
  CLI::App options("The server of Parvaz; with a command, a change to its database");
  options.add_option("--listen", address, "HOST:PORT to serve plain HTTP on")->capture_default_str();
  // Not marked as required, because a subcommand has a --db of its own that fills the same
  // variable. For serving, it is checked after the parsing.
  options.add_option("--db", db_file, "The SQLite database");
  options.add_flag("--create", create, "Make the database when there is none");
  options.add_option("--key-file", key_file, "The request-signing key; made if missing");
  options.add_option("--workers", limits.workers, "Connections served at once")
      ->capture_default_str()
      ->check(CLI::Range(1, 4096));
  options
      .add_option("--connections-per-address", limits.connections_per_address,
                  "Connections from one address at once; behind a proxy, all come from its address")
      ->capture_default_str()
      ->check(CLI::Range(1, 4096));
  options.add_option("--request-seconds", request_seconds, "From connecting to the end of the answer")
      ->capture_default_str()
      ->check(CLI::Range(1, 3600));
  options
      .add_option("--trusted-proxy", limits.trusted_proxy,
                  "The address of the proxy in front, whose X-Real-IP header names each client")
      ->check(CLI::Validator(
          [](const std::string& text) {
            // Sixteen bytes hold an address of either family. Only numeric addresses pass, so a
            // host name is refused.
            std::array<unsigned char, sizeof(in6_addr)> parsed{};
            const bool numeric = inet_pton(AF_INET, text.c_str(), parsed.data()) == 1 ||
                                 inet_pton(AF_INET6, text.c_str(), parsed.data()) == 1;
            // To CLI11 an empty string means that the value is valid, and any other text is the
            // error.
            return numeric ? std::string{} : "an address such as 127.0.0.1";
          },
          "ADDRESS"));
  parvaz::add_operator_commands(options, db_file, create, input, command);
  options.require_subcommand(0, 1);
  // The macro returns from main by itself after --help or a parsing error, so what follows sees
  // only values that passed their checks.
  CLI11_PARSE(options, argc, argv);
  limits.whole_request = std::chrono::seconds(request_seconds);

  try {
    if (command) {
      command();
      return 0;
    }
    if (db_file.empty() || key_file.empty()) throw std::runtime_error("--db and --key-file are required");
    // This check and the parsing of the address both come before serve_until_signalled makes a
    // key, so a mistyped name leaves no new key file behind.
    parvaz::check_database_exists(db_file, create);
    parvaz::serve_until_signalled(parvaz::parse_address(address), db_file, key_file, limits);
  } catch (const std::exception& error) {
    parvaz::log_warning("[server] {}", error.what());
    return 1;
  }
}
