#include "server/Table.h"

#include <limits>
#include <set>

#include "server/Failure.h"

namespace standin {
namespace {

constexpr int32_t kFieldNumbersPerRecord = 1000;

Values ValuesOf(const std::vector<Column>& columns, const char* image, std::optional<int64_t> rowId = {}) {
  Values values;
  values.reserve(columns.size() + 1);
  for (const Column& column : columns) values.push_back(column.Read(image));
  if (rowId) values.emplace_back(*rowId);
  return values;
}

}  // namespace

std::string TableName(const Database& database, const Record& record) {
  return Quoted(Upper(database.name + '_' + record.name));
}

Table::Table(Connection& connection, const Database& database, int32_t recordIndex)
    : connection_(connection) {
  const Record& record = database.records[recordIndex];
  name_ = TableName(database, record);
  imageLength_ = record.ImageLength();
  for (const Field& field : record.fields) {
    if (field.IsStored()) columns_.emplace_back(record, field.name);
  }

  const std::string names = CommaList(columns_, &Column::Name);
  select_ = "SELECT " + names + ", _rowid_ FROM " + name_;
  insert_ = "INSERT INTO " + name_ + " (" + names + ") VALUES (" + Marks(columns_) + ")";
  update_ = "UPDATE " + name_ + " SET (" + names + ") = (" + Marks(columns_) + ") WHERE _rowid_ = ?";
  delete_ = "DELETE FROM " + name_ + " WHERE _rowid_ = ?";

  keys_[kNoKeyNo] = MakeKey({});
  int32_t fieldNo = recordIndex * kFieldNumbersPerRecord;
  for (const Field& field : record.fields) {
    if (field.key != kNoKey) {
      std::vector<Column> columns;
      for (const auto& name : field.type == 'k' ? field.components : std::vector{field.name}) {
        columns.emplace_back(record, name);
      }
      Key& key = keys_[fieldNo] = MakeKey(columns);
      key.createIndex = (field.key == kUnique ? "CREATE UNIQUE INDEX " : "CREATE INDEX ") +
                        Quoted(database.name + '.' + record.name + '.' + field.name) + " ON " + name_ + " (" +
                        CommaList(columns, &Column::Name) + ")";
    }
    ++fieldNo;
  }
}

Table::Key Table::MakeKey(const std::vector<Column>& columns) const {
  std::string up = " ORDER BY ";
  std::string down = up;
  for (const Column& column : columns) {
    up += column.Name() + ", ";
    down += column.Name() + " DESC, ";
  }
  up += "_rowid_";
  down += "_rowid_ DESC";
  const std::string one = " LIMIT 1";

  // Without columns, all rows have the same value.
  const std::string where =
      select_ + " WHERE (" + (columns.empty() ? "0" : CommaList(columns, &Column::Name)) + ")";
  const std::string value = "(" + (columns.empty() ? "0" : Marks(columns)) + ")";
  return {
      .columns = columns,
      .createIndex = "",
      .first = select_ + up + one,
      .last = select_ + down + one,
      .equalAfter = where + " = " + value + " AND _rowid_ > ?" + up + one,
      .equalBefore = where + " = " + value + " AND _rowid_ < ?" + down + one,
      .firstGreater = where + " > " + value + up + one,
      .lastLess = where + " < " + value + down + one,
      .equal = where + " = " + value + up,
      .greater = where + " > " + value + up,
      .less = where + " < " + value + up,
      .between = where + " BETWEEN " + value + " AND " + value + up,
  };
}

const Table::Key& Table::KeyOf(int32_t keyNo) const { return Lookup(keys_, keyNo, "no such key"); }

const Table::Key& Table::SearchKey(int32_t keyNo) const {
  Require(keyNo != kNoKeyNo, "a search needs a key");
  return KeyOf(keyNo);
}

void Table::Create() {
  connection_.RunScript("CREATE TABLE " + name_ + " (" + CommaList(columns_, &Column::Definition) + ")");
  for (const auto& [keyNo, key] : keys_) connection_.RunScript(key.createIndex);
}

void Table::Verify() { connection_.RunScript(select_ + " LIMIT 0"); }

std::optional<Row> Table::Move(Step step, int32_t keyNo, const std::optional<Row>& from) {
  const Key& key = KeyOf(keyNo);
  if (step == Step::kCurrent) return from ? One(select_ + " WHERE _rowid_ = ?", {from->id}) : std::nullopt;
  if (step == Step::kFirst || (step == Step::kNext && !from)) return One(key.first, {});
  if (step == Step::kLast || !from) return One(key.last, {});

  // In two steps: one comparison of value and row id together would pass all the duplicates on every move.
  const bool forward = step == Step::kNext;
  const char* image = from->image.data();
  auto row = One(forward ? key.equalAfter : key.equalBefore, ValuesOf(key.columns, image, from->id));
  return row ? row : One(forward ? key.firstGreater : key.lastLess, ValuesOf(key.columns, image));
}

std::optional<Row> Table::Find(Step step, int32_t keyNo, const char* image, const std::optional<Row>& from) {
  using Ids = std::numeric_limits<int64_t>;
  const Key& key = SearchKey(keyNo);
  if (step == Step::kPrevious) {
    return One(key.equalBefore, ValuesOf(key.columns, image, from ? from->id : Ids::max()));
  }
  return One(key.equalAfter,
             ValuesOf(key.columns, image, from && step == Step::kNext ? from->id : Ids::min()));
}

std::string Table::All() { return List(select_ + " ORDER BY _rowid_", {}); }

std::string Table::EqualToAny(int32_t keyNo, std::string_view images) {
  const Key& key = SearchKey(keyNo);
  Require(images.size() % imageLength_ == 0, "not a whole number of images");
  std::set<Values> wanted;
  for (size_t at = 0; at < images.size(); at += imageLength_) {
    wanted.insert(ValuesOf(key.columns, &images[at]));
  }

  std::string list;
  for (const Values& values : wanted) list += List(key.equal, values);
  return list;
}

std::string Table::Greater(int32_t keyNo, const char* image) {
  const Key& key = SearchKey(keyNo);
  return List(key.greater, ValuesOf(key.columns, image));
}

std::string Table::Less(int32_t keyNo, const char* image) {
  const Key& key = SearchKey(keyNo);
  return List(key.less, ValuesOf(key.columns, image));
}

std::string Table::Between(int32_t keyNo, const char* lower, const char* upper) {
  const Key& key = SearchKey(keyNo);
  Values bounds = ValuesOf(key.columns, lower);
  for (const Column& column : key.columns) bounds.push_back(column.Read(upper));
  return List(key.between, bounds);
}

int32_t Table::Count() {
  int64_t count = 0;
  connection_.Run("SELECT count(*) FROM " + name_, {}, [&](const SqlRow& row) { count = row.Integer(0); });
  return static_cast<int32_t>(count);
}

Row Table::Insert(const char* image) {
  connection_.Run(insert_, ValuesOf(columns_, image));
  return AsStored(connection_.LastRowId(), image);
}

Row Table::Update(int64_t id, const char* image) {
  connection_.Run(update_, ValuesOf(columns_, image, id));
  return AsStored(id, image);
}

void Table::Delete(int64_t id) { connection_.Run(delete_, {id}); }

void Table::DeleteAll() { connection_.Run("DELETE FROM " + name_); }

std::optional<Row> Table::One(const std::string& sql, const Values& values) {
  std::optional<Row> found;
  connection_.Run(sql, values, [&](const SqlRow& row) {
    found = Row{row.Integer(static_cast<int>(columns_.size())), ""};
    AppendImage(row, found->image);
  });
  return found;
}

std::string Table::List(const std::string& sql, const Values& values) {
  std::string list;
  connection_.Run(sql, values, [&](const SqlRow& row) { AppendImage(row, list); });
  return list;
}

void Table::AppendImage(const SqlRow& row, std::string& list) const {
  list.append(imageLength_, '\0');
  char* image = &list[list.size() - imageLength_];
  int index = 0;
  for (const Column& column : columns_) column.Write(row, index++, image);
}

Row Table::AsStored(int64_t id, const char* image) const {
  Row row{id, std::string(image, imageLength_)};
  for (const Column& column : columns_) column.ClearBehindTerminator(row.image.data());
  return row;
}

}  // namespace standin
