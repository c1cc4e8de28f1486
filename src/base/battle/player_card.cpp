/*
 * Draws one side of a face-off and supplies the name, title and rank helpers that other screens
 * share. draw_player_card works from the box inwards: it scales the plate by the reveal, hangs the
 * avatar and text column from the plate's right edge, and then lays out the rank bar and three
 * rows from its top. Ranks and frames are clamped before they index anything, so odd numbers from
 * an answer still draw.
 */
#include "base/battle/player_card.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/ui/palette.hpp"
#include "core/ui/plates.hpp"
#include "core/ui/text.hpp"
#include "engine/game.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/gfx/sprite_catalog.hpp"
#include "online/ranks/ranks.hpp"

namespace parvaz {
namespace {

constexpr int rank_count = top_rank + 1;
constexpr int bar_segments = 12;
constexpr SpriteName avatars = "profile_sprite"_sprite;

// Each rank's title, shaped once.
const std::array<Label, rank_count>& titles() {
  // A local static is built on the first call, so rank_get_title is not called during program
  // start. Later calls return the same array, which is why rank_title_label can hand out
  // references into it.
  static const std::array<Label, rank_count> shaped = [] {
    std::array<Label, rank_count> labels;
    for (int rank = 0; rank < rank_count; ++rank)
      labels[static_cast<std::size_t>(rank)] = rank_get_title(rank);
    return labels;
  }();
  return shaped;
}

const Label courage_label = "مدال شجاعت";
const Label defense_label = "امتیاز دفاع";
const Label level_label = "سطح پایگاه";

int held_frame(const Game& game, SpriteName sprite, int frame) {
  const Sprite* found = game.sprites.find(sprite);
  const int frames = found ? std::max(1, found->frame_count) : 1;
  return std::clamp(frame, 0, frames - 1);
}

}  // namespace

Label player_name_label(std::string_view name) {
  return Label::single_line(name.empty() ? "..." : name);
}

const Label& rank_title_label(int rank) {
  return titles()[static_cast<std::size_t>(std::clamp(rank, 0, top_rank))];
}

// Counts the rank itself as reached: with 29 ranks, rank 0 gives 1/29 rather than an empty bar,
// and the top rank gives exactly 1.
double rank_share(int rank) {
  return std::clamp((std::clamp(rank, 0, top_rank) + 1.0) / rank_count, 0.0, 1.0);
}

int rank_badge_of(int rank) {
  return rank_badge_frame(rank);
}

void draw_player_card(Canvas& canvas, const Game& game, const Rect& box, const PlayerCard& card,
                      const CardLook& look) {
  const double pop = std::clamp(look.pop, 0.0, 1.0);
  // The reveal grows the plate about its centre from 85% to full size, 92.5% at half way.
  // Positions below are taken from this rectangle, so they move with it, while text and picture
  // sizes stay fixed.
  const Rect face = Rect::around(box.centre(), box.size() * (0.85 + 0.15 * pop));
  ui_plate(canvas, face,
           {.cut = 22,
            .edge = look.accent.faded(0.8),
            .brackets = look.accent,
            .glow = look.accent.faded(0.35),
            .shadow = 0.5});
  // The tab on top.
  const Rect tab = Rect::around({face.centre().x, face.top + 4}, {150, 40});
  ui_plate(
      canvas, tab,
      {.cut = 10, .face = Paint::vertical(look.accent, look.accent.faded(0.7)), .edge = white.faded(0.4)});
  ui_text(canvas, look.tab, tab.centre(),
          {.size = font_sample, .color = white, .max_width = tab.width() - 16});

  // Avatar, badge and name.
  const Vec2 avatar_centre{face.right - 78, face.top + 92};
  canvas.disc(avatar_centre, 56, Paint::radial(look.accent.faded(0.5), Palette::panel_face.from));
  canvas.sprite_in_disc(avatars, avatar_centre, 52, {.frame = held_frame(game, avatars, card.avatar)});
  canvas.ring(avatar_centre, 54, 3, look.accent);
  canvas.sprite(rank_badge_sprite, avatar_centre + Vec2{22, 22},
                {.frame = held_frame(game, rank_badge_sprite, rank_badge_of(card.rank)), .scale = 0.32});
  const Label name = player_name_label(card.name);
  // The text column ends 150 from the plate's right edge, clear of the avatar, and starts 24 from
  // the left. The rank bar uses the same two limits.
  const double text_right = avatar_centre.x - 72;
  const double text_width = text_right - face.left - 24;
  ui_text(canvas, name, {text_right, face.top + 66},
          {.size = font_sample_2, .color = white, .align = Align::right, .max_width = text_width});
  if (card.titled) {
    ui_text(
        canvas, rank_title_label(card.rank), {text_right, face.top + 106},
        {.size = font_sample * 0.9, .color = look.accent, .align = Align::right, .max_width = text_width});
  }
  // The rank bar.
  const double bar_left = face.left + 24;
  const double segment = (text_right - bar_left) / bar_segments;
  // Rounding up lights at least one segment: rank 0 gives 12/29 and so 1, rank 14 gives about 6.2
  // and so 7, and the top rank lights all 12.
  const int lit = static_cast<int>(std::ceil(rank_share(card.rank) * bar_segments));
  for (int index = 0; index < bar_segments; ++index) {
    // Segments are placed from the right, so the bar fills leftwards. The 3 added to each left
    // edge is the gap between them.
    const double right = text_right - index * segment;
    const Rect piece{right - segment + 3, face.top + 132, right, face.top + 142};
    canvas.rect(piece, index < lit ? look.accent : white.faded(0.15));
  }

  // Three rows.
  const struct {
    const Label& label;
    SpriteName icon;
    Color dot;
    int value;
  } rows[]{{courage_label, "spr_icon_courage"_sprite, Palette::gold, card.courage},
           {defense_label, "spr_icon_defense"_sprite, rgb(0x3CC8C0), card.defense},
           {level_label, {}, white.faded(0.4), card.city_level}};
  double y = face.top + 180;
  for (const auto& row : rows) {
    const Rect line{face.left + 18, y - 24, face.right - 18, y + 24};
    canvas.rect(line, white.faded(0.05));
    const Vec2 icon_at{line.right - 26, y};
    // The level row has no icon, and a named one may be absent from the catalog; both get the
    // coloured dot.
    if (row.icon && game.sprites.find(row.icon)) {
      canvas.sprite_stretched(row.icon, Rect::around(icon_at, {34, 34}));
    } else {
      canvas.disc(icon_at, 9, row.dot);
    }
    ui_text(canvas, row.label, {line.right - 54, y},
            {.size = font_sample * 0.9, .color = Palette::text, .align = Align::right});
    // Unloaded numbers are 0 in the card, so the dash keeps them from passing for real scores.
    ui_text(canvas, card.loaded ? Label(row.value) : Label("-"), {line.left + 16, y},
            {.size = font_sample_2, .color = white, .align = Align::left});
    y += 56;
  }
}

}  // namespace parvaz
