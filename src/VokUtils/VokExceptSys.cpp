/*
 * Turns a Windows error number into message text, falling back from the system's own text to the
 * text of the failed look-up, and then to a fixed line with both numbers.
 */
#include "VokUtils/VokExceptSys.h"

#include "VokUtils/BoundedFormat.h"
#include "VokUtils/VokWinUtils/Messages.h"

namespace {

constexpr size_t kUndescribedTextSize = 50;

}  // namespace

VokExceptSys::VokExceptSys(uint32_t error, ThrowLocation location, const StrVector& args)
    : VokExceptBaseArg(static_cast<int32_t>(error), std::move(location), args) {
  uint32_t lookupError = ERROR_SUCCESS;
  text_ = SystemMessage(error, &lookupError);
  if (!text_.empty()) return;

  if (lookupError != error) {
    text_ = SystemMessage(lookupError);
    // The message now describes the look-up's failure, so the original number replaces the
    // caller's arguments. Without any text the arguments are dropped, as the line built below
    // holds both numbers.
    GetArgs() = text_.empty() ? StrVector() : StrVector(GetErrCode());
  }
  if (text_.empty()) {
    text_ = BoundedFormat(kUndescribedTextSize, "System-error. Last ErrCodes: %d (%d)", GetErrCode(),
                          static_cast<int32_t>(lookupError));
  }
}

// `error` is declared before `location` and so is initialized first, while the thread's last error
// is still untouched.
LastSystemError::LastSystemError(std::source_location where) : error(GetLastError()), location(where) {}
