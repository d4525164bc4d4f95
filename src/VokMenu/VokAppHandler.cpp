#include "VokMenu/VokAppHandler.h"

#include <type_traits>
#include <utility>

// An update takes its copy in with a move, which must not fail once the indexes have changed.
static_assert(std::is_nothrow_move_assignable_v<ApplicationRec> &&
              std::is_nothrow_move_assignable_v<PluginRec>);

namespace {

template <class Record>
std::string ListText(const Record& record, int32_t mode, std::string (*displayText)(const Record&)) {
  if (mode == kListName) return record.name;
  return mode == kListShortName ? record.shortName : displayText(record);
}

// Ends an operation that failed.
std::nullptr_t Fail(int32_t code, const auto& argument, bool raise,
                    std::source_location where = std::source_location::current()) {
  if (raise) throw VokExceptMenu(code, ThrowLocation::Here(where), StrVector(argument));
  return nullptr;
}

}  // namespace

bool VokAppHandler::ListApplications(NamesById& names, int32_t mode) const {
  names.clear();
  for (const auto& [id, application] : applications_) {
    names.emplace(id, ListText(*application, mode, ApplicationDisplayText));
  }
  return !names.empty();
}

VokAppHandler::NamesById VokAppHandler::ListApplications(int32_t mode) const {
  NamesById names;
  ListApplications(names, mode);
  return names;
}

ApplicationRec* VokAppHandler::ApplicationByShortName(const std::string& shortName, bool raise) const {
  ApplicationRec* found = byShortName_.First(shortName);
  return found != nullptr ? found : Fail(kApplicationMissing, shortName, raise);
}

ApplicationRec* VokAppHandler::ApplicationById(int32_t id, bool raise) const {
  ApplicationRec* found = HeldRecord(applications_, id);
  return found != nullptr ? found : Fail(kApplicationMissing, id, raise);
}

ApplicationRec* VokAppHandler::AddApplication(const ApplicationRec& application, bool raise) {
  if (ApplicationById(application.id, /*raise=*/false) != nullptr) {
    return Fail(kApplicationHeld, application.shortName, raise);
  }
  return HoldAndFile(applications_, application.id, application,
                     [this](ApplicationRec* held) { ClaimShortName(held); });
}

ApplicationRec* VokAppHandler::UpdateApplication(const ApplicationRec& application, bool raise) {
  ApplicationRec* held = ApplicationById(application.id, /*raise=*/false);
  if (held == nullptr) return Fail(kApplicationMissing, application.shortName, raise);
  // What may fail comes first: the copy (`application` may be the held record itself), then the filing under
  // the new short name, which changes nothing when it fails. Giving up the old one and the move cannot fail.
  ApplicationRec updated = application;
  const ApplicationRec* owner = byShortName_.First(updated.shortName);
  if (owner == nullptr || owner == held) {
    byShortName_.File(updated.shortName, updated.id, held);
  } else {
    GiveUpShortName(held);
  }
  *held = std::move(updated);
  return held;
}

void VokAppHandler::DeleteApplication(int32_t id, bool raise) {
  if (HeldRecord(applications_, id) == nullptr) {
    Fail(kApplicationMissing, id, raise);
    return;
  }
  // The plugins go first: deleting them is the only step that can fail, and it changes nothing when it does.
  DeletePluginsOf(id);
  const auto application = TakeApplication(id);
  GiveUpShortName(application.get());
}

void VokAppHandler::Clear() {
  ClearPlugins();
  byShortName_.Clear();
  applications_.clear();
}

ApplicationRec* VokAppHandler::TakeByShortName(const std::string& shortName) {
  ApplicationRec* application = byShortName_.First(shortName);
  byShortName_.Unlink(application);
  return application;
}

void VokAppHandler::ClaimShortName(ApplicationRec* application) {
  if (byShortName_.Contains(application->shortName)) return;
  byShortName_.File(application->shortName, application->id, application);
}

void VokAppHandler::GiveUpShortName(const ApplicationRec* application) {
  if (const std::string* shortName = byShortName_.KeyOf(application)) TakeByShortName(*shortName);
}

bool VokAppHandler::ListPlugins(PluginsById& plugins, int32_t appId) const {
  plugins.clear();
  for (const auto& [id, plugin] : byApplication_.Under(appId)) plugins.emplace(id, plugin);
  return !plugins.empty();
}

VokAppHandler::PluginsById VokAppHandler::ListPlugins(int32_t appId) const {
  PluginsById plugins;
  ListPlugins(plugins, appId);
  return plugins;
}

bool VokAppHandler::ListPluginsByShortName(PluginsByShortName& plugins, int32_t appId) const {
  plugins.clear();
  for (const auto& [id, plugin] : byApplication_.Under(appId)) plugins.emplace(plugin->shortName, plugin);
  return !plugins.empty();
}

VokAppHandler::PluginsByShortName VokAppHandler::ListPluginsByShortName(int32_t appId) const {
  PluginsByShortName plugins;
  ListPluginsByShortName(plugins, appId);
  return plugins;
}

bool VokAppHandler::ListPluginNames(NamesById& names, int32_t appId, int32_t mode) const {
  names.clear();
  for (const auto& [id, plugin] : byApplication_.Under(appId)) {
    names.emplace(id, ListText(*plugin, mode, PluginDisplayText));
  }
  return !names.empty();
}

VokAppHandler::NamesById VokAppHandler::ListPluginNames(int32_t appId, int32_t mode) const {
  NamesById names;
  ListPluginNames(names, appId, mode);
  return names;
}

PluginRec* VokAppHandler::PluginByShortName(int32_t appId, const std::string& shortName, bool raise) const {
  PluginRec* found = byApplication_.FirstWhere(
      appId, [&](const PluginRec& plugin) { return plugin.shortName == shortName; });
  return found != nullptr ? found : Fail(kPluginMissing, shortName, raise);
}

PluginRec* VokAppHandler::PluginById(int32_t id, bool raise) const {
  PluginRec* found = HeldRecord(plugins_, id);
  return found != nullptr ? found : Fail(kPluginMissing, id, raise);
}

PluginRec* VokAppHandler::AddPlugin(const PluginRec& plugin, bool raise) {
  if (PluginById(plugin.id, /*raise=*/false) != nullptr) return Fail(kPluginHeld, plugin.shortName, raise);
  return HoldAndFile(plugins_, plugin.id, plugin,
                     [&](PluginRec* held) { byApplication_.File(plugin.appId, plugin.id, held); });
}

PluginRec* VokAppHandler::UpdatePlugin(const PluginRec& plugin, bool raise) {
  PluginRec* held = PluginById(plugin.id, /*raise=*/false);
  if (held == nullptr) return Fail(kPluginMissing, plugin.shortName, raise);
  // As in UpdateApplication: the copy and the new entry first, then the steps that cannot fail.
  PluginRec updated = plugin;
  byApplication_.Complete(byApplication_.PrepareMoveToEnd(updated.appId, updated.id, held));
  *held = std::move(updated);
  return held;
}

bool VokAppHandler::DeletePlugin(int32_t id, bool /*raise*/) {
  const auto plugin = TakePlugin(id);
  UnlinkPlugin(byApplication_, plugin.get());
  return plugin != nullptr;
}

void VokAppHandler::DeletePluginsOf(int32_t appId) {
  PluginsById plugins;  // Only this can fail, before anything has changed.
  VokAppHandler::ListPlugins(plugins, appId);
  for (const auto& [id, plugin] : plugins) {
    UnlinkPlugin(byApplication_, plugin);
    TakePlugin(id);
  }
}

void VokAppHandler::ClearPlugins() {
  byApplication_.Clear();
  plugins_.clear();
}
