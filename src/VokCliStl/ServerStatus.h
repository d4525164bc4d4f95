#pragma once

#include <source_location>

#include "VokCliStl/DbDescError.h"

// What a server call returned. A failure raises DbDescError with the status as its code and the given
// arguments, which cost nothing until then:
//
//   ServerStatus(VOK_SERVER(pfGetNextId)(handler, counter.c_str(), &id)).Require(counter);
class ServerStatus {
 public:
  explicit ServerStatus(int32_t status, std::source_location where = std::source_location::current())
      : status_(status), where_(where) {}

  template <class... Args>
  void Require(const Args&... args) const {
    if (status_ != kSuccess) Raise(args...);
  }

  // True for success, false for the one status that the caller takes as an answer.
  template <class... Args>
  bool SucceededUnless(int32_t answer, const Args&... args) const {
    if (status_ == answer) return false;
    Require(args...);
    return true;
  }

  template <class... Args>
  bool Found(const Args&... args) const {
    return SucceededUnless(kNotFound, args...);
  }

 private:
  template <class... Args>
  [[noreturn]] void Raise(const Args&... args) const {
    StrVector list;
    (void)(list << ... << args);
    throw DbDescError(status_, ThrowLocation::Here(where_), list);
  }

  int32_t status_;
  std::source_location where_;
};
