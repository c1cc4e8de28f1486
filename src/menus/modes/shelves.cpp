#include "menus/modes/shelves.hpp"

#include <vector>

#include "core/kinds.hpp"
#include "core/level_locks.hpp"
#include "core/menu_state.hpp"
#include "core/progress.hpp"
#include "core/ui/buttons.hpp"
#include "core/ui/doors.hpp"
#include "core/ui/drag_list.hpp"
#include "core/ui/icons.hpp"
#include "core/ui/overlays.hpp"
#include "core/ui/pictures.hpp"
#include "core/ui/plates.hpp"
#include "core/ui/sprite_button.hpp"
#include "engine/game.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "menus/modes/operation_cards.hpp"
#include "menus/older_click.hpp"

namespace parvaz {
namespace {

constexpr double shelf_friction = 5;
constexpr double title_height = 46;  // below the top

constexpr Kind air_force_cards[havaneroz_level_count]{
    Kind::level1_hader_hava, Kind::level2_hader_hava, Kind::level3_hader_hava, Kind::level4_hader_hava,
    Kind::level5_hader_hava, Kind::level6_hader_hava, Kind::level7_hader_hava, Kind::level8_hader_hava,
    Kind::level9_hader_hava, Kind::level10_hader_hava};
constexpr Kind operation_cards[]{Kind::ui_amaleat_arvand_1, Kind::ui_amaleat_baqdad_2,
                                 Kind::ui_amaleat_oserak_3};

struct ShelfRow {
  Kind kind;
  std::string_view title;
  std::span<const Kind> cards;
  Vec2 first_place;
  double pitch;
  double reach;  // the cards stay between the room's width less this, and this
  int delay_frames;
};

constexpr ShelfRow shelf_rows[]{
    {Kind::obj_con_drag_hava, "هوانیروز", air_force_cards, air_force_card_box(1).top_left(),
     air_force_card_box(2).left - air_force_card_box(1).left, 2000, 1},
    {Kind::obj_con_drag_missile, "عملیات‌ها", operation_cards, {105, 143}, 444, 1360, 0},
};

// Lays its cards out in a row, under a heading.
class Shelf final : public Instance {
 public:
  Shelf(const Spawn& spawn, const ShelfRow& shelf) : Instance(spawn), row(shelf), title(row.title) {
    if (row.delay_frames > 0) {
      stocking.start(row.delay_frames);
    } else {
      stock();
    }
  }

 private:
  // The view keeps the room's centre, so a wider screen shows more room on both sides. The row and the
  // room's Back button keep their margins from the screen's left edge instead, and the room that the
  // screen shows past the room's right edge goes to the cards.
  void stock() {
    const double left_edge = world.view.left;
    if (Instance* back = world.first<Instance>(Kind::back_obj_ui)) back->position.x += left_edge;
    std::vector<Instance*> cards;
    Vec2 place = row.first_place + Vec2{left_edge, 0};
    for (const Kind card_kind : row.cards) {
      if (Instance* card = world.spawn(card_kind, place, {.depth = depth - 1})) cards.push_back(card);
      place.x += row.pitch;
    }
    scroolable_horizontal_list_create(game, world.room_size().x - row.reach, row.reach, shelf_friction,
                                      cards);
  }

  void draw(Canvas& canvas) const override {
    ui_screen_shade(canvas);
    const auto small = canvas.transformed({.at = {world.room_size().x / 2, title_height}, .scale = 0.5});
    ui_title(canvas, title, {});
  }

  const ShelfRow& row;
  Label title;
  Timer stocking{*this, [this] { stock(); }};
};

// An air-force level: its number and its stars on each difficulty. A tap starts it.
class AirForceCard final : public SpriteButton {
 public:
  AirForceCard(const Spawn& spawn, int number)
      : SpriteButton(spawn, {.trigger = ButtonTrigger::tap}),
        level(number),
        title("مرحله‌ی " + std::to_string(number)) {
    set_mask(Rect::at({}, air_force_card_box(level).size()));
  }

 private:
  static constexpr SpriteName pictures[]{"spr_card_bg_campaign"_sprite, "spr_card_bg_duel"_sprite,
                                         "spr_card_bg_base"_sprite, "spr_card_bg_endless"_sprite,
                                         "spr_card_bg_special"_sprite};

  // Raises the level's panel, which starts it.
  void on_activated() override {
    MenuState& menu = game.state<MenuState>();
    if (game.state<DragListState>().tekan || menu.havaneroz_offered) return;
    play_older_click(game);
    menu.havaneroz_offered = level;
  }

  void draw_caption(Canvas& canvas) const override {
    const Rect card = box();
    const Vec2 foot{card.centre().x, card.bottom};
    ui_picture_cover(canvas, pictures[static_cast<std::size_t>(level - 1) % std::size(pictures)],
                     card.grown(-4));
    const Rect beneath_texts{card.left + 4, card.bottom - 160, card.right - 4, card.bottom - 4};
    ui_fade_v(canvas, beneath_texts, Palette::night, 0, 0.9);
    ui_oct_line(canvas, card.grown(-3), 8, 6, Palette::ink);
    ui_oct_line(canvas, card, 10, 1, Palette::steel);
    ui_brackets(canvas, card, 10, 16, 2, Palette::gold);
    ui_text(canvas, title, foot - Vec2{0, 108}, {.size = 28, .color = white});

    ui_plate(canvas, Rect::around(foot - Vec2{0, 50}, {140, 78}), {.cut = 6, .edge_width = 1});
    const Progress& progress = game.state<Progress>();
    if (havaneroz_lock_reason(progress, level).kind != LockKind::open) {
      canvas.rect(card.grown(-4), Palette::night.faded(0.55));
      ui_symbol(canvas, Symbol::lock, foot - Vec2{0, 50}, 36, Palette::text_dim);
      return;
    }
    const LevelStars& stars = progress.havaneroz(level).stars;
    const int rows = level_diff_count(level);
    for (int difficulty = 1; difficulty <= rows; ++difficulty) {
      const Vec2 centre = foot + Vec2{10, 24 * (difficulty - (rows + 1) / 2.0) - 50};
      canvas.disc(centre - Vec2{56, 0}, 4, Palette::difficulty[difficulty - 1]);
      ui_star_row(canvas, centre, 10, 26, stars.on(difficulty));
    }
  }

  int level;
  Label title;
};

}  // namespace

void register_shelves(Registry& registry) {
  registry.add_rows<Shelf>(shelf_rows);
  // This shelf has no cards, and the saves are loaded before the first room: nothing is left for it to do.
  registry.add<Instance>(Kind::obj_con_drag);
  for (int level = 0; const Kind card : air_force_cards) registry.add<AirForceCard>(card, ++level);
  register_operation_cards(registry);
}

}  // namespace parvaz
