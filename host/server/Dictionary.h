#pragma once

#include <cstdint>
#include <vector>

#include "server/Declarations.h"

namespace standin {

// The bytes of a stored record that come before its image.
constexpr int16_t kDataOffset = 6;

// The database's dictionary in the ".dbd" layout: one file entry per record type, and no sets, members or
// sorts. Names stand as they were declared.
std::vector<uint8_t> DictionaryImage(const Database& database);

}  // namespace standin
