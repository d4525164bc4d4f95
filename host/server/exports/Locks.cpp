// Locks on record types.

#include <span>

#include "server/exports/Exports.h"

namespace standin {
namespace {

constexpr size_t kHolderNameBytes = 32;

#pragma pack(push, 1)
struct LockItem {
  int32_t dbId;
  int32_t recordNo;
  char mode;
};
#pragma pack(pop)
static_assert(sizeof(LockItem) == 9);

void NameHolder(const Lock& lock, std::span<char> name) {
  const std::string text = "handler " + std::to_string(lock.handler);
  name[text.copy(name.data(), name.size() - 1)] = '\0';
}

void Take(State& state, int32_t handler, int32_t dbId, int32_t recordNo, int32_t mode) {
  state.locks.try_emplace({dbId, recordNo}, Lock{handler}).first->second.modes.insert(mode);
}

}  // namespace
}  // namespace standin

VOK_EXPORT(SrvLockRecord, 16, int32_t handler, int32_t dbId, int32_t recordNo, int32_t mode) {
  return Serve([&](State& state) {
    state.store.TableOf(dbId, recordNo);
    if (state.IsLockedByOther(handler, dbId, recordNo)) return kLockedByOther;
    Take(state, handler, dbId, recordNo, mode);
    return kSuccess;
  });
}

// Takes all the locks or none.
VOK_EXPORT(SrvLockRecords, 12, int32_t handler, int32_t length, const void* items) {
  return Serve([&](State& state) {
    const std::string_view bytes = CallerBytes(items, length);
    Require(bytes.size() % sizeof(LockItem) == 0, "not a whole number of items");
    std::vector<LockItem> wanted(bytes.size() / sizeof(LockItem));
    bytes.copy(reinterpret_cast<char*>(wanted.data()), bytes.size());

    for (const LockItem& item : wanted) {
      state.store.TableOf(item.dbId, item.recordNo);
      if (state.IsLockedByOther(handler, item.dbId, item.recordNo)) return kLockedByOther;
    }
    for (const LockItem& item : wanted) Take(state, handler, item.dbId, item.recordNo, item.mode);
    return kSuccess;
  });
}

VOK_EXPORT(SrvUnlockRecord, 16, int32_t handler, int32_t dbId, int32_t recordNo, int32_t mode) {
  return Serve([&](State& state) {
    const auto lock = state.locks.find({dbId, recordNo});
    if (lock == state.locks.end() || lock->second.handler != handler) return kNotFound;
    if (lock->second.modes.erase(mode) == 0) return kNotFound;
    if (lock->second.modes.empty()) state.locks.erase(lock);
    return kSuccess;
  });
}

VOK_EXPORT(SrvWhoMadeLock, 20, int32_t, int32_t dbId, int32_t recordNo, int32_t, char* who) {
  return Serve([&](State& state) {
    const auto lock = state.locks.find({dbId, recordNo});
    if (lock == state.locks.end()) return kNotFound;
    NameHolder(lock->second, {who, kHolderNameBytes});
    return kSuccess;
  });
}

VOK_EXPORT(SrvGetRecLocks, 12, int32_t, int32_t* length, void** block) {
  return Serve([&](State& state) {
    std::string list;
    for (const auto& [record, lock] : state.locks) {
      for (const int32_t mode : lock.modes) {
        ListedLock entry{record.first, record.second, mode, {}};
        NameHolder(lock, entry.who);
        list += CallerBytes(&entry, sizeof entry);
      }
    }
    return Reply(list, block, length);
  });
}
