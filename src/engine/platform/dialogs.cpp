/*
 * Queues messages and text questions and shows the first in the queue. The first update for a
 * dialog creates its Showing, which then reads the input every frame until there is an answer. A
 * Showing keeps the game's typed text and keyboard aside and puts both back when it is destroyed.
 * Drawing needs a Showing, so a dialog appears only after its first update.
 */
#include "engine/platform/dialogs.hpp"

#include "engine/input/input.hpp"
#include "engine/input/modal_input.hpp"
#include "engine/platform/dialog_view.hpp"
#include "engine/platform/screen.hpp"

namespace parvaz {

// Borrows the input, and the keyboard with it, for as long as one dialog is shown.
struct Dialogs::Showing {
  // The members keep the typed text and the keyboard before the body overwrites them; a message
  // box hides the keyboard.
  Showing(Input& borrowed, const Dialog& dialog)
      : input(borrowed),
        modal(input, ModalInput::Level::topmost),
        text_beneath(input.typed_text()),
        keyboard_beneath(input.keyboard()) {
    input.set_typed_text(dialog.question.initial_text);
    set_keyboard(dialog.has_field ? std::optional(KeyboardLayout::text) : std::nullopt);
  }

  ~Showing() {
    input.set_typed_text(text_beneath);
    set_keyboard(keyboard_beneath);
  }

  void set_keyboard(std::optional<KeyboardLayout> layout) {
    layout ? input.show_keyboard(*layout) : input.hide_keyboard();
  }

  // True for OK, false for cancel, nothing while the player has not decided.
  std::optional<bool> step(const DialogLayout& layout) {
    const auto reading = modal.read();
    const Touch& touch = input.touch();
    const std::string& typed = input.typed_text();
    const std::size_t line_end = typed.find('\n');
    ++look.frames_shown;
    // A line break counts as OK, and what follows it is dropped: "ab\ncd" gives "ab". Without one,
    // npos keeps the whole text.
    look.entered = typed.substr(0, line_end);
    look.pointer = touch.held ? touch.position : input.hover();
    look.pointer_down = touch.held;

    const auto clicked = [&](const Rect& button) {
      // The press must start and end on the same button, so sliding off before letting go takes it
      // back.
      return touch.released && button.contains(touch.start) && button.contains(touch.position);
    };
    // Tested before cancel, so OK wins when both arrive in one frame.
    if (clicked(layout.ok) || input.pressed(Key::enter) || line_end != std::string::npos) return true;
    // The back key closes a message box too, though it has no cancel button; its callback runs
    // whatever the answer.
    if ((layout.cancel && clicked(*layout.cancel)) || input.pressed(Key::back)) return false;
    // Brings the keyboard back if it was hidden while the question is still open.
    if (layout.field && !input.keyboard()) input.show_keyboard();
    return std::nullopt;
  }

  Input& input;
  ModalInput modal;
  std::string text_beneath;
  std::optional<KeyboardLayout> keyboard_beneath;
  DialogLook look;
};

Dialogs::Dialogs(const Screen& game_screen) : screen(game_screen) {}

// Defined here because unique_ptr can destroy a Showing only where the type is complete.
Dialogs::~Dialogs() = default;

void Dialogs::set_language(Shaper text_shaper, std::string ok_label) {
  shaper = std::move(text_shaper);
  message_ok_label = std::move(ok_label);
}

void Dialogs::show_message(std::string text, std::function<void()> on_closed) {
  // The label is copied now, so a later set_language does not change messages already waiting.
  waiting.push_back({.question = {.prompt = std::move(text), .ok_label = message_ok_label},
                     .on_answer = [notify = std::move(on_closed)](const std::optional<std::string>&) {
                       if (notify) notify();
                     }});
}

void Dialogs::ask_text(TextQuestion question, TextCallback on_answer) {
  waiting.push_back({.question = std::move(question), .has_field = true, .on_answer = std::move(on_answer)});
}

std::string_view Dialogs::shown_text() const {
  return is_open() ? std::string_view(waiting.front().question.prompt) : std::string_view();
}

void Dialogs::update(Input& input) {
  if (!is_open()) return;
  if (!showing) showing = std::make_unique<Showing>(input, waiting.front());
  if (const auto accepted = showing->step({screen.gui_size(), waiting.front().has_field})) close(*accepted);
}

// The text and the callback are taken out first, as the next two steps destroy their owners. The
// callback runs last, when the game's own typed text is back and the queue has moved on, so it may
// ask for another dialog.
void Dialogs::close(bool accepted) {
  const std::string entered = showing->look.entered;
  const TextCallback on_answer = std::move(waiting.front().on_answer);
  waiting.erase(waiting.begin());
  showing.reset();
  if (on_answer) on_answer(accepted ? std::optional(entered) : std::nullopt);
}

void Dialogs::draw(Canvas& canvas) const {
  if (!showing) return;
  const Dialog& dialog = waiting.front();
  draw_dialog(canvas, {screen.gui_size(), dialog.has_field}, dialog.question, showing->look, shaper);
}

}  // namespace parvaz
