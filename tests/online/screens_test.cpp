/*
 * Drives popups and the fuel shop with taps, keys and counted frames, then checks what remains in
 * the world, which links were opened and what the toast says. The popup tests spawn their object
 * directly. The shop test goes through a phone that is online and settled before the shop opens.
 */
#include "engine/input/input.hpp"
#include "engine/platform/device.hpp"
#include "online/banner.hpp"
#include "online/screens/fuel_shop.hpp"
#include "tests/online/online_test.hpp"
#include "tests/support/game_test.hpp"

namespace parvaz {
namespace {

using PopupTest = GameTest;
using FuelShopTest = OnlineTest;

TEST_F(PopupTest, TheNoCoinsNoticeIgnoresAnEarlyTap) {
  spawn(Kind::masage_coin);
  step(12);
  driver.tap({10, 10});
  EXPECT_TRUE(world.exists(Kind::masage_coin));
  driver.tap({10, 10});
  EXPECT_FALSE(world.exists(Kind::masage_coin));
}

TEST_F(PopupTest, OnlyATapOnTheBannerItselfOpensItsLink) {
  MenuBanner& banner = game.state<MenuBanner>();
  banner.banner_info = BannerInfo{.id = "7", .link = "https://example.org/news"};
  banner.banner_sprite = "profile_sprite"_sprite;  // square, so it spans x 571 to 1349 and y 151 to 929

  // The first tap misses the left edge by 11 pixels; the second is inside the square, in its top
  // right corner, yet opens nothing.
  const struct {
    Vec2 tap;
    // A running total over the cases, so the one that opens the link comes last.
    std::size_t opened;
  } cases[]{{{560, 540}, 0}, {{1325, 175}, 0}, {{580, 540}, 1}};
  for (const auto& expected : cases) {
    spawn(Kind::obj_banner_popup);
    EXPECT_TRUE(banner.last_shown);
    step(6);
    driver.tap({960, 540});  // too early
    driver.tap(expected.tap);
    step(6);
    EXPECT_FALSE(world.exists(Kind::obj_banner_popup));
    EXPECT_EQ(game.device.opened_addresses().size(), expected.opened);
  }
}

// Holding Escape keeps it; letting go closes it, and it is gone six frames later.
TEST_F(PopupTest, TheBannerClosesAsEscapeIsLetGo) {
  MenuBanner& banner = game.state<MenuBanner>();
  banner.banner_info = BannerInfo{.id = "7"};
  banner.banner_sprite = "profile_sprite"_sprite;
  spawn(Kind::obj_banner_popup);
  step(9);
  game.input.key_down(Key::back);
  // Longer than the seven frames that closing takes, so a popup that closed on the press would be
  // gone.
  step(20);
  EXPECT_TRUE(world.exists(Kind::obj_banner_popup));
  game.input.key_up(Key::back);
  EXPECT_EQ(frames_while([&] { return world.exists(Kind::obj_banner_popup); }, 60), 7);
}

TEST_F(FuelShopTest, EveryFailedPurchaseIsToldAndNoneWaitsForEver) {
  phone.go_online();
  phone.settle();
  fuel_battle_start(phone.game(), 1);
  phone.settle();
  phone.open(Room::room_fuel_shop);
  phone.settle();
  const Toast& toast = phone.game().world.first<FuelShop>(Kind::obj_fuel_shop)->toast;

  phone.tap({510, 660});
  EXPECT_EQ(toast.message().logical(), "این بسته از جای خالی باک بیشتره");

  meddle("fuel_buy", {.arrivals = {}, .answer_delay = RequestFate::never});
  // The second attempt shows that a timed-out request does not block the next.
  for (int attempt = 0; attempt < 2; ++attempt) {
    phone.tap({1410, 660});
    // An earlier toast must also have gone by then; the failure shows within two frames after 15
    // seconds.
    phone.step(15 * frames_per_second);
    EXPECT_FALSE(toast.showing());
    phone.step(2);
    EXPECT_TRUE(toast.showing());
    EXPECT_EQ(toast.message().logical(), "ارتباط با سرور برقرار نشد");
  }
  EXPECT_EQ(phone.coins(), 3000);
}

}  // namespace
}  // namespace parvaz
