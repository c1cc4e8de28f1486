/*
 * Builds one height for each pixel column from the ground tiles and answers floor queries from it.
 * Shelves and decks are searched at each query instead, so they may move without a new survey.
 * Smaller y is higher, hence the minimum wherever surfaces overlap.
 */
#include "ground/common/ground_map.hpp"

#include "core/kinds.hpp"
#include "engine/game.hpp"
#include "engine/world/world.hpp"

namespace parvaz {
namespace {

constexpr double highest_evened_step = 6;

}  // namespace

GroundMap::GroundMap(Game& game) : world(game.world) {}

double GroundMap::floor_at(Vec2 feet) {
  // The count alone would miss a new set of equally many tiles; the dead handle to the first tile
  // catches that.
  if (tile_count != world.count(Kind::t2_obj) || (tile_count > 0 && !first_tile)) survey();
  double floor = ground_at(feet.x);
  for (const Kind raised : {Kind::mrsad_green_obj, Kind::online_groud1_obj, Kind::bridge_deck}) {
    if (!world.exists(raised)) continue;
    for (const Instance& shelf : world.each(raised)) {
      const Rect box = shelf.box();
      // With a deck from y 200 to 220, feet at 210 get 200, while feet at 230 are under it and get
      // the ground.
      if (feet.x >= box.left && feet.x <= box.right && feet.y <= box.bottom) floor = std::min(floor, box.top);
    }
  }
  return floor;
}

void GroundMap::survey() {
  first_tile = world.first(Kind::t2_obj);
  tile_count = world.count(Kind::t2_obj);

  std::vector<Rect> tiles;
  // `west` is a member and must be reset here, since it is the origin of every column index.
  double east = west = 0;
  for (const Instance& tile : world.each(Kind::t2_obj)) {
    const Rect box = tile.box();
    if (box.top > world.room_size().y) continue;
    tiles.push_back(box);
    west = std::min(west, std::floor(box.left));
    east = std::max(east, box.right);
  }
  const auto columns = static_cast<std::size_t>(east - west) + 1;
  heights.assign(columns, bottomless);
  for (const Rect& tile : tiles) fill(tile, tile.top, tile.top);

  // Each tile now meets its neighbours half way.
  const auto edge = [this](const Rect& tile, double beside) {
    // Beyond the last tile this is infinite, so the edge keeps its own height. Tops at 100 and 104
    // meet at 102; tops at 100 and 110 stay a ledge.
    const double other = ground_at(beside);
    return std::abs(other - tile.top) <= highest_evened_step ? (other + tile.top) / 2 : tile.top;
  };
  std::vector<Vec2> edges;
  // All edges are read from the flat heights before those are cleared; sloping tiles one by one
  // would feed changed heights to their neighbours.
  for (const Rect& tile : tiles) edges.push_back({edge(tile, tile.left - 1), edge(tile, tile.right + 1)});
  heights.assign(columns, bottomless);
  for (std::size_t i = 0; i < tiles.size(); ++i) fill(tiles[i], edges[i].x, edges[i].y);
}

void GroundMap::fill(const Rect& tile, double west_y, double east_y) {
  for (double x = std::floor(tile.left); x < tile.right; ++x) {
    float& height = heights[static_cast<std::size_t>(x - west)];
    height = std::min(height, static_cast<float>(mix(west_y, east_y, (x - tile.left) / tile.width())));
  }
}

double GroundMap::ground_at(double x) const {
  const double column = x - west;
  if (column < 0 || column >= static_cast<double>(heights.size())) return bottomless;
  return heights[static_cast<std::size_t>(column)];
}

}  // namespace parvaz
