#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <ranges>
#include <unordered_map>
#include <utility>

// The records of a model by id. A record keeps its address for as long as it is held.
template <class Record>
using RecordsById = std::map<int32_t, std::unique_ptr<Record>>;

// Holds a copy under an id that is still free.
template <class Record>
Record* HoldRecord(RecordsById<Record>& records, int32_t id, const Record& record) {
  return records.try_emplace(records.end(), id, std::make_unique<Record>(record))->second.get();
}

// Null when the id is not held.
template <class Record>
Record* HeldRecord(const RecordsById<Record>& records, int32_t id) {
  const auto found = records.find(id);
  return found != records.end() ? found->second.get() : nullptr;
}

// Null when the id is not held.
template <class Record>
std::unique_ptr<Record> TakeRecord(RecordsById<Record>& records, int32_t id) {
  const auto node = records.extract(id);
  return node ? std::move(node.mapped()) : nullptr;
}

// Holds a copy under an id that is still free and gives it to `file`, which enters it in the model's indexes.
// Should that raise, `withdraw` takes the copy out of the indexes it reached and drops it, and the failure
// goes on. Without `withdraw`, the copy is only dropped: for a copy filed in one index at most, which a
// failed filing leaves as it was.
template <class Record, class File, class Withdraw>
Record* HoldAndFile(RecordsById<Record>& records, int32_t id, const Record& record, File file,
                    Withdraw withdraw) {
  Record* held = HoldRecord(records, id, record);
  try {
    file(held);
  } catch (...) {
    withdraw();
    throw;
  }
  return held;
}

template <class Record, class File>
Record* HoldAndFile(RecordsById<Record>& records, int32_t id, const Record& record, File file) {
  return HoldAndFile(records, id, record, file, [&records, id] { TakeRecord(records, id); });
}

// A further way to the records of a model: each stands under one key, in the order of filing. It owns none of
// them. Callers may change a held record at any time, so the index never reads one: it remembers the key and
// the id that each was filed with.
template <class Key, class Record>
class RecordIndex {
 public:
  struct Entry {
    int32_t id;
    Record* record;
  };

 private:
  using Entries = std::multimap<Key, Entry>;

 public:
  // A record's move to another key that is prepared and not yet made: see PrepareMove.
  class Move {
   public:
    Move() = default;

   private:
    friend RecordIndex;
    Move(const Record* record, typename Entries::iterator added) : record_(record), added_(added) {}

    const Record* record_ = nullptr;  // Null when there is nothing to move.
    typename Entries::iterator added_ = {};
  };

  RecordIndex() = default;
  RecordIndex(const RecordIndex&) = delete;
  RecordIndex& operator=(const RecordIndex&) = delete;

  // A record already under the key keeps its place, and one under another moves. Failure changes nothing.
  void File(const Key& key, int32_t id, Record* record) {
    if (places_.contains(record)) {
      Complete(PrepareMove(key, id, record));
      return;
    }
    const auto entry = entries_.emplace_hint(entries_.end(), key, Entry{id, record});
    try {
      places_.try_emplace(record, entry);
    } catch (...) {
      entries_.erase(entry);
      throw;
    }
  }

  // The first half of File for a filed record, for a caller that has more to do and must be able to go back:
  // the record gets its entry under the new key and keeps the old one, so that it stands under both. Failure
  // changes nothing. The move is then either completed or cancelled, and neither can fail.
  Move PrepareMove(const Key& key, int32_t id, Record* record) {
    if (IsUnder(key, record)) return {};
    return Move(record, entries_.emplace_hint(entries_.end(), key, Entry{id, record}));
  }

  void Complete(const Move& move) noexcept {
    if (move.record_ == nullptr) return;
    auto& place = places_.find(move.record_)->second;
    entries_.erase(std::exchange(place, move.added_));
  }

  void Cancel(const Move& move) noexcept {
    if (move.record_ != nullptr) entries_.erase(move.added_);
  }

  void Unlink(const Record* record) {
    if (const auto place = places_.extract(record)) entries_.erase(place.mapped());
  }

  // Only when it stands under that key.
  void Unlink(const Key& key, const Record* record) {
    if (IsUnder(key, record)) Unlink(record);
  }

  void Clear() {
    entries_.clear();
    places_.clear();
  }

  // Null for a record that is not filed.
  const Key* KeyOf(const Record* record) const {
    const auto place = places_.find(record);
    return place != places_.end() ? &place->second->first : nullptr;
  }

  bool Contains(const Key& key) const { return entries_.contains(key); }

  // A view of the key's entries.
  auto Under(const Key& key) const {
    const auto [first, last] = entries_.equal_range(key);
    return std::views::values(std::ranges::subrange(first, last));
  }

  // Null when there is none.
  Record* First(const Key& key) const {
    return FirstWhere(key, [](const Record&) { return true; });
  }

  template <class Predicate>
  Record* FirstWhere(const Key& key, Predicate accepts) const {
    for (const Entry& entry : Under(key)) {
      if (accepts(*entry.record)) return entry.record;
    }
    return nullptr;
  }

 private:
  bool IsUnder(const Key& key, const Record* record) const {
    const Key* filed = KeyOf(record);
    return filed != nullptr && *filed == key;
  }

  Entries entries_;
  std::unordered_map<const Record*, typename Entries::iterator> places_;
};
