#include "VokMenuDb/MenuItemDbHndlr/StoredCommands.h"

#include <ranges>

void StoredCommands::Note(const CommandRec& item) {
  Row row{{item.parentId, SplitShortNamePair(item.rawShortName).first},
          item.moduleId,
          item.iconId,
          item.order,
          PackItemFlags(item),
          item.rawShortName,
          DefaultName(item),
          item.shortcut};
  if (row.name != item.name) row.translation = item.name;
  Put(item.id, std::move(row));
}

void StoredCommands::NoteOrder(int32_t id, int32_t order) {
  if (Row* row = FindForChange(id)) row->order = order;
}

void StoredCommands::NoteName(int32_t id, const std::string& name, const std::string& language) {
  const Row* stored = Find(id);
  if (stored == nullptr) return;
  // Mostly the name is the one noted already.
  if (language.empty() ? stored->name == name && !stored->translation : stored->translation == name) return;
  Row* row = FindForChange(id);
  if (language.empty()) {
    row->name = name;
    row->translation.reset();
  } else {
    row->translation = name;
  }
}

void StoredCommands::Forget(int32_t id) {
  if (Find(id) != nullptr) Put(id, std::nullopt);
}

void StoredCommands::Clear() {
  rows_.clear();
  byPlace_.clear();
  journal_.reset();
}

void StoredCommands::BeginJournal() { journal_.emplace(); }

void StoredCommands::KeepJournal() { journal_.reset(); }

void StoredCommands::UndoJournal() {
  if (!journal_) return;
  auto journal = std::move(*journal_);
  journal_.reset();
  for (auto& [id, row] : std::views::reverse(journal)) Put(id, std::move(row));
}

bool StoredCommands::Matches(const CommandRec& item, bool withShortcut) const {
  const Row* row = Find(item.id);
  if (row == nullptr) return true;
  return row->place.parentId == item.parentId && row->moduleId == item.moduleId &&
         row->iconId == item.iconId && row->order == item.order && row->flags == PackItemFlags(item) &&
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

const StoredCommands::Place* StoredCommands::PlaceOf(int32_t id) const {
  const Row* row = Find(id);
  return row != nullptr ? &row->place : nullptr;
}

int32_t StoredCommands::Holder(int32_t parentId, const std::string& displayPart, int32_t exceptId) const {
  const auto holders = byPlace_.find(Key(parentId, displayPart));
  if (holders == byPlace_.end()) return kNoId;
  for (const int32_t id : holders->second) {
    if (id != exceptId) return id;
  }
  return kNoId;
}

const StoredCommands::Row* StoredCommands::Find(int32_t id) const {
  const auto row = rows_.find(id);
  return row != rows_.end() ? &row->second : nullptr;
}

StoredCommands::Row* StoredCommands::FindForChange(int32_t id) {
  const auto row = rows_.find(id);
  if (row == rows_.end()) return nullptr;
  if (journal_) journal_->emplace_back(id, row->second);
  return &row->second;
}

void StoredCommands::Put(int32_t id, std::optional<Row> row) {
  const auto old = rows_.find(id);
  const bool isStored = old != rows_.end();
  if (journal_) journal_->emplace_back(id, isStored ? std::optional(old->second) : std::nullopt);
  const auto keyOf = [](const Row& filed) { return Key(filed.place.parentId, filed.place.displayPart); };
  const bool isRefiled = !isStored || !row || keyOf(old->second) != keyOf(*row);
  if (isStored && isRefiled) {
    const auto holders = byPlace_.find(keyOf(old->second));
    holders->second.erase(id);
    if (holders->second.empty()) byPlace_.erase(holders);
  }
  if (!row) {
    if (isStored) rows_.erase(old);
    return;
  }
  if (isRefiled) byPlace_[keyOf(*row)].insert(id);
  rows_.insert_or_assign(id, std::move(*row));
}
