/*
 * Adds, renames and erases modules, in the table and in the model. Names are put in upper case
 * before they are compared or stored, so names that differ only in case count as one. Without a
 * module table each of these methods throws, whatever the raise flags say.
 */
#include "VokMenuDb/MenuItemDbHndlr.h"
#include "VokMenuDb/MenuItemDbHndlr/Refusal.h"
#include "VokUtils/VokUtils/Case.h"

int32_t MenuItemDbHandler::SaveNewModule(const std::string& name, bool raise) {
  // Asked before hasModules_, which is false in a closed handler too.
  database_.Require();
  if (!hasModules_) throw VokExceptBaseArg(kInvalidState, ThrowLocation::Here(), StrVector(name));
  const std::string upper = ToUpperCopy(name);
  if (HasModuleName(upper, kNoId)) {
    Refuse(raise, kDuplicateName, StrVector("Name") << upper);
    return kNoId;
  }
  const int32_t id = modulesTable_.GetNextId();
  modulesTable_.Field("MON_ID").SetLong(id);
  WriteAppId(modulesTable_);
  modulesTable_.Field("CMN_NAME").SetString(upper);
  // The row goes in before the model learns of the module, so a failed insert leaves the model as
  // it was.
  modulesTable_.NewRec();
  AddModule(id, upper, /*raise=*/true);
  return id;
}

bool MenuItemDbHandler::SaveModuleName(int32_t id, const std::string& name, bool raiseMissing,
                                       bool raiseDuplicate, bool positioned) {
  database_.Require();
  if (!hasModules_) throw VokExceptBaseArg(kInvalidState, ThrowLocation::Here(), StrVector(id) << name);
  const std::string upper = ToUpperCopy(name);
  const std::string held = ModuleName(id, /*raise=*/false);
  // An empty name stands for a missing module, as the lookup above does not raise.
  if (held.empty()) return Refuse(raiseMissing, kEntryMissing, StrVector("MonId") << id);
  // Saving "Menu" over a held "MENU" ends here as a success, with nothing written.
  if (held == upper) return true;
  if (HasModuleName(upper, id)) return Refuse(raiseDuplicate, kDuplicateName, StrVector("Name") << upper);

  PrepareWrite(modulesTable_, positioned);
  modulesTable_.Field("APP_ID").SetLong(appId_);
  modulesTable_.Field("MON_ID").SetLong(id);
  modulesTable_.Field("CMN_NAME").SetString(upper);
  return modulesTable_.ModRec(/*raise=*/false) && SetModuleName(id, upper, /*raise=*/true);
}

bool MenuItemDbHandler::EraseModule(int32_t id, bool clearReferences, bool raise, bool positioned) {
  database_.Require();
  if (!hasModules_) throw VokExceptBaseArg(kInvalidState, ThrowLocation::Here(), StrVector(id));
  if (!HasModule(id)) return Refuse(raise, kEntryMissing, StrVector("MonId") << id);
  // With positioned set no key is defined here, so the caller must have defined the primary key
  // already.
  PrepareWrite(modulesTable_, positioned);
  modulesTable_.Field("MON_ID").SetLong(id);
  return EraseReferenced(modulesTable_, "MOD_DEL", id, &CommandRec::moduleId, clearReferences,
                         [&] { return DeleteModule(id, /*raise=*/false); });
}
