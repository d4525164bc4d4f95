#pragma once

#include <cstdint>
#include <string>

#include "VokCliStl/DbDescMap.h"
#include "VokMenuDb/DbUserList.h"
#include "VokMenuDb/MenuItemDbHndlr.h"
#include "VokMenuXML/VokExceptXML.h"

class TiXmlNode;

// Imports the XML definition of one application's menu, users, rights and role grants (docs/reference.md):
//
//   DbDescMap databases;
//   databases.OpenAll();
//   MenuXmlImp importer(&databases);
//   const int32_t appId =
//       importer.ImportFile("stock.xml", /*withCommands=*/true, /*lenient=*/true, /*deleteAfter=*/false);
//
// - An import replaces the application's rights, and with withCommands its menu. Users and role grants are
//   only added or updated. The result is the application's id.
// - It is one transaction, or a part of the caller's. An exception rolls back what the import began.
// - Rights to unknown commands and grants between unknown users are skipped, lenient or not.
class MenuXmlImp {
 public:
  MenuXmlImp() = default;
  explicit MenuXmlImp(DbDescMap* databases) { SetDbDescMap(databases); }

  // The map is borrowed. Without one an import raises kNoDatabase.
  void SetDbDescMap(DbDescMap* databases);

  // Raises kCannotReadDefinition, also for a file of 4 GB or more. With deleteAfter, an imported file is
  // deleted if it can be. The file's text is held only until it is parsed.
  int32_t ImportFile(const std::string& path, bool withCommands, bool lenient, bool deleteAfter);
  // The text is plain or coded, and is read up to its zero byte; only a `length` of exactly that many bytes
  // and the 4 of a coded text's last check text lets the reading go on past it. A text that does not parse
  // whole, or holds a reference to a zero byte, raises kElementMissing before anything is written.
  int32_t ImportBuffer(const char* text, uint32_t length, bool withCommands, bool lenient);
  int32_t ImportAppRight(const TiXmlNode* root, bool withCommands, bool lenient);

  // The steps of ImportAppRight, each on the node of its name. They work on the application last imported.
  void ImportCommands(const TiXmlNode* commands);
  void ImportUsers(const TiXmlNode* rights, bool lenient);
  void ImportUserRights(const TiXmlNode* user, bool lenient);
  void ImportGrants(const TiXmlNode* grants);

  // What is missing raises kElementMissing or kAttributeMissing when required, and otherwise gives null or
  // "".
  static const TiXmlNode* GetChild(const TiXmlNode* node, const char* name, bool required);
  static std::string GetAttribute(const TiXmlNode* node, const char* name, bool required);

 private:
  void SelectApplication(int32_t appId, const std::string& shortName);
  CommandRec ReadCommand(const TiXmlNode* command);
  // These two create what does not exist yet.
  int32_t ModuleIdOf(const std::string& name);
  int32_t StoreUser(const TiXmlNode* user);

  DbDescMap* databases_ = nullptr;
  MenuItemDbHandler menu_;
  DbUserList users_;
};

// The two halves of SplitShortNamePair.
std::string GetShortNamePart(const std::string& rawShortName);
std::string GetLinkPart(const std::string& rawShortName);
