// What the boards read from the server: rows of players, the weekly challenge's status and prize bands, and
// how they are shown. Every field is checked: a missing or unreadable one takes its default.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/label.hpp"
#include "online/json_view.hpp"

namespace parvaz {

struct BoardRow {
  int rank = 0;  // 1 is best; a row without one takes its position
  bool rank_given = true;
  Label name;  // shaped for drawing
  std::string raw_name;
  int score = 0;    // of the board's own field
  int defense = 0;  // medals
  int courage = 0;
  Label guild{"-"};
  int avatar = 0;  // a frame of the avatar pictures, within their count
  int badge = 0;   // a frame of the rank badges, within their count
  int jet = 0;     // as the catalog numbers the jets
};

// The numbers of frames that the avatar and badge numbers are kept within.
struct RowFrames {
  int avatars = 1;
  int badges = 1;
};

// `score_field` is "Score", "DefenseMedal" or "CourageMedal". `position` counts from 1.
BoardRow read_board_row(JsonView record, int position, std::string_view score_field, const RowFrames& frames);

// The rows of a "ranking" answer ({status "success", list} or a bare array), the own row last; or of a
// weekly list (a bare array). Nothing, for an answer that holds no row.
std::optional<std::vector<BoardRow>> read_board_rows(JsonView answer, std::string_view score_field,
                                                     const RowFrames& frames, bool listed_only = false);

// A name is the player's own only when it is a name: "" and "0" stand for none.
bool is_player_name(std::string_view name);

struct PrizeBand {
  int rank_from = 0;
  int rank_to = 0;
  int coin_amount = 0;
};

enum class WeeklyPhase { none, active, upcoming };

struct WeeklyStatus {
  WeeklyPhase phase = WeeklyPhase::none;
  std::string named;  // the status as the server wrote it
  int challenge_id = 0;
  double start_at = 0, end_at = 0, server_time = 0;  // Unix seconds by the server's clock
  std::optional<std::vector<PrizeBand>> rewards;
};

// Nothing when the answer is no object with a `status`.
std::optional<WeeklyStatus> read_weekly_status(JsonView answer);

// The coins of the first band that holds the place; 0 for none.
int weekly_reward(std::span<const PrizeBand> bands, int rank);

// The name of a jet number; "-" for one that has none.
std::string_view weekly_jet_name(int jet_id);

// "3 روز 5: 7: 9": days, then hours, minutes and seconds padded to two places with spaces.
std::string weekly_countdown_text(double remaining_seconds);

}  // namespace parvaz
