#pragma once

#include <string>

// A range of a text is a position and a count, where npos means all that there is. These checks cut the count
// to the text, and raise VokExceptBaseArg kAboveUpperBound, without a location, for a position beyond it.
void CheckPosCount(const std::string& text, size_t pos, size_t& count);

// For backward searches: the range is the `count` characters before `pos`, and npos is the end of the text.
void CheckRevPosCount(const std::string& text, size_t& pos, size_t& count);

// Raises unless first and last lie in that order within the text's storage; returns last. The messages put
// `owner` before begin() and end().
const char* CheckIterators(const std::string& text, const char* first, const char* last,
                           const std::string& owner = "target.");
