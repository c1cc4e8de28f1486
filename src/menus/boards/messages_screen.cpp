/*
 * Runs the messages screen one step at a time: it matches the cards to the inbox, scrolls the
 * list, opens the maker's pages and handles the gift-code box. The inbox, the links and the touch
 * are read anew from the game in each step, while scroll and press state stay in the screen. A
 * gift code travels from the button through a text dialog to gift_submit, then to the server, and
 * comes back in on_gift_answer. Each outcome on that path goes through gift_set, and gift_step
 * later counts it away.
 */
#include "menus/boards/messages_screen.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "core/rooms.hpp"
#include "core/sounds.hpp"
#include "core/ui/back_button.hpp"
#include "engine/game.hpp"
#include "engine/input/input.hpp"
#include "engine/log.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/dialogs.hpp"
#include "engine/platform/screen.hpp"
#include "menus/maker_links.hpp"
#include "online/api_client.hpp"
#include "online/coin_ledger.hpp"
#include "online/inbox.hpp"

namespace parvaz {
namespace {

constexpr double panel_top = 160;
constexpr double wheel_step = 120;
constexpr double throw_decay = 0.9;
constexpr double stop_below = 0.2;
constexpr double ease = 0.18;
constexpr int failure_frames = 240;
constexpr int redeemed_frames = 300;
constexpr std::string_view unset_address_mark = "YOUR_";

const Label checking_text{"در حال بررسی کد..."};
const Label redeemed_text{"تبریک! سکه‌های هدیه اضافه شد"};
const Label refused_text{"این کد قبلاً استفاده شده یا اشتباه است"};
const Label offline_text{"اتصال اینترنت برقرار نیست"};
const Label server_error_text{"خطا در ارتباط با سرور"};

constexpr std::string_view refusals[]{"already_used", "invalid_code", "not_yours",  "inactive",
                                      "exhausted",    "expired",      "not_started"};

// The dialog takes its texts unshaped.
const TextQuestion gift_question{
    .prompt = "لطفا کد هديه را وارد کنيد", .ok_label = "تاييد", .cancel_label = "لغو"};

}  // namespace

MessagesLayout::MessagesLayout(double gui_width) {
  list_panel = {50, panel_top, 1300, panel_top + list_height};
  info_panel = {list_panel.right + 30, panel_top, gui_width - 50, panel_top + list_height};
  const double inner_left = info_panel.left + 22, inner_right = info_panel.right - 22;
  const double social_top = info_panel.top + 436;
  // Two equal buttons with 14 units between them. For a GUI 2000 wide the inner span is 1352 to
  // 1928, so half is 281 and the buttons cover 1352 to 1633 and 1647 to 1928.
  const double half = (inner_right - inner_left - 14) / 2;
  social[0] = {inner_left, social_top, inner_left + half, social_top + 68};
  social[1] = {inner_right - half, social_top, inner_right, social_top + 68};
  gift_box = {inner_left, info_panel.bottom - 46 - 290, inner_right, info_panel.bottom - 46};
  gift_status = {gift_box.left + 20, gift_box.top + 128, gift_box.right - 20, gift_box.top + 172};
  gift_button = {gift_box.left + 20, gift_box.bottom - 16 - 84, gift_box.right - 20, gift_box.bottom - 16};
}

Rect MessagesLayout::info_row(int index) const {
  // Rows are 58 high and 64 apart. The last of the five, index 4, spans 500 to 558 and so ends
  // above the social buttons, which start at 596.
  const double top = info_panel.top + 84 + index * 64;
  return {info_panel.left + 22, top, info_panel.right - 22, top + 58};
}

MessagesScreen::MessagesScreen(const Spawn& spawn) : Instance(spawn), places(game.screen.gui_size().x) {}

bool MessagesScreen::connected() const {
  return game.device.online() && game.state<Inbox>().unread_count >= 0;
}

void MessagesScreen::on_step() {
  // Comes before scroll_step, which clamps against the content_height computed here.
  follow_inbox();
  scroll_step();
  social_step();
  gift_step();
  ++anim_time;
  back_button_check(game, Room::room4);
}

// The cards follow the inbox's list, which its answers replace between frames.
void MessagesScreen::follow_inbox() {
  const std::vector<InboxMessage>& messages = game.state<Inbox>().messages;
  std::vector<int> ids;
  for (const InboxMessage& message : messages) ids.push_back(message.id);
  // Paragraphs are built and measured again only when the ids or their order change, not in every
  // frame.
  if (ids != card_ids || cards.size() != messages.size()) {
    card_ids = std::move(ids);
    cards.clear();
    for (const InboxMessage& message : messages) cards.push_back({Paragraph{message.body}});
    const TextStyle body_style{.size = font_sample, .line_spacing = 34.0 / font_sample};
    for (Card& card : cards) {
      // 132 units go to everything but the body. A body 34 high gives a card of 166, and one under
      // 18 gets the minimum of 150.
      card.height =
          std::max(150.0, 132 + card.body.height(game.fonts, MessagesLayout::body_width, body_style));
    }
  }
  // Three cards of 150 make 22 + 3 * 168 = 526, less than the list's 870, so such a list does not
  // scroll.
  content_height = MessagesLayout::list_padding;
  for (const Card& card : cards) content_height += card.height + MessagesLayout::card_gap;
}

// Input moves scroll_target, and scroll, the offset shown outside, trails behind it. Offsets are
// zero at the top and negative further down.
void MessagesScreen::scroll_step() {
  const Touch& touch = game.input.touch();
  // A notch adds speed, not distance: 120, then 108, then 97.2 and so on, nearly 1200 units in all
  // if no end of the list stops it.
  if (const double turn = game.input.wheel(); turn != 0) velocity += turn > 0 ? wheel_step : -wheel_step;
  // The press has to land in the panel, but the drag may then leave it. Pressing also stops a
  // throw still under way.
  if (touch.pressed && places.list_panel.contains(touch.position)) {
    dragging = true;
    drag_start_y = touch.position.y;
    scroll_start = scroll_target;
    velocity = 0;
  }
  if (dragging && touch.held) {
    // The whole way since the press: a release throws the list on by about ten times as far.
    const double moved = touch.position.y - drag_start_y;
    // Measured from where the drag began, so the clamp below cannot make the list drift away from
    // the finger.
    scroll_target = scroll_start + moved;
    velocity = moved;
  }
  // Stands between the drag and the throw, so the step of the release already moves by the last
  // held velocity.
  if (!touch.held) dragging = false;
  if (!dragging) {
    scroll_target += velocity;
    velocity *= throw_decay;
    if (std::abs(velocity) < stop_below) velocity = 0;
  }
  // The inner min keeps the lower bound at or below zero, as std::clamp requires. Content of 1200
  // allows -330 to 0, and content of 526 allows only 0.
  scroll_target = std::clamp(scroll_target, std::min(0.0, MessagesLayout::list_height - content_height), 0.0);
  // Covers 18% of the remaining way per step: 100 units behind becomes 82, then about 67.
  scroll += (scroll_target - scroll) * ease;
}

void MessagesScreen::social_step() {
  const Touch& touch = game.input.touch();
  const MakerLinks& links = game.state<MakerLinks>();
  // Same order as places.social, since one index serves both.
  const std::string* addresses[]{&links.channel, &links.photo_page};
  for (int index = 0; index < 2; ++index) {
    if (!places.social[index].contains(touch.position)) continue;
    if (touch.pressed) soc_down = index;
    if (touch.released && soc_down == index) {
      // One that still holds the build's placeholder is as good as none.
      if (addresses[index]->empty() || addresses[index]->find(unset_address_mark) != std::string::npos) {
        log_info("[show_masage] the address of page {} is not set: {}", index, *addresses[index]);
      } else {
        game.device.open_address(*addresses[index]);
      }
    }
  }
  // Comes after the loop, which still needs the pressed index. A release anywhere forgets the
  // press, so sliding onto the other button opens nothing.
  if (touch.released) soc_down = -1;
}

void MessagesScreen::gift_step() {
  const Touch& touch = game.input.touch();
  if (touch.pressed && places.gift_button.contains(touch.position)) gift_button_down = true;
  if (touch.released) {
    if (gift_button_down && places.gift_button.contains(touch.position)) gift_open();
    gift_button_down = false;
  }
  // A timer of 0 means no countdown. Checking is set with 0 frames and therefore stays until an
  // answer replaces it.
  if (gift_timer > 0 && --gift_timer == 0 && gift_status != GiftStatus::checking)
    gift_status = GiftStatus::idle;
}

// Sets status, text and timer together so that they cannot disagree. For a redemption gift_coins
// must already be set, because the drawn line is composed here: 50 coins give "+50".
void MessagesScreen::gift_set(GiftStatus status, const Label& text, int frames) {
  gift_status = status;
  gift_message = text;
  gift_timer = frames;
  // Read from the right, the message comes first and the figure after it.
  gift_drawn = status == GiftStatus::redeemed
                   ? Label::single_line(fmt::format("{}   +{}", text.logical(), gift_coins))
                   : text;
}

void MessagesScreen::gift_open() {
  if (gift_status == GiftStatus::checking) return;
  if (!game.device.online()) return gift_set(GiftStatus::failed, offline_text, failure_frames);
  // Only this dialog's own answer reaches the gift box, and only while the screen is there.
  game.dialogs.ask_text(gift_question,
                        [screen = Handle<MessagesScreen>(this)](std::optional<std::string> typed) {
                          if (screen && typed) screen->gift_submit(*typed);
                        });
}

void MessagesScreen::gift_submit(std::string_view text) {
  std::string code{text};
  // Removes inner spaces as well as outer ones: "AB 12 " is sent as "AB12".
  std::erase(code, ' ');
  if (code.empty() || code == "undefined" || gift_status == GiftStatus::checking) return;
  // Tested again, since the network may have dropped while the dialog was open.
  if (!game.device.online()) return gift_set(GiftStatus::failed, offline_text, failure_frames);
  gift_set(GiftStatus::checking, checking_text, 0);
  // The callback holds a bare pointer to the screen, and the request is a member, so it goes when
  // the screen goes.
  gift_request = SendApiRequest(game, "gift_redeem", {{"code", code}},
                                [this](const ApiAnswer& answer) { on_gift_answer(answer); });
}

void MessagesScreen::on_gift_answer(const ApiAnswer& answer) {
  // An answer without a status text counts as a server error, before any other field is read.
  if (!answer.arrived || !answer.body.is_record() || !answer["status"].text()) {
    return gift_set(GiftStatus::failed, server_error_text, failure_frames);
  }
  if (answer.succeeded()) {
    // Without a readable total the balance stays as it is; the next sync brings the server's.
    if (const auto total = answer["coins"].whole(-largest_number)) coin_adopt_balance(game, *total);
    // Must precede gift_set, which prints this figure. A missing or unreadable one shows as +0.
    gift_coins = answer["coins_added"].whole().value_or(0);
    play_sfx(game, "coin_many"_sound, 2);
    return gift_set(GiftStatus::redeemed, redeemed_text, redeemed_frames);
  }
  const std::string message = answer["message"].text().value_or("");
  // Exact match: "expired" blames the code, while an unknown or missing message is shown as a
  // server error.
  const bool refused = std::ranges::find(refusals, message) != std::end(refusals);
  gift_set(GiftStatus::failed, refused ? refused_text : server_error_text, failure_frames);
}

}  // namespace parvaz
