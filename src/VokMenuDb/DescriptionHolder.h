#pragma once

#include <memory>
#include <source_location>
#include <string>

class DbDesc;
class DbDescMap;

// The description that a handler works on: its own copy, a borrowed one, or none. A handler opens like this,
// so that the description may be the very one that it owns:
//
//   DescriptionHolder next = database_.Borrow(description);
//   Close();
//   database_ = next;
class DescriptionHolder {
 public:
  // An own copy, without RecOptClearOnNotFound.
  static DescriptionHolder CopyOf(const DbDesc& original);
  // The same of an open database. A null map raises kNoDatabase.
  static DescriptionHolder CopyOf(DbDescMap* databases, const std::string& name);

  // A holder of that description, which owns it too when this one does.
  DescriptionHolder Borrow(DbDesc* description) const;
  void Reset() { *this = {}; }

  bool Owns() const { return owned_ != nullptr; }
  // Null when there is none.
  DbDesc* Get() const { return description_; }
  // Raises kNoDatabase when there is none.
  DbDesc& Require(std::source_location where = std::source_location::current()) const;

 private:
  std::shared_ptr<DbDesc> owned_;
  DbDesc* description_ = nullptr;
};
