// What the player is told about the saves, in the game's words.
#pragma once

#include <string>

#include "engine/storage/save_store.hpp"
#include "server/database_copy.hpp"

namespace parvaz {

class Game;

// For a game started on a folder that another running game owns. Closing it ends the game.
inline constexpr std::string_view folder_taken_notice =
    "پرواز همین حالا روی این دستگاه باز است. همان را ادامه دهید؛ این یکی بسته می‌شود.";

// The coins and stars are kept on the server, as far as it can be reached; the rest lives only in the saves.
inline constexpr std::string_view cannot_save_notice =
    "پیشرفت شما ذخیره نمی‌شود: در پوشهٔ ذخیره نمی‌توان نوشت، یا جا ندارد یا فقط‌خواندنی است. بازی در هر "
    "ذخیرهٔ بعدی دوباره تلاش می‌کند. تا آن زمان سکه‌ها و ستاره‌ها فقط وقتی می‌مانند که به سرور برسند؛ "
    "بی‌اینترنت، با بستن بازی از دست می‌روند. جنگنده‌ها، ارتقاها، تنظیمات و دیگر پیشرفت‌ها با بستن بازی "
    "از دست می‌روند.";

// When the device's id is lost this device starts a new account; the text names the old one and the way back
// to it.
std::string lost_device_text(std::string_view account_code);

// The texts of the news, one for each thing it tells; empty when there is nothing.
std::string save_news_text(const SaveNews& news);
void tell_of_save_news(Game& game, const SaveNews& news);

// What the check of the built-in server's database found; empty when there is nothing to tell.
std::string server_start_text(DatabaseStart start);

}  // namespace parvaz
