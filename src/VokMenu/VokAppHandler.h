#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "VokMenu/AppRecords.h"
#include "VokUtils/RecordIndex.h"
#include "VokUtils/VokExceptMenu.h"

// The modes of the name lists. Any other value counts as kListDisplayText.
constexpr int32_t kListName = 0;
constexpr int32_t kListShortName = 1;
constexpr int32_t kListDisplayText = 2;

// The applications and their plugins, in memory.
//
// - The model owns its records. A pointer to one lasts until it is deleted or the model is cleared. A record
//   may be changed through its pointer; its short name and application id are filed anew at its next
//   update, its id never.
// - What a record was filed with, at its add or its last update, finds it: its id in ApplicationById,
//   PluginById, HasPlugin and the deletes; an application's short name in ApplicationByShortName, from a map
//   of its own; a plugin's application id in the plugin lists, PluginByShortName and DeletePluginsOf. What
//   those return, the texts of the name lists and the short names that ListPluginsByShortName and
//   PluginByShortName compare are read from the records as they stand now.
// - An operation with a raise flag raises VokExceptMenu when it fails, or gives null.
// - An operation that raises, std::bad_alloc included, leaves the model as it was.
// - A list operation replaces the map, and returns whether it holds anything. Its twin returns the map.
// - Short names are compared exactly. Of two applications that share one, it finds the one filed first; an
//   application added or updated with a short name that another has is found by id alone, until it is updated
//   again.
class VokAppHandler {
 public:
  using NamesById = std::map<int32_t, std::string>;
  using PluginsById = std::map<int32_t, PluginRec*>;
  using PluginsByShortName = std::map<std::string, PluginRec*>;

  VokAppHandler() = default;
  VokAppHandler(const VokAppHandler&) = delete;
  VokAppHandler& operator=(const VokAppHandler&) = delete;
  virtual ~VokAppHandler() = default;

  virtual bool IsOpen() const { return opened_; }
  virtual bool IsLoaded() const { return loaded_; }

  virtual const RecordsById<ApplicationRec>& Applications() const { return applications_; }
  virtual bool ListApplications(NamesById& names, int32_t mode) const;
  virtual NamesById ListApplications(int32_t mode) const;
  virtual ApplicationRec* ApplicationByShortName(const std::string& shortName, bool raise) const;
  virtual ApplicationRec* ApplicationById(int32_t id, bool raise) const;
  virtual bool ApplicationsEmpty() const { return applications_.empty(); }
  virtual int32_t ApplicationCount() const { return static_cast<int32_t>(applications_.size()); }

  virtual bool ListPlugins(PluginsById& plugins, int32_t appId) const;
  virtual PluginsById ListPlugins(int32_t appId) const;
  virtual bool ListPluginsByShortName(PluginsByShortName& plugins, int32_t appId) const;
  virtual PluginsByShortName ListPluginsByShortName(int32_t appId) const;
  virtual bool ListPluginNames(NamesById& names, int32_t appId, int32_t mode) const;
  virtual NamesById ListPluginNames(int32_t appId, int32_t mode) const;
  virtual PluginRec* PluginByShortName(int32_t appId, const std::string& shortName, bool raise) const;
  virtual PluginRec* PluginById(int32_t id, bool raise) const;
  // Whether no plugin at all is held, whatever the application.
  virtual bool PluginsEmpty(int32_t /*appId*/) const { return plugins_.empty(); }
  virtual bool HasPlugin(int32_t id) const { return plugins_.contains(id); }
  virtual int32_t PluginCount() const { return static_cast<int32_t>(plugins_.size()); }

  virtual void Clear();
  virtual void DeletePluginsOf(int32_t appId);
  virtual void ClearPlugins();

  // Adding and updating return the held record.
  virtual ApplicationRec* AddApplication(const ApplicationRec& application, bool raise);
  virtual ApplicationRec* UpdateApplication(const ApplicationRec& application, bool raise);
  // Its plugins go too.
  virtual void DeleteApplication(int32_t id, bool raise);
  // Its application need not be held.
  virtual PluginRec* AddPlugin(const PluginRec& plugin, bool raise);
  // It becomes the last plugin of its application.
  virtual PluginRec* UpdatePlugin(const PluginRec& plugin, bool raise);
  // False when it is not held; never raises.
  virtual bool DeletePlugin(int32_t id, bool raise);

 protected:
  using PluginsByApplication = RecordIndex<int32_t, PluginRec>;

  // Of every application.
  const RecordsById<PluginRec>& Plugins() const { return plugins_; }

  // Each of these changes one container and leaves the others to its caller.
  std::unique_ptr<ApplicationRec> TakeApplication(int32_t id) { return TakeRecord(applications_, id); }
  ApplicationRec* TakeByShortName(const std::string& shortName);
  std::unique_ptr<PluginRec> TakePlugin(int32_t id) { return TakeRecord(plugins_, id); }
  static void UnlinkPlugin(PluginsByApplication& index, const PluginRec* plugin) { index.Unlink(plugin); }

  // Set by a persistent subclass.
  bool opened_ = false;
  bool loaded_ = false;

 private:
  // Unless another application has it.
  void ClaimShortName(ApplicationRec* application);
  // When it has one.
  void GiveUpShortName(const ApplicationRec* application);

  RecordsById<ApplicationRec> applications_;
  RecordIndex<std::string, ApplicationRec> byShortName_;
  RecordsById<PluginRec> plugins_;
  PluginsByApplication byApplication_;
};
