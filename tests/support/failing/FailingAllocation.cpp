/*
 * Replaces operator new and delete for the whole program, with malloc beneath, so that one chosen
 * allocation can fail. A FailingAllocation sets a counter that Allocate runs down. The counter is
 * shared by the process, so a second object would overwrite the count of the first.
 */
#include "support/failing/FailingAllocation.h"

#include <cstdlib>
#include <new>

namespace {

constexpr int64_t kNeverFail = -1;

int64_t spared = kNeverFail;  // Allocations to go before the one that fails.
bool failed = false;
int sparing = 0;  // The depth of Spare.

void* Allocate(std::size_t size) {
  // With spared at 2, two allocations bring it to 0; the third fails and leaves it at -1, which is
  // kNeverFail, so later ones succeed. Within Spare the count stands still.
  if (sparing == 0 && spared != kNeverFail && spared-- == 0) {
    failed = true;
    throw std::bad_alloc();
  }
  // malloc may answer a size of 0 with null, which would look like a failure.
  if (void* block = std::malloc(size != 0 ? size : 1)) return block;
  throw std::bad_alloc();
}

void* AllocateOrNull(std::size_t size) noexcept {
  try {
    return Allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

}  // namespace

FailingAllocation::FailingAllocation(int64_t count) {
  spared = count;
  failed = false;
}

FailingAllocation::~FailingAllocation() { spared = kNeverFail; }

bool FailingAllocation::Failed() const { return failed; }

void FailingAllocation::Spare(bool spare) { sparing += spare ? 1 : -1; }

// The replacements: each allocation may be the one that fails, and every block comes from malloc.
void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return AllocateOrNull(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return AllocateOrNull(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }
