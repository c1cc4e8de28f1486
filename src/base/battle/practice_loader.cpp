/*
 * Carries a practice battle from request to start, across a room change. The request and the room
 * change begin together, on_step places the base once both have finished, and a timer then calls
 * begin_base_battle. Any failure before that ends in fail.
 */
#include "base/battle/practice_loader.hpp"

#include "base/battle/attack_referee.hpp"
#include "base/battle/battle_pieces.hpp"
#include "core/kinds.hpp"
#include "core/rooms.hpp"
#include "engine/game.hpp"
#include "engine/platform/dialogs.hpp"
#include "engine/world/world.hpp"
#include "online/api_client.hpp"

namespace parvaz {
namespace {

constexpr int ask_delay = 2;
constexpr int wait_frames = 900;
constexpr double jet_margin = 500;
constexpr double lowest_start = 100;
constexpr double highest_start = 350;

}  // namespace

void begin_base_battle(Game& game, bool practice) {
  World& world = game.world;
  // An airplane in the room means that the battle has begun, so a repeated call changes nothing.
  if (world.exists(Kind::obj_airplane)) return;
  if (auto* referee = world.first<AttackReferee>(Kind::chik_exit_game)) {
    referee->arm(battle_state(game).no_anim, practice);
  }
  const double width = world.room_size().x;
  // The inner max keeps the range valid in a room narrower than 1000: at 800 wide both ends are
  // 500.
  const Vec2 at{game.random.real(jet_margin, std::max(jet_margin, width - jet_margin)),
                game.random.real(lowest_start, highest_start)};
  world.spawn(Kind::obj_airplane, at);
}

PracticeLoader::PracticeLoader(const Spawn& spawn) : Instance(spawn) {
  // The loader must survive the room change that ask makes, or nobody would be left to place the
  // base.
  persistent = true;
  depth = -1180;
  freeze.hold();
  ask_timer.start(ask_delay);
  give_up.start(wait_frames);
}

void PracticeLoader::ask() {
  request = SendApiRequest(game, "base_get", {{"target", "0"}}, [this](const ApiAnswer& reply) {
    const std::optional<std::string> layout = reply["base"]["city_info"].text();
    // An empty text records a failure, while an empty optional means that no answer has come yet;
    // on_step relies on the difference.
    answer = reply.succeeded() && layout ? *layout : std::string{};
  });
  world.go_to(Room::desghi_room_attack2);
}

void PracticeLoader::on_step() {
  if (placed || !answer || world.room() != Room::desghi_room_attack2) return;
  const std::string layout = *std::exchange(answer, std::nullopt);
  if (layout.empty()) {
    fail("اشکال در بازيابي پايگاه");
    return;
  }
  place_battle_base(world, layout);
  placed = true;
  // The time limit covers only the fetch; left running, it could call fail on a base already
  // placed.
  give_up.cancel();
  // The pieces count themselves a few frames after they are made; the clock waits for them.
  counting.start(base_count_frames);
}

void PracticeLoader::start() {
  begin_base_battle(game, true);
  destroy();
}

void PracticeLoader::fail(const char* message) {
  game.dialogs.show_message(message);
  world.go_to(world.is_built(Room::room_network_online1) ? Room::room_network_online1
                                                         : Room::room_network_online);
  destroy();
}

}  // namespace parvaz
