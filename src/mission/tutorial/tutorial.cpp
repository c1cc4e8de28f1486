// The guide brings up his card, and the card brings up the panel with the instruction.
#include "core/kinds.hpp"
#include "core/milestones.hpp"
#include "core/sounds.hpp"
#include "core/ui/easing.hpp"
#include "engine/game.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/input/input.hpp"
#include "engine/input/modal_input.hpp"
#include "engine/platform/screen.hpp"
#include "engine/world/property.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "mission/battle_end.hpp"
#include "mission/register_mission.hpp"
#include "mission/tutorial/tutorial_drawing.hpp"

namespace parvaz {
namespace {

constexpr double card_depth = -1050;  // the guide is in front of it, and the panel in front of him
constexpr int entrance_frames = 10;
constexpr int card_delay_frames = 20;
constexpr int gate_interval = 5;
constexpr int talk_frames = 50;
constexpr double talk_rate = 0.16;  // pictures a frame
constexpr double guide_scale = 0.9;
constexpr int first_tap_frames = 20;
constexpr int frames_between_taps = 50;
constexpr int farewell_frames = 20;

// The main menu's plain buttons, and the step that switches each on.
constexpr std::pair<Kind, int> gated_buttons[]{{Kind::shell_obj_min, 1},
                                               {Kind::best_score_obj, 2},
                                               {Kind::play_obj_min, 3},
                                               {Kind::abuit_obj_min, -1},
                                               {Kind::stting_obj, -1}};

// What the three have in common. They lie on the GUI, at the places of the present lesson.
class TutorialPiece : public Instance {
 protected:
  TutorialPiece(const Spawn& spawn, double at_depth) : Instance(spawn) { depth = at_depth; }

  const Lesson& lesson() const { return lesson_of(tuto); }
  double entrance() const { return ui_ramp(age, 0, entrance_frames); }

  int& tuto = game.state<Milestones>().tuto;
  int age = 0;

 private:
  void on_begin_step() final { ++age; }
  void draw(Canvas&) const final {}
};

// `character_tutorials`. While he exists the menus know that the tutorial is running. Placed with
// `menu_only`, he stays away once the main menu's lessons are over.
class TutorialGuide final : public TutorialPiece {
 public:
  explicit TutorialGuide(const Spawn& spawn) : TutorialPiece(spawn, card_depth - 1) {
    if (part == TutorialPart::over || (spawn.property("menu_only").flag() && part != TutorialPart::menu)) {
      discard();
      return;
    }
    sprite = "tutorial_guide"_sprite;
    play_sfx(game, "tut_sound"_sound);
    talk();
  }

  void talk() {
    animation_speed = talk_rate;
    silence.start(talk_frames);
  }

  // He leaves the hub at once, and lingers a moment after the last lesson.
  void end_lesson() {
    ++tuto;
    save_milestone(game, &Milestones::tuto);
    if (tuto == tutorial_finished) return farewell.start(farewell_frames);
    if (tutorial_part(tuto) != part) destroy();
  }

 private:
  void on_step() override {
    if (age % gate_interval == 0 && tutorial_part(tuto) == TutorialPart::menu) gate_menu();
    if (age >= card_delay_frames) world.ensure(Kind::cadr_tutorials);
    // A restored account may have been further along.
    if (tutorial_part(tuto) != part && !farewell.running()) destroy();
  }

  void gate_menu() {
    for (const auto& [button, step] : gated_buttons) {
      step == tuto ? world.resume_all(button) : world.suspend_all(button);
    }
  }

  void on_destroy() override {
    for (const Kind piece : {Kind::cadr_tutorials, Kind::level_tutorals}) world.destroy_all(piece);
  }

  void draw_gui(Canvas& canvas) const override {
    const auto fade = canvas.faded(entrance());
    canvas.sprite(sprite, lesson().guide, {.frame = frame, .scale = guide_scale});
    if (const auto target = lesson_target(game, tuto)) {
      draw_lesson_pointer(canvas, lesson().guide + lesson().pointer, *target, age);
    }
  }

  const TutorialPart part = tutorial_part(tuto);
  Timer silence{*this, [this] { frame = animation_speed = 0; }};
  Timer farewell{*this, [this] { destroy(); }};
};

// `cadr_tutorials`: takes the taps that end a lesson. Enemy missiles wait for as long as it stands. In
// battle it keeps every press to itself, so that the one that closes it does not also start the take-off:
// the jet waits on the runway until the player is ready.
class TutorialCard final : public TutorialPiece {
 public:
  explicit TutorialCard(const Spawn& spawn) : TutorialPiece(spawn, card_depth) {
    suspension.take(Kind::character_ract_obj);
    deaf.start(first_tap_frames);
    if (tutorial_part(tuto) == TutorialPart::battle) modal.emplace(game.input);
  }

 private:
  bool tapped() const {
    const Input& input = game.input;
    return input.released(Key::enter) || input.released(Key::space) ||
           std::ranges::any_of(input.touches().first(real_touch_count), &Touch::released);
  }

  bool listening() const { return !deaf.running() && tuto < tutorial_finished; }

  void on_step() override {
    if (!modal) return listen();
    const auto reading = modal->read();
    listen();
  }

  void listen() {
    if (age >= entrance_frames) world.ensure(Kind::level_tutorals);
    auto* guide = world.first<TutorialGuide>(Kind::character_tutorials);
    if (!guide || !tapped()) return;
    guide->talk();
    if (!listening() || !lesson().ends_on_tap) return;
    deaf.start(frames_between_taps);
    guide->end_lesson();
  }

  void draw_gui(Canvas& canvas) const override {
    if (tutorial_part(tuto) < TutorialPart::battle) {
      const auto fade = canvas.faded(entrance());
      draw_spotlight(canvas, game.screen.gui_bounds(), lesson_target(game, tuto));
    }
    if (age == 0) return;
    const auto growing = canvas.transformed({.at = lesson().guide, .scale = {entrance(), 1}});
    draw_guide_card(canvas, lesson().ends_on_tap, listening() ? 0.7 + 0.3 * ui_pulse(age) : 0.25);
  }

  Suspension suspension{*this};
  Timer deaf{*this};
  std::optional<ModalInput> modal;
};

// `level_tutorals`: what the guide says.
class TutorialPanel final : public TutorialPiece {
 public:
  explicit TutorialPanel(const Spawn& spawn) : TutorialPiece(spawn, card_depth - 2) {}

 private:
  void on_end_step() override {
    if (text.logical() == lesson().text) return;
    title = lesson().title;
    text = lesson().text;
  }

  void draw_gui(Canvas& canvas) const override {
    if (age == 0) return;
    constexpr double his_head = -280;  // from his belt
    const auto growing =
        canvas.transformed({.at = lesson().guide + lesson().panel, .scale = {entrance(), 1}});
    draw_lesson_panel(canvas, title, text, lesson().panel.y < his_head);
  }

  Label title;
  Label text;
};

// `tuto_obj`: calls the guide into the mode hub, also for a player who left it between its two lessons.
class HubTutorial final : public Instance {
 public:
  using Instance::Instance;

 private:
  void on_step() override {
    const TutorialPart part = tutorial_part(game.state<Milestones>().tuto);
    if (part > TutorialPart::hub || !world.exists(Kind::next_step_ui1)) return destroy();
    if (part == TutorialPart::hub) world.ensure(Kind::character_tutorials, position);
  }
};

}  // namespace

void register_tutorial(Registry& registry) {
  registry.add<HubTutorial>(Kind::tuto_obj);
  registry.add<TutorialGuide>(Kind::character_tutorials);
  registry.add<TutorialCard>(Kind::cadr_tutorials);
  registry.add<TutorialPanel>(Kind::level_tutorals);
}

}  // namespace parvaz
