#include "dev/pilot/survey.hpp"

#include <algorithm>
#include <utility>

#include "air_ai/allied/refuelling_boom.hpp"
#include "battle/battle_mode.hpp"
#include "battle/battle_state.hpp"
#include "battle/carried.hpp"
#include "battle/health.hpp"
#include "battle/player_aircraft.hpp"
#include "core/angles.hpp"
#include "core/kinds.hpp"
#include "engine/game.hpp"
#include "engine/world/world.hpp"
#include "flight/camera/camera.hpp"
#include "flight/displays/status_display.hpp"
#include "ground/common/difficulty.hpp"
#include "ground/terrain/battlefield.hpp"
#include "weapons/munitions/pooled.hpp"

namespace parvaz {
namespace {

// Pixels.
constexpr double column_width = 16;
constexpr double highest_y = 130;
constexpr double below_alert_line = 70;
constexpr double reach_margin = 160;  // reaches are measured between boxes, not origins

constexpr Kind enemy_missiles[]{
    Kind::character_ract_obj, Kind::tank_raket2_ter_obj, Kind::zed_have_obj, Kind::pantrs_miss1,
    Kind::roct_air,           Kind::roct_air_n,          Kind::havak_miss,   Kind::character_ract_obj1,
    Kind::s2_misil_obj,       Kind::s6_misil_obj1};

const FoeRow* row_of(const Instance& instance) {
  for (const FoeRow& row : foe_rows()) {
    if (instance.is(row.kind)) return &row;
  }
  return nullptr;
}

double mountain_top_at(const World& world, const Instance& mountain, double x) {
  constexpr double probe_step = 8;
  const Rect box = mountain.box();
  double y = box.top;
  while (y < box.bottom && !world.at_point({x, y + probe_step}, Kind::ko10_obj)) y += probe_step;
  return y;
}

// One that still rides on its carrier is no foe of its own yet: the carrier is the one to strike.
bool riding(const Instance& unit) {
  const auto* carried = dynamic_cast<const Carried*>(&unit);
  return carried && !carried->released;
}

// Its speed, or for one that is moved by hand rather than by a speed of its own, as a train is, how far it
// has gone since the last look.
Vec2 seen_moving(const Instance& unit, const std::vector<Foe>& before) {
  constexpr double farthest_step = 40;  // pixels; beyond that it was put elsewhere
  if (unit.velocity() != Vec2{}) return unit.velocity();
  for (const Foe& foe : before) {
    if (foe.identity.get() != &unit) continue;
    const Vec2 step = unit.position - foe.position;
    return length(step) < farthest_step ? step : Vec2{};
  }
  return {};
}

}  // namespace

Survey::Survey(Game& played)
    : game(played),
      room_width(game.world.room_size().x),
      room_height(game.world.room_size().y),
      convoy(battle_rules(game).type == BattleType::convoy) {
  read_foes();
  learn_land();
  if (const Instance* marker = game.world.first(Kind::frod_obj)) airfield_gate = marker->box().centre();
}

std::size_t Survey::column_of(double x) const {
  return static_cast<std::size_t>(std::lround(std::clamp(x, 0.0, room_width) / column_width));
}

void Survey::learn_land() {
  const Battlefield field{game.world.room_plan()};
  for (std::size_t column = 0; column <= column_of(room_width); ++column) {
    const double x = static_cast<double>(column) * column_width;
    double top = field.surface_at(x);
    for (const Instance& mountain : game.world.each(Kind::ko10_obj)) {
      const Rect box = mountain.box();
      if (x >= box.left && x <= box.right) top = std::min(top, mountain_top_at(game.world, mountain, x));
    }
    surface.push_back(top);
  }
  skyline = surface;
  if (game.world.exists(Kind::fllowe_mouse1101)) {
    for (double& top : skyline) top = std::min(top, banded_camera_crash_from);
  }
  // Where a target's end leaves a wide blast, the top of that blast is land to the jet.
  for (const Foe& foe : seen) {
    const double reach = foe.row->end_blast;
    for (std::size_t column = column_of(foe.position.x - reach);
         reach > 0 && column <= column_of(foe.position.x + reach); ++column) {
      skyline[column] = std::min(skyline[column], foe.position.y - reach);
    }
  }
  for (const Foe& foe : seen) {
    if (!foe.row->solid) continue;
    for (std::size_t column = column_of(foe.box.left); column <= column_of(foe.box.right); ++column) {
      skyline[column] = std::min(skyline[column], foe.box.top);
    }
  }
}

void Survey::look(const Instance& jet) {
  ++looks;
  jet_position = jet.position;
  jet_velocity = jet.velocity();
  const std::vector<Foe> before = seen;
  read_foes();
  learn_life_line(before);
  rank_along_the_way(jet);
  watch_for_missiles(jet);
  watch_for_rounds(jet);
  watch_altimeter(jet);
  look_for_tanker();
}

// A life is lost as a unit drives past the line, so the line lies on the stretch that some unit drove along
// since the last look. Each loss keeps those parts of the stretches known so far that one of its own meets.
void Survey::learn_life_line(const std::vector<Foe>& before) {
  constexpr double known_within = 40;  // pixels
  if (!convoy) return;
  const int now = battle_state(game).anime_number_red;
  const bool lost = lives && now < *lives;
  lives = now;
  if (!lost || line) return;
  std::vector<std::pair<double, double>> driven;
  for (const Foe& was : before) {
    const Foe* is = find(was.identity);
    if (was.row->role == FoeRole::target && is && is->position.x > was.position.x)
      driven.emplace_back(was.position.x, is->position.x);
  }
  std::vector<std::pair<double, double>> kept;
  for (const auto& [from, to] : line_spans) {
    for (const auto& [start, end] : driven) {
      if (std::max(from, start) <= std::min(to, end))
        kept.emplace_back(std::max(from, start), std::min(to, end));
    }
  }
  // A loss that no stretch known so far explains starts the count afresh.
  line_spans = kept.empty() ? driven : kept;
  if (line_spans.empty()) return;
  double from = line_spans.front().first, to = line_spans.front().second;
  for (const auto& [start, end] : line_spans) {
    from = std::min(from, start);
    to = std::max(to, end);
  }
  if (to - from < known_within) line = (from + to) / 2;
}

std::optional<double> Survey::frames_to_line(const Foe& foe) const {
  if (!line || foe.row->role != FoeRole::target || foe.velocity.x <= 0 || foe.position.x > *line)
    return std::nullopt;
  return (*line - foe.position.x) / foe.velocity.x;
}

// While the altimeter flashes red the jet is seen, so the floor goes down until it stops.
void Survey::watch_altimeter(const Instance& jet) {
  constexpr double under_the_radar = 60;  // pixels
  const auto* display = game.world.first<StatusDisplay>(Kind::contrul_puy);
  if (display && display->mode.red_h) radar_floor = std::max(radar_floor, jet.position.y + under_the_radar);
  // Once the screen counts an alert the enemy knows that the jet is there, and the radar no longer matters.
  alerted = alerted || (display && display->mode.alarm_show);
}

void Survey::look_for_tanker() {
  const auto* tanker = game.world.first<RefuellingBoom>(Kind::lol_ful);
  boom.reset();
  if (tanker && tanker->ready()) boom = TankerBoom{tanker->tip(), tanker->refuel_heading()};
}

// Fighters, and what fires rockets that no turn shakes off, first; then the rest by how soon the jet can
// strike at it: what lies ahead far enough for a run once the jet comes within its reach, what is too near or
// behind only after a turn. A foe that drives toward the jet comes to meet it, one that drives away is caught
// only at the difference of their speeds, so a near one that drives behind may come before a far one ahead.
// What stands still waits for the way back, armed before harmless.
void Survey::rank_along_the_way(const Instance& jet) {
  constexpr double room_for_a_run = 600;  // pixels
  constexpr double turn_frames = 90;      // to turn round and line up
  const double way = jet.velocity().x < 0 ? -1 : 1;
  const double speed = std::max(1.0, length(jet.velocity()));
  const auto frames_to_reach = [&](const Foe& foe) {
    const double ahead = (foe.position.x - jet.position.x) * way;
    const double drift = foe.velocity.x * way;  // away from the jet as it flies now
    if (ahead >= room_for_a_run) return (ahead - foe.reach) / std::max(speed - drift, speed / 4);
    return turn_frames + (room_for_a_run - ahead) / std::max(speed + drift, speed / 4);
  };
  // What drives toward the life line goes by the time it has left, and one that will be past it before the
  // jet can be there only after the rest.
  const auto rank = [&](const Foe& foe) {
    const bool stays_behind = !foe.moves() && (foe.position.x - jet.position.x) * way < room_for_a_run;
    const bool first = foe.row->role == FoeRole::fighter || foe.row->struck_first;
    const double reached = frames_to_reach(foe);
    const std::optional<double> left = frames_to_line(foe);
    return std::tuple{!first, left && *left < reached, stays_behind, foe.reach == 0 && !foe.moves(),
                      left.value_or(reached)};
  };
  std::stable_sort(seen.begin(), seen.end(), [&](const Foe& a, const Foe& b) { return rank(a) < rank(b); });
}

void Survey::read_foes() {
  const double reach_factor = veh_cfg[difficulty_column(game)].range;
  const std::vector<Foe> before = std::exchange(seen, {});
  ceiling_y = highest_y;
  for (const FoeRow& row : foe_rows()) {
    for (Instance& unit : game.world.each(row.kind)) {
      const double health = joon_of(unit).value_or(0) - row.finished_below;
      const bool finished = row.wreck_frame ? unit.frame == *row.wreck_frame : health < 0;
      if (finished || (unit.kind != row.kind && row_of(unit) != &row) || riding(unit)) continue;
      seen.push_back({.identity = unit,
                      .row = &row,
                      .position = unit.position,
                      .velocity = seen_moving(unit, before),
                      .box = unit.box(),
                      .health = std::max(0.0, health),
                      .reach = row.reach * (row.reach_tuned ? reach_factor : 1)});
      seen.back().helicopter_reach = std::max(seen.back().reach, row.helicopter_reach);
      // Past the life line it has cost what it could; only what still fires at the jet is fought there.
      const bool passed =
          line && row.role == FoeRole::target && seen.back().velocity.x > 0 && unit.position.x > *line;
      if (passed && !row.struck_first) seen.pop_back();
      ceiling_y = std::max(ceiling_y, row.alert_line + below_alert_line);
    }
  }
  const auto rank = [](const Foe& foe) {
    return std::pair{foe.row->role == FoeRole::fighter, foe.position.x + foe.reach};
  };
  std::stable_sort(seen.begin(), seen.end(), [&](const Foe& a, const Foe& b) { return rank(a) > rank(b); });
}

void Survey::watch_for_missiles(const Instance& jet) {
  constexpr double least_closing_speed = 0.5;
  // A flare shrinks as it burns: from its size, how long it has left.
  using Flare = BurningFlare;
  missile.reset();
  all_missiles.clear();
  flares_seen.clear();
  for (const Instance& flare : game.world.each(Kind::palse_obj)) {
    flares_seen.push_back({flare.position, flare.velocity(),
                           std::max(0.0, (flare.scale.x - Flare::burnt_out) / Flare::burnt_each_frame)});
  }
  for (const Kind kind : enemy_missiles) {
    for (const Instance& shot : game.world.each(kind)) {
      const auto* evadable = dynamic_cast<const Evadable*>(&shot);
      // One that still rests on its launcher is not yet after the jet.
      if ((evadable && evadable->fooled) || shot.velocity() == Vec2{}) continue;
      const Vec2 to_jet = jet.position - shot.position;
      const double range = std::max(1.0, length(to_jet));
      const double closing = dot(shot.velocity() - jet.velocity(), to_jet) / range;
      constexpr double straight_up = 1;  // degrees
      all_missiles.push_back({.bearing = heading_to(jet.position, shot.position),
                              .range = range,
                              .frames_away = range / std::max(closing, least_closing_speed),
                              .evadable = evadable != nullptr,
                              .course = shot.heading(),
                              .closing = closing,
                              .climbing = std::abs(angle_difference(shot.heading(), 90)) < straight_up,
                              .beside = shot.position.x - jet.position.x,
                              .vertical = shot.is(Kind::roct_air_n) || shot.is(Kind::roct_air),
                              .position = shot.position,
                              .velocity = shot.velocity()});
      if (!missile || missile->frames_away > all_missiles.back().frames_away) missile = all_missiles.back();
    }
  }
}

// Rounds fly straight at where the jet was. Those that pass close to its middle, as both fly on, are coming.
// Explosions are seen with them.
void Survey::watch_for_rounds(const Instance& jet) {
  constexpr double hit_distance = 50;  // pixels from the jet's middle
  constexpr double look_ahead = 30;    // frames
  next_round.reset();
  rounds_seen.clear();
  blasts_seen.clear();
  for (const Instance& zone : game.world.each(Kind::ex5_obj)) blasts_seen.push_back(zone.box());
  for (const Instance& round : game.world.each(Kind::ter1)) {
    rounds_seen.push_back({round.position, round.velocity()});
    const Vec2 apart = round.position - jet.position;
    const Vec2 closing = round.velocity() - jet.velocity();
    const double speed_squared = dot(closing, closing);
    if (speed_squared < 1) continue;
    const double frames = -dot(apart, closing) / speed_squared;
    if (frames < 0 || frames > look_ahead || length(apart + closing * frames) > hit_distance) continue;
    if (next_round && next_round->frames_away <= frames) continue;
    const Vec2 way = round.velocity();
    next_round = IncomingRound{
        .course = round.heading(), .frames_away = frames, .side = way.x * -apart.y - way.y * -apart.x};
  }
}

const Foe* Survey::find(const Handle<>& identity) const {
  for (const Foe& foe : seen) {
    if (foe.identity == identity) return &foe;
  }
  return nullptr;
}

const Foe* Survey::last_to_take() const {
  const Foe* taken = nullptr;
  for (const Foe& foe : seen) {
    if (foe.row->role != FoeRole::target) continue;
    if (taken || !foe.row->boarded) return nullptr;
    taken = &foe;
  }
  return taken;
}

bool Survey::shots_under_way() const {
  const World& world = game.world;
  for (const Kind pooled : {Kind::bomb, Kind::racket_obj}) {
    for (const PooledMunition& munition : world.each<PooledMunition>(pooled)) {
      if (munition.active) return true;
    }
  }
  // A chain of explosions is still running while there is a blast zone.
  return world.exists(Kind::racket_hdaet_obj) || world.exists(Kind::tbomb_obj) || world.exists(Kind::ex5_obj);
}

double Survey::out_of_reach_at(double x) const {
  double y = skyline_at(x);
  for (const Foe& foe : seen) {
    if (foe.reach == 0) continue;
    const double radius = foe.reach + reach_margin;
    const double across = std::max(0.0, std::abs(x - foe.position.x) - foe.box.width() / 4);
    if (across < radius) y = std::min(y, foe.position.y - std::sqrt(radius * radius - across * across));
  }
  return y;
}

bool Survey::has_line_of_fire(Vec2 from, Vec2 to, const Foe& target, Delivery delivery) const {
  constexpr double clearance = 12;
  constexpr double last_stretch = 70;  // in which the line must meet the ground
  const double range = distance(from, to);
  for (double along = 0; along < range - last_stretch; along += column_width) {
    const Vec2 point = mix(from, to, along / range);
    if (point.y > surface_at(point.x) - clearance) return false;
    for (const Foe& foe : seen) {
      const bool stops =
          delivery == Delivery::burst ? foe.row->solid : foe.row->solid && !foe.row->rockets_pass;
      if (stops && &foe != &target && !foe.moves() && foe.box.grown(clearance).contains(point)) return false;
    }
  }
  return true;
}

Vec2 Survey::foresee(const Foe& foe, double frames, std::span<const Vec2> jet_course) const {
  if (!foe.moves()) return foe.position;
  if (foe.row->role == FoeRole::fighter && foe.row->chase_turn > 0) {
    ChasingFighter fighter{foe.position, heading_to({}, foe.velocity), length(foe.velocity), foe.row};
    for (int frame = 1; frame <= static_cast<int>(std::ceil(frames)); ++frame) {
      const auto step = static_cast<std::size_t>(frame);
      const Vec2 jet_then =
          step <= jet_course.size() ? jet_course[step - 1] : jet_position + jet_velocity * frame;
      fighter.fly_after(jet_then, std::min(1.0, frames - frame + 1));
    }
    return fighter.position;
  }
  if (foe.row->role == FoeRole::fighter) return foe.position + foe.velocity * frames;
  double x = foe.position.x + foe.velocity.x * frames;
  const int way = sign(foe.velocity.x);
  for (const Instance& marker : game.world.each(way > 0 ? Kind::back_obj : Kind::com_obj)) {
    const double turn = marker.position.x - way * (marker.box().width() + foe.box.width()) / 2;
    if ((marker.position.x - foe.position.x) * way > 0 && (x - turn) * way > 0) x = 2 * turn - x;
  }
  return {x, foe.position.y + surface_at(x) - surface_at(foe.position.x)};
}

// The row's turn and gain in speed are the fighter's own at each decision, shared among the frames between
// its decisions (two, on average).
bool ChasingFighter::fly_after(Vec2 jet, double flown) {
  const bool chases = distance(position, jet) > row->passes_within;
  if (chases) {
    course = angle_rotate(course, heading_to(position, jet), row->chase_turn);
    if (speed < row->chase_speed) speed = std::min(speed + row->chase_acceleration, row->chase_speed);
  }
  position += polar(speed * flown, course);
  return chases;
}

}  // namespace parvaz
