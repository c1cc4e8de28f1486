/*
 * Names the state of the base editor, of the coming and the last attack, and of the game's own
 * server. Most names are bound to fields in memory, but the server's go to its database file each
 * time they are used, so a reader sees what is stored there at that moment. A hash of the named
 * state runs these readers too, and opens the file for each of them if it exists.
 */
#include "base/battle/attack_referee.hpp"
#include "base/battle/rival.hpp"
#include "base/editor_state.hpp"
#include "core/kinds.hpp"
#include "dev/named_state.hpp"
#include "engine/game.hpp"
#include "engine/storage/files.hpp"
#include "engine/storage/save_store.hpp"
#include "engine/world/world.hpp"
#include "online/battle_records.hpp"
#include "online/coin_ledger.hpp"
#include "server/database.hpp"
#include "server/database_copy.hpp"

namespace parvaz {

// The lambdas outlive this call. Capturing by reference works because the captured names are
// themselves references to objects the game keeps; a plain local captured so would dangle.
void name_base_state(NamedState& names) {
  Game& game = names.game;
  BaseEditor& editor = game.state<BaseEditor>();
  names.add("save_item", editor.save_item);
  names.add("levelup", editor.levelup);
  names.add("nmad_ok", editor.nmad_ok);
  names.add("base_loaded", editor.loaded);
  // Counts only handles that still lead to an instance, so pieces that were destroyed drop out
  // even while their handles remain in the list.
  names.add_number("base_placed", [&] {
    return static_cast<double>(std::count_if(editor.placed.begin(), editor.placed.end(),
                                             [](const Handle<>& piece) { return piece.get() != nullptr; }));
  });
  names.add_number("coins_left", [&] { return editor_coins_left(game); });
  names.add_number("coin_edit_bonus", [&] { return game.state<CoinLedger>().coin_edit_bonus; });
  // The layout that the game's own server keeps for the first account, which a script may also overwrite.
  names.add_text(
      "server_city_info",
      [&]() -> std::string {
        const std::string file = game.saves.path_of("server.db");
        // Without a server file, and also with no base stored in it, the layout reads as an empty
        // text.
        if (!file_exists(file)) return {};
        Database server{file, false};  // outlives its statement, or it could not close
        SqlRows row = server.query("SELECT city_info FROM bases ORDER BY account LIMIT 1");
        return row.next() ? row.text(0) : std::string{};
      },
      [&](std::string_view text) {
        const std::string file = game.saves.path_of("server.db");
        if (file_exists(file)) {
          Database server{file, false};
          // Selects the same row that the reader takes, the lowest account. The layout is bound as
          // a parameter, so quotes in it cannot break the statement.
          server.run("UPDATE bases SET city_info = ? WHERE account = (SELECT min(account) FROM bases)",
                     std::string(text));
          note_outside_write(server);
        }
      });

  // The rival of the coming attack, and the referee's clock.
  CurrentRival& rival = game.state<CurrentRival>();
  names.add("rival_city_info", rival.city_info);
  names.add("rewer_attaker", rival.reward);
  names.add("name_attaker", rival.name);
  // The id passes through a double, and a write is limited to the range of `int` like that of any
  // named number.
  names.add_number(
      "user_id_attaker", [&] { return static_cast<double>(rival.user_id); },
      [&](double id) { rival.user_id = static_cast<std::int64_t>(id); });
  LastAttacker& attacker = game.state<LastAttacker>();
  names.add_number(
      "attack_userid", [&] { return static_cast<double>(attacker.attack_userid); },
      [&](double id) { attacker.attack_userid = static_cast<std::int64_t>(id); });
  names.add("attack_name", attacker.attack_name);
  names.add("attack_emoji", attacker.attack_emoji);
  names.add("attack_state", attacker.attack_state);
  // Looked up at each read, since the referee comes and goes with the world's instances; -1 means
  // there is none.
  names.add_number("attack_seconds_left", [&] {
    const auto* referee = game.world.first<AttackReferee>(Kind::chik_exit_game);
    return referee ? referee->clock().seconds_left() : -1.0;
  });
  names.add_number("attack_baseline", [&] {
    const auto* referee = game.world.first<AttackReferee>(Kind::chik_exit_game);
    return referee ? referee->baseline() : -1.0;
  });
  // The player's battle record as the server last answered it.
  BattleRecords& records = game.state<BattleRecords>();
  names.add("battle_wins", records.battle_wins);
  names.add_number("battle_last_delta", [&] { return records.battle_last_delta; });
  // The first account's medals and record on the game's own server.
  names.add_number("server_courage", [&] {
    const std::string file = game.saves.path_of("server.db");
    // Here -1 means that there is no server file, which keeps that case apart from a count of 0
    // medals.
    if (!file_exists(file)) return -1.0;
    Database server{file, false};
    return static_cast<double>(server.number("SELECT courage_medal FROM bases ORDER BY account LIMIT 1"));
  });
}

}  // namespace parvaz
