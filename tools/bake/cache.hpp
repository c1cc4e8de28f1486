#pragma once

#include <span>

#include "bake/manifest.hpp"

namespace parvaz {

// Baked texture groups, each in a folder named by a digest of all that went into it, the baker's own
// source included. Any number of builds may use one cache at once: an entry appears whole or not at all.
class BakeCache {
 public:
  // Without a `shared_folder` that can be written to, entries last only as long as this object.
  explicit BakeCache(const FilePath& shared_folder);
  ~BakeCache();
  BakeCache(const BakeCache&) = delete;
  BakeCache& operator=(const BakeCache&) = delete;

  // The folder that holds these sprites as bake_group() writes them; bakes them if need be.
  FilePath baked(std::span<const SpriteRecipe> group) const;

 private:
  void forget_unused() const;

  FilePath scratch;  // this process's own
  FilePath entries;
};

}  // namespace parvaz
