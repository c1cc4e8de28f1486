/*
 * Turns the records of a base layout into live battle pieces and runs them until they are
 * destroyed. place_battle_base filters the records, and place_battle_piece picks a class for each:
 * soldier, vehicle, defence or structure. All but the soldier build on BattlePiece, which sets
 * health, footing, hit rules and contacts from the piece's row. Hits mostly just lower `joon`; the
 * class's own step or timer compares it with its limits, shows smoke or fire, and destroys the
 * piece. on_destroy then clears away what the piece carried and leaves its bursts, some of which
 * harm the neighbours in turn.
 */
#include "base/battle/battle_pieces.hpp"

#include <algorithm>
#include <cmath>

#include "battle/battle_state.hpp"
#include "battle/kills.hpp"
#include "battle/player_aircraft.hpp"
#include "core/kinds.hpp"
#include "core/progress.hpp"
#include "core/sounds.hpp"
#include "engine/game.hpp"
#include "engine/gfx/particles.hpp"
#include "engine/world/world.hpp"
#include "ground/common/death_effects.hpp"
#include "ground/common/enemy_services.hpp"
#include "ground/common/spread.hpp"
#include "ground/fire/shots.hpp"
#include "ground/terrain/depths.hpp"
#include "weapons/effects/blast.hpp"
#include "weapons/effects/fx.hpp"
#include "weapons/effects/wreck_fire.hpp"
#include "weapons/munitions/missile_inset.hpp"

namespace parvaz {
namespace {

constexpr double piece_depth = 200;
constexpr int count_delay = 3;
constexpr int smoke_period = 10;
constexpr double jammer_reach = 600;
constexpr double balloon_reach = 250;
constexpr double balloon_harm = 20;
constexpr double launcher_reach = 7000;
constexpr int havak_period = 30;
constexpr Vec2 hidden_missile_offsets[] = {{10, 0}, {-10, 0}};
constexpr double marker_step = 10;  // a hidden launcher's, at a turn marker
// The long-range launcher shows in the room's view 4 while it is raised, in place of view 7, at the left
// edge just under the radar.
constexpr std::size_t launcher_view = 4;
constexpr std::size_t other_view = 7;
constexpr Vec2 launcher_port{40, 300};
constexpr Vec2 launcher_view_centre{0, -60};
constexpr int raised_frame = 19;

bool is_main(const PieceKind& row) {
  return row.tab == BarTab::main;
}

bool is_vehicle(Kind kind) {
  return kind == Kind::T_5 || kind == Kind::T_6 || kind == Kind::B_11 || kind == Kind::B_12 ||
         kind == Kind::B_13;
}

// An emblem goes in four bursts, wider apart than a prop's.
constexpr DeathEffect emblem_bursts[]{
    {Kind::part_ex}, {Kind::part_ex, {15, 5}}, {Kind::part_ex, {-15, -5}}, {Kind::part_ex, {5, -10}}};

// The main buildings that show one of their first three frames; the others show the first.
bool shows_any_of_three(Kind kind) {
  return kind == Kind::M_1 || kind == Kind::M_2 || kind == Kind::M_4;
}

// The other items' four buildings move and lean as the flags and trees do.
bool sways(Kind kind) {
  return kind == Kind::T_1 || kind == Kind::T_2 || kind == Kind::T_3 || kind == Kind::T_4;
}

// The other items' buildings, bunkers, fence and container: they go once their health is gone.
bool is_scenery_item(const PieceKind& row) {
  return row.tab == BarTab::other && !is_vehicle(row.kind);
}

// A vehicle's, or a launcher's, burning remains for ten seconds.
void leave_wreck(Game& game, Vec2 at) {
  if (WreckFire* fire = get_destro(game)) fire->ignite(at, WreckFire::usual_life);
}

Instance* jet_of(const Instance& piece) {
  return player_jet(piece.world);
}

void random_crash(const Instance& piece) {
  play_sfx(piece.game, any_death_sound(piece.game), 3);
}

// The hits that the main buildings and the emblems take.
void building_bullet_flash(Target& target, Instance& bullet) {
  hit_flash(target.game, bullet.position);
}
// A blast zone takes 10 to 20 from a building on every frame that they overlap.
void building_blast(Target& target, Instance&) {
  // This is the random part; the rule's own damage of 10 comes on top of it.
  target.joon -= target.random.real(0, 10);
}
// None of these rules is fatal by itself. A building goes when smoke_tick finds its `joon` at 1 or
// less.
constexpr HitRule building_hits[]{
    {.by = Kind::bomb, .damage = 60},
    {.by = Kind::ex5_obj, .damage = 10, .effect = building_blast},
    {.by = Kind::obj_airplane, .damage = 50, .hitter = Hitter::destroyed},
    {.by = Kind::ter_air, .damage = 0.5, .hitter = Hitter::destroyed, .effect = building_bullet_flash},
    {.by = Kind::racket_obj, .damage = 20, .hitter = Hitter::explodes},
    {.by = Kind::racket_hdaet_obj, .damage = 50, .hitter = Hitter::destroyed},
};
void emblem_lets_bomb_go(Target& target, Instance& bomb) {
  if (target.random.chance(0.2)) bomb.discard();
}
constexpr HitRule emblem_hits[]{
    {.by = Kind::bomb, .damage = 0.1, .effect = emblem_lets_bomb_go},
    {.by = Kind::ex5_obj, .damage = 1},
};

// The defences' hits, by piece.
void crash_burst(Target& target, Instance&) {
  random_crash(target);
  target.world.spawn(Kind::ex_sky_raket1, target.position);
}
constexpr HitRule long_range_hits[]{
    {.by = Kind::bomb, .damage = 100, .effect = crash_burst, .fatal = true},
    {.by = Kind::ter_air, .damage = 1, .hitter = Hitter::destroyed},
    {.by = Kind::obj_airplane,
     .damage = 100,
     .hitter = Hitter::destroyed,
     .effect = crash_burst,
     .fatal = true},
    {.by = Kind::ex5_obj, .damage = 2},
};
// A bomb's 50 takes a full launcher from 100 to 50, where on_step makes it smoke; a second takes
// it to 0, below the limit of 10 at which it goes.
constexpr HitRule launcher_hits[]{
    {.by = Kind::bomb, .damage = 50},
    {.by = Kind::ter_air, .damage = 1, .hitter = Hitter::destroyed},
    {.by = Kind::obj_airplane, .hitter = Hitter::destroyed, .effect = crash_burst, .fatal = true},
    {.by = Kind::ex5_obj, .damage = 10},
    {.by = Kind::zed_have_obj, .damage = 100, .hitter = Hitter::destroyed},
};
void rocket_sound(Target& target, Instance&) {
  play_rocket_sound(target.game);
}
constexpr HitRule gun_mount_hits[]{
    {.by = Kind::bomb, .effect = rocket_sound, .fatal = true},
    {.by = Kind::ter_air, .damage = 3},
    {.by = Kind::ex5_obj, .damage = 5},
    {.by = Kind::racket_obj, .hitter = Hitter::explodes, .fatal = true},
};
// Unlike the gun mount, the nest has no rule for the bomb itself, only for the blast `ex5_obj`.
constexpr HitRule nest_hits[]{
    {.by = Kind::ter_air, .damage = 3},
    {.by = Kind::ex5_obj, .damage = 5},
    {.by = Kind::racket_obj, .hitter = Hitter::explodes, .fatal = true},
};

// Tab and emblem are asked before the kind. A piece that no case names gets an empty table, as the
// balloon does, whose end comes from the jet's nearness in on_step.
std::span<const HitRule> hits_of(const PieceKind& row) {
  if (is_main(row)) return building_hits;
  if (is_emblem(row)) return emblem_hits;
  switch (row.kind) {
    case Kind::B_3: return long_range_hits;
    case Kind::B_7: return gun_mount_hits;
    case Kind::B_8: return nest_hits;
    case Kind::B_9:
    case Kind::B_10: return launcher_hits;
    default: return {};
  }
}

// clang-format off
constexpr BaseVehicleRow vehicle_rows[]{
    {.kind = Kind::T_5, .drive = {{{0.4, 0.6}, {0.6, 0.8}, {1.0, 1.1}}}},
    {.kind = Kind::T_6, .drive = {{{0.4, 0.6}, {0.6, 0.8}, {1.0, 1.1}}}},
    {.kind = Kind::B_11, .drive = {{{0.4, 0.8}, {0.8, 1}, {1, 1.3}}}, .guns = {Kind::ter_bar_tank1_1_obj, Kind::ter_bar_tank1_1_obj}, .launches = true, .fixed_rot = 0},
    {.kind = Kind::B_12, .drive = {{{0.5, 0.9}, {0.6, 1.5}, {1.7, 2.5}}}, .guns = {Kind::tank_top1_1_obj}, .gun_offset = {0, -27}},
    {.kind = Kind::B_13, .health = 150, .drive = {{{0.7, 1}, {1, 1.5}, {1.5, 1.9}}}, .drive_drawn_each_frame = true, .rise_gravity = 2, .tilt_step = 1, .guns = {Kind::ter_bar_tank1_1_obj, Kind::ter_bar_tank1_1_obj}, .smoke_fx = Fx::damage_smoke},
};
// clang-format on

const BaseVehicleRow* vehicle_row_of(Kind kind) {
  for (const BaseVehicleRow& row : vehicle_rows) {
    if (row.kind == kind) return &row;
  }
  // Null is an ordinary answer: place_battle_piece uses it to tell that a kind is no vehicle.
  return nullptr;
}

// What a hidden launcher or a machine-gun vehicle does to everything near when it goes.
void ring_damage(const Instance& piece) {
  for (Instance& other : piece.world.all()) {
    if (&other == &piece) continue;
    // The distance runs between positions, not outlines, and one band at most applies: 24 costs
    // 50, 25 costs 20, 35 costs 10, and 55 or more costs nothing.
    const double gap = distance(other.position, piece.position);
    if (gap < 25) {
      hurt(other, 50);
    } else if (gap < 35) {
      hurt(other, 20);
    } else if (gap < 55) {
      hurt(other, 10);
    }
  }
}

}  // namespace

std::span<const BaseVehicleRow> base_vehicle_rows() {
  return vehicle_rows;
}

BattleFooting battle_footing(const PieceKind& row) {
  // Named kinds are decided first, and the broader tests by tab and rest rule come after. The
  // order matters: the four swaying buildings would otherwise be caught by the rule for the other
  // items.
  switch (row.kind) {
    case Kind::B_3:
    case Kind::B_10: return {.gravity = 5, .stays_on = true};
    // The gun mount stands as the jammer does, which keeps its gun on the ground too.
    case Kind::B_6:
    case Kind::B_7: return {.stays_on = true};
    case Kind::B_8: return {.gravity = 2, .lift = 2, .on_ledges = true};
    // With neither gravity nor lift, settle() leaves the balloon alone and it hangs where it was
    // placed.
    case Kind::B_5: return {.gravity = 0, .lift = 0};
    case Kind::F_1: return {.lift = 1, .on_mountains = true};
    case Kind::T_1:
    case Kind::T_2:
    case Kind::T_3:
    case Kind::T_4: return {.lift = 0};
    default: break;
  }
  if (row.tab == BarTab::flags || row.rest == RestRule::ground_or_mount) return {.on_mountains = true};
  if (row.contact_lift) return {.lift = 0};  // it is pushed up by its contact instead
  if (row.tab == BarTab::other) return {.stays_on = true};
  return {};
}

bool counts_in_battle(const PieceKind& row) {
  // The row must allow counting and the kind must be one of those listed; the last two vehicles
  // count whatever their row says.
  const bool counted_piece =
      row.rules().counted && (is_main(row) || row.kind == Kind::B_3 || row.kind == Kind::B_6 ||
                              row.kind == Kind::B_10 || row.kind == Kind::B_11);
  return counted_piece || row.kind == Kind::T_5 || row.kind == Kind::T_6;
}

// ---- What every piece shares ----

BattlePiece::BattlePiece(const Spawn& spawn, const PieceKind& piece_row)
    : Target(spawn, piece_row.sprite, piece_depth), kind_row(piece_row), footing(battle_footing(piece_row)) {
  // The values set here are defaults for the derived classes, whose constructors run afterwards
  // and may replace them, as BaseVehicle does with health, gravity and depth.
  scale = kind_row.scale;
  position.y -= kind_row.raised;
  joon = 100;
  gravity = footing.gravity;
  if (kind == Kind::T_11 && random.chance(0.5)) sprite = "kantener3_sp"_sprite;
  // Vehicles are counted without delay, the other targets a few frames later.
  if (counts_in_battle(kind_row)) count_after(is_vehicle(kind) ? 0 : count_delay);
  take_hits(hits_of(kind_row));
  if (kind_row.contact_lift) {
    on_contact(Kind::t2_obj, [this](Instance&) {
      position.y -= 2;
      set_speed_y(speed_y() - 2);
    });
  }
  // Ground that a piece falls into stops it, so none falls through it.
  if (footing.lift == 0 && !kind_row.contact_lift && footing.gravity > 0) {
    stopped_by_solids = true;
    on_contact(Kind::t2_obj, [](Instance&) {});
  }
  if (kind == Kind::T_11) on_contact(Kind::t2_obj, [this](Instance&) { set_speed_y(speed_y() - 2); });
  for (const std::optional<PushOff>& off : kind_row.push_offs) {
    if (!off) continue;
    const bool counts_time = kind == Kind::M_1 && off->partner == Kind::ko10_obj;
    on_contact(off->partner, [this, step = off->step, counts_time](Instance& partner) {
      // The piece steps away from its partner: left when the partner is to the right, otherwise
      // right, also when both stand at the same x.
      position.x += partner.position.x > position.x ? -step : step;
      if (!counts_time) return;
      // Only the one main building on a mountain collects this time. Contacts add up even when
      // they do not follow each other directly, and past the limit the building goes.
      mountain_time += mountain_time_step;
      if (mountain_time > mountain_time_limit) destroy();
    });
  }
}

void BattlePiece::on_begin_step() {
  // Vehicles find their ground through `feet` in their own end step; settling them here as well
  // would overwrite their vertical speed.
  if (!is_vehicle(kind)) settle();
}

void BattlePiece::settle() {
  if (footing.gravity == 0 && footing.lift == 0) return;
  // Ground holds up every piece that settles, while mountains and ledges hold only those whose
  // footing says so.
  const bool on_support = world.touching(*this, position, Kind::t2_obj) ||
                          (footing.on_mountains && world.touching(*this, position, Kind::ko10_obj)) ||
                          (footing.on_ledges && world.touching(*this, position, Kind::place_def_itm));
  if (on_support) {
    touched_down = true;
    gravity = 0;
    // The lift raises a piece that has sunk in, a little each frame, until it no longer touches
    // its support.
    if (footing.lift > 0) set_speed_y(-footing.lift);
    return;
  }
  // Speed is cleared on every frame without support, so a fall does not gather pace. A piece that
  // stays on loses its gravity for good after its first touchdown, and so does not drop again when
  // its lift has carried it clear.
  set_speed_y(0);
  gravity = footing.stays_on && touched_down ? 0 : footing.gravity;
}

bool BattlePiece::jet_within(double gap) const {
  const Instance* jet = jet_of(*this);
  // Without a jet the answer is no, whatever the reach.
  return jet && world.gap_to(*this, Kind::obj_airplane) < gap;
}

void BattlePiece::crash_sound() const {
  random_crash(*this);
}

// ---- Buildings, emblems, the jammer and the scenery ----

BaseStructure::BaseStructure(const Spawn& spawn, const PieceKind& piece_row) : BattlePiece(spawn, piece_row) {
  // This timer does more than smoke: smoke_tick is also where the health limit is tested. A
  // building whose health is gone can therefore stand for up to 10 more frames.
  if (destructible()) smoke.start(smoke_period);
  if (kind_row.tab == BarTab::flags || kind_row.tab == BarTab::environment || kind_row.tab == BarTab::other ||
      is_emblem(kind_row) || shows_any_of_three(kind)) {
    // The bound follows the sprite: with five frames one of the first three is picked, with a
    // single frame it is frame 0.
    frame = random.whole(0, std::max(0, std::min(2, frame_count() - 1)));
  }
  if (kind_row.tab == BarTab::flags || kind_row.rest == RestRule::ground_or_mount || sways(kind)) {
    // Each piece draws its own pace and lean, so that neighbours do not sway in step.
    animation_speed = random.real(0.3, 1.1);
    angle = random.real(0, 2);
  }
  if (kind_row.rest == RestRule::ground_or_mount && kind_row.tab == BarTab::environment) {
    const double size = random.real(0.6, 1);
    // Only the height varies here; place_battle_piece sets the width afterwards from the record.
    scale = {1, size};
  }
  for (const Vec2 offset : mountain_ledges(kind)) {
    // Ledges are kept in the order of their offsets, because on_step pairs the two lists by index.
    ledges.emplace_back(world.spawn(Kind::place_def_itm, position + offset, {.depth = depth + 1}));
  }
  if (kind == Kind::M_11) world.spawn(Kind::obj_tran1, position);
}

bool BaseStructure::destructible() const {
  return is_main(kind_row) || is_emblem(kind_row) || kind == Kind::B_6 || is_scenery_item(kind_row);
}

// The main buildings but the train station go when they stand outside the room.
bool BaseStructure::leaves_room() const {
  return is_main(kind_row) && kind != Kind::M_11 && (position.x < 0 || position.x > world.room_size().x);
}

void BaseStructure::on_step() {
  // This comes first, so that a building outside the room does no more work in the frame in which
  // it goes.
  if (leaves_room()) {
    destroy();
    return;
  }
  const std::span<const Vec2> offsets = mountain_ledges(kind);
  for (std::size_t index = 0; index < ledges.size(); ++index) {
    // A ledge may already be gone, so its handle is asked each time; the others move along when
    // the mountain is shifted.
    if (Instance* ledge = ledges[index].get()) ledge->position = position + offsets[index];
  }
  if (kind != Kind::B_6) return;
  // The jammer clouds the screen of a jet that comes near.
  if (!jet_of(*this)) {
    if (Instance* overlay = noise.get()) overlay->destroy();
    noise = {};
  } else if (jet_within(jammer_reach)) {
    // One overlay at most belongs to a jammer: it is made only when none stands, and removed when
    // the jet is gone or out of reach.
    if (!noise) noise = world.spawn(Kind::nois_def_obj, position);
  } else if (Instance* overlay = noise.get()) {
    overlay->destroy();
  }
}

void BaseStructure::smoke_tick() {
  smoke.start(smoke_period);
  const Vec2 at = position + Vec2{random.pick({-1.0, 1.0}) * random.real(0, 40), random.real(-5, 5)};
  const double size = random.pick({0.0, 0.5, 0.8});
  if (is_scenery_item(kind_row)) {
    // Scenery gives no smoke as a warning; it stands unchanged until its health is gone.
    if (joon <= 1) destroy();
  } else if (joon > 40 && joon < 60) {
    // Health picks the picture: at 50 one puff below, at 20 a second one above it, at 1 or less
    // the end. At exactly 40 or 60 there is no smoke.
    game.particles.effect(Effect::smoke_up, at, size, black, EffectLayer::below);
  } else if (joon > 1 && joon < 40) {
    game.particles.effect(Effect::smoke_up, at, size, black, EffectLayer::below);
    game.particles.effect(Effect::smoke_up, at, size, black);
  } else if (joon <= 1) {
    destroy();
  }
}

void BaseStructure::on_destroy() {
  for (const Handle<>& ledge : ledges) {
    if (Instance* found = ledge.get()) found->destroy();
  }
  if (Instance* overlay = noise.get()) overlay->destroy();
  // Ledges and overlay are cleared before this test, as the mountains that carry ledges leave
  // without any burst.
  if (!destructible()) return;
  game.particles.clear_effects();
  if (is_scenery_item(kind_row)) {
    world.spawn(Kind::part_ex, position);
    return;
  }
  if (is_emblem(kind_row)) {
    leave_effects(*this, emblem_bursts);
    return;
  }
  const Vec2 burst_at = kind == Kind::M_1 ? position + Vec2{5, -10} : position;
  world.spawn(Kind::part_ex, burst_at);
  if (kind == Kind::M_3) {
    world.spawn(Kind::part_ex, position + Vec2{30, 18});
    world.spawn(Kind::part_ex, position + Vec2{-30, 18});
  }
  play_sfx(game, game.cosmetic_random.pick({"s1"_sound, "s2"_sound, "s3"_sound, "s4"_sound, "s5"_sound}), 3);
  // The blast left here is itself a hit in the tables above, so a falling building or jammer
  // damages the pieces that it overlaps and can set off a chain.
  world.spawn(Kind::ex5_obj, position);
}

// ---- Launchers, mounts and the balloon ----

BaseDefence::BaseDefence(const Spawn& spawn, const PieceKind& piece_row) : BattlePiece(spawn, piece_row) {
  switch (kind) {
    case Kind::B_3: cycle.start(200); break;
    case Kind::B_10: cycle.start(1); break;
    case Kind::B_7:
      // The gun is an instance of its own, so it has to be given the mount's tint, and on_destroy
      // has to take it away.
      carried[0] = world.spawn(Kind::tank_top1_1_obj1, position, {.depth = depth + 1});
      if (Instance* gun = carried[0].get()) gun->tint = tint;
      break;
    case Kind::B_8:
      // The nest starts 20 higher and moves down; the contact below pushes it up again by 2
      // whenever it meets ground or a ledge.
      position.y -= 20;
      set_speed_y(2);
      carried[0] = world.spawn(Kind::terbar1, position + Vec2{0, -5}, {.depth = depth + 1});
      on_contact({Kind::t2_obj, Kind::place_def_itm}, [this](Instance&) {
        set_speed_y(speed_y() - 2);
        position.y -= 2;
      });
      break;
    case Kind::B_9:
      // The depth is set before the missiles are made, since theirs is taken from it.
      depth = ground_depth + 1;
      animation_speed = 1;
      for (std::size_t side = 0; side < carried.size(); ++side) {
        carried[side] = world.spawn(Kind::pantrs_miss_ground, position + hidden_missile_offsets[side],
                                    {.depth = depth - 1, .angle = 90});
      }
      // A turn marker sets it a step its way, facing right, or upside down.
      on_contact(Kind::com_obj, [this](Instance&) {
        position.x += marker_step;
        scale = {std::abs(scale.x), std::abs(scale.y)};
      });
      on_contact(Kind::back_obj, [this](Instance&) {
        position.x -= marker_step;
        scale.y = -std::abs(scale.y);
      });
      break;
    default: break;
  }
}

void BaseDefence::on_step() {
  if (kind == Kind::B_5 && jet_within(balloon_reach)) {
    // The balloon takes its 20 from the jet once, because it destroys itself in the same step.
    if (auto* jet = player_jet(world)) jet->joon -= balloon_harm;
    destroy();
    return;
  }
  if ((kind == Kind::B_7 || kind == Kind::B_8) && joon < 1) destroy();
  if (kind == Kind::B_9 || kind == Kind::B_10) {
    // Smoke shows from 40 up to 80, stops below that, and at 10 or less the launcher goes.
    if (joon >= 40 && joon < 80) fx_burst(game, Fx::damage_smoke, position);
    if (joon <= 10) destroy();
    return;
  }
  if (kind != Kind::B_3) return;
  if (joon >= 40 && joon < 60) {
    const Vec2 at = position + Vec2{random.pick({-1.0, 1.0}) * random.real(0, 50), 0};
    game.particles.effect(Effect::smoke_up, at, effect_size::small, black, EffectLayer::below);
  }
  if (joon > 10 && joon < 40) {
    // `burning` stays set once it is on, so the fire goes on even if health leaves this range.
    burning = true;
    fx_burst(game, Fx::damage_smoke, position);
  }
  if (burning) {
    // Burning, its rail hangs half raised.
    animation_speed = 0;
    // The upper bound is held between 1 and 2, so the range stays valid for a sprite of one or two
    // frames.
    frame = random.whole(1, std::min(2, std::max(1, frame_count() - 1)));
    fx_burst(game, Fx::damage_smoke, position);
  }
  // A frozen battle puts off the end; the test is made again on every step, so it comes once the
  // freeze is over.
  if (joon < 10 && !inactive(game)) destroy();
}

void BaseDefence::on_end_step() {
  if (kind == Kind::B_8) {
    if (Instance* gun = carried[0].get()) gun->position = position;
  }
  if (kind == Kind::B_9) {
    for (std::size_t side = 0; side < carried.size(); ++side) {
      // A missile that moves has been fired and goes its own way; only a resting one is kept at
      // its place in the launcher.
      if (Instance* missile = carried[side].get(); missile && missile->speed() == 0) {
        missile->position = position + hidden_missile_offsets[side];
        missile->depth = depth - 1;
      }
    }
  }
  if (in_view) {
    // The piece may have moved during the step, so the view is centred on it again at the end.
    InsetView& view = world.insets[launcher_view];
    view.area = Rect::around(position + launcher_view_centre, view.area.size());
  }
}

void BaseDefence::show_launcher_view(bool shown) {
  in_view = shown;
  InsetView& view = world.insets[launcher_view];
  // Visibility is set in both cases, but the place and the neighbouring view are touched only on
  // opening. Port and area keep the sizes they have.
  view.visible = shown;
  if (!shown) return;
  view.port = Rect::at(launcher_port, view.port.size());
  view.area = Rect::around(position + launcher_view_centre, view.area.size());
  world.insets[other_view].visible = false;
}

void BaseDefence::draw_gui(Canvas& canvas) const {
  const InsetView& view = world.insets[launcher_view];
  if (in_view && view.visible) draw_inset_monitor(canvas, game, view.port);
}

// A step back down its rail, to the empty picture at the bottom.
void BaseDefence::lower_launcher() {
  animation_speed = 0;
  if (frame > 0) --frame;
  if (frame == 0) sprite = "zed_havae_us_sp"_sprite;
}

// `B_3`: raise, hold, fire, lower, and again after a while. A frozen step tries again shortly.
void BaseDefence::launcher_cycle(int step) {
  // Each step names its follower and the wait before it, so a case that did not call this would
  // stop the launcher.
  const auto next = [this](int following, double frames) {
    cycle_step = following;
    cycle.start(frames);
  };
  if (kind == Kind::B_10) {
    // This kind has no steps to go through: it sets its timer again first and then tries a shot
    // every 30 frames. The reach is drawn anew each time, so at a gap of 600 only a draw above 600
    // launches. With no stock left it keeps ticking without effect.
    next(1, havak_period);
    if (!inactive(game) && stock > 0 && jet_within(random.real(500, 700))) launch_havak();
    return;
  }
  switch (step) {
    // An undisturbed round takes 30 frames to the raising, 19 for the raising, 60 of holding and
    // 20 after the shot, then rests for 300 to 500.
    case 1: inactive(game) ? next(1, 20) : next(2, 30); break;
    case 2:
      sprite = kind_row.sprite;
      frame = 0;
      show_launcher_view(true);
      animation_speed = 1;
      // At one picture a frame, 19 frames bring the rail to its raised picture, which the next
      // step then fixes, or the last one if the sprite is shorter.
      next(3, raised_frame);
      break;
    case 3:
      animation_speed = 0;
      frame = std::min(raised_frame, frame_count() - 1);
      next(4, 60);
      break;
    case 4:
      if (inactive(game)) {
        next(5, 2);
      } else if (!jet_of(*this)) {
        lower_launcher();
        next(5, 30);
      } else {
        if (jet_within(launcher_reach)) {
          world.spawn(Kind::zed_have_obj, position + Vec2{-40, -85});
          game.audio.play(
              "raket_sound3"_sound,
              {.gain = offset_effects_gain(game, 0), .pitch = game.cosmetic_random.real(4), .priority = 4});
        }
        next(5, 20);
      }
      game.particles.effect(Effect::explosion, position + Vec2{-10, 0}, effect_size::medium, white);
      break;
    case 5:
      show_launcher_view(false);
      // Frozen or without a jet, it lowers a little later instead of stopping for good.
      if (inactive(game) || !jet_of(*this)) {
        next(5, 2);
      } else {
        frame = std::min(raised_frame, frame_count() - 1);
        lower_launcher();
        next(1, random.real(300, 500));
      }
      break;
    default: break;
  }
}

void BaseDefence::launch_havak() {
  world.spawn(Kind::havak_miss, position + Vec2{0, -10});
  --stock;
}

void BaseDefence::on_destroy() {
  for (const Handle<>& extra : carried) {
    Instance* found = extra.get();
    // The hidden launcher's missiles are left alone, since one of them may already be in flight; a
    // gun goes with its mount.
    if (found && (kind != Kind::B_9)) found->destroy();
  }
  switch (kind) {
    case Kind::B_3: {
      // Destroyed while raised, the launcher would otherwise leave its view open with nothing to
      // show.
      if (in_view) show_launcher_view(false);
      crash_sound();
      world.spawn(Kind::ex5_obj, position);
      // One draw decides both extras: above 4 a burst more on the right, above 15 the fire too, so
      // the fire never comes without that burst.
      const int r = random.whole(0, 20);
      if (r < 4) world.spawn(Kind::part_ex, position);
      if (r > 4) world.spawn(Kind::part_ex, position + Vec2{10, 0});
      world.spawn(Kind::part_ex, position + Vec2{-10, 0});
      world.spawn(Kind::part_ex, position + Vec2{10, 0});
      crash_sound();
      if (r > 15) world.spawn(Kind::fire_obj, position + Vec2{0, 10});
      break;
    }
    case Kind::B_5:
      game.particles.clear_effects();
      world.spawn(Kind::part_ex, position + Vec2{5, -10});
      world.spawn(Kind::ex_sky_raket1, position + Vec2{5, -10});
      for (int splinter = 0; splinter < 10; ++splinter) world.spawn(Kind::ter_top, position);
      break;
    case Kind::B_7:
    case Kind::B_8: world.spawn(Kind::ex_sky_raket2, position + Vec2{0, 20}); break;
    case Kind::B_9:
      leave_wreck(game, position);
      fx_burst(game, Fx::wreck_fire, position);
      ring_damage(*this);
      play_sfx(game, "diset_sound"_sound, 3);
      break;
    case Kind::B_10:
      if (random.whole(0, 20) < 4) world.spawn(Kind::part_ex, position + Vec2{0, 20});
      world.spawn(Kind::ex_sky_raket2, position + Vec2{0, 29});
      world.spawn(Kind::fire_obj, position + Vec2{0, 29});
      world.spawn(Kind::part_ex, position + Vec2{0, 29});
      leave_wreck(game, position);
      play_sfx(game, "diset_sound"_sound, 3);
      break;
    default: break;
  }
}

// ---- The soldier ----

namespace {

constexpr SpriteName soldier_walking = "base_soljer_sp"_sprite;
constexpr SpriteName soldier_aiming = "base_partab_raket"_sprite;
constexpr int look_out_period = 10;
constexpr double burst_reach = 230;
constexpr Spread rocket_reaches{200, 350};
constexpr Spread walking_push{0.3, 0.5};
constexpr int rocket_aim_frames = 12;
constexpr int bullet_period = 3;
constexpr double bullet_speed = 35;
constexpr double bullet_spread = 0.1;  // of the ground's scatter: the jet is near
constexpr int most_shoulder_rockets = 2;
constexpr Spread rocket_rest{50, 500};
constexpr int first_tumble = 10;
constexpr Spread last_tumble{5, 15};

}  // namespace

BaseSoldier::BaseSoldier(const Spawn& spawn)
    : FootSoldier(spawn, soldier_walking, 100), rocket_range(rocket_reaches.draw(random)) {
  depth = ground_depth + 2;
  look_out.start(look_out_period);
  on_contact(Kind::ter_air, [this](Instance& bullet) {
    bullet.destroy();
    show_soldier_hit(*this, Effect::explosion);
    destroy();
  });
}

// Within reach it stands to spray its bullets, or to fire a shoulder rocket.
void BaseSoldier::look_for_jet() {
  look_out.start(look_out_period);
  // While he rests after a rocket he goes on looking but does nothing about it.
  if (holding_fire || !world.exists(Kind::obj_airplane)) return;
  const int q = random.whole(0, 15);
  const double gap = world.gap_to(*this, Kind::obj_airplane);
  if (gap < burst_reach) {
    cry_out();
    // A single draw serves both weapons. With the jet at 180 and q = 12, the burst starts and he
    // aims; the next block then finds him aiming, ends it and sends a rocket a frame later. With q
    // = 5 he only aims, and the rocket follows after 12 frames.
    if (q > 10 && q < 15) {
      aiming = true;
      burst.start(1);
    }
  }
  if (gap < rocket_range) {
    if (q < 10) {
      aiming = true;
      rocket.start(rocket_aim_frames);
    } else if (aiming) {
      aiming = false;
      rocket.start(1);
    }
  }
}

void BaseSoldier::shoot() {
  const Instance* jet = world.first(Kind::obj_airplane);
  // The burst sets its own timer again after each bullet, so it ends here, when the bullets are
  // spent or the jet is gone.
  if (bullets <= 0 || !jet) return;
  --bullets;
  fire_bullet(world, Kind::ter1, position + shoulder, jet->position, bullet_speed, bullet_spread);
  burst.start(bullet_period);
}

void BaseSoldier::fire_rocket() {
  // The count covers the whole world, so all soldiers share the limit of two. One who finds it
  // reached fires nothing but rests just the same.
  if (world.count(Kind::character_ract_obj) < most_shoulder_rockets) {
    world.spawn(Kind::character_ract_obj, position + Vec2{0, -10});
  }
  aiming = false;
  holding_fire = true;
  cease.start(rocket_rest.draw(random));
}

void BaseSoldier::spin() {
  gravity = flung_gravity.draw(random);
  angle = random.real(0, 360);
  apart.start(last_tumble.draw(random));
}

void BaseSoldier::come_apart() {
  show_soldier_hit(*this, Effect::explosion);
  destroy();
}

void BaseSoldier::on_end_step() {
  if (stand_if_frozen()) return;
  if (joon < dying_joon) {
    destroy();
    return;
  }
  sprite = aiming ? soldier_aiming : soldier_walking;
  // On foot he walks, or stands with no push while aiming; in any other stance the blast has him,
  // and the rest of the method lets him tumble.
  if (stance == Stance::on_foot) {
    if (aiming) {
      walk(0, 2);
    } else {
      walk(walking_push.draw(random), 2);
    }
    if (angle > 40) angle = 0;
    // With no markers in a base, it turns at the room's edges.
    if (position.x < 40) travel = 1;
    if (position.x > world.room_size().x - 40) travel = -1;
    return;
  }
  if (stance == Stance::caught_by_blast) fling();
  gravity = flung_gravity.draw(random);
  tumble(4);
  // The flag starts the tumbling timer once; without it every frame would set the timer back and
  // it would never run out.
  if (!spun) {
    spun = true;
    angle = random.real(0, 360);
    tumbling.start(first_tumble);
  }
}

void BaseSoldier::on_destroy() {
  FootSoldier::on_destroy();
  game.particles.effect(Effect::firework, position + Vec2{0, -20}, effect_size::small, rgb(0xD03020));
}

// ---- Vehicles ----

BaseVehicle::BaseVehicle(const Spawn& spawn, const PieceKind& piece_row, const BaseVehicleRow& vehicle_row)
    : BattlePiece(spawn, piece_row), vrow(vehicle_row) {
  joon = vrow.health;
  gravity = 0;
  depth = ground_depth + 2;
  // A row without a fixed angle draws one of two. It is not used until the vehicle burns, when it
  // becomes the wreck's angle.
  rot = vrow.fixed_rot >= 0 ? vrow.fixed_rot : random.pick({191.0, 0.0});
  const int difficulty = std::clamp(game.state<Progress>().hard_level, 1, 3);
  // The clamp keeps the index between 0 and 2 for any stored level. At level 2 the first two
  // vehicles draw a strength from 0.6 to 0.8.
  const Vec2 range = vrow.drive[static_cast<std::size_t>(difficulty - 1)];
  strength = random.real(range.x, range.y);
  last_y = position.y;
  if (kind == Kind::B_13) scale.y = 1.2;
  for (std::size_t index = 0; index < guns.size(); ++index) {
    if (!vrow.guns[index]) continue;
    // Two guns go on either side of the vehicle in depth, the first at one more and the second at
    // one less.
    guns[index] =
        world.spawn(*vrow.guns[index], position + vrow.gun_offset, {.depth = depth + (index == 0 ? 1 : -1)});
  }
  if (vrow.launches) launcher.start(1);
}

void BaseVehicle::launch() {
  if (joon < 40) return;  // a burning launcher is done for good
  // The reach is drawn anew for each try, and the timer is set again whether or not a missile
  // left.
  if (jet_within(random.real(490, 800))) world.spawn(Kind::pantrs_miss1, position + Vec2{0, -25});
  launcher.start(random.real(20, 85));
}

void BaseVehicle::remove_guns() {
  for (Handle<>& gun : guns) {
    if (Instance* found = gun.get()) found->destroy();
    // The handles are emptied, so the second call from on_destroy finds nothing left to remove.
    gun = {};
  }
}

void BaseVehicle::on_end_step() {
  for (const Handle<>& gun : guns) {
    // Guns are moved before the freeze test, so they stay on their vehicle even while it stands
    // frozen.
    if (Instance* found = gun.get()) found->position = position + vrow.gun_offset;
  }
  if (inactive(game)) {
    set_speed(0);
    return;
  }
  feet.enemy_climb();
  feet.enemy_ground(vrow.rise_gravity);
  if (joon >= vrow.smoke_from && joon < vrow.smoke_below) fx_burst(game, vrow.smoke_fx, position);
  if (joon <= 1) {
    destroy();
    return;
  }
  // This block runs once, on the way into burning. What count_as_burning adds is taken back in
  // on_destroy.
  if (joon < 40 && !burning) {
    burning = true;
    count_as_burning();
    angle = rot;
    if (kind == Kind::B_13) remove_guns();
    world.ensure(Kind::fire_pat, position);
  }
  // A burning vehicle returns here each frame, so it neither drives nor tilts again, and stands
  // smoking until its health is at 1 or less.
  if (burning) {
    set_speed(0);
    fx_burst(game, Fx::damage_smoke, position);
    return;
  }
  if (vrow.drive_drawn_each_frame) {
    const int difficulty = std::clamp(game.state<Progress>().hard_level, 1, 3);
    const Vec2 range = vrow.drive[static_cast<std::size_t>(difficulty - 1)];
    strength = random.real(range.x, range.y);
  }
  // Tilt with the rise and fall of the road.
  if (position.y > last_y && angle > -30) angle -= vrow.tilt_step;
  if (position.y < last_y && angle < 30) angle += vrow.tilt_step;
  if (position.y == last_y) angle = 0;
  // Speed settles where the quarter lost equals the push, at four times the strength: 0.5 gives
  // 0.5, then 0.875, and in the end nearly 2.
  set_speed_x(0.75 * speed_x() + strength);
  if (feet.stalled()) feet.enemy_unstuck(0, 4);
  // It stops at the room's edge rather than leave it.
  const double right_edge = world.room_size().x - std::max(40.0, box().width() / 2);
  if (position.x >= right_edge) {
    position.x = right_edge;
    set_speed_x(0);
  }
}

void BaseVehicle::on_destroy() {
  remove_guns();
  switch (kind) {
    case Kind::B_11:
      crash_sound();
      world.spawn(Kind::ex5_obj, position);
      if (random.chance(0.2)) world.spawn(Kind::part_ex, position + Vec2{0, 92});
      if (random.chance(0.5)) world.spawn(Kind::fire_obj, position + Vec2{0, 49});
      world.spawn(Kind::part_ex, position + Vec2{0, 40});
      fx_burst(game, Fx::impact, position);
      crash_sound();
      break;
    case Kind::B_12:
      if (random.chance(0.5)) world.spawn(Kind::fire_obj, position + Vec2{0, 39});
      world.spawn(Kind::part_ex, position + Vec2{0, 18});
      play_sfx(game, "diset_sound"_sound, 3);
      break;
    case Kind::B_13:
      fx_burst(game, Fx::wreck_fire, position);
      ring_damage(*this);
      crash_sound();
      break;
    default:
      if (random.chance(0.5)) world.spawn(Kind::fire_obj, position + Vec2{0, 10});
      world.spawn(Kind::part_ex, position);
      play_sfx(game, "diset_sound"_sound, 3);
      break;
  }
  // Every kind leaves a wreck, whichever bursts its case chose.
  leave_wreck(game, position);
  stop_counting_as_burning();
}

// ---- Placing a base ----

Instance* place_battle_piece(World& world, const BaseRecord& record) {
  const PieceKind* row = piece_kind(record.kind);
  if (!row) return nullptr;
  Instance* piece = nullptr;
  // The order decides the class: the soldier, then anything with a vehicle row, and only then the
  // tab, which would make a defence of a vehicle listed there. The jammer is the defence that is
  // built as a structure.
  if (record.kind == Kind::B_4) {
    piece = &world.create<BaseSoldier>(record.kind, record.at);
  } else if (const BaseVehicleRow* vehicle = vehicle_row_of(record.kind)) {
    piece = &world.create<BaseVehicle>(record.kind, record.at, *row, *vehicle);
  } else if (row->tab == BarTab::defence && record.kind != Kind::B_6) {
    piece = &world.create<BaseDefence>(record.kind, record.at, *row);
  } else {
    piece = &world.create<BaseStructure>(record.kind, record.at, *row);
  }
  // A piece may be gone by the end of its making; it is then reported as not placed.
  if (!piece->alive()) return nullptr;
  // The constructor has set the scale from the row, so the stored width must come after it.
  piece->scale.x = record.scale;
  return piece;
}

// A rival's base is another player's text: it is placed as an editor could have left it.
int place_battle_base(World& world, std::string_view layout) {
  int placed = 0;
  for (const BaseRecord& record : keep_to_base_rules(read_base_layout(layout).records)) {
    if (place_battle_piece(world, record)) ++placed;
  }
  // The sum takes in scenery and other pieces that are no targets, so it is not the number that
  // the stars are reckoned from.
  return placed;
}

}  // namespace parvaz
