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

// The rows of the list that a search left, read where they lie through ListedField: `visit` is given each
// one's bytes, and must leave the table's list alone. The walk leaves the position and the image as one with
// NextInList does: past the last row with a cleared image, or on the row whose visit raised.
template <class Visit>
void VisitListedRows(RdmTable& table, Visit visit) {
  const RecordList& list = table.List();
  int32_t row = 0;
  try {
    for (; row < list.Count(); ++row) visit(list.At(row));
  } catch (...) {
    table.SetListPos(row);
    throw;
  }
  table.ListMove(kLast);
  table.NextInList();
}

// ForEachRow and ForEachRowOfListedKeys, with the visits of VisitListedRows.
template <class Visit>
bool ForEachListedRow(RdmTable& table, const std::string& key, Visit visit) {
  if (!table.FindList(key, kBeforeFirst)) return false;
  VisitListedRows(table, visit);
  return true;
}

template <class Visit>
bool ForEachListedRowOfListedKeys(RdmTable& table, const std::string& key, Visit visit) {
  if (!table.FindListOr(key, kBeforeFirst)) return false;
  VisitListedRows(table, visit);
  return true;
}
