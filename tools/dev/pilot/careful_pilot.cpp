#include "dev/pilot/careful_pilot.hpp"

#include "battle/battle_state.hpp"
#include "core/kinds.hpp"
#include "engine/game.hpp"
#include "engine/world/world.hpp"
#include "flight/cockpit/button_table.hpp"
#include "flight/cockpit/cockpit.hpp"

namespace parvaz {
namespace {

// Frames.
constexpr int shortest_watch = 26;  // for bullets to arrive and the target to show their effect
constexpr int longest_watch = 200;
constexpr int idle_plan_period = 30;

constexpr double dogfight_range = 1700;  // pixels
constexpr double long_approach = 1500;

}  // namespace

void CarefulPilot::stand_by() {
  last_stocks.reset();  // the ground crew fills up what it likes
  run.reset();
  watching = until_plan = 0;
}

double CarefulPilot::travel(const PlayerAircraft& jet, Way way, double y) const {
  return Airmanship{jet, survey}.cruise(way, y);
}

// A drone that rams is passed at once, whatever the pilot was about: one launched near the jet would arrive
// before the next plan.
std::optional<double> CarefulPilot::evade(const PlayerAircraft& jet) {
  const std::optional<double> heading = defence.step(jet, survey);
  return heading ? heading : Airmanship{jet, survey}.clear_of_rammers();
}

std::optional<double> CarefulPilot::fight(const PlayerAircraft& jet) {
  notice_refills();
  if (const Foe* taken = survey.last_to_take()) {
    run.reset();
    return heading_to(jet.position, taken->box.centre());
  }
  if (run && run->over()) end_run(jet);
  const bool pressed =
      std::ranges::any_of(survey.foes(), [&](const Foe& foe) { return is_pressing(foe, jet); });
  if (watching > 0 && !run) {
    const bool settled =
        --watching < longest_watch - shortest_watch && (pressed || !survey.shots_under_way());
    // While it waits to see what came of one strike, it may fly another at something else.
    if (!settled && --until_plan <= 0) plan_run(jet, watched);
    if (!settled && !run) return travel(jet, waiting_way, waiting_y);
    if (settled) watching = 0;
  }
  // On a long way to its target it looks again now and then, for something that has come nearer.
  const bool far_off = run && !run->has_fired() &&
                       std::abs(survey.find(run->target())->position.x - jet.position.x) > long_approach;
  const bool wants_plan =
      !run || far_off || (pressed && survey.find(run->target())->row->role != FoeRole::fighter);
  if (--until_plan <= 0 && wants_plan) plan_run(jet, watching > 0 ? watched : Handle<>{});
  return run ? std::optional{run->fly(jet)} : std::nullopt;
}

void CarefulPilot::end_run(const PlayerAircraft& jet) {
  const Way flown = jet.heads_left() ? Way::west : Way::east;
  watching = run->has_fired() ? longest_watch : 0;
  // It turns back from what it has dived at; after a bomb or a shot at a fighter it flies on.
  waiting_way = run->was_dive() ? opposite(flown) : flown;
  waiting_y = jet.position.y;
  watched = run->target();
  until_plan = 0;
  run.reset();
}

bool CarefulPilot::is_pressing(const Foe& foe, const PlayerAircraft& jet) const {
  return foe.row->role == FoeRole::fighter && distance(foe.position, jet.position) < dogfight_range;
}

// With the targets gone, only a fighter that is near is worth a shot.
void CarefulPilot::plan_run(const PlayerAircraft& jet, const Handle<>& awaited) {
  std::vector<Foe> foes = survey.foes();
  std::erase_if(foes, [&](const Foe& foe) { return awaited && foe.identity == awaited; });
  const auto is_far_fighter = [&](const Foe& foe) {
    return foe.row->role == FoeRole::fighter && !is_pressing(foe, jet);
  };
  if (battle_state(game).no_anim <= 0) std::erase_if(foes, is_far_fighter);
  // Ammunition is kept for a fighter that is still far off, but the targets come first.
  std::stable_partition(foes.begin(), foes.end(), std::not_fn(is_far_fighter));

  const std::optional<Strike> strike =
      plan_strike(foes, stocks(), worths(), guided_seekers(survey.against_convoy()));
  until_plan = idle_plan_period;
  if (!strike) return run.reset();
  if (!run || run->target() != strike->target) run.emplace(*strike, hands, survey);
}

// A stock that it has seen grow in the air comes back however it is spent, so it is spent first.
void CarefulPilot::notice_refills() {
  const Stocks now = stocks();
  for (std::size_t slot = 0; last_stocks && slot < arsenal.size(); ++slot) {
    refills[slot] = refills[slot] || now[slot] > (*last_stocks)[slot];
  }
  last_stocks = now;
}

Worths CarefulPilot::worths() const {
  constexpr double refilled_share = 0.1;
  Worths worths = usual_worths();
  for (std::size_t slot = 0; slot < arsenal.size(); ++slot) {
    if (refills[slot]) worths[slot] *= refilled_share;
  }
  return worths;
}

Stocks CarefulPilot::stocks() const {
  const auto* cockpit = game.world.first<Cockpit>(Kind::control_hud);
  Stocks rounds{};
  for (std::size_t slot = 0; cockpit && slot < arsenal.size(); ++slot) {
    rounds[slot] = cockpit->count(arsenal[slot].button) - button_row(arsenal[slot].button).reserve;
  }
  return rounds;
}

}  // namespace parvaz
