#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <source_location>
#include <string>
#include <vector>

#include "VokCliStl/RdmTable.h"
#include "VokMenuDb/DescriptionHolder.h"
#include "VokMenuDb/MenuItemDbHndlr/StoredCommands.h"
#include "VokMenuDb/UserRightDbHndlr.h"
#include "VokUtils/MenuItemHndlr.h"
#include "VokUtils/VokBuf.h"
#include "VokUtils/voString.h"
#include "platform/WinApi.h"  // Removes the system's macro LoadMenu.

// The menu of one application in the database "AppRight", with the rights of one user:
//
//   MenuItemDbHandler menu(&databases, appId, userId, "EN");
//   CommandRec item;
//   menu.MakeItem(item, 0, kTopLevel, kNoId, kNoId, /*order=*/0, "REPORTS", "Reports", /*flags=*/1);
//   const int32_t id = menu.SaveNewItem(item, /*raise=*/true)->id;
//   menu.SetRight(id, /*grant=*/true, /*withChildren=*/false);
//   if (menu.IsPathAllowed("REPORTS")) ...
//
// - The Save and Erase operations write the tables and then the model; the inherited ones change the model
//   alone.
// - A write of several rows is one transaction, or a part of the caller's. A rollback restores the tables but
//   not the model: load the menu again. Where a commit and then its rollback fail, the transaction may stay
//   open, and its end is the caller's.
// - The checks of names against the rows (see Commands) know the rows that the handler read when it last
//   loaded the menu, and those that it wrote since, whatever the model holds: ClearModel and AssignModel
//   change the model and the loaded rights, not the rows. The checks cannot see the writes of another handler
//   or program, a rollback by the caller (of a transaction that it began, or of one that the handler failed
//   to end), nor the rows of an application chosen by SetAppId. Load the menu after those. Where a failure
//   leaves the handler unsure of the rows (a failed rollback, or one of a transaction in which the menu was
//   loaded), the next SaveNewItem, SaveItem or ReorderChildren reads them again before it checks a name, and
//   so does a switch of the language before it notes which names are translations.
// - Opening, Close, CopyFrom, SelectApp, SelectUser and LoadMenu are whole, or leave the handler closed: not
//   open, its model cleared, no optional part detected, and every write that is not refused before it reaches
//   a table raising kNoDatabase.
// - With `positioned`, the caller has begun the transaction and defined the table's primary key.
// - A raise flag turns a refusal (false, null or kNoId) into an exception. The server's failures always
//   raise, and so does a closed handler (kNoDatabase).
// - Where COMMANDS has no APP_ID, every row belongs to every application.
class MenuItemDbHandler : public MenuItemHandler {
 public:
  using PathList = std::vector<std::string>;
  // &CommandRec::moduleId or &CommandRec::iconId.
  using ItemField = int32_t CommandRec::*;

  MenuItemDbHandler() = default;
  MenuItemDbHandler(DbDescMap* databases, int32_t appId, int32_t userId, const std::string& language);
  MenuItemDbHandler(DbDesc* description, int32_t appId, int32_t userId, const std::string& language);
  MenuItemDbHandler(const MenuItemDbHandler& other);

  // Opening and loading. False means that the application has no command; the handler is open all the same.

  // Works on a copy of the map's description. Without an application it loads nothing.
  bool Open(DbDescMap* databases, int32_t appId, int32_t userId, const std::string& language);
  // The description stays the caller's, who keeps it alive until the handler is closed.
  bool Open(DbDesc* description, int32_t appId, int32_t userId, const std::string& language);
  void OpenTables();
  void Close();
  // Takes what AssignModel takes, what the source knows of the rows, its application and its database (a copy
  // where the source owns it), but no user; the menu is not loaded. A closed source leaves this one closed.
  void CopyFrom(const MenuItemDbHandler& source);
  // Unless forced, kNoId keeps the application or the user. A menu without commands selects no user.
  bool SelectApp(int32_t appId, int32_t userId, const std::string& language, bool force);
  bool SelectUser(int32_t userId, const std::string& language, bool force);
  // Leaves the rights unloaded.
  bool LoadMenu();
  // The model and the loaded rights: the checks of names still know every row.
  void ClearModel(bool keepConstant) override;

  int32_t AppId() const { return appId_; }
  // Loads nothing: the model and the checks of names keep the rows of the application before.
  void SetAppId(int32_t appId) { appId_ = appId; }
  bool HasCommandAppId() const { return hasAppId_; }
  bool HasModuleTable() const { return hasModules_; }
  bool HasParameterTable() const { return hasParameters_; }
  UserRightDbHndlr& RightsHandler() { return rights_; }
  const UserRightDbHndlr& RightsHandler() const { return rights_; }
  DbDesc* GetDbDesc() const { return database_.Get(); }

  // Between a record and its table's image. An ICO_ICON of another size than the icon's raises kSizeMismatch.

  void ReadCommandRow(CommandRec& item);
  void WriteCommandRow(const CommandRec& item);
  void ReadParameterRow(ParameterRec& parameter);
  void WriteParameterRow(const ParameterRec& parameter);
  void ReadIconRow(IconRec& icon);
  void WriteIconRow(const IconRec& icon);

  // Commands. Siblings differ in their display parts, in the model and in the rows: a save is refused when
  // the rows hold its name under its parent for another command, even one that was renamed or moved in place
  // since, and the refusal names that command's path as the rows hold it.

  // Gives the command a new id, and returns the held copy. Order 0 puts it last.
  CommandRec* SaveNewItem(CommandRec item, bool raise);
  // Writes nothing when neither the held command nor its row would change. A name that the selected language
  // gave the command does not replace the stored one.
  bool SaveItem(CommandRec item, bool raiseMissing, bool raiseDuplicate, bool positioned);
  // Its parameters go too, and its rights when those are loaded; its children stay. With batch, the caller
  // sees to the transaction, the keys and the rights.
  bool EraseItem(int32_t id, bool raise, bool batch);
  // With all their descendants.
  bool EraseItems(const IdList& ids, bool raise);
  // The list must be as long as the parent has children.
  bool ReorderChildren(int32_t parentId, const ItemList& items, bool raise);
  bool ReorderChildren(int32_t parentId, const IdList& ids, bool raise);
  // Frees the command's order among its siblings, or chooses one for it.
  void RenumberSiblings(CommandRec& item);
  bool SetItemsField(const ItemList& items, int32_t value, ItemField field, bool raiseMissing,
                     bool raiseDuplicate);
  // Appends, in id order.
  bool CollectItemsByField(int32_t value, ItemField field, ItemList& items) const;
  // These four change the model alone.
  bool SetItemModule(int32_t id, int32_t moduleId);
  bool ClearItemModule(int32_t id) { return SetItemModule(id, kNoId); }
  bool SetItemIcon(int32_t id, int32_t iconId);
  bool ClearItemIcon(int32_t id) { return SetItemIcon(id, kNoId); }

  // Modules, stored under upper-case names. A database without their table raises kInvalidState.

  int32_t SaveNewModule(const std::string& name, bool raise);
  bool SaveModuleName(int32_t id, const std::string& name, bool raiseMissing, bool raiseDuplicate,
                      bool positioned);
  // With clearReferences, the commands that refer to it are saved without it.
  bool EraseModule(int32_t id, bool clearReferences, bool raise, bool positioned);

  // Parameters, by id or by command and name. A database without their table raises kInvalidState.

  // Without raiseMissing the command need not be held.
  ParameterRec* SaveNewParameter(int32_t commandId, const std::string& name, const voString& value,
                                 bool raiseDuplicate, bool raiseMissing);
  // Changes the held value first, and writes nothing when that is equal.
  bool SetParameterValue(int32_t id, const voString& value, bool raise, bool positioned);
  bool SetParameterValue(int32_t commandId, const std::string& name, const voString& value, bool raise,
                         bool positioned);
  // Always writes.
  bool SaveParameterValue(int32_t id, const voString& value, bool raise, bool positioned);
  // The parameter's own name counts as taken.
  bool SaveParameter(int32_t id, const std::string& newName, const voString& value, bool raiseMissing,
                     bool raiseDuplicate, bool positioned);
  bool SaveParameter(int32_t commandId, const std::string& name, const std::string& newName,
                     const voString& value, bool raiseMissing, bool raiseDuplicate, bool positioned);
  bool EraseParameter(int32_t id, bool raise, bool positioned);
  bool EraseParameter(int32_t commandId, const std::string& name, bool raise, bool positioned);
  // Here `positioned` means that the key is CMD_ID.
  bool EraseParametersOf(int32_t commandId, bool positioned);
  static void MakeParameter(ParameterRec& parameter, int32_t id, int32_t commandId, const std::string& name,
                            const std::string& value);

  // Icons. An image of another size than IconRec::kImageSize raises kSizeMismatch.

  IconRec* SaveNewIcon(const std::string& name, const VokBuf& image, bool raise);
  bool SaveIconImage(int32_t id, const VokBuf& image, bool raise, bool positioned);
  // The icon's own name counts as taken.
  bool SaveIcon(int32_t id, const std::string& name, const VokBuf& image, bool raiseMissing,
                bool raiseDuplicate, bool positioned);
  bool EraseIcon(int32_t id, bool clearReferences, bool raise, bool positioned);
  static void MakeIcon(IconRec& icon, int32_t id, const std::string& name, const VokBuf& image);

  // The names of commands. The empty language stands for CMD_NAME of COMMANDS.

  // Replaces the names; the empty language is not among them.
  bool ReadAllCommandNames(AllCommandNames& names) override;
  // These two add to the map.
  bool ReadCommandNames(std::map<std::string, std::string>& names, int32_t commandId) override;
  bool ReadLanguageNames(std::map<int32_t, std::string>& names, const std::string& language) override;

  // Rights, of the selected user or of another handler's. A grant takes in the ancestors that are not
  // constant, a revoke all descendants. Rights that are not loaded give false; otherwise the result is that
  // of UserRightDbHndlr::SetRights.

  // A constant command is always allowed; any other needs to be enabled, and the user needs its right.
  bool IsItemAllowed(const CommandRec* item) const override;
  virtual bool SetRight(UserRightDbHndlr& rights, const std::string& path, bool grant, bool withChildren,
                        bool byRawShortName);
  virtual bool SetRight(UserRightDbHndlr& rights, int32_t id, bool grant, bool withChildren);
  virtual bool SetRight(const std::string& path, bool grant, bool withChildren, bool byRawShortName);
  virtual bool SetRight(int32_t id, bool grant, bool withChildren);
  // Unknown paths are skipped; failOnUnknown only makes the result false.
  virtual bool SetRights(UserRightDbHndlr& rights, const PathList& paths, bool grant, bool withChildren,
                         bool byRawShortName, bool failOnUnknown);
  virtual bool SetRights(UserRightDbHndlr& rights, const IdList& ids, bool grant, bool withChildren);
  virtual bool SetRights(const PathList& paths, bool grant, bool withChildren, bool byRawShortName,
                         bool failOnUnknown);
  virtual bool SetRights(const IdList& ids, bool grant, bool withChildren);

  // Enabling spreads like a right, but the list forms switch constant ancestors on too. An unknown path gives
  // false and changes nothing. Switching off with dropRights erases everyone's rights to the commands.

  virtual bool SetEnabled(const std::string& path, bool on, bool withChildren, bool dropRights);
  virtual bool SetEnabled(int32_t id, bool on, bool withChildren, bool dropRights);
  virtual bool SetEnabled(const PathList& paths, bool on, bool withChildren, bool dropRights);
  virtual bool SetEnabled(const IdList& ids, bool on, bool withChildren, bool dropRights);
  // Just these commands.
  bool SetCommandsEnabled(const IdList& ids, bool on, bool dropRights);

 private:
  // The steps of Close after ClearModel, none of which fails once `unbound` is made.
  void Unbind(const RdmTable& unbound);
  // LoadMenu, without closing where it fails.
  bool LoadRows();
  // Where an opening, a copy or a selection failed: closes the handler, and lets the caller's exception pass.
  void CloseAfterFailure() noexcept;
  // Puts the application into the table's image, where the menu is kept per application.
  void WriteAppId(RdmTable& table);
  // Before a write of one row: the handler must be open, and the primary key is defined unless positioned.
  void PrepareWrite(RdmTable& table, bool positioned);
  // Visits the application's rows. False when it has none.
  bool ForEachAppRow(RdmTable& table, const std::function<void()>& visit);
  // Writes the application id, and gives the key that lists the application's rows.
  const std::string& AppRowsKey(RdmTable& table);
  // From the top level, in display parts.
  std::string PathOf(int32_t id, bool raise) const;
  // The command, other than ownId, whose row already holds the record's name under its parent; kNoId when
  // none does.
  int32_t StoredNamesake(const CommandRec& item, int32_t ownId) const;
  // As the rows hold it, where there are rows.
  std::string StoredPathOf(int32_t id) const;
  // Before the notes of the rows are trusted: where a failure left them stale, reads them from COMMANDS.
  void RereadStoredIfStale();

  void ShiftSiblings(const ItemList& siblings, int32_t freeOrder);
  // Ends the erasing of a module or an icon, whose id is in the table's image.
  bool EraseReferenced(RdmTable& table, const std::string& transaction, int32_t id, ItemField field,
                       bool clearReferences, const std::function<bool()>& deleteHeld);

  void RequireParameters(std::source_location where = std::source_location::current()) const;
  ParameterRec* ParameterToSave(int32_t id, bool raise) const;
  bool RewriteParameter(const ParameterRec& parameter, bool positioned);
  bool RewriteIcon(int32_t id, const std::string& name, const VokBuf& image, bool positioned);

  // The commands that a grant or a revoke of these reaches, with repetitions.
  IdList AffectedIds(const IdList& ids, bool on, bool withChildren, bool withConstantAncestors) const;
  // Of the paths that name a command.
  IdList IdsOfPaths(const PathList& paths, bool byRawShortName) const;

  DescriptionHolder database_;
  RdmTable commandsTable_;
  RdmTable namesTable_;
  RdmTable modulesTable_;
  RdmTable parametersTable_;
  RdmTable iconsTable_;
  bool hasParameters_ = false;
  bool hasModules_ = false;
  bool hasAppId_ = false;
  bool hasShortcut_ = false;
  UserRightDbHndlr rights_;
  int32_t appId_ = kNoId;
  StoredCommands stored_;
};
