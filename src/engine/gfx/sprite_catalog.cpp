/*
 * Builds the table of sprites from JSON indexes and notes, for each texture page, up to which
 * scene the game wants it in memory. The constructor reads the indexes in sorted order, each
 * adding its pages to one shared list and its sprites to a deque that a hash table points into.
 * The prefetch and group calls only write scene numbers into pages, which are read through
 * pages(). Progress of a requested group is counted in calls of update(), not in real loading.
 */
#include "engine/gfx/sprite_catalog.hpp"

#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/gfx/image.hpp"
#include "engine/gfx/picture_decoder.hpp"
#include "engine/gfx/transform.hpp"
#include "engine/log.hpp"

namespace parvaz {
namespace {

using nlohmann::json;

// How long a requested page counts as loading. Its real loading runs beside the game and never shows in it.
constexpr int steps_per_page = 3;
// A picture loaded at run time keeps its size but is stored no finer than this.
constexpr int max_picture_side = 1024;

// A pair that is too short or not numeric throws a json exception, which ends the reading of its
// index in the constructor.
Vec2 read_point(const json& pair) {
  return {pair.at(0).get<double>(), pair.at(1).get<double>()};
}

// Without a mask the four corners of the whole picture serve, so box_round always has a point to
// start from. Size and origin must be set before this.
void set_mask(Sprite& sprite, std::vector<Vec2> mask) {
  const auto whole = box_corners(sprite.box());
  sprite.mask = mask.empty() ? std::vector<Vec2>(whole.begin(), whole.end()) : std::move(mask);
  sprite.mask_box = box_round(sprite.mask, [](Vec2 point) { return point; });
}

// A row is [page, x, y, width, height, offset x, offset y], in texels.
SpriteFrame read_frame(const json& row, const Sprite& sprite, double density, int first_page) {
  const auto pair_at = [&row](std::size_t i) {
    return Vec2{row.at(i).get<double>(), row.at(i + 1).get<double>()};
  };
  // Dividing by density turns texels into units at scale 1. At density 2, an offset of 10, a width
  // of 50 and an origin of 20 give a left edge of 5 - 20 = -15 and a right edge of -15 + 25 = 10.
  Rect box = Rect::at(pair_at(5) / density - sprite.origin, pair_at(3) / density);
  // The picture was rounded to whole texels; copies laid side by side must still meet.
  const Rect whole = sprite.box();
  // At density 2, a gap of 0.3 units is 0.6 texels, so it counts as rounding and is closed. A gap
  // of a texel or more is trimmed margin and stays.
  if ((whole.right - box.right) * density < 1) box.right = whole.right;
  if ((whole.bottom - box.bottom) * density < 1) box.bottom = whole.bottom;
  return {first_page + row.at(0).get<int>(), Rect::at(pair_at(1), pair_at(3)), box};
}

Sprite read_sprite(const json& entry, int first_page) {
  Sprite sprite{.size = read_point(entry.at("size")), .origin = read_point(entry.at("origin"))};
  const double density = entry.value("density", 1.0);
  for (const json& row : entry.at("frames"))
    sprite.frames.push_back(read_frame(row, sprite, density, first_page));
  sprite.frame_count = static_cast<int>(sprite.frames.size());
  std::vector<Vec2> mask;
  if (entry.contains("mask")) {
    // On a const json object operator[] needs the key to exist, hence the check before it.
    for (const json& point : entry["mask"]) mask.push_back(read_point(point));
  }
  set_mask(sprite, std::move(mask));
  return sprite;
}

// Assigns in place, so the pointers in by_hash and the references already handed out still lead to
// the sprite after its contents change.
void replace_keeping_name(Sprite& target, Sprite sprite) {
  sprite.name = target.name;
  target = std::move(sprite);
}

}  // namespace

SpriteCatalog::SpriteCatalog(const std::string& assets_dir) {
  const std::string folder = assets_dir + "/sprites";
  std::vector<std::string> indexes;
  // With an error code a missing folder gives an empty range instead of an exception.
  std::error_code absent;
  for (const auto& entry : std::filesystem::directory_iterator(folder, absent)) {
    if (entry.path().extension() == ".json") indexes.push_back(entry.path().string());
  }
  // Directory order is unspecified. Sorting fixes the page numbers and decides which file wins
  // when two define the same sprite.
  std::sort(indexes.begin(), indexes.end());
  for (const std::string& file : indexes) {
    // A bad index costs only its own remainder: pages and sprites added before the error stay, and
    // the other files are still read.
    try {
      read_index(folder, file);
    } catch (const json::exception& error) {
      log_warning("[gfx] cannot read {}: {}", file, error.what());
    }
  }
}

const Sprite* SpriteCatalog::find(SpriteName name) const {
  const auto found = by_hash.find(name.hash);
  return found == by_hash.end() ? nullptr : found->second;
}

const Sprite& SpriteCatalog::get(SpriteName name) const {
  if (const Sprite* sprite = find(name)) return *sprite;
  if (name && std::find(missed.begin(), missed.end(), name.text) == missed.end()) {
    missed.emplace_back(name.text);
    log_warning("[gfx] there is no sprite {}", name.text);
  }
  return blank;
}

const Sprite* SpriteCatalog::load_picture(std::string_view name, const std::string& file) {
  std::optional<Image> image = load_downloaded_picture(file);
  if (!image) return nullptr;
  // Called twice on purpose: before the halving it gives the size the sprite keeps, afterwards the
  // texels that are really stored.
  const auto extent = [&image] { return Rect::at({}, {1.0 * image->width, 1.0 * image->height}); };
  const Rect box = extent();
  image->premultiply();
  while (std::max(image->width, image->height) > max_picture_side) image = image->halved();

  Sprite& sprite = add(name);
  // Only a sprite that is already a run-time picture gives its page to the new one. A sprite from
  // an index may share its sheet with others, so it moves to a fresh page. The area is tested
  // before the page is looked up, because a blank frame's page number means nothing.
  const bool has_own_page = sprite.frame_count == 1 && has_area(sprite.frames[0].texels) &&
                            page_list[sprite.frames[0].page].picture;
  const int page = has_own_page ? sprite.frames[0].page : static_cast<int>(page_list.size());
  if (!has_own_page) page_list.emplace_back();
  replace_keeping_name(sprite, {.size = box.size(), .frame_count = 1, .frames = {{page, extent(), box}}});
  set_mask(sprite, {});
  // A new shared image replaces the old pointer, so anyone still holding the former picture keeps
  // it unchanged.
  page_list[page].picture = std::make_shared<const Image>(std::move(*image));
  return &sprite;
}

void SpriteCatalog::prefetch(SpriteName name, WantedFor span) {
  for (const SpriteFrame& frame : get(name).frames) {
    // Blank frames carry page 0 without lying on it, so they must not ask for it.
    if (has_area(frame.texels)) want(page_list[frame.page], span);
  }
}

// The mark names the current scene only and lapses at the next begin_scene().
void SpriteCatalog::keep_only_while_drawn(SpriteName name) {
  for (const SpriteFrame& frame : get(name).frames) {
    if (has_area(frame.texels)) page_list[frame.page].spare_in_scene = current_scene;
  }
}

void SpriteCatalog::request_group(std::string_view group, WantedFor span) {
  for (TexturePage& page : page_list) {
    if (page.group == group) want(page, span);
  }
  const auto is_this = [group](const GroupRequest& request) { return request.name == group; };
  // Asking again while a request stands may extend how long the pages are wanted, but does not
  // restart its progress.
  if (std::none_of(requests.begin(), requests.end(), is_this)) {
    requests.push_back({std::string(group), 0, page_count(group) * steps_per_page});
  }
}

void SpriteCatalog::release_group(std::string_view group) {
  for (TexturePage& page : page_list) {
    // Scenes count from 0, so -1 is before them all. This also cancels what prefetch asked of
    // these pages.
    if (page.group == group) page.wanted_until_scene = -1;
  }
  std::erase_if(requests, [group](const GroupRequest& request) { return request.name == group; });
}

double SpriteCatalog::group_progress(std::string_view group) const {
  if (page_count(group) == 0) return 1;
  for (const GroupRequest& request : requests) {
    if (request.name == group) return static_cast<double>(request.steps_done) / request.steps_needed;
  }
  return 0;
}

void SpriteCatalog::update() {
  for (GroupRequest& request : requests)
    request.steps_done = std::min(request.steps_done + 1, request.steps_needed);
}

void SpriteCatalog::read_index(const std::string& folder, const std::string& file) {
  const json index = json::parse(std::ifstream(file));
  // Taken before the pages are added: with 5 pages present, page 1 of this file becomes page 6.
  const int first_page = static_cast<int>(page_list.size());
  const std::string family = std::filesystem::path(file).stem().string();
  for (const json& page : index.at("pages")) {
    page_list.push_back({folder + "/" + page.at("file").get<std::string>(), page.value("group", family)});
  }
  for (const json& entry : index.at("sprites")) {
    Sprite sprite = read_sprite(entry, first_page);
    for (SpriteFrame& frame : sprite.frames) {
      // A frame outside this file's own pages becomes blank but keeps its place, so the numbers of
      // the later frames do not shift.
      if (frame.page < first_page || frame.page >= std::ssize(page_list)) frame = {};
    }
    const auto& name = entry.at("name").get_ref<const std::string&>();
    if (find(SpriteName{name})) log_warning("[gfx] {} has a second sprite {}", file, name);
    replace_keeping_name(add(name), std::move(sprite));
  }
}

// The sprite of that name, made blank if it is new.
Sprite& SpriteCatalog::add(std::string_view name) {
  // A new hash inserts a null pointer, filled through this reference. Growing a deque at its end
  // does not move its elements, so stored pointers hold.
  Sprite*& sprite = by_hash[fnv1a(name)];
  if (!sprite) sprite = &sprites.emplace_back(Sprite{.name = SpriteName{names.emplace_back(name)}});
  return *sprite;
}

void SpriteCatalog::want(TexturePage& page, WantedFor span) const {
  const int last_scene = span == WantedFor::every_room  ? std::numeric_limits<int>::max()
                         : span == WantedFor::this_room ? current_scene
                                                        : current_scene + 1;
  // A shorter wish never cuts a longer one. In scene 4, this_room asks for 4 and next_room_too for
  // 5, and either order leaves 5.
  page.wanted_until_scene = std::max(page.wanted_until_scene, last_scene);
}

int SpriteCatalog::page_count(std::string_view group) const {
  const auto in_group = [group](const TexturePage& page) { return page.group == group; };
  return static_cast<int>(std::count_if(page_list.begin(), page_list.end(), in_group));
}

}  // namespace parvaz
