#pragma once

#include <cstdint>
#include <exception>
#include <string>

#include "VokCliStl/DbDescMap.h"
#include "VokCliStl/RdmTable.h"
#include "VokMenu/VokAppHandler.h"
#include "VokMenuDb/DescriptionHolder.h"
#include "VokMenuDb/VokAppDbHandler/ApplicationData.h"

// The applications and plugins of the database "AppRight".
//
// - The Save and Erase operations write the table and then the model; the inherited ones change the model
//   alone.
// - Erasing is one transaction, or a part of the caller's. A rollback restores the tables but not the model.
// - A closed handler raises kNoDatabase wherever it needs the tables.
class VokAppDbHandler : public VokAppHandler {
 public:
  // In place of an application's id.
  static constexpr int32_t kEveryApplication = -1;
  // The id of a short name that no row has.
  static constexpr int32_t kNoApplication = 0;

  VokAppDbHandler() = default;
  explicit VokAppDbHandler(DbDescMap& databases) { VokAppDbHandler::Open(databases); }
  explicit VokAppDbHandler(DbDesc* description) { VokAppDbHandler::Open(description); }

  // Opening loads nothing. It gives false, and a closed handler, when APPLICATION or PLUGINS is missing.

  // The description stays the caller's, who keeps it alive. It loses RecOptClearOnNotFound.
  virtual bool Open(DbDesc* description);
  // Works on a copy of the map's description.
  virtual bool Open(DbDescMap& databases);
  bool OpenTables();
  // The model stays.
  void Close();
  virtual DbDesc* GetDbDesc() const { return database_.Get(); }
  void Clear() override;

  // Each replaces the model, plugins included. The first gives the short name, or "" without such a row.
  virtual std::string SelectById(int32_t id);
  virtual int32_t SelectByShortName(const std::string& shortName);
  virtual void SelectAll();

  // Saving returns the held record. A new one gets a new id, whatever it carried. One that is not new raises
  // VokExceptMenu when it is not held, and kNotFound when it has no row.

  virtual ApplicationRec* SaveNewApplication(const ApplicationRec& application);
  virtual ApplicationRec* SaveApplication(const ApplicationRec& application);
  // Its held plugins go too.
  virtual bool EraseApplication(int32_t id);
  // Those that the model holds.
  virtual bool EraseAllApplications();
  virtual PluginRec* SaveNewPlugin(const PluginRec& plugin);
  virtual PluginRec* SavePlugin(const PluginRec& plugin);
  virtual bool ErasePlugin(int32_t id);
  // Those that the model holds. False when there are none, and also when the server fails.
  virtual bool ErasePluginsOf(int32_t appId);

  // Each adds to the model, and raises VokExceptMenu for a row that it holds already.
  virtual void LoadApplications();
  virtual std::string LoadApplicationById(int32_t id);
  virtual int32_t LoadApplicationByShortName(const std::string& shortName);
  virtual void LoadPlugins(int32_t appId);

  // Between a record and the table's image.
  static ApplicationRec ReadApplicationRow(const RdmTable& table);
  static void WriteApplicationRow(const ApplicationRec& application, RdmTable& table);
  static PluginRec ReadPluginRow(const RdmTable& table);
  static void WritePluginRow(const PluginRec& plugin, RdmTable& table);

 private:
  RdmTable& ApplicationTable();
  RdmTable& PluginTable();
  // Loads the row that has the image's value in the key. Null when there is none.
  const ApplicationRec* LoadApplicationByKey(const std::string& key);
  // ErasePluginsOf as a step of a larger change, which must not go on after a failure.
  void ErasePluginsOrRaise(int32_t appId);

  DescriptionHolder database_;
  RdmTable applicationTable_;
  RdmTable pluginTable_;
  std::exception_ptr pluginFailure_;  // What ErasePluginsOf last turned into false.
};
