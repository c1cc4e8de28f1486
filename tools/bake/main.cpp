// parvaz-bake turns one family of art sources into atlas pages and their index. The build runs it.

#include <fmt/format.h>

#include <map>
#include <nlohmann/json.hpp>

#include "bake/cache.hpp"

namespace parvaz {
namespace {

using nlohmann::json;

// The dot keeps other families out: for `tank` this removes `tank.json` but not `tanks.json`.
void remove_old_bake(const FilePath& output, const std::string& family) {
  for (const auto& entry : std::filesystem::directory_iterator(output)) {
    if (entry.path().filename().string().starts_with(family + ".")) remove(entry.path());
  }
}

// Copies a baked group's pages to `output` and appends it to the family's index.
void add_group(const FilePath& baked, const FilePath& output, const std::string& family, json& index) {
  json group = json::parse(read_whole_file(baked / "group.json"));
  // Taken before any page is added. A group counts its pages from 0, so if the family already has
  // 3 pages, the group's page 1 becomes page 4.
  const std::size_t first_page = index["pages"].size();
  for (json& page : group["pages"]) {
    const std::string file = page["file"];
    const std::string name = fmt::format("{}.{}.{}", family, page["group"].get<std::string>(), file);
    // Throws if the target exists, hence the removal of the old bake beforehand.
    copy_file(baked / file, output / name);
    page["file"] = name;
    index["pages"].push_back(page);
  }
  for (json& sprite : group["sprites"]) {
    for (json& frame : sprite["frames"]) frame[0] = first_page + frame[0].get<std::size_t>();
    index["sprites"].push_back(sprite);
  }
}

// The last part of `sources` names the family, so the path must not end in a slash. Groups enter
// the index in the order of their names, as the map sorts them.
void bake_family(const FilePath& sources, const FilePath& generated, const FilePath& output,
                 const BakeCache& cache) {
  const std::string family = sources.filename();
  std::map<std::string, std::vector<SpriteRecipe>> groups;
  for (SpriteRecipe& sprite : read_manifests({{sources, generated}, sources.parent_path() / "lib"})) {
    groups[sprite.group].push_back(std::move(sprite));
  }
  std::vector<FilePath> baked;
  // All groups are baked before the output folder is touched, so an error in the art leaves the
  // previous bake in place.
  for (const auto& [name, sprites] : groups) baked.push_back(cache.baked(sprites));

  create_directories(output);
  remove_old_bake(output, family);
  json index;
  for (const FilePath& group : baked) add_group(group, output, family, index);
  write_whole_file(output / (family + ".json"), index.dump());
}

}  // namespace
}  // namespace parvaz

int main(int count, char** arguments) {
  // The program's own name counts as one, so these are three or four arguments.
  if (count != 4 && count != 5) {
    fmt::print(stderr, "usage: parvaz-bake FAMILY_FOLDER GENERATED_FOLDER OUTPUT_FOLDER [CACHE_FOLDER]\n");
    return 2;
  }
  try {
    const parvaz::BakeCache cache(count == 5 ? arguments[4] : "");
    parvaz::bake_family(arguments[1], arguments[2], arguments[3], cache);
    return 0;
  } catch (const std::exception& error) {
    // Catches BakeError as well as what the file system and JSON calls throw. Exit code 1 means a
    // failed bake, 2 a wrong call.
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
  }
}
