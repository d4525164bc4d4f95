#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "VokCliStl/ListedField.h"
#include "VokUtils/MenuRecords.h"

// Records from the rows of the menu's tables, each field looked up once for a walk through a list. The
// table's image is read the same way, from a copy.

// Raises kUnknownField where the table's record type has no image.
std::unique_ptr<uint8_t[]> CopyOfImage(const RdmTable& table);

// COMMANDS; CMD_SHORTCUT only where the table has it.
class CommandRowReader {
 public:
  CommandRowReader(const RdmTable& table, bool hasShortcut);
  void Read(const uint8_t* row, CommandRec& item) const;

 private:
  ListedField id_;
  ListedField parentId_;
  ListedField moduleId_;
  ListedField iconId_;
  ListedField order_;
  ListedField shortName_;
  ListedField name_;
  ListedField flags_;
  std::optional<ListedField> shortcut_;
};

// PARAMETERS.
class ParameterRowReader {
 public:
  explicit ParameterRowReader(const RdmTable& table);
  void Read(const uint8_t* row, ParameterRec& parameter) const;

 private:
  ListedField id_;
  ListedField commandId_;
  ListedField name_;
  ListedField value_;
};
