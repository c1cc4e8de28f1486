#pragma once

namespace parvaz {

// The timing of the loading screen: the logo, the progress bar, and the hand-over to the main menu.
class LoadingSequence {
 public:
  enum class Phase { splash, loading, leaving, hand_over, over };

  struct Signals {
    bool pressed = false;      // a touch began: it skips the rest of the logo's stay
    double loaded = 0;         // how much has really been loaded, from 0 to 1
    bool in_new_room = false;  // the main menu has opened
  };

  // Once a frame. The step that leaves `leaving` is the one in which to open the main menu.
  void step(const Signals& signals);

  Phase phase() const { return current; }
  int age() const { return frames; }
  // From 0 to 1 over the whole splash.
  double splash_progress() const;
  int loading_frames() const { return bar_frames; }
  // What the bar shows, from 0 to 1.
  double shown() const { return bar; }
  // The opacity of the black sheet over everything.
  double blackness() const { return black_sheet; }
  // False once the hand-over has gone through black.
  bool shows_picture() const;

 private:
  void step_splash(bool pressed);
  void step_bar(double loaded);
  void step_hand_over();

  Phase current = Phase::splash;
  int frames = 0;
  int splash_frames = 0;
  int bar_frames = 0;
  int full_frames = 0;
  int new_room_frames = 0;
  double bar = 0;
  double black_sheet = 1;
};

}  // namespace parvaz
