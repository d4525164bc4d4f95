#include "vokhost/StoreFile.h"

#include <gmock/gmock.h>

#include "support/ScratchDir.h"

namespace {

using testing::ElementsAre;

using enum StoreFile::Removal::Outcome;

// A failed import removes its new store by the store's name, and must not take whatever stands there instead.
TEST(StoreFile, RemovesANameOnlyWhereItNamesTheFileItself) {
  const ScratchDir directory;
  directory.Write("own.db", "own");
  directory.Write("other.db", "other");
  {
    const StoreFile file(StoreFile::Resolve(directory.Native("own.db")));
    ASSERT_TRUE(file.IsOpen());
    EXPECT_EQ(file.RemoveName(directory.Native("other.db")).outcome, kNotRemoved);
    EXPECT_EQ(file.RemoveName(directory.Native("gone.db")).outcome, kNotRemoved);
    EXPECT_THAT(directory.Tree(), ElementsAre("other.db=other", "own.db=own"));

    EXPECT_EQ(file.RemoveName(directory.Native("own.db")).outcome, kRemoved);
    EXPECT_FALSE(directory.Exists("own.db"));
  }
  // On Windows the file goes with its last handle.
  EXPECT_THAT(directory.Tree(), ElementsAre("other.db=other"));
}

}  // namespace
