#include "core/level_catalog.hpp"

#include <fmt/core.h>

#include <array>

namespace parvaz {
namespace {

struct LevelTexts {
  std::string_view title;
  std::string_view desc;
};

// clang-format off
constexpr std::array<int, level_count> rewards{
      10,   15,   15,   20,   20,   25,   25,   30,   30,   35,  // from level 1
      35,   40,   40,   45,   45,   50,   50,   55,   55,   60,  // from level 11
      60,   65,   65,   70,   70,   75,   75,   80,   80,   85,  // from level 21
      85,   90,   90,   95,   95,   95,  100,  100,  200,  250,  // from level 31
     300,  300,  400,  500,  600,  700,  700,  700,  800,  800,  // from level 41
     850,  900,  950, 1000, 1050, 1050, 1050, 1050, 1050, 1050,  // from level 51
    1050, 1050, 1050, 1050, 1050, 1150, 1250, 1250, 1300, 1300,  // from level 61
    1350, 1350, 1350, 1400, 1450, 1450, 1500,  // from level 71
};

// The first levels have texts of their own; the others are named by their number.
constexpr std::array<LevelTexts, 5> own_texts{{
    {"حمله به پایگاه دشمن",
     "پایگاه هوایی دشمن را نابود کنید و اطلاعات مهم را به دست آورید."},
    {"حفاظت از ناوگان",
     "ناوگان خودی در معرض حمله است. آن‌ها را دفاع کنید و دشمن را نابود کنید."},
    {"عملیات در ارتفاعات",
     "در ارتفاعات دشمن را شناسایی کرده و تأسیسات راداری آن‌ها را منهدم کنید."},
    {"منطقه صنعتی دشمن",
     "تأسیسات و تجهیزات نظامی دشمن را در بندر مهم منهدم کنید."},
    {"پاکسازی شهر",
     "منطقه اشغال‌شده توسط نیروهای دشمن را پاک‌سازی کنید."},
}};
// clang-format on

// A sprite name does not own its text, so the texts are kept here.
SpriteName card_picture(std::size_t index) {
  static const auto names = [] {
    std::array<std::string, level_count> built;
    for (std::size_t i = 0; i < built.size(); ++i) built[i] = fmt::format("spr_level{}_bg", i + 1);
    return built;
  }();
  return SpriteName{names[index]};
}

LevelCatalogEntry catalog_entry(int number) {
  const auto index = static_cast<std::size_t>(number - 1);
  const bool named = index < own_texts.size();
  return {
      .number = number,
      .kado = rewards[index],
      .title = named ? std::string{own_texts[index].title} : "عملیات مرحله " + std::to_string(number),
      .desc = named ? std::string{own_texts[index].desc} : "توضیح مرحله " + std::to_string(number),
      .img = card_picture(index),
      .req_star = level_req_star(number),
      .is_new = number == 1,
      .diffs = level_diff_count(number),
      .max_stars = level_max_stars(number),
      .is_gate = level_is_gate(number),
  };
}

}  // namespace

int level_kado(int number) {
  return number >= 1 && number <= level_count ? rewards[static_cast<std::size_t>(number - 1)] : 0;
}

std::vector<LevelCatalogEntry> level_get_catalog() {
  std::vector<LevelCatalogEntry> catalog;
  for (int number = 1; number <= level_count; ++number) catalog.push_back(catalog_entry(number));
  return catalog;
}

}  // namespace parvaz
