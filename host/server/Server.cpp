#include "server/Server.h"

#include <new>

#include "server/Failure.h"
#include "server/State.h"

namespace standin {
namespace {

std::unique_ptr<State> current;
bool storeWasInUse = false;

int32_t Logged(int32_t status, const char* reason) noexcept {
  try {
    if (current != nullptr) current->log.emplace_back(reason);
  } catch (const std::bad_alloc&) {
    // The status still tells of the failure.
  }
  return status;
}

}  // namespace

State& CurrentState() {
  if (current == nullptr) UseMemoryStore();
  return *current;
}

int32_t StatusOfException() noexcept {
  try {
    throw;
  } catch (const StoreInUse& failure) {
    storeWasInUse = true;
    return Logged(failure.status, failure.what());
  } catch (const Failure& failure) {
    return failure.status == kCannotWriteFile ? Logged(failure.status, failure.what()) : failure.status;
  } catch (const std::bad_alloc&) {
    return kOutOfMemory;
  } catch (const std::exception& exception) {
    return Logged(kUnexpectedException, exception.what());
  } catch (...) {
    return kUnexpectedException;
  }
}

StoreNotOpened::StoreNotOpened(const std::string& path, const std::string& reason)
    : std::runtime_error("Cannot open the store " + path + ": " + reason), reason_(reason) {}

std::string StoreNotOpened::Naming(const std::string& store) const {
  return StoreNotOpened(store, reason_).what();
}

void UseMemoryStore(const std::vector<Database>& databases) {
  storeWasInUse = false;
  current = std::make_unique<State>(":memory:", IfMissing::kCreate, databases);
}

void UseFileStore(const std::string& path, IfMissing ifMissing, const std::vector<Database>& databases) {
  // SQLite takes these for a temporary store or a URI.
  const bool isSpecial = path.empty() || path.starts_with(':') || path.starts_with("file:");
  storeWasInUse = false;
  try {
    current = std::make_unique<State>(isSpecial ? "./" + path : path, ifMissing, databases);
  } catch (const Failure& failure) {
    storeWasInUse = dynamic_cast<const StoreInUse*>(&failure) != nullptr;
    throw StoreNotOpened(path, failure.what());
  }
}

Rows RunSql(const std::string& sql) { return CurrentState().store.RunSql(sql); }

void* NewBlock(std::string_view bytes) {
  auto block = std::make_unique_for_overwrite<char[]>(bytes.size());
  char* address = block.get();
  bytes.copy(address, bytes.size());
  CurrentState().blocks.emplace(address, std::move(block));
  return address;
}

size_t LiveBlockCount() { return CurrentState().blocks.size(); }

bool HasOpenTransaction() { return CurrentState().store.HasTransaction(); }

bool StoreHoldsOnlyItsTables() noexcept {
  try {
    return CurrentState().store.HoldsOnlyItsTables();
  } catch (const std::exception&) {
    return false;  // What cannot be told is not the server's.
  }
}

bool StoreWasInUse() { return storeWasInUse; }

const std::vector<std::string>& Log() { return CurrentState().log; }

}  // namespace standin
