#include <gtest/gtest.h>

#include "VokCliStl/FunctionLoader.h"

namespace {

int32_t VOK_STDCALL FreeNothing(void*) { return 0; }

TEST(MissingClientLibrary, LeavesTheTableAsItWas) {
  SrvFunctionTable table(/*load=*/true);
  EXPECT_EQ(table.pfFreePtr, nullptr);

  table.pfFreePtr = FreeNothing;
  EXPECT_FALSE(table.Load());
  EXPECT_EQ(table.pfFreePtr, &FreeNothing);
}

}  // namespace
