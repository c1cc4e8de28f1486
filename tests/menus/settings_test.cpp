/*
 * Plays the settings menu as a user would, by taps and typed text, and checks the cleaning of
 * typed text, the rename and the move of an account to a second device. SettingsUser turns
 * rectangles of a window into taps on one device, and SettingsTest has the settings open on its
 * phone before a test body starts. A second TestDevice built on the same network meets the same
 * accounts, so codes shown on one device work on the other. Tests slow down or drop an answer with
 * meddle, let steps pass, then read the popup and count the requests in network.sent.
 */
#include "core/kinds.hpp"
#include "core/profile.hpp"
#include "core/progress.hpp"
#include "core/rooms.hpp"
#include "engine/platform/screen.hpp"
#include "engine/world/world.hpp"
#include "menus/main_menu/main_menu_layout.hpp"
#include "menus/settings/settings_layout.hpp"
#include "menus/settings/settings_popup.hpp"
#include "menus/settings/typed_text.hpp"
#include "online/account.hpp"
#include "online/coin_ledger.hpp"
#include "online/device_link.hpp"
#include "tests/online/online_test.hpp"

namespace parvaz {
namespace {

// A player who works the settings of one device by taps and typing.
class SettingsUser {
 public:
  explicit SettingsUser(TestDevice& used) : device(used) {}

  // The button's place follows from the current gui size, so a resize has to come before this
  // call. It may be called again after a restart or a change of room.
  void open_settings() {
    device.open(Room::room4);
    device.step(60);
    device.settle();
    device.tap(MainMenuLayout::on_gui(MainMenuLayout::settings, device.game().screen.gui_size()));
    device.step(30);
  }

  // Looks the popup up afresh on each call, so nothing stale is kept across a restart. The
  // returned reference lasts no longer than the popup.
  const SettingsPanel& panel() const {
    const auto* popup = device.game().world.first<SettingsPopup>(Kind::obj_settings_popup);
    if (!popup) throw std::logic_error{"the settings are not open"};
    return popup->window();
  }

  // Buttons are given in the window's own coordinates, which on_gui turns into the point on the
  // screen.
  void tap(const SettingsWindow& window, const Rect& button) { device.tap(window.on_gui(button.centre())); }
  void tap(const Rect& button) { tap(panel(), button); }

  void type(std::string_view text) {
    device.game().input.type(text);
    device.step();
  }

  // Erases the name in the field first.
  void type_name(std::string_view name) {
    while (!panel().rename.name_val().empty() && device.game().input.keyboard()) device.press(Key::backspace);
    // Without its check of the keyboard, the loop above would never end on a field that no longer
    // takes a backspace.
    type(name);
  }

  // Taps each field before typing, so the text lands in it. Nothing is erased: "PLR" followed by a
  // second call with "-1" makes "PLR-1".
  void type_codes(std::string_view account_code, std::string_view link_code) {
    tap(panel().restore, RestoreLayout::account_field);
    type(account_code);
    tap(panel().restore, RestoreLayout::link_field);
    type(link_code);
  }

  void confirm_codes() { tap(panel().restore, RestoreLayout::confirm); }

 private:
  // A reference, so the device must outlive its user.
  TestDevice& device;
};

class SettingsTest : public OnlineTest {
 protected:
  SettingsTest() { user.open_settings(); }

  const RenamePopup& open_rename() {
    user.tap(SettingsLayout::rename);
    phone.step(30);
    return user.panel().rename;
  }
  const std::string& name() { return phone.state<Profile>().profile_name; }
  const DeviceLink& fetch_codes() {
    user.tap(SettingsLayout::get_code);
    phone.settle();
    return phone.state<DeviceLink>();
  }

  // Members are initialised before the constructor's body runs, so the body can already open the
  // settings through it.
  SettingsUser user{phone};
};

TEST(TypedText, NamesAreCleaned) {
  const struct {
    std::string typed, kept;
    bool rejected;
  } cases[]{
      {"\u0639\u0644\u064A \u0643\u0649", "\u0639\u0644\u06CC \u06A9\u06CC", false},
      {"  Ace  of_۷-7 ", "Ace of_۷-7 ", false},
      {"a\u200Cb\u064E\u0661#", "ab", true},
      {"a ! b", "a b", true},
      {"ab\r\n", "ab", false},
      {"a\xFF", "a", true},
      {std::string(25, 'x'), std::string(20, 'x'), false},
  };
  // Arabic yeh and kaf become their Persian forms without counting as rejected. Leading spaces go,
  // inner runs shrink to one and one trailing space stays, as the player may still be typing the
  // next word. Cutting 25 letters to 20 or dropping a line end is no rejection, but a lone 0xFF
  // byte is.
  for (const auto& [typed, kept, rejected] : cases) {
    EXPECT_EQ(name_clean(typed, false).text, kept) << typed;
    EXPECT_EQ(name_clean(typed, false).rejected, rejected) << typed;
  }
}

TEST(TypedText, CodesAreCleaned) {
  EXPECT_EQ(account_code_clean("plr-12345678x"), "PLR-12345678");
  // The limit of 12 counts characters, not bytes: eleven ASCII characters and one two-byte letter
  // still fit.
  EXPECT_EQ(account_code_clean("plr-1234567پپ"), "PLR-1234567پ");
  EXPECT_EQ(account_code_clean("plr\n"), "PLR");
  // The Persian three is dropped, not converted, or the result would be 123345. The 1234567 that
  // remains is cut to six digits.
  EXPECT_EQ(link_code_clean("1a 2۳34567"), "123456");
}

TEST_F(SettingsTest, TheNameIsCheckedBeforeItIsSent) {
  const RenamePopup& popup = open_rename();
  EXPECT_EQ(popup.name_val(), name());
  phone.press(Key::enter);
  EXPECT_EQ(popup.name_err_code(), "same");

  user.type_name("x!");
  EXPECT_EQ(popup.name_err_code(), "bad_chars");
  phone.step(120);
  EXPECT_EQ(popup.name_err_code(), "");

  user.type(" ");
  user.tap(popup, RenameLayout::save);
  // Longer than the 120 steps that cleared "bad_chars": "too_short" is still there.
  phone.step(200);
  EXPECT_EQ(popup.name_err_code(), "too_short");

  user.type(std::string(25, 'y'));
  EXPECT_EQ(popup.name_err_code(), "too_long");
  // With no token the save fails at once as "network", and not one attempt of this test has sent a
  // request.
  phone.state<Account>().player_auth_token.clear();
  phone.press(Key::enter);
  EXPECT_EQ(popup.name_err_code(), "network");
  EXPECT_TRUE(network.sent["rename"].empty());
}

TEST_F(SettingsTest, ARefusalShowsWhateverWasTypedDuringTheWait) {
  const std::string before = name();
  meddle("rename", {.answer_delay = 30});
  TestDevice other(network);
  other.sync();
  // The phone's account is told apart by its unchanged name, so "Taken" goes to the other device's
  // account alone.
  network.db().run("UPDATE accounts SET name = 'Taken' WHERE name != ?", before);

  const RenamePopup& popup = open_rename();
  user.type_name("Taken\n");
  // The request is on its way from here on: more text, the close button and the back key must
  // neither send a second one nor close the popup.
  user.type("more\n");
  user.tap(popup, RenameLayout::close);
  phone.press(Key::back);
  phone.step(60);
  EXPECT_TRUE(popup.is_open());
  EXPECT_EQ(popup.name_err_code(), "name_taken");
  EXPECT_EQ(network.sent["rename"].size(), 1U);
  EXPECT_EQ(name(), before);
}

TEST_F(SettingsTest, ASyncConfirmsARenameWhoseAnswerWasLost) {
  meddle("rename", {.answer_delay = RequestFate::never});
  phone.game().world.destroy_all(Kind::obj_net_manager);  // its timer would sync before the time-out
  const RenamePopup& popup = open_rename();
  user.type_name("شاهین\n");
  phone.step(15 * 60);
  EXPECT_TRUE(popup.name_pending());
  // The rename is still pending after 900 steps, and the next one is the time-out.
  phone.step();
  EXPECT_EQ(popup.name_err_code(), "network");

  ASSERT_TRUE(phone.step_until([&] { return popup.name_ok(); }, 20));
  EXPECT_EQ(user.panel().name_disp().logical(), "شاهین");
  EXPECT_FALSE(phone.game().input.keyboard());
  // The popup closes itself 90 steps after the success.
  phone.step(89);
  EXPECT_TRUE(popup.is_open());
  phone.step();
  EXPECT_FALSE(popup.is_open());
}

TEST_F(SettingsTest, TheAccountMovesToASecondDevice) {
  open_rename();
  user.type_name("عقاب آسمان\n");
  phone.step(120);
  save_level_result(phone.game(), 2, {3, 3, 2});
  update_total_sub_score(phone.game());
  coin_earn(phone.game(), 750, "test");
  // Brings the new result and coins to the server before the codes are fetched.
  phone.sync();
  const DeviceLink& shown = fetch_codes();

  TestDevice tablet(network);
  tablet.resize({2400, 1080});
  SettingsUser newcomer{tablet};
  newcomer.open_settings();
  newcomer.tap(SettingsLayout::restore);
  newcomer.type_codes("plr" + shown.link_shown_account_code.substr(3), shown.link_shown_code);
  newcomer.confirm_codes();
  tablet.settle();
  // A second confirm after the success must not send again.
  newcomer.confirm_codes();
  EXPECT_EQ(network.sent["link_confirm"].size(), 1U);
  EXPECT_TRUE(newcomer.panel().restore.is_open());
  tablet.step(90);
  EXPECT_FALSE(newcomer.panel().restore.is_open());
  EXPECT_EQ(newcomer.panel().name_disp().logical(), "عقاب آسمان");

  tablet.restart();
  newcomer.open_settings();
  EXPECT_EQ(tablet.coins(), 3750);
  // The total is the sum of the level's stars, 3 + 3 + 2.
  EXPECT_EQ(tablet.state<Progress>().sub_score, 8);
  EXPECT_EQ(tablet.state<Account>().player_account_code, phone.state<Account>().player_account_code);
  EXPECT_EQ(tablet.state<Profile>().profile_name, "عقاب آسمان");
}

TEST_F(SettingsTest, IncompleteCodesAreNotSentAndAFailureIsForgotten) {
  user.tap(SettingsLayout::restore);
  user.type_codes("PLR", "123456");
  user.confirm_codes();
  EXPECT_TRUE(network.sent["link_confirm"].empty());
  EXPECT_EQ(phone.game().input.keyboard(), KeyboardLayout::digits);

  user.type_codes("-1", "");
  user.confirm_codes();
  phone.settle();
  // A reference to the live state, so it also shows the reset to idle after the popup is reopened.
  const TrackedRequest& confirm = phone.state<DeviceLink>().link_confirm;
  EXPECT_EQ(confirm.status, RequestStatus::error);

  phone.press(Key::back);
  user.tap(SettingsLayout::restore);
  EXPECT_EQ(confirm.status, RequestStatus::idle);
  EXPECT_EQ(user.panel().restore.restore_account_val() + user.panel().restore.restore_code_val(), "");
}

TEST_F(SettingsTest, AConfirmStaysPendingWhenThePopupIsOpenedAgain) {
  const DeviceLink& shown = fetch_codes();
  meddle("link_confirm", {.answer_delay = 100});
  TestDevice tablet(network);
  SettingsUser newcomer{tablet};
  newcomer.open_settings();
  // The first round leaves a request waiting; the second finds it and sends none. The delay has to
  // outlast both rounds.
  for (int attempt = 0; attempt < 2; ++attempt) {
    newcomer.tap(SettingsLayout::restore);
    newcomer.type_codes(shown.link_shown_account_code, shown.link_shown_code);
    newcomer.confirm_codes();
    newcomer.tap(newcomer.panel().restore, RestoreLayout::close);
  }
  EXPECT_EQ(network.sent["link_confirm"].size(), 1U);
  tablet.settle();
  EXPECT_EQ(tablet.state<Account>().player_account_code, shown.link_shown_account_code);
}

TEST_F(SettingsTest, EachOpeningAsksForACodeUnlessOneIsOnItsWay) {
  meddle("link_request", {.answer_delay = 30});
  // Both ways out close the popup but leave the request running, so the second opening joins it.
  for (const Rect& way_out : {TransferCodeLayout::close, TransferCodeLayout::hide}) {
    user.tap(SettingsLayout::get_code);
    user.tap(user.panel().transfer_code, way_out);
    EXPECT_FALSE(user.panel().transfer_code.is_open());
  }
  EXPECT_EQ(network.sent["link_request"].size(), 1U);
  phone.settle();
  fetch_codes();
  EXPECT_EQ(network.sent["link_request"].size(), 2U);
}

TEST_F(SettingsTest, LeavingTheRoomFreesTheInputAndTheKeyboard) {
  open_rename();
  // The rename popup is still open with its keyboard when the room goes. The settings can be
  // opened again only if it no longer holds the input.
  phone.open(Room::room4);
  EXPECT_FALSE(phone.game().input.keyboard());
  user.open_settings();
  EXPECT_TRUE(user.panel().is_open());
}

}  // namespace
}  // namespace parvaz
