/*
 * Uploads a base from one device, views it from another, and checks that bad answers alter
 * nothing. Uploads and fetches return at once and leave their outcome in BattleRecords: a status
 * to read after settling, the device's own base, and separately the base last viewed. The server's
 * answer, not the request, decides what is stored.
 */
#include "online/battle_records.hpp"
#include "tests/online/online_test.hpp"

namespace parvaz {
namespace {

using BaseRequests = OnlineTest;

TEST_F(BaseRequests, ABaseUploadedOnOnePhoneIsSeenFromAnother) {
  const std::string layout =
      "M_1:6400:1330:1.5:*M_5:6200:1376:1:*M_5:6000:1376:1:*M_5:5800:1376:1:*"
      "M_5:5600:1376:1:*";
  BattleRecords& mine = phone.state<BattleRecords>();
  base_upload(phone.game(), layout, 4);
  // The error is there without settling, because the upload is refused on the phone.
  EXPECT_EQ(mine.base_save.error, "no_account");  // not yet registered: nothing is sent
  EXPECT_TRUE(network.sent["base_save"].empty());

  phone.go_online();
  phone.settle();
  base_upload(phone.game(), layout, 4);
  phone.settle();
  EXPECT_EQ(mine.base_save.status, RequestStatus::success);
  EXPECT_EQ(mine.base_city_info, layout);
  EXPECT_EQ(mine.base_level_city, 13);  // the server's sum, not the level sent

  // The phone's is the only account registered so far, so the first id is its own. The query has
  // to come before the tablet-like second device is created for that to be plain.
  const std::int64_t owner = network.db().number("SELECT id FROM accounts ORDER BY id");
  TestDevice other{network};
  other.go_online();
  other.settle();
  BattleRecords& seen = other.state<BattleRecords>();
  base_fetch_other(other.game(), owner);
  EXPECT_TRUE(seen.base_view.pending());
  other.settle();
  ASSERT_TRUE(seen.base_viewed);
  EXPECT_EQ(seen.base_viewed->owner_id, owner);
  EXPECT_EQ(seen.base_viewed->city_info, layout);
  EXPECT_EQ(seen.base_viewed->level_city, 13);
  EXPECT_NE(seen.base_city_info, layout);  // his own base is not touched
}

TEST_F(BaseRequests, MalformedAnswersAreFailuresAndChangeNothing) {
  phone.go_online();
  phone.settle();
  BattleRecords& records = phone.state<BattleRecords>();
  // The second body has text where an object is due. The last one is well formed but marks the
  // base as the asker's own, which does not answer a request for somebody else's.
  for (const char* body : {"not json", R"({"status":"success","base":"B_1"})", R"({"status":"error"})",
                           R"({"status":"success","mine":true,"base":{"city_info":"B_9"}})"}) {
    answer_with("base_get", body);
    base_fetch_other(phone.game(), 7);
    phone.settle();
    EXPECT_EQ(records.base_view.status, RequestStatus::error) << body;
    EXPECT_FALSE(records.base_viewed) << body;
  }
  answer_with("base_save", R"({"status":"success","base":[1,2]})");
  const std::string before = records.base_city_info;
  base_upload(phone.game(), "B_5:1:1:1:*", 2);
  phone.settle();
  // A save answered with a list for the base keeps the earlier layout, even though the status says
  // success.
  EXPECT_EQ(records.base_city_info, before);
}

}  // namespace
}  // namespace parvaz
