#include "VokMenuDb/MenuItemDbHndlr/StoredCommands.h"

#include <ranges>
#include <type_traits>

template <class Change>
void StoredCommands::FollowRow(const Change& change) {
  try {
    change();
  } catch (...) {
    // The notes are whole, but the row that they missed has changed, or will be once the caller commits.
    stale_ = true;
    throw;
  }
}

void StoredCommands::Note(const CommandRec& item) {
  FollowRow([&] {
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
  });
}

void StoredCommands::NoteOrder(int32_t id, int32_t order) {
  FollowRow([&] {
    if (Row* row = FindForChange(id)) row->order = order;
  });
}

void StoredCommands::NoteNames(const std::map<int32_t, std::string>& names, const std::string& language) {
  // What may fail comes first: the copies of the names, and the journal's copies of the rows. A row that is
  // journaled and then not changed is put back as it is.
  std::vector<std::pair<Row*, std::string>> changes;
  for (const auto& [id, name] : names) {
    const Row* stored = Find(id);
    // Mostly the name is the one noted already.
    if (stored == nullptr ||
        (language.empty() ? stored->name == name && !stored->translation : stored->translation == name)) {
      continue;
    }
    changes.emplace_back(FindForChange(id), name);
  }
  for (auto& [row, name] : changes) {
    if (language.empty()) {
      row->name.swap(name);
      row->translation.reset();
    } else if (row->translation) {
      row->translation->swap(name);
    } else {
      row->translation.emplace(std::move(name));
    }
  }
}

void StoredCommands::Forget(int32_t id) {
  FollowRow([&] {
    if (Find(id) != nullptr) Put(id, std::nullopt);
  });
}

void StoredCommands::Clear() noexcept {
  rows_.clear();
  byPlace_.clear();
  stale_ = false;
  DropJournaled();
}

void StoredCommands::Adopt(StoredCommands&& read) noexcept {
  // The rows hold no translation: the model took it from a language, which the reading does not change.
  for (auto& [id, row] : read.rows_) {
    if (const auto known = rows_.find(id); known != rows_.end() && !row.translation) {
      row.translation = std::move(known->second.translation);
    }
  }
  rows_ = std::move(read.rows_);
  byPlace_ = std::move(read.byPlace_);
  stale_ = false;
  DropJournaled();
}

void StoredCommands::DropJournaled() noexcept {
  if (!journal_) return;
  journal_->before.clear();
  journal_->isBroken = true;
}

void StoredCommands::BeginJournal() noexcept { journal_ = Journal{}; }

void StoredCommands::KeepJournal() noexcept { journal_.reset(); }

void StoredCommands::UndoJournal() noexcept {
  if (!journal_) return;
  Journal journal = std::move(*journal_);
  journal_.reset();
  if (journal.isBroken) stale_ = true;
  // Stale notes are read afresh before they are trusted again, whatever the journal holds.
  if (stale_) return;
  try {
    for (auto& [id, row] : std::views::reverse(journal.before)) {
      // A rollback leaves the model's names as they are, so each row keeps the translation that the model now
      // shows: the one it had before would pass the model's name for the row's own. Copied, so that where the
      // copy fails, the notes read afresh still find it.
      if (const Row* now = Find(id); now != nullptr && row) row->translation = now->translation;
      Refile(id, std::move(row));
    }
  } catch (...) {
    // Refiling allocates; the notes are half taken back.
    stale_ = true;
  }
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
  const auto holders = byPlace_.find(KeyView(parentId, displayPart));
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
  if (journal_) journal_->before.emplace_back(id, row->second);
  return &row->second;
}

void StoredCommands::Put(int32_t id, std::optional<Row> row) {
  if (!journal_) {
    Refile(id, std::move(row));
    return;
  }
  const Row* old = Find(id);
  journal_->before.emplace_back(id, old != nullptr ? std::optional(*old) : std::nullopt);
  try {
    Refile(id, std::move(row));
  } catch (...) {
    journal_->before.pop_back();
    throw;
  }
}

void StoredCommands::Refile(int32_t id, std::optional<Row> row) {
  // Whatever allocates comes first, so that a failure changes nothing; then the old place goes and the row
  // takes the new one, which cannot fail.
  static_assert(std::is_nothrow_move_assignable_v<Row>);
  const auto old = rows_.find(id);
  if (old == rows_.end()) {
    if (!row) return;
    const auto added = rows_.try_emplace(id, std::move(*row)).first;
    try {
      File(id, added->second.place);
    } catch (...) {
      rows_.erase(added);
      throw;
    }
    return;
  }
  if (!row) {
    Unfile(id, old->second.place);
    rows_.erase(old);
    return;
  }
  if (old->second.place != row->place) {
    File(id, row->place);
    Unfile(id, old->second.place);
  }
  old->second = std::move(*row);
}

void StoredCommands::File(int32_t id, const Place& place) {
  const KeyView key(place.parentId, place.displayPart);
  auto holders = byPlace_.lower_bound(key);
  const bool isNew = holders == byPlace_.end() || byPlace_.key_comp()(key, holders->first);
  if (isNew) holders = byPlace_.emplace_hint(holders, Key(key), std::set<int32_t>());
  try {
    holders->second.insert(id);
  } catch (...) {
    if (isNew) byPlace_.erase(holders);
    throw;
  }
}

void StoredCommands::Unfile(int32_t id, const Place& place) noexcept {
  const auto holders = byPlace_.find(KeyView(place.parentId, place.displayPart));
  if (holders == byPlace_.end()) return;
  holders->second.erase(id);
  if (holders->second.empty()) byPlace_.erase(holders);
}
