#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace parvaz {

class Canvas;
class Input;
class Screen;

struct TextQuestion {
  std::string prompt;
  std::string ok_label;
  std::string cancel_label;
  std::string initial_text;
};

// The message box and the text-input dialog, drawn over the game, which goes on running beneath but gets no
// input. They take unshaped text and show one at a time, in the order asked.
class Dialogs {
 public:
  // Turns one line of text into the glyphs to draw from left to right.
  using Shaper = std::function<std::string(std::string_view)>;
  // Gets the entered text, or nothing when the player cancels.
  using TextCallback = std::function<void(std::optional<std::string>)>;

  explicit Dialogs(const Screen& game_screen);
  ~Dialogs();

  // The game hands in its script and the label of the message box's button.
  void set_language(Shaper text_shaper, std::string ok_label);

  // Callbacks run from `update`, perhaps rooms later: capture handles, not instances.
  void show_message(std::string text, std::function<void()> on_closed = {});
  void ask_text(TextQuestion question, TextCallback on_answer);

  bool is_open() const { return !waiting.empty(); }
  // The text of the dialog in front; empty when there is none.
  std::string_view shown_text() const;

  // Once a frame, right after `Input::begin_frame`. The input must outlive this object.
  void update(Input& input);
  // Last of all, in GUI units.
  void draw(Canvas& canvas) const;

 private:
  struct Dialog {
    TextQuestion question;
    bool has_field = false;
    TextCallback on_answer;
  };
  struct Showing;

  void close(bool accepted);

  const Screen& screen;
  Shaper shaper = [](std::string_view text) { return std::string(text); };
  std::string message_ok_label = "OK";
  std::vector<Dialog> waiting;       // the first one is shown
  std::unique_ptr<Showing> showing;  // its state, from its first update
};

}  // namespace parvaz
