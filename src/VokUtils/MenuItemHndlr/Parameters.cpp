// The named values of commands.

#include <ranges>

#include "VokUtils/MenuItemHndlr.h"
#include "VokUtils/VokUtils/Case.h"

namespace {

// Unlike GetParameter, this treats kNoId as any other id.
ParameterRec* Held(const RecordsById<ParameterRec>& parameters, int32_t id, bool raise,
                   std::source_location where = std::source_location::current()) {
  ParameterRec* parameter = HeldRecord(parameters, id);
  if (parameter == nullptr && raise)
    throw VokExceptMenu(kParameterMissing, ThrowLocation::Here(where), StrVector(id));
  return parameter;
}

}  // namespace

ParameterRec* MenuItemHandler::AddParameter(const ParameterRec& parameter, bool raise) {
  if (HasParameter(parameter.id)) {
    if (raise) throw VokExceptMenu(kParameterHeld, ThrowLocation::Here(), StrVector(parameter.name));
    return nullptr;
  }
  return HoldAndFile(parameters_, parameter.id, parameter,
                     [&](ParameterRec* held) { byCommand_.File(parameter.commandId, parameter.id, held); });
}

bool MenuItemHandler::UpdateParameter(const ParameterRec& parameter, bool raise) {
  ParameterRec* held = Held(parameters_, parameter.id, raise);
  if (held == nullptr) return false;
  // Copied first, so that a failure changes nothing: the filing cannot fail halfway, and the move cannot
  // fail.
  ParameterRec updated = parameter;
  byCommand_.File(parameter.commandId, parameter.id, held);
  *held = std::move(updated);
  return true;
}

bool MenuItemHandler::DeleteParameter(int32_t id, bool raise) {
  if (Held(parameters_, id, raise) == nullptr) return false;
  WithdrawParameter(id);
  return true;
}

bool MenuItemHandler::DeleteParametersOf(int32_t commandId) {
  std::map<int32_t, ParameterRec*> parameters;
  GetParametersOf(commandId, parameters);
  for (const int32_t id : std::views::keys(parameters)) WithdrawParameter(id);
  return !parameters.empty();
}

std::unique_ptr<ParameterRec> MenuItemHandler::WithdrawParameter(int32_t id) {
  auto parameter = TakeParameter(id);
  if (const auto* commandId = byCommand_.KeyOf(parameter.get())) {
    UnlinkParameter(byCommand_, parameter.get(), *commandId);
  }
  return parameter;
}

void MenuItemHandler::UnlinkParameter(ParametersByCommand& index, const ParameterRec* parameter,
                                      int32_t commandId) {
  index.Unlink(commandId, parameter);
}

ParameterRec* MenuItemHandler::GetParameter(int32_t id, bool raise) const {
  return id != kNoId ? Held(parameters_, id, raise) : nullptr;
}

ParameterRec* MenuItemHandler::FindParameter(int32_t commandId, const std::string& name, bool raise) const {
  const std::string upper = ToUpperCopy(name);
  ParameterRec* found = byCommand_.FirstWhere(
      commandId, [&](const ParameterRec& parameter) { return parameter.name == upper; });
  if (found == nullptr && raise)
    throw VokExceptMenu(kParameterMissing, ThrowLocation::Here(), StrVector(upper));
  return found;
}

bool MenuItemHandler::GetParametersOf(int32_t commandId, std::map<int32_t, ParameterRec*>& parameters) const {
  parameters.clear();
  for (const auto& [id, parameter] : byCommand_.Under(commandId)) parameters.emplace(id, parameter);
  return !parameters.empty();
}

bool MenuItemHandler::GetParameterValues(int32_t commandId,
                                         std::vector<std::pair<std::string, std::string>>& values) const {
  for (const auto& [id, parameter] : byCommand_.Under(commandId))
    values.emplace_back(parameter->name, parameter->value);
  return !values.empty();
}

bool MenuItemHandler::HasParameterName(int32_t commandId, const std::string& name, int32_t exceptId) const {
  const auto hasName = [&](const ParameterRec& parameter) {
    return parameter.name == name && !IsExcepted(parameter.id, exceptId);
  };
  return byCommand_.FirstWhere(commandId, hasName) != nullptr;
}
