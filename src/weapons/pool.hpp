#pragma once

#include <array>
#include <cstddef>

#include "engine/world/world.hpp"

namespace parvaz {

// Where pool members wait: outside every room, but short of the camera's sweep.
inline constexpr Vec2 parking_place{-10, -10};

// A fixed number of instances that are used again and again. `T` parks itself at creation and has a
// `bool active`, true while it is in use. Members that are lost, to a target or a room's end, are replaced.
template <class T, std::size_t Size>
class Pool {
 public:
  explicit Pool(Kind member_kind) : kind(member_kind) {}

  // The first free member, or null. It stays free until the caller activates it. A suspended member is in
  // use.
  T* find_free(World& world) {
    for (Handle<T>& slot : slots) {
      T* member = restocked(world, slot);
      if (member && member->in_play() && !member->active) return member;
    }
    return nullptr;
  }

  void fill(World& world) {
    for (Handle<T>& slot : slots) restocked(world, slot);
  }

 private:
  T* restocked(World& world, Handle<T>& slot) const {
    if (!slot.get_even_suspended()) slot = world.spawn<T>(kind, parking_place);
    return slot.get_even_suspended();
  }

  Kind kind;
  std::array<Handle<T>, Size> slots;
};

}  // namespace parvaz
