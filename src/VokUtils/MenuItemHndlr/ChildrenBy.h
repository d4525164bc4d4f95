#pragma once

#include <cstdint>
#include <map>
#include <ranges>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "VokUtils/MenuRecords.h"

// The children of each parent by a value (their order or their display part), and among equal values in the
// order of filing. Like the model's other indexes it never reads a record: it keeps the parent, the id and
// the value that each was filed with. Refiling a record that is filed already allocates nothing, so it cannot
// fail.
template <class Value>
class ChildrenBy {
 public:
  struct Child {
    uint64_t rank;  // Grows with each filing under a new parent.
    int32_t id;
    CommandRec* record;
  };

  ChildrenBy() = default;
  ChildrenBy(const ChildrenBy&) = delete;
  ChildrenBy& operator=(const ChildrenBy&) = delete;

  // A record already under the parent keeps its rank and its id, and takes the value; one from another
  // parent, or a new one, ranks after every child filed so far. Failure changes nothing.
  void File(int32_t parentId, int32_t id, Value value, CommandRec* record) {
    const auto place = places_.find(record);
    if (place == places_.end()) {
      const uint64_t rank = filings_ + 1;
      const auto child =
          children_.try_emplace(Key{parentId, std::move(value), rank}, Child{rank, id, record});
      try {
        places_.try_emplace(record, child.first);
      } catch (...) {
        children_.erase(child.first);
        throw;
      }
      filings_ = rank;
    } else if (const Key& filed = place->second->first; filed.parentId != parentId) {
      Move(place->second, {parentId, std::move(value), ++filings_}).id = id;
    } else if (filed.value != value) {
      Move(place->second, {parentId, std::move(value), filed.rank});
    }
  }

  // Keeps the parent, the id and the rank.
  void Refile(const CommandRec* record, Value value) {
    const auto place = places_.find(record);
    if (place == places_.end()) return;
    const Key& filed = place->second->first;
    if (filed.value != value) Move(place->second, {filed.parentId, std::move(value), filed.rank});
  }

  void Unlink(const CommandRec* record) {
    if (const auto place = places_.extract(record)) children_.erase(place.mapped());
  }

  void Clear() {
    children_.clear();
    places_.clear();
  }

  // Views of the parent's children, and of those that were filed with the value.
  auto Under(int32_t parentId) const { return Range(Prefix{parentId, nullptr}); }
  auto Under(int32_t parentId, const Value& value) const { return Range(Prefix{parentId, &value}); }

  // The first of Under(parentId, value) that `accepts` takes, or null.
  template <class Predicate>
  CommandRec* FirstWhere(int32_t parentId, const Value& value, Predicate accepts) const {
    for (const Child& child : Under(parentId, value)) {
      if (accepts(*child.record)) return child.record;
    }
    return nullptr;
  }

  // The last of Under(parentId), or null.
  CommandRec* Last(int32_t parentId) const {
    auto last = children_.upper_bound(Prefix{parentId, nullptr});
    if (last == children_.begin() || (--last)->first.parentId != parentId) return nullptr;
    return last->second.record;
  }

 private:
  struct Key {
    int32_t parentId;
    Value value;
    uint64_t rank;
  };
  // Stands for the keys of a parent, or of a parent and a value.
  struct Prefix {
    int32_t parentId;
    const Value* value;
  };
  struct Less {
    using is_transparent = void;

    bool operator()(const Key& left, const Key& right) const {
      return std::tie(left.parentId, left.value, left.rank) <
             std::tie(right.parentId, right.value, right.rank);
    }
    bool operator()(const Key& key, const Prefix& prefix) const {
      if (key.parentId != prefix.parentId) return key.parentId < prefix.parentId;
      return prefix.value != nullptr && key.value < *prefix.value;
    }
    bool operator()(const Prefix& prefix, const Key& key) const {
      if (key.parentId != prefix.parentId) return prefix.parentId < key.parentId;
      return prefix.value != nullptr && *prefix.value < key.value;
    }
  };
  using Children = std::map<Key, Child, Less>;

  auto Range(const Prefix& prefix) const {
    const auto [first, last] = children_.equal_range(prefix);
    return std::views::values(std::ranges::subrange(first, last));
  }

  // Gives a filed child a new key, in the same node.
  Child& Move(typename Children::iterator& place, Key key) {
    auto node = children_.extract(place);
    node.mapped().rank = key.rank;
    node.key() = std::move(key);
    place = children_.insert(std::move(node)).position;
    return place->second;
  }

  Children children_;
  std::unordered_map<const CommandRec*, typename Children::iterator> places_;
  uint64_t filings_ = 0;
};
