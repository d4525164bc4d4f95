#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "VokUtils/MenuRecords.h"

// The rows of COMMANDS as they were last read or written. The model cannot tell: callers change its records
// in place, and a language replaces their names.
//
// Between BeginJournal and KeepJournal or UndoJournal every change is kept, so that a rollback of the
// handler's own transaction can take it back.
class StoredCommands {
 public:
  // Where a row files its command: under its parent, with the display part of its raw short name.
  struct Place {
    int32_t parentId;
    std::string displayPart;
  };

  // The command was read from its row, or saved.
  void Note(const CommandRec& item);
  void NoteOrder(int32_t id, int32_t order);
  // The model takes that name for the command; the empty language's is the row's own.
  void NoteName(int32_t id, const std::string& name, const std::string& language);
  void Forget(int32_t id);
  // Drops the journal too.
  void Clear();

  void BeginJournal();
  void KeepJournal();
  void UndoJournal();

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

  const Row* Find(int32_t id) const;
  Row* FindForChange(int32_t id);
  // Replaces the row, or with nullopt removes it, and refiles it.
  void Put(int32_t id, std::optional<Row> row);

  std::unordered_map<int32_t, Row> rows_;
  std::map<Key, std::set<int32_t>> byPlace_;
  // The rows as they were before each change since BeginJournal, oldest first.
  std::optional<std::vector<std::pair<int32_t, std::optional<Row>>>> journal_;
};
