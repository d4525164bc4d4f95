#include "VokMenuDb/MenuItemDbHndlr/StoredCommands.h"

#include <utility>

void StoredCommands::Note(const CommandRec& item) {
  Row row{item.parentId,       item.moduleId,     item.iconId,       item.order,
          PackItemFlags(item), item.rawShortName, DefaultName(item), item.shortcut};
  if (row.name != item.name) row.translation = item.name;
  rows_.insert_or_assign(item.id, std::move(row));
}

void StoredCommands::NoteOrder(int32_t id, int32_t order) {
  if (const auto row = rows_.find(id); row != rows_.end()) row->second.order = order;
}

void StoredCommands::NoteName(int32_t id, const std::string& name, const std::string& language) {
  const auto row = rows_.find(id);
  if (row == rows_.end()) return;
  // Mostly the name is the one noted already.
  if (language.empty()) {
    if (row->second.name != name) row->second.name = name;
    row->second.translation.reset();
  } else if (row->second.translation != name) {
    row->second.translation = name;
  }
}

bool StoredCommands::Matches(const CommandRec& item, bool withShortcut) const {
  const Row* row = Find(item.id);
  if (row == nullptr) return true;
  return row->parentId == item.parentId && row->moduleId == item.moduleId && row->iconId == item.iconId &&
         row->order == item.order && row->flags == PackItemFlags(item) &&
         row->rawShortName == item.rawShortName && row->name == DefaultName(item) &&
         (!withShortcut || row->shortcut == item.shortcut);
}

bool StoredCommands::IsRenamed(const CommandRec& item) const {
  const Row* row = Find(item.id);
  return row != nullptr && row->rawShortName != item.rawShortName;
}

int32_t StoredCommands::Order(const CommandRec& item) const {
  const Row* row = Find(item.id);
  return row != nullptr ? row->order : item.order;
}

const std::string& StoredCommands::DefaultName(const CommandRec& item) const {
  const Row* row = Find(item.id);
  return row != nullptr && row->translation == item.name ? row->name : item.name;
}

const StoredCommands::Row* StoredCommands::Find(int32_t id) const {
  const auto row = rows_.find(id);
  return row != rows_.end() ? &row->second : nullptr;
}
