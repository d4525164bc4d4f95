/*
 * Turns raw rows of the menu's tables into command and parameter records. A reader looks up its
 * fields when it is constructed, and Read then only fetches values, so one reader can serve many
 * rows of the same table. CopyOfImage supplies such a row from the table's current image.
 */
#include "VokMenuDb/MenuItemDbHndlr/RowReaders.h"

// CopyImage sets the pointer to a new array, which the result owns and frees.
std::unique_ptr<uint8_t[]> CopyOfImage(const RdmTable& table) {
  uint8_t* row = nullptr;
  // A record type of another layout has no image here: its fields are unknown, as to the field reads.
  if (!table.Desc(ThrowLocation::Here())->CopyImage(row, table.GetName())) {
    throw DbDescError(kUnknownField, ThrowLocation::Here(), {});
  }
  return std::unique_ptr<uint8_t[]>(row);
}

CommandRowReader::CommandRowReader(const RdmTable& table, bool hasShortcut)
    : id_(table, "CMD_ID"),
      parentId_(table, "CMD_CMD_ID"),
      moduleId_(table, "MON_ID"),
      iconId_(table, "ICO_ID"),
      order_(table, "CMD_ORDER"),
      shortName_(table, "CMD_SHORTNAME"),
      name_(table, "CMD_NAME"),
      flags_(table, "CMD_ENABLED") {
  if (hasShortcut) shortcut_.emplace(table, "CMD_SHORTCUT");
}

// Overwrites the record in place. Without a shortcut column, item.shortcut keeps what it held
// before, so a reused record must be cleared by the caller.
void CommandRowReader::Read(const uint8_t* row, CommandRec& item) const {
  item.id = id_.Long(row);
  item.parentId = parentId_.Long(row);
  item.moduleId = moduleId_.Long(row);
  item.iconId = iconId_.Long(row);
  item.order = order_.Long(row);
  item.rawShortName = shortName_.Text(row);
  // Needs the raw short name from the line above, as both parts are derived from it.
  SplitShortName(item.rawShortName, item.displayPart, item.linkPart);
  item.name = name_.Text(row);
  // One column holds all the flags packed together; the cast keeps its low 16 bits.
  UnpackItemFlags(static_cast<int16_t>(flags_.Long(row)), item);
  if (shortcut_) item.shortcut = shortcut_->Text(row);
}

ParameterRowReader::ParameterRowReader(const RdmTable& table)
    : id_(table, "PRM_ID"),
      commandId_(table, "CMD_ID"),
      name_(table, "PRM_PAR_NAME"),
      value_(table, "PRM_PAR_VALUE") {}

void ParameterRowReader::Read(const uint8_t* row, ParameterRec& parameter) const {
  parameter.id = id_.Long(row);
  parameter.commandId = commandId_.Long(row);
  parameter.name = name_.Text(row);
  parameter.value = value_.Text(row);
}
