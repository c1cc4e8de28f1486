/*
 * Draws a scrolling row of jet cards and turns a tap on it into a catalog index. A step feeds the
 * strip's area to the scroller, whose offset later places the cards when they are drawn.
 * Ownership, selection and the browsed jet are read from the view at each draw, so the strip
 * itself holds no state but its scrolling.
 */
#include "hangar/catalog/jet_strip.hpp"

#include "core/sounds.hpp"
#include "core/ui/icons.hpp"
#include "core/ui/kept_picture.hpp"
#include "core/ui/pictures.hpp"
#include "core/ui/plates.hpp"
#include "core/ui/text.hpp"
#include "engine/game.hpp"
#include "hangar/catalog/hangar_looks.hpp"
#include "hangar/catalog/hangar_view.hpp"

namespace parvaz {
namespace {

constexpr double card_cut = 14;
constexpr double glow_room = 8;  // round the strip, for the browsed card's glow

const Label selected_label{"انتخاب شده"};

void draw_card_plate(Canvas& canvas, const Rect& box, bool owned, bool browsed) {
  PlateStyle style{.cut = card_cut,
                   .face = owned || browsed ? Palette::steel_face : Palette::panel_face,
                   .edge = owned ? Palette::steel : Palette::border,
                   .bracket_arm = 20,
                   .highlight = 0};
  // Browsing overrides the edge that ownership chose: a browsed card has a gold edge whether or
  // not the jet is owned.
  if (browsed) style.edge = style.brackets = Palette::gold;
  ui_plate(canvas, box, style);
}

void draw_status(Canvas& canvas, Vec2 at, const JetConfig& jet, bool selected) {
  const RarityLook& rarity = rarity_look(jet.rarity);
  // The text of a common jet is dim, while the stripe that paint_card draws keeps the rarity's own
  // colour.
  const Color rarity_color = jet.rarity == Rarity::common ? Palette::text_dim : rarity.color();
  ui_text(canvas, selected ? selected_label : rarity.label, at,
          {.size = font_sample, .color = selected ? Palette::green_face.from : rarity_color});
}

void paint_card(Canvas& canvas, const Rect& box, const JetConfig& jet, bool owned, bool browsed,
                bool selected) {
  draw_card_plate(canvas, box, owned, browsed);
  canvas.rect({box.left + 40, box.top + 5, box.right - 40, box.top + 9},
              rarity_look(jet.rarity).color().faded(owned ? 1 : 0.5));
  ui_picture_fit(canvas, jet_thumbnail(jet), {box.left + 8, box.top + 12, box.right - 8, box.top + 98},
                 {.color = white.faded(owned ? 1 : 0.4)});
  if (!owned) ui_draw_icon(canvas, "spr_icon_lock"_sprite, {box.right - 26, box.top + 30}, 30, {});
  ui_text(canvas, jet.name_fa, {box.centre().x, box.top + 109},
          {.size = 30, .color = browsed ? Palette::gold : Palette::text, .max_width = box.width() - 20});
  draw_status(canvas, {box.centre().x, box.top + 138}, jet, selected);
}

void draw_card(Canvas& canvas, const Rect& box, const JetConfig& jet, const HangarView& view) {
  const bool owned = view.fleet.jet_is_owned(jet);
  const bool browsed = jet.id == view.jet.id;
  const bool selected = jet.id == view.fleet.air_select;
  // The glow follows the pulse, so it stays outside the kept picture; painted into it, the glow
  // would stand still.
  if (browsed) ui_oct_glow(canvas, box, card_cut, glow_room, Palette::gold.faded(0.3 + 0.35 * view.pulse()));
  // The key holds the jet and the three flags that paint_card reads. Whatever else comes to alter
  // the painting has to join it, or the card would keep showing its earlier picture.
  draw_kept(canvas, picture_key("jet card", {jet.id, owned, browsed, selected}), box,
            [&] { paint_card(canvas, box, jet, owned, browsed, selected); });
}

}  // namespace

std::optional<int> JetStrip::step(Game& game, const HangarView& view) {
  scroller.step(game.input, view.layout.strip, HangarLayout::strip_length);
  if (scroller.grabbed()) play_scroll_sfx(game);
  const auto tap = scroller.tap();
  return tap ? HangarLayout::card_at(tap->x) : std::nullopt;
}

void JetStrip::scroll_to(int index) {
  // The offset falls as the cards move left, hence the minus: index 3 asks for minus three
  // pitches.
  scroller.scroll_to(-index * HangarLayout::card_pitch);
}

void JetStrip::draw(Canvas& canvas, const HangarView& view) const {
  // The clip reaches 8 units past the strip on each side, or the browsed card's glow would be cut
  // at its edge.
  const Rect window = view.layout.strip.grown(glow_room);
  const auto inside = canvas.clipped(window);
  for (const JetConfig& jet : jet_get_catalog()) {
    const Rect box = view.layout.card(jet.id, offset());
    if (box.overlaps(window)) draw_card(canvas, box, jet, view);
  }
}

}  // namespace parvaz
