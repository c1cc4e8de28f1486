#pragma once

#include <vector>

#include "engine/world/instance.hpp"

namespace parvaz {

// The instances of a list that are in play and of class `T`, for a range-based for loop. The loop may
// create and remove instances: the removed are skipped and the new are not visited.
template <class T>
class InstanceRange {
 public:
  struct End {};

  class Iterator {
   public:
    explicit Iterator(const std::vector<Instance*>& instances) : list(instances), size(instances.size()) {
      ++*this;
    }

    T& operator*() const { return *current; }
    bool operator!=(End) const { return current != nullptr; }
    Iterator& operator++() {
      current = nullptr;
      while (!current && next < size) {
        Instance* candidate = list[next++];
        if (candidate->in_play()) current = as<T>(candidate);
      }
      return *this;
    }
    T* get() const { return current; }

   private:
    const std::vector<Instance*>& list;
    std::size_t size;
    std::size_t next = 0;
    T* current = nullptr;
  };

  explicit InstanceRange(const std::vector<Instance*>& instances) : list(instances) {}

  Iterator begin() const { return Iterator{list}; }
  End end() const { return {}; }

 private:
  const std::vector<Instance*>& list;
};

}  // namespace parvaz
