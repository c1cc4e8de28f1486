// Runs the baker as the build does, and reads what it wrote as the game does.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/gfx/image.hpp"
#include "engine/gfx/sprite_catalog.hpp"
#include "engine/platform/paths.hpp"
#include "engine/storage/files.hpp"

namespace parvaz {
namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

// Written as 0xRRGGBBAA, so clear has zero alpha as well as no colour.
constexpr std::uint32_t clear = 0, red = 0xFF0000FF, blue = 0x0000FFFF;

std::string svg(const std::string& body, const std::string& view_box = "0 0 20 10") {
  return "<svg xmlns='http://www.w3.org/2000/svg' viewBox='" + view_box + "'>" + body + "</svg>";
}

// The colour, as 0xRRGGBBAA, that a frame's page has at a point given from the sprite's origin.
std::uint32_t color_at(const SpriteCatalog& catalog, const SpriteFrame& frame, Vec2 point) {
  const Image page = load_image(catalog.pages()[frame.page].file).value();
  // One scale serves both axes, so texels must be square. For a box from -4.5 to 4.5 that is 18
  // texels wide, the scale is 2, and the point (3, -4) with the box's top at -5.5 lies 15 texels
  // across and 3 down.
  const Vec2 texel =
      frame.texels.top_left() + (point - frame.box.top_left()) * (frame.texels.width() / frame.box.width());
  const auto* rgba = page.pixel(static_cast<int>(texel.x), static_cast<int>(texel.y));
  // The first byte is widened before the shift because a value of 128 or more would not fit a
  // signed int once moved up 24 bits.
  return std::uint32_t{rgba[0]} << 24 | rgba[1] << 16 | rgba[2] << 8 | rgba[3];
}

class Bake : public testing::Test {
 protected:
  // Writes the files into the family "things" and bakes it.
  bool bake(const Files& files) {
    // Files from earlier calls stay in the folder, so a second bake needs only those that change.
    // A name starting with ../lib/ lands beside the family, in art/lib.
    for (const auto& [name, text] : files) replace_file(folder.file("art/things/" + name), text);
    const std::string baker = fs::path{assets_directory()}.parent_path() / "parvaz-bake";
    // Runs inside the temporary folder with relative paths and keeps the error output in a file
    // for errors(). The quotes allow for spaces in the paths.
    const std::string command =
        "cd '" + folder.path() + "' && '" + baker + "' art/things generated sprites cache 2>errors";
    return std::system(command.c_str()) == 0;
  }

  std::string errors() const { return read_file(folder.file("errors")).value(); }
  // The cache folder must exist, or the iterator throws, so call this after a bake that succeeded.
  auto cache_entries() const { return std::distance(fs::directory_iterator{folder.file("cache")}, {}); }

  TemporaryDirectory folder;
};

TEST_F(Bake, PlacesLayersOriginAndMaskInTheSourcesCoordinates) {
  ASSERT_TRUE(
      bake({{"manifest.toml",
             "[defaults]\ndensity = 2\n"
             "[sprites.tank]\nlayers = [[], ['dent']]\norigin = 'bottom'\nvalues = {hull = '#f00'}"},
            {"../lib/dent.svg", svg("<rect id='dent' x='2' width='2' height='2' fill='#00f'/>")},
            {"tank.svg", svg("<rect x='-4' width='8' height='5' fill='{{hull}}'/><!-- include: dent.svg -->",
                             "-10 -5 20 10")}}))
      << errors();
  const SpriteCatalog catalog{folder.path()};
  const Sprite& tank = catalog.get("tank"_sprite);
  ASSERT_EQ(tank.frame_count, 2);
  EXPECT_EQ(tank.size, (Vec2{20, 10}));
  // The view box starts at (-10, -5), so the bottom middle, (0, 5) in the drawing, is (10, 10)
  // from the top left corner.
  EXPECT_EQ(tank.origin, (Vec2{10, 10}));
  EXPECT_EQ(tank.mask_box, (Rect{-4, -5, 4, 0}));
  // The hull spans y 0 to 5 in the drawing, which is -5 to 0 from the origin. The frame adds half
  // a unit, one texel at density 2, except at the bottom, where the sprite itself ends.
  EXPECT_EQ(tank.frames[0].box, (Rect{-4.5, -5.5, 4.5, 0}));
  // This point lies inside the dent, which the first frame's empty layer list hides and the second
  // frame's shows.
  EXPECT_EQ(color_at(catalog, tank.frames[0], {3, -4}), red);
  EXPECT_EQ(color_at(catalog, tank.frames[1], {3, -4}), blue);
  EXPECT_EQ(color_at(catalog, tank.frames[1], {-4.25, -4}), clear);
}

TEST_F(Bake, PadsATileWithItsOppositeEdgeAndAnythingElseWithItsOwn) {
  ASSERT_TRUE(
      bake({{"manifest.toml",
             "[defaults]\nsvg = 'a.svg'\norigin = 'top_left'\n[sprites.band]\ntile = 'x'\n[sprites.plate]"},
            {"a.svg", svg("<path d='M0 0h10v10H0' fill='#f00'/><path d='M10 0h10v10H10' fill='#00f'/>")}}));
  const SpriteCatalog catalog{folder.path()};
  // The art is 20 wide, so x 23.5 is in the padding beyond its blue right edge. The tile continues
  // there with the red of its left edge, the plate with its own blue.
  EXPECT_EQ(color_at(catalog, catalog.get("band"_sprite).frames.at(0), {23.5, 5}), red);
  EXPECT_EQ(color_at(catalog, catalog.get("plate"_sprite).frames.at(0), {23.5, 5}), blue);
}

TEST_F(Bake, BakesAgainOnlyTheGroupWhoseSharedPartChanged) {
  const auto paint = [](const std::string& color) {
    return "<rect width='20' height='10' fill='" + color + "'/>";
  };
  ASSERT_TRUE(bake({{"manifest.toml", "[sprites.a]\ngroup = 'one'\n[sprites.b]\ngroup = 'two'"},
                    {"a.svg", svg(paint("#f00"))},
                    {"b.svg", svg("<!-- include: paint.svg -->")},
                    {"../lib/paint.svg", paint("#f00")}}));
  EXPECT_EQ(cache_entries(), 2);
  // Only the file that group two includes is rewritten. One new cache entry, three in place of
  // two, shows that group one was not baked again and that the old entry stays.
  ASSERT_TRUE(bake({{"../lib/paint.svg", paint("#00f")}}));
  EXPECT_EQ(cache_entries(), 3);
  const SpriteCatalog catalog{folder.path()};
  EXPECT_EQ(color_at(catalog, catalog.get("a"_sprite).frames.at(0), {}), red);
  EXPECT_EQ(color_at(catalog, catalog.get("b"_sprite).frames.at(0), {}), blue);
}

TEST_F(Bake, NamesTheFileThatIsWrong) {
  const std::string plain = svg("<rect width='5' height='5'/>");
  const struct {
    std::string keys, source, expected;
  } cases[] = {
      {"origin = [1,", plain, "manifest.toml: line 2"},
      {"orgin = 'top'", plain, "manifest.toml: sprite a: orgin"},
      {"density = 0", plain, "manifest.toml: sprite a: density"},
      {"mask = [[0, 0], [9, 0], [2, 2], [0, 9]]", plain, "manifest.toml: sprite a: mask must be convex"},
      {"svg = 'gone.svg'", plain, "manifest.toml: there is no source gone.svg"},
      {"tile = 'x'\ndensity = 1.01", plain, "manifest.toml: sprite a: to tile"},
      {"svg = ['a.svg', 'tall.svg']", plain, "tall.svg: differs in size"},
      {"layers = [[], ['nothing']]", plain, "a.svg: no element has the id nothing"},
      {"density = 300", plain, "a.svg: would be 6000 by 3000"},
      {"", svg("<g>"), "a.svg: XML parse error"},
      {"", svg("<rect fill='url(#steel)'/>"), "a.svg: no element has the id steel"},
      {"", svg("<!-- include: gone.svg -->"), "a.svg: there is no source gone.svg"},
      {"", svg("{{color}}"), "a.svg: the manifest gives no value"},
      {"model = 'tall.svg'\nview = [0, 0, 9, 9]\nposes = [{}]", plain, "tall.svg: "},
  };
  for (const auto& [keys, source, expected] : cases) {
    // All three files are written again for every case, so no mistake is carried over from the one
    // before.
    EXPECT_FALSE(bake(
        {{"manifest.toml", "[sprites.a]\n" + keys}, {"a.svg", source}, {"tall.svg", svg("", "0 0 20 30")}}))
        << expected;
    EXPECT_NE(errors().find("art/things/" + expected), std::string::npos) << errors();
    // A failed bake must not leave an index behind that the game could load.
    EXPECT_FALSE(file_exists(folder.file("sprites/things.json")));
  }
}

TEST(BakedArt, NoTwoFamiliesShareASpriteName) {
  std::map<std::string, fs::path> owners;
  for (const auto& entry : fs::directory_iterator{assets_directory() + "/sprites"}) {
    if (entry.path().extension() != ".json") continue;
    const auto index = nlohmann::json::parse(read_file(entry.path()).value());
    for (const auto& sprite : index.at("sprites")) {
      // When the name is already taken, emplace returns the earlier entry, so the message can name
      // both families.
      const auto [owner, is_new] = owners.emplace(sprite.at("name"), entry.path());
      EXPECT_TRUE(is_new) << owner->first << " is in " << owner->second << " and " << entry.path();
    }
  }
  // Without this the test would pass on a folder with no sprites at all.
  EXPECT_FALSE(owners.empty());
}

// The flight code sets a jet down by its mask, and mirrors it just before it plays the turn.
TEST(BakedArt, JetsStandOnTheirMasksAndTurnWithoutAJump) {
  const SpriteCatalog catalog{assets_directory()};
  int jets = 0;
  for (const Sprite& jet : catalog.all()) {
    if (!jet.name.text.ends_with("_b1_sp")) continue;
    SCOPED_TRACE(jet.name.text);
    ++jets;
    ASSERT_EQ(jet.frame_count, 40);
    EXPECT_NEAR(jet.frames[0].box.bottom, jet.mask_box.bottom, 3);
    // Frame 1 must be frame 39 turned upside down, to within one unit: if frame 39 reaches from
    // -20 to 10, frame 1 has to reach from -10 to 20.
    EXPECT_NEAR(jet.frames[1].box.top, -jet.frames[39].box.bottom, 1);
    EXPECT_NEAR(jet.frames[1].box.bottom, -jet.frames[39].box.top, 1);
  }
  // Guards the name filter, since a jet that it missed would go unchecked. Update the number when
  // a jet is added or removed.
  EXPECT_EQ(jets, 14);
}

}  // namespace
}  // namespace parvaz
