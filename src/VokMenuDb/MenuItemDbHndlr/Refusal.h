#pragma once

#include <source_location>

#include "VokUtils/VokExceptBaseArg.h"

// Ends an operation that has a raise flag: raises the code, or gives false.
inline bool Refuse(bool raise, int32_t code, const StrVector& args,
                   std::source_location where = std::source_location::current()) {
  if (raise) throw VokExceptBaseArg(code, ThrowLocation::Here(where), args);
  return false;
}
