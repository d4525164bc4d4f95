#include "VokMenu/VersionNumber.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "VokUtils/VokUtils/IntegerParsing.h"
#include "VokUtils/VokUtils/Split.h"

namespace {

template <class Parts, class Relation>
bool EachPair(const Parts& a, const Parts& b, uint16_t count, Relation holds) {
  return std::equal(a.begin(), a.begin() + std::min(count, VersionNumber::kPartCount), b.begin(), holds);
}

}  // namespace

void VersionNumber::Parse(const char* text) {
  std::vector<std::string> pieces;
  if (text != nullptr) SplitText(text, pieces, '.', /*upper=*/false, kNoWrap);
  std::erase(pieces, "");
  pieces.resize(kPartCount);
  std::ranges::transform(pieces, parts_.begin(),
                         [](const std::string& piece) { return static_cast<uint16_t>(Atoi(piece)); });
}

std::string VersionNumber::ToString(uint16_t count) const {
  std::string text = std::to_string(parts_[0]);
  for (size_t i = 1; i < std::min(count, kPartCount); ++i) text += '.' + std::to_string(parts_[i]);
  return text;
}

bool VersionNumber::IsZeroFrom(uint16_t start) const {
  return std::all_of(parts_.begin() + (start <= kPartCount ? start : 0), parts_.end(),
                     [](uint16_t part) { return part == 0; });
}

bool VersionNumber::PartsEqual(const VersionNumber& a, const VersionNumber& b, uint16_t count) {
  return EachPair(a.parts_, b.parts_, count, std::equal_to());
}

bool VersionNumber::AllPartsLess(const VersionNumber& a, const VersionNumber& b, uint16_t count) {
  return EachPair(a.parts_, b.parts_, count, std::less());
}

bool VersionNumber::AllPartsGreater(const VersionNumber& a, const VersionNumber& b, uint16_t count) {
  return EachPair(a.parts_, b.parts_, count, std::greater());
}

bool VersionNumber::IsVersionText(const std::string& text, uint16_t count) {
  if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos) return false;
  return std::ranges::count(text, '.') + (text.back() != '.' ? 1 : 0) == count;
}
