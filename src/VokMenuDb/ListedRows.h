#pragma once

#include <string>

#include "VokCliStl/Modes.h"
#include "VokCliStl/RdmTable.h"

// A list search, and a walk through its result: each row in turn is the table's image while `visit` runs. The
// visit may write the row, but not search the same table. The result is false when there is no row.

inline const std::string kEveryRow;  // As the key of a search.

// The rows that have the image's value in the key.
template <class Visit>
bool ForEachRow(RdmTable& table, const std::string& key, Visit visit) {
  if (!table.FindList(key, kBeforeFirst)) return false;
  while (table.NextInList()) visit();
  return true;
}

// The rows that have the key value of any element of the table's list.
template <class Visit>
bool ForEachRowOfListedKeys(RdmTable& table, const std::string& key, Visit visit) {
  if (!table.FindListOr(key, kBeforeFirst)) return false;
  while (table.NextInList()) visit();
  return true;
}
