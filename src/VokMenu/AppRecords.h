#pragma once

#include <cstdint>
#include <string>

#include "VokMenu/VersionNumber.h"
#include "VokUtils/RecordId.h"

struct ApplicationRec {
  int32_t id = kNoId;
  std::string name;
  std::string shortName;
  VersionNumber version;
};

struct PluginRec {
  int32_t id = kNoId;
  int32_t appId = kNoId;
  std::string name;
  std::string shortName;
  VersionNumber version;
  bool loadMain = false;
};

// "Name (short name)".
std::string ApplicationDisplayText(const ApplicationRec& application);
std::string PluginDisplayText(const PluginRec& plugin);
