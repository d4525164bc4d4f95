// Sorting, searching and summing up a list by the values of its fields.

#include <algorithm>
#include <numeric>

#include "VokCliStl/DbDesc.h"
#include "VokCliStl/rdmfld.h"
#include "VokUtils/BoundedFormat.h"
#include "VokUtils/VokUtils/Case.h"

namespace {

// Reads one field of a list's elements without going through the image.
class Column {
 public:
  // A detached field never writes to its database.
  Column(const DbDesc& database, const RecordList& list, const std::string& record, const std::string& field)
      : database_(database),
        list_(list),
        value_(const_cast<DbDesc*>(&database), record, field, /*detached=*/true),
        entry_(database.GetFieldEntry(value_.FieldNumber())),
        offset_(entry_.type == kTypeCompoundKey ? 0 : database.GetFieldOffset(record, field)) {}

  // Both results last until the next call.
  const RdmFld& ByText(int32_t index) {
    database_.FieldToText(list_.At(index) + offset_, text_, value_.FieldNumber());
    return value_.SetString(text_);
  }

  const RdmFld& ByBytes(int32_t index) {
    // SetRaw would make a large unsigned number negative.
    if (entry_.IsUnsigned() && entry_.type != kTypeChar && !entry_.IsGroupOrCompoundKey())
      return ByText(index);
    return value_.SetRaw(list_.At(index) + offset_);
  }

  double Sum() {
    double sum = 0;
    for (int32_t index = 0; index < list_.Count(); ++index) sum += ByBytes(index).GetDouble();
    return sum;
  }

  // The list must not be empty.
  std::string Extreme(bool largest) {
    RdmFld best = ByBytes(0);
    for (int32_t index = 1; index < list_.Count(); ++index) {
      const RdmFld& value = ByBytes(index);
      if (largest ? best < value : best > value) best = value;
    }
    return best.GetCStr();
  }

 private:
  const DbDesc& database_;
  const RecordList& list_;
  RdmFld value_;
  FieldEntry entry_;
  int32_t offset_;
  std::string text_;
};

}  // namespace

void DbDesc::SortList(const std::string& record, const std::string& field, bool descending) {
  const std::string name = ToUpperCopy(field.empty() ? State(record).sortField : field);
  RecordType& type = Type(record);
  RecordList& list = type.List();
  Dictionary().RequireFieldNo(record, name);

  Column column(*this, list, record, name);
  std::vector<RdmFld> values;
  values.reserve(list.Count());
  for (int32_t index = 0; index < list.Count(); ++index) values.push_back(column.ByText(index));
  std::vector<int32_t> order(values.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, [&](int32_t left, int32_t right) { return values[left] < values[right]; });
  if (descending) std::ranges::reverse(order);

  const RecordList unsorted = list;
  for (int32_t index = 0; index < list.Count(); ++index) {
    std::copy_n(unsorted.At(order[index]), list.recordSize, list.At(index));
  }
  type.Show(list.position);
  type.state.sortField = name;
}

std::string DbDesc::GetSortField(const std::string& record) const { return KnownState(record).sortField; }

int32_t DbDesc::FindInList(const std::string& record, const std::string& field, const std::string& value,
                           int32_t from) {
  return FindInList(record, {{field, value}}, from);
}

int32_t DbDesc::FindInList(const std::string& record, const FieldValues& values, int32_t from) {
  if (from < 0) return kNoPosition;
  RecordType& type = Type(record);
  const RecordList& list = type.List();
  type.ClearImage();
  if (!list.Has(from)) return kNoPosition;

  std::vector<RdmFld> wanted;
  std::vector<RdmFld> actual;
  for (const auto& [field, value] : values) {
    wanted.emplace_back(this, record, field, /*detached=*/true).SetString(value);
    actual.emplace_back(this, record, field, /*detached=*/false);
  }
  int32_t index = from;
  for (; list.Has(index); ++index) {
    type.Show(index);
    if (wanted == actual) break;
  }
  if (list.Has(list.position)) type.Show(list.position);
  return list.Has(index) ? index : kNoPosition;
}

bool DbDesc::LocateInList(const std::string& record, const std::string& field, const std::string& value,
                          int32_t from) {
  return LocateInList(record, {{field, value}}, from);
}

bool DbDesc::LocateInList(const std::string& record, const FieldValues& values, int32_t from) {
  const int32_t index = FindInList(record, values, from);
  return index != kNoPosition && SetListPos(record, index);
}

std::string DbDesc::Aggregate(const std::string& record, const std::string& field, int32_t mode) const {
  const RecordList& list = Type(record).List();
  if (mode != kAggregateCount || field != "*") Dictionary().RequireFieldNo(record, field);
  if (mode < kAggregateCount || mode > kAggregateMinimum) {
    throw DbDescError(kInvalidAggregateMode, ThrowLocation::Here(), StrVector(record));
  }
  if (mode == kAggregateCount || list.Count() == 0) return std::to_string(list.Count());

  Column column(*this, list, record, field);
  if (mode == kAggregateMaximum || mode == kAggregateMinimum) {
    return column.Extreme(/*largest=*/mode == kAggregateMaximum);
  }
  return BoundedFormat(kTextBufferSize, "%g", column.Sum() / (mode == kAggregateAverage ? list.Count() : 1));
}
