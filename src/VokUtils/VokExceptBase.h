#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <utility>

#include "VokUtils/ErrorCodes.h"
#include "VokUtils/ThrowLocation.h"

// The first and the last code of a range, both included.
using CodeRange = std::pair<int32_t, int32_t>;

// The root of every exception of the library. Unless a text is given, the message is the code's entry in the
// host's string table, read when first asked for. A class with codes of its own overrides OwnCodeRange and
// OwnResourceBase.
class VokExceptBase : public std::exception {
 public:
  explicit VokExceptBase(int32_t code, ThrowLocation location = {});
  explicit VokExceptBase(std::string text, ThrowLocation location = {});
  VokExceptBase(int32_t code, std::string text, ThrowLocation location);

  // The text stays valid until the next call.
  const char* what() const noexcept override;

  // The number of the code's string resource; 0 for a code in no range of the class.
  virtual uint16_t ResourceId() const;
  virtual bool IsOutOfCommonRange() const;
  virtual bool IsError() const;
  virtual bool IsAlwaysError() const { return false; }
  // The message before any argument is filled in. A missing resource gives a fall-back text, never an
  // exception.
  virtual const char* MessageText() const;
  virtual CodeRange OwnCodeRange() const { return {0, 249}; }
  virtual uint16_t OwnResourceBase() const { return 20000; }
  virtual CodeRange CommonCodeRange() const { return {250, 499}; }
  virtual uint16_t CommonResourceBase() const { return 20250; }
  virtual bool IsErrorCode() const;

  int32_t GetErrCode() const { return code_; }
  void GetLocation(ThrowLocation& location) const { location = location_; }
  ThrowLocation& Location() { return location_; }
  const ThrowLocation& Location() const { return location_; }

  // At most 259 characters; empty when there is no location.
  std::string FormatLocation(bool multiLine) const;
  // The printf format takes five texts and a number: label, file, label, function, label, line.
  std::string FormatLocation(const char* format) const;

 protected:
  // What what() gives when there is no memory to build the message.
  static constexpr const char* kNoMemoryForText = "No memory for the error text";

  static bool Contains(CodeRange range, int32_t code) { return range.first <= code && code <= range.second; }
  // An entry of the host's string table; empty when it is missing.
  static std::string HostText(uint32_t resource);

  mutable std::string text_;

 private:
  std::string MissingResourceText() const;

  int32_t code_;
  ThrowLocation location_;
};
