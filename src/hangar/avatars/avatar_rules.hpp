// Which profile pictures are free, which are sold and which are earned, and how the player comes by one.
#pragma once

#include <string_view>

#include "engine/asset_name.hpp"

namespace parvaz {

class Game;

// An avatar's id is its frame.
inline constexpr SpriteName avatar_sprite = "profile_sprite"_sprite;

enum class AvatarType { free, coin, rank };

struct AvatarInfo {
  int id = 0;
  AvatarType type = AvatarType::free;
  int price = 0;
  int rank_required = 0;  // a frame of the rank badge
};

AvatarInfo get_avatar_info(int id);

// The title of a frame of the rank badge; empty beyond them. These 20 are not the 29 titles of the ranks.
std::string_view badge_title(int frame);

// How an avatar stands with the player.
enum class AvatarStanding { selected, owned, affordable, too_dear, claimable, locked };

AvatarStanding avatar_standing(Game& game, const AvatarInfo& avatar);

// Adds to `owned_avatars`, in memory only, what the player owns without having bought or claimed it: the
// free ones among the first `count` avatars, and the selected one.
void complete_owned_avatars(Game& game, int count);

// Selects the avatar and saves that, first buying or claiming it if need be. False when it is too dear or
// locked.
bool choose_avatar(Game& game, const AvatarInfo& avatar);

}  // namespace parvaz
