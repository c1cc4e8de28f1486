#include "flight/helicopter/helicopter_pad.hpp"

#include <cmath>

#include "battle/battle_state.hpp"
#include "battle/loadout.hpp"
#include "battle/sortie_file.hpp"
#include "core/kinds.hpp"
#include "core/sounds.hpp"
#include "engine/game.hpp"
#include "engine/storage/save_store.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "flight/helicopter/helicopter.hpp"

namespace parvaz {
namespace {

constexpr Vec2 victory_from_view{400, 240};
constexpr double outward_speed = -1;  // px a frame: it drives west, to the pad
constexpr double homeward_speed = 2;
// Its picture faces east; it has its wheels in four positions, a step of them every few pixels driven.
constexpr double faces_west = -1;
constexpr int wheel_frames = 4;
constexpr double pixels_per_wheel_frame = 9;
constexpr double delivery_priority = 10;

Helicopter* flown_helicopter(Game& game) {
  if (!battle_state(game).hilecopter_truee) return nullptr;
  return game.world.first<Helicopter>(Kind::hilecopter_obj);
}

// `ammunitions` and `hommm`: the depot that the truck starts from and comes back to, and the marker west of
// the pad at which it turns back. They only stand there.
class Landmark final : public Instance {
 public:
  explicit Landmark(const Spawn& spawn) : Instance(spawn) {
    if (kind == Kind::ammunitions) {
      sprite = "ammunition_depot"_sprite;
    } else {
      set_mask(Rect{-10, -120, 10, 0});
      visible = false;
    }
  }
};

// `homan_mohamat_hil`: drives out loaded to the landed helicopter, re-arms it if it has run short, and drives
// home empty, where it is gone. It faces the way it drives.
class AmmunitionTruck final : public Instance {
 public:
  explicit AmmunitionTruck(const Spawn& spawn) : Instance(spawn) {
    sprite = "man_mhmat_ful_sp"_sprite;
    scale.x = faces_west;
    set_speed_x(outward_speed);
    on_contact(Kind::hilecopter_obj, [this](Instance&) { meet_helicopter(); });
    on_contact(Kind::hommm, [this](Instance&) { drive_home(); });
    on_contact(Kind::ammunitions, [this](Instance&) {
      if (bar) destroy();
    });
  }

  bool bar = false;  // it has turned for home

 private:
  void on_step() override {
    odometer += std::abs(speed_x());
    frame = static_cast<int>(odometer / pixels_per_wheel_frame) % wheel_frames;
  }

  void meet_helicopter() {
    BattleState& battle = battle_state(game);
    if (!battle.frod || bar) return;
    const Loadout& loadout = game.state<Loadout>();
    if (loadout.number_racket1 > 0 && loadout.number_terbar > 2 && loadout.number_hdraket > 0) return;
    reload_from_sortie(game);
    play_sfx(game, "buy_sound2_sp"_sound, delivery_priority);
    drive_home();
    battle.frod = false;
  }

  void drive_home() {
    sprite = "man_mhmat_sp"_sprite;
    scale.x = -faces_west;
    set_speed_x(homeward_speed);
    bar = true;
  }

  double odometer = 0;  // px driven
};

}  // namespace

HelicopterPad::HelicopterPad(const Spawn& spawn) : Instance(spawn) {
  sprite = "helipad"_sprite;
  take_stocks();
  battle_state(game).frod = false;
  on_contact(Kind::hilecopter_obj, [this](Instance& aircraft) { meet(aircraft); });
}

void HelicopterPad::take_stocks() {
  const Loadout& loadout = game.state<Loadout>();
  ter = loadout.number_terbar;
  rak = loadout.number_racket1;
  hid = loadout.number_hdraket;
}

void HelicopterPad::meet(Instance&) {
  Helicopter* helicopter = flown_helicopter(game);
  if (p || !helicopter || helicopter->up_hil) return;
  BattleState& battle = battle_state(game);
  const Loadout& loadout = game.state<Loadout>();
  const bool used =
      loadout.number_racket1 < rak || loadout.number_terbar < ter || loadout.number_hdraket < hid;
  battle.frod = used;
  if (used) {
    helicopter->joon = loadout.joonn;
    ++battle.number_tikup;
    if (const Instance* depot = world.first(Kind::ammunitions)) {
      world.spawn(Kind::homan_mohamat_hil, depot->position + truck_from_depot, {.depth = depot->depth - 1});
    }
  }
  if (battle.no_anim <= 0 && !world.exists(Kind::win_obj1)) {
    world.spawn(Kind::win_obj1, world.view.top_left() + victory_from_view);
  }
  p = true;
}

void rearm_pads(World& world) {
  for (HelicopterPad& pad : world.each<HelicopterPad>(Kind::frod_hil)) pad.p = false;
}

void take_pad_stocks(Game& game) {
  for (HelicopterPad& pad : game.world.each<HelicopterPad>(Kind::frod_hil)) pad.take_stocks();
}

void reload_from_sortie(Game& game) {
  Loadout& loadout = game.state<Loadout>();
  const std::optional<SaveRecord> sortie = game.saves.read(sortie_file);
  if (!sortie) {
    const int flares_left = loadout.number_flar;
    jet_apply_selected_loadout(game);
    loadout.number_flar = flares_left;
    return;
  }
  const auto whole = [&](std::string_view key) { return static_cast<int>(sortie->number(key)); };
  loadout.air_select1 = whole("Damage0");
  loadout.speed_p = sortie->number("Damage1");
  loadout.number_bomb1 = whole("Damage2");
  loadout.number_racket1 = whole("Damage3");
  loadout.number_terbar = whole("Damage4");
  loadout.joonn = whole("joon");
  loadout.number_hdraket = whole("Damage5");
  loadout.bomb_khosh = whole("Damage6");
}

void register_helicopter_pad(Registry& registry) {
  registry.add<HelicopterPad>(Kind::frod_hil);
  registry.add<AmmunitionTruck>(Kind::homan_mohamat_hil);
  registry.add<Landmark>(Kind::ammunitions);
  registry.add<Landmark>(Kind::hommm);
}

}  // namespace parvaz
