/*
 * Finds, measures and rasterises glyphs with FreeType. Measuring and rasterising both go through
 * `Faces::glyph`, which remembers for each weight where a code point was found and how far it
 * moves the pen. Measuring needs only these unscaled advances, while `rasterise` sets a pixel size
 * on the face and returns a view of its bitmap. `take_code_point` feeds the measuring loop by
 * shortening the text until it is empty.
 */
#include "engine/gfx/fonts.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <bit>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/log.hpp"

namespace parvaz {
namespace {

// Where the distributions put the Noto fonts.
constexpr std::array font_folders{"/usr/share/fonts/truetype/noto/", "/usr/share/fonts/noto/",
                                  "/usr/share/fonts/google-noto/"};

// Regular and bold. A code point is taken from the first family that has it.
constexpr std::array<std::array<const char*, 2>, 5> font_files{{
    {"NotoSans-Regular.ttf", "NotoSans-Bold.ttf"},
    {"NotoSansArabic-Regular.ttf", "NotoSansArabic-Bold.ttf"},
    {"NotoSansSymbols-Regular.ttf", "NotoSansSymbols-Bold.ttf"},
    {"NotoSansSymbols2-Regular.ttf", "NotoSansSymbols2-Regular.ttf"},
    {"NotoSansMath-Regular.ttf", "NotoSansMath-Regular.ttf"},
}};

constexpr char32_t replacement_character = 0xFFFD;

// Controls, joiners and direction marks, for which some fonts carry a visible sign.
bool is_invisible(char32_t code) {
  return code < 0x20 || code == 0x061C || (code >= 0x200B && code <= 0x200F) ||
         (code >= 0x2028 && code <= 0x202E) || (code >= 0x2060 && code <= 0x206F) || code == 0xFEFF;
}

}  // namespace

// The font files, each opened when first needed, and what has been looked up in them.
class Fonts::Faces {
 public:
  struct Glyph {
    FT_Face face = nullptr;
    FT_UInt index = 0;
    double advance = 0;  // in ems
  };

  Faces() { FT_Init_FreeType(&library); }
  Faces(const Faces&) = delete;
  Faces& operator=(const Faces&) = delete;
  // This closes the faces as well, so none is closed on its own.
  ~Faces() { FT_Done_FreeType(library); }

  const Glyph& glyph(char32_t code, bool bold) {
    // A miss stays as an entry without a face, so a code point that no font has is searched for
    // once. Nothing is erased, so the returned reference stays good while the map grows.
    const auto [entry, is_new] = glyphs[bold].try_emplace(code);
    if (is_new && !is_invisible(code)) entry->second = search(code, bold);
    return entry->second;
  }

 private:
  Glyph search(char32_t code, bool bold) {
    std::vector<FT_Face>& faces = opened[bold];
    for (std::size_t family = 0; family < font_files.size(); ++family) {
      // `faces` fills in step with `family`. A font that failed to open leaves a null, so that
      // positions still match and it is not tried again.
      if (family == faces.size()) faces.push_back(open(font_files[family][bold]));
      FT_Face face = faces[family];
      // FreeType gives index 0 to a character that the font lacks.
      const FT_UInt index = face ? FT_Get_Char_Index(face, code) : 0;
      if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) != 0) continue;
      // Unscaled advances are in font units: 600 with 1000 units to the em make 0.6.
      return {face, index, static_cast<double>(face->glyph->advance.x) / face->units_per_EM};
    }
    return {};
  }

  FT_Face open(const char* file) const {
    for (const std::string folder : font_folders) {
      FT_Face face = nullptr;
      if (FT_New_Face(library, (folder + file).c_str(), 0, &face) == 0) return face;
    }
    log_warning("[gfx] the font {} is not installed", file);
    return nullptr;
  }

  FT_Library library = nullptr;
  std::array<std::vector<FT_Face>, 2> opened;
  std::array<std::unordered_map<char32_t, Glyph>, 2> glyphs;
};

Fonts::Fonts() : faces(std::make_unique<Faces>()) {}
Fonts::~Fonts() = default;

Vec2 Fonts::measure(std::string_view text, double size, bool bold) const {
  // Counted in lines until the end, so empty text is one line high. With advances of 0.4, 0.5 and
  // 0.6, "ab\nc" at size 20 measures 18 by 40.
  Vec2 extent{0, 1};
  double line_width = 0;
  while (!text.empty()) {
    const char32_t code = take_code_point(text);
    if (code == '\n') extent.y += 1;
    line_width = code == '\n' ? 0 : line_width + advance(code, bold);
    extent.x = std::max(extent.x, line_width);
  }
  return extent * size;
}

double Fonts::width(std::string_view text, double size, bool bold) const {
  return measure(text, size, bold).x;
}

bool Fonts::has_glyph(char32_t code) const {
  return faces->glyph(code, false).face != nullptr;
}

double Fonts::advance(char32_t code, bool bold) const {
  return faces->glyph(code, bold).advance * em;
}

Fonts::GlyphBitmap Fonts::rasterise(char32_t code, bool bold, double em_pixels) {
  const Faces::Glyph& glyph = faces->glyph(code, bold);
  // Unhinted, since hinting would move the strokes that join one letter to the next.
  if (!glyph.face || FT_Set_Char_Size(glyph.face, 0, std::lround(em_pixels * 64), 72, 72) != 0 ||
      FT_Load_Glyph(glyph.face, glyph.index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
    return {};
  }
  const FT_GlyphSlotRec& slot = *glyph.face->glyph;
  // The pitch serves as the width, so row r begins at r * width. The coverage is the face's own
  // buffer, which the next glyph loaded from that face replaces, even one loaded by `search`.
  return {slot.bitmap.pitch,
          static_cast<int>(slot.bitmap.rows),
          slot.bitmap_left,
          slot.bitmap_top,
          {slot.bitmap.buffer, static_cast<std::size_t>(slot.bitmap.pitch) * slot.bitmap.rows}};
}

char32_t take_code_point(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading one bits give the length of the sequence. D8 B3 has two: D8 leaves 0x18, which
  // shifted by six and joined with 0x33 makes U+0633.
  const int size = std::countl_one(lead);
  if (size == 0) return lead;
  if (size == 1 || size > 4) return replacement_character;
  char32_t code = lead & (0x7F >> size);
  for (int i = 1; i < size; ++i) {
    // The offending byte stays in the text and is read next as a start of its own: C3 41 gives
    // U+FFFD, then "A".
    if (text.empty() || (text.front() & 0xC0) != 0x80) return replacement_character;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return code <= 0x10FFFF ? code : replacement_character;
}

}  // namespace parvaz
