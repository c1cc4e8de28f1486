/*
 * Turns the server's answers into plain structs for the boards and holds the rules for prizes,
 * names and the countdown text. read_board_rows finds the list in an answer and hands its records
 * to read_board_row, which puts a default where a field can't be read. The functions keep no state
 * between calls.
 */
#include "menus/boards/board_rows.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "core/jet_catalog.hpp"

namespace parvaz {
namespace {

constexpr int seconds_per_day = 86400;

int frame_within(std::optional<int> number, int count) {
  // The inner max keeps the upper bound at 0 or more, as std::clamp needs. With 8 frames, 12
  // becomes 7; with a count of 0 the result is 0.
  return std::clamp(number.value_or(0), 0, std::max(1, count) - 1);
}

std::optional<double> seconds(JsonView field) {
  return field.number(0, 1e12);
}

}  // namespace

BoardRow read_board_row(JsonView record, int position, std::string_view score_field,
                        const RowFrames& frames) {
  BoardRow row;
  const std::optional<int> rank = record["Rank"].whole(0);
  // `rank_given` keeps the difference between a rank from the server and this stand-by position.
  row.rank = rank.value_or(position);
  row.rank_given = rank.has_value();
  row.raw_name = record["Name"].text().value_or("");
  row.name = Label::single_line(row.raw_name);
  row.score = record[score_field].whole().value_or(0);
  row.defense = record["DefenseMedal"].whole().value_or(0);
  row.courage = record["CourageMedal"].whole().value_or(0);
  if (const auto guild = record["Guild"].text(); guild && !guild->empty())
    row.guild = Label::single_line(*guild);
  row.avatar = frame_within(record["AvatarID"].whole(), frames.avatars);
  row.badge = frame_within(record["Minutes"].whole(), frames.badges);
  row.jet = record["JetID"].whole(-1, 1000).value_or(0);
  return row;
}

std::optional<std::vector<BoardRow>> read_board_rows(JsonView answer, std::string_view score_field,
                                                     const RowFrames& frames, bool listed_only) {
  JsonView list;
  if (answer.is_array()) {
    list = answer;
  } else if (!listed_only && answer["status"].text() == "success" && answer["list"].is_array()) {
    list = answer["list"];
  }
  std::vector<BoardRow> rows;
  // Entries that are no records are skipped without using up a position, so the places stay
  // consecutive.
  for (int position = 1; const JsonView record : list.items()) {
    if (record.is_record()) rows.push_back(read_board_row(record, position++, score_field, frames));
  }
  if (rows.empty()) return std::nullopt;
  return rows;
}

bool is_player_name(std::string_view name) {
  return !name.empty() && name != "0";
}

std::optional<WeeklyStatus> read_weekly_status(JsonView answer) {
  const std::optional<std::string> phase = answer["status"].text();
  if (!answer.is_record() || !phase) return std::nullopt;
  WeeklyStatus status{.named = *phase};
  if (*phase == "active") status.phase = WeeklyPhase::active;
  if (*phase == "upcoming") status.phase = WeeklyPhase::upcoming;
  // For any other status word just `named` is filled; the times, the id and the rewards keep their
  // defaults.
  if (status.phase == WeeklyPhase::none) return status;

  status.challenge_id = answer["challenge_id"].whole().value_or(0);
  status.start_at = seconds(answer["start_at"]).value_or(0);
  status.end_at = seconds(answer["end_at"]).value_or(0);
  // Without the server's clock there is nothing to count from: the countdown shows zero.
  const auto server_time = seconds(answer["server_time"]);
  // With the later of the two times as "now", neither target lies ahead, and the negative
  // difference is clamped to 0.
  status.server_time = server_time.value_or(std::max(status.start_at, status.end_at));
  if (answer["rewards"].is_array()) {
    // An empty array thus gives an empty list of bands, which differs from no list at all.
    status.rewards.emplace();
    for (const JsonView band : answer["rewards"].items()) {
      const auto from = band["rank_from"].whole(), to = band["rank_to"].whole(),
                 coins = band["coin_amount"].whole();
      // A band that lacks one of its three numbers is dropped whole.
      if (from && to && coins) status.rewards->push_back({*from, *to, *coins});
    }
  }
  return status;
}

int weekly_reward(std::span<const PrizeBand> bands, int rank) {
  for (const PrizeBand& band : bands) {
    if (band.rank_from <= rank && rank <= band.rank_to) return band.coin_amount;
  }
  return 0;
}

std::string_view weekly_jet_name(int jet_id) {
  const JetConfig* jet = jet_find_config(jet_id);
  return jet ? jet->name_fa : "-";
}

std::string weekly_countdown_text(double remaining_seconds) {
  // 277629 seconds give 3 days; the remaining 18429 hold 5 hours, and 277629 % 3600 = 429 gives 7
  // minutes and 9 seconds.
  const auto remaining = static_cast<std::int64_t>(std::floor(std::clamp(remaining_seconds, 0.0, 1e12)));
  return fmt::format("{} روز {:>2}:{:>2}:{:>2}", remaining / seconds_per_day,
                     remaining % seconds_per_day / 3600, remaining % 3600 / 60, remaining % 60);
}

}  // namespace parvaz
