/*
 * Plays small scenes in a complete Game and checks what the world does in each frame. Named Probe
 * instances append their events to the Diary held in the game's state. The fixture's diary() hands
 * over that text and empties it, so each comparison covers just what happened since the one
 * before, and the order of events is tested along with the events. Positions are chosen so that
 * results can be worked out by hand from the 20 px squares, with y growing downwards.
 */
#include "engine/world/world.hpp"

#include <gtest/gtest.h>

#include "engine/game.hpp"
#include "engine/game_setup.hpp"
#include "engine/storage/files.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/room_file.hpp"

namespace parvaz {
namespace {

// The numbers index the name tables below, so the order there must match. No class is registered
// for "unbuilt" by the fixture, which leaves it free for tests that add their own or need a kind
// that cannot be spawned.
constexpr Kind unit{0}, tank{1}, shell{2}, ground{3}, unbuilt{4};
constexpr Room field{0}, missing{1};
constexpr std::string_view kind_names[] = {"unit", "tank", "shell", "ground", "unbuilt"};
// A tank is also a unit: queries and contact handlers for unit take in tanks, but not shells or
// ground.
constexpr KindParent parents[] = {{tank, unit}};
constexpr std::string_view room_names[] = {"field", "missing"};

// A 20 px square that writes what happens to it into the game's diary.
struct Diary {
  std::string text;
};

struct Probe : Instance {
  explicit Probe(const Spawn& spawn, std::string own_name = "") : Instance(spawn), name(std::move(own_name)) {
    set_mask({-10, -10, 10, 10});
    // Ground is anchored in the constructor, so each tile made by a test is solid from the start.
    if (kind == ground) anchor_as_solid();
  }
  using Instance::on_contact;

  void note(std::string_view event) const {
    // Nameless probes stay silent, which lets a test fill the scene with bodies and read only the
    // events it asks about.
    if (!name.empty()) game.state<Diary>().text += name + "." + std::string{event} + " ";
  }
  void on_step() override { note("step"); }
  void on_room_end() override { note("room_end"); }
  void on_destroy() override { note("destroy"); }
  void on_clean_up() override { note("clean_up"); }

  std::string name;
};

struct WorldTest : testing::Test {
  WorldTest() {
    for (const Kind kind : {unit, tank, shell, ground}) registry.add<Probe>(kind);
  }

  Probe& probe(Kind kind, Vec2 at = {}, std::string name = "") { return world.create<Probe>(kind, at, name); }
  // Taking the text also clears it; a call whose result is dropped serves to throw events away.
  std::string diary() { return std::exchange(game.state<Diary>().text, ""); }
  void write_room(std::string_view text) { replace_file(folder.file("rooms/field.toml"), text); }

  // The folder and the registry come before the game, whose initialiser uses both. The kinds are
  // added in the constructor's body, when the game already exists.
  TemporaryDirectory folder;
  Registry registry{kind_names, parents, room_names};
  Game game{registry,
            {.assets_directory = folder.path(), .data_directory = folder.path(), .save_key = "key"}};
  World& world = game.world;
};

TEST_F(WorldTest, LookUpsMatchChildrenAndSkipWhatIsSuspendedOrRemoved) {
  Probe& near = probe(tank, {10, 0});
  Probe& far = probe(unit, {500, 0});
  const Handle<Probe> handle = near;
  EXPECT_EQ(world.count(unit), 2);
  EXPECT_EQ(world.nearest(unit, {}), &near);

  world.suspend_all(tank);
  EXPECT_EQ(world.nearest(unit, {}), &far);
  // A handle to a suspended instance reads as empty, yet it is not spent: after the resume it
  // leads to the same instance again.
  EXPECT_FALSE(handle);
  // Resuming by the parent kind wakes the tank too.
  world.resume_all(unit);
  EXPECT_EQ(handle.get(), &near);

  near.destroy();
  // The old handle must stay empty although its slot is in use again; otherwise it would lead to a
  // stranger.
  probe(tank);  // takes over the slot
  EXPECT_FALSE(handle);
  EXPECT_EQ(world.count(unit), 2);
  EXPECT_EQ(world.spawn(unbuilt), nullptr);
}

TEST_F(WorldTest, DestructionRunsAtOnceAndOnlyOnceEvenInsideCreation) {
  struct Stillborn final : Probe {
    // The second call must do nothing, or the diary would show the events twice. As the instance
    // is gone before its constructor ends, spawn gives null.
    explicit Stillborn(const Spawn& spawn) : Probe(spawn, "s") { destroy(), destroy(); }
  };
  registry.add<Stillborn>(unbuilt);
  EXPECT_EQ(world.spawn(unbuilt), nullptr);
  // Discarding skips on_destroy but still runs on_clean_up, so whatever must happen on each
  // removal belongs in the latter.
  probe(unit, {}, "quiet").discard();
  game.step();
  EXPECT_EQ(diary(), "s.destroy s.clean_up quiet.clean_up ");
}

// Each link arms the next from its action: a timer armed while the timers count first counts in the next
// frame, before or after its arming timer in the list, and in this instance or another.
TEST_F(WorldTest, ATimerArmedWhileTheTimersCountFirstCountsInTheNextFrame) {
  struct Chain : Probe {
    using Probe::Probe;
    // Silences the step events, so that the diary holds the timers' alone.
    void on_step() override {}
    Timer first{*this, [this] { note("first"), second.start(1); }};
    Timer second{*this, [this] { note("second"), third.start(5); }};
    Timer third{*this, [this] {
                  note("third"), first.start(2);
                  if (other) other->first.start(1);
                }};
    Chain* other = nullptr;
  };
  Chain& chain = world.create<Chain>(unit, {}, "a");
  chain.other = &world.create<Chain>(unit, {}, "b");
  chain.first.start(1.6);  // rounds to 2
  std::vector<std::string> frames;
  for (int frame = 0; frame < 12; ++frame) {
    game.step();
    frames.push_back(diary());
  }
  // Entry 0 is the first frame. The start of 2 fires in entry 1, the second timer one frame on in
  // entry 2, and the third, armed there with 5, in entry 7. That one arms a.first with 2 for entry
  // 9 and b.first with 1 for entry 8.
  EXPECT_EQ(frames, (std::vector<std::string>{"", "a.first ", "a.second ", "", "", "", "", "a.third ",
                                              "b.first ", "a.first b.second ", "a.second ", ""}));
}

// The order is the kind's, fixed when the kind is added: under declaration order a timer armed by an earlier
// one counts down in that same pass, so the second link of the chain fires a frame sooner.
TEST_F(WorldTest, EachKindCountsTimersArmedInTheCountdownInItsOwnOrder) {
  struct Chain : Probe {
    using Probe::Probe;
    void on_step() override {}
    Timer first{*this, [this] { note("first"), second.start(2); }};
    Timer second{*this, [this] { note("second"); }};
  };
  registry.set_timer_order(Registry::TimerOrder::declaration_order);
  registry.add<Chain>(unbuilt);
  // Switching back leaves the kind just added as it was; the order applies to kinds added from
  // here on.
  registry.set_timer_order(Registry::TimerOrder::next_frame);
  struct Case {
    Kind kind;
    std::vector<std::string> frames;
  };
  // Both chains fire their first timer in entry 1 and arm the second with 2. For unit it counts in
  // entries 2 and 3. For the other kind it already loses one in entry 1 and so fires in entry 2.
  for (const Case& row : {Case{unit, {"", "c.first ", "", "c.second ", ""}},
                          Case{unbuilt, {"", "c.first ", "c.second ", "", ""}}}) {
    SCOPED_TRACE(registry.name(row.kind));
    Chain& chain = world.create<Chain>(row.kind, {}, "c");
    chain.first.start(2);
    std::vector<std::string> frames;
    for (std::size_t frame = 0; frame < row.frames.size(); ++frame) {
      game.step();
      frames.push_back(diary());
    }
    EXPECT_EQ(frames, row.frames);
    chain.destroy();
    // Throws away the events of the destruction, which would otherwise show up in the next case's
    // first frame.
    diary();
  }
}

TEST_F(WorldTest, FrictionAndGravityActBeforeTheMoveAndTheHeadingSurvivesAStop) {
  Probe& slider = probe(unit);
  slider.set_motion(-180, 3);
  slider.friction = 2;
  Probe& faller = probe(unit);
  faller.gravity = 1;
  game.step();
  game.step();
  // Friction takes the speed from 3 to 1 before the first move, which covers 1 px, and then to 0,
  // not below it.
  EXPECT_EQ(slider.position, (Vec2{-1, 0}));
  EXPECT_EQ(slider.heading(), 180);
  // The speed grows to 1 and then 2 before each move, so the fall is 1 + 2 = 3.
  EXPECT_EQ(faller.position, (Vec2{0, 3}));
  EXPECT_EQ(faller.heading(), 270);
}

TEST_F(WorldTest, TheTargetHandlesAContactBeforeTheMunitionWhichIsThenTestedAgain) {
  Probe& round = probe(shell, {}, "round");
  Probe& target = probe(tank, {15, 0}, "target");
  round.munition = true;
  round.on_contact(unit, [&](Instance&) { round.note("hit"); });
  // The shell was created first, so creation order alone would let it handle the contact first.
  target.on_contact(shell, [&](Instance&) { target.note("hit"); });
  game.step();
  EXPECT_EQ(diary(), "round.step target.step target.hit round.hit ");

  // Replaces the earlier handler. At x = -5 the shell spans -15 to 5 and the tank 5 to 25; edges
  // that merely meet do not overlap, so the shell's handler is not called.
  target.on_contact(shell, [](Instance& other) { other.position.x = -5; });
  game.step();
  EXPECT_EQ(diary(), "round.step target.step ");
}

TEST_F(WorldTest, TheBroadPhaseFindsExactlyThePairsThatOverlap) {
  int handled = 0;
  for (int i = 0; i < 300; ++i) {
    Probe& body = probe(tank, {game.random.real(-900, 900), game.random.real(-600, 600)});
    // Negative scales mirror the mask, and each fiftieth body may be up to 150 times as wide, so
    // that some reach across much of the scene.
    body.scale = {game.random.real(-4, i % 50 == 0 ? 150 : 4), game.random.real(0.5, 4)};
    body.angle = i % 2 * game.random.real(360);
    body.on_contact(unit, [&](Instance&) { ++handled; });
  }
  int overlapping = 0;
  for (const Instance& a : world.all()) {
    // Counts each pair in both orders, as each of the two bodies has its own handler. The bodies
    // have no speed, so the count still holds when the step tests them.
    for (const Instance& b : world.all()) overlapping += &a != &b && a.overlaps(b);
  }
  game.step();
  // Guards against a scene so sparse that the comparison below would prove little.
  EXPECT_GT(overlapping, 100);
  EXPECT_EQ(handled, overlapping);
}

TEST_F(WorldTest, MasksFollowTheAngle) {
  Probe& diamond = probe(unit);
  diamond.angle = 45;
  // Turned by 45 degrees, the half width is 10 * 1.414 = 14.1, past the other square's left edge
  // at 13.
  EXPECT_TRUE(diamond.overlaps(probe(unit, {23, 0})));
  // The bounding boxes do meet here, but the other square's corner (9, 9) lies outside the
  // diamond, as 9 + 9 = 18 exceeds 14.1.
  EXPECT_FALSE(diamond.overlaps(probe(unit, {19, 19})));
  EXPECT_EQ(world.at_point({-13, 0}, unit), &diamond);
  EXPECT_EQ(world.at_point({-9, -9}, unit), nullptr);
}

TEST_F(WorldTest, TerrainAnswersEveryQueryAndStopsWhatAsksToBeStopped) {
  for (int x = 0; x < 4000; x += 20) probe(ground, Vec2(x, 500));
  Probe& walker = probe(unit, {1005, 100});
  // From the walker's bottom at 110 to the tiles' top at 490.
  EXPECT_EQ(world.gap_to(walker, ground), 380);
  EXPECT_EQ(world.gap_to(walker, shell), INFINITY);
  // The segment runs right to left, so the tile nearest its start is found, not the first one
  // created.
  EXPECT_EQ(world.on_segment({5000, 500}, {0, 500}, ground)->position.x, 3980);
  EXPECT_EQ(world.on_segment({0, 0}, {4000, 480}, ground), nullptr);
  // The nearest corner is (-10, 490), 3 and 4 px away, thus exactly 5, and touching counts. One px
  // further left the distance is 5.66.
  EXPECT_TRUE(world.in_circle({-13, 486}, 5, ground));
  EXPECT_FALSE(world.in_circle({-14, 486}, 5, ground));

  world.move_to_contact(walker, 270, 1000);
  EXPECT_EQ(walker.position.y, 480);
  EXPECT_TRUE(world.touching(walker, walker.position + Vec2{0, 1}, ground));

  walker.stopped_by_solids = true;
  walker.on_contact(ground, [&](Instance&) { walker.set_speed_y(0); });
  walker.set_velocity({3, 8});
  game.step();
  // The solid takes away the fall but not the sideways motion, so the walker still slides 3 px.
  EXPECT_EQ(walker.position, (Vec2{1008, 480}));
}

TEST_F(WorldTest, StepOrderIsCreationOrderUnlessChangedAndAHoldStopsOnlyTheOlder) {
  Probe& a = probe(unit, {}, "a");
  probe(unit, {}, "b").persistent = true;
  Probe& c = probe(unit, {}, "c");
  world.step_after(c, a);
  game.step();
  EXPECT_EQ(diary(), "a.step c.step b.step ");

  Probe& pause = probe(unit, {}, "pause");
  world.hold(pause);
  game.step();
  // The persistent b goes on although it is older than the pause, while a and c stand still.
  EXPECT_EQ(diary(), "b.step pause.step ");
  pause.destroy();
  game.step();
  EXPECT_EQ(diary(), "pause.destroy pause.clean_up a.step c.step b.step ");
}

TEST_F(WorldTest, ARoomChangeWaitsForTheFramesEndAndKeepsOnlyThePersistent) {
  write_room("size = [800, 480]\ninstances = [{ kind = 'tank', x = 5, y = 6, scale = [-1, 2] }]");
  probe(shell, {}, "old").suspend();
  probe(ground, {}, "service").persistent = true;
  // This room has a name but no file, so the change is refused at once.
  EXPECT_FALSE(world.go_to(missing));
  EXPECT_TRUE(world.go_to(field));
  EXPECT_FALSE(world.exists(tank));
  game.step();

  // The suspended shell is told of the room's end as well. Leaving a room cleans up without
  // on_destroy.
  EXPECT_EQ(diary(), "old.room_end service.room_end old.clean_up ");
  EXPECT_TRUE(world.exists(ground));
  // The scale (-1, 2) gives half sizes of 10 and 20 round (5, 6); the mirroring does not swap left
  // and right.
  EXPECT_EQ(world.first(tank)->box(), (Rect{-5, -14, 15, 26}));
  EXPECT_NEAR(world.gui_to_room({960, 540}).x, 400, 1e-9);
  // The height of 480 is kept and the width follows the 16:9 window to 853, wider than the room,
  // which therefore sits centred.
  EXPECT_NEAR(world.view.width(), 480.0 * 16 / 9, 1e-9);
}

TEST_F(WorldTest, ARoomWithAProblemDoesNotOpen) {
  write_room("size = [800, 480]\ninstances = [{ kind = 'tank', x = nan, y = 6 }, { kind = 'unit' }]");
  probe(shell, {}, "old");
  // True only says that the change is accepted. The problems inside the file come to light at the
  // end of the frame.
  ASSERT_TRUE(world.go_to(field));
  game.step();
  EXPECT_EQ(diary(), "old.step ");  // the room stays as it was
  EXPECT_TRUE(world.exists(shell));
  // The sound second entry is not created either: a room opens whole or not at all.
  EXPECT_FALSE(world.exists(unit));
}

TEST_F(WorldTest, ABadRoomFileIsReportedByLine) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"size = [9, 9]\ninstances = [\n{ kind = 'camel' }]", "field.toml:3: unknown kind \"camel\""},
      {"size = [9, 9]\ninstances = [{ kind = 'unbuilt' }]", "field.toml:2: no class"},
      {"size = [9, 9]\nlayers = [{ sprite = 'sky' }]", "field.toml:2: missing sprite"},
      {"size = [9, 9]\ntemplate = 'naval'", "field.toml:2: unknown template"},
      {"\nsize = 9", "field.toml:2: a room needs"},
      {"\n\nsize = = 9", "field.toml:3: "},
      {"size = [9, 9]\ninstances = [{ kind = 'tank', x = nan }]",
       "field.toml:2: numbers in a room are finite"},
      {"size = [inf, 9]", "field.toml:1: numbers in a room are finite"},
      {"size = [-9, 9]", "field.toml:1: a room needs"},
      {"size = [9, 9]\nview = [0, 9]", "field.toml:2: a room needs"},
  };
  for (const auto& [text, complaint] : cases) {
    write_room(text);
    // Reads the plan directly, without opening it, so that the wording and the line of each
    // problem can be checked.
    const RoomPlan plan = read_room(folder.file("rooms"), "field", registry, game.sprites);
    // One mistake must give one problem, with no follow-up complaints.
    ASSERT_EQ(plan.problems.size(), 1) << text;
    EXPECT_NE(plan.problems[0].find(complaint), std::string::npos) << plan.problems[0];
  }
}

}  // namespace
}  // namespace parvaz
