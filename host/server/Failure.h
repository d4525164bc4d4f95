#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "VokCliStl/Codes.h"

namespace standin {

// Ends a call of the server with a status.
struct Failure : std::runtime_error {
  Failure(int32_t code, const std::string& reason) : std::runtime_error(reason), status(code) {}

  int32_t status;
};

// Another connection held the store for longer than SQLite's busy wait.
struct StoreInUse : Failure {
  explicit StoreInUse(const std::string& reason) : Failure(kCannotWriteFile, reason) {}
};

inline void Require(bool condition, const char* reason, int32_t status = kInvalidArgument) {
  if (!condition) throw Failure(status, reason);
}

// The value of a key that the caller named.
template <class Map>
auto& Lookup(Map& map, const typename Map::key_type& key, const char* reason) {
  const auto found = map.find(key);
  Require(found != map.end(), reason);
  return found->second;
}

}  // namespace standin
