/*
 * Tests the objects that talk to the older services: house adverts, gift codes, the version check
 * and the registration name, and also the offline check. The functions that read answers are first
 * tried on bare strings. After that, objects are spawned in a running game, ask the loopback
 * server, and are judged by the state, coins or objects they leave behind. Where the server would
 * not give a bad answer itself, answer_with puts an error page or an odd number in its place.
 */
#include "online/older_services.hpp"
#include "core/kinds.hpp"
#include "core/profile.hpp"
#include "core/rooms.hpp"
#include "engine/gfx/image.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/dialogs.hpp"
#include "engine/storage/files.hpp"
#include "engine/world/world.hpp"
#include "online/coin_ledger.hpp"
#include "server/operator.hpp"
#include "tests/online/online_test.hpp"

namespace parvaz {
namespace {

class OlderServicesTest : public OnlineTest {
 protected:
  // The first settle sees out the request made on spawning, the two steps let the object act on
  // the answer, and the second settle sees out a request that follows from it, such as an advert's
  // picture. The reference holds only while the object lives in the world.
  template <class T>
  T& place(Kind kind) {
    T* made = phone.game().world.spawn<T>(kind);
    phone.settle();
    phone.step(2);
    phone.settle();
    return *made;
  }
  // The bytes go through a file because add_house_advert takes a path.
  std::int64_t add_advert(const std::string& bytes) {
    const std::string file = folder.file("advert");
    EXPECT_TRUE(replace_file(file, bytes));
    Database db = network.db();
    return add_house_advert(db, file);
  }
  TemporaryDirectory folder;
};

TEST(OlderAnswers, OnlyPlainNumbersAndNamesAreTaken) {
  // Nothing, a path, an extension, a letter, a sign and a number of ten digits are all refused,
  // while white space around a good number is trimmed.
  for (const char* bad : {"", "../1", "1.jpg", "12a", "-3", "1234567890"}) {
    EXPECT_FALSE(house_advert_number(bad)) << bad;
  }
  EXPECT_EQ(house_advert_number(" 17\n"), "17");
  // Zero, a negative, a fraction and trailing words are no amounts, and 99999999999 does not fit
  // in 32 bits.
  for (const char* bad : {"0", "-4", "3.5", "99999999999", "2500 coins"})
    EXPECT_FALSE(older_gift_coins(bad)) << bad;
  EXPECT_EQ(older_gift_coins("2500"), 2500);
  // Besides pages and error bodies, a single letter and a leading space are refused. A space
  // inside a name and letters beyond ASCII are accepted, as the last check shows.
  for (const char* bad : {"<html><body>502</body></html>", "0", "a", " Anna", "{\"status\":\"error\"}"}) {
    EXPECT_FALSE(is_plain_name(bad)) << bad;
  }
  EXPECT_TRUE(is_plain_name("عقاب تیزپرواز"));
}

TEST_F(OlderServicesTest, AHouseAdvertShowsUntilItIsOpenedAndAPictureThatIsNoneShowsNothing) {
  phone.go_online();
  phone.settle();
  // The bytes begin like a picture's but hold none, so the object gets an advert and still shows
  // nothing.
  add_advert("\xFF\xD8\xFF but no picture follows");
  auto& stray = place<HouseAdvert>(Kind::ads_banner_obj);
  EXPECT_FALSE(stray.showing());
  stray.destroy();

  const std::string file = folder.file("advert.png");
  Image picture({300, 200});
  ASSERT_TRUE(picture.save_png(file));
  const auto bytes = read_file(file);
  add_advert(*bytes);
  // The broken advert has to go, so that the next object is given the good one.
  network.db().run("DELETE FROM house_adverts WHERE id = 1");
  auto& advert = place<HouseAdvert>(Kind::ads_banner_obj);
  ASSERT_TRUE(advert.showing());
  // Opening the advert hides it before the server has answered; the report then goes out as
  // add_ads and leaves one row in advert_views.
  phone.tap(advert.box().centre());
  EXPECT_FALSE(advert.showing());
  phone.settle();
  EXPECT_EQ(network.sent["add_ads"].size(), 1);
  EXPECT_FALSE(advert.showing());  // the server has none left for this player
  EXPECT_EQ(network.db().number("SELECT count(*) FROM advert_views"), 1);
}

TEST_F(OlderServicesTest, TheOlderGiftIsPaidByTheLedgerOnceAndOnlyForItsOwnDialog) {
  phone.go_online();
  phone.settle();
  Database db = network.db();
  create_gift_code(db, {.code = "OLD", .coins = 400});
  auto& button = place<OlderGiftButton>(Kind::gift_obj);
  // Another dialog's answer is not a code.
  phone.game().dialogs.ask_text({.prompt = "name?"}, [](std::optional<std::string>) {});
  phone.step(2);
  phone.game().input.type("OLD");
  phone.press(Key::enter);
  phone.settle();
  EXPECT_EQ(phone.coins(), 3000);

  // The same code through the button pays 3000 + 400 = 3400 as a ledger event. The second submit
  // adds nothing, and after the sync the server's balance agrees.
  button.submit("OLD");
  phone.settle();
  EXPECT_EQ(phone.coins(), 3400);
  EXPECT_EQ(phone.state<CoinLedger>().coin_event_queue.back().reason, "older_gift");
  button.submit("OLD");
  phone.settle();
  EXPECT_EQ(phone.coins(), 3400);
  phone.sync();
  EXPECT_EQ(server_coins(), 3400);
}

TEST_F(OlderServicesTest, ANewerBuildBringsTheUpdateButtonAndLeavesTheStoreFlavourAlone) {
  phone.go_online();
  phone.settle();
  place<VersionCheck>(Kind::virsion_game);
  phone.step(20);
  EXPECT_FALSE(phone.game().world.exists(Kind::insta_abut1));  // this build is the newest

  // Markup, a negative number and a fraction are not taken as versions, so the flag stays down for
  // each.
  for (const char* answer : {"<html>", "-1", "761.5"}) {
    answer_with("vis", answer);
    place<VersionCheck>(Kind::virsion_game);
    phone.step(20);
    EXPECT_FALSE(phone.state<OlderVersion>().version_gamee) << answer;
  }
  answer_with("vis", "762");
  place<VersionCheck>(Kind::virsion_game);
  phone.step(20);
  EXPECT_TRUE(phone.state<OlderVersion>().version_gamee);
  EXPECT_EQ(phone.state<OlderVersion>().version, "c");
  // Five checks have been placed by now, yet there is one button.
  EXPECT_EQ(phone.game().world.count(Kind::insta_abut1), 1);
}

TEST_F(OlderServicesTest, WithoutANetworkTheOfflineCheckGoesBackToTheMenu) {
  phone.game().world.spawn(Kind::enternt_chik);
  phone.step(3);
  EXPECT_FALSE(phone.game().dialogs.is_open());
  // The check stays silent while the device is online; it is the change to offline that brings the
  // notice and the move to room4.
  phone.game().device.set_online(false);
  phone.step(3);
  EXPECT_EQ(phone.game().dialogs.shown_text(), "اشکال در اتصال به اينترنت");
  EXPECT_EQ(phone.game().world.room(), Room::room4);
}

TEST_F(OlderServicesTest, TheRegistrationTakesOnlyAPlainName) {
  phone.go_online();
  phone.settle();
  const std::string before = phone.state<Profile>().profile_name;
  for (const char* page : {"<html><body>Bad Gateway</body></html>", "0", ""}) {
    // The login request still reaches the server; only the body on its way back is replaced.
    answer_with("login", page);
    place<RegistrationName>(Kind::Register);
    EXPECT_EQ(phone.state<Profile>().profile_name, before) << page;
  }
  answer_with("login", "Shahin");
  place<RegistrationName>(Kind::Register);
  EXPECT_EQ(phone.state<Profile>().profile_name, "Shahin");
}

}  // namespace
}  // namespace parvaz
