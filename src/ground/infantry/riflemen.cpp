// The enemy's soldiers with rifles: one that runs at the helicopter, and one that only holds its post.
#include "core/kinds.hpp"
#include "core/sounds.hpp"
#include "engine/game.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "ground/common/difficulty.hpp"
#include "ground/fire/shots.hpp"
#include "ground/infantry/foot_soldier.hpp"
#include "ground/register_ground.hpp"
#include "ground/terrain/depths.hpp"

namespace parvaz {
namespace {

// `irag_soljer1`: fires on the move at the helicopter, at the transports that it escorts and at allied
// soldiers, and may send a rocket after a helicopter that it has lost from sight.
class RunningRifleman final : public FootSoldier {
 public:
  explicit RunningRifleman(const Spawn& spawn) : FootSoldier(spawn, "soljer_run_kh_sp1"_sprite, 100) {
    tint = rgb(0x008000);
    look_out.start(first_look_out);
    on_contact(Kind::ter_air, [this](Instance& bullet) {
      bullet.destroy();
      show_soldier_hit(*this, Effect::explosion);
      destroy();
    });
    on_contact(Kind::iran_ter, [this](Instance& bullet) {
      bullet.destroy();
      destroy();
    });
  }

 private:
  static constexpr Spread sights[]{{200, 350}, {300, 450}, {450, 600}};  // pixels, by difficulty
  static constexpr double ground_sight = 1000;
  static constexpr Spread walking_push{0.15, 0.25};  // pixels a frame each frame
  static constexpr double leap_speed = 10;
  static constexpr double steepest_lean = 40;  // degrees
  static constexpr double rocket_chance = 0.4;
  // Frames.
  static constexpr int first_look_out = 10;
  static constexpr int look_out_period = 5;
  static constexpr int rocket_delay = 10;
  static constexpr int rising_frames = 10;
  static constexpr Spread falling_frames{5, 15};

  // Each target has its own test, so one look-out can fire at all three. The timer is restarted
  // here even when nothing is in reach.
  void look_for_targets() {
    if (world.gap_to(*this, Kind::hilecopter_obj) < sight) {
      cry_out();
      // Each sighting starts the ten frames over, and the next look-out comes after five, so the
      // rocket waits until the helicopter is out of sight. Seen at frames 10 and 15 but not at 20,
      // it may draw a rocket at 25.
      rocket.start(rocket_delay);
      world.spawn(Kind::ter12_hile_human, position + shoulder);
    }
    if (world.gap_to(*this, Kind::bell214_hell) < sight) {
      // Nothing tests the pointer here: it relies on the gap test having found a helicopter.
      fire_at_escort(world, position + shoulder, *world.nearest(Kind::bell214_hell, position));
    }
    if (world.gap_to(*this, Kind::iranian_soljer) <= ground_sight) {
      world.spawn(Kind::ter12_hile_human_iran, position + shoulder);
    }
    look_out.start(look_out_period);
  }

  void fire_rocket() {
    if (random.chance(rocket_chance))
      world.spawn(Kind::character_ract_obj1, position + shoulder - Vec2{0, 10});
  }

  void on_end_step() override {
    if (angle > steepest_lean) angle = 0;
    // The freeze comes before the health check, so a soldier whose `joon` runs out while play is
    // frozen falls only when it resumes.
    if (stand_if_frozen()) return;
    if (joon < dying_joon) return destroy();
    switch (stance) {
      case Stance::on_foot:
        // A soldier brought to rest, by a shock ring or a freeze, hops off the ground before it
        // walks on; up is negative y.
        if (speed() == 0) set_speed_y(-leap_speed);
        walk(walking_push.draw(random), 1);
        break;
      case Stance::caught_by_blast:
        // `fling` moves the stance on, so this case runs once. Ten frames of rising and 5 to 15 of
        // falling follow, and `blow_up` comes 15 to 25 frames after the throw.
        fling();
        angle = random.real(360);
        rising.start(rising_frames);
        break;
      case Stance::flung:
        // Drawn anew each frame, which also brings back the gravity that `stand_if_frozen` set to
        // 0.
        gravity = flung_gravity.draw(random);
        tumble(2);
        break;
    }
  }

  void begin_falling() {
    angle = random.real(360);
    falling.start(falling_frames.draw(random));
  }

  void blow_up() {
    show_soldier_sparks(*this);
    show_soldier_hit(*this, Effect::explosion);
    destroy();
  }

  void on_destroy() override {
    FootSoldier::on_destroy();
    show_soldier_hit(*this, Effect::firework);
  }

  // Drawn once, so a soldier keeps its sight for life: column 1 gives 300 to 450 pixels. The
  // column must be 0, 1 or 2.
  const double sight = sights[difficulty_column(game)].draw(random);
  Timer look_out{*this, [this] { look_for_targets(); }};
  Timer rising{*this, [this] { begin_falling(); }};
  Timer rocket{*this, [this] { fire_rocket(); }};
  Timer falling{*this, [this] { blow_up(); }};
};

// `soljer_irag_1`: rests and fires by turns, all noise and no bullets. Only a blast zone kills it.
class PostedRifleman final : public Instance {
 public:
  explicit PostedRifleman(const Spawn& spawn) : Instance(spawn) {
    depth = ground_unit_depth;
    rest();
    on_contact(Kind::ex5_obj, [this](Instance&) { fall(); });
  }

 private:
  static constexpr Spread resting_frames{10, 200};
  static constexpr Spread firing_frames{10, 50};
  static constexpr double earshot = 800;
  static constexpr double firing_animation_speed = 0.34;

  // `rest` and `open_fire` each start the timer that leads to the other, so a full cycle lasts 20
  // to 250 frames.
  void rest() {
    sprite = "soljer_iraq_ap0"_sprite;
    frame = animation_speed = 0;
    resting.start(resting_frames.draw(random));
  }

  void open_fire() {
    sprite = "soljer_iraq_ap1"_sprite;
    animation_speed = firing_animation_speed;
    firing.start(firing_frames.draw(random));

    Random& chance = game.cosmetic_random;
    const SoundName noise =
        chance.pick({"ter_sound_iraq"_sound, "ter_sound_iraq2"_sound, "man_war_sound"_sound});
    if (world.gap_to(*this, Kind::obj_airplane) <= earshot) {
      play_sfx(game, noise, chance.real(60));
    } else {
      game.audio.stop(noise);
    }
  }

  void fall() {
    show_soldier_sparks(*this, {0, -5});
    show_soldier_sparks(*this, {10, 0});
    destroy();
  }

  // This class is no `FootSoldier`, so it has to count its own end.
  void on_destroy() override { count_fallen_soldier(game); }

  Timer resting{*this, [this] { open_fire(); }};
  Timer firing{*this, [this] { rest(); }};
};

}  // namespace

// The two kinds have nearly the same name: `irag_soljer1` runs, and `soljer_irag_1` stays at its
// post.
void register_riflemen(Registry& registry) {
  registry.add<RunningRifleman>(Kind::irag_soljer1);
  registry.add<PostedRifleman>(Kind::soljer_irag_1);
}

}  // namespace parvaz
