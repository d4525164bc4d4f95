#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "VokUtils/MenuRecords.h"

// The rows of COMMANDS as they were last read or written. The model cannot tell: callers change its records
// in place, and a language replaces their names.
class StoredCommands {
 public:
  // The command was read from its row, or saved.
  void Note(const CommandRec& item);
  void NoteOrder(int32_t id, int32_t order);
  // The model takes that name for the command; the empty language's is the row's own.
  void NoteName(int32_t id, const std::string& name, const std::string& language);
  void Forget(int32_t id) { rows_.erase(id); }
  void Clear() { rows_.clear(); }

  // For a command without a known row, these four take the record's word.
  bool Matches(const CommandRec& item, bool withShortcut) const;
  bool IsRenamed(const CommandRec& item) const;
  int32_t Order(const CommandRec& item) const;
  // The name for the row: the record's, unless that is just the translation of the row's.
  const std::string& DefaultName(const CommandRec& item) const;

 private:
  struct Row {
    int32_t parentId;
    int32_t moduleId;
    int32_t iconId;
    int32_t order;
    uint16_t flags;
    std::string rawShortName;
    std::string name;
    std::string shortcut;
    std::optional<std::string> translation = {};
  };

  const Row* Find(int32_t id) const;

  std::unordered_map<int32_t, Row> rows_;
};
