// The databases in the map.

#include <iterator>

#include "VokCliStl/DbDescMap.h"
#include "VokUtils/VokUtils.h"

const DbDesc* DbDescMap::Find(const std::string& name) const {
  const auto found = databases_.find(ToUpperCopy(name));
  return found != databases_.end() ? &found->second : nullptr;
}

bool DbDescMap::Contains(const std::string& name) const { return Find(name) != nullptr; }

const DbDesc& DbDescMap::Get(const std::string& name) const {
  if (const DbDesc* database = Find(name)) return *database;
  throw DbDescError(kUnknownDatabase, ThrowLocation::Here(), StrVector(ToUpperCopy(name)));
}

const DbDesc& DbDescMap::GetAt(int32_t position) const {
  if (position < 0 || position >= GetDbCount()) {
    throw DbDescError(kUnknownDatabase, ThrowLocation::Here(), {});
  }
  return std::next(databases_.begin(), position)->second;
}

bool DbDescMap::Add(const DbDesc& database) {
  const std::string name = ToUpperCopy(database.GetName());
  // The entry that is replaced may be the argument itself, so it lives until the copy is made.
  const auto replaced = databases_.extract(name);
  return databases_.try_emplace(name, database).second;
}

bool DbDescMap::Remove(const std::string& name) { return databases_.erase(ToUpperCopy(name)) != 0; }

void DbDescMap::SetOptionsAll(const std::set<int32_t>& options) {
  for (auto& [name, database] : databases_) database.SetOptionsAll(options);
}

void DbDescMap::AddOptionsAll(const std::set<int32_t>& options) {
  for (auto& [name, database] : databases_) database.AddOptionsAll(options);
}

void DbDescMap::RemoveOptionsAll(const std::set<int32_t>& options) {
  for (auto& [name, database] : databases_) database.RemoveOptionsAll(options);
}
