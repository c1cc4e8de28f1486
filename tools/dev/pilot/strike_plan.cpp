/*
 * Picks the next strike by thinking through whole sorties and returning the first strike of the
 * cheapest one. `extend` copies a plan for each alternative, so a strike changes the stocks and
 * expected health of its own copy only. `struck` hands the damage to the method for the weapon's
 * delivery, the damage ends in `hurt`, and `settled` then moves on and prices the result. Plans
 * take the foes in the order of the list, so that order shapes the outcome.
 */
#include "dev/pilot/strike_plan.hpp"

#include "weapons/munitions/guided_missile.hpp"
#include "weapons/munitions/launch.hpp"

namespace parvaz {
namespace {

constexpr std::size_t plans_kept = 24;  // at each step of the search

// Costs, in the weapons' `worth`.
constexpr double cost_of_target_to_come = 60;
// Far above the cost of a target to come, so giving up an untouched foe raises a plan's cost from
// 60 to 1000 for it.
constexpr double cost_of_target_left = 1000;
constexpr double cost_of_round_under_fire = 4;  // a burst carries the jet toward whatever shoots back

constexpr double bullets_on_target = 0.75;
constexpr double bomb_dependability = 0.7;  // of its blast; it bursts at a depth that cannot be chosen
constexpr double longest_chain = 1200;      // pixels
constexpr Vec2 zone_size{84, 100};          // a little narrower than it is

// One way of flying the sortie, as far as it has been thought through.
struct Plan {
  // Stays empty in a plan that gives up every foe, and then no strike is advised.
  std::optional<Strike> first;
  Stocks stocks{};
  // Exactly 0 still counts as standing.
  std::vector<double> health;  // of each foe; negative once it is finished
  std::size_t next = 0;        // the foes before this one are finished or given up
  double spent = 0;
  double cost = 0;
};

// A beam search: takes the foes in their order, and tries on each every strike that would hurt it.
class Planner {
 public:
  Planner(const std::vector<Foe>& seen, const Worths& round_worths, const Seekers& guided)
      : foes(seen), worths(round_worths), seekers(guided) {}

  std::optional<Strike> best_opening(const Stocks& stocks) const {
    Plan start{.stocks = stocks};
    for (const Foe& foe : foes) start.health.push_back(foe.health);
    std::vector<Plan> plans{settled(start)};
    const auto unfinished = [this](const Plan& plan) { return plan.next < foes.size(); };
    // This ends because a strike is kept only if it lowers the wanted foe's health, and the other
    // choice moves past that foe. Finished plans stay in the running against the longer ones.
    while (std::any_of(plans.begin(), plans.end(), unfinished)) {
      std::vector<Plan> longer;
      for (const Plan& plan : plans) unfinished(plan) ? extend(plan, longer) : longer.push_back(plan);
      plans = cheapest(std::move(longer));
    }
    return plans.front().first;
  }

 private:
  static std::vector<Plan> cheapest(std::vector<Plan> plans) {
    std::stable_sort(plans.begin(), plans.end(),
                     [](const Plan& a, const Plan& b) { return a.cost < b.cost; });
    // `unique` compares neighbours only, so the sort must come first. Health is not compared:
    // equal cost and stocks are enough to drop the later plan.
    const auto alike = [](const Plan& a, const Plan& b) { return a.cost == b.cost && a.stocks == b.stocks; };
    plans.erase(std::unique(plans.begin(), plans.end(), alike), plans.end());
    plans.resize(std::min(plans.size(), plans_kept));
    return plans;
  }

  bool is_wanted(const Plan& plan, std::size_t foe) const {
    return plan.health[foe] >= 0 && foes[foe].row->role != FoeRole::bystander;
  }

  // Moves on to the next foe that is wanted, and prices the plan. Damage counts even where it does not kill.
  Plan settled(Plan plan) const {
    while (plan.next < foes.size() && !is_wanted(plan, plan.next)) ++plan.next;
    // Rebuilt from `spent` each time, since the copied plan still carries its earlier price.
    plan.cost = plan.spent;
    for (std::size_t foe = 0; foe < foes.size(); ++foe) {
      if (!is_wanted(plan, foe)) continue;
      // A foe at full health counts 1 and one almost finished about a half: with 50 left of 100
      // the share is 0.75, which costs 45 while it is to come and 750 once passed over. The lower
      // bound of 1 avoids a division by zero.
      const double share = (1 + plan.health[foe] / std::max(1.0, foes[foe].health)) / 2;
      plan.cost += share * (foe < plan.next ? cost_of_target_left : cost_of_target_to_come);
    }
    return plan;
  }

  void extend(const Plan& plan, std::vector<Plan>& longer) const {
    const Foe& wanted = foes[plan.next];
    const auto attempt = [&](std::size_t weapon, std::size_t target, double offset) {
      Plan after = struck(plan, weapon, target, offset);
      // Judged by the wanted foe, even when the strike is aimed at another: a hit on a neighbour
      // counts only if its blast or zone reaches the wanted one.
      if (after.health[plan.next] < plan.health[plan.next]) longer.push_back(settled(std::move(after)));
    };
    for (std::size_t weapon = 0; weapon < arsenal.size(); ++weapon) {
      if (plan.stocks[weapon] <= 0) continue;
      attempt(weapon, plan.next, 0);
      // Strikes on neighbours are tried only between foes that stand still, whose distance will
      // still hold when the weapon arrives.
      for (std::size_t other = 0; other < foes.size() && !wanted.moves(); ++other) {
        const double apart = foes[other].position.x - wanted.position.x;
        if (other == plan.next || plan.health[other] < 0 || foes[other].moves()) continue;
        if (std::abs(apart) > longest_chain || arsenal[weapon].delivery == Delivery::homing) continue;
        attempt(weapon, other, 0);
        // Also halfway between the two, to catch both in one blast: with the foes at 1000 and 1100
        // the offset is 50.
        if (arsenal[weapon].blast && is_wanted(plan, other)) attempt(weapon, plan.next, apart / 2);
      }
    }
    // Giving the foe up is offered every time, so the list of longer plans is never empty.
    Plan without = plan;
    ++without.next;
    longer.push_back(settled(std::move(without)));
  }

  Plan struck(Plan plan, std::size_t slot, std::size_t target, double offset) const {
    const WeaponRow& weapon = arsenal[slot];
    const Foe& foe = foes[target];
    Strike strike{.weapon = &weapon, .target = foe.identity, .offset = offset};
    switch (weapon.delivery) {
      // `strafe` needs the stock as it was before the rounds are taken off below.
      case Delivery::burst: strike.rounds = strafe(plan, target, plan.stocks[slot]); break;
      case Delivery::aimed: hurt(plan, target, foe.row->frailty.rocket); break;
      case Delivery::dropped: bomb(plan, weapon, target, foe.position + Vec2{offset, 0}); break;
      case Delivery::homing: launch(plan, slot, target); break;
    }
    plan.stocks[slot] -= strike.rounds;
    plan.spent += worths[slot] * strike.rounds;
    if (weapon.delivery == Delivery::burst && foe.reach > 0)
      plan.spent += cost_of_round_under_fire * strike.rounds;
    if (!plan.first) plan.first = strike;
    return plan;
  }

  // Gives the rounds fired.
  int strafe(Plan& plan, std::size_t target, int stock) const {
    const double each = foes[target].row->frailty.bullet * bullets_on_target;
    if (each == 0) return 0;
    // One more than the whole quotient, because health must fall below 0: with 9 left and 3 a
    // round, 3 rounds would leave it standing at 0, so 4 are fired.
    const int rounds = std::min(stock, static_cast<int>(plan.health[target] / each) + 1);
    hurt(plan, target, rounds * each);
    return rounds;
  }

  // What moves will be elsewhere by then, unless it is the target or keeps pace beside it.
  void bomb(Plan& plan, const WeaponRow& weapon, std::size_t target, Vec2 at) const {
    constexpr double same_pace = 0.35;  // pixels a frame
    const auto& blast = std::get<EllipseBlast>(*weapon.blast);
    for (std::size_t index = 0; index < foes.size(); ++index) {
      const Foe& foe = foes[index];
      const bool stays_beside = length(foe.velocity - foes[target].velocity) < same_pace;
      if (foe.row->role == FoeRole::fighter || (foe.moves() && index != target && !stays_beside)) continue;
      // A direct hit is a third of the box's width to either side of its centre, so 30 pixels for
      // a box 90 wide. The blast below may hurt the same foe again.
      if (std::abs(at.x - foe.box.centre().x) < foe.box.width() / 3) hurt(plan, index, foe.row->frailty.bomb);
      const Vec2 apart = foe.position - at;
      const Vec2 share{apart.x / blast.reach.x, apart.y / blast.reach.y};
      // Falls off with the square of the distance: 1 at the middle, 0.75 at half the reach,
      // nothing at its edge; then scaled by the average luck.
      const double strength = (1 - dot(share, share)) * (blast.luck_min + blast.luck_max) / 2;
      if (strength <= 0 || !foe.row->frailty.blasts) continue;
      hurt(plan, index, std::min(blast.most, blast.most * strength * bomb_dependability));
    }
  }

  // The missiles choose for themselves, so they serve only if the target is among their choices.
  void launch(Plan& plan, std::size_t slot, std::size_t target) const {
    const WeaponRow& weapon = arsenal[slot];
    std::vector<std::size_t> chosen;
    // Families come in order of priority, so the foes chosen first are the first to get a missile.
    for (const Kind family : seekers[slot]) {
      for (std::size_t index = 0; index < foes.size(); ++index) {
        const bool in_range = distance(foes[index].position, foes[target].position) < seeker_range / 2;
        const bool is_new = std::find(chosen.begin(), chosen.end(), index) == chosen.end();
        if (in_range && is_new && plan.health[index] >= 0 && foes[index].identity->is(family))
          chosen.push_back(index);
      }
    }
    for (int missile = 0; missile < weapon.missiles && !chosen.empty(); ++missile) {
      // Missiles left over go round again: four on three foes strike the first one twice. One
      // whose victim has already fallen is wasted.
      const std::size_t victim = chosen[static_cast<std::size_t>(missile) % chosen.size()];
      hurt(plan, victim, foes[victim].row->frailty.missile);
    }
  }

  void hurt(Plan& plan, std::size_t victim, double damage) const {
    // A finished foe takes no more damage, which also ends the recursion below: each foe falls
    // once, even where two stand in each other's zones.
    if (plan.health[victim] < 0 || (plan.health[victim] -= damage) >= 0) return;
    const Foe& fallen = foes[victim];
    if (fallen.row->zones_left == 0) return;
    const Rect zone = Rect::around(fallen.position, zone_size);
    for (std::size_t index = 0; index < foes.size(); ++index) {
      const Foe& neighbour = foes[index];
      if (neighbour.moves() || !neighbour.box.overlaps(zone)) continue;
      hurt(plan, index, neighbour.row->frailty.zone * fallen.row->zones_left);
    }
  }

  // Held by reference, so the lists must outlive the planner.
  const std::vector<Foe>& foes;
  const Worths& worths;
  const Seekers& seekers;
};

}  // namespace

Worths usual_worths() {
  Worths worths{};
  for (std::size_t slot = 0; slot < arsenal.size(); ++slot) worths[slot] = arsenal[slot].worth;
  return worths;
}

// Slots left without a list give their missiles no victims, so the search drops those strikes.
// Against a convoy that includes homing weapons on other buttons.
Seekers guided_seekers(bool against_convoy) {
  Seekers seekers{};
  for (std::size_t slot = 0; slot < arsenal.size(); ++slot) {
    if (arsenal[slot].delivery != Delivery::homing) continue;
    if (!against_convoy) {
      seekers[slot] = GuidedMissile::target_priority_list();
    } else if (arsenal[slot].button == CockpitButton::homing) {
      seekers[slot] = convoy_missile_targets();
    }
  }
  return seekers;
}

std::optional<Strike> plan_strike(const std::vector<Foe>& foes, const Stocks& stocks, const Worths& worths,
                                  const Seekers& seekers) {
  return Planner{foes, worths, seekers}.best_opening(stocks);
}

}  // namespace parvaz
