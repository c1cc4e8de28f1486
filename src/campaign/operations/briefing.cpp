/*
 * Plays the briefing as a chain of timed spawns: the manager brings the board, the board the
 * banner and paper, the paper the text, and the text the stamp and photos. The current room picks
 * the row that supplies title, prose, pictures and battle. Photos and the paper share the finger
 * through BriefingState: a pressed photo notes itself there, the drag controller takes and clears
 * the note, and the paper will not be grabbed while one stands. The start control stays dim until
 * the paper sets its frame to 1; a release on it then saves the sortie and asks for the battle
 * room.
 */
#include "campaign/operations/briefing.hpp"

#include <array>
#include <cmath>
#include <string_view>

#include "battle/loadout.hpp"
#include "battle/sortie_file.hpp"
#include "core/fleet.hpp"
#include "core/kinds.hpp"
#include "core/rooms.hpp"
#include "core/sounds.hpp"
#include "core/text/label.hpp"
#include "core/ui/buttons.hpp"
#include "core/ui/doors.hpp"
#include "core/ui/icons.hpp"
#include "core/ui/palette.hpp"
#include "core/ui/plates.hpp"
#include "core/ui/sprite_button.hpp"
#include "core/ui/text.hpp"
#include "engine/game.hpp"
#include "engine/gfx/sprite_catalog.hpp"
#include "engine/input/input.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/timer.hpp"
#include "engine/world/world.hpp"

namespace parvaz {
namespace {

constexpr double sound_priority = 80;
constexpr int photo_count = 6;
constexpr double print_scale = 0.62;
constexpr double stamp_scale = 0.62;

// The smaller depth lies in front, here and for the other objects on the board.
struct PhotoPlace {
  Kind kind;
  Vec2 at;
  double depth;
  double angle;
};

// The order matters twice: it is the order in which the text sheet adds the photos, and a row's
// index here is also its index into BriefingRow::photos. Moving a row means moving the picture in
// every briefing as well.
constexpr std::array<PhotoPlace, photo_count> photo_places{{
    {Kind::map_oserak_obj, {417, 290}, 99, -7},
    {Kind::map_oserak_zed_obj11, {174, 150}, 96, 6},
    {Kind::map_oserak_zed_obj, {132, 366}, 98, 0},
    {Kind::map_oserak_zed_obj111, {272, 204}, 95, 0},
    {Kind::map_oserak_zed_obj1, {148, 267}, 97, 0},
    {Kind::map_oserak_zed_obj1111, {258, 284}, 94, 0},
}};

struct BriefingRow {
  Room room;
  Room battle;
  Vec2 banner_at;
  std::string_view title;
  // Parallel to photo_places: photos[2] hangs at photo_places[2].
  std::array<SpriteName, photo_count> photos;
  std::string_view prose;
};

// clang-format off
constexpr BriefingRow briefing_rows[]{
    {Room::story_room_alvand, Room::benhaet_room_alvand, {393, 107}, "عملیات اروند",
     {"_1872012x300"_sprite, "Layer_29676"_sprite, "images__3_"_sprite, "Layer_24671"_sprite, "Layer_25672"_sprite,
      "Layer_32_copy_2"_sprite},
     "خلبان، گوش کن.\n"
     "هدف امشب پل‌های شناور دشمن روی اروند است. ستون زرهی‌شان پیش از سپیده از این پل‌ها می‌گذرد؛ اگر پل‌ها "
     "بمانند، فردا خط ما می‌شکند.\n"
     "خطر: سایت‌های موشکی در نخلستان‌ها پنهان‌اند و توپ‌های ضدهوایی هر دو کرانه را پوشانده‌اند. پایین بمان و "
     "مهماتت را برای هدف نگه دار.\n"
     "راه بازگشت: پس از آخرین هدف روی رود به سوی خانه بچرخ و تا باند خودمان ارتفاع نگیر. سوختت اندک است؛ "
     "وقت را تلف نکن.\n"
     "خدا به همراهت."},
    {Room::story_room_baqdad, Room::benhaet_room_baqdad, {394, 106}, "عملیات بغداد",
     {"Layer_35"_sprite, "Layer_32683"_sprite, "Layer_30"_sprite, "_1483"_sprite, "Layer_31"_sprite,
      "Layer_34684"_sprite},
     "خلبان،\n"
     "هدف، پایگاه‌ها و انبارهای دشمن در دل بغداد است؛ راهی درازتر از هر پروازی که تا امروز کرده‌ای.\n"
     "خطر: آسمان شهر پر از آتش پدافند است و رهگیرهایشان در کمین‌اند. همراهت تا نیمه‌ی راه با تو می‌آید و "
     "از آن‌جا به بعد تنها هستی.\n"
     "راه بازگشت: سوخت را بشمار. پیش از آن‌که باک خالی شود رو به خانه کن و هر چه مهمات ماند، با خودت "
     "برگردان. روی باند خودمان بنشین؛ ما چشم‌انتظاریم."},
    {Room::story_room_oserak, Room::benhaet_room_h3, {387, 104}, "عملیات اوسیراک",
     {"map_oserak_sp"_sprite, "map_oserak_zed_sp11"_sprite, "map_oserak_zed_sp"_sprite, "map_oserak_zed_sp111"_sprite,
      "map_oserak_zed_sp1"_sprite, "map_oserak_zed_sp1111"_sprite},
     "خلبان،\n"
     "هدف، رآکتور اوسیراک است. گنبدش را باید پیش از آن‌که به کار بیفتد فرو بریزی.\n"
     "خطر: رادارهای دشمن آسمان بالای ۵۷۹ ارتفاع‌سنج را می‌پایند. اگر دیده شوی، سایت‌های موشکی آزاد "
     "می‌شوند و رهگیرها به سراغت می‌آیند. پست پرواز کن، پست‌تر از همیشه.\n"
     "راه بازگشت: باک تو برای رفت و برگشت بس نیست. تانکر در آسمان منتظر است؛ زیر بوم سوخت‌رسان برو، "
     "باک را پر کن و به خانه برگرد."},
};
// clang-format on

const BriefingRow& briefing_of(const World& world) {
  for (const BriefingRow& row : briefing_rows) {
    if (row.room == world.room()) return row;
  }
  // A room without a row gets the first briefing, so callers always have a valid row. The table is
  // static, so the reference stays good for as long as they keep it.
  return briefing_rows[0];
}

void fade_in(Instance& self, double per_step) {
  self.alpha = std::min(1.0, self.alpha + per_step);
}

void play_briefing_sound(Game& game, SoundName sound) {
  play_sfx(game, sound, sound_priority);
}

// `baner_story_obj`: the operation's name on a red ribbon over the board.
class Banner final : public Instance {
 public:
  explicit Banner(const Spawn& spawn) : Instance(spawn), title(briefing_of(world).title) { alpha = 0; }

 private:
  void on_step() override { fade_in(*this, 0.08); }
  void draw(Canvas& canvas) const override {
    const Rect ribbon = Rect::around(position, {250, 44});
    const Color red = rgb(0xA8231C).faded(alpha);
    // The ribbon's left tail, 6 px lower than the ribbon. Its fifth point lies 10 px in from the
    // outer edge and cuts the notch; the right tail mirrors it.
    canvas.polygon({{ribbon.left - 18, ribbon.top + 6},
                    {ribbon.left, ribbon.top + 6},
                    {ribbon.left, ribbon.bottom + 6},
                    {ribbon.left - 18, ribbon.bottom + 6},
                    {ribbon.left - 8, ribbon.centre().y + 6}},
                   rgb(0x6C1410).faded(alpha));
    canvas.polygon({{ribbon.right + 18, ribbon.top + 6},
                    {ribbon.right, ribbon.top + 6},
                    {ribbon.right, ribbon.bottom + 6},
                    {ribbon.right + 18, ribbon.bottom + 6},
                    {ribbon.right + 8, ribbon.centre().y + 6}},
                   rgb(0x6C1410).faded(alpha));
    canvas.rect(ribbon, red);
    canvas.rect({ribbon.left, ribbon.top + 3, ribbon.right, ribbon.top + 5}, Palette::gold.faded(alpha));
    canvas.rect({ribbon.left, ribbon.bottom - 5, ribbon.right, ribbon.bottom - 3},
                Palette::gold.faded(alpha));
    ui_text(canvas, title, ribbon.centre(), {.size = 24, .color = white.faded(alpha), .shadow = 0.5 * alpha});
  }

  Label title;
};

// A reconnaissance print on the board. The front-most one under a press is taken by the drag controller.
class Photo final : public Instance {
 public:
  Photo(const Spawn& spawn, const PhotoPlace& place) : Instance(spawn) {
    const BriefingRow& row = briefing_of(world);
    // The index comes from the address, so `place` must be an element of photo_places itself and
    // not a copy. The third element gives 2.
    const auto index = static_cast<std::size_t>(&place - photo_places.data());
    sprite = row.photos[index];
    angle = place.angle;
    scale = {print_scale, print_scale};
    depth = place.depth;
    alpha = 0;
    sound.start(5);
  }

 private:
  void on_step() override {
    fade_in(*this, 0.1);
    if (!pressed_on(*this)) return;
    Handle<>& clicked = game.state<BriefingState>().instance_clicked;
    // The result does not depend on which photo steps first. With 99 noted, a photo at 96 replaces
    // it; with 96 noted, one at 99 returns. At equal depth the first one noted stays.
    if (const Instance* other = clicked.get(); other && other->depth <= depth) return;
    clicked = Handle<>{*this};
  }

  Timer sound{*this, [this] { play_briefing_sound(game, "pictur_sound"_sound); }};
};

// `mohr_obj`: the stamp comes down on the paper and thumps.
class Stamp final : public Instance {
 public:
  explicit Stamp(const Spawn& spawn) : Instance(spawn) {
    sprite = "mohr_sp"_sprite;
    scale = {2.4, 2.4};
    angle = -14;
    alpha = 0;
    thump.start(5);
  }

 private:
  void on_step() override {
    // From 2.4 it shrinks by 0.3 a step to 0.9 after five; the sixth would give 0.6 and is held at
    // 0.62, where it stays.
    const double fall = std::max(stamp_scale, scale.x - 0.3);
    scale = {fall, fall};
    fade_in(*this, 0.25);
  }

  Timer thump{*this, [this] { play_briefing_sound(game, "mohr_sound"_sound); }};
};

// `tetx_obj11`: the briefing's typed text. It brings the stamp, then the photos one by one.
class TextSheet final : public Instance {
 public:
  explicit TextSheet(const Spawn& spawn) : Instance(spawn), prose(Label{briefing_of(world).prose}) {
    alpha = 0;
    // Only the x lasts: the paper sets the stamp's y from its own in every step.
    world.spawn(Kind::mohr_obj, {625, 136}, {.depth = depth - 1});
    next_photo.start(15);
  }

 private:
  void on_step() override { fade_in(*this, 0.01); }

  void add_photo() {
    world.spawn(photo_places[placed].kind, photo_places[placed].at, {.depth = photo_places[placed].depth});
    if (placed == 0) {
      // The board starts at depth 90, in front of the photos' 94 to 99, and would hide them. It
      // goes behind them together with the first one.
      if (Instance* board = world.first(Kind::bord1_obj)) board->depth = 100;
    }
    // The timer is not started again after the sixth photo, so `placed` never indexes past the
    // table. The delays put the last photo 15 + 5 * 60 = 315 after the text.
    if (++placed < photo_count) next_photo.start(60);
  }

  void draw(Canvas& canvas) const override {
    const Rect page{position.x - 84, position.y + 48, position.x + 250, position.y + 470};
    prose.draw(canvas, page,
               {.size = 14.5,
                .color = rgb(0x1E2230).faded(std::min(1.0, 0.3 + alpha * 3)),
                .align = Align::right,
                .anchor = Anchor::top,
                .bold = false,
                .line_spacing = 1.45,
                .shadow = 0});
  }

  Paragraph prose;
  std::size_t placed = 0;
  Timer next_photo{*this, [this] { add_photo(); }};
};

// `bord1_obj1`: the paper. It slides in, brings the text, arms the start control, and scrolls under the
// finger.
class Paper final : public Instance {
 public:
  // The limits for the paper's y, both exclusive: at exactly 320 or -320 it counts as outside and
  // is pushed back.
  static constexpr double range = 320;
  static constexpr double slide_end = 463;
  static constexpr double slide_speed = 20;
  static constexpr double spring = 5;
  static constexpr double text_below = 61;
  static constexpr double stamp_below = 78;
  static constexpr double text_x = 575;

  explicit Paper(const Spawn& spawn) : Instance(spawn) {
    sprite = "bord1_paper_sp"_sprite;
    alpha = 0;
    // Two separate clocks start here. The sounds lead to the text after 10 + 10 + 20, while the
    // arming of the start control waits for neither text nor photos.
    rustle.start(10);
    arming.start(start_control_arming_steps);
  }

  // The paper's y less the finger's at the grab. Adding it to the finger's y keeps the paper from
  // jumping: paper 59 and finger 200 give -141, so a finger at 180 puts the paper at 39.
  double drag_offsetY = 0;
  double flickVelY = 0;

 private:
  bool within() const { return position.y > -range && position.y < range; }

  void on_step() override {
    fade_in(*this, 0.1);
    // From x 85 in steps of 20 it passes 463 on the nineteenth step and rests at 465.
    if (position.x < slide_end) position.x += slide_speed;
    follow_finger();
    // This comes after follow_finger, so that a release starts the glide in the same step. Outside
    // the limits the glide pauses with its speed kept, and goes on once the spring has brought the
    // paper back.
    if (!dragging && within() && flickVelY != 0) position.y += paper_flick_step(flickVelY);
    if (!dragging) {
      if (position.y <= -range) position.y += spring;
      if (position.y >= range) position.y -= spring;
    }
    // Done last, after all the moves of this step, so that text and stamp do not trail the paper.
    // Until they have been spawned the lookups find nothing and are skipped.
    if (Instance* text = world.first(Kind::tetx_obj11)) text->position.y = position.y + text_below;
    if (Instance* stamp = world.first(Kind::mohr_obj)) stamp->position.y = position.y + stamp_below;
  }

  void follow_finger() {
    const Touch& touch = game.input.touch();
    const Vec2 finger = world.gui_to_room(touch.position);
    if (touch.pressed && box().contains(finger) && within() &&
        !game.state<BriefingState>().instance_clicked) {
      dragging = true;
      drag_offsetY = position.y - finger.y;
      last_y = finger.y;
      flickVelY = 0;
    }
    if (!dragging) return;
    // A drag that takes the paper out of range stops moving it, though the finger is still down.
    // `dragging` stays set, so the spring waits for the release.
    if (touch.held && within()) {
      flickVelY = 0;
      last_move = finger.y - last_y;
      last_y = finger.y;
      position.y = finger.y + drag_offsetY;
    }
    if (touch.released || !touch.held) {
      dragging = false;
      // The 4 and the divisor cancel, so the glide starts at the last step's finger movement: -20
      // px gives a speed of -20. Released out of range, the speed of 1 is dropped by
      // paper_flick_step without a move, which leaves the spring to work alone.
      flickVelY = within() ? last_move * flick_power_calibration / 4 : 1;
    }
  }

  void type_line() {
    play_briefing_sound(game, "type_sound"_sound);
    bring_text.start(20);
  }

  void arm() {
    // The frame serves as the armed flag that StartControl tests.
    if (Instance* start = world.first(Kind::playe_missile_obj)) start->frame = 1;
  }

  static constexpr double flick_power_calibration = 4;
  bool dragging = false;
  double last_y = 0;
  double last_move = 0;
  Timer rustle{*this, [this] {
                 play_briefing_sound(game, "paper_sound"_sound);
                 typing.start(10);
               }};
  Timer typing{*this, [this] { type_line(); }};
  Timer bring_text{*this, [this] {
                     // Placed from the paper's present y, since the player may have scrolled it
                     // during the delays.
                     world.spawn(Kind::tetx_obj11, {text_x, position.y + text_below}, {.depth = depth - 1});
                   }};
  Timer arming{*this, [this] { arm(); }};
};

// `bord1_obj`: the cork board. It brings the banner and then the paper.
class Board final : public Instance {
 public:
  explicit Board(const Spawn& spawn) : Instance(spawn) {
    sprite = "bord1_sp"_sprite;
    scale = {1.6, 1.6};
    alpha = 0;
    world.spawn(Kind::baner_story_obj, briefing_of(world).banner_at, {.depth = depth - 20});
    rustle.start(5);
    paper.start(15);
  }

 private:
  void on_step() override { fade_in(*this, 0.1); }

  Timer rustle{*this, [this] { play_briefing_sound(game, "paper_sound"_sound); }};
  // The depth is read when the timer fires. The board is still at 90 then, as only the first photo
  // sends it back, so the paper gets 80, the text 79 and the stamp 78.
  Timer paper{*this, [this] { world.spawn(Kind::bord1_obj1, {85, 59}, {.depth = depth - 10}); }};
};

// `manger_store`: switches the older start button off and sets the board up.
class BriefingManager final : public Instance {
 public:
  explicit BriefingManager(const Spawn& spawn) : Instance(spawn) {
    world.destroy_all(Kind::play_obj_ui1);
    // Drops any photo still noted as pressed, so that the briefing starts with the finger free.
    game.state<BriefingState>() = {};
    board.start(10);
  }

 private:
  Timer board{*this, [this] { world.spawn(Kind::bord1_obj, {-70, 72}, {.depth = 90}); }};
};

// `drag_itm_contol`: the pressed photo follows the finger, greyed and in front of the photos picked before.
class PhotoDrag final : public Instance {
 public:
  explicit PhotoDrag(const Spawn& spawn) : Instance(spawn) {}

  // Counts down with each pick: -1, then -2, so the latest photo lies on top, and all of them in
  // front of the paper at 80. The start control at -500 stays in front for the first 499 picks.
  double new_depth = -1;

 private:
  void on_step() override {
    const Touch& touch = game.input.touch();
    const Vec2 finger = world.gui_to_room(touch.position);
    Handle<>& clicked = game.state<BriefingState>().instance_clicked;
    if (Instance* photo = clicked.get(); photo && !instance_locked) {
      instance_locked = clicked;
      photo->tint = rgb(0x808080);
      photo->depth = new_depth--;
      // From where the finger went down: it may have moved since the photo was pressed.
      offset = photo->position - world.gui_to_room(touch.start);
    }
    // Cleared in every step, whether or not the photo was taken. A photo pressed while another is
    // held is thereby ignored, and the note does not go on blocking the paper.
    clicked = {};
    Instance* held = instance_locked.get();
    if (!held) return;
    held->position = finger + offset;
    if (!touch.held) {
      // Only the tint is undone; the photo keeps its new depth and stays on top where it was
      // dropped.
      held->tint = white;
      instance_locked = {};
    }
  }

  Handle<> instance_locked;
  Vec2 offset;
};

// `playe_missile_obj`: dim until the paper arms it; then a release writes the sortie and opens the battle.
class StartControl final : public Instance {
 public:
  explicit StartControl(const Spawn& spawn)
      : Instance(spawn), armed_label("آغاز عملیات"), waiting_label("در حال آماده‌سازی…") {
    // No sprite is set here, so the mask gives the control its extent. It is relative to the
    // position and uses the same size as the drawn button.
    set_mask(Rect::around({}, size));
    depth = -500;
  }

 private:
  static constexpr Vec2 size{184, 50};

  void on_step() override {
    // Counted from the arming, so the glow starts mid-swing at 0.45. It then moves between 0.25
    // and 0.65, once in about 79 steps.
    pulse = frame >= 1 ? pulse + 1 : 0;
    if (frame < 1 || !released_on(*this)) return;
    world.ensure(Kind::load_plase);
    // The inner call runs first, so the loadout of the selected aircraft is applied before the
    // sortie is saved under its id.
    save_sortie_loadout(game, jet_apply_selected_loadout(game).id);
    for (const std::string_view group : {"effects", "munitions", "targets", "enemy_missiles"}) {
      game.sprites.request_group(group, WantedFor::next_room_too);
    }
    // A battle that cannot be opened keeps the player here under the loading overlay, and a further release
    // tries again.
    ui_go_to_room_safe(game, briefing_of(world).battle);
  }

  void draw(Canvas& canvas) const override {
    const Rect button = Rect::around(position, size);
    if (frame < 1) {
      ui_btn(canvas, button, waiting_label, {.colors = disabled_button, .text_size = 20});
      return;
    }
    const double glow = 0.5 + 0.5 * std::sin(pulse * 0.08);
    ui_btn(canvas, button, armed_label,
           {.colors = green_button, .symbol = Symbol::play, .text_size = 22, .glow = 0.25 + 0.4 * glow});
  }

  Label armed_label;
  Label waiting_label;
  int pulse = 0;
};

}  // namespace

// Returns this step's move, a quarter of the speed, and takes 3 off the speed itself. A speed of
// 12 moves 3, 2.25 and 1.5 px, then stops at 3. Without the cut at 3 the subtraction would
// overshoot zero and the paper would jitter.
double paper_flick_step(double& speed) {
  if (std::abs(speed) <= 3) {
    speed = 0;
    return 0;
  }
  const double move = speed / 4;
  speed -= std::copysign(3.0, speed);
  return move;
}

void register_briefing(Registry& registry) {
  registry.add<BriefingManager>(Kind::manger_store);
  registry.add<Board>(Kind::bord1_obj);
  registry.add<Banner>(Kind::baner_story_obj);
  registry.add<Paper>(Kind::bord1_obj1);
  registry.add<TextSheet>(Kind::tetx_obj11);
  registry.add<Stamp>(Kind::mohr_obj);
  registry.add<PhotoDrag>(Kind::drag_itm_contol);
  registry.add<StartControl>(Kind::playe_missile_obj);
  // One class for all six kinds, each with its own row. Photo works out its index from the row's
  // address, so the table itself has to be passed.
  registry.add_rows<Photo>(photo_places);
}

}  // namespace parvaz
