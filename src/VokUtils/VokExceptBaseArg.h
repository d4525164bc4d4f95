#pragma once

#include <string>

#include "VokUtils/StrVector.h"
#include "VokUtils/VokExceptBase.h"

// An exception whose arguments fill the placeholders of its message:
//
//   throw VokExceptBaseArg(kEntryMissing, ThrowLocation::Here(), StrVector("ID") << id);
class VokExceptBaseArg : public VokExceptBase {
 public:
  VokExceptBaseArg(int32_t code, const StrVector& args);
  VokExceptBaseArg(int32_t code, ThrowLocation location, const StrVector& args);
  VokExceptBaseArg(std::string text, const StrVector& args);
  VokExceptBaseArg(std::string text, ThrowLocation location, const StrVector& args);
  VokExceptBaseArg(int32_t code, std::string text, ThrowLocation location, const StrVector& args);

  const char* what() const noexcept override;

  virtual StrVector& GetArgs() { return args_; }
  // Not virtual: the class has one slot for GetArgs.
  const StrVector& GetArgs() const { return args_; }
  // "%N" takes argument N, each "%s" the next one that no number took, and the rest follow in parentheses.
  // Without arguments the text is unchanged.
  virtual std::string FormatText(std::string text) const;

 private:
  mutable std::string formatted_;
  StrVector args_;
};

// Fills in "%N" (counted from 1) and "%%". A number beyond the arguments keeps its digits and loses its '%'.
// `remaining`, when given, is replaced by the arguments that no number took.
std::string ExpandPlaceholders(const std::string& text, const StrVector& args,
                               StrVector* remaining = nullptr);
