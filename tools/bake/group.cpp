/*
 * Bakes one texture group: draws every frame of its sprites, trims the frames into tiles, packs
 * the tiles into pages and writes the pages with a group.json that describes them. Frames are
 * drawn and pages written by a few threads, while checking, packing and indexing run on the
 * calling thread. Positions tie the steps together: a tile's number finds both its place in the
 * atlas and the sprite that owns it. Errors from the worker threads come back to the caller of
 * bake_group.
 */
#include "bake/group.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>
#include <nlohmann/json.hpp>

#include "bake/atlas.hpp"
#include "bake/masks.hpp"
#include "bake/model_drawing.hpp"

namespace parvaz {
namespace {

using nlohmann::json;

constexpr std::size_t most_threads = 4;  // the build runs other jobs beside this one

// Threads take the next index from a shared counter until none is left, so slow jobs don't hold up
// the rest. An exception ends its own thread and is thrown again by get(). The other futures then
// wait for their threads as they are destroyed, which is why `next` must be declared before
// `threads`. A count of 0 starts no thread.
template <typename Work>
void in_parallel(std::size_t count, Work work) {
  std::atomic<std::size_t> next = 0;
  std::vector<std::future<void>> threads;
  while (threads.size() < std::min(count, most_threads)) {
    threads.push_back(std::async(std::launch::async, [&] {
      for (std::size_t index; (index = next++) < count;) work(index);
    }));
  }
  for (auto& thread : threads) thread.get();
}

// Needs at least one frame. All frames must share one box, because describe() writes a single size
// and origin for the sprite.
void check_sizes(const SpriteRecipe& sprite, const std::vector<ArtPicture>& frames) {
  const auto& [box, raster] = frames.front();
  for (std::size_t index = 0; index < frames.size(); ++index) {
    if (frames[index].box == box) continue;
    throw BakeError(sprite.frames[index].source.file,
                    "differs in size from the first frame of " + sprite.name);
  }
  // A width of 10.5 units at density 2 makes 21 pixels and passes. At density 1 it would be half a
  // pixel off whatever the raster's width, and the repeats would not meet.
  const auto is_whole = [&](double units, int pixels) {
    return std::abs(units * sprite.density - pixels) < 0.01;
  };
  if ((sprite.tiles_across && !is_whole(box.width, raster.width)) ||
      (sprite.tiles_down && !is_whole(box.height, raster.height))) {
    throw BakeError(sprite.manifest,
                    "sprite " + sprite.name + ": to tile, its size times its density must be a whole number");
  }
}

// Every frame of every sprite.
std::vector<std::vector<ArtPicture>> draw_frames(std::span<const SpriteRecipe> sprites) {
  std::vector<std::vector<ArtPicture>> pictures(sprites.size());
  // One artist serves all poses of its sprite, so its draw() may be called from several threads at
  // once.
  std::vector<std::optional<ModelArtist>> artists(sprites.size());
  std::vector<std::pair<std::size_t, std::size_t>> jobs;
  // A pose that repeats an earlier one of its sprite is drawn once: sways and rocks come back the way they
  // went.
  std::vector<std::vector<std::size_t>> first_alike(sprites.size());
  for (std::size_t number = 0; number < sprites.size(); ++number) {
    const SpriteRecipe& sprite = sprites[number];
    if (sprite.model) artists[number].emplace(sprite);
    pictures[number].resize(sprite.model ? sprite.model->poses.size() : sprite.frames.size());
    for (std::size_t frame = 0; frame < pictures[number].size(); ++frame) {
      std::size_t alike = frame;
      if (sprite.model) {
        const auto& poses = sprite.model->poses;
        // The search stops short of the frame itself, so a pose with no earlier twin gives its own
        // number. Poses A, B, A give 0, 1, 0, and only the first two become jobs.
        alike = static_cast<std::size_t>(std::find(poses.begin(), poses.begin() + frame, poses[frame]) -
                                         poses.begin());
      }
      first_alike[number].push_back(alike);
      if (alike == frame) jobs.emplace_back(number, frame);
    }
  }
  in_parallel(jobs.size(), [&](std::size_t job) {
    const auto [number, frame] = jobs[job];
    const SpriteRecipe& sprite = sprites[number];
    // Each job writes its own element and the vectors have their final sizes by now, so no lock is
    // needed.
    pictures[number][frame] =
        sprite.model ? artists[number]->draw(sprite.model->poses[frame])
                     : draw_svg(sprite.frames[frame].source, sprite.density, sprite.frames[frame].hidden);
  });
  // Copies wait until all drawing is done. The frame copied from is the first of its kind, so it
  // was drawn and is not itself a copy.
  for (std::size_t number = 0; number < sprites.size(); ++number) {
    for (std::size_t frame = 0; frame < pictures[number].size(); ++frame) {
      if (const std::size_t alike = first_alike[number][frame]; alike != frame)
        pictures[number][frame] = pictures[number][alike];
    }
  }
  return pictures;
}

json describe(const SpriteRecipe& sprite, const std::vector<ArtPicture>& frames) {
  const ArtBox box = frames.front().box;
  // With left -20, width 40 and an anchor of 0.5 the origin lies at x = 0 in the source. It is
  // written as 20, its distance from the left edge, while mask corners are written relative to the
  // origin.
  const ArtPoint origin = sprite.origin.value_or(
      ArtPoint{box.left + sprite.anchor.x * box.width, box.top + sprite.anchor.y * box.height});
  json mask = json::array();
  for (const ArtPoint corner : mask_of(sprite, frames))
    mask.push_back({corner.x - origin.x, corner.y - origin.y});
  return {{"name", sprite.name},
          {"size", {box.width, box.height}},
          {"origin", {origin.x - box.left, origin.y - box.top}},
          {"density", sprite.density},
          {"scale", sprite.battle_scale},
          {"mask", mask}};
}

}  // namespace

void bake_group(std::span<const SpriteRecipe> sprites, const FilePath& folder) {
  const auto pictures = draw_frames(sprites);
  json index;
  std::vector<AtlasTile> tiles;
  std::vector<std::size_t> owners;
  for (std::size_t number = 0; number < sprites.size(); ++number) {
    const SpriteRecipe& sprite = sprites[number];
    check_sizes(sprite, pictures[number]);
    index["sprites"].push_back(describe(sprite, pictures[number]));
    for (const ArtPicture& frame : pictures[number]) {
      tiles.push_back(AtlasTile::trim(frame.raster, sprite.tiles_across, sprite.tiles_down));
      owners.push_back(number);
    }
  }

  const PackedAtlas atlas(tiles);
  for (std::size_t tile = 0; tile < tiles.size(); ++tile) {
    // The kept area tells where the trimmed tile sat in its full frame, so that the frame can be
    // put back in position.
    const AtlasPlace place = atlas.places[tile];
    const RasterArea kept = tiles[tile].kept;
    index["sprites"][owners[tile]]["frames"].push_back(
        {place.page, place.x, place.y, kept.width, kept.height, kept.x, kept.y});
  }
  const auto page_name = [](std::size_t page) { return std::to_string(page) + ".png"; };
  for (const Raster& page : atlas.pages) {
    // The list's length before the push is the page's number, so these names match those the
    // threads write below.
    const std::string file = page_name(index["pages"].size());
    index["pages"].push_back(
        {{"file", file}, {"group", sprites.front().group}, {"size", {page.width, page.height}}});
  }
  in_parallel(atlas.pages.size(),
              [&](std::size_t page) { write_raster(folder / page_name(page), atlas.pages[page]); });
  // Comes last: if a page fails to be written, the exception leaves before the index is.
  write_whole_file(folder / "group.json", index.dump());
}

}  // namespace parvaz
