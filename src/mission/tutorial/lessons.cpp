/*
 * Holds the tutorial's words and places in one table indexed by step, and finds on screen the
 * control that a step speaks of. The table is fixed, but targets are looked up anew on each call,
 * so the pointer follows buttons that move, appear or vanish.
 */
#include "mission/tutorial/lessons.hpp"

#include "core/kinds.hpp"
#include "engine/game.hpp"
#include "engine/platform/screen.hpp"
#include "engine/world/world.hpp"
#include "flight/stick/take_off_picture.hpp"

namespace parvaz {
namespace {

constexpr Vec2 lower_left{288, 960};
constexpr Vec2 upper_left{288, 560};
constexpr Vec2 lower_middle{646, 960};
constexpr Vec2 beside{590, -84};
// Further up than `his_head` in the tutorial panel, which is how that panel tells this place from
// `beside`.
constexpr Vec2 above{590, -400};
constexpr Vec2 his_hand{176, -196};
constexpr Vec2 under_card{120, 104};

// clang-format off
constexpr Lesson lessons[tutorial_finished]{
    {"خوش آمدی، خلبان!",
     "من مربی پرواز تو هستم.#بیا گشتی در پایگاه بزنیم.",
     lower_left, above, {}, true},
    {"آشیانه",
     "اینجا جنگنده می‌خری و آن را ارتقا می‌دهی.#آشیانه را باز کن.",
     upper_left, beside, under_card, false},
    {"برترین‌ها",
     "نام بهترین خلبان‌ها اینجاست.#بازش کن و رقیب‌هایت را ببین.",
     upper_left, beside, under_card, false},
    {"آماده‌ای؟",
     "وقت پرواز است.#دکمه «شروع عملیات» را بزن.",
     upper_left, beside, under_card, false},
    {"خوش آمدی، خلبان!",
     "مأموریت‌هایت در بخش «مراحل» است.#از همان‌جا شروع کن و ستاره و سکه بگیر.",
     lower_middle, beside, his_hand, true},
    {"نبرد بی‌نهایت",
     "اینجا دشمن تمامی ندارد.#هر چه بیشتر دوام بیاوری، امتیازت بیشتر است.",
     lower_middle, beside, his_hand, true},
    {"اولین پرواز",
     "دکمه «پرواز» یا Enter را بزن تا بلند شوی.#با اهرم سمت چپ یا کلیدهای جهت هدایت کن.#"
     "همه هدف‌ها را نابود کن و روی باند فرود بیا.#"
     "باک کوچک است؛ هر فرود روی باند سوخت و مهمات را پر می‌کند.",
     lower_left, above, his_hand, true},
};
// clang-format on

// Of a button that has two variants, whichever the room holds.
std::optional<LessonTarget> first_of(const World& world, std::initializer_list<Kind> kinds, double reach) {
  for (const Kind kind : kinds) {
    // Buttons lie in room coordinates but the guide draws on the GUI, hence the conversion. The
    // kinds are tried in the order given, and the first one present wins.
    if (const Instance* button = world.first(kind)) return {{world.room_to_gui(button->position), reach}};
  }
  return {};
}

}  // namespace

const Lesson& lesson_of(int step) {
  // The guide still draws for some frames after the last lesson, when the step is already 7; the
  // clamp then gives entry 6 again.
  return lessons[std::clamp(step, 0, tutorial_finished - 1)];
}

std::optional<LessonTarget> lesson_target(Game& game, int step) {
  const World& world = game.world;
  switch (step) {
    case 1: return first_of(world, {Kind::shell_obj_min, Kind::shell_obj_min_1}, 76);
    case 2: return first_of(world, {Kind::best_score_obj, Kind::best_score_obj_1}, 90);
    case 3: return first_of(world, {Kind::play_obj_min, Kind::play_obj_min_1}, 170);
    case 4: return first_of(world, {Kind::next_step_ui1}, 84);
    case 5: return first_of(world, {Kind::next_noend_ui}, 76);
    // Placed from the screen size rather than from an instance, so this step has a target whatever
    // the world holds.
    case 6: return {{take_off_button_centre(game.screen.gui_size()), 136}};
    // The greeting, step 0, points at nothing, and neither does a finished tutorial.
    default: return {};
  }
}

}  // namespace parvaz
