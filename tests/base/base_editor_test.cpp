/*
 * Drives the base editor on a simulated phone against a server with a real database, and compares
 * coins, piece counts and the stored layout on both sides. A typical test opens the editor, waits
 * until the stored base is rebuilt, places or bins pieces by touch, taps save and then looks at
 * the phone's balance and the server's. The helpers build on one another: load_editor needs
 * open_editor, and tap_save needs the button that comes with the editor. Most money sums start
 * from 3000 coins. The item bar's geometry and the hub's card texts are tested without a phone.
 */
#include <gtest/gtest.h>

#include <set>

#include <fmt/core.h>

#include "base/base_loader.hpp"
#include "base/base_piece.hpp"
#include "base/editor_state.hpp"
#include "base/editor_tools.hpp"
#include "base/item_bar_layout.hpp"
#include "base/operations_hub.hpp"
#include "base/save_button.hpp"
#include "battle/battle_state.hpp"
#include "core/base_layout.hpp"
#include "core/base_rules.hpp"
#include "core/menu_state.hpp"
#include "core/rooms.hpp"
#include "core/ui/back_button.hpp"
#include "core/wallet.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/dialogs.hpp"
#include "engine/platform/screen.hpp"
#include "engine/world/world.hpp"
#include "online/api_client.hpp"
#include "online/coin_ledger.hpp"
#include "server/database.hpp"
#include "tests/online/online_test.hpp"

namespace parvaz {
namespace {

// Counted both as credit and as spending when the editor opens, so it cancels out: 3000 + 1260 -
// 1260 leaves 3000 to spend.
constexpr int starter_worth = 1260;  // what the server gives a new player
// Just above the limit for saving, which asks for more than four, so taking one away is enough to
// block a save.
constexpr int starter_main_items = 5;

class BaseEditorTest : public OnlineTest {
 protected:
  // gtest builds a new fixture for each test, so this runs before every one of them.
  BaseEditorTest() { phone.sync(); }

  Game& game() { return phone.game(); }
  World& world() { return phone.game().world; }
  BaseEditor& editor() { return phone.state<BaseEditor>(); }
  int no_anim() { return battle_state(game()).no_anim; }

  // As the hub's develop card does; true once the editor's room stands.
  bool open_editor() {
    world().spawn(Kind::draw_ui_edet);
    // Opening takes several frames, so the wait is bounded at 200 steps; a false result lets the
    // caller's ASSERT stop the test there.
    return phone.step_until([&] { return world().exists(Kind::ui_draq_obj_plan); }, 200);
  }
  // The room standing and the base being rebuilt are separate moments, because the base comes by a
  // request. Tests that act between the two call open_editor alone. If the room did not open, the
  // && skips the second wait.
  bool load_editor() {
    return open_editor() && phone.step_until([&] { return editor().loaded; }, 200);
  }

  // Moves one finger from press to release in six steps. The halfway point gives the game a drag
  // in progress instead of one jump, and the steps after each event let it be handled before the
  // next. Both points are gui coordinates, so a place in the room has to go through room_to_gui
  // first.
  void drag(Vec2 from, Vec2 to) {
    game().input.touch_down(0, from);
    phone.step();
    game().input.touch_move(0, (from + to) / 2);
    phone.step(2);
    game().input.touch_move(0, to);
    phone.step(2);
    game().input.touch_up(0, to);
    phone.step();
  }
  // Right for a 1920 by 1080 gui only, counted from the right: slot 2 is at 1760 - 320 = 1440. A
  // gui of another width shifts the bar, as the table in the layout test shows.
  static Vec2 card(int slot) { return {1760.0 - 160 * slot, 962}; }
  // The y of 823 is the middle between the tab's edges, 794 and 852.
  static Vec2 tab(int index) { return {1615.0 - 262 * index, 823}; }
  // The result of the wait is dropped, so a test that depends on having left must check something
  // afterwards.
  void leave_by_back() {
    phone.tap(back_button_box.centre());
    phone.step_until([&] { return world().room() == Room::room_network_online; }, 60);
  }
  // The button must exist, since the pointer is used directly; call this only while the editor is
  // open.
  void tap_save() {
    const auto* button = world().first<SaveButton>(Kind::ui_draq_obj_save);
    phone.tap(button->button().centre());
  }
  // Zero means that the editor refused the save itself, before any request went out.
  std::size_t saves_sent() { return network.sent["base_save"].size(); }
  // Reads the server's table, not the phone's copy. The result is empty when there is no row, and
  // only the first row is read, so this relies on a single base being stored.
  std::string stored_layout() {
    Database db = network.db();
    SqlRows row = db.query("SELECT city_info FROM bases");
    return row.next() ? row.text(0) : std::string{};
  }
};

// The wide cases keep full sizes and centre the bar; the narrow ones divide what is left. At 1440
// the six tabs share 1440 - 140 - 60 = 1240, after two margins of 70 and five gaps of 12, and the
// eleven cards share 1440 - 120 - 100 = 1220. Heights and y values do not change with the width.
TEST(ItemBar, LaysOutSixTabsAndElevenCardsFromTheRight) {
  // The last four numbers are centres of the outermost tabs and cards. Index 0 is on the right,
  // hence its larger x.
  struct Case {
    Vec2 gui;
    double tw, cw, ch, tab0, tab5, slot0, slot10;
  };
  for (const Case& one : {
           Case{{1920, 1080}, 250, 150, 196, 1615, 305, 1760, 160},
           {{2400, 1080}, 250, 150, 196, 1855, 545, 2000, 400},
           {{1440, 1080}, 1240.0 / 6, 1220.0 / 11, 196, 1266.67, 173.33, 1324.55, 115.45},
           {{1080, 1080}, 880.0 / 6, 860.0 / 11, 196, 936.67, 143.33, 980.91, 99.09},
       }) {
    // Names the gui width in a failure, since the four cases share the same checks.
    SCOPED_TRACE(one.gui.x);
    const ItemBarLayout bar = item_bar_layout(one.gui);
    EXPECT_NEAR(bar.tw, one.tw, 0.01);
    EXPECT_NEAR(bar.cw, one.cw, 0.01);
    EXPECT_NEAR(bar.ch, one.ch, 0.01);
    EXPECT_NEAR(bar.tab_x(0), one.tab0, 0.01);
    EXPECT_NEAR(bar.tab_x(5), one.tab5, 0.01);
    EXPECT_NEAR(bar.slot_x(0), one.slot0, 0.01);
    EXPECT_NEAR(bar.slot_x(10), one.slot10, 0.01);
    EXPECT_DOUBLE_EQ(bar.py1, 780);
    EXPECT_DOUBLE_EQ(bar.tab_y1, 794);
    EXPECT_DOUBLE_EQ(bar.tab_y2, 852);
    EXPECT_DOUBLE_EQ(bar.cy, 962);
  }
}

TEST(ItemBar, TouchAreasTakeTheirEdgesAndABandAboutTheTabs) {
  const ItemBarLayout bar = item_bar_layout({1920, 1080});
  // Half a tab is 125 wide and its edge still counts. Vertically the area reaches 6 above the tab
  // and 4 below it: 788 hits and 787.5 misses, 856 hits and 856.5 misses.
  EXPECT_TRUE(bar.tab_hit({1615 + 125, 794 - 6}, 0));
  EXPECT_FALSE(bar.tab_hit({1615, 794 - 6.5}, 0));
  EXPECT_TRUE(bar.tab_hit({1615, 852 + 4}, 0));
  EXPECT_FALSE(bar.tab_hit({1615, 852 + 4.5}, 0));
  // Centres lie 262 apart and tabs are 250 wide, so 131 is the middle of a gap of 12 and belongs
  // to neither neighbour.
  EXPECT_FALSE(bar.tab_hit({1615 - 131, 823}, 0));  // in the gap between two tabs
  EXPECT_FALSE(bar.tab_hit({1615 - 131, 823}, 1));
  // A corner of the card: 75 and 98 are half of its 150 by 196.
  EXPECT_TRUE(bar.item_hit({1760 + 75, 962 + 98}, {1760, 962}));
  EXPECT_FALSE(bar.item_hit({1760 + 75.5, 962}, {1760, 962}));
}

TEST_F(BaseEditorTest, TheBarFollowsTheWindow) {
  // 1280 by 720 has the same shape as 1920 by 1080, so the bar stands alike in both. The widest
  // window adds 480 units and the centred bar moves by half of them, from 1615 to 1855.
  for (const auto& [window, tab0] : {std::pair{PixelSize{1280, 720}, 1615.0},
                                     {PixelSize{1920, 1080}, 1615.0},
                                     {PixelSize{2400, 1080}, 1855.0}}) {
    phone.resize(window);
    phone.step();
    EXPECT_NEAR(item_bar_layout(game()).tab_x(0), tab0, 0.01) << window.width;
  }
}

TEST_F(BaseEditorTest, ANewPlayerHasAStarterBaseWhichTheEditorCredits) {
  ASSERT_TRUE(load_editor());
  EXPECT_EQ(editor().save_item, starter_worth);
  EXPECT_EQ(phone.state<CoinLedger>().coin_edit_bonus, starter_worth);
  // The balance includes the credit here, 4260 in all; taking off the 1260 already placed gives
  // the 3000 that can be spent.
  EXPECT_EQ(phone.coins(), 3000 + starter_worth);
  EXPECT_EQ(editor_coins_left(game()), 3000);
  EXPECT_EQ(no_anim(), 0);  // each counts itself three frames after it is made
  phone.step(3);
  EXPECT_EQ(no_anim(), starter_main_items);
}

// No card reads the balance back from its file, which may be behind the ledger.
TEST_F(BaseEditorTest, OpeningTheEditorKeepsTheLedgersBalance) {
  // Changed in memory, so a card that reloaded the wallet from its file would lose this amount and
  // miss 4321 + 1260 = 5581.
  phone.state<Wallet>().coin1 = 4321;
  ASSERT_TRUE(load_editor());
  EXPECT_EQ(phone.coins(), 4321 + starter_worth);
  ASSERT_TRUE(world().exists(Kind::item2_moj));
}

TEST_F(BaseEditorTest, LeavingEndsTheCountAndTheFreeze) {
  ASSERT_TRUE(load_editor());
  // Lets the five pieces count themselves first; otherwise the zero after leaving would prove
  // nothing.
  phone.step(5);
  leave_by_back();
  EXPECT_EQ(no_anim(), 0);
  EXPECT_FALSE(inactive(game()));
  // The credit of 1260 goes away again with the editor.
  EXPECT_EQ(phone.coins(), 3000);
}

TEST_F(BaseEditorTest, LeavingBeforeTheBaseHasComeEndsTheLoader) {
  // The answer stays out for good, so the editor's room stands while loaded is still false.
  meddle("base_get", {.answer_delay = RequestFate::never});
  ASSERT_TRUE(open_editor());
  EXPECT_TRUE(inactive(game()));
  // Nothing is saved while the base has not come, whatever was placed meanwhile.
  drag(card(0), {900, 600});
  tap_save();
  phone.step(5);
  EXPECT_EQ(saves_sent(), 0u);
  leave_by_back();
  EXPECT_FALSE(world().exists(Kind::draw_ui_edet));
  EXPECT_FALSE(inactive(game()));
  // A long wait after leaving: a loader that had survived would have time to change the room or
  // raise a dialog.
  phone.step(900);
  EXPECT_EQ(world().room(), Room::room_network_online);
  EXPECT_FALSE(game().dialogs.is_open());
}

TEST_F(BaseEditorTest, OnlyTheRebuiltPiecesAreCredited) {
  // Forty frames leave time for the drag, which takes six, before the base arrives.
  meddle("base_get", {.answer_delay = 40});
  ASSERT_TRUE(open_editor());
  drag(card(0), {900, 600});  // a gas tank, taken while the base is on its way
  ASSERT_TRUE(phone.step_until([&] { return editor().loaded; }, 200));
  EXPECT_EQ(phone.state<CoinLedger>().coin_edit_bonus, starter_worth);
  // The tank adds its price of 500 to what is placed but not to the credit: 3000 + 1260 - 1760
  // leaves 2500.
  EXPECT_EQ(editor().save_item, starter_worth + 500);
  EXPECT_EQ(editor_coins_left(game()), 2500);
}

// The server charges what the base gained with its layout, and the game takes the server's balance.
TEST_F(BaseEditorTest, ASaveChargesWhatTheBaseGainedOnce) {
  ASSERT_TRUE(load_editor());
  drag(card(0), {900, 600});
  phone.step(60);
  // Set before the tap, because it has to be in force when the request goes out. Charging for both
  // arrivals would end at 2000 instead of 2500.
  meddle("base_save", {.arrivals = {0, 10}});  // and the network repeats it
  tap_save();
  ASSERT_TRUE(phone.step_until([&] { return world().room() == Room::room4; }, 200));
  EXPECT_EQ(phone.coins(), 2500);
  EXPECT_EQ(phone.state<CoinLedger>().coin_edit_bonus, 0);
  // The server has already taken the price, so a queued event with this reason would charge for
  // the pieces a second time.
  for (const CoinEvent& event : phone.state<CoinLedger>().coin_event_queue)
    EXPECT_NE(event.reason, "base_build");
  const std::string stored = stored_layout();
  // The seven starter pieces and the new tank.
  EXPECT_EQ(read_base_layout(stored).records.size(), 8u);
  phone.settle();
  EXPECT_EQ(server_coins(), 2500);
  EXPECT_EQ(phone.coins(), 2500);
}

// A save whose answer is lost has been paid for all the same: the next visit credits the stored pieces, but
// they were charged, so leaving them or taking them away comes to the honest balance.
TEST_F(BaseEditorTest, ALostSaveAnswerGivesNoFreePieces) {
  ASSERT_TRUE(load_editor());
  drag(card(0), {900, 600});
  phone.step(60);
  meddle("base_save", {.answer_delay = RequestFate::never});
  tap_save();
  // Two frames past the twenty seconds after which the button stops waiting and can be pressed
  // again.
  phone.step(20 * frames_per_second + 2);
  EXPECT_EQ(world().first<SaveButton>(Kind::ui_draq_obj_save)->state(), SaveButton::State::ready);
  phone.press(Key::enter);  // the apology
  ASSERT_FALSE(game().dialogs.is_open());
  leave_by_back();
  EXPECT_EQ(read_base_layout(stored_layout()).records.size(), 8u);  // the server kept the new base
  // Fetches the balance the server reached when it stored the unanswered save, 3000 - 500.
  phone.sync();
  EXPECT_EQ(phone.coins(), 2500);

  // Lifts the loss, so that the second save gets its answer.
  meddle("base_save", {});
  ASSERT_TRUE(load_editor());
  // The stored tank raises credit and spending alike, by 500 each, so it frees no coins.
  EXPECT_EQ(editor_coins_left(game()), 2500);
  phone.step(60);
  Instance* tank = nullptr;  // the one placed before: taken away again, it is refunded
  // The loop also yields kinds derived from M_1, so the exact kind is compared to find the gas
  // tank; the starter base has none.
  for (Instance& piece : world().each(Kind::M_1)) {
    if (piece.kind == Kind::M_1) tank = &piece;
  }
  ASSERT_NE(tank, nullptr);
  // The trash is at {400, 128}. The tank's box is in room coordinates and the finger in gui ones,
  // hence the conversion.
  drag(world().room_to_gui(tank->box().centre()), {400, 128});
  phone.step(30);
  tap_save();
  ASSERT_TRUE(phone.step_until([&] { return world().room() == Room::room4; }, 200));
  phone.settle();
  // Back to the starter's seven pieces, with the 500 returned on the phone and on the server.
  EXPECT_EQ(read_base_layout(stored_layout()).records.size(), 7u);
  EXPECT_EQ(phone.coins(), 3000);
  EXPECT_EQ(server_coins(), 3000);
}

TEST_F(BaseEditorTest, ASaveThatSucceedsAfterTheWaitIsStillSettled) {
  ASSERT_TRUE(load_editor());
  drag(card(0), {900, 600});
  phone.step(60);
  // One second longer than the button waits, so the answer comes when the apology is already up.
  meddle("base_save", {.answer_delay = 21 * frames_per_second});
  tap_save();
  phone.step(20 * frames_per_second + 2);
  EXPECT_EQ(world().first<SaveButton>(Kind::ui_draq_obj_save)->state(), SaveButton::State::ready);
  EXPECT_TRUE(game().dialogs.is_open());
  // The late answer still leads on to room4, although nobody has closed the dialog.
  ASSERT_TRUE(phone.step_until([&] { return world().room() == Room::room4; }, 200));
  EXPECT_EQ(phone.coins(), 2500);
}

TEST_F(BaseEditorTest, SavingNeedsAMainBuildingAndMoreThanFourMainItems) {
  ASSERT_TRUE(load_editor());
  // Waits until the five starter pieces are counted, so that removing one gives exactly four, the
  // highest number still refused.
  phone.step(5);
  // Four main items are too few; the count lags three frames behind a new piece.
  world().first(Kind::M_2)->destroy();
  phone.step();
  tap_save();
  phone.step(5);
  EXPECT_EQ(saves_sent(), 0u);
  EXPECT_EQ(game().dialogs.shown_text(), "تعداد ایتم های  (منابع اصلی) باید بیشتر از 4 باشد");
}

TEST_F(BaseEditorTest, ACountedPieceGoneBeforeItCountedTakesNothingAway) {
  ASSERT_TRUE(load_editor());
  phone.step(5);
  // Destroyed in the frame it was made, before the third frame, when it would count. Giving back a
  // count it had not taken would leave 4, and counting after its end would leave 6.
  world().spawn(Kind::M_1, {3000, 1000})->destroy();
  phone.step(5);
  EXPECT_EQ(no_anim(), starter_main_items);
  // Whatever can be hurt has its health from the start, in the editor too.
  for (const Kind defence : {Kind::B_3, Kind::B_4, Kind::B_9}) {
    EXPECT_EQ(joon_of(*world().spawn(defence, {4000, 1000})), 100);
  }
}

TEST_F(BaseEditorTest, TheLongRangeLauncherStandsStillAtSomePointOfItsRaising) {
  phone.state<Wallet>().coin1 = 100'000;
  ASSERT_TRUE(load_editor());
  // A set keeps distinct frames only, and one frame for all twelve would mean a fixed pose. With
  // just two equally likely frames, chance alone would give that once in 2048 runs.
  std::set<int> frames;
  for (int made = 0; made < 12; ++made) {
    Instance* launcher = world().spawn(Kind::B_3, {4000.0 + 300 * made, 1000});
    ASSERT_GT(launcher->frame_count(), 1);
    EXPECT_EQ(launcher->animation_speed, 0);
    frames.insert(static_cast<int>(launcher->frame));
    EXPECT_LT(launcher->frame, launcher->frame_count());
  }
  EXPECT_GT(frames.size(), 1u);
}

TEST_F(BaseEditorTest, TheEditButtonOpensTheEditorOnce) {
  world().go_to(Room::room_network_online);
  phone.step(2);
  // Cleared first, so that the true found below comes from making the button.
  game().state<MenuState>().cite_creat_cite = false;
  Instance* button = world().spawn(Kind::edit_cite_obj, {960, 150});  // above the hub's cards
  EXPECT_TRUE(game().state<MenuState>().cite_creat_cite);
  phone.step(2);
  phone.tap(world().room_to_gui(button->position));
  EXPECT_EQ(world().count(Kind::draw_ui_edet), 1);
  EXPECT_TRUE(world().exists(Kind::load_plase));
  // A second press on the same spot, with the editor already on its way, adds no second one.
  phone.tap(world().room_to_gui(button->position));
  EXPECT_EQ(world().count(Kind::draw_ui_edet), 1);
  EXPECT_TRUE(phone.step_until([&] { return editor().loaded; }, 300));
}

TEST_F(BaseEditorTest, TheFifthFlagsCardStandsOnlyInTheBasesRooms) {
  ASSERT_TRUE(load_editor());
  EXPECT_TRUE(world().exists(Kind::item_oth5));
  leave_by_back();
  // Outside the base's rooms the spawn itself is refused, so the caller gets null.
  EXPECT_EQ(world().spawn(Kind::item_oth5, {0, 0}), nullptr);
  phone.step();
  EXPECT_FALSE(world().exists(Kind::item_oth5));
}

TEST_F(BaseEditorTest, AHeldChevronScrollsTheViewAndBrightensItselfAlone) {
  ASSERT_TRUE(load_editor());
  const Instance* anchor = world().first(Kind::move_camera);
  ASSERT_NE(anchor, nullptr);
  EXPECT_EQ(anchor->position, (Vec2{0, 1200}));  // half the left edge of the view as the room opened
  const auto* chevrons = world().first<CameraChevrons>(Kind::displaye_left_right_obj);
  const double left_before = world().view.left;
  // Held for 30 steps without moving. The view has to gain over 300, which is more than 10 a step
  // on average.
  game().input.touch_down(0, {1874, 445});
  phone.step(30);
  EXPECT_EQ(chevrons->right_brightness(), 1);
  EXPECT_EQ(chevrons->left_brightness(), 0.4);
  EXPECT_GT(world().view.left, left_before + 300);
  game().input.touch_up(0, {1874, 445});
  phone.step();
  EXPECT_EQ(chevrons->right_brightness(), 0.4);
  // Taken after the release has been handled, so a change from here on would be the second press's
  // doing.
  const double anchored = anchor->position.x;
  game().input.touch_down(0, {960, 300});  // a press anywhere else moves nothing
  phone.step(30);
  game().input.touch_up(0, {960, 300});
  phone.step();
  EXPECT_EQ(anchor->position.x, anchored);
}

TEST_F(BaseEditorTest, ABaseHoldsOneEmblem) {
  ASSERT_TRUE(load_editor());
  phone.tap(tab(5));
  drag(card(0), {900, 600});
  // The first emblem sets this flag; the next one is then answered with a dialog and leaves no
  // piece behind.
  EXPECT_TRUE(editor().nmad_ok);
  drag(card(1), {1100, 600});
  EXPECT_FALSE(world().exists(Kind::N_2));
  EXPECT_EQ(game().dialogs.shown_text(), "فقط مجاز به انتخاب يک نماد هستيد");
}

TEST_F(BaseEditorTest, AnyReleaseInTheTrashDeletesThePieceLastHeld) {
  ASSERT_TRUE(load_editor());
  drag(card(0), {900, 600});
  phone.step(60);
  // One of three is placed, so two remain; the deletion below brings the number back to three.
  EXPECT_EQ(editor().stock[piece_index(*piece_kind(Kind::M_1))], 2);
  phone.tap({400, 128});  // nothing is dragged, yet the gas tank goes
  // Counts kinds derived from M_1 too, so the five starter pieces remain when the tank has gone.
  EXPECT_EQ(world().count(Kind::M_1), starter_main_items);
  EXPECT_EQ(editor().save_item, starter_worth);
  EXPECT_EQ(editor().stock[piece_index(*piece_kind(Kind::M_1))], 3);
}

TEST_F(BaseEditorTest, AHiddenLauncherCarriesItsMissilesAndTakesThemAlong) {
  phone.state<Wallet>().coin1 = 10000;
  ASSERT_TRUE(load_editor());
  phone.tap(tab(4));
  drag(card(2), {1150, 500});
  phone.step(60);
  ASSERT_EQ(world().count(Kind::pantrs_miss_ground), 2);
  // Remembered to show that the missiles vanish with their launcher without hurting the main
  // building.
  const double main_health = joon_of(*world().first(Kind::M_6)).value();
  drag({1150, 735}, {400, 128});
  phone.step(30);
  EXPECT_FALSE(world().exists(Kind::B_9));
  EXPECT_FALSE(world().exists(Kind::pantrs_miss_ground));
  EXPECT_EQ(joon_of(*world().first(Kind::M_6)), main_health);
}

// A resting jammer shows its reach: the halo spreads to two and a half times its size and stays, and goes
// while the jammer is held.
TEST_F(BaseEditorTest, AJammerShowsItsReachWhileItRests) {
  phone.state<Wallet>().coin1 = 10000;
  ASSERT_TRUE(load_editor());
  phone.tap(tab(4));
  drag(card(9), {1150, 500});
  phone.step(60);
  const Instance* jammer = world().first(Kind::B_6);
  const Instance* halo = world().first(Kind::haleh_jangal);
  ASSERT_TRUE(jammer && halo);
  EXPECT_DOUBLE_EQ(halo->scale.x, 2.5);
  EXPECT_EQ(halo->sprite, "defah_haleh_sp"_sprite);
  EXPECT_NEAR(halo->position.x, jammer->position.x, 1);
  const Vec2 grip = world().room_to_gui(jammer->box().centre());
  game().input.touch_down(0, grip);
  // The finger has not moved: holding alone is enough to take the halo away.
  phone.step(2);
  EXPECT_FALSE(world().exists(Kind::haleh_jangal));
  game().input.touch_up(0, grip);
  phone.step(30);
  EXPECT_TRUE(world().exists(Kind::haleh_jangal));
}

TEST_F(BaseEditorTest, MainBuildingsPushEachOtherApart) {
  ASSERT_TRUE(load_editor());
  drag(card(0), {900, 600});
  // Dropped 40 units beside the first, near enough for the two to need pushing apart; the 120
  // steps give them time for it.
  drag(card(0), {940, 600});
  phone.step(120);
  const auto tanks = world().each(Kind::M_1);
  // Holds pointers into the world, so they are read before anything steps again.
  std::vector<const Instance*> gas_tanks;
  for (const Instance& tank : tanks) {
    if (tank.kind == Kind::M_1) gas_tanks.push_back(&tank);
  }
  ASSERT_EQ(gas_tanks.size(), 2u);
  EXPECT_FALSE(gas_tanks[0]->overlaps(*gas_tanks[1]));
  // They part sideways only and stay on the same level.
  EXPECT_EQ(gas_tanks[0]->position.y, gas_tanks[1]->position.y);
}

// A balloon is not let go where an attack's jet comes in, and a stored base opens with no kind beyond its
// stock, whatever the text held.
TEST_F(BaseEditorTest, TheEditorKeepsTheEntryLaneClearAndEachKindWithinItsStock) {
  // Five main items, the fewest that can be saved, followed by nine balloons where the stock
  // allows six.
  std::string layout =
      "M_1:6400:1330:1.5:*M_5:6200:1376:1:*M_5:6000:1376:1:*M_5:5800:1376:1:*M_5:5600:1376:1:*";
  for (int balloon = 0; balloon < 9; ++balloon) layout += fmt::format("B_5:{}:700:1:*", 1000 + 100 * balloon);
  // Written straight into the table, past the checks a save goes through, and before the editor
  // fetches the base.
  network.db().run("UPDATE bases SET city_info = ?", layout);
  phone.state<Wallet>().coin1 = 10000;
  ASSERT_TRUE(load_editor());
  EXPECT_EQ(world().count(Kind::B_5), 6);
  for (const Instance& balloon : world().each(Kind::B_5))
    EXPECT_GE(balloon.position.y, base_entry_lane_bottom);
  EXPECT_EQ(editor().stock[piece_index(*piece_kind(Kind::B_5))], 0);

  // Destroying the six returns them to the stock; otherwise the drag below would have no balloon
  // to place.
  for (const Instance& balloon : world().each(Kind::B_5)) const_cast<Instance&>(balloon).destroy();
  phone.tap(tab(4));
  drag(card(10), {900, 80});  // as high as the view goes
  phone.step(30);
  const Instance* balloon = world().first(Kind::B_5);
  ASSERT_NE(balloon, nullptr);
  // Exactly equal: a balloon let go inside the lane is set on its lower edge, not sent back or
  // deleted.
  EXPECT_EQ(balloon->position.y, base_entry_lane_bottom);
  phone.step(5);
  tap_save();
  ASSERT_TRUE(phone.step_until([&] { return world().room() == Room::room4; }, 200));
  EXPECT_EQ(base_fault(read_base_layout(stored_layout()).records), BaseFault::none);
}

TEST_F(BaseEditorTest, TheServerStoresOnlyLayoutsOfPieces) {
  std::optional<bool> stored;
  // Declared outside the lambda, so that the request lives on while its answer is awaited.
  HttpRequest request;
  const auto save = [&](std::string layout) {
    // Without the reset an unanswered save would keep the previous result. Empty equals neither
    // true nor false, so a missing answer fails both kinds of check.
    stored.reset();
    request = SendApiRequest(game(), "base_save", {{"city_info", std::move(layout)}, {"level_city", "7"}},
                             [&](const ApiAnswer& answer) { stored = answer.succeeded(); });
    phone.settle();
  };
  const std::string before = stored_layout();  // empty, or the starter base once anything fetched it
  const std::string base =
      "M_1:6400:1330:1.5:*M_5:6200:1376:1:*M_5:6000:1376:1:*M_5:5800:1376:1:*"
      "M_5:5600:1376:1:*";
  // One bad record after a base that is accepted further down, so the record alone explains the
  // refusal.
  save(base + "obj_airplane:1:1:1:*");
  EXPECT_EQ(stored, false);
  save(base + "M_1:nan:1370:1.5:*");
  EXPECT_EQ(stored, false);
  save(std::string(20'000, '*'));
  EXPECT_EQ(stored, false);
  save("M_1:100:1370:1.5:*");  // too few main items for the editor
  EXPECT_EQ(stored, false);
  EXPECT_EQ(stored_layout(), before);
  save(base);
  EXPECT_EQ(stored, true);
  EXPECT_EQ(stored_layout(), base);
  // The server sets the level by itself and ignores the one in the request.
  EXPECT_EQ(network.db().number("SELECT level_city FROM bases"), 13);  // not the 7 sent
}

TEST(OperationsHub, TheDevelopCardKeepsItsNonJoiners) {
  const HubCard develop = hub_cards()[1];
  // U+200C keeps neighbouring Persian letters from joining; without it, parts of a word would run
  // together.
  EXPECT_NE(develop.title.logical().find("\u200c"), std::string::npos);
  EXPECT_NE(develop.subtitle.logical().find("\u200c"), std::string::npos);
}

}  // namespace
}  // namespace parvaz
