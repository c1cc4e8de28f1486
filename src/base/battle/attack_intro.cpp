/*
 * Runs the face-off as a chain of flags that on_step and two timers pass between them. on_step
 * closes the panels and sets `lok`; close_in sees it, starts the zoom and changes the room;
 * on_step then places the base in the new room and sets `placed`. Meanwhile second() counts `sp`
 * up, and it starts the battle only when the count is full and the base is placed. From then on
 * `play` turns on_step to opening the panels, after which the intro destroys itself.
 */
#include "base/battle/attack_intro.hpp"

#include <algorithm>
#include <cmath>

#include "base/battle/battle_pieces.hpp"
#include "base/battle/player_card.hpp"
#include "base/battle/practice_loader.hpp"
#include "core/kinds.hpp"
#include "core/profile.hpp"
#include "core/rooms.hpp"
#include "core/sounds.hpp"
#include "core/ui/palette.hpp"
#include "core/ui/plates.hpp"
#include "core/ui/text.hpp"
#include "engine/clock.hpp"
#include "engine/game.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/gfx/sprite_catalog.hpp"
#include "engine/log.hpp"
#include "engine/platform/screen.hpp"
#include "engine/world/world.hpp"
#include "online/ranks/ranks.hpp"

namespace parvaz {
namespace {

constexpr double top_rest = 0;
constexpr double top_away = -659;
constexpr double bottom_rest = 532;
constexpr double bottom_away = 1095;
constexpr double panel_height = 420;
constexpr double closing_rate = 0.16;
constexpr double opening_rate = 0.18;
constexpr int countdown_from = 6;
constexpr int zoom_frames = 50;
constexpr int fight_flash_frames = 24;
// The sight's path as the intro leaves for the rival's base: its top-left corner, on a screen 1920 wide.
constexpr double design_width = 1920;
constexpr Vec2 zoom_from{890.8, 139}, zoom_to{847.6, 276.7};
constexpr Vec2 zoom_scale_from{1.25, 1.25}, zoom_scale_to{2, 1.75};
constexpr SpriteName countdown_ring = "_1_copy733"_sprite;
constexpr SpriteName zoom_sight = "Shape_34_copy_2"_sprite;
constexpr Vec2 card_size{420, 348};
constexpr double card_gap = 150;
constexpr Color panel_rule = rgb(0x2FC6B4);
constexpr Color rival_orange = rgb(0xFF8A3C);

const Label rival_tab = "مهاجم";
const Label own_tab = "تو";
const Label fight_word = "حمله!";
const Label reward_caption = "جایزه‌ی سه ستاره";
const Label hint =
    "همه‌ی ساختمان‌های اصلی و پدافند حریف را نابود کن";

}  // namespace

AttackIntro::AttackIntro(const Spawn& spawn) : Instance(spawn) {
  // The intro begins in one room and finishes in the attack room, so it has to outlive the change
  // that close_in makes.
  persistent = true;
  depth = -1180;
  freeze.hold();
  play_sfx(game, "intro_metal"_sound, 5);
  VsSnapshot& snapshot = game.state<VsSnapshot>();
  const CurrentRival& rival = game.state<CurrentRival>();
  // The search's snapshot is preferred, as it holds both cards and the layout of the same rival;
  // without it the cards are put together from the current rival and the profile.
  if (snapshot.held) {
    layout = snapshot.city_info.value_or("");
    opp = snapshot.opp;
    own = snapshot.own;
  } else {
    log_info("[base] the attack has no snapshot of the search; it takes the current rival");
    layout = rival.city_info;
    // The older search's record knows the rival's badge and no title.
    opp = {.name = rival.name,
           .avatar = rival.avatar_id,
           .rank = rival.badge,
           .defense = rival.cup,
           .loaded = true,
           .titled = false};
    const Profile& profile = game.state<Profile>();
    own = {.name = profile.profile_name,
           .avatar = profile.profile_avatar,
           .rank = game.state<Rank>().rank_idx,
           .titled = false};
  }
  // The snapshot serves one attack. Emptied here, after its parts have been copied, it cannot lend
  // an old rival to the next intro.
  snapshot = {};
  tick.start(frames_per_second);
  closer.start(10);
}

void AttackIntro::close_in() {
  if (zooming) return;
  // The timer is set again before `lok` is looked at, so this asks every 10 frames until the
  // panels have met. `zooming` then makes the room change happen once.
  closer.start(10);
  if (!lok) return;
  zooming = true;
  prefetch_battle();
  world.go_to(Room::desghi_room_attack);
}

// The pictures of the rival's pieces, fetched while the panels still cover the screen, so that they are in
// memory when the battle begins.
void AttackIntro::prefetch_battle() const {
  for (const BaseRecord& record : read_base_layout(layout).records) {
    // A record of an unknown kind, or one whose sprite is not in the catalog, is passed over.
    const PieceKind* row = piece_kind(record.kind);
    if (row && game.sprites.find(row->sprite)) game.sprites.prefetch(row->sprite);
  }
}

void AttackIntro::second() {
  tick.start(frames_per_second);
  // Nothing is counted before the panels have met, nor after on_step clears `lok` to open them.
  if (lok) {
    ++sp;
    play_sfx(game, "time_beeb_sound"_sound, 5);
    count_punch_t = 0;
    if (sp >= countdown_from) fight_flash_t = 0;
  }
  // If the base is not placed when the count reaches six, the start waits for a later second, and
  // the fight word flashes again on each one. `play` keeps the battle from being begun twice.
  if (sp >= countdown_from && placed && !play) {
    play = true;
    begin_base_battle(game, false);
  }
}

AttackIntro::Centre AttackIntro::centre_shows() const {
  if (lok && sp >= countdown_from) return Centre::fight;
  return lok ? Centre::count : Centre::vs;
}

void AttackIntro::on_step() {
  ++count_punch_t;
  ++fight_flash_t;
  ++anim_t;
  if (zooming) zoom_t = std::min(zoom_frames, zoom_t + 1);
  // The room change asked for in close_in shows here first. The base must go into the attack room,
  // so placing waits until that room is the current one, and `placed` keeps it to one time.
  if (!placed && world.room() == Room::desghi_room_attack) {
    place_battle_base(world, layout);
    placed = true;
  }
  if (!play) {
    // Each step covers 16% of the way left: from -659 the first goes to about -553.6. Such a glide
    // would never arrive, so within 1 of its rest the panel is set exactly there, on about the
    // 39th step. The equality test below depends on that.
    y_up = y_up < top_rest - 1 ? y_up + (top_rest - y_up) * closing_rate : top_rest;
    y_down = y_down > bottom_rest + 1 ? y_down + (bottom_rest - y_down) * closing_rate : bottom_rest;
    if (y_up == top_rest && !std::exchange(sprung, true)) {
      lok = true;
      play_sfx(game, "intro_spring"_sound, 5);
    }
    return;
  }
  // The battle has begun behind the panels; they open once the fight word has had its flash.
  if (fight_flash_t <= fight_flash_frames) return;
  // From here the steps repeat until the panels are gone; the exchange lets the sound play on the
  // first only.
  if (!std::exchange(opened_sound, true)) play_sfx(game, "intro_metal"_sound, 5);
  freeze.release();
  lok = false;
  sp = 0;
  y_up += (top_away - y_up) * opening_rate;
  y_down += (bottom_away - y_down) * opening_rate;
  // The opening glide only creeps up on its end, so a margin of 1 decides that the panels are
  // away.
  if (y_down >= bottom_away - 1) destroy();
}

void AttackIntro::draw_gui(Canvas& canvas) const {
  const Vec2 gui = game.screen.gui_size();
  const double width = gui.x;
  // The two panels, with a teal rule where they meet.
  const Rect top{0, y_up, width, y_up + panel_height + 112};
  const Rect bottom{0, y_down, width, gui.y + 40};
  for (const Rect& panel : {top, bottom}) canvas.rect(panel, Paint::vertical(rgb(0x141B26), rgb(0x0A0E15)));
  canvas.rect(Rect{0, top.bottom - 6, width, top.bottom}, panel_rule);
  canvas.rect(Rect{0, top.bottom, width, top.bottom + 24}, Paint::vertical(black.faded(0.5), black.faded(0)));
  canvas.rect(Rect{0, bottom.top, width, bottom.top + 6}, panel_rule);
  canvas.rect(Rect{0, bottom.top - 24, width, bottom.top}, Paint::vertical(black.faded(0), black.faded(0.5)));

  // On the lower panel: what the attack is worth, and what it takes.
  const Vec2 reward_at{width / 2, bottom.top + 120};
  const Rect plate = Rect::around(reward_at, {520, 84});
  ui_plate(canvas, plate, {.cut = 16, .edge = Palette::gold.faded(0.6), .glow = Palette::gold.faded(0.2)});
  ui_text(canvas, reward_caption, {plate.right - 24, reward_at.y},
          {.size = font_sample, .color = Palette::text, .align = Align::right});
  ui_text(canvas, Label(std::to_string(game.state<CurrentRival>().reward)), {plate.left + 90, reward_at.y},
          {.size = font_sample_3, .color = Palette::gold});
  canvas.disc({plate.left + 34, reward_at.y}, 16, Paint::vertical(Palette::gold_light, Palette::gold_dark));
  ui_text(canvas, hint, {width / 2, bottom.top + 220},
          {.size = font_sample, .color = Palette::text.faded(0.75)});

  // The cards, face to face.
  const double centre = width / 2;
  const double card_top = y_up + 40 + 24;
  const Rect rival_card = Rect::at({centre - card_gap / 2 - card_size.x, card_top}, card_size);
  const Rect own_card = Rect::at({centre + card_gap / 2, card_top}, card_size);
  draw_player_card(canvas, game, rival_card, opp, {.tab = rival_tab, .accent = rival_orange});
  draw_player_card(canvas, game, own_card, own, {.tab = own_tab, .accent = Palette::teal});

  // The medallion between them.
  const bool fight = centre_shows() == Centre::fight;
  const Vec2 medal{centre, card_top + card_size.y / 2};
  const double pulse = 1 + 0.04 * std::sin(anim_t * 0.12);
  const Color rim = fight ? rgb(0xE8452C) : Palette::gold;
  canvas.disc(medal, 66 * pulse, Paint::radial(rim.faded(0.45), rim.faded(0)));
  canvas.disc(medal, 52, Paint::vertical(rgb(0x2A3446), rgb(0x121824)));
  canvas.ring(medal, 52, 5, rim);
  canvas.sprite(countdown_ring, medal, {.frame = std::min(sp, countdown_from)});
  if (zooming) {
    // The sight closes on the base, and lights once the countdown runs.
    const double e = 1 - std::pow(1 - static_cast<double>(zoom_t) / zoom_frames, 3);
    // The path was laid out for a width of 1920, so it is shifted by half the difference: 120 to
    // the right on a screen 2160 wide.
    const Vec2 corner = zoom_from + (zoom_to - zoom_from) * e + Vec2{(width - design_width) / 2, 0};
    const Vec2 size = zoom_scale_from + (zoom_scale_to - zoom_scale_from) * e;
    const Vec2 origin = game.sprites.get(zoom_sight).origin;
    // The path gives the top-left corner, but the sprite is drawn at its origin, so the scaled
    // origin is added.
    canvas.sprite(zoom_sight, corner + Vec2{origin.x * size.x, origin.y * size.y},
                  {.frame = sp > 0 ? 1 : 0, .scale = size});
  }
  if (fight) {
    const double flash = std::max(0.0, 1 - static_cast<double>(fight_flash_t) / fight_flash_frames);
    canvas.disc(medal, 60 + 30 * flash, rgb(0xFF3A1C).faded(0.3 * flash));
    ui_text(canvas, fight_word, medal,
            {.size = font_sample_3 * 0.78 * (1 + 1.1 * flash),
             .color = rgb(0xFFE0D0),
             .outline = 3,
             .outline_color = rgb(0xB0200C)});
  } else if (centre_shows() == Centre::count) {
    // Every beep restarts the punch, which is spent in 16 frames. Squared, it falls off quickly:
    // after 8 frames the number is about 1.14 times its size, from 1.55.
    const double punch = std::max(0.0, 1 - count_punch_t / 16.0);
    ui_text(canvas, Label(countdown_from - sp), medal,
            {.size = font_level_number * (1 + 0.55 * punch * punch), .color = Palette::gold_light});
  } else {
    ui_text(canvas, "VS", medal, {.size = font_sample_3, .color = Palette::gold_light});
  }
}

}  // namespace parvaz
