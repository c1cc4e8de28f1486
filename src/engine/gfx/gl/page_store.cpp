#include "engine/gfx/gl/page_store.hpp"

#include <malloc.h>

#include "engine/gfx/gl/page_load.hpp"
#include "engine/gfx/sprite_catalog.hpp"
#include "engine/log.hpp"

namespace parvaz {
namespace {

constexpr std::size_t mebibyte = 1 << 20;

// A page that no room since has drawn goes after this many frames, or at once when over the first budget.
constexpr std::int64_t earlier_room_frames = 120;
constexpr std::size_t earlier_room_budget = 24 * mebibyte;
// A page of this room goes only when over the second budget, and after this long unseen.
constexpr std::int64_t idle_frames = 180;
constexpr std::size_t room_budget = 96 * mebibyte;

// The allocator would otherwise keep the many megabytes that a page passes through.
void return_freed_memory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

// Left alone, the allocator learns to serve blocks as large as a page from its heaps, where they leave holes.
void map_large_blocks_apart() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 2 * mebibyte);
  mallopt(M_TRIM_THRESHOLD, 4 * mebibyte);
#endif
}

}  // namespace

PageStore::PageStore(const SpriteCatalog& sprites) : catalog(sprites) {
  map_large_blocks_apart();
}

PageStore::~PageStore() = default;

void PageStore::begin_frame() {
  ++frame;
  const int pages_before = count();
  slots.resize(catalog.pages().size());
  for (std::size_t page = 0; page < slots.size(); ++page) {
    Slot& slot = slots[page];
    if (slot.picture && slot.picture != catalog.pages()[page].picture) slot = {};
    const bool spare = catalog.pages()[page].spare_in_scene == catalog.scene() && !wanted(page);
    if (spare && frame - slot.used_in_frame > 1) slot.texture.reset();
  }
  release_earlier_rooms(earlier_room_frames);
  if (count() < pages_before) return_freed_memory();
  if (frame > 1) fetch_ahead();  // the first picture waits for nothing that it does not show
}

const GlTexture* PageStore::texture(int page) {
  const auto index = static_cast<std::size_t>(page);
  if (index >= slots.size()) return nullptr;
  Slot& slot = slots[index];
  if (!slot.texture && !slot.unreadable) {
    make_room();
    const std::unique_ptr<PageLoad> load = fetch && fetched_page == index
                                               ? std::move(fetch)
                                               : std::make_unique<PageLoad>(catalog.pages()[index]);
    finish(index, *load);
  }
  slot.used_in_frame = frame;
  slot.used_in_scene = catalog.scene();
  return slot.texture.get();
}

int PageStore::count() const {
  return static_cast<int>(
      std::count_if(slots.begin(), slots.end(), [](const Slot& slot) { return !!slot.texture; }));
}

std::size_t PageStore::bytes() const {
  std::size_t pixels = 0;
  for (const Slot& slot : slots) {
    if (slot.texture)
      pixels += static_cast<std::size_t>(slot.texture->size().width) * slot.texture->size().height;
  }
  return pixels * Image::channels * 21 / 16;  // with the mip levels
}

bool PageStore::wanted(std::size_t page) const {
  return catalog.pages()[page].wanted_until_scene >= catalog.scene();
}

void PageStore::fetch_ahead() {
  if (fetch && wanted(fetched_page)) {
    if (!fetch->advance()) return;
    finish(fetched_page, *fetch);
  }
  fetch.reset();
  for (std::size_t page = 0; page < slots.size(); ++page) {
    const TexturePage& source = catalog.pages()[page];
    if (!wanted(page) || slots[page].texture || slots[page].unreadable || source.picture) continue;
    make_room();
    fetched_page = page;
    fetch = std::make_unique<PageLoad>(source);
    return;
  }
}

void PageStore::finish(std::size_t page, PageLoad& load) {
  Slot& slot = slots[page];
  slot = {load.finish(), catalog.pages()[page].picture, false, frame, catalog.scene()};
  slot.unreadable = !slot.texture;
  if (slot.unreadable) log_warning("[gfx] cannot read {}", catalog.pages()[page].file);
  return_freed_memory();
}

void PageStore::make_room() {
  if (bytes() > earlier_room_budget) release_earlier_rooms(0);
  for (std::size_t page = 0; page < slots.size() && bytes() > room_budget; ++page) {
    if (!wanted(page) && frame - slots[page].used_in_frame > idle_frames) slots[page].texture.reset();
  }
}

void PageStore::release_earlier_rooms(std::int64_t unseen_frames) {
  for (std::size_t page = 0; page < slots.size(); ++page) {
    Slot& slot = slots[page];
    if (!wanted(page) && slot.used_in_scene != catalog.scene() &&
        frame - slot.used_in_frame > unseen_frames) {
      slot.texture.reset();
    }
  }
}

}  // namespace parvaz
