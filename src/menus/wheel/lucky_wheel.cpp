/*
 * Runs the wheel of fortune as a chain of phases that the button owns, while the disk holds just
 * its angle. A tap in the idle phase starts two timers, one that sets the disk turning and one
 * that ends the free turning. The stopping angle is then drawn, the disk steps on ever more slowly
 * until it stands there, and further timers read the prize and pay it. A sector without coins
 * leads back to idle instead of to a payout. The GUI is drawn from the same state.
 */
#include "menus/wheel/lucky_wheel.hpp"

#include <fmt/core.h>

#include <cmath>
#include <numbers>

#include "core/kinds.hpp"
#include "core/rooms.hpp"
#include "core/sounds.hpp"
#include "core/ui/back_button.hpp"
#include "core/ui/palette.hpp"
#include "core/ui/plates.hpp"
#include "core/ui/text.hpp"
#include "engine/audio/audio.hpp"
#include "engine/game.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/screen.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "online/adverts/advert_buttons.hpp"
#include "online/coin_ledger.hpp"

namespace parvaz {
namespace {

constexpr int free_spin_delay = 5;  // frames from the tap
constexpr int shortest_free_spin = 90, longest_free_spin = 120;
constexpr int slowest_step = 4;
constexpr int prize_delay = 5, payout_delay = 5;
constexpr int blink_after = 10;
constexpr double blink_step = 0.01;
constexpr double slowing_quieter = 0.3;
constexpr Vec2 button_size{420, 110};
constexpr Vec2 flash_offset{0, -330};  // the pointer above the disk, from its centre

constexpr double disk_radius = 360;
constexpr Vec2 room_size{1920, 1080};

const Label spin_label{"بچرخان"};
const Label again_label{"دوباره"};
const Label nothing_label{"پوچ"};
const Label title{"گردونه‌ی شانس"};
const Label hint{"هر روز یک بار گردونه را بچرخان و سکه ببر"};

// Where a point of the room stands on a GUI of another width.
Vec2 on_gui(const Game& game, Vec2 place) {
  // Keeps the room centred: on a GUI 2160 wide, everything moves right by (2160 - 1920) / 2 = 120.
  return place + (game.screen.gui_size() - room_size) / 2;
}

Paint sector_face(const WheelSector& sector, int index) {
  if (!sector.coins) return Paint::vertical(rgb(0x5ED68C), rgb(0x269854));
  if (*sector.coins >= 1000) return Paint::vertical(rgb(0xFFD66E), rgb(0xE0A030));
  return index % 2 == 0 ? Paint::vertical(rgb(0x3E8CE0), rgb(0x1A4C96))
                        : Paint::vertical(rgb(0xDC4640), rgb(0x8E2024));
}

}  // namespace

const WheelSector& wheel_sector_at(int angle) {
  for (const WheelSector& sector : wheel_sectors) {
    if (sector.angle == angle) return sector;
  }
  // An angle that no sector has counts as the first sector, which pays 0 coins.
  return wheel_sectors[0];
}

WheelDisk::WheelDisk(const Spawn& spawn) : Instance(spawn) {}

WheelButton::WheelButton(const Spawn& spawn) : Instance(spawn) {}

WheelDisk* WheelButton::disk() const {
  return world.first<WheelDisk>(Kind::charkh_gardon);
}

void WheelButton::click_disk(double loudness) {
  // Callers ask on every turn of the disk, so a new sound starts only once the last has ended. The
  // loudness therefore matters just for calls that start one.
  if (!game.audio.is_playing(rotation)) rotation = play_sfx(game, "disk_rot_sound"_sound, 5, loudness);
}

void WheelButton::on_step() {
  ++age;
  if (back_button_check(game, Room::room4)) return;
  if (age > blink_after) {
    blink += blink_rate;
    if (blink <= 0 || blink >= 1) blink_rate = -blink_rate;
    blink = std::clamp(blink, 0.0, 1.0);
  }
  const Touch& touch = game.input.touch();
  const Rect box = Rect::around(on_gui(game, position), button_size);
  // The touch must both begin and end on the button, so a finger that slides onto it does not spin
  // the wheel.
  if (touch.released && box.contains(touch.position) && box.contains(touch.start)) on_tap();

  if (free_turning && disk()) {
    disk()->turn();
    click_disk(1);
  }

  auto* extra = world.first<ExtraSpinButton>(Kind::shans_object);
  if (extra) {
    // The extra spin reopens the wheel only from the paid phase; in the other phases the result of
    // take_spin() has no effect.
    if (extra->take_spin() && state == Phase::paid) state = Phase::idle;
    // Spins that landed on "again" count in `num` too, so a payout reached by a second tap brings
    // no extra offer.
    extra->visible = pres && num <= 1;
  }
  if (pres) game.audio.stop(rotation);
}

void WheelButton::on_tap() {
  if (state == Phase::idle) {
    ++num;
    play_sfx(game, "click_sound"_sound);
    if (const WheelDisk* wheel = disk()) world.spawn(Kind::fx_rad_obj, wheel->position + flash_offset);
    free_spin_begins.start(free_spin_delay);
    // Both timers run from the tap, so this one must outlast free_spin_delay for the disk to turn
    // freely at all.
    free_spin_ends.start(game.random.whole(shortest_free_spin, longest_free_spin));
    state = Phase::free_spin;
  }
  // A tap after a payout gives up the extra spin for this visit.
  pres = false;
}

void WheelButton::end_free_spin() {
  free_turning = false;
  free_spin_begins.cancel();
  state = Phase::slowing;
  // The weighting lies in the repetitions: 330 fills three of the 28 places and 30 only one. Every
  // angle in the list must be a multiple of 30, or the disk would never reach it.
  a = wheel_draw_list[static_cast<std::size_t>(
      game.random.whole(0, static_cast<int>(wheel_draw_list.size()) - 1))];
  next_step.start(1);
}

void WheelButton::slow_down() {
  // From rt = 1 with the disk at 0 and a = 90, the disk turns to 30, 60 and 90, with waits of 2, 3
  // and 4 frames after the turns; the fourth call finds it in place. `rt` is not reset, so a later
  // spin of the visit slows at the 4-frame pace from its start.
  if (rt < slowest_step) ++rt;
  WheelDisk* wheel = disk();
  // Without a disk the wheel counts as stopped at once, and take_prize() falls back on the drawn
  // angle.
  if (wheel && wheel->angle() != a) {
    wheel->turn();
    click_disk(1 - slowing_quieter);
    next_step.start(rt);
    return;
  }
  state = Phase::stopped;
  prize_shown.start(prize_delay);
}

void WheelButton::take_prize() {
  const WheelSector& sector = wheel_sector_at(disk() ? disk()->angle() : a);
  // No coins and zero coins differ: the sector at 240 gives the spin back, while the one at 0 goes
  // on to a payout of 0 and so uses the spin up.
  if (!sector.coins) {
    co = 0;
    state = Phase::idle;  // spin again, and nothing is paid
    // on_step() silences the disk only while `pres` is set, which a payout does, so this path has
    // to stop the sound itself.
    game.audio.stop(rotation);
    return;
  }
  co = *sector.coins;
  payout.start(payout_delay);
}

void WheelButton::pay_out() {
  pres = true;
  state = Phase::paid;
  play_sfx(game, "coin_many"_sound);
  coin_earn(game, co, "lucky_wheel");
}

void WheelButton::on_room_end() {
  game.audio.stop(rotation);
}

// The sector of each angle lies where that angle's turn brings it under the pointer, at the top.
void WheelDisk::draw(Canvas&) const {}

void WheelDisk::draw_gui(Canvas& canvas) const {
  const Vec2 centre = on_gui(game, position);
  canvas.glow(centre, disk_radius + 120, Palette::gold.faded(0.18));
  canvas.disc(centre + Vec2{0, 14}, disk_radius + 26, black.faded(0.45));
  canvas.disc(centre, disk_radius + 26, Paint::vertical(rgb(0x414C60), rgb(0x141A26)));
  canvas.ring(centre, disk_radius + 24, 4, Palette::gold);
  {
    const auto turned = canvas.transformed({.at = centre, .angle = static_cast<double>(degrees)});
    for (int index = 0; const WheelSector& sector : wheel_sectors) {
      // A sector's middle and its stopping angle add up to 90, the top. The sector for 120 is
      // drawn at -30, and a turn of 120 brings it to 90.
      const double middle = 90.0 - sector.angle;
      canvas.pie({}, disk_radius, middle - 15, middle + 15, sector_face(sector, index++));
      canvas.line(polar(60, middle - 15), polar(disk_radius, middle - 15), 3, Palette::gold_dark);
      const Label amount = !sector.coins        ? again_label
                           : *sector.coins == 0 ? nothing_label
                                                : Label{*sector.coins};
      const bool gold = sector.coins && *sector.coins >= 1000;
      // The label is tilted by middle - 90, which the disk's turn cancels for the sector under the
      // pointer, so the amount won reads upright.
      ui_text(canvas, amount, polar(disk_radius * 0.66, middle),
              {.size = font_sample_3 * 0.9,
               .color = gold ? Palette::text_on_gold : white,
               .max_width = 170,
               .angle = middle - 90,
               .shadow = gold ? 0 : 0.7});
      canvas.disc(polar(disk_radius + 12, middle - 15), 7, Palette::gold_light);
    }
  }
  canvas.disc(centre, 64, Paint::vertical(rgb(0xFFE28C), rgb(0xB97A12)));
  canvas.ring(centre, 64, 4, rgb(0x6E4A0A));
  canvas.disc(centre, 22, rgb(0x6E4A0A));
  // The pointer, fixed above the disk.
  const Vec2 tip = centre - Vec2{0, disk_radius - 30};
  canvas.triangle(tip + Vec2{0, 6}, tip + Vec2{-34, -70}, tip + Vec2{34, -70}, black.faded(0.4));
  canvas.triangle(tip, tip + Vec2{-30, -66}, tip + Vec2{30, -66},
                  Paint::vertical(rgb(0xFFF2BE), rgb(0xE15050)));
}

void WheelButton::draw(Canvas&) const {}

void WheelButton::draw_gui(Canvas& canvas) const {
  const Vec2 screen = game.screen.gui_size();
  ui_title(canvas, title, {screen.x / 2, 70}, font_sample_3 * 1.2, 320);
  ui_text(canvas, hint, {screen.x / 2, 128}, {.size = font_sample, .color = Palette::text_soft});
  // The same box as in on_step(), so that what is drawn is what can be tapped.
  const Rect box = Rect::around(on_gui(game, position), button_size);
  const bool ready = state == Phase::idle;
  {
    const auto fade = canvas.faded(ready ? 0.45 + 0.55 * blink : 0.6);
    ui_plate(canvas, box,
             {.cut = 22,
              .face = ready ? Palette::gold_face : Palette::grey_face,
              .edge = ready ? Palette::gold_light : Palette::border,
              .glow = ready ? Palette::gold.faded(0.35) : no_color,
              .glow_reach = 24,
              .shadow = 0.4});
    ui_text(canvas, spin_label, box.centre(),
            {.size = font_sample_3, .color = ready ? Palette::text_on_gold : Palette::text_dim, .shadow = 0});
  }
  if (state == Phase::paid && co > 0) {
    ui_price(canvas, fmt::format("+{}", co), {box.right + 40, box.centre().y},
             {.size = font_sample_3, .color = Palette::gold, .align = Align::left});
  }
  back_button_draw(game, canvas);
}

void register_lucky_wheel(Registry& registry) {
  registry.add<WheelDisk>(Kind::charkh_gardon);
  registry.add<WheelButton>(Kind::but_charkh);
}

}  // namespace parvaz
