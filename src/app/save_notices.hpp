// What the player is told about the saves, in the game's words.
#pragma once

#include <string>

#include "engine/storage/save_store.hpp"

namespace parvaz {

class Game;

// For a game started on a folder that another running game owns. Closing it ends the game.
inline constexpr std::string_view folder_taken_notice =
    "پرواز همین حالا روی این دستگاه باز است. همان را ادامه دهید؛ این یکی بسته می‌شود.";

inline constexpr std::string_view cannot_save_notice =
    "پیشرفت شما ذخیره نمی‌شود: در پوشهٔ ذخیره نمی‌توان نوشت، یا جا ندارد یا فقط‌خواندنی است. بازی در هر "
    "ذخیرهٔ بعدی دوباره تلاش می‌کند.";

// The texts of the news, one for each thing it tells; empty when there is nothing.
std::string save_news_text(const SaveNews& news);
void tell_of_save_news(Game& game, const SaveNews& news);

}  // namespace parvaz
