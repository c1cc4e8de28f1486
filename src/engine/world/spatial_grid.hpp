#pragma once

#include <cstdint>
#include <vector>

#include "engine/geometry.hpp"

namespace parvaz {

class Instance;

// The broad phase: instances filed under the grid cells that their boxes cover. It is filled, built and then
// asked; clearing it keeps its memory.
class SpatialGrid {
 public:
  void clear() { entries.clear(); }
  void add(Instance& instance, const Rect& box) { entries.push_back({&instance, box, cells_of(box)}); }
  void build();

  // Calls `visit(Instance&)` once for each instance whose box, as it was filed, touches `area`.
  template <class Visit>
  void for_each_near(const Rect& area, Visit visit) const {
    const auto offer = [&](const Entry& entry) {
      const Rect& box = entry.box;
      if (box.left <= area.right && area.left <= box.right && box.top <= area.bottom &&
          area.top <= box.bottom) {
        visit(*entry.instance);
      }
    };
    const Cells asked = cells_of(area);
    if (asked.count() >= static_cast<std::int64_t>(entries.size())) {
      for (const Entry& entry : entries) offer(entry);
      return;
    }
    for (const std::uint32_t index : oversized) offer(entries[index]);
    asked.for_each([&](int column, int row) {
      const std::size_t bucket = bucket_of(column, row);
      for (std::uint32_t i = bucket_starts[bucket]; i < bucket_starts[bucket + 1]; ++i) {
        const Filed& filed = filings[i];
        if (filed.column != column || filed.row != row) continue;
        // An entry that shares several cells with the area is offered from the first of them only.
        const Entry& entry = entries[filed.entry];
        if (column == std::max(entry.cells.left, asked.left) && row == std::max(entry.cells.top, asked.top)) {
          offer(entry);
        }
      }
    });
  }

 private:
  struct Cells {
    int left, top, right, bottom;

    std::int64_t count() const { return std::int64_t{right - left + 1} * (bottom - top + 1); }
    template <class Visit>
    void for_each(Visit visit) const {
      for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) visit(column, row);
      }
    }
  };
  struct Entry {
    Instance* instance;
    Rect box;
    Cells cells;
  };
  struct Filed {
    int column, row;
    std::uint32_t entry;
  };

  static Cells cells_of(const Rect& box);
  std::size_t bucket_of(int column, int row) const {
    return (static_cast<std::uint32_t>(column) + static_cast<std::uint32_t>(row) * 40503U) & bucket_mask;
  }

  std::vector<Entry> entries;
  std::vector<std::uint32_t> oversized;  // entries too large to file cell by cell
  std::vector<std::uint32_t> bucket_starts;
  std::vector<Filed> filings;  // sorted by bucket
  std::uint32_t bucket_mask = 0;
};

}  // namespace parvaz
