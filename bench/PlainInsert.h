#pragma once

#include <string>
#include <variant>
#include <vector>

// The least that storing some rows can cost: prepared inserts straight into SQLite.
class PlainInsert {
 public:
  // Takes the rows that an import left in a store file.
  explicit PlainInsert(const std::string& store);

  // Inserts them into a new store file, in one transaction.
  void Into(const std::string& store) const;

 private:
  using Row = std::vector<std::variant<long long, std::string>>;
  struct Table {
    std::string insert;
    std::vector<Row> rows;
  };

  std::vector<Table> tables_;
};
