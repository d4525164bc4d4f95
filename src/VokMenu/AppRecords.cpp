#include "VokMenu/AppRecords.h"

namespace {

std::string DisplayText(const auto& record) { return record.name + " (" + record.shortName + ')'; }

}  // namespace

std::string ApplicationDisplayText(const ApplicationRec& application) { return DisplayText(application); }

std::string PluginDisplayText(const PluginRec& plugin) { return DisplayText(plugin); }
