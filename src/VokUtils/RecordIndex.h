#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <ranges>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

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
// the id that each was filed with. The entries of a key lie side by side, so that a walk through them reads
// little but the records.
template <class Key, class Record>
class RecordIndex {
 public:
  struct Entry {
    int32_t id;
    Record* record;
  };

 private:
  // The entries of one key. One that is taken out leaves a gap, a null record, until the gaps are as many as
  // the entries left: so taking out costs no search, and taking all out no more than a walk through them.
  struct Filed {
    std::vector<Entry> entries;
    size_t count = 0;  // Of the entries that are no gaps.
  };
  using Entries = std::map<Key, Filed>;  // No key is without an entry.
  struct Place {
    typename Entries::iterator filed;
    size_t index;
  };

 public:
  // A record's move to another key that is prepared and not yet made: see PrepareMove.
  class Move {
   public:
    Move() = default;

   private:
    friend RecordIndex;
    Move(const Record* record, Place to) : record_(record), to_(to) {}

    const Record* record_ = nullptr;  // Null when there is nothing to move.
    Place to_ = {};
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
    const Place place = Append(key, id, record);
    try {
      places_.try_emplace(record, place);
    } catch (...) {
      DropLast(place);
      throw;
    }
  }

  // The first half of File for a filed record, for a caller that has more to do and must be able to go back:
  // the record gets its entry under the new key and keeps the old one, so that it stands under both. Failure
  // changes nothing. The move is then either completed or cancelled, and neither can fail.
  Move PrepareMove(const Key& key, int32_t id, Record* record) {
    if (IsUnder(key, record)) return {};
    return Move(record, Append(key, id, record));
  }

  // The same, but the record goes after the others under the key even when it stands there already.
  Move PrepareMoveToEnd(const Key& key, int32_t id, Record* record) {
    return Move(record, Append(key, id, record));
  }

  void Complete(const Move& move) noexcept {
    if (move.record_ == nullptr) return;
    Place& place = places_.find(move.record_)->second;
    Remove(std::exchange(place, move.to_));
  }

  void Cancel(const Move& move) noexcept {
    if (move.record_ != nullptr) DropLast(move.to_);
  }

  void Unlink(const Record* record) {
    if (const auto place = places_.extract(record)) Remove(place.mapped());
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
    return place != places_.end() ? &place->second.filed->first : nullptr;
  }

  bool Contains(const Key& key) const { return entries_.contains(key); }

  // A view of the key's entries, until the index changes.
  auto Under(const Key& key) const {
    const auto filed = entries_.find(key);
    const auto entries =
        filed != entries_.end() ? std::span<const Entry>(filed->second.entries) : std::span<const Entry>();
    return entries | std::views::filter([](const Entry& entry) { return entry.record != nullptr; });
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

  // Failure changes nothing.
  Place Append(const Key& key, int32_t id, Record* record) {
    const auto [filed, isNewKey] = entries_.try_emplace(key);
    try {
      filed->second.entries.push_back({id, record});
    } catch (...) {
      if (isNewKey) entries_.erase(filed);
      throw;
    }
    ++filed->second.count;
    return {filed, filed->second.entries.size() - 1};
  }

  // Takes back the entry that Append has just made.
  void DropLast(const Place& place) noexcept {
    place.filed->second.entries.pop_back();
    if (--place.filed->second.count == 0) entries_.erase(place.filed);
  }

  void Remove(const Place& place) noexcept {
    Filed& filed = place.filed->second;
    filed.entries[place.index].record = nullptr;
    if (--filed.count == 0) {
      entries_.erase(place.filed);
    } else if (filed.count * 2 < filed.entries.size()) {
      CloseGaps(filed);
    }
  }

  void CloseGaps(Filed& filed) noexcept {
    size_t index = 0;
    for (const Entry& entry : filed.entries) {
      if (entry.record == nullptr) continue;
      places_.find(entry.record)->second.index = index;
      filed.entries[index++] = entry;
    }
    filed.entries.resize(index);
  }

  Entries entries_;
  std::unordered_map<const Record*, Place> places_;
};
