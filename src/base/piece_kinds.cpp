/*
 * Keeps one read-only table of the pieces a base can be built of and answers questions about its
 * rows. A caller comes with the kind of a placed piece or of a bar card, gets a pointer to the
 * matching row and reads the rest there; piece_index turns the same row back into its position.
 * The lookups share one array and hand out its own rows, never copies, which is what makes the
 * index possible. Ledges are kept apart from the rows, in a switch on the mountain's kind.
 */
#include "base/piece_kinds.hpp"

#include <algorithm>

namespace parvaz {
namespace {

using enum BarTab;
// Shared by M_2 to M_11 and by B_6: each frame of overlap with M_1 moves the piece 2 px along x,
// so 15 such frames carry it 30 px. A change here reaches all eleven of those rows. M_1 is not
// among them, as it has its own step of 6 px against another M_1 and against ko10_obj.
constexpr PushOff off_main{Kind::M_1, 2};
// Used by K_2 to K_5, while K_1 has no push-off. ko10_obj has no row in the table, so it is a
// partner to move away from and not a piece that the lookups below can find. M_1 and B_8 name the
// same partner with steps of their own, 6 and 15 px, and do not follow a change made here.
constexpr PushOff off_mountain{Kind::ko10_obj, 10};
// One factor for both axes keeps the picture's proportions: scaled(1.5) is {1.5, 1.5}. Rows that
// stretch one axis write the pair out, as {1, 1.2}, and there mirror repeats the y factor;
// changing one without the other would give a turned piece other proportions. Rows must name their
// fields in the order PieceKind declares them, since C++ rejects designated initialisers in
// another order. A field left out takes the struct's default: B_4 gets ground_lift, a lift of 2
// and no mirror.
constexpr Vec2 scaled(double by) {
  return {by, by};
}

// clang-format off
constexpr PieceKind rows[] = {
    // Other items: buildings, vehicles, bunkers, a fence, a container.
    {.kind = Kind::T_1, .card = Kind::item_other1, .sprite = "ttem_d_4_sp"_sprite, .label = "ساختمان", .tab = other, .slot = 0, .rest = RestRule::ground_stop, .raised = 40},
    {.kind = Kind::T_2, .card = Kind::item_other2, .sprite = "ttem_d_5_sp"_sprite, .label = "ساختمان", .tab = other, .slot = 1, .rest = RestRule::ground_stop, .mirror = 1, .raised = 40},
    {.kind = Kind::T_3, .card = Kind::item_other3, .sprite = "ttem_d_7_sp"_sprite, .label = "ساختمان", .tab = other, .slot = 2, .rest = RestRule::ground_stop, .mirror = 1, .raised = 40},
    {.kind = Kind::T_4, .card = Kind::item_other4, .sprite = "ttem_d_6_sp"_sprite, .label = "ساختمان", .tab = other, .slot = 3, .rest = RestRule::ground_stop, .mirror = 1, .raised = 40},
    {.kind = Kind::T_5, .card = Kind::item_other5, .sprite = "ttem_d_1_sp"_sprite, .label = "خودرو", .tab = other, .slot = 4, .rest = RestRule::ground_stop, .depth = DepthRule::kept_while_held},
    {.kind = Kind::T_6, .card = Kind::item_other6, .sprite = "ttem_d_2_sp"_sprite, .label = "خودرو", .tab = other, .slot = 5, .rest = RestRule::ground_stop, .scale = scaled(1.3)},
    {.kind = Kind::T_7, .card = Kind::item_other7, .sprite = "ttem_d_3_sp"_sprite, .label = "خودرو", .tab = other, .slot = 6, .mirror = 2.1, .scale = {1, 2.1}},
    {.kind = Kind::T_8, .card = Kind::item_other8, .sprite = "sangar1_sp"_sprite, .label = "سنگر", .tab = other, .slot = 7, .mirror = 1.2, .scale = {1, 1.2}, .depth = DepthRule::kept},
    {.kind = Kind::T_9, .card = Kind::item_other9, .sprite = "sangar2_sp"_sprite, .label = "سنگر", .tab = other, .slot = 8, .mirror = 1.2, .scale = {1, 1.2}, .depth = DepthRule::kept},
    {.kind = Kind::T_10, .card = Kind::item_other10, .sprite = "fance_sp"_sprite, .label = "فنس", .tab = other, .slot = 9, .push_offs = {PushOff{Kind::T_10, 2}}, .mirror = 1.2, .scale = {1, 1.2}, .depth = DepthRule::kept},
    {.kind = Kind::T_11, .card = Kind::item_other11, .sprite = "kantener2_sp"_sprite, .label = "کانتينر", .tab = other, .slot = 10, .rest = RestRule::own_ground, .scale = scaled(1.5), .depth = DepthRule::kept},
    // Scenery: mountains and trees.
    {.kind = Kind::K_1, .card = Kind::item1_env, .sprite = "koh_sp_net1"_sprite, .label = "کوه", .tab = environment, .slot = 0, .rest = RestRule::ground_stop, .contact_lift = true, .scale = scaled(1.5)},
    {.kind = Kind::K_2, .card = Kind::item2_env, .sprite = "koh_sp_net2"_sprite, .label = "کوه", .tab = environment, .slot = 1, .rest = RestRule::ground_stop, .contact_lift = true, .push_offs = {off_mountain}, .scale = scaled(1.5)},
    {.kind = Kind::K_3, .card = Kind::item3_env, .sprite = "koh_sp_net3"_sprite, .label = "کوه", .tab = environment, .slot = 2, .rest = RestRule::ground_stop, .contact_lift = true, .push_offs = {off_mountain}, .scale = scaled(1.5)},
    {.kind = Kind::K_4, .card = Kind::item8_env, .sprite = "koh_gre_sp2"_sprite, .label = "کوه", .tab = environment, .slot = 7, .push_offs = {off_mountain}, .scale = scaled(1.5)},
    {.kind = Kind::K_5, .card = Kind::item9_env, .sprite = "koh_green1_sp"_sprite, .label = "کوه", .tab = environment, .slot = 8, .push_offs = {off_mountain}, .scale = scaled(1.5)},
    {.kind = Kind::K_6, .card = Kind::item10_env, .sprite = "tree2_sp1211"_sprite, .label = "درخت", .tab = environment, .slot = 9, .rest = RestRule::ground_or_mount, .raised = 40},
    {.kind = Kind::K_7, .card = Kind::item4_env, .sprite = "tree_palm_sp"_sprite, .label = "درخت", .tab = environment, .slot = 3, .rest = RestRule::ground_or_mount, .raised = 20},
    {.kind = Kind::K_8, .card = Kind::item5_env, .sprite = "tree2_sp11"_sprite, .label = "درخت", .tab = environment, .slot = 4, .rest = RestRule::ground_or_mount, .raised = 20},
    {.kind = Kind::K_9, .card = Kind::item6_env, .sprite = "tree2_sp"_sprite, .label = "درخت", .tab = environment, .slot = 5, .rest = RestRule::ground_or_mount, .raised = 20},
    {.kind = Kind::K_10, .card = Kind::item7_env, .sprite = "tree2_sp1"_sprite, .label = "درخت", .tab = environment, .slot = 6, .rest = RestRule::ground_or_mount, .raised = 40},
    // Flags.
    {.kind = Kind::F_1, .card = Kind::item_oth1, .sprite = "flag1_sp"_sprite, .label = "پرچم", .tab = flags, .slot = 0, .rest = RestRule::ground_or_mount, .mirror = 1, .raised = 40},
    {.kind = Kind::F_2, .card = Kind::item_oth2, .sprite = "flag2_sp"_sprite, .label = "پرچم", .tab = flags, .slot = 1, .rest = RestRule::ground_or_mount, .mirror = 1, .raised = 40},
    {.kind = Kind::F_3, .card = Kind::item_oth3, .sprite = "flag3_sp"_sprite, .label = "پرچم", .tab = flags, .slot = 2, .rest = RestRule::ground_or_mount, .mirror = 1, .raised = 40},
    {.kind = Kind::F_4, .card = Kind::item_oth4, .sprite = "flag4_sp"_sprite, .label = "پرچم", .tab = flags, .slot = 3, .rest = RestRule::ground_or_mount, .mirror = 1, .raised = 40},
    {.kind = Kind::F_5, .card = Kind::item_oth5, .sprite = "flag5_sp"_sprite, .label = "پرچم", .tab = flags, .slot = 4, .rest = RestRule::ground_or_mount, .mirror = 1, .raised = 40},
    {.kind = Kind::F_6, .card = Kind::item_oth6, .sprite = "flag6_sp"_sprite, .label = "پرچم", .tab = flags, .slot = 5, .rest = RestRule::ground_or_mount, .mirror = 1, .raised = 40},
    // Main buildings: the first of them, and every other, counts as the one that a base must hold.
    {.kind = Kind::M_1, .card = Kind::item1_min, .sprite = "mk_sp_n_2"_sprite, .label = "مخزن گاز", .tab = main, .slot = 0, .rest = RestRule::ground_stop, .contact_lift = true, .push_offs = {PushOff{Kind::M_1, 6}, PushOff{Kind::ko10_obj, 6}}, .scale = scaled(1.5)},
    {.kind = Kind::M_2, .card = Kind::item10_min, .sprite = "mk_sp_n_4"_sprite, .label = "تانکر", .tab = main, .slot = 9, .rest = RestRule::ground_stop, .contact_lift = true, .push_offs = {off_main}, .scale = scaled(1.6)},
    {.kind = Kind::M_3, .card = Kind::item11_min, .sprite = "mk_sp_n_4_1"_sprite, .label = "نيروگاه", .tab = main, .slot = 10, .rest = RestRule::ground_stop, .contact_lift = true, .push_offs = {off_main}, .scale = scaled(1.6)},
    {.kind = Kind::M_4, .card = Kind::item2_min, .sprite = "build3_sp_n"_sprite, .label = "ساختمان اصلي", .tab = main, .slot = 1, .rest = RestRule::ground_stop, .contact_lift = true, .push_offs = {off_main}, .scale = scaled(1.5)},
    {.kind = Kind::M_5, .card = Kind::item3_min, .sprite = "build1_sp_n"_sprite, .label = "ساختمان", .tab = main, .slot = 2, .rest = RestRule::ground_stop, .contact_lift = true, .push_offs = {off_main}},
    {.kind = Kind::M_6, .card = Kind::item4_min, .sprite = "build2_sp_n"_sprite, .label = "ساختمان", .tab = main, .slot = 3, .rest = RestRule::ground_stop, .contact_lift = true, .push_offs = {off_main}},
    {.kind = Kind::M_7, .card = Kind::item5_min, .sprite = "build4_sp_n"_sprite, .label = "آموزشگاه", .tab = main, .slot = 4, .rest = RestRule::ground_stop, .contact_lift = true, .push_offs = {off_main}, .scale = scaled(1.5)},
    {.kind = Kind::M_8, .card = Kind::item6_min, .sprite = "build5_sp_n"_sprite, .label = "ساختمان", .tab = main, .slot = 5, .rest = RestRule::ground_stop, .contact_lift = true, .push_offs = {off_main}, .scale = scaled(1.5)},
    {.kind = Kind::M_9, .card = Kind::item7_min, .sprite = "build6_sp_n"_sprite, .label = "انبار مهمات", .tab = main, .slot = 6, .rest = RestRule::ground_stop, .contact_lift = true, .push_offs = {off_main}, .scale = scaled(1.5)},
    {.kind = Kind::M_10, .card = Kind::item8_min, .sprite = "mk_sp_n_3"_sprite, .label = "سيلو", .tab = main, .slot = 7, .rest = RestRule::ground_stop, .contact_lift = true, .push_offs = {off_main}, .scale = scaled(1.5)},
    {.kind = Kind::M_11, .card = Kind::item9_min, .sprite = "mk_sp_n_1"_sprite, .label = "ايستگاه قطار", .tab = main, .slot = 8, .rest = RestRule::ground_stop, .contact_lift = true, .push_offs = {off_main}, .scale = scaled(1.5)},
    // Defences.
    {.kind = Kind::B_3, .card = Kind::item9_def, .sprite = "s300_sp"_sprite, .label = "موشک دوربرد", .tab = defence, .slot = 8, .scale = scaled(1.2)},
    {.kind = Kind::B_4, .card = Kind::item1_def, .sprite = "base_soljer_sp"_sprite, .label = "سرباز", .tab = defence, .slot = 0},
    {.kind = Kind::B_5, .card = Kind::item11_def, .sprite = "ballon_sp"_sprite, .label = "بالن", .tab = defence, .slot = 10, .rest = RestRule::never_falls},
    {.kind = Kind::B_6, .card = Kind::item10_def, .sprite = "janghal_sp"_sprite, .label = "اخلالگر", .tab = defence, .slot = 9, .push_offs = {off_main}, .scale = scaled(1.5)},
    {.kind = Kind::B_7, .card = Kind::item7_def, .sprite = "top_paeh_sp"_sprite, .label = "توپ", .tab = defence, .slot = 6},
    {.kind = Kind::B_8, .card = Kind::item4_def, .sprite = "z1_sp"_sprite, .label = "تيربار", .tab = defence, .slot = 3, .rest = RestRule::ground_or_ledge, .contact_lift = true, .push_offs = {PushOff{Kind::ko10_obj, 15}}},
    {.kind = Kind::B_9, .card = Kind::item3_def, .sprite = "missile_ract_ground_sp"_sprite, .label = "موشک مخفي", .tab = defence, .slot = 2, .depth = DepthRule::in_front},
    {.kind = Kind::B_10, .card = Kind::item2_def, .sprite = "havak2_sp"_sprite, .label = "موشک", .tab = defence, .slot = 1},
    {.kind = Kind::B_11, .card = Kind::item5_def, .sprite = "anime_pantrs_sp"_sprite, .label = "ضد هوايي", .tab = defence, .slot = 4, .scale = scaled(1.3)},
    {.kind = Kind::B_12, .card = Kind::item6_def, .sprite = "anime_zd_sp"_sprite, .label = "توپ متحرک", .tab = defence, .slot = 5},
    {.kind = Kind::B_13, .card = Kind::item8_def, .sprite = "anime_gpard_sp"_sprite, .label = "تيربار", .tab = defence, .slot = 7},
    // Emblems: one to a base.
    {.kind = Kind::N_1, .card = Kind::item1_moj, .sprite = "mo_sp_n_1"_sprite, .label = "نماد", .tab = emblems, .slot = 0, .lift = 3, .mirror = 1},
    {.kind = Kind::N_2, .card = Kind::item2_moj, .sprite = "mo_sp_n_2"_sprite, .label = "نماد", .tab = emblems, .slot = 1, .lift = 3, .mirror = 1},
    {.kind = Kind::N_3, .card = Kind::item3_moj, .sprite = "mo_sp_n_3"_sprite, .label = "نماد", .tab = emblems, .slot = 2, .lift = 3, .mirror = 1},
    {.kind = Kind::N_4, .card = Kind::item4_moj, .sprite = "mo_sp_n_4"_sprite, .label = "نماد", .tab = emblems, .slot = 3, .lift = 3, .mirror = 1},
    {.kind = Kind::N_5, .card = Kind::item5_moj, .sprite = "mo_sp_n_5"_sprite, .label = "نماد", .tab = emblems, .slot = 4, .lift = 3, .mirror = 1},
    {.kind = Kind::N_6, .card = Kind::item6_moj, .sprite = "mo_sp_n_6"_sprite, .label = "نماد", .tab = emblems, .slot = 5, .lift = 3, .mirror = 1},
    {.kind = Kind::N_7, .card = Kind::item7_moj, .sprite = "mo_sp_n_7"_sprite, .label = "نماد", .tab = emblems, .slot = 6, .lift = 3, .mirror = 1},
    {.kind = Kind::N_8, .card = Kind::item8_moj, .sprite = "mo_sp_n_8"_sprite, .label = "نماد", .tab = emblems, .slot = 7, .lift = 3, .mirror = 1},
    {.kind = Kind::N_9, .card = Kind::item9_moj, .sprite = "mo_sp_n_9"_sprite, .label = "نماد", .tab = emblems, .slot = 8, .lift = 3, .mirror = 1},
    {.kind = Kind::N_10, .card = Kind::item10_moj, .sprite = "mo_sp_n_10"_sprite, .label = "نماد", .tab = emblems, .slot = 9, .lift = 3, .mirror = 1},
};
// clang-format on

}  // namespace

// The rows come grouped by tab, but within a tab they need not follow the slots: the defences
// begin with slot 8. Code that lays out the bar has to read slot and not count rows. register_base
// walks this span to register the piece and the card of each row. The array has static storage, so
// the span stays valid for the whole run.
std::span<const PieceKind> piece_kinds() {
  return rows;
}

// Tries the rows from the top and stops at the first match, after 59 comparisons at worst. Only
// the placed kind is compared: Kind::T_5 finds its row, while its card, Kind::item_other5, gives
// null. Kinds must stay unique in the table, as a second row with the same kind would never be
// reached from here.
const PieceKind* piece_kind(Kind kind) {
  const auto found =
      std::find_if(std::begin(rows), std::end(rows), [&](const PieceKind& row) { return row.kind == kind; });
  // The end is tested before the dereference, since there is no row there to read. A hit yields
  // the address of the table's own row, so the pointer does not expire, must not be deleted and
  // can be passed on to piece_index.
  return found == std::end(rows) ? nullptr : &*found;
}

// Leads from the bar to the piece: the card picks the row, and the row's kind is what gets placed.
// The numbers in the names do not run in step, as item1_def belongs to B_4 and item8_def to B_13,
// so the row has to be looked up and cannot be worked out. Both lookups end in the same object:
// this one with item8_def and piece_kind with B_13 return equal pointers.
const PieceKind* piece_of_card(Kind card) {
  const auto found =
      std::find_if(std::begin(rows), std::end(rows), [&](const PieceKind& row) { return row.card == card; });
  // Null also answers a piece's own kind passed in place of its card, so callers must test before
  // they read the row.
  return found == std::end(rows) ? nullptr : &*found;
}

// Takes the position from the row's address, without a search. The reference must therefore be to
// a row of the table itself: a copy in a local variable lies elsewhere, and subtracting pointers
// into different arrays is undefined. Arrays indexed by the result need piece_kinds().size()
// entries.
std::size_t piece_index(const PieceKind& row) {
  // T_1 gives 0, and as the first group fills 0 to 10, K_1 gives 11, M_1 gives 27 and N_10, the
  // last row, 58. A row inserted in the middle shifts every number after it, so the index should
  // not be stored beyond the run.
  return static_cast<std::size_t>(&row - std::begin(rows));
}

// The offsets count from the mountain's position: with K_1 at (1000, 800) the ledge lies at (1159,
// 667). They are not multiplied here by the row's scale of 1.5, so a new scale in the table does
// not move them.
std::span<const Vec2> mountain_ledges(Kind kind) {
  // static lets these arrays outlive the call; as ordinary locals they would be gone on return and
  // the span would dangle.
  static constexpr Vec2 first[] = {{159, -133}};
  static constexpr Vec2 second[] = {{50, -355}};
  // The one mountain with several ledges, so callers must go by the span's size and not expect a
  // single entry.
  static constexpr Vec2 third[] = {{260, -184}, {70, -269}, {-220, -490}};
  switch (kind) {
    case Kind::K_1: return first;
    case Kind::K_2: return second;
    case Kind::K_3: return third;
    // K_4 and K_5 end here too: they stand among the mountains in the table but have no ledges. An
    // empty span lets a caller loop over the result without a test of its own.
    default: return {};
  }
}

// Goes by the tab alone, so a row moved to or from that tab changes its answer without an edit
// here. At present it holds for N_1 to N_10.
bool is_emblem(const PieceKind& row) {
  return row.tab == BarTab::emblems;
}

}  // namespace parvaz
