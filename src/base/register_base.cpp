/*
 * Binds the object kinds of the base editor, its hub and the online attacks to the classes that
 * carry them out. One pass fills the registry it is handed: the screens, buttons and effects are
 * named singly, while the pieces and their cards come from the table behind piece_kinds.
 */
#include "base/register_base.hpp"

#include "base/base_loader.hpp"
#include "base/base_piece.hpp"
#include "base/battle/attack_intro.hpp"
#include "base/battle/attack_referee.hpp"
#include "base/battle/defence_effects.hpp"
#include "base/battle/older_search.hpp"
#include "base/battle/practice_loader.hpp"
#include "base/battle/rival_search.hpp"
#include "base/edit_button.hpp"
#include "base/editor_tools.hpp"
#include "base/item_card.hpp"
#include "base/operations_hub.hpp"
#include "base/save_button.hpp"
#include "core/kinds.hpp"
#include "engine/world/registry.hpp"

namespace parvaz {

void register_base(Registry& registry) {
  registry.add<OperationsHub>(Kind::obj_online_ops_controller);
  registry.add<BaseLoader>(Kind::draw_ui_edet);
  registry.add<EditBaseButton>(Kind::edit_cite_obj);
  registry.add<BarPanel>(Kind::ui_draq_obj_plan);
  registry.add<TopBar>(Kind::ui_draq_obj_plan_up);
  registry.add<SaveButton>(Kind::ui_draq_obj_save);
  // Six kinds, as many as the bar has tabs, share one class, so the kind is what tells these
  // registrations apart.
  for (const Kind tab : {Kind::ui_asset_odte_obj, Kind::ui_asset_envor, Kind::ui_asset_parchm_obj,
                         Kind::ui_asset_min_obj, Kind::ui_asset_def_obj, Kind::ui_asset_nmad}) {
    registry.add<BarTabButton>(tab);
  }
  registry.add<TrashZone>(Kind::delet_obj_n);
  registry.add<CameraChevrons>(Kind::displaye_left_right_obj);
  registry.add<CameraAnchor>(Kind::move_camera);
  registry.add<BaseRadar>(Kind::o_radar_network);
  // Each row makes two registrations, 118 for the 59 rows: the piece that stands in the base and
  // the card that offers it. A row added to the table is covered here without a line of its own.
  for (const PieceKind& row : piece_kinds()) {
    registry.add<BasePiece>(row.kind);
    registry.add<ItemCard>(row.card);
  }
  registry.add<MountainLedge>(Kind::place_def_itm);

  registry.add<AttackReferee>(Kind::chik_exit_game);
  registry.add<PracticeLoader>(Kind::draw_ui_manovr);
  registry.add<AttackIntro>(Kind::draw_ui_playe_net);
  registry.add<RivalSearch>(Kind::obj_find_rival_controller);
  registry.add<SearchEntryButton>(Kind::serch_cite_obj);
  registry.add<PracticeButton>(Kind::manovr_cite_obj);
  registry.add<RivalPanel>(Kind::Object990);
  registry.add<NameSearchButton>(Kind::button_warfrnd);
  registry.add<OlderAttackButton>(Kind::button_serch);
  registry.add<RivalClearer>(Kind::save_variabl_net);
  registry.add<AttackerHeader>(Kind::draw_six_item);
  registry.add<RevengeButton>(Kind::intgham_obj);
  registry.add<HavakMissile>(Kind::havak_miss);
  registry.add<NoiseOverlay>(Kind::nois_def_obj);
  registry.add<JammerHalo>(Kind::haleh_jangal);
}

}  // namespace parvaz
