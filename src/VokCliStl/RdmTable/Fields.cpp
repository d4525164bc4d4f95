// Binding a table, and its fields and their aliases.

#include <algorithm>

#include "VokCliStl/RdmTable.h"
#include "VokUtils/BoundedFormat.h"
#include "VokUtils/VokUtils.h"

namespace {

DbDescError UnknownField(const StrVector& args,
                         std::source_location where = std::source_location::current()) {
  return {kUnknownField, ThrowLocation::Here(where), args};
}

}  // namespace

RdmTable::RdmTable(DbDesc* database, const std::string& name)
    : name_(ToUpperCopy(name)), database_(database) {
  const int32_t recordNo = Db().FindRecordNo(name);
  if (recordNo == kNotInDictionary) {
    throw DbDescError(kUnknownRecord, ThrowLocation::Here(), StrVector(database->GetName()) << name);
  }
  counter_ = database->GetName() + "_" + name + "_NextID";

  std::vector<std::string> names;
  database->GetRecordFieldNames(recordNo, names, /*withGroupAndCompound=*/false);
  SetFieldNames(std::move(names));
}

RdmTable& RdmTable::operator=(const RdmTable& other) {
  name_ = other.name_;
  database_ = other.database_;
  columns_ = other.columns_;
  fieldNames_ = other.fieldNames_;
  counter_ = other.counter_;
  bookmarks_ = other.bookmarks_;
  cursors_ = other.cursors_;
  return *this;
}

DbDesc* RdmTable::Desc(const ThrowLocation& location) const {
  if (database_ == nullptr) throw DbDescError(kNoDatabase, location, {});
  return database_;
}

const char* RdmTable::GetDbName() const { return Db().GetName().c_str(); }

std::string RdmTable::FullName() const {
  return BoundedFormat(kTextBufferSize, "%s.%s", GetDbName(), GetName());
}

// A table has few fields, and most names differ in length: a walk is faster than a tree.
const RdmTable::Column* RdmTable::FindByAlias(const std::string& alias) const {
  const auto found = std::ranges::find(columns_, alias, &Column::alias);
  return found != columns_.end() ? &*found : nullptr;
}

const RdmTable::Column* RdmTable::FindByName(const std::string& name) const {
  const auto found = std::ranges::find(columns_, name, &Column::name);
  return found != columns_.end() ? &*found : nullptr;
}

const RdmTable::Column& RdmTable::ColumnOf(const std::string& field) const {
  const std::string alias = ToUpperCopy(field);
  const Column* column = FindByAlias(alias);
  if (column == nullptr) throw UnknownField(StrVector(name_) << alias);
  return *column;
}

const RdmFld& RdmTable::FieldAt(int16_t index) const {
  const Column* column = index >= 0 && index < GetFieldCount() ? FindByName(fieldNames_[index]) : nullptr;
  if (column == nullptr) throw UnknownField(StrVector(name_) << index);
  return column->field;
}

int16_t RdmTable::GetFieldIndex(const std::string& field) const {
  const std::string alias = ToUpperCopy(field);
  const Column* column = FindByAlias(alias);
  if (column == nullptr) throw UnknownField(StrVector(alias));
  return static_cast<int16_t>(
      std::ranges::count_if(columns_, [&](const Column& other) { return other.name < column->name; }));
}

bool RdmTable::HasName(const std::string& name, bool asField) const {
  const std::string upper = ToUpperCopy(name);
  return (asField ? FindByName(upper) : FindByAlias(upper)) != nullptr;
}

const std::string& RdmTable::ResolveKey(const std::string& key) const {
  const Column* column = FindByAlias(ToUpperCopy(key));
  return column != nullptr ? column->name : key;
}

DbDesc::FieldValues RdmTable::ResolveFields(DbDesc::FieldValues values) const {
  for (auto& [field, value] : values) field = ResolveField(field);
  return values;
}

void RdmTable::ReplaceByAliases(std::vector<std::string>& names) const {
  for (std::string& name : names) name = AliasOf(name, /*raise=*/true);
}

bool RdmTable::SetAlias(const std::string& alias, const std::string& dictionaryName) {
  const std::string newAlias = ToUpperCopy(alias);
  const std::string name = ToUpperCopy(dictionaryName);
  if (newAlias == name) return true;
  if (const Column* holder = FindByAlias(newAlias)) {
    if (holder->name != name) throw DbDescError(kAliasTaken, ThrowLocation::Here(), StrVector(newAlias));
    return true;
  }

  const auto column = std::ranges::find(columns_, name, &Column::name);
  if (column == columns_.end() || column->alias != name) throw UnknownField(StrVector(name));
  column->alias = newAlias;
  fieldsChanged_ = true;
  return true;
}

bool RdmTable::SetAliases(const Aliases& aliases) {
  return std::ranges::all_of(aliases, [&](const auto& pair) { return SetAlias(pair.first, pair.second); });
}

std::string RdmTable::AliasOf(const std::string& dictionaryName, bool raise) const {
  const std::string name = ToUpperCopy(dictionaryName);
  if (const Column* column = FindByName(name)) return column->alias;
  if (raise) throw UnknownField(StrVector(name_) << name);
  return "";
}

void RdmTable::GetFieldAliases(VoMap<std::string, std::string>& aliases) const {
  for (const Column& column : columns_) aliases.Insert(column.name, column.alias);
}

void RdmTable::AddField(const RdmFld& field) {
  const std::string name = ToUpperCopy(field.GetName());
  if (FindByAlias(name) != nullptr || FindByName(name) != nullptr) {
    throw UnknownField(StrVector(field.GetName()));
  }
  if (name.empty()) throw UnknownField({});
  fieldNames_.push_back(name);
  columns_.push_back({name, name, field});
  fieldsChanged_ = true;
}

void RdmTable::SetFieldNames(std::vector<std::string> names) {
  DbDesc* const database = &Db();
  columns_.clear();
  fieldNames_ = std::move(names);
  for (const std::string& name : fieldNames_) {
    if (FindByName(name) == nullptr) {
      columns_.push_back({name, name, RdmFld(database, name_, name, /*detached=*/false)});
    }
  }
  fieldsChanged_ = true;
}

void RdmTable::CopyFields(const RdmTable& other) {
  DbDesc* const database = &Db();
  // Built aside, since the other table may be this one.
  std::deque<Column> columns = other.columns_;
  for (Column& column : columns) {
    RdmFld& field = column.field;
    FieldEntry entry;
    field.GetFieldEntry(entry);
    field = field.IsDetached()
                ? RdmFld(name_, field.GetName(), entry.type, entry.length, entry.flags == kUnsignedFlag)
                : RdmFld(database, name_, field.GetName(), /*detached=*/false);
  }
  fieldNames_ = other.fieldNames_;
  columns_ = std::move(columns);
  fieldsChanged_ = true;
}
