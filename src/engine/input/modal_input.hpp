#pragma once

namespace parvaz {

class Input;

// Gives all touches and keys to one popup for as long as it exists: everyone else, whenever they step, finds
// the `Input` idle. Gestures under way when it opens or closes are seen by nobody. Of several, the newest is
// in front.
//
//   ModalInput modal{game.input};         // a member (or a std::optional of one)
//   void on_step() override {
//     const auto reading = modal.read();  // until the end of the scope, game.input answers as usual
//     if (game.input.touch().released) ...
//   }
class ModalInput {
 public:
  // `topmost` stays in front of popups opened later; it is for the engine's dialogs.
  enum class Level { popup, topmost };

  class [[nodiscard]] Reading {
   public:
    ~Reading() { reader = previous; }
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;

   private:
    friend class ModalInput;
    Reading(int& current, int id) : reader(current), previous(current) { reader = id; }

    int& reader;
    int previous;
  };

  explicit ModalInput(Input& source, Level level = Level::popup);
  ~ModalInput();
  ModalInput(const ModalInput&) = delete;
  ModalInput& operator=(const ModalInput&) = delete;

  Reading read() const;

 private:
  Input& input;
  int id;
};

}  // namespace parvaz
