#pragma once

#include <vector>

#include "battle/kills.hpp"
#include "core/ui/text.hpp"

namespace parvaz {

struct OverlayLayout;

// What an end screen lists of the battle's kills: a row for each kind that lost anything, with the coins
// that it has already paid. A copy, since leaving the screen empties the log.
class KillTable {
 public:
  KillTable() = default;
  explicit KillTable(const KillLog& log);

  int row_count() const { return static_cast<int>(rows.size()); }
  int kills() const { return total.kills; }

  // Both draw nothing without rows. The rows slide in one after another as `age` rises.
  void draw_header(Canvas& canvas, const OverlayLayout& layout, const Label& title, Color accent) const;
  void draw_rows(Canvas& canvas, const OverlayLayout& layout, int age) const;

 private:
  struct Row {
    const Label* name;
    KillLog::Row tally;
  };

  std::vector<Row> rows;
  KillLog::Row total;
};

}  // namespace parvaz
