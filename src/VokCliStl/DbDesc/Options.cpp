// The record options.

#include "VokCliStl/DbDesc.h"

namespace {

void Add(RecordState& state, const std::set<int32_t>& options) {
  state.options.insert(options.begin(), options.end());
}

void Remove(RecordState& state, const std::set<int32_t>& options) {
  for (const int32_t option : options) state.options.erase(option);
}

}  // namespace

std::set<int32_t> DbDesc::GetOptions(const std::string& record) const { return State(record).options; }

void DbDesc::SetOptions(const std::string& record, const std::set<int32_t>& options) {
  State(record).options = options;
}

void DbDesc::AddOptions(const std::string& record, const std::set<int32_t>& options) {
  Add(State(record), options);
}

void DbDesc::RemoveOptions(const std::string& record, const std::set<int32_t>& options) {
  Remove(State(record), options);
}

void DbDesc::SetOptionsAll(const std::set<int32_t>& options) {
  for (RecordType& type : types_) type.state.options = options;
}

void DbDesc::AddOptionsAll(const std::set<int32_t>& options) {
  for (RecordType& type : types_) Add(type.state, options);
}

void DbDesc::RemoveOptionsAll(const std::set<int32_t>& options) {
  for (RecordType& type : types_) Remove(type.state, options);
}
