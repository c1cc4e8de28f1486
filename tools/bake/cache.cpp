/*
 * Returns baked texture groups from disk and bakes only those whose digest has no folder yet. The
 * constructor settles where entries live and removes old ones. A missing group is baked in a
 * scratch folder and then renamed into place, so other processes see only finished entries; the
 * destructor deletes the scratch folder.
 */
#include "bake/cache.hpp"

#include <glib.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "bake/group.hpp"

namespace parvaz {
namespace {

namespace fs = std::filesystem;

// Counted from the last use, since baked() renews an entry's time whenever it is asked for.
constexpr std::chrono::days unused_entry_life{14};

std::string digest_of(std::span<const SpriteRecipe> group) {
  const std::unique_ptr<GChecksum, decltype(&g_checksum_free)> checksum(g_checksum_new(G_CHECKSUM_SHA256),
                                                                        g_checksum_free);
  // The terminating zero goes in too, to keep neighbouring texts apart.
  const auto add = [&](const std::string& text) {
    // With the zero, "ab" and "c" hash differently from "a" and "bc".
    g_checksum_update(checksum.get(), reinterpret_cast<const guchar*>(text.c_str()), std::ssize(text) + 1);
  };
  add(PARVAZ_BAKER_DIGEST);
  for (const SpriteRecipe& sprite : group) {
    add(sprite.name);
    add(sprite.group);
    add(sprite.settings);
    for (const FrameRecipe& frame : sprite.frames) add(frame.source.text);
    if (sprite.model) add(sprite.model->source.text);
  }
  // The checksum owns this text, so it is copied into the result before the checksum is freed.
  return g_checksum_get_string(checksum.get());
}

// A new folder inside `parent`, or the empty path when none can be made.
FilePath make_scratch(const FilePath& parent) {
  // A failure here needs no check, since mkdtemp() then fails too.
  std::error_code ignored;
  fs::create_directories(parent, ignored);
  std::string name = parent / ("parvaz-bake-" + std::string(6, 'X'));
  return mkdtemp(name.data()) ? name : "";
}

}  // namespace

BakeCache::BakeCache(const FilePath& shared_folder) : entries(shared_folder) {
  // Scratch lies inside the shared folder, so the later rename stays on one file system and
  // happens in one step.
  if (!shared_folder.empty()) scratch = make_scratch(shared_folder);
  // Entries now lie in the scratch folder itself and vanish with it in the destructor.
  if (scratch.empty()) entries = scratch = make_scratch(fs::temp_directory_path());
  if (scratch.empty()) throw BakeError(fs::temp_directory_path(), "cannot be written");
  forget_unused();
}

BakeCache::~BakeCache() {
  std::error_code ignored;
  fs::remove_all(scratch, ignored);
}

FilePath BakeCache::baked(std::span<const SpriteRecipe> group) const {
  const FilePath entry = entries / digest_of(group);
  std::error_code ignored;
  if (!exists(entry)) {
    const FilePath draft = make_scratch(scratch);
    bake_group(group, draft);
    fs::rename(draft, entry, ignored);  // fails when another build was quicker, whose result is the same
  }
  fs::last_write_time(entry, fs::file_time_type::clock::now(), ignored);
  return entry;
}

void BakeCache::forget_unused() const {
  constexpr std::size_t digest_length = 64;
  const auto too_old = fs::file_time_type::clock::now() - unused_entry_life;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(entries)) {
    // The shared folder may hold other things, so only folders with a name of digest length and a
    // group.json are considered.
    const bool is_ours = entry.path().filename().native().size() == digest_length &&
                         exists(entry.path() / "group.json", error);
    // If the time cannot be read, the call returns the earliest possible time, which would look
    // old; `error` is tested after it for that reason.
    if (is_ours && entry.last_write_time(error) < too_old && !error) fs::remove_all(entry, error);
  }
}

}  // namespace parvaz
