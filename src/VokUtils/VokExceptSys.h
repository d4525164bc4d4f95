#pragma once

#include "VokUtils/VokExceptBaseArg.h"

// A failed Windows call: the error number is the code, and the system's text for it the message.
class VokExceptSys : public VokExceptBaseArg {
 public:
  VokExceptSys(uint32_t error, ThrowLocation location, const StrVector& args);
};

// How an operation with a raise flag ends after a failed Windows call: raises VokExceptSys for the thread's
// last error when asked to, and otherwise returns that error. The arguments are converted only after the
// error has been read, because allocating may change it.
struct LastSystemError {
  explicit LastSystemError(std::source_location where = std::source_location::current());

  template <class... Args>
  uint32_t Report(bool raise, const Args&... args) const {
    if (!raise) return error;
    StrVector list;
    (void)(list << ... << args);
    throw VokExceptSys(error, ThrowLocation::Here(location), list);
  }

  uint32_t error;
  std::source_location location;
};
