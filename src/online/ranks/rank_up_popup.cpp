/*
 * Shows a full-screen celebration of one new rank. The constructor fixes the texts and the
 * progress from the stars of that moment, scatters the sparks, opens the popup and plays the
 * sound. Each step advances `age` and the sparks; drawing changes nothing and works out every
 * fade, pop and pulse from `age` and `closing_frames`. Closing the popup does not remove the
 * object at once: the steps after it count out the fade, then destroy it.
 */
#include "online/ranks/rank_up_popup.hpp"

#include "core/progress.hpp"
#include "core/sounds.hpp"
#include "core/ui/easing.hpp"
#include "core/ui/overlays.hpp"
#include "core/ui/pictures.hpp"
#include "core/ui/plates.hpp"
#include "engine/game.hpp"
#include "engine/platform/screen.hpp"
#include "online/ranks/ranks.hpp"

namespace parvaz {
namespace {

constexpr int fade_in_frames = 20;
constexpr int pop_frames = 40;
constexpr int input_delay_frames = 60;
constexpr int close_frames = 15;
constexpr double ray_turn = 0.35;  // degrees a frame
constexpr double ray_opacity = 0.16;

constexpr Color gold = rgb(255, 196, 60);
constexpr Color light_gold = rgb(255, 224, 130);
constexpr Color dark = rgb(27, 34, 48);
constexpr Color grey = rgb(128, 128, 128);
constexpr Paint gold_face = Paint::vertical(light_gold, gold);

// Measured from the middle of the screen, which `draw_gui` makes the origin; the same holds for
// the other fixed places of the panel.
constexpr Rect panel{-430, -360, 430, 410};
constexpr Vec2 badge_centre{0, -165};

const Label headline{"تبریک!"};
const Label promoted{"به درجه‌ی جدید ارتقا پیدا کردی"};
const Label go_on{"ادامه"};

std::string way_ahead_text(int rank, int stars) {
  if (rank >= top_rank) return "به بالاترین درجه رسیدی!";
  // With 80 stars at rank 3 the next rank begins at 99, so 19 are missing. The lower bound of 0
  // keeps a total already past that start from showing a negative number.
  return "تا درجه‌ی بعدی " + std::to_string(std::max(0, rank_stars_for(rank + 1) - stars)) +
         " ستاره مونده";
}

// Swings round 1 by `reach`.
double throb(int age, double degrees_per_frame, double reach) {
  // Runs between 1 - reach and 1 + reach. At 5 degrees a frame one cycle takes 72 frames, and with
  // a reach of 0.05 the peak of 1.05 comes at age 18.
  return 1 + reach * sin_deg(degrees_per_frame * age);
}

// The text in `lower`, with `upper` blended over it in bands that grow stronger toward the top.
void draw_shaded_text(Canvas& canvas, const Label& label, Vec2 at, double size, Color upper, Color lower) {
  constexpr int bands = 3;
  TextStyle style{.size = size, .color = lower, .max_width = panel.width() - 80};
  ui_text(canvas, label, at, style);
  // The first pass has already laid the shadow; another one from the passes above it would darken
  // the letters.
  style.shadow = 0;
  for (int band = 0; band < bands; ++band) {
    // The lower edge of the clip climbs from 0.12 of the size below `at` to `at` itself, then to
    // 0.12 above, while the colour goes from a third of `upper` to two thirds to the whole. The
    // guard lives for one turn of the loop, so the clips do not add up.
    const auto above =
        canvas.clipped({panel.left, at.y - size, panel.right, at.y + size * 0.12 * (1 - band)});
    style.color = mix(lower, upper, (band + 1.0) / bands);
    ui_text(canvas, label, at, style);
  }
}

}  // namespace

RankUpPopup::RankUpPopup(const Spawn& spawn, int reached)
    : Instance(spawn),
      rank_idx(reached),
      popup(game.input),
      title(rank_get_title(reached)),
      previous_title("درجه‌ی قبلی: " + std::string{rank_get_title(reached - 1)}) {
  depth = -16000;
  const int stars = game.state<Progress>().sub_score;
  way_ahead = way_ahead_text(reached, stars);
  // At the top rank the default of 1 stays, which fills the bar. With 80 stars at rank 3 it is 5
  // of 24.
  if (reached < top_rank) progress = rank_progress(stars).share();

  const Vec2 screen = game.screen.gui_size();
  Random& dice = game.cosmetic_random;
  for (Spark& spark : sparks) {
    spark = {.at = {dice.real(0, screen.x), dice.real(0, screen.y)},
             .fall_speed = dice.real(40, 140),
             .radius = dice.real(2, 5),
             .phase = dice.real(0, 360),
             .opacity = dice.real(0.4, 1)};
  }
  popup.open();
  play_sfx(game, "snd_rankup"_sound);
}

void RankUpPopup::on_step() {
  ++age;
  const Vec2 screen = game.screen.gui_size();
  for (Spark& spark : sparks) {
    spark.at.y += spark.fall_speed * seconds_per_frame;
    // Sparks have a radius of at most 5, so the margin of 10 lets them leave and come back out of
    // sight. A returning spark gets a new column but keeps its speed, size and twinkle.
    if (spark.at.y > screen.y + 10) spark.at = {game.cosmetic_random.real(0, screen.x), -10};
  }

  // Earlier presses are ignored; by frame 60 the 40 frames of the pop are over.
  if (age >= input_delay_frames && (popup.touch().pressed || popup.back_pressed())) popup.close();
  if (!popup.is_open() && ++closing_frames >= close_frames) destroy();
}

void RankUpPopup::draw_gui(Canvas& canvas) const {
  const double gone = ui_ramp(closing_frames, 0, close_frames);
  // Opening and closing fades are multiplied, so the popup can fade out from whatever strength it
  // has. The guard is named because it must last to the end of the function.
  const auto fade = canvas.faded(ui_ramp(age, 0, fade_in_frames) * (1 - gone));
  ui_dim(canvas, 0.78);
  draw_sparks(canvas);
  // The pop starts from nothing, so at age 0 there is no panel to draw yet.
  if (age == 0) return;

  // Overshoots a little before settling at full size, then loses up to 15 percent while closing.
  const double size = ease_out_back(ui_ramp(age, 0, pop_frames)) * (1 - 0.15 * gone);
  const auto pop = canvas.transformed({.at = game.screen.gui_bounds().centre(), .scale = size});
  canvas.rounded_rect(panel.grown(6), 40, Paint::radial(gold, light_gold));
  canvas.rounded_rect(panel, 36, Paint::radial(dark, rgb(16, 20, 30)));
  draw_badge(canvas);
  draw_titles(canvas);
  draw_progress(canvas);
  draw_button(canvas);
}

void RankUpPopup::draw_sparks(Canvas& canvas) const {
  const auto light = canvas.additive();
  for (const Spark& spark : sparks) {
    // The sine is shifted into 0 to 1, since an opacity cannot be negative. At 6 degrees a frame a
    // twinkle lasts 60 frames, and each spark's own phase keeps them from blinking together.
    const auto twinkle = canvas.faded(spark.opacity * (0.5 + 0.5 * sin_deg(6 * age + spark.phase)));
    canvas.disc(spark.at, spark.radius, Paint::radial(light_gold, gold));
  }
}

void RankUpPopup::draw_badge(Canvas& canvas) const {
  {
    // Additive light ends with this block, so the insignia below is drawn normally. The twelve
    // rays stand 30 degrees apart, each 14 wide, and turn slowly with `age`.
    const auto light = canvas.additive();
    for (int ray = 0; ray < 12; ++ray) {
      const double heading = ray_turn * age + 30 * ray;
      canvas.shaded_polygon({{badge_centre, light_gold.faded(ray_opacity)},
                             {badge_centre + polar(320, heading - 7), gold.faded(ray_opacity)},
                             {badge_centre + polar(320, heading + 7), gold.faded(ray_opacity)}});
    }
    const double pulse = throb(age, 5, 0.05);
    canvas.disc(badge_centre, 150 * pulse, Paint::radial(gold.faded(0.25), gold.faded(0)));
    canvas.disc(badge_centre, 100 * pulse, Paint::radial(light_gold.faded(0.25), light_gold.faded(0)));
  }
  const double side = 250 * ease_out_back(ui_ramp(age, 8, 30));
  // Skips the frames before the insignia has grown to a visible size.
  if (side < 1) return;
  ui_picture_fit(canvas, rank_badge_sprite, Rect::around(badge_centre, {side, side}),
                 {.frame = std::clamp(rank_idx, 0, top_badge_frame)});
}

void RankUpPopup::draw_titles(Canvas& canvas) const {
  draw_shaded_text(canvas, headline, {0, 5}, font_sample_3 * 1.3, light_gold, gold);
  ui_text(canvas, promoted, {0, 62}, {.size = font_sample_2 * 0.9, .color = white.faded(0.85)});
  {
    constexpr Vec2 at{0, 125};
    // Scales about the title's own centre, so it swells in place instead of drifting from the
    // panel's middle.
    const auto breathing = canvas.transformed(scaled_about(at, throb(age, 4, 0.03)));
    draw_shaded_text(canvas, title, at, font_sample_3 * 1.1, white, light_gold);
  }
  canvas.line({-150, 172}, {150, 172}, 3, gold);
  ui_text(canvas, previous_title, {0, 205}, {.size = font_sample_2 * 0.7, .color = grey});
}

void RankUpPopup::draw_progress(Canvas& canvas) const {
  constexpr double radius = 14;
  constexpr Rect track = Rect::around({0, 250}, {600, 2 * radius});
  canvas.rounded_rect(track, radius, rgb(50, 58, 74));
  const double filled = track.width() * progress * ui_ramp(age, 20, 30);
  // A fill shorter than the corner radius could not hold its rounded corners, so below 14 of 600
  // units the track stays empty.
  if (filled > radius)
    canvas.rounded_rect(Rect::at(track.top_left(), {filled, track.height()}), radius, gold_face);
  ui_text(canvas, way_ahead, {0, track.bottom + 20},
          {.size = font_sample_2 * 0.6, .color = white.faded(0.8)});
}

void RankUpPopup::draw_button(Canvas& canvas) const {
  // The transform puts the origin at the button's centre, hence the empty positions below. There
  // is no hit box to keep in step with this drawing, as a press anywhere closes the popup.
  const auto pulsing = canvas.transformed({.at = {0, 350}, .scale = throb(age, 6, 0.04)});
  canvas.rounded_rect(Rect::around({}, {260, 64}), 24, gold_face);
  ui_text(canvas, go_on, {}, {.size = font_sample_3 * 0.7, .color = dark, .shadow = 0});
}

}  // namespace parvaz
