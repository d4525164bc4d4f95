/*
 * Keeps the parameters of commands in step between their table and the records the handler holds.
 * Overloads that take a command id and a name look up the held record and pass its id to the
 * overload that works by id. A change goes through ParameterToSave, which finds the record, and
 * RewriteParameter, which fills the table's image and modifies the row. Adding, saving and erasing
 * touch the row first and the held record after it, while SetParameterValue changes the held
 * record first. Each operation needs an open database and a parameters table, or it throws.
 */
#include "VokMenuDb/MenuItemDbHndlr.h"
#include "VokMenuDb/MenuItemDbHndlr/Refusal.h"
#include "VokMenuDb/MenuItemDbHndlr/RowReaders.h"

// The copied image is a temporary that lives until the end of the full expression, so the reader
// can still use its bytes. The strings must be taken into the record by then.
void MenuItemDbHandler::ReadParameterRow(ParameterRec& parameter) {
  RequireParameters();
  database_.Require();
  ParameterRowReader(parametersTable_).Read(CopyOfImage(parametersTable_).get(), parameter);
}

// Fills the table's image only. Nothing reaches the database until the caller follows with NewRec
// or ModRec.
void MenuItemDbHandler::WriteParameterRow(const ParameterRec& parameter) {
  RequireParameters();
  database_.Require();
  parametersTable_.Field("PRM_ID").SetLong(parameter.id);
  parametersTable_.Field("CMD_ID").SetLong(parameter.commandId);
  parametersTable_.Field("PRM_PAR_NAME").SetString(parameter.name);
  parametersTable_.Field("PRM_PAR_VALUE").SetString(parameter.value);
}

void MenuItemDbHandler::MakeParameter(ParameterRec& parameter, int32_t id, int32_t commandId,
                                      const std::string& name, const std::string& value) {
  parameter = {id, commandId, name, value};
}

// Gives the held record of the new parameter, or null when the command already has the name and
// raiseDuplicate is off. That check comes before an id is drawn.
ParameterRec* MenuItemDbHandler::SaveNewParameter(int32_t commandId, const std::string& name,
                                                  const voString& value, bool raiseDuplicate,
                                                  bool raiseMissing) {
  GetItem(commandId, raiseMissing);
  // A lambda, so that the path is built only when one of the two errors below is thrown.
  const auto path = [&] { return StrVector(PathOf(commandId, /*raise=*/false)); };
  database_.Require();
  if (!hasParameters_) throw VokExceptBaseArg(kInvalidState, ThrowLocation::Here(), path());
  if (HasParameterName(commandId, name, kNoId)) {
    if (!raiseDuplicate) return nullptr;
    throw VokExceptBaseArg(kEntryExists, ThrowLocation::Here(), path());
  }
  ParameterRec parameter;
  MakeParameter(parameter, parametersTable_.GetNextId(), commandId, name, value);
  // Clears what an earlier row left in the image, which would otherwise go into the new row
  // wherever WriteParameterRow sets no field.
  parametersTable_.ClearImage();
  WriteParameterRow(parameter);
  // If this throws, AddParameter is not reached and the held parameters stay as they were.
  parametersTable_.NewRec();
  return AddParameter(parameter, /*raise=*/false);
}

bool MenuItemDbHandler::SetParameterValue(int32_t id, const voString& value, bool raise, bool positioned) {
  ParameterRec* held = ParameterToSave(id, raise);
  if (held == nullptr) return false;
  const std::string& text = value;
  // An equal value counts as saved, without a write to the table.
  if (held->value == text) return true;
  held->value = text;
  return RewriteParameter(*held, positioned);
}

// The raise flag matters only for the search by name. Once the record is found its id is known, so
// the inner call passes false.
bool MenuItemDbHandler::SetParameterValue(int32_t commandId, const std::string& name, const voString& value,
                                          bool raise, bool positioned) {
  RequireParameters();
  const ParameterRec* held = FindParameter(commandId, name, raise);
  return held != nullptr && SetParameterValue(held->id, value, /*raise=*/false, positioned);
}

// Unlike SetParameterValue, this builds a changed copy and gives it to UpdateParameter only after
// ModRec has succeeded, so a failed write leaves the held value alone. It also writes when the
// value is the same.
bool MenuItemDbHandler::SaveParameterValue(int32_t id, const voString& value, bool raise, bool positioned) {
  const ParameterRec* held = ParameterToSave(id, raise);
  if (held == nullptr) return false;
  const ParameterRec changed{id, held->commandId, held->name, value};
  return RewriteParameter(changed, positioned) && UpdateParameter(changed, /*raise=*/true);
}

bool MenuItemDbHandler::SaveParameter(int32_t id, const std::string& newName, const voString& value,
                                      bool raiseMissing, bool raiseDuplicate, bool positioned) {
  const ParameterRec* held = ParameterToSave(id, raiseMissing);
  if (held == nullptr) return false;
  // Checked before the image is touched, so a refused name changes neither the row nor the held
  // record.
  if (HasParameterName(held->commandId, newName, kNoId)) {
    return Refuse(raiseDuplicate, kEntryExists, StrVector("Name") << newName);
  }
  const ParameterRec changed{id, held->commandId, newName, value};
  return RewriteParameter(changed, positioned) && UpdateParameter(changed, /*raise=*/true);
}

bool MenuItemDbHandler::SaveParameter(int32_t commandId, const std::string& name, const std::string& newName,
                                      const voString& value, bool raiseMissing, bool raiseDuplicate,
                                      bool positioned) {
  RequireParameters();
  const ParameterRec* held = FindParameter(commandId, name, raiseMissing);
  return held != nullptr &&
         SaveParameter(held->id, newName, value, /*raiseMissing=*/false, raiseDuplicate, positioned);
}

// DeleteParameter runs only when DelRec reports success, so a row that could not be deleted keeps
// its held record.
bool MenuItemDbHandler::EraseParameter(int32_t id, bool raise, bool positioned) {
  RequireParameters();
  if (GetParameter(id, raise) == nullptr) return false;
  PrepareWrite(parametersTable_, positioned);
  parametersTable_.Field("PRM_ID").SetLong(id);
  return parametersTable_.DelRec(/*raise=*/false) && DeleteParameter(id, /*raise=*/false);
}

bool MenuItemDbHandler::EraseParameter(int32_t commandId, const std::string& name, bool raise,
                                       bool positioned) {
  RequireParameters();
  const ParameterRec* held = FindParameter(commandId, name, raise);
  // The id is passed by value, so it outlives the held record that the call removes.
  return held != nullptr && EraseParameter(held->id, raise, positioned);
}

// Removes the parameters of one command by the key CMD_ID instead of the primary key. With
// positioned set, the caller must have defined that key already.
bool MenuItemDbHandler::EraseParametersOf(int32_t commandId, bool positioned) {
  database_.Require();
  if (!hasParameters_) {
    throw VokExceptBaseArg(kInvalidState, ThrowLocation::Here(),
                           StrVector(PathOf(commandId, /*raise=*/false)));
  }
  parametersTable_.Field("CMD_ID").SetLong(commandId);
  if (!positioned) parametersTable_.DefineKey("CMD_ID");
  while (parametersTable_.DelRec(/*raise=*/false)) continue;
  return DeleteParametersOf(commandId);
}

// The database is checked first, so that a closed handler is reported as closed and not as one
// without parameters. Both errors carry the same location.
void MenuItemDbHandler::RequireParameters(std::source_location where) const {
  // A closed handler has none.
  database_.Require(where);
  if (!hasParameters_) throw VokExceptBaseArg(kInvalidState, ThrowLocation::Here(where), StrVector());
}

// Searches without raising, so that the error thrown here can name the id. With raise off, the
// result of Refuse is ignored and the caller gets null.
ParameterRec* MenuItemDbHandler::ParameterToSave(int32_t id, bool raise) const {
  RequireParameters();
  ParameterRec* held = GetParameter(id, /*raise=*/false);
  if (held == nullptr) Refuse(raise, kEntryMissing, StrVector("PrmId") << id);
  return held;
}

// The image is cleared first and then all four fields are written, so the caller must pass a
// complete record, including the values that stay the same.
bool MenuItemDbHandler::RewriteParameter(const ParameterRec& parameter, bool positioned) {
  parametersTable_.ClearImage();
  PrepareWrite(parametersTable_, positioned);
  WriteParameterRow(parameter);
  return parametersTable_.ModRec(/*raise=*/false);
}
