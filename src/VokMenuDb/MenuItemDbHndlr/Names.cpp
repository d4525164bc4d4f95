#include <algorithm>

#include "VokCliStl/ListedField.h"
#include "VokMenuDb/ListedRows.h"
#include "VokMenuDb/MenuItemDbHndlr.h"

namespace {

void ClearListAndImage(RdmTable& table) {
  table.ClearList();
  table.ClearImage();
}

}  // namespace

bool MenuItemDbHandler::ReadAllCommandNames(AllCommandNames& names) {
  names.clear();
  ClearListAndImage(namesTable_);
  RdmFld& commandId = namesTable_.Field("CMN_CMD_ID");
  for (const auto& [id, item] : Items()) {
    commandId.SetLong(id);
    namesTable_.AppendToList();
  }
  const ListedField idField(namesTable_, "CMN_CMD_ID");
  const ListedField languageField(namesTable_, "NYV_ID");
  const ListedField nameField(namesTable_, "CMN_NAME");
  ForEachListedRowOfListedKeys(namesTable_, "CMN_CMD_ID", [&](const uint8_t* row) {
    names.emplace(idField.Long(row),
                  std::pair(std::string(languageField.Text(row)), std::string(nameField.Text(row))));
  });
  return !names.empty();
}

bool MenuItemDbHandler::ReadCommandNames(std::map<std::string, std::string>& names, int32_t commandId) {
  database_.Require();
  commandsTable_.Field("CMD_ID").SetLong(commandId);
  if (commandsTable_.FindRec("CMD_ID")) names.try_emplace("", commandsTable_.Field("CMD_NAME").GetString());

  ClearListAndImage(namesTable_);
  namesTable_.Field("CMN_CMD_ID").SetLong(commandId);
  const ListedField languageField(namesTable_, "NYV_ID");
  const ListedField nameField(namesTable_, "CMN_NAME");
  ForEachListedRow(namesTable_, "CMN_CMD_ID", [&](const uint8_t* row) {
    names.try_emplace(std::string(languageField.Text(row)), nameField.Text(row));
  });
  return !names.empty();
}

bool MenuItemDbHandler::ReadLanguageNames(std::map<int32_t, std::string>& names,
                                          const std::string& language) {
  // Where SetLanguage asks, the commands take the names read here, and nothing between can fail.
  const bool isSwitch = IsSwitchingLanguage();
  // Stale notes may miss rows, say after a reload that failed; those would lose their translations, which a
  // save would then store as their own names.
  if (isSwitch) RereadStoredIfStale();
  const bool isDefault = language.empty();
  RdmTable& table = isDefault ? commandsTable_ : namesTable_;
  ClearListAndImage(table);
  const ListedField idField(table, isDefault ? "CMD_ID" : "CMN_CMD_ID");
  const ListedField nameField(table, isDefault ? "CMD_NAME" : "CMN_NAME");
  // The rows come mostly in the order of the ids, so the item after the last one found is tried first.
  const std::vector<HeldItem>& items = ItemsInIdOrder();
  auto next = items.begin();
  const auto isHeld = [&](int32_t id) {
    const auto byId = [](const HeldItem& item) { return item.id; };
    auto item = next != items.end() && next->id == id ? next : std::ranges::lower_bound(items, id, {}, byId);
    if (item == items.end() || item->id != id) return false;
    next = ++item;
    return true;
  };
  const auto add = [&](const uint8_t* row) {
    const int32_t id = idField.Long(row);
    if (!isHeld(id)) return;
    AddLanguageName(names, id, nameField.Text(row));
  };

  if (isDefault) {
    ForEachListedRow(table, AppRowsKey(table), add);
  } else {
    table.Field("NYV_ID").SetString(language);
    WriteAppId(table);
    ForEachListedRow(table, hasAppId_ ? "NYV_APP" : "NYV_ID", add);
  }
  // So the notes take the names last, all or none, and a reading that fails leaves them as the model.
  if (isSwitch) stored_.NoteNames(names, language);
  return !names.empty();
}
