#pragma once

#include <map>
#include <utility>

#include "VokUtils/VokExceptBase.h"

class VoMapExcept : public VokExceptBase {
 public:
  VoMapExcept() : VokExceptBase(kEntryMissing) {}
};

// An ordered map whose look-up never inserts: a missing key raises VoMapExcept.
template <typename Key, typename Value>
class VoMap : public std::map<Key, Value> {
 public:
  using std::map<Key, Value>::map;

  Value& operator[](const Key& key) { return const_cast<Value&>(std::as_const(*this)[key]); }

  const Value& operator[](const Key& key) const {
    const auto found = this->find(key);
    if (found == this->end()) throw VoMapExcept();
    return found->second;
  }

  // False when the key is there already; its value then stays.
  bool Insert(const Key& key, const Value& value) { return this->try_emplace(key, value).second; }
};
