// Searches that give a list of records.

#include "server/exports/Exports.h"

namespace standin {
namespace {

template <class Search>
int32_t List(int32_t dbId, int32_t recordNo, void** block, int32_t* length, Search search) {
  return Serve([&](State& state) {
    const std::string list = search(state.store.TableOf(dbId, recordNo));
    return list.empty() ? kNotFound : Reply(list, block, length);
  });
}

std::string_view OneImage(const Table& table, const void* image, int32_t length) {
  RequireImageLength(table, length);
  return CallerBytes(image, length);
}

}  // namespace
}  // namespace standin

VOK_EXPORT(SrvFindList, 28, int32_t, int32_t* length, void** keyImages, void** block, int32_t dbId,
           int32_t recordNo, int32_t keyNo) {
  return List(dbId, recordNo, block, length,
              [&](Table& table) { return table.EqualToAny(keyNo, OneImage(table, *keyImages, *length)); });
}

VOK_EXPORT(SrvFindListOr, 28, int32_t, int32_t* length, void** keyImages, void** block, int32_t dbId,
           int32_t recordNo, int32_t keyNo) {
  return List(dbId, recordNo, block, length,
              [&](Table& table) { return table.EqualToAny(keyNo, CallerBytes(*keyImages, *length)); });
}

VOK_EXPORT(SrvFindGreater, 28, int32_t, int32_t* length, void** keyImages, void** block, int32_t dbId,
           int32_t recordNo, int32_t keyNo) {
  return List(dbId, recordNo, block, length, [&](Table& table) {
    return table.Greater(keyNo, OneImage(table, *keyImages, *length).data());
  });
}

VOK_EXPORT(SrvFindLess, 28, int32_t, int32_t* length, void** keyImages, void** block, int32_t dbId,
           int32_t recordNo, int32_t keyNo) {
  return List(dbId, recordNo, block, length,
              [&](Table& table) { return table.Less(keyNo, OneImage(table, *keyImages, *length).data()); });
}

VOK_EXPORT(SrvFindBetween, 32, int32_t, int32_t dbId, int32_t recordNo, const void* lower, const void* upper,
           void** block, int32_t keyNo, int32_t* length) {
  return List(dbId, recordNo, block, length, [&](Table& table) {
    return table.Between(keyNo, OneImage(table, lower, *length).data(),
                         OneImage(table, upper, *length).data());
  });
}

VOK_EXPORT(SrvGetAllRec, 20, int32_t, int32_t dbId, int32_t recordNo, int32_t* length, void** block) {
  return List(dbId, recordNo, block, length, [](Table& table) { return table.All(); });
}

VOK_EXPORT(SrvGetCount, 16, int32_t, int32_t dbId, int32_t recordNo, int32_t* count) {
  return Serve([&](State& state) {
    *count = state.store.TableOf(dbId, recordNo).Count();
    return *count == 0 ? kNotFound : kSuccess;
  });
}
