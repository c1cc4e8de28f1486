#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/game_test.hpp"

namespace parvaz {
namespace {

namespace fs = std::filesystem;

// This very binary, started from a folder whose assets hold no sprites that the game can read: it must stop
// before its first test and say why, rather than run the game with units of no shape.
TEST(BakedSprites, WithoutThemTheBinaryFailsBeforeItsFirstTestAndSaysWhy) {
  const struct {
    const char* sprites;
    const char* index;  // written as `units.json`, if any
  } cases[]{{"none", nullptr},
            {"an index that cannot be read", "{\"sprites\": ["},
            {"an index without sprites", "{\"pages\": [], \"sprites\": []}"}};
  const fs::path self = fs::read_symlink("/proc/self/exe");
  for (const auto& [sprites, index] : cases) {
    SCOPED_TRACE(sprites);
    const fs::path apart = self.parent_path() / ("without_sprites_" + std::to_string(getpid()));
    fs::create_directories(apart / "assets" / "sprites");
    if (index) std::ofstream(apart / "assets" / "sprites" / "units.json") << index;
    const fs::path copy = apart / self.filename();
    std::error_code not_linked;
    fs::create_hard_link(self, copy, not_linked);
    if (not_linked) fs::copy_file(self, copy);

    const std::string command = copy.string() + " --gtest_filter=AirDefenceTest.FlakHitsAndThenBursts 2>&1";
    FILE* child = popen(command.c_str(), "r");
    ASSERT_NE(child, nullptr);
    std::string output;
    std::array<char, 4096> chunk{};
    for (std::size_t read; (read = std::fread(chunk.data(), 1, chunk.size(), child)) > 0;)
      output.append(chunk.data(), read);
    const int status = pclose(child);
    fs::remove_all(apart);

    EXPECT_NE(status, 0);
    EXPECT_NE(output.find("There are no baked sprites in " + (apart / "assets").string() + "/sprites"),
              std::string::npos)
        << output;
    EXPECT_EQ(output.find("[ RUN      ]"), std::string::npos) << output;
  }
}

}  // namespace
}  // namespace parvaz
