#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/asset_name.hpp"
#include "engine/geometry.hpp"

namespace parvaz {

struct Image;

// One picture of a sprite, trimmed to what is visible of it.
struct SpriteFrame {
  int page = 0;  // index into SpriteCatalog::pages()
  Rect texels;   // where it lies on that page; empty for a blank frame
  Rect box;      // what it covers, relative to the origin, at scale 1
};

struct Sprite {
  SpriteName name;
  Vec2 size;
  Vec2 origin;  // from the top-left corner
  int frame_count = 0;
  std::vector<Vec2> mask;  // convex, relative to the origin, at scale 1
  Rect mask_box;
  std::vector<SpriteFrame> frames;

  // The whole picture, relative to the origin.
  Rect box() const { return Rect::at(-origin, size); }
};

// A sheet of frames: the unit in which pictures are loaded and released.
struct TexturePage {
  std::string file;
  std::string group;
  std::shared_ptr<const Image> picture;  // in place of `file`, for a picture loaded at run time
  int wanted_until_scene = -1;           // it is fetched ahead and kept up to and including this scene
  int spare_in_scene = -1;               // in this scene it is kept only while it is being drawn
};

enum class WantedFor { this_room, next_room_too, every_room };

// Everything about the sprites except their pixels: sizes, masks, and which pages the game wants in
// memory. It needs no graphics device, and answers the same whether or not anything is drawn.
// References to sprites stay valid for the catalog's life.
class SpriteCatalog {
 public:
  // Reads `<assets_dir>/sprites/*.json`. A missing folder gives an empty catalog.
  explicit SpriteCatalog(const std::string& assets_dir);
  SpriteCatalog(const SpriteCatalog&) = delete;
  SpriteCatalog& operator=(const SpriteCatalog&) = delete;

  const Sprite* find(SpriteName name) const;
  // An unknown name is logged once and gives a sprite without size or frames.
  const Sprite& get(SpriteName name) const;
  const std::deque<Sprite>& all() const { return sprites; }
  // The unknown names that `get` was asked for.
  const std::vector<std::string>& misses() const { return missed; }

  // Makes a downloaded PNG or JPEG file the sprite `name`, with its origin at the top left, replacing an
  // earlier picture of that name. Null when the file is not a picture within `PictureLimits`.
  const Sprite* load_picture(std::string_view name, const std::string& file);

  // Pages load by themselves when first drawn. These fetch them in the background beforehand, and keep them.
  void prefetch(SpriteName name, WantedFor span = WantedFor::next_room_too);
  void request_group(std::string_view group, WantedFor span = WantedFor::next_room_too);
  void release_group(std::string_view group);
  // For a large picture among many that a room shows in turn: its pages go as soon as it is not drawn.
  void keep_only_while_drawn(SpriteName name);
  // 0 until requested, then up to 1 in game time. A group without pages is complete.
  double group_progress(std::string_view group) const;

  // Once a step.
  void update();
  // At every change of room: what the last room drew may now make way for what this one draws.
  void begin_scene() { ++current_scene; }

  int scene() const { return current_scene; }
  const std::vector<TexturePage>& pages() const { return page_list; }

 private:
  struct GroupRequest {
    std::string name;
    int steps_done = 0;
    int steps_needed = 0;
  };

  void read_index(const std::string& folder, const std::string& file);
  Sprite& add(std::string_view name);
  void want(TexturePage& page, WantedFor span) const;
  int page_count(std::string_view group) const;

  std::deque<std::string> names;
  std::deque<Sprite> sprites;
  std::unordered_map<std::uint64_t, Sprite*> by_hash;
  std::vector<TexturePage> page_list;
  std::vector<GroupRequest> requests;
  int current_scene = 0;
  Sprite blank;
  mutable std::vector<std::string> missed;
};

}  // namespace parvaz
