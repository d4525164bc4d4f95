/*
 * Adds arguments to the messages of the base class. what() takes the raw message from the base and
 * passes it through FormatText, which places each argument by number, then at a "%s", and
 * otherwise in a list at the end.
 */
#include "VokUtils/VokExceptBaseArg.h"

#include <charconv>
#include <new>
#include <vector>

VokExceptBaseArg::VokExceptBaseArg(int32_t code, const StrVector& args) : VokExceptBase(code), args_(args) {}

VokExceptBaseArg::VokExceptBaseArg(int32_t code, ThrowLocation location, const StrVector& args)
    : VokExceptBase(code, std::move(location)), args_(args) {}

VokExceptBaseArg::VokExceptBaseArg(std::string text, const StrVector& args)
    : VokExceptBase(std::move(text)), args_(args) {}

VokExceptBaseArg::VokExceptBaseArg(std::string text, ThrowLocation location, const StrVector& args)
    : VokExceptBase(std::move(text), std::move(location)), args_(args) {}

VokExceptBaseArg::VokExceptBaseArg(int32_t code, std::string text, ThrowLocation location,
                                   const StrVector& args)
    : VokExceptBase(code, std::move(text), std::move(location)), args_(args) {}

const char* VokExceptBaseArg::what() const noexcept {
  try {
    // Kept in a member because the caller gets a pointer into it; the next call replaces it.
    formatted_ = FormatText(VokExceptBase::what());
    return formatted_.c_str();
  } catch (const std::bad_alloc&) {
    return kNoMemoryForText;
  }
}

// "Bad %1 in %s" with the arguments 7, x and y gives "Bad 7 in x", and then "(y)" on a new line.
// Without arguments the text is returned as it is, with even "%%" unchanged.
std::string VokExceptBaseArg::FormatText(std::string text) const {
  if (args_.empty()) return text;
  StrVector remaining;
  text = ExpandPlaceholders(text, args_, &remaining);

  auto next = remaining.begin();
  for (; next != remaining.end(); ++next) {
    const size_t slot = text.find("%s");
    if (slot == std::string::npos) break;
    text.replace(slot, 2, *next);
  }
  if (next == remaining.end()) return text;

  for (const char* separator = "\r\n ("; next != remaining.end(); ++next, separator = ", ") {
    text.append(separator).append(*next);
  }
  return text + ')';
}

// Makes a single pass, so a "%2" that comes in with an argument is not expanded.
std::string ExpandPlaceholders(const std::string& text, const StrVector& args, StrVector* remaining) {
  std::string expanded;
  std::vector<bool> used(args.size());
  const char* const end = text.data() + text.size();
  for (const char* at = text.data(); at != end;) {
    if (*at != '%' || at + 1 == end) {
      expanded += *at++;
    } else if (at[1] < '1' || at[1] > '9') {
      // "%%" becomes one percent sign. Other pairs are copied whole, which leaves "%s" for
      // FormatText to fill.
      expanded.append(at, at[1] == '%' ? 1 : 2);
      at += 2;
    } else {
      size_t number = 0;
      // Takes all the digits, so "%12" means argument 12. The first digit is not 0, so `number -
      // 1` cannot wrap.
      const auto [afterDigits, overflow] = std::from_chars(at + 1, end, number);
      if (overflow == std::errc() && number <= args.size()) {
        expanded += args[number - 1];
        used[number - 1] = true;
      } else {
        // Without such an argument only the digits stay: "%5" with two arguments becomes "5".
        expanded.append(at + 1, afterDigits);
      }
      at = afterDigits;
    }
  }

  if (remaining != nullptr) {
    // Collected apart and assigned last, so `remaining` may be the same object as `args`.
    StrVector unused;
    for (size_t i = 0; i < args.size(); ++i) {
      if (!used[i]) unused << args[i];
    }
    *remaining = unused;
  }
  return expanded;
}
