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
  X(light_object_buy) X(line_move_ui) X(line_move_ui2) X(coin_draw_butt1_2) X(obj_toast) \
  /* The player's aircraft and cockpit */ \
  X(obj_airplane) X(obj_airplane1) X(hilecopter_obj) X(homan_mohamat_hil) X(ammunitions) X(hommm) \
  X(target_jet) X(solite_air) X(frod_obj) X(charkh_air) X(chatr_obj) X(eject_anim1_obj) \
  X(eject_anim1_obj1) X(control_hud) X(obj_analog_stick) X(contrul_fast1) X(contrul_fast1_5) \
  X(contrul_puy) X(target_frod) X(fllowe_mouse) X(fllowe_mouse1101) X(o_radar) X(obj_key_controls) \
  X(obj_airfield_guide) \
  /* The player's munitions */ \
  X(obj_bomb_pool) X(bomb) X(racket_obj) X(racket_obj2) X(big_bomb) X(big_bomb1) X(bomb1099) \
  X(bomb_khoshe) X(khoshee_bomb_part) X(tbomb_obj) X(control_bomb1_obj) X(Gbomb) X(racket_hdaet_obj) \
  X(racket_hdaet_obj1) X(racket_hdaet_obj_grap) X(racket_hdaet_obj_Online_anime) \
  X(racket_hdaet_obj_Online_self) X(ter_air) X(racket_hil_obj1) X(bomb_hl) X(fire_r6ain_obj) \
  X(rain_missile_obj) X(palse_obj) X(palse_anime_obj) X(missile_inset) \
  /* Blasts and effects */ \
  X(obj_fx_controller) X(o_control) X(ex5_obj) X(ex5_obj2) X(ex5_obj3) X(ex5_obj4) X(ex5_obj5) X(ex5_obj6) \
  X(moj_obj) X(moj_obj2) X(moj_obj3) X(moj_obj4) X(moj_obj5) X(moj_obj6) X(flash_a1_obj) X(flash_a2_obj) \
  X(flash_a3_obj) X(flash_a4_obj) X(ex_flash_bj) X(ex_sky_raket1) X(ex_sky_raket2) X(ex_sky_raket_i) \
  X(explozion_partic) X(fx_rad_obj) X(fx_rad_obj2) X(destro_car) X(fire_obj) X(fire_pat) \
  X(smok_khoramshar) X(part_ex) X(partic_ex_top) X(partic_oo) X(particl_follow) X(particl_follow11) \
  X(particl_ject_smock) X(particl_stor) X(sampl) X(water_obj) X(water_obj971) X(water_ex2) X(water_ex_1) \
  X(water_ex_2) X(disto_partic) X(particl_clud) X(shadow_air_new) \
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
  X(kshte_1_obj) X(kshte_2_obj) X(kshte_1_top) X(kshte_2_terbar_obj) X(obj_tran1) X(obj_tran2) \
  X(obj_tran3) X(obj_tran4) X(obj_tran5) X(obj_tran6) X(obj_tran11049) X(obj_tran21050) X(obj_tran41051) \
  X(obj_tran241) X(obj_tran35) X(top_kshte_2_sp) \
  /* Scenery */ \
  X(generatlayer2) X(flag) X(tree_1_no) X(tree_1_no_al_1) X(tree_alaf1) X(tree_kaj) X(tree_kaj1) X(tree_kaj2) \
  X(tree_kaj3) X(tree2_obj) X(tree2_obj6) X(creat_alaf) X(alaf_1) X(alaf_11) X(alaf_111) X(alaf_1111) \
  X(online_groud1_obj) X(decor_1) X(decor_11) X(decor_111) X(decor_1111) X(decor_13) X(decor_11_o_1) \
  X(tank_dkor1) X(tank_dkor11) X(tank_dkor112) X(truk_1_empty) X(truk_1_empty1) X(nardeh1) \
  X(statar_top_obj) X(camel) X(camel1) X(car_cite) X(objhgt11) X(objhg11111) X(object647) X(object712) \
  /* Mounts, guns and launchers */ \
  X(pae_mis_blue) X(pae_mis_red) X(pae_top_terbar) X(pae_top_terbar_blue) X(pae_top_terbar_red) \
  X(pae_zed_terbar_blue) X(pae_zed_terbar_red) X(pae_zed_hilicopter) X(pae_zed_terbar) \
  X(pae_zed_terbar_22) X(pae_zed_terbar1) X(pae_zed_terbar2) X(pae_zed_terbar3) X(pae_zed_terbar4) \
  X(pae_zed_terbar1_2) X(pae_zed_terbar1_3) X(pae_zed_terbar1_4) X(pae_zed_terbar1_5) X(pae_zed_terbar1_6) \
  X(terbar1) X(terbar11) X(terbar1_22) X(terbar1_red) X(terbar1_hilicopter) X(tank_top1_1_obj) \
  X(tank_top1_1_obj1) X(tank_top1_1_obj1_blue) X(tank_top1_1_obj1_red) X(ter_bar_tank1_1_obj) \
  X(ter_bar_tank1_1_obj1) X(raket_andaz_small_obj) X(raket_andaz_small_obj1) X(raket_andaz_small_obj11) \
  X(us_raket1) X(us_raket1_1_1) X(us_raket1_1_2) X(us_raket1_1_3) X(us_raket1_1_4) X(us_raket1_1_5) \
  X(us_raket1_2_1) X(top_hovezeh_obj) \
  /* Targets and structures */ \
  X(dakall_obj) X(dakall_barg1) X(dakal2) X(dakal3) X(dakal31) X(dakal_oil) X(dakal_level3) \
  X(dakal_level3_1) X(palaeshgah_tanker_1) X(magar1_obj) X(magar1_obj1) X(object185) X(targ_ful1) \
  X(targ_ful11) X(lol_ful) X(eroshin) X(eroshin1) X(eroshin111) X(boshk_obj) X(boshk_obj2) X(boshk_2_obj) \
  X(build_green_obj1) X(build1_obj) X(build2_obj) X(build3_obj) X(build7_obj) X(build9_obj) \
  X(jarsaghel_obj) X(jarsaghel_obj1) X(mil8_obj) X(oil_dakal_obj) X(oil_level20) X(oil_level25) X(box1) \
  X(box1_2) X(box1_3) X(box1_4) X(box1_5) X(box1_6) X(box_missile_obj) X(radar_obj) X(sangar2) \
  X(sangar2_2) X(bell_obj_idl) X(shinlok_idl_obj) X(pol_hadaf_1) X(pol_hadaf_2) X(kantenr1) X(kantenr2) \
  X(kantenr3) X(wall_sp1_obj) X(wall_sp_obj2) X(t4_obj) X(t5_obj) X(oserak_raktor) X(ruin) X(bridge_deck) \
  /* Other aircraft */ \
  X(mig23_obj) X(mig23_obj1) X(mig23_obj11106) X(mig21_obj2) X(hilicopter_obj) X(uav_isis_obj) X(anim1air) \
  X(air_747) X(bomb1) X(bomb_1) X(bomb_gbomb) X(bomb_tbomb) X(ter_air_anime_online) X(target_air_anime) \
  X(object61611) \
  /* Online services */ \
  X(obj_net_manager) X(obj_fuel_shop) X(fuel_obj) X(obj_banner_popup) X(obj_rank_up_popup) X(bar_star) \
  X(darajeh_obj) X(ads_edet_chick) X(ads_edet_cite) X(ads_manovr_cite_obj) X(arownd_object) \
  X(shans_object) X(coin_many) X(masage_coin) X(advert_card) X(shans_obj) X(but_charkh) X(charkh_gardon) \
  X(object602) X(Masage_obj_min_2) X(enternt_chik) X(msg_controller_singleton) X(ads_banner_obj) \
  X(gift_obj) X(virsion_game) X(insta_abut1) X(object908) X(online_rej1) X(badge) X(draw_ui_edet) \
  /* Mission flow */ \
  X(win_obj1) X(game_over_plan) X(puse_kadr) X(viseo_obj) X(viseo_obj1097) X(bould_effict) X(adss_ccoin) \
  X(adss_ccoin1) X(coin_reg_obj1) X(kado_obj) X(cadr_tutorials) X(character_tutorials) X(tuto_obj) \
  X(level_tutorals) X(next_step_ui1) X(try_agn_obj) X(ssting_min_obj) X(end_leve_obj) X(play_obj) \
  X(hoom_obj) X(next_obj) X(contrul_value) X(draw_control_number) X(joon_pluse_ui) X(frod_hil) \
  /* Campaign, operations and endless battle */ \
  X(obj_chapter_select) X(obj_level_select_map) X(obj_level_select) X(control_bomb1_obj1) X(creat_anime) \
  X(creat_anime_air) X(control_anime_new) X(manage_level) X(manage_mersad) X(Object1057) X(play_obj_ui1) \
  /* Hangar */ \
  X(obj_hangar_controller) X(obj_jet_display) X(character_m) X(obj_avatar_button) X(obj_avatar_picker) \
  X(obj_weapon_upgrade) X(air_m_ui) X(air_m_ui_1) X(object525) \
  /* Menus */ \
  X(play_obj_min) X(play_obj_min_1) X(shell_obj_min) X(shell_obj_min_1) X(best_score_obj) \
  X(best_score_obj_1) X(Squadron_button) X(stting_obj) X(stting_obj_1) X(stting_panel) X(abuit_obj_min) \
  X(abuit_obj_min_1) X(abut_panl) X(profile_go) X(object825) X(object8251) X(cloud_part_main) X(sky_m_ui) \
  X(Object1152) X(rotate_erth) X(bckbutton_) X(coin_obj_ui1) X(fead_down) X(star_rej) X(back_obj_ui) \
  X(obj_mode_select_controller) X(obj_settings_popup) X(obj_leaderboard) X(up_mone_coin_obj) \
  X(next_online_step_ui) X(next_noend_ui) X(next_vision_ui1) X(next_hava_neroz_ui1) X(ui_amaleat_arvand_1) \
  X(ui_amaleat_baqdad_2) X(ui_amaleat_oserak_3) X(obj_con_drag) X(obj_con_drag_hava) \
  X(obj_con_drag_missile) X(draw_profile) X(next_noend_chalsh) X(click_back) X(level1_hader_hava) \
  X(level2_hader_hava) X(level3_hader_hava) X(level4_hader_hava) X(level5_hader_hava) \
  X(level6_hader_hava) X(level7_hader_hava) X(level8_hader_hava) X(level9_hader_hava) \
  X(level10_hader_hava) \
  /* Duel */ \
  X(obj_vs_lobby) X(obj_ui_manager_game) X(obj_supply_drop) X(obj_radar_online) X(attack_miss_blue) \
  X(attack_miss_red_) X(red_home1) X(red_home2) X(blue_home1) X(blue_home2) X(controlerammo) \
  /* Bases */ \
  X(ui_draq_obj_plan) X(ui_draq_obj_save) X(obj_online_ops_controller) X(obj_find_rival_controller) \
  X(draw_ui_playe_net) X(draw_ui_manovr) X(chik_exit_game) X(havak_miss) X(M_1) X(B_4) X(B_9) X(B_10) \
  X(B_11)
// clang-format on

enum class Kind : std::uint16_t {
#define PARVAZ_ENUMERATOR(name) name,
  PARVAZ_KINDS(PARVAZ_ENUMERATOR)
#undef PARVAZ_ENUMERATOR
};

struct KindParent;

std::span<const std::string_view> kind_names();
std::span<const KindParent> kind_parents();

}  // namespace parvaz
