// The modules that commands run.

#include <algorithm>

#include "VokUtils/MenuItemHndlr.h"

namespace {

bool ReportMissing(int32_t id, bool raise, std::source_location where = std::source_location::current()) {
  if (raise) throw VokExceptMenu(kModuleMissing, ThrowLocation::Here(where), StrVector(id));
  return false;
}

}  // namespace

bool MenuItemHandler::AddModule(int32_t id, const std::string& name, bool raise) {
  const bool added = modules_.try_emplace(id, name).second;
  if (!added && raise) throw VokExceptMenu(kModuleHeld, ThrowLocation::Here(), StrVector(id) << name);
  return added;
}

bool MenuItemHandler::SetModuleName(int32_t id, const std::string& name, bool raise) {
  if (!HasModule(id)) return ReportMissing(id, raise);
  modules_[id] = name;
  return true;
}

bool MenuItemHandler::DeleteModule(int32_t id, bool raise) {
  return modules_.erase(id) != 0 || ReportMissing(id, raise);
}

std::string MenuItemHandler::ModuleName(int32_t id, bool raise) const {
  if (id == kNoId) return "";
  if (HasModule(id)) return modules_.at(id);
  ReportMissing(id, raise);
  return "";
}

int32_t MenuItemHandler::ModuleId(const std::string& name, bool raise) const {
  for (const auto& [id, held] : modules_) {
    if (held == name) return id;
  }
  if (raise) throw VokExceptMenu(kModuleMissing, ThrowLocation::Here(), StrVector(name));
  return kNoId;
}

bool MenuItemHandler::GetModules(std::map<int32_t, std::string>& modules) const {
  modules = modules_;
  return !modules.empty();
}

bool MenuItemHandler::HasModuleName(const std::string& name, int32_t exceptId) const {
  return std::ranges::any_of(
      modules_, [&](const auto& held) { return held.second == name && !IsExcepted(held.first, exceptId); });
}
