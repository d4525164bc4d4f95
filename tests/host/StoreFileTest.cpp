#include "vokhost/StoreFile.h"

#include "support/ScratchDir.h"

namespace {

using testing::ElementsAre;

// A failed import removes its new store by the store's name, and must not take whatever stands there instead.
TEST(StoreFile, RemovesANameOnlyWhereItNamesTheFileItself) {
  const ScratchDir directory;
  directory.Write("own.db", "own");
  directory.Write("other.db", "other");
  {
    const StoreFile file(directory.Native("own.db"), directory.Native("own.db"));
    ASSERT_TRUE(file.IsOpen());
    EXPECT_FALSE(file.RemoveName(directory.Native("other.db")));
    EXPECT_FALSE(file.RemoveName(directory.Native("gone.db")));
    EXPECT_THAT(directory.Tree(), ElementsAre("other.db=other", "own.db=own"));

    EXPECT_TRUE(file.RemoveName(directory.Native("own.db")));
    EXPECT_FALSE(directory.Exists("own.db"));
  }
  // On Windows the file goes with its last handle.
  EXPECT_THAT(directory.Tree(), ElementsAre("other.db=other"));
}

}  // namespace
