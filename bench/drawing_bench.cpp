// Frames of 1280 x 720, each read back so that its time includes the graphics device's work.
#include <benchmark/benchmark.h>

#include "allocations.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/gfx/fonts.hpp"
#include "engine/gfx/gl_window.hpp"
#include "engine/gfx/particles.hpp"
#include "engine/gfx/renderer.hpp"
#include "engine/gfx/sprite_catalog.hpp"
#include "engine/platform/paths.hpp"

namespace parvaz {
namespace {

// Times frames drawn into an offscreen window by a callback that works in the 1920 x 1080
// interface space. Both benchmarks hand their callback to measure_frames, which owns the window,
// fonts and renderer and runs the same frame for warm-up and measurement. State that a callback
// captures, such as the particles, therefore already advances during the warm-up.
constexpr Rect window{0, 0, 1280, 720};
constexpr Rect gui{0, 0, 1920, 1080};
constexpr int warm_up_frames = 10;

template <class Draw>
void measure_frames(benchmark::State& state, SpriteCatalog& sprites, const Draw& draw) {
  // Opened before the renderer and declared first, so the window is also destroyed after it.
  const GlWindow::Opened opened = GlWindow::open_offscreen();
  if (!opened.window) return state.SkipWithError(opened.error.c_str());
  Fonts fonts;
  Renderer renderer(sprites, fonts);
  const auto frame = [&] {
    const std::int64_t before = allocation_count();
    renderer.begin_frame({1280, 720});
    draw(renderer.view(window, gui));
    renderer.finish_frame();
    // Taken before the pixels are read back, so the count covers building the frame only, while
    // the measured time includes the reading.
    const std::int64_t allocated = allocation_count() - before;
    renderer.read_pixels();
    return allocated;
  };

  for (int i = 0; i < warm_up_frames; ++i) frame();
  std::int64_t allocations = 0;
  for ([[maybe_unused]] auto iteration : state) allocations += frame();
  // The sum over all measured frames, not an average: two allocations in each of 100 frames show
  // as 200.
  state.counters["allocations"] = static_cast<double>(allocations);
  state.counters["draw_calls"] = renderer.statistics().draw_calls;
  state.counters["pages"] = renderer.statistics().pages_in_memory;
}

// One sprite from each of the first few pages.
std::vector<const Sprite*> sprites_of_different_pages(const SpriteCatalog& sprites, std::size_t count) {
  std::vector<const Sprite*> chosen;
  for (const Sprite& sprite : sprites.all()) {
    const auto shares_page = [&](const Sprite* other) {
      return other->frames[0].page == sprite.frames[0].page;
    };
    // Only the first frame's page is compared. The result keeps catalog order and is shorter than
    // count when there are too few distinct pages, so callers must not assume its size.
    if (chosen.size() < count && std::none_of(chosen.begin(), chosen.end(), shares_page))
      chosen.push_back(&sprite);
  }
  return chosen;
}

// 2,000 sprites in four layers, each from its own page, under 3,000 particles of mixed shapes and blending.
void sprites_and_particles(benchmark::State& state) {
  SpriteCatalog sprites(assets_directory());
  const std::vector<const Sprite*> layers = sprites_of_different_pages(sprites, 4);
  if (layers.empty()) return state.SkipWithError("no sprites are baked");

  Particles particles(1);
  const ParticleSystem system = particles.create();
  for (const bool fire : {false, true}) {
    const ParticleType type{.sprite = fire ? particle_shape::explosion : particle_shape::smoke,
                            .size = {0.2, 0.5},
                            .speed = {0, 0.2},
                            .direction = {0, 360},
                            .orientation = {0, 360, 1},
                            .alphas = {1, 0.5, 0},
                            .additive = fire,
                            .life = {warm_up_frames / 2}};
    // Each of the two emitters adds 1500 / 5 = 300 particles an update, and each particle lives 5
    // updates. Both reach their steady 1500 within the 10 warm-up frames.
    particles.add_emitter(system, {.type = type, .region = gui, .stream = 1500 / type.life.min});
  }

  constexpr std::size_t sprite_count = 2000;
  measure_frames(state, sprites, [&](Canvas& canvas) {
    // Seeded anew in each frame, so every frame draws the same sprites in the same places.
    Random random(2);
    for (std::size_t i = 0; i < sprite_count; ++i) {
      // Splits the sprites into consecutive runs, one per layer: with four layers, 0 to 499 use
      // the first and 1500 to 1999 the last. Neighbouring sprites thus share a page. The early
      // return above keeps this from indexing an empty list.
      const Sprite& sprite = *layers[i * layers.size() / sprite_count];
      // The longer side becomes 48 units whatever the sprite's size: one of 96 x 64 is scaled by
      // 0.5.
      canvas.sprite(sprite.name, {random.real(gui.right), random.real(gui.bottom)},
                    {.scale = 48 / std::max(sprite.size.x, sprite.size.y), .angle = random.real(360)});
    }
    particles.update();
    particles.draw(canvas, system);
  });
  state.counters["particles"] = particles.total_count();
}

// A backdrop under a clipped list of plates, icons and text.
void menu_screen(benchmark::State& state) {
  SpriteCatalog sprites(assets_directory());
  measure_frames(state, sprites, [](Canvas& canvas) {
    canvas.sprite("menu_backdrop"_sprite, gui.centre());
    // Must stay a named variable: the clip lasts as long as this object, here to the end of the
    // callback.
    const auto inside = canvas.clipped({400, 130, 1520, 950});
    // Eleven rows, with tops from 100 to 900. The first begins above the clip's top at 130 and the
    // last ends at 970, below its bottom at 950, so both are cut.
    for (double top = 100; top < 980; top += 80) {
      const Rect row{420, top, 1500, top + 70};
      canvas.rounded_rect(row, 14, Paint::vertical(rgb(0x343C4A), rgb(0x0E121A)));
      canvas.rounded_rect_outline(row, 14, 2, white.faded(0.4));
      canvas.sprite(particle_shape::star, {470, row.centre().y}, {.scale = 0.8});
      canvas.text("Squadron leader 1234567890", row.centre(), {.anchor = Anchor::middle, .shadow = {2, 2}});
    }
  });
}

BENCHMARK(sprites_and_particles)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(menu_screen)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace
}  // namespace parvaz
