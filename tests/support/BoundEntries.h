#pragma once

#include <string>
#include <vector>

#include "VokCliStl/FunctionLoader.h"

// The names of the entries that are not empty, in the table's order.
inline std::vector<std::string> BoundEntries(const SrvFunctionTable& table) {
  std::vector<std::string> bound;
#define NOTE_IF_BOUND(field, name, bytes, parameters) \
  if (table.field != nullptr) bound.emplace_back(#field);
  VOK_SERVER_FUNCTIONS(NOTE_IF_BOUND)
  return bound;
}
