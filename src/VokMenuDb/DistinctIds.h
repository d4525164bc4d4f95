#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

// The ids in their order, without the later repetitions.
inline std::vector<int32_t> DistinctIds(const std::vector<int32_t>& ids) {
  std::unordered_set<int32_t> seen(ids.size());
  std::vector<int32_t> distinct;
  for (const int32_t id : ids) {
    if (seen.insert(id).second) distinct.push_back(id);
  }
  return distinct;
}
