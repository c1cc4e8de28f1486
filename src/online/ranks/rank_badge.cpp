/*
 * Draws the rank insignia and keeps the shared rank state in step with the player's stars. The
 * constructor picks a provisional frame from an older star table; from the first step on,
 * `follow_stars` refreshes `Rank` and derives the frame from it. Each change of frame goes through
 * `show_frame`, which copies it to `darajeh_on`, and a timer sends one profile report. The medal
 * reads the badge's frame in its own constructor, so the badge must exist by then.
 */
#include "online/ranks/rank_badge.hpp"

#include <array>

#include "core/fleet.hpp"
#include "core/kinds.hpp"
#include "core/profile.hpp"
#include "core/progress.hpp"
#include "core/records.hpp"
#include "core/ui/intro.hpp"
#include "core/wallet.hpp"
#include "engine/game.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/platform/dialogs.hpp"
#include "engine/world/world.hpp"
#include "online/account.hpp"
#include "online/api_client.hpp"
#include "online/ranks/ranks.hpp"

namespace parvaz {
namespace {

constexpr Vec2 usual_place{249, 19};
constexpr Vec2 usual_scale{0.4, 0.4};
constexpr int report_delay_frames = 4;
constexpr int intro_delay_frames = 3;
constexpr double intro_slide = 70;

// The older scale, by which the badge stands until its first step: the stars at which frames 2 to 19 begin.
constexpr std::array first_frame_stars{25,  60,  80,  100, 160, 220, 250, 300, 360,
                                       400, 460, 500, 560, 600, 620, 680, 710, 740};
// The badge frames at which the medal's frames 1 to 10 begin.
constexpr std::array medal_grades{2, 5, 7, 9, 10, 12, 14, 16, 18, 20};

// Counts the steps at or below `value`; the array must ascend. `upper_bound` makes a value equal
// to a step count as reached: 100 stars pass 25, 60, 80 and 100, which gives 4 and so badge frame
// 5.
template <std::size_t count>
int steps_reached(const std::array<int, count>& steps, int value) {
  return static_cast<int>(std::upper_bound(steps.begin(), steps.end(), value) - steps.begin());
}

}  // namespace

RankBadge::RankBadge(const Spawn& spawn) : Instance(spawn) {
  sprite = rank_badge_sprite;
  // Stays hidden until the first step has replaced the provisional frame, though `darajeh_on`
  // already holds that one.
  visible = false;
  if (position == Vec2{}) {
    position = usual_place;
    scale = usual_scale;
  }
  if (!reload_sub_score(game)) game.dialogs.show_message("دادهاي اشتباه دريافت شد");
  rank_update(game);
  show_frame(1 + steps_reached(first_frame_stars, game.state<Progress>().sub_score));
  report.start(report_delay_frames);
}

void RankBadge::show_frame(int badge_frame) {
  frame = badge_frame;
  game.state<Profile>().darajeh_on = badge_frame;
}

// `rank_update` has to run first, as the frame comes from the index it leaves. Rank 14 gives 1 +
// 14 * 18 / 28 = 10.
void RankBadge::follow_stars() {
  rank_update(game);
  show_frame(rank_badge_frame(game.state<Rank>().rank_idx));
}

void RankBadge::on_step() {
  follow_stars();
  visible = true;
}

void RankBadge::report_profile() {
  // Stars are loaded again and the frame recomputed, so the report carries current values.
  reload_sub_score(game);
  follow_stars();
  // Until the account is restored, what this device knows would overwrite it.
  if (game.state<Account>().restore_pending) return;

  const Profile& profile = game.state<Profile>();
  const std::string jet = std::to_string(game.state<Fleet>().air_select);
  // The chosen jet is sent twice, as "jet_id" and as "level", and "minutes" carries the badge
  // frame. No member keeps the request, so it is detached.
  SendApiRequest(game, "update",
                 {{"coins", std::to_string(game.state<Wallet>().coin1)},
                  {"jet_id", jet},
                  {"score", std::to_string(game.state<Records>().rec1)},
                  {"avatar_id", std::to_string(profile.profile_avatar)},
                  {"level", jet},
                  {"minutes", std::to_string(profile.darajeh_on)},
                  {"stars", std::to_string(game.state<Progress>().sub_score)},
                  {"name", profile.profile_name}})
      .detach();
}

// Slides in from the left while fading in: at an intro of 0.5 it is 35 units short of its place
// and half opaque.
void RankBadge::draw(Canvas& canvas) const {
  const double intro = ui_intro_progress(game, intro_delay_frames);
  canvas.sprite(sprite, position - Vec2{(1 - intro) * intro_slide, 0},
                {.frame = frame, .scale = scale, .color = white.faded(intro)});
}

int shown_badge_frame(const World& world) {
  const Instance* badge = world.first(Kind::darajeh_obj);
  return badge ? static_cast<int>(badge->frame) : 0;
}

RankMedal::RankMedal(const Spawn& spawn) : Instance(spawn) {
  sprite = "badge_sp"_sprite;
  depth = -500;
  // Without a badge the frame is 0, below the first grade, so the medal stays at its frame 0.
  // Badge frame 9 passes 2, 5, 7 and 9 and gives 4.
  frame = steps_reached(medal_grades, shown_badge_frame(world));
}

}  // namespace parvaz
