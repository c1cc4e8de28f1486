/*
 * Drives the main menu through taps, frame steps and stored state, and checks which room, panel,
 * popup, save or payment comes of it. The fixture enters the menu before each of its tests, so a
 * test that needs other conditions changes them in the game state and enters again, or opens an
 * empty room and spawns just the object it tries. Positions come from the layout or from the
 * spawned objects, and results are read from the world, the game state, the device and the save
 * files. The last two tests use the plain menu fixture and do not start from an opened main menu.
 */
#include "core/fleet.hpp"
#include "core/menu_state.hpp"
#include "core/profile.hpp"
#include "core/records.hpp"
#include "core/save_files.hpp"
#include "core/single_value.hpp"
#include "core/wallet.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/device.hpp"
#include "menus/main_menu/main_menu_layout.hpp"
#include "menus/main_menu/profile_header.hpp"
#include "menus/maker_links.hpp"
#include "menus/older_back_buttons.hpp"
#include "online/coin_ledger.hpp"
#include "online/ranks/ranks.hpp"
#include "tests/menus/menu_test.hpp"

namespace parvaz {
namespace {

class MainMenuTest : public MenuTest {
 protected:
  // The base constructor has already set and saved the tutorial step 7, so the menu first opens
  // for a player past the lessons. Tests about the guide set the step back themselves.
  MainMenuTest() { enter(); }

  void enter() {
    driver.open(Room::room4);
    step(12);
  }
};

TEST_F(MainMenuTest, EachButtonLeadsFromItsPlaceToItsRoomOnAWideScreen) {
  // The fixture opened the menu at the old size. Each pass of the loop enters again, so the
  // buttons are placed for the wide screen, and on_gui converts with that same size.
  driver.resize({2400, 1080});
  const std::pair<Vec2, Room> doors[]{{MainMenuLayout::start, Room::room_network},
                                      {MainMenuLayout::hangar, Room::buy_jet_room},
                                      {MainMenuLayout::leaderboard, Room::scor_oline1},
                                      {squadron_place, Room::scor_oline1},
                                      {MainMenuLayout::avatar, Room::select_profile_room}};
  for (const auto& [place, room] : doors) {
    enter();
    driver.tap(MainMenuLayout::on_gui(place, game.screen.gui_size()));
    // led_to also accepts the toast that names a room not built, so this checks where the door
    // points and holds for both kinds of room.
    EXPECT_TRUE(led_to(room)) << place.x;
  }
}

// Every door of the main menu is built now; the toast that a door to a missing screen shows still names that
// screen by its title, never by the room's own name.
TEST_F(MainMenuTest, ADoorToARoomNotBuiltNamesTheScreenAsThePlayerKnowsIt) {
  auto& toast = world.create<MissingRoomToast>(Kind::obj_toast, {});
  toast.announce(Room::scor_oline1, 0.5);
  EXPECT_EQ(toast.message().logical(), "روم «برترین‌ها» هنوز ساخته نشده");
}

// By the aircraft chosen in the older hangar: the catalog's jet of id 9 is no helicopter.
TEST_F(MainMenuTest, ThePlainStartButtonGoesByTheSelectedAircraft) {
  for (const auto& [selected, room] : {std::pair{-1, Room::room_network},
                                       {8, Room::room_network},
                                       {9, Room::room_network_hava},
                                       {10, Room::room_network_hava}}) {
    open_empty_room(Room::room4);
    // air_select stays at 9 while older_select changes. A button that read air_select would lead
    // to the same room in all four cases; as it is, 8 still gives room_network and 9 is the first
    // to give room_network_hava.
    game.state<Fleet>().air_select = 9;
    game.state<Fleet>().older_select = selected;
    spawn(Kind::play_obj_min, {400, 300});
    tap_on(Kind::play_obj_min);
    EXPECT_EQ(world.room(), room);
  }
}

TEST_F(MainMenuTest, ThePlainHangarAndSettingsButtonsOpenTheOlderScreens) {
  open_empty_room(Room::room4);
  spawn(Kind::stting_obj, {600, 300});
  tap_on(Kind::stting_obj);
  step(3);
  EXPECT_TRUE(world.exists(Kind::stting_panel) && world.exists(Kind::exit_obj));
  EXPECT_TRUE(game.state<MenuState>().stting_open);

  open_empty_room(Room::room4);
  // The first half ended with this flag set. It is cleared so that the hangar button is tried with
  // the settings closed.
  game.state<MenuState>().stting_open = false;
  spawn(Kind::shell_obj_min, {600, 300});
  tap_on(Kind::shell_obj_min);
  EXPECT_EQ(world.room(), Room::room11buyyy);
}

TEST_F(MainMenuTest, OpenSettingsBlockTheButtonsButOnlyTheStartButtonHoldsBackItsLesson) {
  // A reference into the live state, so the early checks see the step in memory. The later ones
  // read tut.dat instead and so prove that the step was saved too.
  int& tuto = game.state<Milestones>().tuto;
  game.state<MenuState>().stting_open = true;
  tuto = 1;
  tap_on(Kind::shell_obj_min_1);
  EXPECT_EQ(tuto, 1) << "there is no guide";

  add_guide();
  tap_on(Kind::best_score_obj_1);
  EXPECT_EQ(tuto, 1) << "not this button's step";
  tap_on(Kind::shell_obj_min_1);
  tap_on(Kind::Squadron_button);
  // Neither of these two buttons makes a sound while the settings are open. The start button next
  // does click, but the room stays and the saved step is 3; it becomes 4 only when the button is
  // tapped again with the settings closed, and then the room changes as well.
  EXPECT_EQ(clicks(), 0);
  tap_on(Kind::play_obj_min_1);
  EXPECT_EQ(clicks(), 1);
  EXPECT_EQ(load_single_value(game, "tut.dat", "tutt", 0), 3);
  EXPECT_TRUE(stayed_in(Room::room4));

  game.state<MenuState>().stting_open = false;
  tap_on(Kind::play_obj_min_1);
  EXPECT_EQ(load_single_value(game, "tut.dat", "tutt", 0), 4);
  EXPECT_EQ(world.room(), Room::room_network);
}

TEST_F(MainMenuTest, TheAboutPanelIsDeafAtFirstAndKeepsTheGestureThatClosesIt) {
  tap_on(Kind::abuit_obj_min_1);
  // Too soon after the opening, so the panel must survive this tap. Four frames later the same tap
  // closes it, and although the finger is over the start button the room must not change.
  tap_on(Kind::play_obj_min_1);
  EXPECT_TRUE(world.exists(Kind::abut_panl));
  step(4);
  tap_on(Kind::play_obj_min_1);
  EXPECT_FALSE(world.exists(Kind::abut_panl));
  EXPECT_EQ(world.room(), Room::room4);
}

TEST_F(MainMenuTest, APromotionPopsUpSeventyFramesAfterTheMenuOpens) {
  game.state<Rank>().rank_up_pending = 3;
  // Opened directly, because the 12 frames that enter steps would count towards the 70. The
  // pending rank is set first. At frame 70 the intro timer reads 60, so it must not be taken for
  // the number of frames since the opening.
  driver.open(Room::room4);
  EXPECT_EQ(game.state<MenuState>().ui_intro_timer, 0);
  step(69);
  EXPECT_FALSE(world.exists(Kind::obj_rank_up_popup));
  step();
  EXPECT_TRUE(world.exists(Kind::obj_rank_up_popup));
  EXPECT_EQ(game.state<MenuState>().ui_intro_timer, 60);
}

TEST_F(MainMenuTest, ASocialButtonIsThereOnlyWithItsAddress) {
  game.state<MakerLinks>() = {.store = "", .photo_page = "", .channel = "https://example.org/channel"};
  enter();
  EXPECT_FALSE(world.exists(Kind::object825));
  driver.tap(channel_place);
  EXPECT_EQ(game.device.opened_addresses(), std::vector<std::string>{"https://example.org/channel"});
}

TEST_F(MainMenuTest, RatingIsOfferedToThoseWhoCanAndPaysOnce) {
  // Sets all three conditions and enters afresh, so an answer does not depend on a button left
  // over from the call before.
  const auto offered = [this](int score, bool online, const char* store) {
    game.state<Records>().rec1 = score;
    game.device.set_online(online);
    game.state<MakerLinks>().store = store;
    enter();
    return world.exists(Kind::star_rej);
  };
  const char* const store = "https://example.org/rate";
  // Each refusal lacks just one condition: a best score of 100 is one short, then the network is
  // missing, then the store address.
  EXPECT_FALSE(offered(100, true, store));
  EXPECT_FALSE(offered(101, false, store));
  EXPECT_FALSE(offered(101, true, ""));
  ASSERT_TRUE(offered(101, true, store));

  driver.tap(rate_place);
  // Two taps must bring one payment and one opened page. The saved mark then keeps the offer away
  // on the next entry, although all three conditions still hold.
  driver.tap(rate_place);
  EXPECT_EQ(game.state<Wallet>().coin1, 3250);
  EXPECT_EQ(game.state<CoinLedger>().coin_event_queue.back().reason, "rate_reward");
  EXPECT_EQ(game.device.opened_addresses(), std::vector<std::string>{store});
  EXPECT_EQ(load_single_value(game, "rank.dat", "pos", 0), 1);
  EXPECT_FALSE(offered(101, true, store));
}

TEST_F(MainMenuTest, TheHeaderFollowsTheNameAndTheStarsAndSpaceEarnsNone) {
  // The room is not opened again in this test, so the header found here can be held to the end.
  const ProfileHeader& header = *world.first<ProfileHeader>(Kind::draw_profile);
  EXPECT_EQ(world.count(Kind::up_mone_coin_obj), 1);
  const std::string longest = "آسمانآسمانآسمانآسمانعقاب";  // 24 characters in 48 bytes
  // An empty name and "0" both count as no name. The limit is in characters, not bytes: 24 letters
  // pass although they take 48 bytes, and one more letter brings back Pilot1.
  const std::pair<std::string, std::string> names[]{
      {"", "Pilot1"}, {"0", "Pilot1"}, {longest + "x", "Pilot1"}, {longest, longest}};
  for (const auto& [stored, shown] : names) {
    game.state<Profile>().profile_name = stored;
    step();
    EXPECT_EQ(header.shown_name().logical(), shown);
  }
  EXPECT_NE(header.shown_name().visual(), longest) << "it is shaped";

  game.state<Progress>().sub_score = 372;
  game.input.key_down(Key::space);
  step(5);
  EXPECT_EQ(header.shown_rank().logical(), "سروان");
  EXPECT_EQ(ProfileHeader::rank_title_color, rgb(255, 255, 0));
  EXPECT_EQ(game.state<Progress>().sub_score, 372);
}

// The avatar is its portrait at 1.08 times the header's 128 units; with its frame and the edit mark it keeps
// to the plate, short of the name and above the squadron button.
TEST_F(MainMenuTest, TheHeaderAvatarIsItsPictureEnlargedAndCoversNothing) {
  using Layout = MainMenuLayout;
  EXPECT_DOUBLE_EQ(2 * Layout::avatar_radius, 1.08 * 128);
  // The radius is 1.08 * 128 / 2 = 69.12, so the disc reaches 80.18 units from the centre and the
  // box checked below is about 160.36 units wide.
  const double framed = Layout::avatar_radius * 1.16;  // the dark disc behind the ring
  const Rect avatar = Rect::around(Layout::avatar, {2 * framed, 2 * framed});
  const Rect edit_mark = AvatarDoor::edit_mark();
  const Rect squadron = world.first<Instance>(Kind::Squadron_button)->box();
  for (const Rect& part : {avatar, edit_mark}) {
    // Touching the edge of the plate is allowed, but touching the name or the squadron button is
    // not, hence the strict comparisons for those two.
    EXPECT_GE(part.top, Layout::header.top);
    EXPECT_LE(part.bottom, Layout::header.bottom);
    EXPECT_GE(part.left, Layout::header.left);
    EXPECT_LT(part.right, Layout::name.x);
    EXPECT_LT(part.bottom, squadron.top);
  }
}

TEST_F(MainMenuTest, ANameFileWithoutANameTakesNoValidNameAway) {
  // Three shapes of a file without a name: the decoy key holding a number, nothing but the filler,
  // and the decoy key holding text.
  const SaveRecord empty_files[]{with_filler(SaveRecord{}.set(decoy_key, 0)), with_filler(SaveRecord{}),
                                 with_filler(SaveRecord{}.set(decoy_key, ""))};
  for (const SaveRecord& stored : empty_files) {
    game.saves.write("457_pro_name.dat", stored);
    // Set before entering, so that loading the file has a name in memory that it could wrongly
    // replace.
    game.state<Profile>().profile_name = "عقاب";
    enter();
    EXPECT_EQ(game.state<Profile>().profile_name, "عقاب");
    EXPECT_EQ(world.first<ProfileHeader>(Kind::draw_profile)->shown_name().logical(), "عقاب");
  }
  // The last of the files is still stored. With no name in memory either, the profile stays
  // without a valid name and just the header falls back to Pilot1.
  game.state<Profile>().profile_name.clear();
  enter();
  EXPECT_FALSE(game.state<Profile>().profile_name_is_valid());
  EXPECT_EQ(world.first<ProfileHeader>(Kind::draw_profile)->shown_name().logical(), "Pilot1");
}

TEST_F(MainMenuTest, SkyLayersOverlapWithoutABreakOrAFlood) {
  step(70);
  EXPECT_EQ(world.count(Kind::sky_m_ui), 1) << "a layer that fades in makes no other";
  for (int frame = 0; frame < 2000; ++frame) {
    step();
    // The sum over all layers is what counts, since a single one may be nearly clear while another
    // takes over. The limit of three layers catches the opposite failure, layers that pile up.
    // Both are asserted, so the first bad frame ends the test.
    double light = 0;
    for (const Instance& layer : world.each(Kind::sky_m_ui)) light += layer.alpha;
    ASSERT_GT(light, 0.4);
    ASSERT_LE(world.count(Kind::sky_m_ui), 3);
  }
}

TEST_F(MenuTest, TheShowcasesReadTheSelectionEachInItsOwnNumbering) {
  // Both kinds read the same air_select but picture different aircraft: 10 is an F-5 sprite for
  // the older showcase and a Su-35 one for the newer. The older has one sprite for 10 and 12,
  // where the newer tells them apart.
  const std::tuple<int, SpriteName, SpriteName> pictures[]{{-1, "f35_ui_sp"_sprite, "f7_m"_sprite},
                                                           {10, "f5_m_ui_sp1"_sprite, "su35_m"_sprite},
                                                           {12, "f5_m_ui_sp1"_sprite, "Su57_M"_sprite}};
  for (const auto& [selected, older, newer] : pictures) {
    game.state<Fleet>().air_select = selected;
    EXPECT_EQ(spawn(Kind::air_m_ui).sprite, older);
    EXPECT_EQ(spawn(Kind::air_m_ui_1).sprite, newer);
  }
  // A thousand frames would bring out a sway that drifts a little each time; the scale must still
  // be within 0.022 of 2.01 and the place within 10 units of the origin.
  step(1000);
  for (const Instance& showcase : world.each(Kind::air_m_ui)) {
    EXPECT_NEAR(showcase.scale.x, 2.01, 0.022);
    EXPECT_LE(length(showcase.position), 10);
  }
}

TEST_F(MenuTest, TheOlderBackButtonsLeadToFixedRooms) {
  open_empty_room(Room::room_missile);
  spawn(Kind::back_obj_ui, {100, 100});
  tap_on(Kind::back_obj_ui);
  // The button acts on the second frame after the tap, so the first must still find the old room.
  // Its target depends on the room: room_missile leads to room_network, story_room_alvand to
  // room_missile.
  step();
  EXPECT_EQ(world.room(), Room::room_missile);
  step();
  EXPECT_EQ(world.room(), Room::room_network);

  open_empty_room(Room::story_room_alvand);
  spawn(Kind::back_obj_ui, {100, 100});
  driver.press(Key::back);
  EXPECT_TRUE(led_to(Room::room_missile));

  open_empty_room();
  spawn(Kind::click_back);
  // The finger goes down away from the button and stays down. Nothing happens for three frames;
  // sliding onto the button's centre is enough to leave, without a new press.
  game.input.touch_down(0, {600, 600});
  step(3);
  EXPECT_NE(world.room(), Room::room4);
  game.input.touch_move(0, ScreenBackButton::centre);
  step();
  EXPECT_EQ(world.room(), Room::room4);
}

}  // namespace
}  // namespace parvaz
