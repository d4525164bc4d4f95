#pragma once

#include <cstdint>
#include <new>

// Makes an allocation through operator new fail with std::bad_alloc, for as long as the object lives: the
// allocation after the first `spared` ones, and only that one. The test program replaces operator new and
// delete for this.
class FailingAllocation {
 public:
  explicit FailingAllocation(int64_t spared);
  FailingAllocation(const FailingAllocation&) = delete;
  FailingAllocation& operator=(const FailingAllocation&) = delete;
  ~FailingAllocation();

  // Whether the allocation has been tried and failed.
  bool Failed() const;

  // Runs `call` with the allocation after the first `spared` ones failing, and tells whether it failed. What
  // the call raises of `Raised` goes no further.
  template <class Raised = std::bad_alloc, class Call>
  static bool FailsIn(int64_t spared, const Call& call) {
    const FailingAllocation failing(spared);
    try {
      call();
    } catch (const Raised&) {
    }
    return failing.Failed();
  }

  // Between Spare(true) and Spare(false), which nest, allocations neither fail nor count: a stand-in for
  // another program, such as the server, keeps its own out of the test.
  static void Spare(bool spare);
};
