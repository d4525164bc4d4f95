#include <tinyxml.h>

#include <utility>
#include <vector>

#include "VokCoders/RotCoder.h"
#include "VokMenuDb/Transaction.h"
#include "VokMenuDb/VokAppDbHandler.h"
#include "VokMenuXML/MenuXmlImp.h"
#include "VokUtils/VokUtils.h"

namespace {

const std::string kDefaultLanguage;

constexpr std::pair<const char*, bool CommandRec::*> kFlagAttributes[] = {
    {"enabled", &CommandRec::enabled},         {"constant", &CommandRec::constant},
    {"new_segment", &CommandRec::newSegment},  {"show_in_menu", &CommandRec::showInMenu},
    {"show_in_obar", &CommandRec::showInObar}, {"can_link", &CommandRec::canLink},
    {"is_link", &CommandRec::isLink},          {"abstract", &CommandRec::abstract},
};

std::string Required(const TiXmlNode* node, const char* attribute) {
  return MenuXmlImp::GetAttribute(node, attribute, /*required=*/true);
}

// The first child of that name and every node after it, whatever its name or kind.
std::vector<const TiXmlNode*> Entries(const TiXmlNode* parent, const char* name) {
  std::vector<const TiXmlNode*> entries;
  const TiXmlNode* node = MenuXmlImp::GetChild(parent, name, /*required=*/false);
  for (; node != nullptr; node = node->NextSibling()) entries.push_back(node);
  return entries;
}

}  // namespace

void MenuXmlImp::SetDbDescMap(DbDescMap* databases) {
  // These two hold copies of the former map's descriptions.
  menu_.Close();
  users_ = DbUserList();
  databases_ = databases;
}

int32_t MenuXmlImp::ImportAppRight(const TiXmlNode* root, bool withCommands, bool lenient) {
  if (root == nullptr) throw VokExceptXML(kNoRootNode, ThrowLocation::Here(), StrVector("appright"));
  if (databases_ == nullptr) throw DbDescError(kNoDatabase, ThrowLocation::Here(), {});
  DbDesc appRight = databases_->Get("APPRIGHT");
  VokAppDbHandler applications(*databases_);
  const std::string appName = Required(root, "appname");
  int32_t appId = applications.SelectByShortName(appName);

  InTransaction(*databases_, "APPRIGHT", [&] {
    if (appId == VokAppDbHandler::kNoApplication) {
      appId = applications
                  .SaveNewApplication(
                      {.name = appName, .shortName = appName, .version = VersionNumber("1.0.0.0")})
                  ->id;
    }
    DeleteApplicationData(appId, &appRight, /*keepMenu=*/!withCommands, /*keepUsers=*/true);
    SelectApplication(appId, appName);
    if (withCommands) ImportCommands(GetChild(root, "commands", /*required=*/false));
    ImportUsers(GetChild(root, "rights", /*required=*/false), lenient);
    ImportGrants(GetChild(root, "grants", /*required=*/false));
  });
  return appId;
}

void MenuXmlImp::SelectApplication(int32_t appId, const std::string& shortName) {
  if (menu_.IsOpen()) {
    menu_.SelectApp(appId, kNoId, kDefaultLanguage, /*force=*/true);
  } else {
    // Any other answer than the application just found or made would put the menu under a wrong id.
    if (VokAppDbHandler(*databases_).SelectByShortName(shortName) != appId) {
      throw DbDescError(kNotFound, ThrowLocation::Here(), StrVector("APPLICATION"));
    }
    menu_.Open(databases_, appId, kNoId, kDefaultLanguage);
  }
  // A menu without commands does not pass its application on to the rights.
  menu_.RightsHandler().Select(appId, kNoId, /*force=*/true);

  // Every user, or one of the second kind would not be found by its name, and would be added again.
  if (users_.IsOpen()) {
    users_.Load(/*withRoles=*/true, /*withKind2=*/true);
  } else {
    users_.Open(*databases_, /*withRoles=*/true, /*withKind2=*/true);
  }
}

void MenuXmlImp::ImportCommands(const TiXmlNode* commands) {
  for (const TiXmlNode* command : Entries(commands, "command")) {
    const int32_t id = menu_.SaveNewItem(ReadCommand(command), /*raise=*/true)->id;
    for (const TiXmlNode* parameter : Entries(command, "parameter")) {
      const std::string name = Required(parameter, "name");
      menu_.SaveNewParameter(id, name, voString(Required(parameter, "value")), /*raiseDuplicate=*/true,
                             /*raiseMissing=*/true);
    }
  }
}

CommandRec MenuXmlImp::ReadCommand(const TiXmlNode* command) {
  CommandRec item;
  if (const std::string path = Required(command, "path"); !path.empty()) {
    item.parentId = menu_.FindByPath(path, /*raise=*/true, /*byRawShortName=*/false)->id;
  }
  item.moduleId = ModuleIdOf(GetAttribute(command, "module", /*required=*/false));
  item.name = Required(command, "description");
  item.rawShortName = Required(command, "short_name");
  item.order = Atol(Required(command, "order"));
  for (const auto& [attribute, flag] : kFlagAttributes) item.*flag = Required(command, attribute) == "true";
  item.displayPart = item.isLink ? GetShortNamePart(item.rawShortName) : item.rawShortName;
  if (item.isLink) item.linkPart = GetLinkPart(item.rawShortName);
  return item;
}

int32_t MenuXmlImp::ModuleIdOf(const std::string& name) {
  if (name.empty()) return kNoId;
  const int32_t id = menu_.ModuleId(ToUpperCopy(name), /*raise=*/false);
  return id != kNoId ? id : menu_.SaveNewModule(name, /*raise=*/true);
}

void MenuXmlImp::ImportUsers(const TiXmlNode* rights, bool lenient) {
  for (const TiXmlNode* user : Entries(rights, "user")) {
    menu_.SelectUser(StoreUser(user), kDefaultLanguage, /*force=*/true);
    ImportUserRights(user, lenient);
  }
}

int32_t MenuXmlImp::StoreUser(const TiXmlNode* user) {
  const std::string name = Required(user, "name");
  UserRec record = users_.FindByName(name);
  const std::string oldPassword = record.password;
  record.enabled = DbDesc::CharFromText(Required(user, "enabled")) == 1;
  record.type = static_cast<uint8_t>(DbDesc::CharFromText(Required(user, "type")));
  if (!IsRoleRec(record)) record.password = EncodeText(Required(user, "password"));

  if (record.id == kNoId) {
    record.name = EncodeText(name);
    return users_.AddUser(record, /*alreadyCoded=*/true);
  }
  if (record.password != oldPassword && !users_.UpdateUser(record, /*alreadyCoded=*/true)) {
    throw DbDescError(kNotFound, ThrowLocation::Here(), StrVector("DBUSER"));
  }
  return record.id;
}

void MenuXmlImp::ImportUserRights(const TiXmlNode* user, bool lenient) {
  std::vector<std::string> paths;
  for (const TiXmlNode* right : Entries(user, "right")) paths.push_back(Required(right, "name"));
  menu_.SetRights(paths, /*grant=*/true, /*withChildren=*/false, /*byRawShortName=*/true,
                  /*failOnUnknown=*/!lenient);
}

void MenuXmlImp::ImportGrants(const TiXmlNode* grants) {
  for (const TiXmlNode* grant : Entries(grants, "grant")) {
    const int32_t memberId = users_.FindByName(Required(grant, "user")).id;
    const int32_t roleId = users_.FindByName(Required(grant, "role")).id;
    if (memberId != kNoId && roleId != kNoId) menu_.RightsHandler().AddUserLink(memberId, roleId);
  }
}

std::string GetShortNamePart(const std::string& rawShortName) {
  return SplitShortNamePair(rawShortName).first;
}

std::string GetLinkPart(const std::string& rawShortName) { return SplitShortNamePair(rawShortName).second; }
