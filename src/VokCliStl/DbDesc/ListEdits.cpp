// Adding, changing and removing the elements of a list.

#include <algorithm>

#include "VokCliStl/DbDesc.h"

void DbDesc::AppendToList(const std::string& record) {
  RecordType& type = SizedType(record);
  type.AppendList(type.image.data(), type.ImageLength());
}

bool DbDesc::AppendValuesToList(const std::string& record, const std::string& field,
                                const std::vector<std::string>& values) {
  RequireRecordNo(record);
  return AppendValuesToList(record, {{field, values}});
}

bool DbDesc::AppendValuesToList(const std::string& record, const Columns& columns) {
  RecordType& type = SizedType(record);
  const size_t count = columns.empty() ? 0 : columns.begin()->second.size();
  for (const auto& [field, values] : columns) {
    Dictionary().RequireFieldNo(record, field);
    if (values.size() != count) return false;
  }
  if (count == 0) return false;

  // Filled on the side, so that a value that is refused appends nothing.
  RecordList rows{std::vector<uint8_t>(count * type.image.size()), type.ImageLength()};
  for (const auto& [field, values] : columns) {
    const int32_t fieldNo = FindFieldNo(record, field);
    for (int32_t row = 0; row < rows.Count(); ++row) TextToRecord(rows.At(row), values[row], fieldNo);
  }
  type.AppendList(rows.data.data(), rows.Bytes());
  return true;
}

bool DbDesc::WriteToList(const std::string& record, bool raise) {
  RecordType& type = Type(record);
  RecordList& list = type.List();
  if (!list.Has(list.position)) {
    if (raise) throw DbDescError(kNotFound, ThrowLocation::Here(), StrVector(record));
    return false;
  }
  std::ranges::copy(type.image, list.At(list.position));
  return true;
}

bool DbDesc::RemoveFromList(const std::string& record, int32_t index) {
  if (index < 0) return false;
  RecordType& type = Type(record);
  RecordList& list = type.List();
  if (!list.Has(index)) return false;
  const auto element = list.data.begin() + index * list.recordSize;
  list.data.erase(element, element + list.recordSize);

  const int32_t count = list.Count();
  if (count == 0 || list.position == count) {
    type.Show(count - 1);
  } else if (list.position == index) {
    type.Show(index);
  }
  if (list.position >= count) {
    list.position = count;
  } else if (list.position > index) {
    --list.position;
  }
  return true;
}

int32_t DbDesc::RemoveMatchFromList(const std::string& record, const std::string& field,
                                    const std::string& value, int32_t from) {
  const int32_t index = FindInList(record, field, value, from);
  RemoveFromList(record, index);
  return index;
}

void DbDesc::RemoveAllMatchesFromList(const std::string& record, const std::string& field,
                                      const std::string& value, int32_t from) {
  while (from >= 0) from = RemoveMatchFromList(record, field, value, from);
}
