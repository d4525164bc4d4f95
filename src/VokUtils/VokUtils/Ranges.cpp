#include "VokUtils/VokUtils/Ranges.h"

#include <algorithm>
#include <functional>

#include "VokUtils/VokExceptBaseArg.h"

namespace {

void CheckPos(const std::string& text, size_t pos) {
  if (pos <= text.size()) return;
  const size_t shown = std::min<size_t>(pos, UINT32_MAX);  // So that npos reads the same on every platform.
  throw VokExceptBaseArg(kAboveUpperBound, StrVector(text) << "\r\npos, size: " << shown << text.size());
}

}  // namespace

void CheckPosCount(const std::string& text, size_t pos, size_t& count) {
  CheckPos(text, pos);
  count = std::min(count, text.size() - pos);
}

void CheckRevPosCount(const std::string& text, size_t& pos, size_t& count) {
  if (pos == std::string::npos) pos = text.size();
  CheckPos(text, pos);
  count = std::min(count, pos);
}

const char* CheckIterators(const std::string& text, const char* first, const char* last,
                           const std::string& owner) {
  const std::less<const char*> before;  // Unlike <, it orders pointers into different blocks too.
  const char* const end = text.data() + text.size();
  if (before(first, text.data())) {
    throw VokExceptBaseArg(kBelowLowerBound, StrVector("startIt < " + owner + "begin()"));
  }
  if (before(end, first)) throw VokExceptBaseArg(kAboveUpperBound, StrVector("startIt > " + owner + "end()"));
  if (before(end, last)) throw VokExceptBaseArg(kAboveUpperBound, StrVector("endIt > " + owner + "end()"));
  if (before(last, first)) throw VokExceptBaseArg(kAboveUpperBound, StrVector("endIt < startIt"));
  return last;
}
