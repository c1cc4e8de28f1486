/*
 * Turns what the save store and the server's database check report into the Persian texts a player
 * reads. File names are first reduced to topics, the topics are put into sentences, and
 * tell_of_save_news shows the joined result in one dialog, or none when there is nothing to say.
 */
#include "app/save_notices.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "engine/game.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/dialogs.hpp"
#include "online/account.hpp"

namespace parvaz {
namespace {

// A row fits when the file's name begins with file_start, so longer starts must stand before
// shorter ones: 457_qsu30 and 457_qs0 would otherwise be caught by 457_q.
struct Topic {
  std::string_view file_start;
  std::string_view words;
};

// By the start of a file's name; the first that fits.
constexpr Topic topics[] = {
    {"457_qsu30", "سکه‌ها"},
    {"coin_event", "سکه‌ها"},
    {"install_id", "سکه‌ها"},
    {"457_qs0", "رکوردها"},
    {"457_levels_all", "ستاره‌ها و مرحله‌ها"},
    {"pos23", "ستاره‌ها و مرحله‌ها"},
    {"hardd", "ستاره‌ها و مرحله‌ها"},
    {"457_aircraft_all", "جنگنده‌ها"},
    {"457_q", "جنگنده‌ها"},
    {"fuel", "سوخت"},
    {"457_F4", "تنظیمات"},
    {"457_pro", "نمایه"},
    {"rank", "درجه و آموزش"},
    {"tut", "درجه و آموزش"},
    {"rec", "درجه و آموزش"},
    {"usse", "درجه و آموزش"},
    {"posh", "درجه و آموزش"},
    {"device_id", "پیوند با حساب"},
    {"player_auth", "پیوند با حساب"},
    {"", "بخشی دیگر از پیشرفت"},
};

std::string topics_of(const std::vector<std::string>& files) {
  std::vector<std::string_view> named;
  for (const std::string& file : files) {
    // The result is dereferenced unchecked, which holds because the last row has an empty start
    // and fits any name.
    const Topic& topic =
        *std::ranges::find_if(topics, [&](const Topic& t) { return file.starts_with(t.file_start); });
    // Several files can share a topic, which is then named once, where it first came up:
    // coin_event and install_id together give a single word for coins.
    if (std::ranges::find(named, topic.words) == named.end()) named.push_back(topic.words);
  }
  return fmt::format("{}", fmt::join(named, "، "));
}

}  // namespace

// Up to three sentences, one to a line; a cause that is absent leaves no blank line, since only
// existing parts are joined.
std::string save_news_text(const SaveNews& news) {
  std::vector<std::string> parts;
  if (news.cannot_write) parts.emplace_back(cannot_save_notice);
  if (!news.restored.empty()) {
    parts.push_back(fmt::format("یکی از دو نسخهٔ فایل ذخیرهٔ {} آسیب دیده بود و از نسخهٔ دیگرش بازگردانده شد.",
                                topics_of(news.restored)));
  }
  if (!news.lost.empty()) {
    parts.push_back(fmt::format(
        "فایل ذخیرهٔ {} آسیب دیده بود و بازیابی نشد؛ از نو آغاز می‌شود.",
        topics_of(news.lost)));
  }
  return fmt::format("{}", fmt::join(parts, "\n"));
}

std::string server_start_text(DatabaseStart start) {
  switch (start) {
    case DatabaseStart::sound: return {};
    case DatabaseStart::from_copy:
      return "داده‌های سرورِ درونِ بازی آسیب دیده بود و از نسخهٔ پشتیبانش بازگردانده شد؛ آنچه سرور پذیرفته "
             "بود همه برجاست.";
    case DatabaseStart::afresh:
      return "داده‌های سرورِ درونِ بازی آسیب دیده بود و نسخهٔ سالمی از آن نماند. سکه‌ها و ستاره‌ها از خود "
             "بازی بازمی‌گردند، اما پایگاه، مدال‌ها، نام و سوخت از نو آغاز می‌شوند.";
  }
  // Reached only by a value outside the enumerators; it counts as nothing to tell.
  return {};
}

std::string lost_device_text(std::string_view account_code) {
  return fmt::format(
      "شناسهٔ این دستگاه از دست رفت و بازی با حسابی تازه ادامه می‌دهد؛ سکه‌ها و ستاره‌های این دستگاه با آن "
      "می‌آیند. حساب پیشین شما، با کد اکانت {}، با نام و پایگاه و مدال‌هایش روی سرور دست‌نخورده می‌ماند. "
      "برای بازگرداندنش، روی دستگاهی که هنوز به آن حساب وصل است در «تنظیمات» «دریافت کد انتقال» را بزنید، و "
      "اینجا در «تنظیمات» در «بازیابی اکانت روی این دستگاه» کد اکانت و کد انتقال را وارد کنید.",
      account_code);
}

void tell_of_save_news(Game& game, const SaveNews& news) {
  std::string text = save_news_text(news);
  // The server knows an account's device by its id, so with the id the account is out of this device's
  // reach; the account code, which the account file keeps, still names it.
  const std::string& account_code = game.state<Account>().player_account_code;
  // Without a stored account code there is nothing to name the old account by, so only the general
  // text about lost files is shown.
  if (std::ranges::find(news.lost, device_id_file) != news.lost.end() && !account_code.empty()) {
    text += "\n" + lost_device_text(account_code);
  }
  if (!text.empty()) game.dialogs.show_message(text);
}

}  // namespace parvaz
