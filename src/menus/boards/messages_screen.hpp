#pragma once

#include <vector>

#include "core/text/label.hpp"
#include "core/ui/text.hpp"
#include "engine/net/http.hpp"
#include "engine/world/instance.hpp"

namespace parvaz {

struct ApiAnswer;

// Where the messages screen's parts stand, for a GUI of that width.
struct MessagesLayout {
  static constexpr double list_height = 870;
  static constexpr double card_gap = 18;
  static constexpr double list_padding = 22;
  static constexpr double body_width = 1070;
  static constexpr int info_rows = 5;

  Rect list_panel, info_panel, gift_box, gift_button, gift_status;
  Rect social[2];

  Rect info_row(int index) const;
  explicit MessagesLayout(double gui_width);
};

enum class GiftStatus { idle, checking, redeemed, failed };

// `show_masage`: the whole screen of `masage_room`. The inbox's messages in a list that follows the finger,
// an information panel with the player's code and the counts, the maker's pages, and the gift-code box.
class MessagesScreen final : public Instance {
 public:
  explicit MessagesScreen(const Spawn& spawn);

  const MessagesLayout& layout() const { return places; }
  double scroll_offset() const { return scroll; }
  double content() const { return content_height; }
  GiftStatus gift() const { return gift_status; }
  const Label& gift_line() const { return gift_message; }
  // The status line as it is drawn: after a redemption, from the left, the coins added with their sign,
  // three spaces and the message.
  const Label& gift_shown() const { return gift_drawn; }
  int gift_frames_left() const { return gift_timer; }
  // By the device's network and the inbox's last count, which is negative after an error.
  bool connected() const;

  // The dialog's answer, or a typed code.
  void gift_submit(std::string_view text);

 private:
  struct Card {
    Paragraph body;
    double height = 0;
  };

  void on_step() override;
  void follow_inbox();
  void scroll_step();
  void gift_step();
  void social_step();
  void gift_open();
  void gift_set(GiftStatus status, const Label& text, int frames);
  void on_gift_answer(const ApiAnswer& answer);

  // In messages_drawing.cpp.
  void draw_gui(Canvas& canvas) const override;
  void draw_cards(Canvas& canvas) const;
  void draw_card(Canvas& canvas, std::size_t index, const Rect& box) const;
  void draw_info(Canvas& canvas) const;
  void draw_gift_box(Canvas& canvas) const;

  MessagesLayout places;
  std::vector<Card> cards;  // one for each of the inbox's messages
  std::vector<int> card_ids;
  double content_height = 0;
  double scroll = 0, scroll_target = 0, velocity = 0;
  bool dragging = false;
  double drag_start_y = 0, scroll_start = 0;
  int soc_down = -1;
  bool gift_button_down = false;
  int anim_time = 0;

  GiftStatus gift_status = GiftStatus::idle;
  Label gift_message;
  Label gift_drawn;
  int gift_timer = 0;
  int gift_coins = 0;
  HttpRequest gift_request;
};

}  // namespace parvaz
