/*
 * Fetches a ranking from the older server and draws it as a scrolling list under three tabs.
 * OlderBoard asks for the scores when it is created online, and a pressed tab makes it ask for
 * another type; the parsed answer replaces its list. The last entry of that list is the player's
 * own: it is not drawn among the rows but passed through the shared OlderBoardOwn to the strip
 * above. The loading marks spin until the board has rows to show and removes them.
 */
#include "menus/boards/older_board.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

#include "core/kinds.hpp"
#include "core/older_token.hpp"
#include "core/profile.hpp"
#include "core/ui/overlays.hpp"
#include "core/ui/palette.hpp"
#include "core/ui/pictures.hpp"
#include "core/ui/text.hpp"
#include "engine/game.hpp"
#include "engine/gfx/sprite_catalog.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/screen.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "online/api_client.hpp"
#include "online/ranks/ranks.hpp"

namespace parvaz {
namespace {

constexpr SpriteName cup_sprite = "cup_def_sp771"_sprite;
constexpr SpriteName medal_sprite = "attack_mdal_sp"_sprite;
constexpr SpriteName tab_sprite = "ui_asset_leder"_sprite;
constexpr Color sc_yellow = rgb(0xFFFF00);
constexpr Color frame_red = rgb(0xFF0000).faded(0.5);
constexpr Color band_orange = rgb(0xFFA040);
constexpr double frame_inset = 150;
constexpr double row_text = 24;
constexpr double tab_label_size = 26;

// Left to right over the band, which starts at the frame's left edge.
struct Columns {
  // Offsets from the band's left edge: with the frame at 150, the score stands at x 220.
  double score = 70, cup = 190, medal = 290, jet = 420, name = 600, badge = 730, position = 800, avatar = 860;
};
constexpr Columns columns;

// A missing sprite counts as one frame, so the count handed to the row reader does not become zero
// on that account.
int frames_of(Game& game, SpriteName sprite) {
  const Sprite* found = game.sprites.find(sprite);
  return found ? found->frame_count : 1;
}

// Our badges and avatars are drawn larger than the rows: they are shown at this many units across.
constexpr double badge_units = 46, avatar_units = 44;

Scale fitted(Game& game, SpriteName sprite, double units) {
  const Sprite* found = game.sprites.find(sprite);
  // The longer side decides, so the picture keeps its proportions: a 92 by 60 badge at 46 units
  // gets a scale of 0.5. A missing sprite gives 1.
  const double across = found ? std::max(found->size.x, found->size.y) : units;
  return {units / across, units / across};
}

TextStyle sc_style(Align align = Align::centre) {
  return {.size = row_text, .color = sc_yellow, .align = align, .anchor = Anchor::middle};
}

// A medal's count stands over its picture, shifted left by its digits.
double digit_shift(int value) {
  if (value < 10) return 3;
  if (value < 100) return 7;
  return 11;
}

// White to orange to yellow, from left to right: each half its own gradient, on a shape that runs past the
// middle so that only the band's outer ends are rounded.
void paint_band(Canvas& canvas, const Rect& band, bool outline) {
  // The overlap must exceed the radius. With the middle at 500 the left shape runs to 512 and its
  // inner corners start to curve at 506, outside the clip that ends at 500.
  constexpr double overlap = 12, radius = 6, width = 3;
  const double middle = band.centre().x;
  struct Half {
    Rect shape, clip;
    Paint paint;
  };
  const Half halves[]{{{band.left, band.top, middle + overlap, band.bottom},
                       {band.left - width, band.top - width, middle, band.bottom + width},
                       Paint::horizontal(white, band_orange)},
                      {{middle - overlap, band.top, band.right, band.bottom},
                       {middle, band.top - width, band.right + width, band.bottom + width},
                       Paint::horizontal(band_orange, sc_yellow)}};
  for (const Half& half : halves) {
    // Kept in a named variable so that the clip lasts through this half's drawing and ends before
    // the next.
    const auto only = canvas.clipped(half.clip);
    if (outline) {
      canvas.rounded_rect_outline(half.shape, radius, width, half.paint);
    } else {
      canvas.rounded_rect(half.shape, radius, half.paint);
    }
  }
}

bool has_name(Game& game) {
  return !game.state<Profile>().profile_name.empty();
}

// ---- The tab buttons ----

struct TabRow {
  Kind kind;
  const char* label;
  const char* type;
  bool selected_at_start;
  bool needs_name;
  double x;  // in the row, left to right: defence, score, courage
};

// The type is the word sent to the server. The row selected at the start must match the type
// OlderBoard asks for in its constructor, or the wrong tab would be lit over the first list.
constexpr std::array tab_rows{
    TabRow{Kind::ui_asset_leder_def, "بر اساس دفاع", "DefenseMedal", false, true, 330},
    TabRow{Kind::ui_asset_leder_score, "بيشترين امتياز", "Score", true, false, 600},
    TabRow{Kind::ui_asset_leder_shoj, "بر اساس حمله", "CourageMedal", false, true, 870},
};

constexpr double tab_y = 52;
constexpr Scale tab_scale{0.92, 0.92};

class OlderBoardTab final : public Instance {
 public:
  OlderBoardTab(const Spawn& spawn, const TabRow& table_row)
      : Instance(spawn),
        row(table_row),
        label(Label::single_line(row.label)),
        selected(row.selected_at_start) {
    position = {row.x, tab_y};
  }

  void deselect() { selected = false; }

 private:
  Rect box() const {
    const Sprite* plate = game.sprites.find(tab_sprite);
    // Falls back to a fixed size, so the tab can still be pressed without its picture.
    const Vec2 size = plate ? plate->size * tab_scale.x : Vec2{240, 74};
    return Rect::around(position, size);
  }

  void on_step() override {
    const Touch& touch = game.input.touch();
    // Acts on the press itself, without waiting for the release.
    if (!touch.pressed || !box().contains(world.gui_to_room(touch.position))) return;
    // Clears all three tabs, this one included, before it selects itself, so one stays lit. A new
    // kind in tab_rows has to be added here as well.
    for (const Kind other :
         {Kind::ui_asset_leder_def, Kind::ui_asset_leder_score, Kind::ui_asset_leder_shoj}) {
      for (OlderBoardTab& tab : world.each<OlderBoardTab>(other)) tab.deselect();
    }
    selected = true;
    // Without a name the tab still lights up, but nothing is requested and the list stays as it
    // was.
    if (row.needs_name && !has_name(game)) return;
    for (OlderBoard& board : world.each<OlderBoard>(Kind::draw_leader_bord_useer)) board.ask(row.type);
  }

  void draw(Canvas& canvas) const override {
    canvas.sprite(tab_sprite, position, {.frame = selected ? 1 : 0, .scale = tab_scale});
    ui_text(canvas, label, position,
            {.size = tab_label_size,
             .color = selected ? white : rgb(0x808080),
             .align = Align::centre,
             .anchor = Anchor::middle,
             .max_width = box().width() - 30});
  }

  // Held by reference, so the row must outlive the tab; tab_rows has static storage.
  const TabRow& row;
  Label label;
  bool selected;
};

// ---- The own strip, the frame and the loading mark ----

class OlderBoardSelf final : public Instance {
 public:
  // Clears what an earlier visit left in the game's state, so the strip shows no old result while
  // the new list is on its way.
  explicit OlderBoardSelf(const Spawn& spawn) : Instance(spawn) { game.state<OlderBoardOwn>() = {}; }

 private:
  void draw(Canvas& canvas) const override {
    const OlderBoardOwn& own = game.state<OlderBoardOwn>();
    const double y = 118;
    sc_print(canvas, own.score, {frame_inset + columns.score, y}, sc_style());
    sc_print(canvas, own.name, {frame_inset + columns.name, y}, sc_style());
    sc_print(canvas, own.rank, {frame_inset + columns.position, y}, sc_style());
  }
};

class OlderBoardFrame final : public Instance {
 public:
  using Instance::Instance;

 private:
  void draw(Canvas& canvas) const override {
    const Vec2 room = world.room_size();
    const double left = frame_inset, right = room.x - frame_inset, top = frame_inset, bottom = room.y;
    // Three sides only: the bottom stays open where the rows run off the room. The first pair
    // spells out its type so that the braced ones after it can be deduced.
    for (const auto& [from, to] : {std::pair{Vec2{left, bottom}, Vec2{left, top}},
                                   {Vec2{left, top}, Vec2{right, top}},
                                   {Vec2{right, top}, Vec2{right, bottom}}}) {
      canvas.line(from, to, 2, frame_red);
    }
  }
};

class LoadingMark final : public Instance {
 public:
  explicit LoadingMark(const Spawn& spawn) : Instance(spawn) {}

 private:
  void on_step() override { ++age; }
  void draw(Canvas& canvas) const override { ui_spinner(canvas, position, 34, age); }
  int age = 0;
};

}  // namespace

// The upper limits are inclusive: 25 gives 0, 26 gives 1, 80 gives 2 and 81 gives 3. The result
// serves as a frame index for both the cup and the medal, so each picture needs four frames.
int older_medal_tier(int medals) {
  if (medals <= 25) return 0;
  if (medals <= 50) return 1;
  if (medals <= 80) return 2;
  return 3;
}

std::string older_board_address(Game& game, std::string_view type) {
  // Read once and used for both the token and the TimeStamp. Two readings could fall in different
  // seconds, and the token would then not belong to the time sent with it. The same holds for the
  // device id.
  const std::int64_t now = game.clock.utc();
  const std::string device = game.device.id();
  const std::string token = older_token(older_keys(game.state<ServerAccess>().signing_key), device, now);
  return older_endpoint_address(game, "Ranking.php",
                                {{"type", std::string{type}},
                                 {"device_id", device},
                                 {"TimeStamp", std::to_string(now)},
                                 {"Token", token}});
}

OlderBoard::OlderBoard(const Spawn& spawn)
    : Instance(spawn), frames{frames_of(game, "small_avatar"_sprite), frames_of(game, rank_badge_sprite)} {
  if (game.device.online()) ask("Score");
}

void OlderBoard::ask(std::string_view type) {
  // The list is not cleared here, so the previous rows stay on show until a new answer is read.
  request =
      game.http.get(older_board_address(game, type), [this](const HttpAnswer& answer) { on_answer(answer); });
}

// Only the latest request's answer is heard: the older ones went with their `HttpRequest`.
void OlderBoard::on_answer(const HttpAnswer& answer) {
  // A failed answer, which may also arrive as the plain word "IOException", leaves the present
  // list alone.
  if (!answer.arrived || answer.body.empty() || answer.body == "IOException") return;
  const nlohmann::json parsed = parse_json(answer.body);
  list = read_board_rows(JsonView{parsed}, "Score", frames, true);
}

double OlderBoard::row_top(int index) const {
  // From the 101st row on, the special gap takes the place of one ordinary step: row 100 starts
  // gap_after_hundred below row 99, and later rows continue at row_step.
  const double gap = index > 99 ? gap_after_hundred - row_step : 0;
  return first_row_y + drag_y + row_step * index + gap;
}

// A wider screen shows as much on either side.
void OlderBoard::on_room_start() {
  world.view = Rect::around(world.room_size() / 2, world.view.size());
}

bool OlderBoard::shows_rows() const {
  // Also false when the device goes offline, which hides the rows without dropping them. The tests
  // of the list come first, so callers may use back() once this is true.
  return list && !list->empty() && game.device.online();
}

void OlderBoard::on_step() {
  // The rows move against the finger: a drag downward raises them.
  if (const std::optional<Drag> drag = game.input.drag()) {
    // A drag counts only if its beginning was seen here.
    if (drag->began) tracking = true;
    if (tracking)
      drag_y = std::clamp(drag_y - drag->movement.y * (world.view.height() / game.screen.gui_size().y),
                          lowest_offset, 0.0);
    if (drag->ended) tracking = false;
  } else {
    tracking = false;
  }
  if (!shows_rows()) return;
  // Runs in each step with rows, so a mark created later is removed too.
  for (Instance& mark : world.each(Kind::loading_drw)) mark.destroy();
  const BoardRow& own = list->back();
  // Written again in each step, so the strip follows a new list without being told. A rank that
  // was not given is passed on as 0.
  game.state<OlderBoardOwn>() = {.score = own.score, .name = own.name, .rank = own.rank_given ? own.rank : 0};
}

void OlderBoard::draw(Canvas& canvas) const {
  if (!shows_rows()) return;
  const Vec2 room = world.room_size();
  const auto inside = canvas.clipped({frame_inset, frame_inset + 2, room.x - frame_inset, room.y});
  // Leaves out the player's own entry at the end. A list with that entry alone draws no rows.
  const int listed = static_cast<int>(list->size()) - 1;
  for (int index = 0; index < listed; ++index) {
    const double top = row_top(index);
    // Tops grow with the index, so the first row below the room ends the loop, while rows still
    // above the frame are merely skipped.
    if (top > room.y) break;
    if (top + band_height < frame_inset) continue;
    draw_row(canvas, (*list)[static_cast<std::size_t>(index)], index);
  }
}

void OlderBoard::draw_row(Canvas& canvas, const BoardRow& row, int index) const {
  const Rect band{frame_inset, row_top(index), frame_inset + band_width, row_top(index) + band_height};
  const std::string& own_name = game.state<Profile>().profile_name;
  // Compared with the raw name, not the label made for drawing. The test for empty keeps a
  // nameless player from matching rows without a name.
  if (!own_name.empty() && own_name == row.raw_name) paint_band(canvas, band, true);
  // Shades the first, third, fifth row and so on. The fade is confined to this block, so the text
  // below is drawn at full strength.
  if (index % 2 == 0) {
    const auto faint = canvas.faded(0.05);
    paint_band(canvas, band, false);
  }
  const double y = band.centre().y;
  const double left = band.left;
  sc_print(canvas, row.score, {left + columns.score, y}, sc_style());
  canvas.sprite(cup_sprite, {left + columns.cup, y},
                {.frame = older_medal_tier(row.defense), .scale = {0.5, 0.5}});
  // The shift grows with the digits, so the number stays roughly centred: 7 starts 4 units right
  // of the cup's centre, 42 right at it and 300 starts 4 units left.
  sc_print(canvas, row.defense, {left + columns.cup + 4 - digit_shift(row.defense) + 3, y - 2},
           {.size = 17, .color = sc_yellow, .align = Align::left, .anchor = Anchor::middle});
  canvas.sprite(medal_sprite, {left + columns.medal, y},
                {.frame = older_medal_tier(row.courage), .scale = {0.5, 0.5}});
  sc_print(canvas, row.courage, {left + columns.medal + 4 - digit_shift(row.courage) + 3, y + 6},
           {.size = 17, .color = sc_yellow, .align = Align::left, .anchor = Anchor::middle});
  // "-" stands for no jet, and the column is then left empty.
  if (const std::string_view jet = weekly_jet_name(row.jet); jet != "-") {
    sc_print(
        canvas, Label::single_line(jet), {left + columns.jet, y},
        {.size = 20, .color = sc_yellow, .align = Align::centre, .anchor = Anchor::middle, .max_width = 150});
  }
  // The widths keep neighbours apart: a jet name spans at most 345 to 495 from the band's left, a
  // player's name 505 to 695, and the badge begins at 707.
  sc_print(canvas, row.name, {left + columns.name, y},
           {.size = row_text,
            .color = sc_yellow,
            .align = Align::centre,
            .anchor = Anchor::middle,
            .max_width = 190});
  // The badges stand by their top left corner.
  canvas.sprite(rank_badge_sprite, {left + columns.badge - badge_units / 2, y - badge_units / 2},
                {.frame = row.badge, .scale = fitted(game, rank_badge_sprite, badge_units)});
  // The position is the place in the list, not the rank the row may carry.
  sc_print(canvas, index + 1, {left + columns.position, y}, sc_style());
  ui_avatar(canvas, "small_avatar"_sprite, {left + columns.avatar, y}, avatar_units / 2,
            {.frame = row.avatar});
}

void register_older_board(Registry& registry) {
  registry.add<OlderBoard>(Kind::draw_leader_bord_useer);
  registry.add<OlderBoardSelf>(Kind::draw_leader_self);
  registry.add<OlderBoardFrame>(Kind::draw_line_);
  registry.add<LoadingMark>(Kind::loading_drw);
  registry.add_rows<OlderBoardTab>(tab_rows);
}

}  // namespace parvaz
