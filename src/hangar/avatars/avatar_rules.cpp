/*
 * Decides what an avatar costs and whether the player may have it. An id gives an AvatarInfo,
 * which is weighed against the profile, the wallet and the shown rank badge to give a standing;
 * choosing an avatar acts on that standing. The screen's colours and the purchase therefore rest
 * on the same test. Owned ids are added through own(), which keeps out duplicates.
 */
#include "hangar/avatars/avatar_rules.hpp"

#include <array>

#include "core/profile.hpp"
#include "core/text/strings.hpp"
#include "core/wallet.hpp"
#include "engine/game.hpp"
#include "online/coin_ledger.hpp"
#include "online/ranks/rank_badge.hpp"

namespace parvaz {
namespace {

// The last free id, itself included, unless special_rules says otherwise.
constexpr int free_max = 30;
constexpr int default_coin_price = 7000;

constexpr AvatarInfo by_rank(int id, int frame) {
  return {.id = id, .type = AvatarType::rank, .rank_required = frame};
}
constexpr AvatarInfo for_coins(int id, int price) {
  return {.id = id, .type = AvatarType::coin, .price = price};
}

// Searched before the general rule, so these win over it: 25 to 28 would be free by number but
// need a rank, while 29 is free and 32 costs the default 7000.
constexpr AvatarInfo special_rules[]{
    by_rank(25, 16),      by_rank(26, 18),      by_rank(27, 20),      by_rank(28, 17),      //
    for_coins(31, 5000),  for_coins(35, 5000),  for_coins(38, 5000),  for_coins(40, 5000),  //
    for_coins(36, 10000), for_coins(39, 10000), for_coins(60, 10000),
};

constexpr std::array<std::string_view, 20> rank_titles{
    "سرباز",      "سرباز یکم", "سرجوخه",    "گروهبان سوم", "گروهبان دوم", "گروهبان یکم", "استوار دوم",
    "استوار یکم", "ستوان سوم", "ستوان دوم", "ستوان یکم",   "سروان",       "سرگرد",       "سرهنگ دوم",
    "سرهنگ",      "سرتیپ دوم", "سرتیپ",     "سردار",       "امیر",        "سپهبد"};

bool owns(const Profile& profile, int id) {
  return find_index(profile.owned_avatars, id) >= 0;
}

void own(Profile& profile, int id) {
  if (!owns(profile, id)) profile.owned_avatars.push_back(id);
}

}  // namespace

AvatarInfo get_avatar_info(int id) {
  for (const AvatarInfo& rule : special_rules) {
    if (rule.id == id) return rule;
  }
  return id <= free_max ? AvatarInfo{.id = id} : for_coins(id, default_coin_price);
}

std::string_view badge_title(int frame) {
  return frame >= 0 && frame < std::ssize(rank_titles) ? rank_titles[static_cast<std::size_t>(frame)] : "";
}

AvatarStanding avatar_standing(Game& game, const AvatarInfo& avatar) {
  const Profile& profile = game.state<Profile>();
  // The order matters: selected and owned are settled before price or rank, so an avatar already
  // bought is not charged for again.
  if (avatar.id == profile.profile_avatar) return AvatarStanding::selected;
  if (avatar.type == AvatarType::free || owns(profile, avatar.id)) return AvatarStanding::owned;
  if (avatar.type == AvatarType::coin)
    return game.state<Wallet>().coin1 >= avatar.price ? AvatarStanding::affordable : AvatarStanding::too_dear;
  return shown_badge_frame(game.world) >= avatar.rank_required ? AvatarStanding::claimable
                                                               : AvatarStanding::locked;
}

void complete_owned_avatars(Game& game, int count) {
  Profile& profile = game.state<Profile>();
  for (int id = 0; id < count; ++id) {
    if (get_avatar_info(id).type == AvatarType::free) own(profile, id);
  }
  // Keeps the selected avatar owned after the player moves on to another, even if it is of a sold
  // or earned type.
  own(profile, profile.profile_avatar);
}

bool choose_avatar(Game& game, const AvatarInfo& avatar) {
  const AvatarStanding standing = avatar_standing(game, avatar);
  if (standing == AvatarStanding::too_dear || standing == AvatarStanding::locked) return false;
  // Payment comes before any change to the profile, so a failed spend leaves ownership and
  // selection as they were. Owned, claimable and selected avatars pass by without paying.
  if (standing == AvatarStanding::affordable &&
      !coin_spend(game, avatar.price, "buy_avatar_" + std::to_string(avatar.id)))
    return false;

  Profile& profile = game.state<Profile>();
  own(profile, avatar.id);
  profile.profile_avatar = avatar.id;
  save_profile_selection(game);
  return true;
}

}  // namespace parvaz
