/*
 * Lays sprite frames out side by side on 1920x1080 sheets and saves each sheet as a PNG. For each
 * matching index, cells_of measures the frames, lay_out deals them out over as many sheets as they
 * need, and save_sheet draws and writes one sheet at a time. Cells only point at sprites, so the
 * catalog has to outlive them. The GL context is made current before the renderer is created.
 */
#include "dev/contact_sheet.hpp"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/gfx/canvas.hpp"
#include "engine/gfx/fonts.hpp"
#include "engine/gfx/gl_window.hpp"
#include "engine/gfx/renderer.hpp"
#include "engine/gfx/sprite_catalog.hpp"
#include "engine/platform/paths.hpp"

namespace parvaz {
namespace {

namespace fs = std::filesystem;

// Lengths are pixels.
constexpr PixelSize sheet_size{1920, 1080};
// With the label and gaps, four of this size fill a sheet: two across end at x 1884, two down at y
// 1064.
constexpr Vec2 largest_picture{930, 500};  // a backdrop is shrunk to this
constexpr double battle_zoom = 1080.0 / 780;
constexpr double gap = 12;
constexpr double label_size = 20;
// Reserves width for a label without measuring it, so 20 characters take 160 pixels.
constexpr double letter_width = 8;  // roughly

constexpr Color paper = rgb(0x7F9FC0);
constexpr Color label_color = rgb(0x101826);
constexpr Color mask_color = rgb(0x3CFF5A).faded(0.8);
constexpr Color origin_color = rgb(0xFF2080);

// One frame's place on a sheet.
struct SheetCell {
  const Sprite* sprite = nullptr;
  int frame = 0;
  double scale = 1;
  std::string label;
  // Already scaled. It always holds the origin, so left and top are never above 0.
  Rect extent;  // round the origin
  Vec2 corner;
};

using Sheet = std::vector<SheetCell>;

// Frame 0 also makes room for the mask, since draw_cell marks it there.
SheetCell cell_for(const Sprite& sprite, int frame, double battle_scale) {
  const Rect& drawn = sprite.frames[frame].box;
  const Rect& marked = frame == 0 ? sprite.mask_box : drawn;
  const Vec2 low{std::min({drawn.left, marked.left, 0.0}), std::min({drawn.top, marked.top, 0.0})};
  // At least 1, with the low corner at most 0, so the divisions below never meet a zero, even for
  // an empty box.
  const Vec2 high{std::max({drawn.right, marked.right, 1.0}), std::max({drawn.bottom, marked.bottom, 1.0})};
  // Fits by shrinking only. At battle scale 1 a box of 1860x780 gives 1.385, 0.5 and 0.641, so 0.5
  // is taken.
  const double scale = std::min({battle_scale * battle_zoom, largest_picture.x / (high.x - low.x),
                                 largest_picture.y / (high.y - low.y)});
  const std::string label = frame == 0
                                ? fmt::format("{} {:g}x{:g}", sprite.name.text, sprite.size.x, sprite.size.y)
                                : std::to_string(frame);
  return {&sprite, frame, scale, label, box_between(low * scale, high * scale)};
}

// The index supplies names and an optional scale; frames and boxes come from the catalog.
std::vector<SheetCell> cells_of(const fs::path& index_file, const SpriteCatalog& sprites) {
  const auto index = nlohmann::json::parse(std::ifstream(index_file));
  std::vector<SheetCell> cells;
  for (const auto& entry : index.at("sprites")) {
    const Sprite& sprite = sprites.get(SpriteName{entry.at("name").get_ref<const std::string&>()});
    for (int frame = 0; frame < sprite.frame_count; ++frame) {
      cells.push_back(cell_for(sprite, frame, entry.value("scale", 1.0)));
    }
  }
  return cells;
}

// Sets the cells like the words of a text.
std::vector<Sheet> lay_out(std::vector<SheetCell> cells) {
  // Starts with one sheet so that back() is valid; no cells gives one blank sheet.
  std::vector<Sheet> sheets(1);
  Vec2 next{gap, gap};
  double row_bottom = 0;
  for (SheetCell& cell : cells) {
    const Vec2 size{std::max(cell.extent.width(), letter_width * cell.label.size()),
                    label_size + cell.extent.height()};
    // Wraps before the height test, because the new row may be the one that falls off the sheet.
    if (next.x + size.x > sheet_size.width) next = {gap, row_bottom + gap};
    if (next.y + size.y > sheet_size.height) {
      sheets.emplace_back();
      next = {gap, gap};
      row_bottom = 0;
    }
    cell.corner = next;
    next.x += size.x + gap;
    row_bottom = std::max(row_bottom, next.y + size.y);
    sheets.back().push_back(std::move(cell));
  }
  return sheets;
}

void draw_cell(Canvas& canvas, const SheetCell& cell) {
  // With the corner at 12,12 and an extent starting at -40,-30, the origin lands on 52,62.
  const Vec2 origin = cell.corner + Vec2{0, label_size} - cell.extent.top_left();
  canvas.text(cell.label, cell.corner, {.size = label_size, .color = label_color, .bold = cell.frame == 0});
  canvas.sprite(cell.sprite->name, origin, {.frame = cell.frame, .scale = cell.scale});
  if (cell.frame > 0) return;
  std::vector<Vec2> mask;
  for (const Vec2 corner : cell.sprite->mask) mask.push_back(origin + corner * cell.scale);
  canvas.polygon_outline(mask, 1, mask_color);
  for (const Vec2 arm : {Vec2{5, 0}, Vec2{0, 5}}) canvas.line(origin - arm, origin + arm, 1.5, origin_color);
}

bool save_sheet(Renderer& renderer, const Sheet& sheet, const std::string& file) {
  const Rect whole{0, 0, 1.0 * sheet_size.width, 1.0 * sheet_size.height};
  renderer.begin_frame(sheet_size, paper);
  Canvas& canvas = renderer.view(whole, whole);
  for (const SheetCell& cell : sheet) draw_cell(canvas, cell);
  renderer.finish_frame();
  return renderer.save_png(file);
}

}  // namespace

std::vector<std::string> write_contact_sheets(const std::string& folder, const std::string& family) {
  // An unreadable folder yields no entries instead of an exception.
  std::error_code ignored;  // shows below, as no family or as a file not written
  std::vector<fs::path> indexes;
  for (const auto& entry : fs::directory_iterator(assets_directory() + "/sprites", ignored)) {
    const fs::path& file = entry.path();
    if (file.extension() == ".json" && (family.empty() || file.stem() == family)) indexes.push_back(file);
  }
  if (indexes.empty()) return {"no such art is baked: " + family};
  const GlWindow::Opened gl = GlWindow::open_offscreen();
  if (!gl.window) return {gl.error};
  gl.window->make_current();

  fs::create_directories(folder, ignored);
  SpriteCatalog sprites{assets_directory()};
  Fonts fonts;
  Renderer renderer{sprites, fonts};
  for (const fs::path& index : indexes) {
    // Numbering starts again at 1 for each family.
    int number = 0;
    for (const Sheet& sheet : lay_out(cells_of(index, sprites))) {
      const std::string file = fmt::format("{}/{}-{}.png", folder, index.stem().string(), ++number);
      sprites.begin_scene();  // lets go of the last sheet's pages
      if (!save_sheet(renderer, sheet, file)) return {"cannot write " + file};
    }
  }
  return {};
}

}  // namespace parvaz
