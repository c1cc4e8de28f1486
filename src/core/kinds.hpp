// Every kind of instance in the game, apart from the classes that stand for them, so that any floor can name
// any kind. GLOSSARY.md explains the Persian words; kinds.cpp says which kinds descend from which.
#pragma once

#include <span>
#include <string_view>

#include "engine/world/kind.hpp"

namespace parvaz {

// clang-format off
#define PARVAZ_KINDS(X) \
  /* Start-up, widgets, sound */ \
  X(logo_sp1) X(load_obj_splash) X(load_obj) X(load_plase) X(room_look) X(sound_playe) X(list_scrool_p) \
  X(light_object_buy) X(line_move_ui) X(line_move_ui2) X(obj_toast) \
  /* The player's aircraft and cockpit */ \
  X(obj_airplane) X(obj_airplane1) X(hilecopter_obj) X(homan_mohamat_hil) X(ammunitions) X(hommm) \
  X(target_jet) X(solite_air) X(frod_obj) X(charkh_air) X(chatr_obj) X(eject_anim1_obj) X(eject_anim1_obj1) \
  X(control_hud) X(obj_analog_stick) X(contrul_fast1) X(contrul_fast1_5) X(contrul_puy) X(target_frod) \
  X(fllowe_mouse) X(fllowe_mouse1101) X(o_radar) \
  /* The player's munitions */ \
  X(obj_bomb_pool) X(bomb) X(racket_obj) X(racket_obj2) X(big_bomb) X(big_bomb1) X(bomb1099) X(bomb_khoshe) \
  X(khoshee_bomb_part) X(tbomb_obj) X(control_bomb1_obj) X(Gbomb) X(racket_hdaet_obj) X(racket_hdaet_obj1) \
  X(racket_hdaet_obj_grap) X(racket_hdaet_obj_Online_anime) X(racket_hdaet_obj_Online_self) X(ter_air) \
  X(racket_hil_obj1) X(bomb_hl) X(fire_r6ain_obj) X(rain_missile_obj) X(palse_obj) X(palse_anime_obj) \
  X(missile_inset) \
  /* Blasts and effects */ \
  X(obj_fx_controller) X(o_control) X(ex5_obj) X(ex5_obj2) X(ex5_obj3) X(ex5_obj4) X(ex5_obj5) X(ex5_obj6) \
  X(moj_obj) X(moj_obj2) X(moj_obj3) X(moj_obj4) X(moj_obj5) X(moj_obj6) X(flash_a1_obj) X(flash_a2_obj) \
  X(flash_a3_obj) X(flash_a4_obj) X(ex_flash_bj) X(ex_sky_raket1) X(ex_sky_raket2) X(ex_sky_raket_i) \
  X(explozion_partic) X(fx_rad_obj) X(fx_rad_obj2) X(destro_car) X(fire_obj) X(fire_pat) X(smok_khoramshar) \
  X(part_ex) X(partic_ex_top) X(partic_oo) X(particl_follow) X(particl_follow11) X(particl_ject_smock) \
  X(particl_stor) X(sampl) X(water_obj) X(water_obj971) X(water_ex2) X(water_ex_1) X(water_ex_2) \
  X(disto_partic) X(particl_clud) X(shadow_air_new) \
  /* Enemy missiles and their sites */ \
  X(character_ract_obj) X(character_ract_obj1) X(s2_obj) X(s2_obj2) X(s2_misil_obj) X(s6_misil_obj1) \
  X(s2_rol_obj1) X(s2_ril_misil_obj1) X(roct_air) X(roct_air_n) X(pantrs_miss1) X(pantrs_miss2) \
  X(pantrs_miss_ground) \
  /* Terrain and markers */ \
  X(t2_obj) X(mrsad_green_obj) X(ko10_obj) X(com_obj) X(back_obj) X(draw_background) X(target_anime) \
  X(ground_view) X(airfield_view) X(water_view) X(burnt_hulk) \
  /* Vehicles */ \
  X(abrams_obj1) X(abrams_obj) X(abrams_tank2) X(abrams_tank3) X(car_tank_obj1) X(kamun_obj) \
  X(nafarbar_obj) X(nafarbar_obj2) X(tank2_obj) X(truk_obj) X(tank_raket_1_obj) X(tank_raket_1_obj1) \
  X(tank_raket2_obj) X(tank_top_ter_obj2) X(tank_top1_obj) \
  /* Ground fire */ \
  X(ter1) X(ter1_3) X(ter1_red) X(ter11) X(ter_top) X(ter12_hile_human) X(ter_tr_hile_human1) \
  X(tank_top_ter) X(tank_top_ter_1) X(tank_raket2_ter_obj) X(gloleh_ter_tank) X(ter_follow_particl) \
  X(zed_have_obj) X(zed_have_obj_sef) X(iran_ract_obj) X(iran_ter) X(ter12_hile_human_iran) \
  /* Infantry */ \
  X(soljer_normal1) X(normal_soljer1) X(irag_soljer1) X(soljer_irag_1) X(iranian_soljer) \
  X(terrbar_iran_obj) X(ter_bar_tank1_1_iran) \
  /* Convoy */ \
  X(jeep_new_obj) X(jeep_new_obj1) X(car_new_obj1) X(car_new_obj11) X(motor_new_obj) X(soljer_new_obj) \
  X(nafar_new_obj1) X(tank_new_obj1) X(anti_new_obj1) X(anti_new_obj2) \
  /* Older vehicles */ \
  X(car1_mr_obj) X(car1_mr_obj1) X(car1_mr_obj11) X(car1_mr_obj111) X(tank_mr_obj2) X(tank_mr_obj21) \
  X(tank_t_mr_obj) X(tank_t_mr_obj1) X(toyou_ob_obj) X(toyou_ob_obj1) X(toyou_ob_obj11) X(car_isis_obj1) \
  X(car_isis_obj11) X(car_isis_obj12) X(car_isis_obj121) X(car_isis_obj122) X(car_isis_obj123) \
  X(car_isis_obj124) X(car_isis_obj13) X(car_level3_obj) X(car_level3_obj1) X(car_level3_obj2) \
  X(car_level3_obj3) X(car_level3_obj4) X(abrams_tank1) X(tank_iraq_obj) X(tank_iraq_obj1) \
  X(tank_top1_obj1) X(tank_top1_obj11) X(tank_level9) X(tank_level3_obj) X(ter_bar_tank1_obj) \
  X(ter_bar_tank1_obj1) X(ter_bar_hlecopter) X(ter_bar_helocopter) X(truk_iran_obj1) X(bos_abj1) \
  X(jep_abj11) \
  /* Ships and trains */ \
  X(kshte_1_obj) X(kshte_2_obj) X(kshte_1_top) X(kshte_2_terbar_obj) X(obj_tran1) X(obj_tran2) X(obj_tran3) \
  X(obj_tran4) X(obj_tran5) X(obj_tran6) X(obj_tran11049) X(obj_tran21050) X(obj_tran41051) X(obj_tran241) \
  X(obj_tran35) X(top_kshte_2_sp) \
  /* Scenery */ \
  X(generatlayer2) X(flag) X(tree_1_no) X(tree_1_no_al_1) X(tree_alaf1) X(tree_kaj) X(tree_kaj1) \
  X(tree_kaj2) X(tree_kaj3) X(tree2_obj) X(tree2_obj6) X(creat_alaf) X(alaf_1) X(alaf_11) X(alaf_111) \
  X(alaf_1111) X(online_groud1_obj) X(decor_1) X(decor_11) X(decor_111) X(decor_1111) X(decor_13) \
  X(decor_11_o_1) X(tank_dkor1) X(tank_dkor11) X(tank_dkor112) X(truk_1_empty) X(truk_1_empty1) X(nardeh1) \
  X(statar_top_obj) X(camel) X(camel1) X(car_cite) X(objhgt11) X(objhg11111) X(object647) X(object712) \
  /* Mounts, guns and launchers */ \
  X(pae_mis_blue) X(pae_mis_red) X(pae_top_terbar) X(pae_top_terbar_blue) X(pae_top_terbar_red) \
  X(pae_zed_terbar_blue) X(pae_zed_terbar_red) X(pae_zed_hilicopter) X(pae_zed_terbar) X(pae_zed_terbar_22) \
  X(pae_zed_terbar1) X(pae_zed_terbar2) X(pae_zed_terbar3) X(pae_zed_terbar4) X(pae_zed_terbar1_2) \
  X(pae_zed_terbar1_3) X(pae_zed_terbar1_4) X(pae_zed_terbar1_5) X(pae_zed_terbar1_6) X(terbar1) \
  X(terbar11) X(terbar1_22) X(terbar1_red) X(terbar1_hilicopter) X(tank_top1_1_obj) X(tank_top1_1_obj1) \
  X(tank_top1_1_obj1_blue) X(tank_top1_1_obj1_red) X(ter_bar_tank1_1_obj) X(ter_bar_tank1_1_obj1) \
  X(raket_andaz_small_obj) X(raket_andaz_small_obj1) X(raket_andaz_small_obj11) X(us_raket1) \
  X(us_raket1_1_1) X(us_raket1_1_2) X(us_raket1_1_3) X(us_raket1_1_4) X(us_raket1_1_5) X(us_raket1_2_1) \
  X(top_hovezeh_obj) \
  /* Targets and structures */ \
  X(dakall_obj) X(dakall_barg1) X(dakal2) X(dakal3) X(dakal31) X(dakal_oil) X(dakal_level3) \
  X(dakal_level3_1) X(palaeshgah_tanker_1) X(magar1_obj) X(magar1_obj1) X(object185) X(targ_ful1) \
  X(targ_ful11) X(lol_ful) X(eroshin) X(eroshin1) X(eroshin111) X(boshk_obj) X(boshk_obj2) X(boshk_2_obj) \
  X(build_green_obj1) X(build1_obj) X(build2_obj) X(build3_obj) X(build7_obj) X(build9_obj) \
  X(jarsaghel_obj) X(jarsaghel_obj1) X(mil8_obj) X(oil_dakal_obj) X(oil_level20) X(oil_level25) X(box1) \
  X(box1_2) X(box1_3) X(box1_4) X(box1_5) X(box1_6) X(box_missile_obj) X(radar_obj) X(sangar2) X(sangar2_2) \
  X(bell_obj_idl) X(shinlok_idl_obj) X(pol_hadaf_1) X(pol_hadaf_2) X(kantenr1) X(kantenr2) X(kantenr3) \
  X(wall_sp1_obj) X(wall_sp_obj2) X(t4_obj) X(t5_obj) X(oserak_raktor) X(ruin) X(bridge_deck) \
  /* Other aircraft */ \
  X(mig23_obj) X(mig23_obj1) X(mig23_obj11106) X(mig21_obj2) X(hilicopter_obj) X(uav_isis_obj) X(anim1air) \
  X(air_747) X(bomb1) X(bomb_1) X(bomb_gbomb) X(bomb_tbomb) X(ter_air_anime_online) X(target_air_anime) \
  X(object61611) \
  /* Online services */ \
  X(obj_net_manager) X(obj_fuel_shop) X(fuel_obj) X(obj_banner_popup) X(obj_rank_up_popup) X(bar_star) \
  X(darajeh_obj) X(ads_edet_chick) X(ads_edet_cite) X(ads_manovr_cite_obj) X(arownd_object) X(shans_object) \
  X(coin_many) X(masage_coin) X(advert_card) X(shans_obj) X(but_charkh) X(charkh_gardon) X(object602) \
  X(Masage_obj_min_2) X(enternt_chik) X(ads_banner_obj) X(gift_obj) X(virsion_game) X(insta_abut1) \
  X(object908) X(online_rej1) X(badge) X(draw_ui_edet) X(Register) X(show_masage) \
  /* Mission flow */ \
  X(win_obj1) X(game_over_plan) X(puse_kadr) X(viseo_obj) X(viseo_obj1097) X(bould_effict) X(adss_ccoin) \
  X(adss_ccoin1) X(coin_reg_obj1) X(kado_obj) X(cadr_tutorials) X(character_tutorials) X(tuto_obj) \
  X(level_tutorals) X(next_step_ui1) X(try_agn_obj) X(ssting_min_obj) X(end_leve_obj) X(play_obj) \
  X(hoom_obj) X(next_obj) X(contrul_value) X(draw_control_number) X(frod_hil) \
  /* Campaign, operations and endless battle */ \
  X(obj_chapter_select) X(obj_level_select_map) X(obj_level_select) X(control_bomb1_obj1) X(creat_anime) \
  X(creat_anime_air) X(control_anime_new) X(manage_level) X(manage_mersad) X(Object1057) X(play_obj_ui1) \
  X(play_obj_ui_chalsh) X(load_new_grap) X(alrashid_obj) X(bell214_hell) X(control_bombbig) \
  X(obj_level_panel_hava) \
  /* Briefings of the operations */ \
  X(play_missile_obj) X(playe_missile_obj) X(manger_store) X(drag_itm_contol) X(bord1_obj) X(bord1_obj1) \
  X(baner_story_obj) X(tetx_obj11) X(mohr_obj) X(map_oserak_obj) X(map_oserak_zed_obj) \
  X(map_oserak_zed_obj1) X(map_oserak_zed_obj11) X(map_oserak_zed_obj111) X(map_oserak_zed_obj1111) \
  /* Hangar */ \
  X(obj_hangar_controller) X(obj_jet_display) X(character_m) X(obj_avatar_button) X(obj_weapon_upgrade) \
  X(air_m_ui) X(air_m_ui_1) X(object525) \
  /* Ammunition shop */ \
  X(buy_obj1) X(kadr_raket_obj111) X(buy_hdaet_mo_obj1) X(buy_bomb_khmo_obj11) X(buy_bomb_obj111) \
  X(buy_raket_obj1111) \
  /* Older hangar */ \
  X(buy_obj_kadr_f5) X(buy_obj_kadr_f4) X(buy_obj_kadr_migf1) X(buy_obj_kadr_mig_29) X(buy_obj_kadr_su_22) \
  X(buy_obj_kadr_f14) X(buy_obj_kadr_a10) X(buy_obj_kadr_f16) X(buy_obj_kadr_gh) X(buy_obj_kadr_s57) \
  X(buy_obj_kadr_kobra) X(buy_obj_kadr_mil24) X(frosh_ui_obj) X(back_f_obj) X(fro_f_obj1) X(bomb_obj_buy1) \
  X(racet_obj_buy) X(terbar_obj_buy1) X(bomb_khosh_obj_buy11) X(racket_hdaet_obj_buy1) X(star1_bomb_obj) \
  X(star1_hdaet_obj) X(star1_khosh_obj) X(star1_rackt_obj) X(star1_shild_obj) X(star1_ter_obj) \
  X(star1_full_obj) X(shadow_air_obj) X(buy_obj11) X(buy_bakground) X(select_obj1) X(selsect1_bakground) \
  X(upgrade_bomb_obj) X(upgrade_raket_obj) X(upgrade_terbar_obj) X(upgrade_khosh_obj) X(upgrade_hdaet_obj) \
  X(upgrade_separ_obj1) X(upgrade_speed_obj11) X(pross_line_buy) \
  /* Menus */ \
  X(play_obj_min) X(play_obj_min_1) X(shell_obj_min) X(shell_obj_min_1) X(best_score_obj) \
  X(best_score_obj_1) X(Squadron_button) X(stting_obj) X(stting_obj_1) X(abuit_obj_min) X(abuit_obj_min_1) \
  X(abut_panl) X(profile_go) X(object825) X(object8251) X(cloud_part_main) X(sky_m_ui) X(Object1152) \
  X(rotate_erth) X(bckbutton_) X(coin_obj_ui1) X(fead_down) X(star_rej) X(back_obj_ui) \
  X(obj_mode_select_controller) X(obj_settings_popup) X(obj_leaderboard) X(up_mone_coin_obj) \
  X(next_online_step_ui) X(next_board_ui) X(next_noend_ui) X(next_vision_ui1) X(next_hava_neroz_ui1) X(ui_amaleat_arvand_1) \
  X(ui_amaleat_baqdad_2) X(ui_amaleat_oserak_3) X(obj_con_drag) X(obj_con_drag_hava) \
  X(obj_con_drag_missile) X(draw_profile) X(next_noend_chalsh) X(click_back) X(level1_hader_hava) \
  X(level2_hader_hava) X(level3_hader_hava) X(level4_hader_hava) X(level5_hader_hava) X(level6_hader_hava) \
  X(level7_hader_hava) X(level8_hader_hava) X(level9_hader_hava) X(level10_hader_hava) \
  /* Older settings panel */ \
  X(stting_panel) X(sound_off_obj1) X(on_off_sound) X(sound_center1) X(music_on_off_obj) X(on_off_music) \
  X(music_center11) X(on_off_target) X(zoom_target_vis) X(exit_obj) X(bout_go_profile_image) \
  X(bout_go_rename_) X(stting_save) \
  /* Older leaderboard */ \
  X(draw_leader_bord_useer) X(draw_leader_self) X(draw_line_) X(loading_drw) X(ui_asset_leder_def) \
  X(ui_asset_leder_score) X(ui_asset_leder_shoj) \
  /* Duel */ \
  X(obj_vs_lobby) X(obj_ui_manager_game) X(obj_supply_drop) X(obj_radar_online) X(attack_miss_blue) \
  X(attack_miss_red_) X(red_home1) X(red_home2) X(blue_home1) X(blue_home2) X(controlerammo) X(b5_obj111) \
  /* Bases */ \
  X(obj_online_ops_controller) X(obj_find_rival_controller) X(draw_ui_playe_net) X(draw_ui_manovr) \
  X(chik_exit_game) X(havak_miss) X(edit_cite_obj) X(manovr_cite_obj) X(serch_cite_obj) X(Object990) \
  X(button_warfrnd) X(button_serch) X(save_variabl_net) X(draw_six_item) X(intgham_obj) \
  /* Base editor */ \
  X(ui_draq_obj_plan) X(ui_draq_obj_plan_up) X(ui_draq_obj_save) X(ui_asset_odte_obj) X(ui_asset_envor) \
  X(ui_asset_parchm_obj) X(ui_asset_min_obj) X(ui_asset_def_obj) X(ui_asset_nmad) X(delet_obj_n) \
  X(displaye_left_right_obj) X(move_camera) X(o_radar_network) \
  /* The editor's cards, tab by tab */ \
  X(item_other1) X(item_other2) X(item_other3) X(item_other4) X(item_other5) X(item_other6) X(item_other7) \
  X(item_other8) X(item_other9) X(item_other10) X(item_other11) X(item1_env) X(item2_env) X(item3_env) \
  X(item4_env) X(item5_env) X(item6_env) X(item7_env) X(item8_env) X(item9_env) X(item10_env) X(item_oth1) \
  X(item_oth2) X(item_oth3) X(item_oth4) X(item_oth5) X(item_oth6) X(item1_min) X(item2_min) X(item3_min) \
  X(item4_min) X(item5_min) X(item6_min) X(item7_min) X(item8_min) X(item9_min) X(item10_min) X(item11_min) \
  X(item1_def) X(item2_def) X(item3_def) X(item4_def) X(item5_def) X(item6_def) X(item7_def) X(item8_def) \
  X(item9_def) X(item10_def) X(item11_def) X(item1_moj) X(item2_moj) X(item3_moj) X(item4_moj) X(item5_moj) \
  X(item6_moj) X(item7_moj) X(item8_moj) X(item9_moj) X(item10_moj) \
  /* The pieces that they place: other items, scenery, flags, main buildings, defences, emblems */ \
  X(T_1) X(T_2) X(T_3) X(T_4) X(T_5) X(T_6) X(T_7) X(T_8) X(T_9) X(T_10) X(T_11) X(K_1) X(K_2) X(K_3) \
  X(K_4) X(K_5) X(K_6) X(K_7) X(K_8) X(K_9) X(K_10) X(F_1) X(F_2) X(F_3) X(F_4) X(F_5) X(F_6) X(M_1) X(M_2) \
  X(M_3) X(M_4) X(M_5) X(M_6) X(M_7) X(M_8) X(M_9) X(M_10) X(M_11) X(B_3) X(B_4) X(B_5) X(B_6) X(B_7) \
  X(B_8) X(B_9) X(B_10) X(B_11) X(B_12) X(B_13) X(N_1) X(N_2) X(N_3) X(N_4) X(N_5) X(N_6) X(N_7) X(N_8) \
  X(N_9) X(N_10) X(place_def_itm) X(haleh_jangal) X(nois_def_obj)
// clang-format on

enum class Kind : std::uint16_t {
// Each X(name) in the list becomes one enumerator followed by a comma; the comma after the last is
// allowed in an enum. The parameter is macro-expanded here, whereas the # in kinds.cpp quotes it
// unexpanded, so a macro that happened to share a kind's name would alter the enumerator but not
// its text. The helper macro is dropped right after use, but PARVAZ_KINDS has to stay defined
// because kinds.cpp expands it again.
#define PARVAZ_ENUMERATOR(name) name,
  // Values count up from 0 in list order: logo_sp1 is 0, load_obj_splash is 1, load_obj is 2.
  // Inserting, removing or moving an entry renumbers those behind it, so a number means the same
  // kind only while the list keeps its order. A name listed twice does not compile. Inside the
  // list, each line but the last must end in a backslash, and notes must be block comments: a line
  // comment would swallow the rest of the list, since the lines are joined before comments are
  // removed.
  PARVAZ_KINDS(PARVAZ_ENUMERATOR)
#undef PARVAZ_ENUMERATOR
};

// Declared without its members so that this header can name the type in a return value without
// pulling in the header that defines it. That is enough to declare kind_parents(), but code that
// calls it or reads a row needs the full definition, which is why kinds.cpp includes the registry
// header.
struct KindParent;

// One text for each kind, at the index given by the enumerator's value: element 0 is "logo_sp1",
// and a kind's name is found by casting it to an integer and indexing with that. The size of the
// span is therefore the number of kinds. Spelling and letter case are those of the list, so
// Kind::Gbomb yields "Gbomb". Going from a text to its kind takes a search, because the entries
// are in list order and not sorted.
std::span<const std::string_view> kind_names();
// Pairs of a kind and its direct parent. Unlike kind_names() this is not indexed by kind: it holds
// rows only for kinds that have a parent, so a row must be searched for, and finding none means
// that the kind has no parent here. To learn of remoter ancestors, follow the rows upwards:
// tank_raket_1_obj1 gives tank_raket_1_obj, which gives abrams_obj1, which has no row. Similar
// names prove nothing: tank_top1_obj descends from abrams_obj1, but tank_top1_obj1 has no row. New
// rows must not form a loop, or such a walk would not end.
std::span<const KindParent> kind_parents();

}  // namespace parvaz
