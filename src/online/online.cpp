/*
 * Ties the kinds of the online part to the classes that the registry builds for them: network
 * manager, fuel, ranks, adverts and popups. The older menu services add their own kinds through
 * the call at the end. Code elsewhere can then place or find these objects by kind alone.
 */
#include "online/online.hpp"

#include "core/kinds.hpp"
#include "engine/world/registry.hpp"
#include "online/adverts/advert_buttons.hpp"
#include "online/adverts/advert_card.hpp"
#include "online/adverts/adverts.hpp"
#include "online/fuel_panel.hpp"
#include "online/network_manager.hpp"
#include "online/older_services.hpp"
#include "online/ranks/rank_badge.hpp"
#include "online/ranks/rank_up_popup.hpp"
#include "online/ranks/star_bar.hpp"
#include "online/screens/banner_popup.hpp"
#include "online/screens/fuel_shop.hpp"
#include "online/screens/no_coins_notice.hpp"

namespace parvaz {

void register_online(Registry& registry) {
  registry.add<NetworkManager>(Kind::obj_net_manager);
  registry.add<FuelPanel>(Kind::fuel_obj);

  registry.add<RankBadge>(Kind::darajeh_obj);
  registry.add<RankMedal>(Kind::badge);
  registry.add<StarBar>(Kind::bar_star);
  registry.add<RankUpPopup>(Kind::obj_rank_up_popup);

  registry.add<AdvertManager>(Kind::ads_edet_chick);
  registry.add<AdvertCard>(Kind::advert_card);
  registry.add<CoinAdvertButton>(Kind::arownd_object);
  // One class serves two kinds; the extra arguments, a second kind and a caption, are what sets
  // the two buttons apart.
  registry.add<BaseAdvertButton>(Kind::ads_edet_cite, Kind::draw_ui_edet, "ویرایش پایگاه");
  registry.add<BaseAdvertButton>(Kind::ads_manovr_cite_obj, Kind::draw_ui_manovr, "مانور");
  registry.add<ExtraSpinButton>(Kind::shans_object);

  registry.add<FuelShop>(Kind::obj_fuel_shop);
  registry.add<BannerPopup>(Kind::obj_banner_popup);
  registry.add<NoCoinsNotice>(Kind::masage_coin);
  register_older_services(registry);
}

}  // namespace parvaz
