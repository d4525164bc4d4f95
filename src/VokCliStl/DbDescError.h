#pragma once

#include "VokCliStl/Codes.h"
#include "VokUtils/VokExceptBaseArg.h"

// The exception of the database client. Its code is a client code, a status of the server, or, below -20000,
// the socket error e stored as -(e + 10000).
class DbDescError : public VokExceptBaseArg {
 public:
  DbDescError(int32_t code, ThrowLocation location, const StrVector& args)
      : VokExceptBaseArg(code, std::move(location), args) {}

  // False for 0 and for the statuses that report an outcome, such as kNotFound.
  bool IsError() const override;
  // Read anew on every request. The text of a socket error lasts until the next one is asked for.
  const char* MessageText() const override;
};
