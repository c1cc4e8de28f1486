/*
 * Drives the leaderboard, inbox, wheel and older board screens through simulated devices on one
 * test network, and compares what the screens hold with what the network's database or a canned
 * answer supplied. A test first prepares accounts, database rows or answers, then opens a room,
 * steps frames and settles, and only then reads the screen. The fixtures build on each other: the
 * shared one adds a second device and the room helpers, and those derived from it add access to
 * one screen each. Screen objects are mostly looked up again by kind at each use, since tests
 * change rooms and reopen them. Coin totals of 3000 recur as the untouched starting balance.
 */
#include <nlohmann/json.hpp>

#include "core/kinds.hpp"
#include "core/older_token.hpp"
#include "core/profile.hpp"
#include "core/rooms.hpp"
#include "engine/gfx/sprite_catalog.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/dialogs.hpp"
#include "engine/platform/screen.hpp"
#include "engine/world/world.hpp"
#include "menus/boards/leaderboard.hpp"
#include "menus/boards/messages_screen.hpp"
#include "menus/boards/older_board.hpp"
#include "menus/main_menu/inbox_button.hpp"
#include "menus/main_menu/main_menu_layout.hpp"
#include "menus/maker_links.hpp"
#include "menus/wheel/lucky_wheel.hpp"
#include "online/api_client.hpp"
#include "online/coin_ledger.hpp"
#include "online/inbox.hpp"
#include "online/weekly.hpp"
#include "server/operator.hpp"
#include "tests/online/online_test.hpp"
#include "tests/support/game_test.hpp"

namespace parvaz {
namespace {

using nlohmann::json;

// Base of the fixtures for single screens. It works with two devices, since a ranking needs a
// rival whose account comes from a real second player.
class BoardsTest : public OnlineTest {
 protected:
  // Leaves the room with its requests answered. A test that needs an answer still under way calls
  // `open` and `step` itself, because `settle` would wait the delay out.
  void visit(TestDevice& device, Room room) {
    device.open(room);
    device.step(2);
    device.settle();
  }
  // Dereferences the lookup, so the board's room must be open on that device. The reference
  // belongs to the object found now; take it again after another visit.
  Leaderboard& board(TestDevice& device) {
    return *device.game().world.first<Leaderboard>(Kind::obj_leaderboard);
  }
  MessagesScreen& messages() { return *phone.game().world.first<MessagesScreen>(Kind::show_masage); }
  // The tab's enum value is the index into the layout's tabs, so the order of the enumerators and
  // the order of the tab areas must agree.
  void open_tab(TestDevice& device, BoardTab tab) {
    device.tap(board(device).layout().tabs[static_cast<std::size_t>(tab)].centre());
    device.settle();
  }
  // A board without a list and a board with an empty one both give an empty vector here. Tests
  // that must tell them apart ask `listed()` directly.
  std::vector<std::string> names(TestDevice& device) {
    std::vector<std::string> shown;
    for (const BoardRow& row : board(device).listed().value_or(std::vector<BoardRow>{}))
      shown.push_back(row.raw_name);
    return shown;
  }
  // The visit to the menu gives the device its account, and the highest id is then taken to be
  // that account. This holds only while no other device has registered later, so each test renames
  // a device at its first visit, before the next one joins.
  void rename(TestDevice& device, const std::string& name, int score) {
    visit(device, Room::room4);
    Database db = network.db();
    const std::int64_t account = db.number("SELECT max(id) FROM accounts");
    db.run("UPDATE accounts SET name = ?, score = ? WHERE id = ?", name, score, account);
  }

  // Built on the same `network` as `phone`, so both devices meet in one database and each sees the
  // other's scores.
  TestDevice tablet{network};
};

TEST_F(BoardsTest, EachBoardRanksTheAccountsOfBothDevicesWithTheOwnStandingBeside) {
  rename(phone, "Anna", 900);
  rename(tablet, "Bob", 1200);
  // Ids 1 and 2 follow from the order of the two `rename` calls: Anna first, then Bob. The figures
  // reverse the order from tab to tab (1200 over 900, 40 over 10, 9 over 3, 7 over 2), so a tab
  // that kept the former rows would fail.
  network.db().run(
      "INSERT OR REPLACE INTO bases (account, defense_medal, courage_medal, wins) VALUES (1, 40, 3, 7), (2, 10, 9, 2)");
  network.db().run("DELETE FROM bots");  // the two accounts alone

  visit(phone, Room::scor_oline1);
  EXPECT_EQ(names(phone), (std::vector<std::string>{"Bob", "Anna"}));
  EXPECT_EQ(board(phone).own().rank, 2);
  EXPECT_EQ(board(phone).own().score, 900);
  // Rows stand in rank order, so index 1 is Anna's, the second of two.
  EXPECT_TRUE(board(phone).is_own((*board(phone).listed())[1]));
  EXPECT_FALSE(board(phone).is_own((*board(phone).listed())[0]));

  const std::pair<BoardTab, std::vector<std::string>> tabs[]{{BoardTab::defense, {"Anna", "Bob"}},
                                                             {BoardTab::courage, {"Bob", "Anna"}},
                                                             {BoardTab::air_battle, {"Anna", "Bob"}}};
  for (const auto& [tab, expected] : tabs) {
    open_tab(phone, tab);
    EXPECT_EQ(names(phone), expected) << static_cast<int>(tab);
  }
  EXPECT_EQ(board(phone).listed()->front().score, 7);  // air battles won
  visit(tablet, Room::scor_oline1);
  EXPECT_EQ(board(tablet).own().rank, 1);
}

TEST_F(BoardsTest, AnAnswerToATabThatWasLeftFillsNothing) {
  rename(phone, "Anna", 900);
  network.db().run("DELETE FROM bots");  // the week holds nobody
  // Holds the first tab's answer back beyond the switch to the weekly tab. The 60 frames after the
  // tap give it time to arrive late, when it must be dropped.
  meddle("ranking", {.answer_delay = 40});
  phone.open(Room::scor_oline1);
  phone.step(2);
  phone.tap(board(phone).layout().tabs[static_cast<std::size_t>(BoardTab::weekly)].centre());
  phone.step(60);
  EXPECT_FALSE(board(phone).listed());
  // Rank 0 stands for no standing of one's own; the late answer must not fill that in either.
  EXPECT_EQ(board(phone).own().rank, 0);

  // Offline the same: nothing is asked, and nothing arrives.
  network.fate = {};
  phone.game().device.set_online(false);
  phone.tap(board(phone).layout().tabs[0].centre());
  phone.step(60);
  EXPECT_FALSE(board(phone).listed());
}

TEST_F(BoardsTest, BadRankingAnswersLeaveTheScreenWorking) {
  const char* answers[]{
      "<html>500</html>", R"({"status":"error","message":"server_error"})",
      R"({"status":"success","list":"nothing"})",
      R"([{"Rank":"1","Name":7,"Score":1e300,"AvatarID":99999,"Minutes":-5,"Guild":[]},{"Rank":1e12}])"};
  // The coins serve as a sign that the game still runs and that a broken answer altered nothing
  // else. The tap on the list panel makes the board handle a touch with whatever rows it could
  // read.
  for (const char* answer : answers) {
    answer_with("ranking", answer);
    visit(phone, Room::scor_oline1);
    phone.tap(board(phone).layout().list_panel.centre());
    phone.step(5);
    EXPECT_EQ(phone.coins(), 3000) << answer;
  }
  // These rows come from the last answer of the loop, the only one that is a list. Each field
  // falls back by itself: the text \"1\" is no rank, 7 is no name, and 1e300 is no usable score
  // and becomes 0.
  const BoardRow& row = board(phone).listed()->front();
  EXPECT_EQ(row.rank, 1);  // its position, as `Rank` is no number
  EXPECT_EQ(row.raw_name, "");
  EXPECT_EQ(row.score, 0);
  EXPECT_EQ(row.avatar,
            phone.game().sprites.find("small_avatar"_sprite)->frame_count - 1);  // the last picture
  EXPECT_EQ(row.badge, 0);
  EXPECT_FALSE(board(phone).is_own(row));  // a row without a name is nobody's
  EXPECT_EQ(board(phone).own().rank, 0);
}

TEST_F(BoardsTest, AFlungListCoastsOnAndSlowsBy0Point94EachFrame) {
  visit(phone, Room::room4);        // a board needs an account
  visit(phone, Room::scor_oline1);  // the account and the bots: more rows than the panel holds
  ASSERT_GT(board(phone).listed()->size(), 10);
  Input& input = phone.game().input;
  // The start point lies in the list itself, well away from its edges, so that all moves of the
  // finger stay on it.
  const Vec2 from = board(phone).layout().list_area.centre();
  input.touch_down(0, from);
  phone.step();
  // Three moves of 10, one in each frame, give the finger a steady speed of 10 at its release.
  // Moving all 30 in one frame would start the coasting at another speed.
  for (int part = 1; part <= 3; ++part) {
    input.touch_move(0, from - Vec2{0, 10.0 * part});
    phone.step();
  }
  // Released where the last move ended, so the release adds no distance.
  input.touch_up(0, from - Vec2{0, 30});
  phone.step(300);
  // 30 by the finger, then 10 a frame that falls by the factor until it is below 0.2.
  double coasted = 0;
  // Adds the speeds 10, 9.4, 8.836 and so on, 64 terms that come to about 163.5. With the 30 of
  // the drag the list should rest near -193.5, and 300 frames are ample for it to get there.
  for (double speed = 10; speed >= 0.2; speed *= 0.94) coasted += speed;
  EXPECT_NEAR(board(phone).scroll_offset(), -30 - coasted, 1);

  // A notch of the wheel is a fling too: it throws the list to its end, far beyond the notch.
  visit(phone, Room::scor_oline1);
  input.turn_wheel(-1);
  phone.step(300);
  EXPECT_LT(board(phone).scroll_offset(), -300);
}

TEST_F(BoardsTest, TheWeeklyTabCountsDownByTheServersClockAndListsTheWeek) {
  rename(phone, "Anna", 0);
  network.db().run("DELETE FROM bots");  // the two devices alone
  rename(tablet, "Bob", 0);
  // Both battles must begin before the server's clock moves on, since a score is accepted only for
  // a battle begun earlier. Settling in between lets the server record the starts.
  weekly_battle_started(phone.game());  // the scores count for battles begun ten minutes before
  weekly_battle_started(tablet.game());
  phone.settle();
  tablet.settle();
  network.server_utc += 600;
  weekly_submit_score(phone.game(), 640);
  phone.settle();
  weekly_submit_score(tablet.game(), 800);
  tablet.settle();

  // Sets the device 20 hours behind the server. A countdown taken from the device's date would be
  // wrong by that much, far beyond the one second allowed below.
  phone.game().clock.set_utc(network.server_utc - 20 * 3600);  // the device's own date plays no part
  visit(phone, Room::scor_oline1);
  open_tab(phone, BoardTab::weekly);
  EXPECT_EQ(names(phone), (std::vector<std::string>{"Bob", "Anna"}));
  const WeeklyStatus& status = *board(phone).weekly();
  // Both times come from the same answer, so their difference is the time left at the moment the
  // server replied.
  const auto left = static_cast<std::int64_t>(status.end_at - status.server_time);
  const std::string shown = board(phone).countdown();
  // Frames pass between the answer and this reading, so the countdown may already have dropped by
  // one second.
  EXPECT_TRUE(shown == weekly_countdown_text(static_cast<double>(left)) ||
              shown == weekly_countdown_text(static_cast<double>(left - 1)))
      << shown;
  EXPECT_EQ(weekly_reward(*status.rewards, 1), 3000);

  // At its end it stands at zero, and the rows stay until the tab is switched.
  phone.step(static_cast<int>(left + 5) * frames_per_second);
  EXPECT_EQ(board(phone).countdown(), "0 روز  0: 0: 0");
  EXPECT_EQ(names(phone).size(), 2);
}

TEST_F(BoardsTest, AnUpcomingChallengeCountsToItsStartAndListsNobody) {
  // The time to the start is 1000 - 910 = 90 seconds, shown as 1:30. Counting to `end_at` instead
  // would give 8090 seconds, or 2:14:50.
  answer_with("weekly_status",
              R"({"status":"upcoming","challenge_id":9,"start_at":1000,"end_at":9000,"server_time":910})");
  visit(phone, Room::scor_oline1);
  open_tab(phone, BoardTab::weekly);
  // An upcoming week has no scores yet, so the rows are not even asked for.
  EXPECT_TRUE(network.sent["weekly_leaderboard"].empty());
  EXPECT_EQ(board(phone).countdown(), "0 روز  0: 1:30");
  EXPECT_FALSE(board(phone).listed());

  // A status that is neither keeps the countdown on the tab, at zero.
  answer_with("weekly_status", R"({"status":"ended"})");
  // Switching away and back makes the tab ask for its status again; the new canned answer has no
  // effect before that.
  open_tab(phone, BoardTab::score);
  open_tab(phone, BoardTab::weekly);
  EXPECT_TRUE(board(phone).counts_down());
  EXPECT_EQ(board(phone).countdown(), "0 روز  0: 0: 0");
  answer_with("weekly_status", R"({"status":"none"})");
  visit(phone, Room::scor_oline1);
  // Unlike \"ended\", the status \"none\" takes the countdown off the tab altogether.
  EXPECT_FALSE(board(phone).counts_down());

  // An array, text that is no JSON, and an object whose fields have the wrong type or an absurd
  // size. The screen must get through all three.
  for (const char* bad : {"[]", "<html>", R"({"status":"active","challenge_id":"x","end_at":1e99})"}) {
    answer_with("weekly_status", bad);
    open_tab(phone, BoardTab::score);
    open_tab(phone, BoardTab::weekly);
    EXPECT_EQ(phone.coins(), 3000) << bad;
  }
}

TEST_F(BoardsTest, BadWeeklyRowsLeaveTheListEmptyOrTakeTheirDefaults) {
  const std::pair<const char*, std::size_t> answers[]{
      {"<html>502</html>", 0},
      {R"({"status":"error","message":"server_error"})", 0},
      {"[]", 0},
      {R"([{"Rank":"x","Name":[],"Score":1e99,"AvatarID":-4,"JetID":"F-14"}])", 1}};
  for (const auto& [answer, rows] : answers) {
    answer_with("weekly_leaderboard", answer);
    visit(phone, Room::scor_oline1);
    open_tab(phone, BoardTab::weekly);
    // No list and an empty list count alike here, as zero rows. The last answer is a proper array,
    // so its one record is kept although every field in it is unusable.
    EXPECT_EQ(board(phone).listed().value_or(std::vector<BoardRow>{}).size(), rows) << answer;
    EXPECT_EQ(phone.coins(), 3000) << answer;
  }
  const BoardRow& row = board(phone).listed()->front();
  EXPECT_EQ(row.rank, 1);
  EXPECT_EQ(row.score, 0);
  // A picture number below the range becomes the first one, where the ranking test above gets the
  // last one for a number too high.
  EXPECT_EQ(row.avatar, 0);
  EXPECT_EQ(weekly_jet_name(row.jet), "F-7M");  // no number: jet 0
}

TEST(BoardRows, NamesAreShapedForDrawing) {
  const nlohmann::json record = {{"Name", "عقاب"}, {"Rank", 4}};
  // The 1 is the row's position, and \"Score\" names the field that holds its points; this record
  // has none.
  const BoardRow row = read_board_row(JsonView{record}, 1, "Score", {});
  EXPECT_EQ(row.raw_name, "عقاب");
  EXPECT_EQ(row.name.visual(), Label::single_line("عقاب").visual());
  // The raw name keeps the text as received, for comparing and matching, while `name` holds the
  // form reshaped for drawing. For Persian text the two differ, so one must not be used in place
  // of the other.
  EXPECT_NE(row.name.visual(), row.raw_name);
}

TEST(WeeklyBoard, TextsAndPrizes) {
  // 90061 is 86400 + 3600 + 60 + 1, one of each unit, and 45296 is 12:34:56. Hours, minutes and
  // seconds are padded to two places with blanks, not zeros, and a negative time counts as zero.
  const std::pair<double, const char*> countdowns[]{{90061, "1 روز  1: 1: 1"},
                                                    {10 * 86400 + 45296, "10 روز 12:34:56"},
                                                    {-5, "0 روز  0: 0: 0"},
                                                    {1e300, nullptr}};
  for (const auto& [seconds, text] : countdowns) {
    if (text) {
      EXPECT_EQ(weekly_countdown_text(seconds), text) << seconds;
    }
  }
  // The first band that holds the rank decides: rank 4 gets 200 from the second band and never
  // reaches the 999 of the third. A rank outside all bands, such as 11, earns 0.
  const PrizeBand bands[]{{1, 3, 500}, {4, 10, 200}, {4, 4, 999}};
  EXPECT_EQ(weekly_reward(bands, 4), 200);
  EXPECT_EQ(weekly_reward(bands, 11), 0);
  EXPECT_EQ(weekly_jet_name(0), "F-7M");
  EXPECT_EQ(weekly_jet_name(13), "F-35M");
  // Jet numbers run from 0 to 13. A number on either side of that gives a dash rather than an
  // index outside the table.
  EXPECT_EQ(weekly_jet_name(14), "-");
  EXPECT_EQ(weekly_jet_name(-1), "-");
}

class InboxTest : public BoardsTest {
 protected:
  // Enters by the menu's button, as a player does, so the main menu has to come first. The
  // layout's place is turned into gui coordinates for a 1920 by 1080 surface before the tap.
  void open_inbox() {
    visit(phone, Room::room4);
    phone.tap(MainMenuLayout::on_gui(MainMenuLayout::left_column(1), {1920, 1080}));
    phone.step(2);
    phone.settle();
  }
};

TEST_F(InboxTest, MessagesArriveAndAreReadWhenTheInboxOpens) {
  visit(phone, Room::room4);
  Database db = network.db();
  // No recipient means that the message goes to every player. The second message, further down, is
  // addressed by account code, so the count of 2 needs both ways to work.
  post_message(db, "خوش آمدید", "سلام#خلبان", std::nullopt, 1'799'236'800);
  SqlRows account = db.query("SELECT code FROM accounts ORDER BY id");
  ASSERT_TRUE(account.next());
  post_message(db, "جایزه", "برای شما", account.text(0), 1);
  // The messages were posted after the menu had already asked. The fresh start shows that the
  // count comes from the server and not from what the device remembers.
  phone.restart();
  visit(phone, Room::room4);
  EXPECT_EQ(phone.state<Inbox>().unread_count, 2);

  open_inbox();
  ASSERT_EQ(phone.game().world.room(), Room::masage_room);
  const Inbox& inbox = phone.state<Inbox>();
  ASSERT_EQ(inbox.messages.size(), 2);
  // Opening the inbox is enough: the count falls to zero and the messages are marked read without
  // a tap on any of them.
  EXPECT_EQ(inbox.unread_count, 0);
  EXPECT_TRUE(inbox.messages[0].is_read);
  // The message posted first stands second, so the latest post is on top. The `#` is still in the
  // logical text at this point.
  EXPECT_EQ(inbox.messages[1].body.logical(), "سلام#خلبان");

  EXPECT_TRUE(messages().connected());
  phone.game().device.set_online(false);
  EXPECT_FALSE(messages().connected());
  phone.game().device.set_online(true);
  // A negative count also means not connected, even with the device online. Both conditions have
  // to hold, so each is broken alone.
  phone.state<Inbox>().unread_count = -1;
  EXPECT_FALSE(messages().connected());
  phone.state<Inbox>().unread_count = 0;

  // A list shorter than the panel does not move.
  phone.game().input.turn_wheel(-3);
  phone.step(30);
  EXPECT_EQ(messages().scroll_offset(), 0);
}

TEST_F(InboxTest, AnswersThatAreNotTheInboxsChangeNothing) {
  // In turn: no JSON, a refusing status, a count given as text, and an array instead of an object.
  // The count is taken only as a number beside status 1.
  const char* answers[]{"<html>", R"({"status":0,"unread_count":4})", R"({"status":1,"unread_count":"4"})",
                        "[1]"};
  for (const char* answer : answers) {
    answer_with("get_unread_count", answer);
    visit(phone, Room::room4);
    EXPECT_EQ(phone.state<Inbox>().unread_count, 0) << answer;
  }
  // The bare 7 is no message and is skipped. The object is kept, with an empty title, as 3 is no
  // text; hence a size of 1.
  answer_with("get_messages", R"({"status":1,"messages":[7,{"id":"x","title":3,"is_read":"1"}]})");
  open_inbox();
  ASSERT_EQ(phone.state<Inbox>().messages.size(), 1);
  EXPECT_TRUE(phone.state<Inbox>().messages[0].title.empty());
  EXPECT_EQ(phone.coins(), 3000);
}

TEST_F(InboxTest, TheMakersPagesOpenOnlyForATapThatBeginsAndEndsOnTheirButton) {
  open_inbox();
  MakerLinks& links = phone.state<MakerLinks>();
  links.channel = "https://example.org/channel";
  links.photo_page = "";  // not set up: nothing opens
  // A reference to the device's own list, so later openings show up in it. Only growth beyond
  // `before` counts.
  const std::vector<std::string>& opened = phone.game().device.opened_addresses();
  const std::size_t before = opened.size();
  const Vec2 channel = messages().layout().social[0].centre(),
             photos = messages().layout().social[1].centre();

  phone.tap(channel);
  ASSERT_EQ(opened.size(), before + 1);
  EXPECT_EQ(opened.back(), "https://example.org/channel");
  Input& input = phone.game().input;
  // Only the channel has an address, so it is tried once as the start and once as the end of the
  // slide. A button that went by the press alone, or by the release alone, would open the page in
  // one of the two.
  for (const auto& [from, to] : {std::pair{channel, photos}, {photos, channel}}) {
    input.touch_down(0, from);
    phone.step();
    input.touch_move(0, to);
    phone.step();
    input.touch_up(0, to);
    phone.step();
  }
  phone.tap(photos);
  EXPECT_EQ(opened.size(), before + 1);
  // An address that still holds the build's placeholder is not set up either.
  links.photo_page = "https://instagram.com/YOUR_PAGE";
  phone.tap(photos);
  EXPECT_EQ(opened.size(), before + 1);
}

TEST(InboxBadge, IsASmallDiscAtTheButtonsUpperRight) {
  // The disc sits 20 to the right and 20 up from the given point; y grows downward, so 500 becomes
  // 480.
  const Circle badge = unread_badge({300, 500});
  EXPECT_EQ(badge.centre, Vec2(320, 480));
  EXPECT_EQ(badge.radius, 12);
}

// A card is 132 and its body high, but never less than 150; a message without a body takes just that.
TEST_F(InboxTest, ACardWithoutABodyIsOneHundredAndFiftyHigh) {
  open_inbox();
  // Replaces the messages in the state directly, then steps once so the screen measures the new
  // list.
  phone.state<Inbox>().messages = {{.id = 7, .title = "پیام"}};
  phone.step();
  // Without a body the sum would be 132, so the minimum of 150 decides. The 22 and 18 are what the
  // list adds around its cards, 190 in all.
  EXPECT_EQ(messages().content(), 22 + 150 + 18);
}

TEST_F(InboxTest, ALongListIsThrownOnByTenTimesTheDragAndStaysInItsRange) {
  visit(phone, Room::room4);
  Database db = network.db();
  for (int n = 0; n < 12; ++n) post_message(db, "پیام", "متن کوتاه", std::nullopt, 1);
  open_inbox();
  // The furthest the list may scroll. Offsets are negative, so more content puts this limit lower;
  // the assertion below makes sure there is room for the throw to be seen.
  const double lowest = 870 - messages().content();
  ASSERT_LT(lowest, -1000);
  const Vec2 start = messages().layout().list_panel.centre();
  auto& input = phone.game().input;
  input.touch_down(0, start);
  phone.step(1);
  input.touch_move(0, start - Vec2{0, 100});
  phone.step(3);
  input.touch_up(0, start - Vec2{0, 100});
  phone.step(200);
  // The drag of 100 counts once and the throw adds ten times as much, so -100 - 1000 = -1100. If
  // the list ends sooner, its limit is expected instead.
  EXPECT_NEAR(messages().scroll_offset(), std::max(lowest, -1100.0), 15);
  input.touch_down(0, start);
  phone.step(1);
  // This finger is never lifted, so the limit must hold during the drag as well, not only while
  // the list coasts.
  input.touch_move(0, start - Vec2{0, 3000});
  phone.step(60);
  EXPECT_NEAR(messages().scroll_offset(), lowest, 1);
}

TEST_F(InboxTest, AGiftCodePaysOnceAndIsRefusedTheSecondTime) {
  visit(phone, Room::room4);
  Database db = network.db();
  // Stored without a blank, while the player types one further down. The code is found only
  // because blanks are taken out before it is sent.
  create_gift_code(db, {.code = "NOWRUZ", .coins = 2500});
  open_inbox();

  // Through the dialog, typed with spaces.
  phone.tap(messages().layout().gift_button.centre());
  phone.step(2);
  ASSERT_TRUE(phone.game().dialogs.is_open());
  phone.game().input.type("NOW RUZ");
  phone.step(1);
  phone.press(Key::enter);
  phone.step(1);
  // Read before `settle`, while the answer is still under way; afterwards this state is gone.
  EXPECT_EQ(messages().gift(), GiftStatus::checking);
  phone.settle();
  EXPECT_EQ(messages().gift(), GiftStatus::redeemed);
  // 3000 at the start and 2500 from the code.
  EXPECT_EQ(phone.coins(), 5500);
  EXPECT_GT(messages().gift_frames_left(), 290);
  // Drawn from the left: the sign, the coins, three spaces, then the message.
  EXPECT_EQ(messages().gift_shown().visual(),
            "+2500   " + Label{"تبریک! سکه‌های هدیه اضافه شد"}.visual());

  // Goes past the dialog straight to the submission, since only the server's refusal matters here.
  messages().gift_submit("NOWRUZ");
  phone.settle();
  EXPECT_EQ(messages().gift(), GiftStatus::failed);
  EXPECT_EQ(messages().gift_line().logical(), "این کد قبلاً استفاده شده یا اشتباه است");
  EXPECT_EQ(phone.coins(), 5500);
  // Brings the device's ledger and the server together. Equal totals show that the gift was
  // counted once on both sides, not once by each.
  phone.sync();
  EXPECT_EQ(server_coins(), 5500);
}

TEST_F(InboxTest, BadGiftAnswersChangeNoCoins) {
  open_inbox();
  // A known refusal gets the line about a used or wrong code; an unknown reason, or an answer
  // without a status, gets the line about the connection. A success whose coin figures cannot be
  // used still shows the success line but pays nothing.
  const std::pair<const char*, const char*> answers[]{
      {"<html>", "خطا در ارتباط با سرور"},
      {R"({"status":"error","message":"not_started"})", "این کد قبلاً استفاده شده یا اشتباه است"},
      {R"({"status":"error","message":"who knows"})", "خطا در ارتباط با سرور"},
      {R"({"status":"success","coins":"lots","coins_added":5})",
       "تبریک! سکه‌های هدیه اضافه شد"},
      {R"({"status":"success","coins":1e40})", "تبریک! سکه‌های هدیه اضافه شد"},
      {R"({"message":"already_used"})", "خطا در ارتباط با سرور"}};
  for (const auto& [answer, line] : answers) {
    answer_with("gift_redeem", answer);
    messages().gift_submit("CODE");
    phone.settle();
    EXPECT_EQ(messages().gift_line().logical(), line) << answer;
    EXPECT_EQ(phone.coins(), 3000) << answer;
  }
  // A code of blanks only is empty once they are removed, so no request begins.
  messages().gift_submit("   ");
  EXPECT_NE(messages().gift(), GiftStatus::checking);
  phone.game().device.set_online(false);
  messages().gift_submit("CODE");
  // Offline the line appears at once, without a request to wait for; no frame has passed, so the
  // full 240 are left.
  EXPECT_EQ(messages().gift_line().logical(), "اتصال اینترنت برقرار نیست");
  EXPECT_EQ(messages().gift_frames_left(), 240);
}

class WheelTest : public BoardsTest {
 protected:
  // Returns a pointer because the button may be absent: offline the menu has none. `wheel()`
  // dereferences instead and needs the wheel's room to be open.
  DailyGiftButton* gift_button() { return phone.game().world.first<DailyGiftButton>(Kind::shans_obj); }
  WheelButton& wheel() { return *phone.game().world.first<WheelButton>(Kind::but_charkh); }
  // A spin ends in one of two ways: `paid` after a prize, or `idle` after the blank sector, when
  // the wheel can be spun again. The limit of 600 frames keeps a stuck wheel from hanging the
  // test.
  void spin() {
    phone.tap(MainMenuLayout::on_gui(wheel().position, phone.game().screen.gui_size()));
    phone.step_until(
        [this] {
          return wheel().phase() == WheelButton::Phase::paid || wheel().phase() == WheelButton::Phase::idle;
        },
        600);
  }
};

TEST_F(WheelTest, TheDailyGiftOpensTheWheelWhoseSpinIsPaidThroughTheLedger) {
  visit(phone, Room::room4);
  phone.step(30);
  phone.settle();
  ASSERT_TRUE(gift_button()->offered());
  const Instance* marker = phone.game().world.first(Kind::object602);
  ASSERT_TRUE(marker);
  EXPECT_TRUE(marker->visible);
  EXPECT_LT(length(marker->position - gift_button()->position), 100);  // beside the button
  phone.tap(MainMenuLayout::on_gui(MainMenuLayout::left_column(2), {1920, 1080}));
  phone.step(4);
  ASSERT_EQ(phone.game().world.room(), Room::room59);
  phone.settle();

  int paid = 0;
  // The result is random, so the test spins again after a blank, up to 8 times. Only the blank
  // sector at 240 may lead back to `idle`.
  for (int spins = 0; spins < 8 && wheel().phase() != WheelButton::Phase::paid; ++spins) {
    spin();
    if (wheel().phase() == WheelButton::Phase::idle) {
      EXPECT_EQ(wheel().stop_angle(), 240);
    }
  }
  ASSERT_EQ(wheel().phase(), WheelButton::Phase::paid);
  paid = wheel().last_prize();
  // The sector under the stop angle must carry the very sum that was paid, so the disk cannot show
  // one prize and the ledger book another.
  EXPECT_EQ(wheel_sector_at(wheel().stop_angle()).coins, paid);
  EXPECT_EQ(phone.coins(), 3000 + paid);
  phone.sync();
  EXPECT_EQ(server_coins(), 3000 + paid);

  // Tomorrow, not before.
  visit(phone, Room::room4);
  phone.step(30);
  phone.settle();
  EXPECT_FALSE(gift_button()->offered());
}

TEST_F(WheelTest, TheDailyGiftStaysHiddenUnlessTheServerOffersIt) {
  // Even `1` with a blank after it is no offer: the text has to match exactly, and reading it as a
  // number would be too lenient.
  for (const char* answer : {"3", "", "<html>", "1 "}) {
    answer_with("getDailyGift", answer);
    visit(phone, Room::room4);
    phone.step(30);
    phone.settle();
    EXPECT_FALSE(gift_button()->offered()) << answer;
    const Instance* marker = phone.game().world.first(Kind::object602);
    EXPECT_FALSE(marker->visible) << answer;
    // The marker is not only invisible but also parked above the screen.
    EXPECT_EQ(marker->position.y, -200) << answer;
    // Taps where the button would stand. A hidden button must not react, so the room stays the
    // same.
    phone.tap(MainMenuLayout::on_gui(MainMenuLayout::left_column(2), {1920, 1080}));
    phone.step(4);
    EXPECT_EQ(phone.game().world.room(), Room::room4) << answer;
  }
  network.fate = {};
  phone.game().device.set_online(false);
  visit(phone, Room::room4);
  phone.step(30);
  phone.settle();
  EXPECT_EQ(gift_button(), nullptr);
}

// The gift is used, and the wheel opens, in the second frame after the release; the server's text decides
// whether there is a gift, whatever the status of its answer.
TEST_F(WheelTest, TheDailyGiftLeavesTwoFramesAfterTheTap) {
  meddle("getDailyGift", {.status = 503});
  visit(phone, Room::room4);
  phone.step(30);
  phone.settle();
  ASSERT_TRUE(gift_button()->offered());
  // The menu has already asked once to learn of the gift, so only requests beyond this number
  // belong to the tap.
  const std::size_t asked = network.sent["getDailyGift"].size();
  phone.tap(MainMenuLayout::on_gui(MainMenuLayout::left_column(2), {1920, 1080}));
  std::vector<std::pair<std::size_t, Room>> frames;
  for (int frame = 1; frame <= 3; ++frame) {
    // Noted before each step, so the first entry is the state right after the tap and the third
    // the state two steps later. Request and room change must appear together in that third entry.
    frames.emplace_back(network.sent["getDailyGift"].size() - asked, phone.game().world.room());
    phone.step();
  }
  const std::vector<std::pair<std::size_t, Room>> expected{
      {0, Room::room4}, {0, Room::room4}, {1, Room::room59}};
  EXPECT_EQ(frames, expected);
}

using WheelFrames = GameTest;

// The free spin's last frame turns nothing. The slow-down steps come one frame later and then after 2, 3, 4,
// 4
// ... frames, 4 at most for the rest of the visit. The prize is known 5 frames after the stop and paid 5
// frames after that.
TEST_F(WheelFrames, ASpinSlowsDownAndPaysOnItsFrames) {
  driver.open(Room::room59);
  step(2);
  const WheelButton& wheel = *world.first<WheelButton>(Kind::but_charkh);
  const WheelDisk& disk = *world.first<WheelDisk>(Kind::charkh_gardon);
  using enum WheelButton::Phase;
  // Declared outside the loop over the spins because it is never reset: the second spin begins its
  // slow-down with the interval the first one reached.
  int interval = 1;  // between two steps of the slow-down, for the whole visit
  for (int spin = 1; spin <= 10 && wheel.phase() != paid; ++spin) {
    SCOPED_TRACE(spin);
    driver.tap(MainMenuLayout::on_gui(wheel.position, game.screen.gui_size()));
    std::vector<std::pair<WheelButton::Phase, int>> frames;
    // The first ten frames are recorded whatever the phase, since the wheel may still be `idle`
    // just after the tap. After that the recording stops with the frame that brings `idle` or
    // `paid`.
    while (frames.size() < 600 && (frames.size() < 10 || (wheel.phase() != idle && wheel.phase() != paid))) {
      step();
      frames.emplace_back(wheel.phase(), disk.angle());
    }
    const auto slowing_from = std::ranges::find(frames, slowing, &std::pair<WheelButton::Phase, int>::first);
    ASSERT_NE(slowing_from, frames.end());
    const std::size_t end_of_free_spin = static_cast<std::size_t>(slowing_from - frames.begin());
    EXPECT_EQ(frames[end_of_free_spin].second, frames[end_of_free_spin - 1].second);

    // Each step either turns the disk or finds it at its stop angle.
    std::size_t step_at = end_of_free_spin + 1;
    // The interval is raised inside the loop before it is added. Counted from the end of the free
    // spin, the first spin's steps fall on frames 1, 3, 6, 10, 14 and so on; once the interval is
    // 4 they fall on 1, 5, 9.
    for (;; step_at += interval) {
      ASSERT_LT(step_at, frames.size());
      interval = std::min(interval + 1, 4);
      if (frames[step_at].first == stopped) break;
      ASSERT_NE(frames[step_at].second, frames[step_at - 1].second) << step_at - end_of_free_spin;
      // Between two steps the disk has to rest, so a wheel that turned a little in each frame
      // would fail here.
      for (std::size_t frame = step_at + 1; frame < step_at + interval && frame < frames.size(); ++frame) {
        ASSERT_EQ(frames[frame].second, frames[step_at].second) << frame - end_of_free_spin;
      }
    }
    ASSERT_LT(step_at + 5, frames.size());
    EXPECT_EQ(frames[step_at].second, wheel.stop_angle());
    EXPECT_EQ(frames[step_at + 4].first, stopped);
    // On the blank sector the wheel is free again five frames after the stop. A prize keeps it in
    // `stopped` for five frames more, until it is paid.
    if (!wheel_sector_at(wheel.stop_angle()).coins) {
      EXPECT_EQ(frames[step_at + 5].first, idle);
      continue;
    }
    ASSERT_LT(step_at + 10, frames.size());
    EXPECT_EQ(frames[step_at + 9].first, stopped);
    EXPECT_EQ(frames[step_at + 10].first, paid);
  }
  // Fails if all ten spins ended on the blank sector, as then no payment was checked.
  EXPECT_EQ(wheel.phase(), paid);
}

TEST(WheelPrizes, TheDrawListWeighsEachSectorAsItsPrizeDeserves) {
  for (const WheelSector& sector : wheel_sectors) {
    const auto weight = std::ranges::count(wheel_draw_list, sector.angle);
    // Prizes of 1000 coins or more stand once in the list, smaller ones and the blank three times.
    // The blank has no coins value, so that is tested before it is read.
    const bool big = sector.coins && *sector.coins >= 1000;
    EXPECT_EQ(weight, big ? 1 : 3) << sector.angle;
  }
}

class OlderBoardTest : public BoardsTest {
 protected:
  OlderBoard& older() { return *phone.game().world.first<OlderBoard>(Kind::draw_leader_bord_useer); }
  const OlderBoardOwn& own() { return phone.state<OlderBoardOwn>(); }
  // Tabs are placed in room coordinates while taps are given in gui coordinates, hence the
  // conversion.
  Vec2 tab(Kind kind) {
    World& world = phone.game().world;
    return world.room_to_gui(world.first(kind)->position);
  }
  // Splits the way into four moves with a frame each, so the board sees a moving finger and not a
  // jump. The release is at the last point and adds nothing.
  void drag_by(double gui_dy) {
    Input& input = phone.game().input;
    const Vec2 from{960, 500};
    input.touch_down(0, from);
    phone.step();
    for (int part = 1; part <= 4; ++part) {
      input.touch_move(0, from + Vec2{0, gui_dy * part / 4});
      phone.step();
    }
    input.touch_up(0, from + Vec2{0, gui_dy});
    phone.step();
  }
};

TEST_F(OlderBoardTest, ListsTheRankingsWithTheBotsAndFillsTheOwnStrip) {
  rename(phone, "Anna", 900);
  rename(tablet, "Bob", 1200);
  network.db().run("INSERT OR REPLACE INTO bases (account, defense_medal, courage_medal) VALUES (1, 40, 99)");
  // The board takes the player's name from the profile on the device, not from the account row, so
  // renaming the account alone is not enough.
  phone.state<Profile>().profile_name = "Anna";
  visit(phone, Room::older_board_room);
  ASSERT_TRUE(older().rows());
  // The two accounts, the 13 bots and the player's own element, which counts among the rows.
  EXPECT_EQ(older().rows()->size(), 2 + 13 + 1);
  EXPECT_EQ(older().rows()->front().raw_name, "Reaper");
  EXPECT_FALSE(phone.game().world.exists(Kind::loading_drw));
  EXPECT_EQ(own().score, 900);
  // Bob and twelve of the bots are ahead of her 900; only one bot is behind.
  EXPECT_EQ(own().rank, 14);

  // The courage tab asks anew; a Score answer still on its way is not heard.
  meddle("Ranking", {.answer_delay = 30});
  phone.tap(tab(Kind::ui_asset_leder_score));
  // Lifts the delay before the second tap, so the courage answer overtakes the Score one. The 40
  // frames then let the late answer arrive, and it must not replace the rows.
  network.fate = {};
  phone.tap(tab(Kind::ui_asset_leder_shoj));
  phone.step(40);
  phone.settle();
  EXPECT_EQ(older().rows()->front().raw_name, "Anna");  // 99 courage medals
  EXPECT_EQ(older_medal_tier(older().rows()->front().courage), 3);
}

TEST_F(OlderBoardTest, WithoutANameTheMedalTabsOnlySelectAndOfflineNothingIsAsked) {
  rename(phone, "Anna", 900);
  phone.state<Profile>().profile_name = "";
  visit(phone, Room::older_board_room);
  // Taken after the visit, which has asked for the Score rows itself.
  const std::size_t asked = network.sent["Ranking"].size();
  phone.tap(tab(Kind::ui_asset_leder_def));
  phone.settle();
  EXPECT_EQ(network.sent["Ranking"].size(), asked);
  EXPECT_EQ(older().rows()->front().raw_name, "Reaper");  // the Score rows stay

  phone.game().device.set_online(false);
  visit(phone, Room::older_board_room);
  phone.step(30);
  EXPECT_EQ(network.sent["Ranking"].size(), asked);
  EXPECT_FALSE(older().rows());
  // The loading sign stays as long as there are no rows, so offline it remains for good.
  EXPECT_TRUE(phone.game().world.exists(Kind::loading_drw));
  EXPECT_EQ(own().score, 0);
}

TEST_F(OlderBoardTest, BadAnswersLeaveNoRowsAndTheRowsMoveAgainstTheFinger) {
  for (const char* answer : {"IOException", "<html>502</html>", R"({"status":"error"})", "[]"}) {
    answer_with("Ranking", answer);
    visit(phone, Room::older_board_room);
    EXPECT_FALSE(older().rows()) << answer;
    EXPECT_TRUE(phone.game().world.exists(Kind::loading_drw)) << answer;
  }
  // Only the own element: the strip fills, and no row is listed.
  answer_with("Ranking", R"([{"Name":"Anna","Score":"x","Rank":4,"AvatarID":1e9,"Minutes":-3}])");
  visit(phone, Room::older_board_room);
  EXPECT_EQ(older().rows()->size(), 1);
  EXPECT_EQ(own().rank, 4);
  EXPECT_EQ(own().score, 0);
  EXPECT_FALSE(phone.game().world.exists(Kind::loading_drw));

  drag_by(-300);  // upward: the rows go down, but never below their start
  EXPECT_EQ(older().offset(), 0);
  drag_by(160);
  // Room units for one gui unit. The drag is given in gui units and the offset is in room units,
  // so the limit for a drag of 160 has to be converted.
  const double room_per_gui = phone.game().world.view.height() / phone.game().screen.gui_size().y;
  EXPECT_LT(older().offset(), 0);
  EXPECT_GE(older().offset(), -160 * room_per_gui - 1e-6);
  // Far more than the whole list, to show that the offset stops exactly at its lowest value.
  for (int i = 0; i < 60; ++i) drag_by(1000);
  EXPECT_EQ(older().offset(), OlderBoard::lowest_offset);
  // The row after the hundredth stands 200 below it.
  EXPECT_EQ(older().row_top(100) - older().row_top(99), OlderBoard::gap_after_hundred);
  EXPECT_EQ(older().row_top(101) - older().row_top(100), OlderBoard::row_step);
}

TEST_F(OlderBoardTest, ANamelessPlayerGivesAFirstNameForFreeAndThePromptGoes) {
  // Gives Bob his account so that the name is taken when the phone tries it.
  rename(tablet, "Bob", 0);
  visit(phone, Room::room4);
  phone.state<Profile>().profile_name = "";
  visit(phone, Room::older_board_room);
  World& world = phone.game().world;
  // A failed assertion in here leaves only the lambda, not the test. The prompt is looked up anew
  // for each try.
  const auto give = [&](const char* typed) {
    phone.tap(world.room_to_gui(world.first(Kind::object908)->position));
    phone.step(2);
    ASSERT_TRUE(phone.game().dialogs.is_open());
    phone.game().input.type(typed);
    phone.press(Key::enter);
    phone.settle();
    phone.step(2);
  };
  // Not English, too short, markup, another's name: no name, and the prompt stays to be tried again.
  for (const char* refused : {"عقاب", "x", "<b>Al</b>", "Bob"}) {
    ASSERT_TRUE(world.exists(Kind::object908)) << refused;
    give(refused);
    EXPECT_EQ(phone.state<Profile>().profile_name, "") << refused;
    EXPECT_NE(phone.game().dialogs.shown_text(), "") << refused;  // the reason
    // The refusal is itself a dialog and has to be closed, or the next tap on the prompt would not
    // reach it.
    phone.press(Key::enter);
    phone.step(2);
    ASSERT_FALSE(phone.game().dialogs.is_open()) << refused;
  }
  // Blanks around the name are cut off, so the stored name is the bare `Pilot_1`.
  give("  Pilot_1 ");
  EXPECT_EQ(phone.state<Profile>().profile_name, "Pilot_1");
  EXPECT_EQ(network.db().number("SELECT count(*) FROM accounts WHERE name = 'Pilot_1'"), 1);
  EXPECT_EQ(phone.coins(), 3000);
  phone.step();
  EXPECT_FALSE(world.exists(Kind::object908));

  visit(phone, Room::older_board_room);  // a player with a name never sees it
  EXPECT_FALSE(world.exists(Kind::object908));
}

TEST(OlderBoardRules, AMedalsPictureChangesAbove25And50And80) {
  // Each limit is tried on both sides: 25 still belongs to the lower picture and 26 to the next.
  const std::pair<int, int> tiers[]{{0, 0}, {25, 0}, {26, 1}, {50, 1}, {51, 2}, {80, 2}, {81, 3}, {9999, 3}};
  for (const auto& [medals, tier] : tiers) EXPECT_EQ(older_medal_tier(medals), tier) << medals;
}

TEST_F(OlderBoardTest, TheQueryIsEncodedInItsOrder) {
  // The type holds `&` and `=` on purpose. They must come out as %26 and %3D, or the text would
  // add a parameter of its own to the query.
  const std::string address = older_board_address(phone.game(), "Score&type=CourageMedal");
  EXPECT_NE(address.find("/game/Ranking.php?type=Score%26type%3DCourageMedal&device_id="), std::string::npos)
      << address;
  const std::size_t stamp = address.find("&TimeStamp="), token = address.find("&Token=");
  EXPECT_NE(stamp, std::string::npos);
  EXPECT_GT(token, stamp);
  Game& game = phone.game();
  // Computed from the same key, device id and clock as the address. No frame may be stepped in
  // between, as a moved clock could give another token.
  const std::string expected =
      older_token(older_keys(game.state<ServerAccess>().signing_key), game.device.id(), game.clock.utc());
  EXPECT_EQ(expected.size(), older_token_length);
  // Compares everything up to the end of the address, so the token has to be the last parameter.
  EXPECT_EQ(address.substr(token), "&Token=" + expected);
}

}  // namespace
}  // namespace parvaz
