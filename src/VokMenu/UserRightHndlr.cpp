#include "VokMenu/UserRightHndlr.h"

#include "VokUtils/VokExceptBaseArg.h"

namespace {

bool IsInherited(const CommandRight& right) { return right.grantingId != right.userId; }

}  // namespace

void UserRightHndlr::ClearRights() {
  inherited_.Clear();
  rights_.clear();
}

CommandRight* UserRightHndlr::AddRight(const CommandRight& right, bool raise) {
  if (HasRight(right.commandId)) {
    if (raise) throw VokExceptBaseArg(kEntryExists, ThrowLocation::Here(), StrVector(right.commandId));
    return nullptr;
  }
  const auto held = rights_.emplace(right.commandId, std::make_unique<CommandRight>(right)).first;
  try {
    if (IsInherited(right)) inherited_.File(right.grantingId, right.commandId, held->second.get());
  } catch (...) {
    rights_.erase(held);
    throw;
  }
  return held->second.get();
}

bool UserRightHndlr::DeleteRight(int32_t commandId, bool raise) {
  const CommandRight* right = FindRight(commandId);
  if (right == nullptr) {
    if (raise) throw VokExceptBaseArg(kEntryMissing, ThrowLocation::Here(), StrVector(commandId));
    return false;
  }
  inherited_.Unlink(right);
  rights_.erase(commandId);
  return true;
}

CommandRight* UserRightHndlr::FindRight(int32_t commandId) const {
  const auto found = rights_.find(commandId);
  return found != rights_.end() ? found->second.get() : nullptr;
}

bool UserRightHndlr::IsInheritedRight(int32_t commandId) const {
  const CommandRight* right = FindRight(commandId);
  return right != nullptr && IsInherited(*right);
}

int32_t UserRightHndlr::RightGrantedBy(int32_t commandId) const {
  const CommandRight* right = FindRight(commandId);
  return right != nullptr ? right->grantingId : kNoId;
}

bool UserRightHndlr::ListRights(std::set<int32_t>& commandIds, bool directOnly) const {
  commandIds.clear();
  for (const auto& [commandId, right] : rights_) {
    if (!directOnly || !IsInherited(*right)) commandIds.insert(commandId);
  }
  return !commandIds.empty();
}

bool UserRightHndlr::ListRights(std::vector<int32_t>& commandIds, bool directOnly) const {
  std::set<int32_t> sorted;
  ListRights(sorted, directOnly);
  commandIds.assign(sorted.begin(), sorted.end());
  return !commandIds.empty();
}
