#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "server/Store.h"

namespace standin {

// A position among the records of one type.
struct Place {
  Table* table;
  int32_t keyNo = kNoKeyNo;
  std::optional<Row> row = {};
};

struct Stream {
  int32_t blobId;
  std::string bytes;
  size_t readPosition = 0;
};

struct Handler {
  std::set<int32_t> openDatabases;
  int packageOpenings = 0;
  std::map<const Table*, Place> places;
  std::map<int32_t, Place> cursors;
  std::map<int32_t, Place> bookmarks;
  std::map<int32_t, Stream> streams;

  // The current key and row.
  Place& PlaceIn(Table& table) { return places.try_emplace(&table, Place{&table}).first->second; }
};

struct Lock {
  int32_t handler;
  std::set<int32_t> modes = {};
};

// All that the server knows.
struct State {
  State(const std::string& path, IfMissing ifMissing, const std::vector<Database>& databases)
      : store(path, ifMissing, databases) {}

  bool IsLockedByOther(int32_t handler, int32_t dbId, int32_t recordNo) const {
    const auto lock = locks.find({dbId, recordNo});
    return lock != locks.end() && lock->second.handler != handler;
  }

  Store store;
  std::map<int32_t, Handler> handlers;
  std::map<std::pair<int32_t, int32_t>, Lock> locks;  // By database id and record number.
  std::map<std::string, std::string> parameters;
  std::unordered_map<void*, std::unique_ptr<char[]>> blocks;
  std::vector<std::string> log;
  int32_t lastObjectId = 0;  // Of the cursors and bookmarks.
};

State& CurrentState();

// Inside a catch clause: the status that ends the call. Logs what the status does not tell.
int32_t StatusOfException() noexcept;

}  // namespace standin
