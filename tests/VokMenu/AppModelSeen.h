#pragma once

#include <cstdint>
#include <sstream>
#include <string>

// Longer than a string keeps without allocating.
constexpr const char* kLong = "A TEXT THAT NEEDS A BLOCK OF ITS OWN";

// What a caller sees of an application model, or of a plain one with the same queries: every record, and the
// answer of every look-up for the ids below 6 and the short names used in the tests.
template <class Model>
std::string Seen(const Model& model) {
  std::ostringstream seen;
  const auto idOf = [](const auto* record) { return record != nullptr ? record->id : -1; };
  for (const auto& [id, application] : model.Applications()) {
    seen << "application " << id << ": " << application->id << ", " << application->name << ", "
         << application->shortName << '\n';
  }
  const char* const shortNames[] = {"STK", "WGS", "A", "B", "S0", "S1", "S2", kLong};
  for (const char* shortName : shortNames) {
    seen << shortName << " is " << idOf(model.ApplicationByShortName(shortName, /*raise=*/false)) << '\n';
  }
  for (int32_t appId = 0; appId < 6; ++appId) {
    for (const auto& [id, plugin] : model.ListPlugins(appId)) {
      seen << "plugin " << id << " of " << appId << ": " << plugin->id << ", " << plugin->appId << ", "
           << plugin->name << ", " << plugin->shortName << ", " << (model.PluginById(id, false) == plugin)
           << '\n';
    }
    for (const char* shortName : shortNames) {
      const int32_t found = idOf(model.PluginByShortName(appId, shortName, /*raise=*/false));
      if (found != -1) seen << shortName << " of " << appId << " is " << found << '\n';
    }
  }
  seen << model.ApplicationCount() << " applications, " << model.PluginCount() << " plugins";
  return seen.str();
}
