#include "engine/gfx/gl/page_store.hpp"

#include <malloc.h>

#include <limits>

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
// In the background, this many pages decode at once, and so many strips of them reach the device in a frame:
// some 4 MB, a few milliseconds of a software device.
constexpr std::size_t parallel_loads = 2;
constexpr int strips_per_frame = 4;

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

// A detail of a page that its drawings have done without for this long goes, if they need the other.
constexpr std::int64_t unneeded_detail_frames = 90;

// A frame that waits for its page might as well have all of it.
PageLoad::Levels fine_levels(bool in_background) {
  return in_background ? PageLoad::Levels::finest : PageLoad::Levels::all;
}

}  // namespace

PageStore::PageStore(const SpriteCatalog& sprites) : catalog(sprites) {
  map_large_blocks_apart();
}

PageStore::~PageStore() = default;

void PageStore::begin_frame() {
  ++frame;
  missed = 0;
  const int pages_before = count();
  slots.resize(catalog.pages().size());
  for (std::size_t page = 0; page < slots.size(); ++page) {
    Slot& slot = slots[page];
    if (slot.picture && slot.picture != catalog.pages()[page].picture) slot = {};
    if (slot.texture) {
      const GlTexture::Wants wants = slot.texture->take_wants();
      if (wants.finest) slot.finest_wanted_in = frame - 1;
      if (wants.smaller) slot.smaller_wanted_in = frame - 1;
    }
    const bool spare = catalog.pages()[page].spare_in_scene == catalog.scene() && !wanted(page);
    if (spare && frame - slot.used_in_frame > 1) release(slot);
  }
  release_earlier_rooms(earlier_room_frames);
  if (count() < pages_before) return_freed_memory();
  if (frame > 1) {  // the first picture waits for nothing that it does not show
    advance_loads();
    start_loads();
    follow_drawings();
  }
}

const GlTexture* PageStore::texture(int page, GlTexture::Detail first) {
  const auto index = static_cast<std::size_t>(page);
  if (index >= slots.size()) return nullptr;
  Slot& slot = slots[index];
  slot.used_in_frame = frame;
  slot.used_in_scene = catalog.scene();
  if (slot.texture || slot.unreadable) return slot.texture.get();
  (first == GlTexture::Detail::finest ? slot.finest_wanted_in : slot.smaller_wanted_in) = frame;
  if (in_background) {
    ++missed;
    const auto of_page = [index](const auto& entry) { return entry.page == index; };
    if (const auto load = std::find_if(loads.begin(), loads.end(), of_page); load != loads.end()) {
      load->drawn = true;
    } else if (std::none_of(to_draw.begin(), to_draw.end(), of_page)) {
      to_draw.push_back({index, first});
    }
    return nullptr;
  }
  make_room();
  const auto under_way = load_of(index);
  std::unique_ptr<PageLoad> load;
  if (under_way != loads.end()) {
    load = std::move(under_way->load);
    loads.erase(under_way);
  } else {
    load = std::make_unique<PageLoad>(catalog.pages()[index], fine_levels(in_background));
  }
  finish(index, *load);
  return slot.texture.get();
}

int PageStore::count() const {
  return static_cast<int>(
      std::count_if(slots.begin(), slots.end(), [](const Slot& slot) { return !!slot.texture; }));
}

int PageStore::kept_count() const {
  int kept = 0;
  for (std::size_t page = 0; page < slots.size(); ++page)
    kept +=
        slots[page].texture && catalog.pages()[page].wanted_until_scene == std::numeric_limits<int>::max();
  return kept;
}

std::size_t PageStore::bytes() const {
  std::size_t total = 0;
  for (const Slot& slot : slots) {
    for (const auto* texture : {slot.texture.get(), slot.coarse.get()})
      total += texture ? texture->bytes() : 0;
  }
  for (const Load& load : loads) total += load.load->bytes();  // their textures are already made
  return total;
}

bool PageStore::wanted(std::size_t page) const {
  return catalog.pages()[page].wanted_until_scene >= catalog.scene();
}

bool PageStore::under_way(std::size_t page, Part part) const {
  return std::any_of(loads.begin(), loads.end(),
                     [=](const Load& load) { return load.page == page && load.part == part; });
}

std::vector<PageStore::Load>::iterator PageStore::load_of(std::size_t page) {
  return std::find_if(loads.begin(), loads.end(),
                      [page](const Load& load) { return load.page == page && load.part == Part::page; });
}

void PageStore::advance_loads() {
  // A page fetched ahead that is no longer wanted is dropped, as are the smaller levels of a page that has
  // gone; what a drawing asked for is kept on.
  std::erase_if(loads, [this](const Load& load) {
    return !load.drawn && (load.part == Part::coarse ? !slots[load.page].texture : !wanted(load.page));
  });
  int strips = in_background ? strips_per_frame : 1;
  for (bool progress = true; progress && strips > 0;) {
    progress = false;
    for (Load& load : loads) {
      if (strips > 0 && load.load->take_ready_strip()) --strips, progress = true;
    }
  }
  for (auto load = loads.begin(); load != loads.end();) {
    if (!load->load->done()) {
      ++load;
      continue;
    }
    if (load->part == Part::coarse && load->load->made() == PageLoad::Levels::coarse) {
      finish_coarse(load->page, *load->load);
    } else {
      finish(load->page, *load->load);
    }
    load = loads.erase(load);
  }
}

void PageStore::start_loads() {
  const std::size_t most = in_background ? parallel_loads : 1;
  std::erase_if(to_draw, [this](const Waiting& waiting) {
    return slots[waiting.page].texture || slots[waiting.page].unreadable;
  });
  while (loads.size() < most && !to_draw.empty()) {
    make_room();
    const Waiting next = to_draw.front();
    to_draw.erase(to_draw.begin());
    // A page drawn small first comes in with its smaller levels alone, if it has them apart.
    const bool smaller = in_background && next.first == GlTexture::Detail::smaller;
    loads.push_back(
        {next.page,
         std::make_unique<PageLoad>(catalog.pages()[next.page],
                                    smaller ? PageLoad::Levels::coarse : fine_levels(in_background)),
         true, smaller ? Part::coarse : Part::page});
  }
  for (std::size_t page = 0; page < slots.size() && loads.size() < most; ++page) {
    const TexturePage& source = catalog.pages()[page];
    if (!wanted(page) || slots[page].texture || slots[page].unreadable || source.picture ||
        std::any_of(loads.begin(), loads.end(), [page](const Load& load) { return load.page == page; }))
      continue;
    make_room();
    loads.push_back({page, std::make_unique<PageLoad>(source, fine_levels(in_background)), false});
  }
}

// Fetches the detail that the last frame's drawings needed and a page lacks, and lets go of one that they
// have long done without.
void PageStore::follow_drawings() {
  const std::size_t most = in_background ? parallel_loads : 1;
  const int scene = catalog.scene();
  bool freed = false;
  for (std::size_t page = 0; page < slots.size(); ++page) {
    Slot& slot = slots[page];
    if (!slot.texture || slot.texture->mip_levels() > 1) continue;
    const bool without_finest = slot.texture->mip_levels() == 0;
    const bool finest_drawn = slot.finest_wanted_in == frame - 1;
    const bool smaller_drawn = slot.smaller_wanted_in == frame - 1;
    const auto fetch = [&](Part part, PageLoad::Levels levels) {
      if (loads.size() >= most || under_way(page, part)) return;
      if (slot.let_go_in_scene == scene) slot.kept_in_scene = scene;
      if (part == Part::page) make_room();
      loads.push_back(
          {page, std::make_unique<PageLoad>(catalog.pages()[page], levels), part == Part::page, part});
    };
    if (finest_drawn && without_finest) fetch(Part::page, PageLoad::Levels::finest);
    if (smaller_drawn && !slot.coarse && !slot.without_coarse && PageLoad::can_split(slot.texture->size()))
      fetch(Part::coarse, PageLoad::Levels::coarse);

    if (without_finest || !slot.coarse || slot.kept_in_scene == scene) continue;
    if (smaller_drawn && frame - slot.finest_wanted_in > unneeded_detail_frames) {
      let_go_of_finest(slot);
    } else if (finest_drawn && frame - slot.smaller_wanted_in > unneeded_detail_frames) {
      slot.texture->set_coarser(nullptr);
      slot.coarse.reset();
    } else {
      continue;
    }
    slot.let_go_in_scene = scene;
    freed = true;
  }
  if (freed) return_freed_memory();
}

void PageStore::finish(std::size_t page, PageLoad& load) {
  Slot& slot = slots[page];
  slot.texture = load.finish();
  slot.picture = catalog.pages()[page].picture;
  slot.unreadable = !slot.texture;
  slot.used_in_frame = frame;
  slot.used_in_scene = catalog.scene();
  if (!slot.texture || slot.texture->mip_levels() > 1) {
    slot.coarse.reset();
  } else if (slot.coarse) {
    slot.texture->set_coarser(slot.coarse.get());
  }
  if (slot.unreadable) log_warning("[gfx] cannot read {}", catalog.pages()[page].file);
  return_freed_memory();
}

void PageStore::finish_coarse(std::size_t page, PageLoad& load) {
  Slot& slot = slots[page];
  std::unique_ptr<GlTexture> coarse = load.finish();
  if (!slot.texture) {  // the page's first load: without them there is nothing of it to draw
    if (!coarse) return finish(page, load);
    slot.texture = std::make_unique<GlTexture>(load.page_size(), GlTexture::Format::color, 0);
    slot.texture->opacity() = std::move(coarse->opacity());
    slot.picture = catalog.pages()[page].picture;
    slot.used_in_frame = frame;
    slot.used_in_scene = catalog.scene();
  } else if (slot.texture->mip_levels() > 1) {
    return;  // it came in whole meanwhile
  }
  // Without them the page goes on with its finest level, and is not asked for them again.
  if (coarse) {
    slot.coarse = std::move(coarse);
    slot.texture->set_coarser(slot.coarse.get());
  } else {
    slot.without_coarse = true;
    log_warning("[gfx] cannot read the smaller levels of {}", catalog.pages()[page].file);
  }
  return_freed_memory();
}

// It stands for the page by its size and opacity while its smaller levels are drawn.
void PageStore::let_go_of_finest(Slot& slot) {
  auto levels_apart = std::make_unique<GlTexture>(slot.texture->size(), GlTexture::Format::color, 0);
  levels_apart->opacity() = slot.texture->opacity();
  levels_apart->set_coarser(slot.coarse.get());
  slot.texture = std::move(levels_apart);
}

void PageStore::release(Slot& slot) {
  slot.texture.reset();
  slot.coarse.reset();
}

void PageStore::make_room() {
  if (bytes() > earlier_room_budget) release_earlier_rooms(0);
  for (std::size_t page = 0; page < slots.size() && bytes() > room_budget; ++page) {
    if (!wanted(page) && frame - slots[page].used_in_frame > idle_frames) release(slots[page]);
  }
}

void PageStore::release_earlier_rooms(std::int64_t unseen_frames) {
  for (std::size_t page = 0; page < slots.size(); ++page) {
    Slot& slot = slots[page];
    if (!wanted(page) && slot.used_in_scene != catalog.scene() &&
        frame - slot.used_in_frame > unseen_frames) {
      release(slot);
    }
  }
}

}  // namespace parvaz
