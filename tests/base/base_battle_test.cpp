#include <gtest/gtest.h>

#include <set>

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "base/battle/attack_intro.hpp"
#include "base/battle/attack_referee.hpp"
#include "base/battle/battle_pieces.hpp"
#include "base/battle/older_search.hpp"
#include "base/battle/player_card.hpp"
#include "base/battle/rival.hpp"
#include "base/battle/rival_search.hpp"
#include "base/piece_kinds.hpp"
#include "battle/battle_state.hpp"
#include "battle/kills.hpp"
#include "core/base_rules.hpp"
#include "core/fleet.hpp"
#include "core/jet_catalog.hpp"
#include "core/kinds.hpp"
#include "core/rooms.hpp"
#include "core/wallet.hpp"
#include "engine/input/input.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/room_file.hpp"
#include "engine/world/world.hpp"
#include "online/api_client.hpp"
#include "online/battle_records.hpp"
#include "online/fuel.hpp"
#include "server/database.hpp"
#include "tests/online/online_test.hpp"

namespace parvaz {
namespace {

constexpr int second = 60;
constexpr double ground = 1400;

class BaseBattleTest : public OnlineTest {
 protected:
  BaseBattleTest() { phone.sync(); }

  Game& game() { return phone.game(); }
  World& world() { return phone.game().world; }
  BattleState& battle() { return battle_state(game()); }
  AttackReferee* referee() { return world().first<AttackReferee>(Kind::chik_exit_game); }

  // A battle room with these pieces and no jet.
  void fight_over(Room room, std::string_view layout) {
    ASSERT_TRUE(phone.open(room));
    place_battle_base(world(), layout);
    phone.step(10);
  }
};

// The jammer counts among the targets and, like the buildings, goes at the tick after its health runs out;
// without that, no attack on a base with one could ever take three stars.
TEST_F(BaseBattleTest, AJammerCanBeDestroyed) {
  fight_over(Room::desghi_room_attack2, "B_6:900:1330:1.5:*");
  ASSERT_EQ(battle().no_anim, 1);
  const Handle<> jammer{*world().first(Kind::B_6)};
  dynamic_cast<Health&>(*jammer.get()).joon = 0;
  phone.step(11);
  EXPECT_FALSE(jammer);
  EXPECT_EQ(battle().no_anim, 0);
}

// The jammer clouds the screen while the jet is near, and clears it when the jet is gone.
TEST_F(BaseBattleTest, AJammerCloudsTheScreenOfANearJet) {
  fight_over(Room::desghi_room_attack2, "B_6:900:1330:1.5:*B_6:8000:1330:1.5:*");
  EXPECT_FALSE(world().exists(Kind::nois_def_obj));
  Instance* jet = world().spawn(Kind::obj_airplane, {1100, 1000});
  ASSERT_NE(jet, nullptr);
  ++battle().freezes;
  phone.step(2);
  EXPECT_EQ(world().count(Kind::nois_def_obj), 1);  // the far one lays none
  jet->destroy();
  phone.step(12);
  EXPECT_FALSE(world().exists(Kind::nois_def_obj));
}

// Every defence can be destroyed, each at the health at which it gives out, and takes its guns with it.
TEST_F(BaseBattleTest, EveryDefenceCanBeDestroyed) {
  fight_over(Room::desghi_room_attack2,
             "B_3:600:1330:1.2:*B_4:900:1330:1:*B_6:1200:1330:1.5:*B_7:1500:1330:1:*B_8:1800:1330:1:*"
             "B_9:2100:1330:1:*B_10:2400:1330:1:*B_11:2700:1330:1.3:*B_12:3000:1330:1:*B_13:3300:1330:1:*");
  EXPECT_EQ(battle().no_anim,
            4);  // the long-range launcher, the jammer, the launcher and the anti-aircraft vehicle
  EXPECT_GE(world().count(Kind::ter_bar_tank1_1_obj), 4);
  std::vector<Handle<>> defences;
  for (const Kind kind : {Kind::B_3, Kind::B_4, Kind::B_6, Kind::B_7, Kind::B_8, Kind::B_9, Kind::B_10,
                          Kind::B_11, Kind::B_12, Kind::B_13}) {
    Instance* piece = world().first(kind);
    ASSERT_NE(piece, nullptr);
    dynamic_cast<Health&>(*piece).joon = 0;
    defences.emplace_back(*piece);
  }
  phone.step(12);
  for (const Handle<>& defence : defences) EXPECT_FALSE(defence);
  EXPECT_EQ(battle().no_anim, 0);
  EXPECT_FALSE(world().exists(Kind::ter_bar_tank1_1_obj));
  EXPECT_FALSE(world().exists(Kind::tank_top1_1_obj1));
}

// Every defence that fires fires at a jet within its reach: the jet is held beside it, healed as it is hit.
TEST_F(BaseBattleTest, EveryDefenceFiresAtANearJet) {
  struct Case {
    const char* layout;
    std::vector<Kind> shots;
    Vec2 jet_offset{250, -350};
  };
  const Case cases[]{
      {"B_3:900:1330:1.2:*", {Kind::zed_have_obj}},
      {"B_4:900:1330:1:*", {Kind::ter1, Kind::character_ract_obj}, {100, -100}},
      {"B_7:900:1330:1:*", {Kind::tank_top_ter}},
      {"B_8:900:1330:1:*", {Kind::ter1}},
      {"B_9:900:1330:1:*", {Kind::pantrs_miss_ground}, {100, -200}},
      {"B_10:900:1330:1:*", {Kind::havak_miss}},
      {"B_11:900:1330:1.3:*", {Kind::ter1}},
      {"B_12:900:1330:1:*", {Kind::tank_top_ter}},
      {"B_13:900:1330:1:*", {Kind::ter1}},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.layout);
    fight_over(Room::desghi_room_attack2, row.layout);
    Handle<> defence;
    for (Instance& found : world().all()) {
      if (piece_kind(found.kind)) defence = Handle<>{found};
    }
    ASSERT_TRUE(defence);
    const Handle<> jet{*world().spawn(Kind::obj_airplane, defence.get()->position + row.jet_offset)};
    const auto fired = [&] {
      if (Instance* held = jet.get(); held && defence) {
        held->position = defence.get()->position + row.jet_offset;
        held->set_velocity({});
        dynamic_cast<Health&>(*held).joon = 100;
      }
      for (const Kind shot : row.shots) {
        for (const Instance& flying : world().each(shot)) {
          if (flying.speed() > 0) return true;
        }
      }
      return false;
    };
    EXPECT_TRUE(phone.step_until(fired, 20 * second));
  }
}

// A gas tank goes as any building does when it stands outside the room, or on a mountain for more than 50
// frames; the others stand where they are.
TEST_F(BaseBattleTest, AGasTankGoesOutsideTheRoomOrOnAMountain) {
  fight_over(Room::desghi_room_attack2, "M_1:900:1330:1.5:*M_1:4000:1330:1.5:*M_5:5000:1330:1:*");
  ASSERT_EQ(battle().no_anim, 3);
  Instance* far = nullptr;
  for (Instance& tank : world().each(Kind::M_1)) {
    if (tank.kind == Kind::M_1 && tank.position.x > 3000) far = &tank;
  }
  ASSERT_NE(far, nullptr);
  const Handle<> outside{*far};
  far->position.x = world().room_size().x + 10;
  phone.step(2);
  EXPECT_FALSE(outside);
  EXPECT_EQ(battle().no_anim, 2);
  EXPECT_TRUE(world().exists(Kind::ex5_obj));  // an ordinary death, with its blast

  Instance* tank = world().first(Kind::M_1);
  ASSERT_NE(tank, nullptr);
  const Handle<> on_mountain{*tank};
  world().spawn(Kind::ko10_obj, tank->position + Vec2{0, 60});
  phone.step(30);
  EXPECT_TRUE(on_mountain);
  phone.step(40);
  EXPECT_FALSE(on_mountain);
  EXPECT_EQ(battle().no_anim, 1);
}

// The other items' buildings and bunkers go once their health is gone; a vehicle leaves its wreck burning.
TEST_F(BaseBattleTest, OtherItemsGoWhenTheirHealthIsGone) {
  fight_over(Room::desghi_room_attack2, "T_2:900:1300:1:*T_11:1300:1300:1:*T_5:2000:1300:1:*");
  ASSERT_EQ(battle().no_anim, 1);  // the vehicle alone counts
  std::vector<Handle<>> items;
  for (const Kind kind : {Kind::T_2, Kind::T_11, Kind::T_5}) {
    Instance* item = world().first(kind);
    ASSERT_NE(item, nullptr);
    dynamic_cast<Health&>(*item).joon = 0;
    items.emplace_back(*item);
  }
  phone.step(11);
  for (const Handle<>& item : items) EXPECT_FALSE(item);
  EXPECT_EQ(battle().no_anim, 0);
  EXPECT_TRUE(world().exists(Kind::part_ex));
  bool burning = false;
  for (const Instance& fire : world().each(Kind::destro_car)) burning = burning || fire.visible;
  EXPECT_TRUE(burning);
}

// A blast zone takes 10 to 20 from a building on each frame that they overlap, a different amount each time.
TEST_F(BaseBattleTest, ABlastZoneTakesTenToTwentyFromABuilding) {
  fight_over(Room::desghi_room_attack2,
             "M_5:600:1300:1:*M_5:1200:1300:1:*M_5:1800:1300:1:*M_5:2400:1300:1:*M_5:3000:1300:1:*"
             "M_6:3600:1300:1:*");
  std::vector<Health*> buildings;
  for (Instance& building : world().each(Kind::M_1)) {
    buildings.push_back(&dynamic_cast<Health&>(building));
    world().spawn(Kind::ex5_obj, building.position);
  }
  ASSERT_EQ(buildings.size(), 6U);
  phone.step(1);
  std::set<double> losses;
  for (const Health* building : buildings) {
    const double loss = 100 - building->joon;
    EXPECT_GE(loss, 10);
    EXPECT_LE(loss, 20);
    losses.insert(loss);
  }
  EXPECT_GT(losses.size(), 1U);
}

// The long-range launcher shows in view 4 while it is raised, and it goes round again after a lowering step
// that came while play was frozen.
TEST_F(BaseBattleTest, TheLongRangeLauncherShowsInItsViewAndFiresAgain) {
  fight_over(Room::desghi_room_attack2, "B_3:900:1330:1.2:*");
  const Handle<> jet{*world().spawn(Kind::obj_airplane, {3000, 300})};
  const auto hold_jet = [&] {
    if (Instance* found = jet.get()) found->position = {3000, 300};
  };
  ASSERT_TRUE(phone.step_until(
      [&] {
        hold_jet();
        return world().insets[4].visible;
      },
      300));
  EXPECT_FALSE(world().insets[7].visible);
  ASSERT_TRUE(phone.step_until(
      [&] {
        hold_jet();
        return world().exists(Kind::zed_have_obj);
      },
      200));
  world().destroy_all(Kind::zed_have_obj);
  ++battle().freezes;
  phone.step(100);  // frozen at the lowering step
  EXPECT_FALSE(world().insets[4].visible);
  --battle().freezes;
  EXPECT_TRUE(phone.step_until(
      [&] {
        hold_jet();
        return world().exists(Kind::zed_have_obj);
      },
      700));
}

// A blast throws the soldier into the air, where it comes apart and counts as fallen; a turn marker turns
// it.
TEST_F(BaseBattleTest, ABlastThrowsTheSoldierAndMarkersTurnIt) {
  fight_over(Room::desghi_room_attack2, "B_4:900:1330:1:*B_4:3000:1330:1:*");
  Instance* near = nullptr;
  Instance* far = nullptr;
  for (Instance& soldier : world().each(Kind::B_4)) (soldier.position.x < 2000 ? near : far) = &soldier;
  ASSERT_TRUE(near && far);
  const Handle<> thrown{*near};
  const Handle<> walker{*far};
  const double ground_y = near->position.y;
  const int fallen = game().state<KillLog>()[KillCounter::a_human_des].kills;
  world().spawn(Kind::ex5_obj, near->position);
  phone.step(8);
  ASSERT_TRUE(thrown);
  EXPECT_LT(thrown.get()->position.y, ground_y - 10);
  phone.step(30);
  EXPECT_FALSE(thrown);
  EXPECT_EQ(game().state<KillLog>()[KillCounter::a_human_des].kills, fallen + 1);

  world().spawn(Kind::back_obj, far->position);
  phone.step(10);
  ASSERT_TRUE(walker);
  EXPECT_LT(walker.get()->speed_x(), 0);
  EXPECT_LT(walker.get()->scale.x, 0);
}

// The balloon bursts once when the jet comes near, and costs it 20.
TEST_F(BaseBattleTest, ABalloonBurstsOnANearJet) {
  fight_over(Room::desghi_room_attack2, "B_5:900:1100:1:*");
  Instance* jet = world().spawn(Kind::obj_airplane, {1000, 1000});
  ASSERT_NE(jet, nullptr);
  auto& health = dynamic_cast<Health&>(*jet);
  const double before = health.joon;
  ++battle().freezes;
  phone.step(2);
  EXPECT_FALSE(world().exists(Kind::B_5));
  EXPECT_DOUBLE_EQ(health.joon, before - 20);
}

// The entry lane is wide enough: a balloon at its edge does not reach any jet where it can come in lowest,
// while one placed inside it would; placing a stored base moves such a balloon out.
TEST_F(BaseBattleTest, ABalloonBelowTheEntryLaneMissesAnEnteringJet) {
  for (int jet_id = 0; jet_id < jet_count; ++jet_id) {
    for (const double height : {base_entry_lane_bottom, 600.0}) {
      ASSERT_TRUE(phone.open(Room::desghi_room_attack2));
      phone.state<Fleet>().air_select = jet_id;
      if (height == base_entry_lane_bottom) {
        place_battle_base(world(), "B_5:3000:600:1:*");  // moved to the lane's edge
      } else {
        place_battle_piece(world(), {Kind::B_5, {3000, height}, 1});
      }
      ASSERT_NE(world().spawn(Kind::obj_airplane, {3000, 350}), nullptr);
      ++battle().freezes;
      phone.step(20);
      EXPECT_EQ(world().exists(Kind::B_5), height == base_entry_lane_bottom) << jet_id << " " << height;
      battle().freezes = 0;
    }
  }
}

// Every piece that falls comes to rest on the ground, the gun mount with its gun.
TEST_F(BaseBattleTest, PiecesComeToRestOnTheGround) {
  fight_over(Room::desghi_room_attack2,
             "B_7:600:1300:1:*T_1:900:1300:1:*T_2:1200:1300:1:*T_3:1500:1300:1:*T_4:1800:1300:1:*"
             "T_5:2100:1300:1:*M_5:2400:1300:1:*B_12:2700:1300:1:*");
  phone.step(4 * second);
  for (const Kind kind :
       {Kind::B_7, Kind::T_1, Kind::T_2, Kind::T_3, Kind::T_4, Kind::T_5, Kind::M_5, Kind::B_12}) {
    const Instance* piece = world().first(kind);
    ASSERT_NE(piece, nullptr);
    EXPECT_GT(piece->box().bottom, ground - 60) << world().registry.name(kind);
    EXPECT_LT(piece->position.y, ground + 40) << world().registry.name(kind);
  }
  const Instance* gun = world().first(Kind::tank_top1_1_obj1);
  ASSERT_NE(gun, nullptr);
  EXPECT_LT(gun->position.y, ground + 40);
}

// A piece that overlaps a main building moves off it, in battle as in the editor: the gas tank and a building
// beside it step apart, and a jammer steps off the gas tank, which stays.
TEST_F(BaseBattleTest, PiecesMoveOffTheMainBuildingsTheyOverlap) {
  fight_over(Room::desghi_room_attack2,
             "M_1:900:1300:1.5:*M_5:960:1300:1:*M_1:3000:1300:1.5:*B_6:3040:1300:1.5:*");
  phone.step(2 * second);
  std::vector<const Instance*> tanks;
  for (const Instance& tank : world().each(Kind::M_1)) {
    if (tank.kind == Kind::M_1) tanks.push_back(&tank);
  }
  const Instance* building = world().first(Kind::M_5);
  const Instance* jammer = world().first(Kind::B_6);
  ASSERT_EQ(tanks.size(), 2U);
  ASSERT_NE(building, nullptr);
  ASSERT_NE(jammer, nullptr);
  const Instance& near = *(tanks[0]->position.x < tanks[1]->position.x ? tanks[0] : tanks[1]);
  const Instance& far = *(&near == tanks[0] ? tanks[1] : tanks[0]);
  EXPECT_FALSE(near.overlaps(*building));
  EXPECT_LT(near.position.x, 900);
  EXPECT_GT(building->position.x, 960);
  EXPECT_FALSE(far.overlaps(*jammer));
  EXPECT_EQ(far.position.x, 3000);
  EXPECT_GT(jammer->position.x, 3040);
}

// The seeded rivals' bases stand as the editor leaves a base, so none of their pieces is pushed in battle.
TEST_F(BaseBattleTest, TheSeededRivalsBasesStandApart) {
  std::vector<std::string> layouts;
  {
    Database server = network.db();
    SqlRows rows = server.query("SELECT city_info FROM base_bots ORDER BY id");
    while (rows.next()) layouts.push_back(rows.text(0));
  }
  ASSERT_EQ(layouts.size(), 8U);
  for (std::size_t strength = 1; strength <= layouts.size(); ++strength) {
    const std::string& layout = layouts[strength - 1];
    ASSERT_TRUE(phone.open(Room::room4));
    fight_over(Room::desghi_room_attack2, layout);
    phone.step(2 * second);
    for (const Instance& piece : world().all()) {
      const PieceKind* row_of_piece = piece_kind(piece.kind);
      if (!row_of_piece || !row_of_piece->push_offs[0]) continue;
      const std::string stored = fmt::format("{}:{}:", world().registry.name(piece.kind), piece.position.x);
      EXPECT_NE(layout.find(stored), std::string::npos)
          << "strength " << strength << ": " << stored << " in " << layout;
    }
  }
}

// The soldier's bullets fly at the jet.
TEST_F(BaseBattleTest, ASoldiersBulletsAreAimedAtTheJet) {
  fight_over(Room::desghi_room_attack2, "B_4:900:1330:1:*");
  Instance* jet = world().spawn(Kind::obj_airplane, {1000, 1250});
  ASSERT_NE(jet, nullptr);
  ++battle().freezes;  // the jet hangs where it is; the soldier still shoots
  const Handle<> soldier{*world().first(Kind::B_4)};
  Vec2 muzzle;
  const bool fired = phone.step_until(
      [&] {
        muzzle = soldier.get()->position + Vec2{0, -24};
        return world().exists(Kind::ter1);
      },
      60 * second);
  ASSERT_TRUE(fired);
  EXPECT_TRUE(soldier);
  const Instance& bullet = *world().first(Kind::ter1);
  EXPECT_GT(bullet.speed(), 0);
  EXPECT_NEAR(bullet.heading(), heading_to(muzzle, jet->position), 15);
}

// Practice starts its clock once the pieces count, and gives the stars of what is destroyed.
TEST_F(BaseBattleTest, PracticeOnTheOwnBaseGivesPartialStars) {
  world().spawn(Kind::draw_ui_manovr);
  ASSERT_TRUE(phone.step_until([&] { return world().exists(Kind::obj_airplane); }, 10 * second));
  ASSERT_NE(referee(), nullptr);
  EXPECT_EQ(referee()->baseline(), 5);  // the starter base's five buildings
  EXPECT_EQ(referee()->clock().seconds_left(), 110);
  int destroyed = 0;
  for (Instance& building : world().each(Kind::M_1)) {
    if (destroyed++ < 3) dynamic_cast<Health&>(building).joon = 0;
  }
  phone.step(2 * second);
  EXPECT_EQ(battle().no_anim, 2);
  EXPECT_EQ(battle().win_star, 2);
  EXPECT_EQ(battle().padash_gameover, 0);
}

// Once the battle has its end screen, the clock stops and nothing more is decided.
TEST_F(BaseBattleTest, TheClockStopsOnceTheBattleHasEnded) {
  fight_over(Room::desghi_room_attack, "M_5:900:1330:1:*M_5:1500:1330:1:*");
  referee()->arm(battle().no_anim, false);
  phone.step(3 * second);
  world().spawn(Kind::game_over_plan);
  const int left = referee()->clock().seconds_left();
  battle().freezes = 0;
  for (Instance& building : world().each(Kind::M_1)) dynamic_cast<Health&>(building).joon = 0;
  phone.step(5 * second);
  EXPECT_EQ(referee()->clock().seconds_left(), left);
  EXPECT_FALSE(world().exists(Kind::win_obj1));
}

// Quitting during an attack costs the stake in whole coins, and nothing once the victory is on the screen.
TEST_F(BaseBattleTest, QuittingAnAttackCostsTheStakeUnlessItIsWon) {
  for (const bool won : {false, true}) {
    fight_over(Room::desghi_room_attack, "M_5:900:1330:1:*");
    game().state<CurrentRival>() = {.user_id = -2, .reward = 100, .name = "x"};
    battle().padash_gameover = won ? 100 : -100.0 / 3;
    if (won) world().spawn(Kind::win_obj1);
    const int before = phone.coins();
    world().end_game();
    // A victory on the screen pays its reward as the game closes, and takes no penalty besides.
    EXPECT_EQ(phone.coins(), won ? before + 100 : before - 33) << won;
    EXPECT_EQ(game().state<CurrentRival>().user_id, 0);
    phone.relaunch();
  }
}

TEST(RivalRecord, OnlyAWholeRecordIsARival) {
  const nlohmann::json good = {{"status", "success"},
                               {"UserId", -3},
                               {"name", "عقاب"},
                               {"AvatarID", 2},
                               {"CityInfo", "M_5:1:2:1:*"},
                               {"LevelCity", 20},
                               {"DefenseMedal", 4},
                               {"CourageMedal", 1},
                               {"Level", 3},
                               {"Minutes", 2},
                               {"JetID", 1},
                               {"Reward", 480}};
  const std::optional<RivalRecord> read = read_rival_record(JsonView{good});
  ASSERT_TRUE(read);
  EXPECT_EQ(read->rival.user_id, -3);
  EXPECT_EQ(read->rival.reward, 480);
  EXPECT_EQ(read->card.rank, 3);
  const std::pair<const char*, nlohmann::json> spoilt[]{
      {"status", "error"}, {"error", "x"}, {"UserId", "3"}, {"name", ""},
      {"Reward", nullptr}, {"Level", 99},  {"CityInfo", 5}};
  for (const auto& [member, value] : spoilt) {
    nlohmann::json bad = good;
    bad[member] = value;
    EXPECT_FALSE(read_rival_record(JsonView{bad})) << member;
  }
  EXPECT_FALSE(read_rival_record(JsonView{nlohmann::json::array()}));
  EXPECT_FALSE(read_rival_record(JsonView{nlohmann::json(0)}));
  // A search by name goes by the name alone, whatever the status says.
  nlohmann::json named = good;
  named["status"] = "fail";
  EXPECT_TRUE(read_rival_record(JsonView{named}, true));
  named["error"] = "x";
  EXPECT_FALSE(read_rival_record(JsonView{named}, true));
}

// Names are drawn shaped, as every Persian text is; one not yet known shows "...".
TEST(RivalSearchRules, NamesAreShaped) {
  const Label persian = player_name_label("سیمرغ");
  EXPECT_EQ(persian.logical(), "سیمرغ");
  EXPECT_EQ(persian.visual(), Label("سیمرغ").visual());
  EXPECT_NE(persian.visual(), persian.logical());
  EXPECT_EQ(player_name_label("Eagle").visual(), "Eagle");
  EXPECT_EQ(player_name_label("").visual(), "...");
}

// The search screen is laid out for a screen 1080 units high: its rows stand at fixed heights, and only the
// places across follow the width.
TEST(RivalSearchRules, TheLayoutKeepsItsRowsAndFollowsTheWidth) {
  for (const Vec2 gui : {Vec2{1920, 1080}, Vec2{2400, 1080}}) {
    const SearchLayout at = search_layout(gui);
    EXPECT_DOUBLE_EQ(at.own_card.top, 270);
    EXPECT_DOUBLE_EQ(at.own_card.left, 40);
    EXPECT_DOUBLE_EQ(at.own_card.width(), 560);
    EXPECT_DOUBLE_EQ(at.own_card.height(), 650);
    EXPECT_DOUBLE_EQ(at.rival_card.right, gui.x - 40);
    EXPECT_EQ(at.ring_centre, (Vec2{gui.x / 2, 400}));
    EXPECT_DOUBLE_EQ(at.main_button.top, 732);
    EXPECT_DOUBLE_EQ(at.main_button.bottom, 816);
    EXPECT_DOUBLE_EQ(at.main_button.width(), 460);
    EXPECT_DOUBLE_EQ(at.friends_button.top, 838);
    EXPECT_DOUBLE_EQ(at.friends_button.bottom, 906);
    EXPECT_DOUBLE_EQ(at.fuel_strip.top, 924);
    EXPECT_DOUBLE_EQ(at.fuel_strip.bottom, 974);
    EXPECT_DOUBLE_EQ(at.fuel_line_y, 992);
    EXPECT_DOUBLE_EQ(at.main_button.centre().x, gui.x / 2);
  }
  // The name input's buttons flank it by one and a half radii, and it rises over the keyboard.
  const SearchLayout raised = search_layout({1920, 1080}, 126);
  EXPECT_DOUBLE_EQ(raised.name_input.centre().y, 540 - 126);
  EXPECT_NEAR(raised.confirm.x, raised.name_input.left - 1.5 * 0.42 * 84, 1e-9);
  EXPECT_NEAR(raised.cancel.x, raised.name_input.right + 1.5 * 0.42 * 84, 1e-9);
}

TEST(RivalSearchRules, ChanceAndBadges) {
  EXPECT_DOUBLE_EQ(win_chance(0, 0, 5, 5), 0.5);
  EXPECT_DOUBLE_EQ(win_chance(0, 100, 0, 0), 0.15);
  EXPECT_DOUBLE_EQ(win_chance(100, 0, 0, 0), 0.85);
  EXPECT_NEAR(win_chance(0, 0, 10, 0), 0.58, 1e-9);
  EXPECT_NEAR(win_chance(0, 0, 0, 20), 0.38, 1e-9);
  // The badge shows the rank's insignia, not the frame of the same number.
  EXPECT_EQ(rank_badge_of(0), 1);
  EXPECT_EQ(rank_badge_of(28), 19);
  EXPECT_EQ(rank_badge_of(14), 10);
}

}  // namespace
}  // namespace parvaz

namespace parvaz {
namespace {

const Vec2 main_button = search_layout({1920, 1080}).main_button.centre();
const Vec2 friends_button = search_layout({1920, 1080}).friends_button.centre();

// Whichever search found the rival, the medallion counts down a second a number, shows the fight word for its
// flash's 24 frames while the battle begins behind the panels, and then "VS" while they open. Without the
// search's snapshot (the older search) the rival's card takes its badge from the current rival, and neither
// card shows a rank title.
TEST_F(BaseBattleTest, TheIntroCountsDownToTheFightWord) {
  using Centre = AttackIntro::Centre;
  for (const bool snapshot : {false, true}) {
    world().open(Room::level1_room, {.size = {1920, 1080}, .view_size = {1920, 1080}});
    game().state<CurrentRival>() = {.name = "سیمرغ", .badge = 7};
    if (snapshot) {
      game().state<VsSnapshot>() = {.city_info = "", .opp = {.name = "سیمرغ", .rank = 12}, .held = true};
    }
    const Handle<AttackIntro> intro = world().create<AttackIntro>(Kind::draw_ui_playe_net, {});
    EXPECT_EQ(intro->rival_card().rank, snapshot ? 12 : 7);
    EXPECT_EQ(intro->rival_card().titled, snapshot);
    EXPECT_EQ(intro->own_card().titled, snapshot);
    std::vector<std::pair<std::pair<Centre, int>, int>> runs;  // what it showed, for how many frames
    for (int frame = 0; frame < 1200 && intro; ++frame) {
      phone.step();
      if (!intro) break;
      const std::pair shown{intro->centre_shows(), intro->countdown_ticks()};
      if (runs.empty() || runs.back().first != shown) runs.push_back({shown, 0});
      ++runs.back().second;
    }
    EXPECT_FALSE(intro);
    ASSERT_EQ(runs.size(), 9u) << snapshot;
    EXPECT_EQ(runs[0].first, std::pair(Centre::vs, 0));
    EXPECT_EQ(runs[1].first, std::pair(Centre::count, 0));
    for (int tick = 1; tick <= 5; ++tick) {
      EXPECT_EQ(runs[static_cast<std::size_t>(tick) + 1], std::pair(std::pair(Centre::count, tick), 60));
    }
    EXPECT_EQ(runs[7], std::pair(std::pair(Centre::fight, 6), 24));
    EXPECT_EQ(runs[8].first, std::pair(Centre::vs, 0));
    EXPECT_TRUE(world().exists(Kind::obj_airplane));
  }
}

// A random search's answer that comes late, while the attack on a rival found by name is being started,
// leaves that rival in place: the intro attacks the base that the server is told of and pays for.
TEST_F(BaseBattleTest, ALateRivalDoesNotReplaceTheOneBeingAttacked) {
  network.fate = [](const std::string& action) {
    if (action == "find_rival") return RequestFate{.answer_delay = 540};
    if (action == "battle_start") return RequestFate{.answer_delay = 120};
    return RequestFate{};
  };
  ASSERT_TRUE(phone.open(Room::room_serch_online));
  phone.step(10);
  phone.tap(main_button);
  phone.tap(friends_button);
  game().input.set_typed_text("سیمرغ");
  phone.step();
  phone.press(Key::enter);
  auto* search = world().first<RivalSearch>(Kind::obj_find_rival_controller);
  phone.step(20);
  EXPECT_EQ(game().state<CurrentRival>().user_id, -8);
  ASSERT_TRUE(phone.step_until([&] { return search->attack_button(); }, 600));
  phone.tap(main_button);  // the attack, once the random search has timed out
  ASSERT_TRUE(phone.step_until([&] { return world().exists(Kind::draw_ui_playe_net); }, 300));
  EXPECT_EQ(game().state<CurrentRival>().user_id, -8);
  EXPECT_EQ(search->rival_card().name, "سیمرغ");
}

// The older panel names the player who last attacked the own base, and its revenge button finds that
// player's base; with nobody named it shows no header.
TEST_F(BaseBattleTest, TheOlderPanelTakesRevengeOnTheLastAttacker) {
  ASSERT_TRUE(phone.open(Room::room_serch));
  phone.step(5);
  EXPECT_FALSE(world().exists(Kind::draw_six_item));
  game().state<LastAttacker>() = {.attack_userid = -3, .attack_name = "عقاب زاگرس", .attack_state = 1};
  ASSERT_TRUE(phone.open(Room::room_serch));
  phone.step(5);
  const Instance* button = world().first(Kind::intgham_obj);
  ASSERT_TRUE(world().exists(Kind::draw_six_item) && button);
  phone.tap(button->position);
  ASSERT_TRUE(phone.step_until([&] { return game().state<CurrentRival>().user_id == -3; }, 300));
  EXPECT_EQ(game().state<CurrentRival>().name, "عقاب زاگرس");
  EXPECT_TRUE(world().first<RivalPanel>(Kind::Object990)->shows_card());
  EXPECT_EQ(network.sent["anime"].size(), 1U);
}

// A random search's answer is judged by its text before it is read: what the platform gives for a failed
// transfer is a lost connection, anything else that is not a rival an invalid answer.
TEST_F(BaseBattleTest, ARandomSearchTellsALostConnectionFromABadAnswer) {
  const std::string lost = "اتصال برقرار نشد، دوباره امتحان کن";
  const std::string invalid = "جوابِ سرور نامعتبر بود";
  const std::pair<std::string, std::string> cases[]{{"", lost},
                                                    {"IOException", lost},
                                                    {"0", lost},
                                                    {" 0\n", lost},
                                                    {"<html>", invalid},
                                                    {"[1,2]", invalid},
                                                    {R"({"status":"error","message":"x"})", invalid},
                                                    {R"({"name":"x","UserId":"-3"})", invalid}};
  for (const auto& [body, shown] : cases) {
    answer_with("find_rival", body);
    ASSERT_TRUE(phone.open(Room::room_serch_online));
    phone.step(10);
    phone.tap(main_button);
    auto* search = world().first<RivalSearch>(Kind::obj_find_rival_controller);
    ASSERT_TRUE(phone.step_until([&] { return search->toast_shown().showing(); }, 120)) << body;
    EXPECT_EQ(search->toast_shown().message().logical(), shown) << body;
    EXPECT_FALSE(search->rival_found()) << body;
  }
}

// An own record that cannot be read leaves the placeholders and logs what came.
TEST_F(BaseBattleTest, AnUnreadableOwnRecordIsLogged) {
  answer_with("player_info", "Fatal error: {oops");
  testing::internal::CaptureStderr();
  ASSERT_TRUE(phone.open(Room::room_serch_online));
  phone.step(30);
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("[obj_find_rival_controller]"), std::string::npos);
  EXPECT_NE(log.find("Fatal error: {oops"), std::string::npos);
  EXPECT_FALSE(world().first<RivalSearch>(Kind::obj_find_rival_controller)->own_card().loaded);
}

// A battle start that fails leaves no snapshot for a later intro.
TEST_F(BaseBattleTest, AFailedStartForgetsTheSnapshot) {
  answer_with("battle_start", R"({"status":"error","message":"server_error"})");
  ASSERT_TRUE(phone.open(Room::room_serch_online));
  phone.step(10);
  phone.tap(main_button);
  auto* search = world().first<RivalSearch>(Kind::obj_find_rival_controller);
  ASSERT_TRUE(phone.step_until([&] { return search->attack_button(); }, 600));
  phone.tap(main_button);
  phone.step(60);
  EXPECT_FALSE(game().state<VsSnapshot>().held);
  EXPECT_FALSE(world().exists(Kind::draw_ui_playe_net));
}

// The way an unmodified game once came to 720,000 coins: a colluding account saved a crafted base of level
// 10,000 without a counted piece, and the attacker found it by name and won three attacks at the first tick.
// The crafted save is refused, and three attacks on the base that stands pay its honest reward, three times.
TEST_F(BaseBattleTest, AttacksOnAColludersBasePayOnlyTheHonestReward) {
  TestDevice colluder{network};
  colluder.go_online();
  colluder.settle();
  std::string refused;
  HttpRequest requests[] = {
      SendApiRequest(colluder.game(), "rename", {{"name", "Accomplice"}}, [](const ApiAnswer&) {}),
      SendApiRequest(colluder.game(), "base_get", {{"target", "0"}}, [](const ApiAnswer&) {}),
      SendApiRequest(colluder.game(), "base_save",
                     {{"city_info", "T_10:3000:1372:1.2:*"}, {"level_city", "10000"}},
                     [&](const ApiAnswer& answer) { refused = answer.error(); })};
  colluder.settle();
  EXPECT_EQ(refused, "bad_layout");
  const int honest_reward = 24 * 10;  // the starter base that stands, of level 10

  const int before = phone.coins();
  for (int attack = 0; attack < 3; ++attack) {
    ASSERT_TRUE(phone.open(Room::room_serch_online));
    phone.step(10);
    phone.tap(friends_button);
    game().input.set_typed_text("Accomplice");
    phone.step();
    phone.press(Key::enter);
    auto* search = world().first<RivalSearch>(Kind::obj_find_rival_controller);
    ASSERT_TRUE(phone.step_until([&] { return search->attack_button(); }, 600));
    EXPECT_EQ(game().state<CurrentRival>().reward, honest_reward);
    phone.tap(main_button);
    ASSERT_TRUE(phone.step_until([&] { return world().exists(Kind::obj_airplane); }, 20 * second));
    network.server_utc += 7;  // the server's clock keeps up with the intro and the first second
    phone.step(second);
    for (Instance& building : world().each(Kind::M_1)) dynamic_cast<Health&>(building).joon = 0;
    ASSERT_TRUE(phone.step_until([&] { return world().exists(Kind::win_obj1); }, 5 * second));
    EXPECT_EQ(battle().win_star, 3);
    phone.step(200);
    phone.tap({960, 717});
    ASSERT_TRUE(phone.step_until([&] { return world().room() == Room::room_serch_online; }, 5 * second));
    phone.settle();
    EXPECT_EQ(phone.state<BattleRecords>().battle_report.status, RequestStatus::success);
  }
  phone.sync();
  EXPECT_EQ(phone.coins(), before + 3 * honest_reward);
  EXPECT_EQ(server_coins(), before + 3 * honest_reward);
}

}  // namespace
}  // namespace parvaz
