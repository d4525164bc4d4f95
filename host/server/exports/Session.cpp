// Blocks, the log, databases, transactions, counters and parameters.

#include <algorithm>

#include "server/Dictionary.h"
#include "server/exports/Exports.h"

VOK_EXPORT(SrvFreePtr, 4, void* block) {
  return Serve([&](State& state) {
    Require(block == nullptr || state.blocks.erase(block) == 1, "not a server block");
    return kSuccess;
  });
}

VOK_EXPORT(SrvServerLog, 8, const char* text, int32_t length) {
  return Serve([&](State& state) {
    state.log.emplace_back(CallerBytes(text, length));
    return kSuccess;
  });
}

VOK_EXPORT(SrvOpenDbExA, 16, int32_t handler, int32_t dbId, const char*, uint8_t) {
  return Serve([&](State& state) {
    if (std::ranges::count(state.store.Databases(), dbId, &Database::id) == 0) return kCannotOpenFile;
    return state.handlers[handler].openDatabases.insert(dbId).second ? kSuccess : kAlreadyOpen;
  });
}

VOK_EXPORT(SrvGetDbDescription, 16, int32_t handler, int32_t dbId, void** block, int32_t* length) {
  return Serve([&](State& state) {
    if (!state.handlers[handler].openDatabases.contains(dbId)) return kNotFound;
    const auto image = DictionaryImage(*std::ranges::find(state.store.Databases(), dbId, &Database::id));
    return Reply(std::string(image.begin(), image.end()), block, length);
  });
}

VOK_EXPORT(SrvBeginTransaction, 16, int32_t handler, const char*, const void*, int32_t) {
  return Serve([&](State& state) { return state.store.Begin(handler) ? kSuccess : kTransactionActive; });
}

VOK_EXPORT(SrvEndTransaction, 8, int32_t handler, uint8_t commit) {
  return Serve([&](State& state) {
    state.store.End(handler, commit != 0);
    return kSuccess;
  });
}

VOK_EXPORT(SrvGetNextId, 12, int32_t handler, const char* counter, int32_t* id) {
  return Serve([&](State& state) {
    state.store.RequireWritable(handler);
    *id = state.store.NextId(counter);
    return kSuccess;
  });
}

VOK_EXPORT(SrvGetServerParam, 12, int32_t, const char* name, void** block) {
  return Serve([&](State& state) {
    const auto parameter = state.parameters.find(name);
    if (parameter == state.parameters.end()) return kNotFound;
    *block = NewBlock(parameter->second + '\0');
    return kSuccess;
  });
}

VOK_EXPORT(SrvSetServerParam, 12, int32_t, const char* name, const char* value) {
  return Serve([&](State& state) {
    state.parameters[name] = value;
    return kSuccess;
  });
}
