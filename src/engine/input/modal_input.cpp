/*
 * Keeps the stack of modals in an `Input`, the last entry being in front, and takes the gestures
 * under way whenever an entry comes or goes.
 */
#include "engine/input/modal_input.hpp"

#include <algorithm>

#include "engine/input/input.hpp"

namespace parvaz {

ModalInput::ModalInput(Input& source, Level level) : input(source), id(++source.modals_opened) {
  const bool topmost = level == Level::topmost;
  // A popup goes in below the first topmost entry; a topmost one finds no such place and goes
  // last.
  const auto place = std::find_if(input.modals.begin(), input.modals.end(),
                                  [&](const Input::Modal& other) { return other.topmost && !topmost; });
  input.modals.insert(place, {id, topmost});
  const auto reading = read();
  input.take_all();
}

ModalInput::~ModalInput() {
  const auto reading = read();
  input.take_all();
  std::erase_if(input.modals, [this](const Input::Modal& modal) { return modal.id == id; });
}

ModalInput::Reading ModalInput::read() const {
  return {input.reading_modal, id};
}

}  // namespace parvaz
