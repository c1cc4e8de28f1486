#include "base/base_loader.hpp"

#include "base/base_piece.hpp"
#include "base/editor_state.hpp"
#include "core/base_rules.hpp"
#include "core/kinds.hpp"
#include "core/rooms.hpp"
#include "core/ui/overlays.hpp"
#include "core/ui/palette.hpp"
#include "core/ui/plates.hpp"
#include "core/ui/text.hpp"
#include "core/wallet.hpp"
#include "engine/game.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/log.hpp"
#include "engine/platform/dialogs.hpp"
#include "engine/platform/screen.hpp"
#include "engine/world/world.hpp"
#include "online/api_client.hpp"
#include "online/coin_ledger.hpp"

namespace parvaz {
namespace {

constexpr int ask_delay = 2;
constexpr int wait_frames = 800;
constexpr double loaded_depth = 200;

}  // namespace

int rebuild_base(Game& game, std::string_view layout) {
  const BaseLayout read = read_base_layout(layout);
  if (read.skipped > 0) log_warning("[base] {} records of the stored base were left out", read.skipped);
  BaseEditor& editor = game.state<BaseEditor>();
  int worth = 0;
  // No kind beyond its stock, and nothing that fires in the entry lane, whatever was stored.
  for (const BaseRecord& record : keep_to_base_rules(read.records)) {
    auto* piece = game.world.spawn<BasePiece>(record.kind, record.at, {.depth = loaded_depth});
    if (!piece) continue;
    piece->settle_as_stored(record.scale);
    editor.placed.emplace_back(piece);
    worth += piece->row().rules().price;
  }
  return worth;
}

BaseLoader::BaseLoader(const Spawn& spawn) : Instance(spawn) {
  persistent = true;
  depth = -1180;
  freeze.hold();
  game.state<CoinLedger>().temp_co = game.state<Wallet>().coin1;
  ask_timer.start(ask_delay);
  give_up.start(wait_frames);
}

void BaseLoader::ask() {
  asked = true;
  request = SendApiRequest(game, "base_get", {{"target", "0"}}, [this](const ApiAnswer& reply) {
    const std::optional<std::string> layout = reply["base"]["city_info"].text();
    answer = reply.succeeded() && layout ? *layout : std::string{};
  });
  world.go_to(Room::desghi_room2);
}

void BaseLoader::on_step() {
  const bool in_editor = world.exists(Kind::ui_draq_obj_plan);
  if (arrived && !in_editor) {
    // The editor was left before the base came: nothing of this visit goes on.
    destroy();
    return;
  }
  arrived = arrived || (asked && in_editor);
  if (arrived && answer) take(*std::exchange(answer, std::nullopt));
}

// While the base is on its way the editor already works; a small plate under the top bar says that it comes.
void BaseLoader::draw_gui(Canvas& canvas) const {
  if (!arrived) return;
  const Rect plate = Rect::around({game.screen.gui_size().x / 2, 128}, {330, 52});
  ui_plate(canvas, plate, {.cut = 12, .edge = Palette::gold.faded(0.6), .shadow = 0.4});
  ui_spinner(canvas, {plate.left + 34, plate.centre().y}, 13, static_cast<double>(game.clock.frame()));
  ui_text(canvas, "در حال بارگذاری پایگاه...", plate.centre() + Vec2{18, 0},
          {.size = font_sample * 0.9, .color = Palette::gold, .max_width = plate.width() - 80});
}

void BaseLoader::take(std::string layout) {
  if (layout.empty()) {
    fail("اشکال در بازيابي پايگاه");
    return;
  }
  const int credit = rebuild_base(game, layout);
  game.state<Wallet>().coin1 += credit;
  game.state<CoinLedger>().coin_edit_bonus = credit;
  game.state<BaseEditor>().loaded = true;
  destroy();
}

void BaseLoader::fail(const char* message) {
  game.dialogs.show_message(message);
  // The older online room is the way back; while it is not built, the hub is.
  world.go_to(world.is_built(Room::room_network_online1) ? Room::room_network_online1
                                                         : Room::room_network_online);
  destroy();
}

}  // namespace parvaz
