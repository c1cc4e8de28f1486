// The order of every account and bot on each board, taken afresh at most every few seconds, so that a
// board costs a look-up whatever the number of accounts.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace parvaz {

class Database;

struct BoardPlace {
  std::int64_t points = 0;
  std::int64_t id = 0;  // a bot's is negative
};

// One board as it stood when it was taken.
struct BoardSnapshot {
  std::int64_t taken_at = 0;       // UTC seconds
  std::vector<BoardPlace> places;  // best first: more points, then the lower id
  nlohmann::json best_rows;        // the listed rows, as they are answered

  // The place that `points` and `id` would hold, from 1.
  std::int64_t place_of(BoardPlace place) const;
};

class BoardPlaces {
 public:
  explicit BoardPlaces(std::int64_t fresh_seconds) : freshness(fresh_seconds) {}

  using Builder = BoardSnapshot (*)(Database& reader, std::string_view type);

  // The board's last snapshot when it is fresh, or while another request takes the next one; else takes
  // it, on the caller's connection, which only reads.
  std::shared_ptr<const BoardSnapshot> of(std::string_view type, Database& reader, std::int64_t now,
                                          Builder build);

 private:
  const std::int64_t freshness;
  std::mutex mutex;  // guards all below
  std::condition_variable built;
  std::map<std::string, std::shared_ptr<const BoardSnapshot>, std::less<>> latest;
  std::map<std::string, bool, std::less<>> building;
};

}  // namespace parvaz
