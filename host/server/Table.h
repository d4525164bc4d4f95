#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/Column.h"

namespace standin {

// The key number that stands for the order of insertion.
constexpr int32_t kNoKeyNo = -1;

// A stored record. It keeps its place in every key's order after it was deleted.
struct Row {
  int64_t id;  // Rises in the order of insertion.
  std::string image;
};

// In the order of the cursor operations.
enum class Step { kFirst, kPrevious, kNext, kLast, kCurrent };

// The records of one type. An image is ImageLength() bytes, and a list is images one after the other. A key
// number that is no key of the record type throws a Failure.
class Table {
 public:
  Table(Connection& connection, const Database& database, int32_t recordIndex);

  void Create();
  // Throws unless the store has the table with all its columns.
  void Verify();

  size_t ImageLength() const { return imageLength_; }
  void RequireKey(int32_t keyNo) const { KeyOf(keyNo); }

  std::optional<Row> Move(Step step, int32_t keyNo, const std::optional<Row>& from);
  // The same among the rows with the image's key value; kFirst, kNext and kPrevious only.
  std::optional<Row> Find(Step step, int32_t keyNo, const char* image, const std::optional<Row>& from);

  std::string All();
  std::string EqualToAny(int32_t keyNo, std::string_view images);
  std::string Greater(int32_t keyNo, const char* image);
  std::string Less(int32_t keyNo, const char* image);
  std::string Between(int32_t keyNo, const char* lower, const char* upper);
  int32_t Count();

  // Each gives the row as it is stored.
  Row Insert(const char* image);
  Row Update(int64_t id, const char* image);
  void Delete(int64_t id);
  void DeleteAll();

 private:
  // A key with the texts of its statements.
  struct Key {
    std::vector<Column> columns;
    std::string createIndex;
    std::string first, last, equalAfter, equalBefore, firstGreater, lastLess;  // One row.
    std::string equal, greater, less, between;                                 // A list.
  };

  Key MakeKey(const std::vector<Column>& columns) const;
  const Key& KeyOf(int32_t keyNo) const;
  // A key that has a value to search by.
  const Key& SearchKey(int32_t keyNo) const;

  std::optional<Row> One(const std::string& sql, const Values& values);
  std::string List(const std::string& sql, const Values& values);
  void AppendImage(const SqlRow& row, std::string& list) const;
  Row AsStored(int64_t id, const char* image) const;

  Connection& connection_;
  std::string name_;
  size_t imageLength_;
  std::vector<Column> columns_;
  std::map<int32_t, Key> keys_;
  std::string select_, insert_, update_, delete_;
};

// The quoted name of a record type's table.
std::string TableName(const Database& database, const Record& record);

}  // namespace standin
