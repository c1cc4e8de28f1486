// The older board: a simpler list of the same rankings, asked of the older, unsigned board endpoint and made
// of separate objects placed in one room, drawn in room units: the list, the player's own strip, a frame,
// three tab buttons and a loading mark.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/net/http.hpp"
#include "engine/world/instance.hpp"
#include "menus/boards/board_rows.hpp"

namespace parvaz {

class Registry;

// The player's own standing, from the last row of each answer; 0 until one comes.
struct OlderBoardOwn {
  int score = 0;
  Label name{"0"};
  int rank = 0;
};

// The picture of a medal count: 25 or less, to 50, to 80, above.
int older_medal_tier(int medals);

// The board's address for one ranking type, its query values encoded.
std::string older_board_address(Game& game, std::string_view type);

// `draw_leader_bord_useer`: the rows of the latest answer, dragged against the finger.
class OlderBoard final : public Instance {
 public:
  static constexpr double first_row_y = 153;
  static constexpr double row_step = 53;
  static constexpr double gap_after_hundred = 200;  // in place of one step
  static constexpr double lowest_offset = -5000;
  static constexpr double band_width = 900;
  static constexpr double band_height = 51;

  explicit OlderBoard(const Spawn& spawn);

  void ask(std::string_view type);
  const std::optional<std::vector<BoardRow>>& rows() const { return list; }
  double offset() const { return drag_y; }
  // Where listed row `index` (from 0) begins.
  double row_top(int index) const;

 private:
  void on_answer(const HttpAnswer& answer);
  void on_step() override;
  void on_room_start() override;
  bool shows_rows() const;
  void draw(Canvas& canvas) const override;
  void draw_row(Canvas& canvas, const BoardRow& row, int index) const;

  HttpRequest request;
  std::optional<std::vector<BoardRow>> list;  // the own row last
  bool tracking = false;
  double drag_y = 0;
  RowFrames frames;
};

void register_older_board(Registry& registry);

}  // namespace parvaz
