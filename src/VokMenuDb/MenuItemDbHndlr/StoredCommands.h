#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "VokUtils/MenuRecords.h"

// The rows of COMMANDS as they were last read or written. The model cannot tell: callers change its records
// in place, and a language replaces their names.
//
// A change is made whole or not at all. Note, NoteOrder and Forget follow a row that was read or written, or
// is about to be written: when one of them fails, it leaves the notes stale, and they are not to be trusted
// until Adopt gives them the rows read afresh.
//
// Between BeginJournal and KeepJournal or UndoJournal every change is kept, so that a rollback of the
// handler's own transaction can take it back, but for the translations: the model keeps the names that it
// took, and so do the notes. Where the undo cannot, the notes are left stale.
class StoredCommands {
 public:
  // Where a row files its command: under its parent, with the display part of its raw short name.
  struct Place {
    int32_t parentId;
    std::string displayPart;

    bool operator==(const Place&) const = default;
  };

  // The command was read from its row, or saved.
  void Note(const CommandRec& item);
  void NoteOrder(int32_t id, int32_t order);
  // The model takes these names for their commands, and nothing can fail before it has taken them all; the
  // empty language's are the rows' own. All are noted, or none.
  void NoteNames(const std::map<int32_t, std::string>& names, const std::string& language);
  void Forget(int32_t id);
  // Leaves the notes to be trusted: there are no rows to miss. A rollback of the journal's transaction can no
  // longer take its changes back, and leaves the notes stale.
  void Clear() noexcept;

  // The notes may miss a row, or misplace one.
  void MarkStale() noexcept { stale_ = true; }
  bool IsStale() const { return stale_; }
  // Takes the notes of every row, read afresh, with the names that the model took for their commands.
  void Adopt(StoredCommands&& read) noexcept;

  void BeginJournal() noexcept;
  void KeepJournal() noexcept;
  void UndoJournal() noexcept;

  // For a command without a known row, these four take the record's word.
  bool Matches(const CommandRec& item, bool withShortcut) const;
  bool IsRenamed(const CommandRec& item) const;
  int32_t Order(const CommandRec& item) const;
  // The name for the row: the record's, unless that is just the translation of the row's.
  const std::string& DefaultName(const CommandRec& item) const;

  // Null for a command without a known row.
  const Place* PlaceOf(int32_t id) const;
  // The lowest id other than exceptId whose row is filed there, or kNoId.
  int32_t Holder(int32_t parentId, const std::string& displayPart, int32_t exceptId) const;

 private:
  struct Row {
    Place place;
    int32_t moduleId;
    int32_t iconId;
    int32_t order;
    uint16_t flags;
    std::string rawShortName;
    std::string name;
    std::string shortcut;
    std::optional<std::string> translation = {};
  };
  using Key = std::pair<int32_t, std::string>;
  // Finds a place without a copy of its display part, which might fail.
  using KeyView = std::pair<int32_t, std::string_view>;
  struct KeyOrder {
    using is_transparent = void;
    bool operator()(KeyView left, KeyView right) const { return left < right; }
  };
  struct Journal {
    // The rows as they were before each change, oldest first.
    std::vector<std::pair<int32_t, std::optional<Row>>> before;
    // The notes were cleared or adopted meanwhile, and the changes before that cannot be taken back.
    bool isBroken = false;
  };

  // The journal can no longer take back what it holds: its rollback leaves the notes stale.
  void DropJournaled() noexcept;
  // Runs a change that follows a row.
  template <class Change>
  void FollowRow(const Change& change);
  const Row* Find(int32_t id) const;
  // Journals the row before the caller changes it in place.
  Row* FindForChange(int32_t id);
  // Replaces the row, or with nullopt removes it, and refiles it; Put journals it first.
  void Put(int32_t id, std::optional<Row> row);
  void Refile(int32_t id, std::optional<Row> row);
  void File(int32_t id, const Place& place);
  void Unfile(int32_t id, const Place& place) noexcept;

  std::unordered_map<int32_t, Row> rows_;
  std::map<Key, std::set<int32_t>, KeyOrder> byPlace_;
  std::optional<Journal> journal_;
  bool stale_ = false;
};
