#pragma once

#include <cstddef>
#include <string>

#include "server/Declarations.h"
#include "server/Sql.h"

namespace standin {

// A stored field: carries its value between a record image and SQL.
class Column {
 public:
  Column(const Record& record, const std::string& fieldName);

  // Quoted.
  const std::string& Name() const { return name_; }
  std::string Definition() const;

  // A text or a blob points into the image.
  Value Read(const char* image) const;
  // The image's field must be zero.
  void Write(const SqlRow& row, int index, char* image) const;
  void ClearBehindTerminator(char* image) const;

 private:
  enum class Kind { kSigned, kUnsigned, kFloat, kDouble, kText, kBytes };

  static Kind KindOf(const Field& field);

  std::string name_;
  Kind kind_;
  size_t offset_;
  size_t length_;
};

}  // namespace standin
