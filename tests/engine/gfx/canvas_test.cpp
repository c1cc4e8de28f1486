// These draw on a real, windowless GL context and read the pixels back.
#include "engine/gfx/canvas.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <thread>

#include <fmt/format.h>

#include "engine/gfx/fonts.hpp"
#include "engine/gfx/gl_window.hpp"
#include "engine/gfx/particles.hpp"
#include "engine/gfx/renderer.hpp"
#include "engine/gfx/sprite_catalog.hpp"
#include "tests/engine/gfx/test_sheet.hpp"

namespace parvaz {
namespace {

constexpr SpriteName halves{"halves"};
constexpr SpriteName blinker{"blinker"};
constexpr SpriteName blue{"blue"};
// The same size as the frame that draw begins, so with the default view one unit is one pixel and
// samples use the units of the drawing.
constexpr Rect screen{0, 0, 400, 300};
constexpr double pi = std::numbers::pi;

using Drawing = std::function<void(Canvas&)>;

struct Sample {
  int x;
  int y;
  Color color;
};

// A test calls draw, which leaves the finished frame in picture, then checks it through expect or
// ink, or asks the renderer for its statistics. Both checks see the latest frame alone, so a test
// that compares frames must copy picture first.
class CanvasTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(opened.window) << opened.error;
    renderer.emplace(sprites, fonts);
  }

  // The view is the part of the world that fills the frame: {0, 0, 4, 3} makes a unit 100 pixels
  // wide, and {0, 0, 200, 150} makes it 2. The pixels are read after finish_frame, so that picture
  // holds the complete frame.
  void draw(const Drawing& drawing, const Rect& view = screen) {
    renderer->begin_frame({400, 300});
    drawing(renderer->view(screen, view));
    renderer->finish_frame();
    picture = renderer->read_pixels();
  }

  void expect(std::initializer_list<Sample> samples) const {
    for (const auto& [x, y, color] : samples) {
      const Color seen = picture.color_at(x, y);
      // The largest difference of a channel counts, and 0.03 lets about 7 steps of 255 pass. Alpha
      // is not compared. The failure is not fatal, so one run reports each wrong sample.
      EXPECT_LT(
          std::max({std::abs(seen.r - color.r), std::abs(seen.g - color.g), std::abs(seen.b - color.b)}),
          0.03)
          << "at " << x << ", " << y << ": " << seen.r << ' ' << seen.g << ' ' << seen.b;
    }
  }

  // How much red there is, in whole pixels, and the box round it.
  struct Ink {
    double area = 0;
    // Starts inside out, with left 400 and right 0, so that the first inked pixel sets all four
    // sides. It stays so when nothing is red.
    Rect box{screen.right, screen.bottom, 0, 0};
  };
  // White counts as red too, since only the red channel is read. A half-transparent white shape on
  // black adds 0.5 a pixel, which is why the area checks double the result.
  Ink ink() const {
    Ink found;
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        const double red = picture.color_at(x, y).r;
        found.area += red;
        if (red < 0.25) continue;
        const Rect& box = found.box;
        found.box = {std::min<double>(box.left, x), std::min<double>(box.top, y),
                     std::max(box.right, x + 1.0), std::max(box.bottom, y + 1.0)};
      }
    }
    return found;
  }

  int pages_in_memory() const { return renderer->statistics().pages_in_memory; }

  // Members are destroyed from the last to the first, so the order matters: the renderer goes
  // while its window, fonts and catalog still exist, and the catalog goes before the sheet whose
  // folder it was opened on.
  TestSheet sheet;
  SpriteCatalog sprites{sheet.folder.path()};
  Fonts fonts;
  GlWindow::Opened opened = GlWindow::open_offscreen();
  std::optional<Renderer> renderer;
  Image picture;
};

TEST_F(CanvasTest, ShapesCoverTheirAreaOnceWhetherDrawnOrFrozen) {
  constexpr Color half = white.faded(0.5);  // so that overlaps show
  constexpr Vec2 at{150.3, 140.6};
  const std::vector<Vec2> notched{{20, 20}, {120, 20}, {120, 120}, {70, 40}, {20, 120}};
  // Each case pairs the exact area of a shape with the call that draws it. The notched polygon is
  // a square of 10,000 less a triangle of 100 * 80 / 2, given in both winding orders. The pie's
  // 270 degrees are three quarters of 1600 pi. The arc's angles run backwards, from 90 to 0, and
  // still span one quarter of the ring's 600 pi, not three.
  const std::vector<std::pair<double, std::function<void(Shapes&)>>> cases{
      {50.5 * 20,
       [&](Shapes& s) {
         s.rect({60.5, 30.2, 10, 10.2}, half);
       }},
      {300 * 4,
       [&](Shapes& s) {
         // The stroke is centred on the rectangle's edge: 104 * 54 outside less 96 * 46 inside is
         // 1200, the perimeter of 300 times 4. A stroke kept inside would cover 1136 and fail.
         s.rect_outline({20, 20, 120, 70}, 4, half);
       }},
      {6000 - 400 * (4 - pi),
       [&](Shapes& s) {
         s.rounded_rect({20, 20, 120, 80}, 20, half);
       }},
      {6000, [&](Shapes& s) { s.polygon(notched, half); }},
      {6000, [&](Shapes& s) { s.polygon(std::vector(notched.rbegin(), notched.rend()), half); }},
      {pi * 1600, [&](Shapes& s) { s.disc(at, 40, Paint::radial(half, half)); }},
      {pi * 1200, [&](Shapes& s) { s.pie(at, 40, 10, 280, half); }},
      {pi * 100 * 6, [&](Shapes& s) { s.ring(at, 50, 6, half); }},
      {pi * 25 * 6, [&](Shapes& s) { s.arc(at, 50, 6, 90, 0, half); }},
      {200 * 0.25,
       [&](Shapes& s) {
         s.line({10, 10}, {170, 130}, 0.25, half);
       }},
      {2000,
       [&](Shapes& s) {
         s.strip({{{10, 10}, half},
                  {{10, 30}, half},
                  {{60, 40}, half},
                  {{60, 60}, half},
                  {{110, 10}, half},
                  {{110, 30}, half}});
       }},
      {0, [&](Shapes& s) { s.pie(at, 40, 30, 30, half); }},
      {0, [&](Shapes& s) { s.line(at, at, 5, half); }},
      {0, [&](Shapes& s) { s.polygon({}, half); }},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const double area = cases[i].first;
    draw(cases[i].second);
    // The tolerance scales with the area, so the three empty shapes have none and must leave no
    // red at all.
    EXPECT_NEAR(2 * ink().area, area, area * 0.025) << "case " << i;
    Mesh mesh;
    cases[i].second(mesh);
    // The negative x scale mirrors the mesh, which reverses its winding, and the offset of 390
    // brings it back onto the screen. A factor of 1.5 both ways multiplies the area by 2.25.
    draw([&](Canvas& canvas) { canvas.mesh(mesh, {.at = {390, 0}, .scale = {-1.5, 1.5}}); });
    EXPECT_NEAR(2 * ink().area, area * 2.25, area * 0.06) << "frozen case " << i;
  }
}

TEST_F(CanvasTest, EdgesAreOnePixelWideAtAnyScale) {
  Mesh mesh;
  // At 100 pixels a unit the right side falls at 200.5, so pixel 200 is half covered and grey
  // while 201 stays black. A soft edge measured in mesh units would smear over many pixels here.
  mesh.rect({1, 1, 2.005, 2}, white);
  draw([&](Canvas& canvas) { canvas.mesh(mesh); }, {0, 0, 4, 3});
  expect(
      {{99, 150, black}, {100, 150, white}, {199, 150, white}, {200, 150, rgb(0x808080)}, {201, 150, black}});
}

TEST_F(CanvasTest, SpritesHonourOriginTrimFrameAndTransform) {
  draw([](Canvas& canvas) {
    canvas.sprite(blinker, {10, 10});
    // Frame numbers may have a fraction or be negative: 4.9 shows a green frame, and -1 leaves the
    // sampled pixel black.
    canvas.sprite(blinker, {30, 10}, {.frame = 4.9});
    canvas.sprite(blinker, {50, 10}, {.frame = -1});
    // A turn of 90 degrees goes anticlockwise on the screen: the green right half ends up on top,
    // at y 40, and the red left half below, at y 60.
    canvas.sprite(halves, {100, 50}, {.angle = 90});
    canvas.sprite(halves, {200, 50}, {.scale = {-2, 1}, .color = white.faded(0.5)});
    canvas.sprite(blue, {300, 50}, {.outline = 3, .outline_color = pure_red});
    canvas.sprite(SpriteName{"lost"}, {100, 100});
  });
  expect({{9, 10, black},
          {10, 10, pure_red},
          {17, 17, pure_red},
          {18, 17, black},
          {33, 13, pure_green},
          {53, 13, black}});
  expect({{100, 40, pure_green}, {100, 60, pure_red}, {172, 50, rgb(0x008000)}, {228, 50, rgb(0x800000)}});
  expect({{296, 58, black}, {298, 58, pure_red}, {301, 58, pure_blue}, {105, 105, black}});
}

TEST_F(CanvasTest, SpritesFillBoxesTilesAndDiscs) {
  draw([](Canvas& canvas) {
    canvas.sprite_stretched(halves, {0, 0, 400, 120});
    canvas.sprite_part(halves, {18, 0, 32, 16}, {0, 130, 50, 150});
    // Tiles of 40 by 20 are laid out from -1000 but drawn only within the second box. The 25th
    // step lands on x 0, so red starts at 0, 40 and 80, and the box cuts the pattern at 10 and at
    // 105.
    canvas.sprite_repeated(halves, {-1000, 0, -960, 20}, {10, 160, 105, 190});
    canvas.sprite_in_disc(halves, {300, 220}, 50);
  });
  // Boxes are half open: the last row of a box ending at 120 is 119, and its corner pixel has the
  // sprite's full colour, with nothing blended in from beyond the edge.
  expect({{0, 0, pure_red},
          {190, 60, pure_red},
          {210, 60, pure_green},
          {399, 119, pure_green},
          {399, 120, black},
          {1, 140, pure_green}});
  expect({{9, 170, black},
          {12, 170, pure_red},
          {39, 170, pure_green},
          {40, 180, pure_red},
          {104, 189, pure_green},
          {105, 170, black}});
  expect({{255, 220, pure_red}, {345, 220, pure_green}, {260, 180, black}});
}

// Large drawings take other shaders, and other paths through the driver, than small ones.
TEST_F(CanvasTest, LargeDrawingsHaveTheSameColoursEverywhere) {
  draw([](Canvas& canvas) {
    canvas.sprite_stretched(blue, screen);
    // Half-opaque green over blue leaves 0.5 in both channels, and the additive gradient then adds
    // only red, so the expected colour is x / 400, 0.5, 0.5.
    canvas.sprite_part(halves, {20, 2, 30, 14}, screen, {.color = white.faded(0.5)});
    const auto light = canvas.additive();
    canvas.rect(screen.grown(1), Paint::horizontal(black, pure_red));
  });
  for (int y = 5; y < picture.height; y += 48) {
    for (int x = 5; x < picture.width; x += 48) expect({{x, y, {static_cast<float>(x) / 400, 0.5, 0.5}}});
  }
}

TEST_F(CanvasTest, ScopesNestAndEnd) {
  draw([](Canvas& canvas) {
    canvas.rect({0, 0, 400, 20}, pure_blue);
    {
      // Each change of state lasts as long as the object returned for it, so these need names:
      // unnamed, each would end at once, before the rectangle is drawn.
      const auto moved = canvas.transformed({.at = {100, 0}, .scale = 2});
      const auto outer = canvas.clipped({0, 0, 50, 50});
      // Clips intersect and are given in the moved units: 25 to 50 across and 0 to 50 down become
      // 150 to 200 and 0 to 100 on the screen.
      const auto inner = canvas.clipped({25, 0, 100, 100});
      const auto faint = canvas.faded(0.5);
      const auto light = canvas.additive();
      EXPECT_EQ(canvas.visible(), (Rect{25, 0, 50, 50}));
      canvas.rect(screen.grown(100), pure_red);
    }
    canvas.rect({0, 0, 10, 10}, pure_green);
  });
  expect({{149, 10, pure_blue},
          {150, 10, rgb(0x8000FF)},
          {199, 99, rgb(0x800000)},
          {200, 99, black},
          {199, 100, black},
          {5, 5, pure_green}});
}

TEST_F(CanvasTest, BatchesMergeOnlyWhereOrderCannotShow) {
  draw([](Canvas& canvas) {
    // Six rounds of three drawings stand 60 apart and do not touch each other. Within a round blue
    // covers part of halves, so all the halves may be gathered ahead of the blues, but not after
    // them.
    for (double x = 20; x < 380; x += 60) {
      canvas.sprite(halves, {x, 20});
      canvas.sprite(blue, {x, 20});
      canvas.disc({x, 60}, 5, white);
    }
  });
  EXPECT_EQ(renderer->statistics().draw_calls, 2);
  draw([](Canvas& canvas) {
    canvas.sprite(halves, {20, 20});
    canvas.sprite(blue, {20, 20});
    canvas.sprite(blinker, {26, 26});
    canvas.rect({30, 30, 40, 40}, white);
  });
  expect({{30, 15, pure_green}, {22, 22, pure_blue}, {27, 27, pure_red}, {32, 32, white}});
}

TEST_F(CanvasTest, AnOffScreenImageIsPaintedOncePerSizeAndFadesWhole) {
  int paintings = 0;
  const Drawing drawing = [&](Canvas& canvas) {
    // The fade applies to the finished image. Applied to each rectangle, it would let red show
    // through the green at 170, 120, where pure half green is expected.
    const auto faint = canvas.faded(0.5);
    canvas.cached(7, {100, 100, 200, 200}, [&] {
      ++paintings;
      canvas.rect({100, 100, 200, 150}, pure_red);
      canvas.rect({150, 100, 200, 150}, pure_green);
    });
  };
  draw(drawing);
  draw(drawing);
  EXPECT_EQ(paintings, 1);
  expect({{120, 120, rgb(0x800000)}, {170, 120, rgb(0x008000)}, {170, 170, black}});
  // Showing half as much of the world doubles the image's size on the screen, so the earlier
  // painting under the same key does not serve.
  draw(drawing, {0, 0, 200, 150});
  EXPECT_EQ(paintings, 2);
}

// A frame that would paint many slow images paints some and leaves the rest to the next frames, each once.
TEST_F(CanvasTest, SlowOffScreenImagesArePaintedOverSeveralFrames) {
  constexpr int images = 6;
  std::array<int, images> paintings{};
  const Drawing drawing = [&](Canvas& canvas) {
    for (int image = 0; image < images; ++image) {
      const double left = 10 + 60.0 * image;
      canvas.cached(100 + image, {left, 10, left + 50, 60}, [&canvas, &paintings, image, left] {
        ++paintings[image];
        std::this_thread::sleep_for(std::chrono::milliseconds(12));
        canvas.rect({left, 10, left + 50, 60}, pure_red);
      });
    }
  };
  draw(drawing);
  EXPECT_FALSE(renderer->frame_complete());
  EXPECT_LT(std::count(paintings.begin(), paintings.end(), 1), images);
  // The first draw counts as frame 1. With the bound of 20, a renderer that never completes fails
  // the test and does not hang it.
  int frames = 1;
  for (; frames < 20 && !renderer->frame_complete(); ++frames) draw(drawing);
  EXPECT_TRUE(renderer->frame_complete());
  EXPECT_GT(frames, 2);
  EXPECT_EQ(paintings, (std::array<int, images>{1, 1, 1, 1, 1, 1}));
  for (int image = 0; image < images; ++image) expect({{35 + 60 * image, 35, pure_red}});
}

// Painted and drawn back between whole pixels, an image of a sharp edge stays sharp, wherever its box began.
TEST_F(CanvasTest, AnOffScreenImageOnWholePixelsIsDrawnBackTexelForPixel) {
  draw([](Canvas& canvas) {
    // The box begins between pixels. If the image's texels began there too, the edges at 110 and
    // 130 would fall inside texels and come out blurred.
    canvas.cached(
        8, {100.4, 100.6, 150.3, 150.2},
        [&] {
          canvas.rect({110, 110, 130, 130}, pure_red);
        },
        true);
  });
  expect({{109, 115, black}, {110, 115, pure_red}, {129, 129, pure_red}, {130, 129, black}});
}

// A still mesh costs one quad once its image is painted, looks as the mesh does, and while faded is drawn as
// the mesh, whose overlapping parts then show through each other.
TEST_F(CanvasTest, AStillMeshIsDrawnFromItsImageUnlessFaded) {
  Mesh mesh;
  mesh.disc({0, 0}, 40, pure_red);
  mesh.rect({-10, -10, 10, 10}, pure_green.faded(0.5));
  const auto drawn = [&](double opacity, bool still) {
    draw([&](Canvas& canvas) {
      const auto faint = canvas.faded(opacity);
      if (still) canvas.still_mesh(9, mesh, {200.3, 150.6});
      if (!still) canvas.mesh(mesh, {.at = {200.3, 150.6}});
    });
    return std::pair{picture, renderer->statistics().triangles};
  };
  for (const double opacity : {1.0, 0.5}) {
    const auto [as_mesh, mesh_triangles] = drawn(opacity, false);
    // This draw may still have to paint the image, so its triangles are ignored. The next one
    // measures the settled cost, two triangles at full opacity.
    drawn(opacity, true);
    const auto [as_image, image_triangles] = drawn(opacity, true);
    EXPECT_EQ(image_triangles, opacity < 1 ? mesh_triangles : 2) << opacity;
    int worst = 0;
    for (std::size_t i = 0; i < as_mesh.bytes.size(); ++i)
      worst = std::max(worst, std::abs(as_mesh.bytes[i] - as_image.bytes[i]));
    EXPECT_LE(worst, 2) << opacity;
  }
}

TEST_F(CanvasTest, TextLiesWhereItIsMeasuredAndShrinksToFit) {
  draw([](Canvas& canvas) {
    // Capitals stand on the baseline, so the ink ends at 200 and rises by the size times
    // capital_height. Aligned right, the text ends at 300, which puts its centre half its measured
    // width to the left.
    canvas.text("HHH", {300, 200}, {.size = 100, .align = Align::right, .anchor = Anchor::baseline});
  });
  EXPECT_NEAR(ink().box.height(), 100 * Fonts::capital_height, 1.5);
  EXPECT_NEAR(ink().box.centre().x, 300 - fonts.width("HHH", 100) / 2, 1.5);
  EXPECT_EQ(ink().box.bottom, 200);
  draw([](Canvas& canvas) {
    canvas.text("HHHHHH\nH", screen.centre(),
                {.size = 100, .align = Align::centre, .anchor = Anchor::middle, .max_width = 120});
  });
  // The ink is a little narrower than the allowed 120, because letters carry some space at their
  // sides.
  EXPECT_NEAR(ink().box.width(), 115, 4);
  EXPECT_LT(distance(ink().box.centre(), screen.centre()), 3);
}

TEST_F(CanvasTest, TextSurvivesAGlyphCacheThatOverflowsMidFrame) {
  const Drawing label = [](Canvas& canvas) {
    canvas.text("\uFEAF\uFE8D\uFEED\uFEAE\uFB58", {20, 20}, {.size = 60});
  };
  draw(label);
  const Image before = picture;
  draw([&](Canvas& canvas) {
    // The label comes first, so its glyphs are already in use when 38 sizes of 23 letters crowd in
    // after them. Those are black on black, so the picture must stay equal byte for byte.
    label(canvas);
    for (double size = 150; size < 340; size += 5)
      canvas.text("ABCDEFGHJKMNOPQRSUVWXYZ", {200, 200}, {.size = size, .color = black});
  });
  EXPECT_TRUE(picture.bytes == before.bytes);
  draw(label);
  EXPECT_TRUE(picture.bytes == before.bytes);
}

TEST_F(CanvasTest, PagesAreFetchedAheadAndReleasedAfterTheirRoom) {
  // Drawn off the screen, the sprite does not fetch its page: the count below stays at 1, from the
  // prefetch alone.
  const Drawing nothing = [](Canvas& canvas) { canvas.sprite(halves, {-100, 0}); };
  sprites.prefetch(blue);
  for (int tries = 0; tries < 5000 && pages_in_memory() == 0; ++tries) {
    draw(nothing);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(pages_in_memory(), 1);
  draw([](Canvas& canvas) { canvas.sprite(halves, {50, 50}); });
  // Idle frames alone release nothing: after 130 of them both pages are still there. Each new
  // scene, followed by its own idle frames, lets one more go.
  for (const int expected : {2, 1, 0}) {
    for (int frame = 0; frame < 130; ++frame) draw(nothing);
    EXPECT_EQ(pages_in_memory(), expected);
    sprites.begin_scene();
  }
}

TEST_F(CanvasTest, ALoadedPictureIsDrawnAndCanBeReplaced) {
  // Both rounds use the name banner, so the second load must replace the first picture. The single
  // page left at the end shows that the old one went too.
  for (const auto& [file, color] :
       {std::pair{"sprites/0.png", pure_red}, std::pair{"sprites/1.png", pure_blue}}) {
    const Sprite* banner = sprites.load_picture("banner", sheet.folder.file(file));
    ASSERT_TRUE(banner);
    draw([banner](Canvas& canvas) { canvas.sprite(banner->name, {10, 10}); });
    expect({{12, 12, color}, {9, 12, black}});
  }
  EXPECT_EQ(pages_in_memory(), 1);
}

// A page of many strips in red, green and blue thirds, as the sprite "whole", and the same file cut short as
// "cut". Gives the folder of the catalog.
std::string write_large_pages(const TemporaryDirectory& folder) {
  Image page({1000, 901});
  for (int y = 0; y < page.height; ++y) {
    // Rows 0 to 300 fill channel 0, rows 301 to 601 channel 1, and the rest channel 2, as 900 /
    // 301 is still 2. The same assignment makes alpha 255.
    for (int x = 0; x < page.width; ++x) page.pixel(x, y)[y / 301] = page.pixel(x, y)[3] = 255;
  }
  replace_file(folder.file("sprites/large.json"),
               R"({"pages": [{"file": "whole.png"}, {"file": "cut.png"}], "sprites": [
      {"name": "whole", "size": [1000, 900], "origin": [0, 0], "frames": [[0, 0, 0, 1000, 900, 0, 0]]},
      {"name": "cut", "size": [1000, 900], "origin": [0, 0], "frames": [[1, 0, 0, 1000, 900, 0, 0]]}]})");
  page.save_png(folder.file("sprites/whole.png"));
  const std::string png = *read_file(folder.file("sprites/whole.png"));
  replace_file(folder.file("sprites/cut.png"), png.substr(0, png.size() / 2));
  return folder.path();
}

TEST_F(CanvasTest, APageOfManyStripsIsWholeAtEveryMipLevelAndACutOneIsLeftOut) {
  const TemporaryDirectory folder;
  SpriteCatalog large{write_large_pages(folder)};
  renderer.emplace(large, fonts);

  for (const double scale : {1.0, 0.45, 0.2}) {
    draw([&](Canvas& canvas) {
      canvas.sprite(SpriteName{"whole"}, {0, 180 - 900 * scale}, {.scale = scale});
    });
    expect({{50, 178, pure_blue}, {50, 182, black}});
  }
  // At the last scale, 0.2, the bands meet at 301 * 0.2 = 60.2 and 602 * 0.2 = 120.4, so each pair
  // of samples straddles a border.
  expect({{50, 58, pure_red}, {50, 62, pure_green}, {50, 118, pure_green}, {50, 122, pure_blue}});
  draw([](Canvas& canvas) { canvas.sprite(SpriteName{"cut"}, {0, 0}); });
  expect({{50, 50, black}});
  // The catalog is a local that dies before the fixture's members do, so the renderer built on it
  // has to go first.
  renderer.reset();
}

// A large picture is drawn in pieces by how opaque they are: its clear sky must let the background through,
// and its solid ground must hide it, or show it through its faded colour, just as the whole picture would.
TEST_F(CanvasTest, ALargePictureWithClearAndSolidPartsDrawsAsAWhole) {
  Image page({200, 120});
  for (int y = 0; y < page.height; ++y) {
    for (int x = 0; x < page.width; ++x) {
      const bool ink = y >= 40 || (x >= 60 && x < 70 && y >= 10);  // ground and a tower
      page.pixel(x, y)[0] = page.pixel(x, y)[3] = ink ? 255 : 0;
    }
  }
  const TemporaryDirectory folder;
  replace_file(folder.file("sprites/skyline.json"), R"({"pages": [{"file": "0.png"}], "sprites": [
      {"name": "skyline", "size": [200, 120], "origin": [0, 0], "frames": [[0, 0, 0, 200, 120, 0, 0]]}]})");
  page.save_png(folder.file("sprites/0.png"));
  SpriteCatalog skyline{folder.path()};
  renderer.emplace(skyline, fonts);

  const Color half_red{0.5, 0, 0.5, 1};
  for (const auto& [tint, ground] : {std::pair{white, pure_red}, std::pair{white.faded(0.5), half_red}}) {
    draw([&](Canvas& canvas) {
      canvas.rect(screen, pure_blue);
      // Drawn at twice its size, the tower covers 120 to 140 across and starts at 20, and the
      // ground starts at 80.
      canvas.sprite_stretched(SpriteName{"skyline"}, {0, 0, 400, 240}, {.color = tint});
    });
    expect({{20, 20, pure_blue}, {300, 40, pure_blue}, {20, 280, pure_blue}});  // sky, and below the picture
    expect({{130, 50, ground}, {20, 200, ground}, {390, 230, ground}});         // tower and ground
  }
  renderer.reset();
}

// A window's frames do not wait for a page: one drawn before it is loaded is left out until it has come in
// strip by strip, at every mip level, and one that cannot be read ends the wait too.
TEST_F(CanvasTest, InTheBackgroundAPageDrawnBeforeItLoadsIsLeftOutUntilItIsIn) {
  const TemporaryDirectory folder;
  SpriteCatalog large{write_large_pages(folder)};
  renderer.emplace(large, fonts);
  renderer->load_pages_in_background(true);

  for (const auto& [name, scale, sample] : {std::tuple{"whole", 0.2, Sample{50, 178, pure_blue}},
                                            std::tuple{"cut", 1.0, Sample{50, 50, black}}}) {
    const Drawing drawing = [name, scale](Canvas& canvas) {
      canvas.sprite(SpriteName{name}, {0, 180 - 900 * scale}, {.scale = scale});
    };
    draw(drawing);
    EXPECT_FALSE(renderer->frame_complete()) << name;
    expect({{50, 178, black}});
    int frames = 1;
    // For cut, frame_complete has to become true although the page never appears; otherwise a
    // damaged file would keep a frame incomplete for ever.
    for (; frames < 5000 && !renderer->frame_complete(); ++frames) {
      draw(drawing);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_GT(frames, 2) << name;
    expect({sample});
  }
  renderer.reset();
}

// A page of one-texel red and green columns, which its smaller levels blend to yellow. Gives the folder.
std::string write_striped_page(const TemporaryDirectory& folder, PixelSize size) {
  Image page(size);
  for (int y = 0; y < page.height; ++y) {
    for (int x = 0; x < page.width; ++x) page.pixel(x, y)[x % 2] = page.pixel(x, y)[3] = 255;
  }
  replace_file(folder.file("sprites/striped.json"),
               fmt::format(R"({{"pages": [{{"file": "0.png"}}], "sprites": [
      {{"name": "stripes", "size": [{0}, {1}], "origin": [0, 0], "frames": [[0, 0, 0, {0}, {1}, 0, 0]]}}]}})",
                           size.width, size.height));
  page.save_png(folder.file("sprites/0.png"));
  return folder.path();
}

// In the background a page comes in with the levels that its drawings sample: its finest alone when drawn at
// its own size, its smaller ones alone when drawn small. The other follows when a drawing needs it, standing
// in meanwhile, and goes again once the drawings do without it; one that has gone and come back stays. At
// every step it looks as it does with all its levels in one texture, small, tinted or at its own size.
TEST_F(CanvasTest, APageHoldsTheLevelsThatItsDrawingsSample) {
  const TemporaryDirectory folder;
  SpriteCatalog striped{write_striped_page(folder, {256, 128})};
  const std::size_t finest = 256 * 128 * Image::channels;
  // Two halvings of both sides give levels of 1/4 and 1/16 of the finest, together 5/16: 40,960
  // bytes beside 131,072.
  const std::size_t smaller = finest * 5 / 16;
  const auto at_scale = [](double scale, Color tint) -> Drawing {
    return [=](Canvas& canvas) {
      canvas.sprite(SpriteName{"stripes"}, {10, 10}, {.scale = scale, .color = tint});
    };
  };
  const std::array<Drawing, 4> drawings{at_scale(1, white), at_scale(0.3, white), at_scale(0.15, white),
                                        at_scale(0.6, white.faded(0.5))};
  std::vector<Image> whole;
  // The reference pictures come from a renderer that was not told to load in the background, so
  // one draw of each is enough.
  renderer.emplace(striped, fonts);
  for (const Drawing& drawing : drawings) {
    draw(drawing);
    whole.push_back(picture);
  }

  const auto page_bytes = [this] { return renderer->statistics().page_bytes; };
  const auto draw_until = [&](const Drawing& drawing, const std::function<bool()>& done) {
    for (int frames = 0; frames < 5000 && !done(); ++frames) {
      draw(drawing);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    draw(drawing);
  };
  const auto complete_with = [&](std::size_t bytes) {
    // bytes is copied because it is a parameter, gone once complete_with returns. What is held by
    // reference outlives the returned function.
    return [&, bytes] { return renderer->frame_complete() && page_bytes() == bytes; };
  };
  const auto expect_whole = [&](std::initializer_list<std::size_t> shown) {
    for (const std::size_t i : shown) {
      draw(drawings[i]);
      int worst = 0;
      for (std::size_t byte = 0; byte < picture.bytes.size(); ++byte)
        worst = std::max(worst, std::abs(picture.bytes[byte] - whole[i].bytes[byte]));
      EXPECT_LE(worst, 1) << "drawing " << i;
    }
  };

  renderer.emplace(striped, fonts);
  renderer->load_pages_in_background(true);
  draw_until(drawings[0], complete_with(finest));
  for (int frame = 0; frame < 10; ++frame) draw(drawings[0]);
  EXPECT_EQ(page_bytes(), finest);
  expect_whole({0});

  draw_until(drawings[1], complete_with(smaller));
  EXPECT_EQ(page_bytes(), smaller);
  expect_whole({1, 2});
  draw(drawings[0]);
  EXPECT_FALSE(renderer->frame_complete());  // the smaller levels stood in
  draw_until(drawings[0], complete_with(finest + smaller));
  // Both sets of levels have to survive 200 frames that alternate between full size and 0.6.
  for (int frame = 0; frame < 200; ++frame) draw(drawings[frame % 2 == 0 ? 0 : 3]);
  EXPECT_EQ(page_bytes(), finest + smaller);
  expect_whole({0, 1, 2, 3});

  renderer.emplace(striped, fonts);
  renderer->load_pages_in_background(true);
  draw_until(drawings[2], complete_with(smaller));
  for (int frame = 0; frame < 10; ++frame) draw(drawings[2]);
  EXPECT_EQ(page_bytes(), smaller);
  expect_whole({2, 1});
  renderer.reset();
}

// A page kept for every room, drawn small in one room and only large in the next, lets go of its smaller
// levels there, and has them again when it is next drawn small.
TEST_F(CanvasTest, APageKeptForEveryRoomLetsGoOfTheLevelsThatALaterRoomDoesWithout) {
  const TemporaryDirectory folder;
  SpriteCatalog striped{write_striped_page(folder, {256, 128})};
  striped.request_group("striped", WantedFor::every_room);
  const std::size_t finest = 256 * 128 * Image::channels;
  const std::size_t smaller = finest * 5 / 16;
  const auto at_scale = [](double scale) -> Drawing {
    return [=](Canvas& canvas) { canvas.sprite(SpriteName{"stripes"}, {10, 10}, {.scale = scale}); };
  };
  renderer.emplace(striped, fonts);
  renderer->load_pages_in_background(true);
  const auto page_bytes = [this] { return renderer->statistics().page_bytes; };
  const auto draw_until = [&](const Drawing& drawing, std::size_t bytes) {
    // Stops as soon as the wanted bytes are in memory. Drawing on at 0.3 alone could let the
    // finest level go, as it does in the test before.
    for (int frames = 0; frames < 5000 && !(renderer->frame_complete() && page_bytes() == bytes); ++frames) {
      draw(drawing);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  };
  draw_until(at_scale(1), finest);
  draw_until(at_scale(0.3), finest + smaller);
  for (int frame = 0; frame < 20; ++frame) draw(frame % 2 == 0 ? at_scale(1) : at_scale(0.3));
  EXPECT_EQ(page_bytes(), finest + smaller) << "while its room draws it at both sizes";

  striped.begin_scene();
  for (int frame = 0; frame < 200; ++frame) draw(at_scale(1));
  EXPECT_EQ(page_bytes(), finest);
  EXPECT_EQ(renderer->statistics().pages_kept, 1);
  draw_until(at_scale(0.3), finest + smaller);
  EXPECT_EQ(page_bytes(), finest + smaller);
  renderer.reset();
}

TEST_F(CanvasTest, PagesWantedForEveryRoomOutlastTheRooms) {
  sprites.request_group("sky", WantedFor::every_room);
  for (int room = 0; room < 3; ++room) {
    for (int frame = 0; frame < 130; ++frame) draw([](Canvas&) {});
    sprites.begin_scene();
  }
  EXPECT_EQ(renderer->statistics().pages_kept, 1);
  // Pages kept for every room are counted apart from pages_in_memory, which is why one is kept
  // here and none is in memory.
  EXPECT_EQ(pages_in_memory(), 0);
  sprites.release_group("sky");
  for (int frame = 0; frame < 130; ++frame) draw([](Canvas&) {});
  EXPECT_EQ(renderer->statistics().pages_kept + pages_in_memory(), 0);
}

TEST_F(CanvasTest, PagesWantedForOneRoomAreNotKeptInTheNext) {
  sprites.prefetch(blue, WantedFor::this_room);
  draw([](Canvas& canvas) { canvas.sprite(blue, {50, 50}); });
  sprites.begin_scene();
  for (int frame = 0; frame < 130; ++frame) draw([](Canvas&) {});
  EXPECT_EQ(pages_in_memory(), 0);
}

TEST_F(CanvasTest, TheRoomForABusyRoomsTrianglesGoesWithThatRoom) {
  const auto crowd = [](Canvas& canvas) {
    for (int i = 0; i < 20'000; ++i) canvas.rect({i % 400 * 1.0, i / 400 * 6.0, 1, 1}, white);
  };
  draw(crowd);
  const std::size_t busiest = renderer->statistics().working_bytes;
  EXPECT_GT(busiest, 1'000'000U);
  draw([](Canvas&) {});
  EXPECT_EQ(renderer->statistics().working_bytes, busiest);  // the room itself may be busy again
  sprites.begin_scene();
  draw([](Canvas& canvas) { canvas.rect({0, 0, 10, 10}, white); });
  EXPECT_LT(renderer->statistics().working_bytes, busiest / 50);
}

TEST_F(CanvasTest, ParticlesMoveFallAndChangeColourRelativeToTheirSystem) {
  Particles particles(1);
  const ParticleSystem system = particles.create({.position = {100, 100}});
  particles.burst(system,
                  ParticleType{.sprite = blinker,
                               .speed = {5},
                               .gravity = 1,
                               .colors = {white, rgb(0x800000), black},
                               .life = {20}},
                  {20, 0});
  // Ten updates move the particle 10 * 5 to the right, from 120 to 170. Gravity adds to the speed
  // before each move, so it falls 1 + 2 + ... + 10 = 55, from 100 to 155. At age 10 of 20 it has
  // the middle one of its three colours.
  for (int frame = 0; frame < 10; ++frame) particles.update();
  draw([&](Canvas& canvas) { particles.draw(canvas, system); });
  EXPECT_EQ(ink().box, Rect::at({170, 155}, {8, 8}));
  expect({{174, 159, rgb(0x800000)}});
}

}  // namespace
}  // namespace parvaz
