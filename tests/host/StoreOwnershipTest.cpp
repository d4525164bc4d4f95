#include <sqlite3.h>

#include <functional>
#include <string>

#include "support/ScratchDir.h"
#include "support/server/ServerTest.h"

namespace {

using standin::IfMissing;

// What a failed import may put back: a store whose tables the server made in a file without a byte, and to
// which nothing has been committed since, by the server or by anyone else.
class StoreOwnership : public ServerTest {
 protected:
  ~StoreOwnership() override { RestartServer(); }

  // Through a connection of another program.
  static void CommitElsewhere(const char* sql) {
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open("store.db", &other), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(other, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
  }

  static void NextIdInTransaction(int32_t commit) {
    ASSERT_EQ(SrvFunctions.pfBeginTransaction(kHandler, "IMPORT", nullptr, 0), 0);
    int32_t id = 0;
    EXPECT_EQ(SrvFunctions.pfGetNextId(kHandler, "Counter", &id), kSuccess);
    EXPECT_EQ(SrvFunctions.pfEndTransaction(kHandler, commit), 0);
  }

  ScratchDir directory_;
  WorkingDir working_{directory_.Path()};
};

TEST_F(StoreOwnership, IsTheServersOnlyWhileNothingWasCommittedSinceItMadeTheTables) {
  struct Case {
    const char* since;
    std::function<void()> happen;
    bool isOwn;
    const char* committedBefore = nullptr;  // By another program, into the empty file.
  };
  const Case cases[] = {
      {"nothing", [] {}, true},
      {"a rolled back transaction", [] { NextIdInTransaction(/*commit=*/0); }, true},
      {"a committed transaction", [] { NextIdInTransaction(/*commit=*/1); }, false},
      {"a write outside a transaction",
       [] {
         int32_t id = 0;
         EXPECT_EQ(SrvFunctions.pfGetNextId(kHandler, "Counter", &id), kSuccess);
       },
       false},
      {"another program's commit", [] { CommitElsewhere("CREATE TABLE other (x)"); }, false},
      {"another program's rollback", [] { CommitElsewhere("BEGIN; CREATE TABLE other (x); ROLLBACK"); },
       true},
      {"the store's opening again",
       [] {
         standin::UseMemoryStore();
         standin::UseFileStore("store.db", IfMissing::kCreate);
       },
       false},
      {"another program's commit of no table before the server made its tables", [] {}, false,
       "PRAGMA user_version = 7"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.since);
    standin::UseMemoryStore();
    directory_.Write("store.db", "");
    if (each.committedBefore != nullptr) CommitElsewhere(each.committedBefore);
    standin::UseFileStore("store.db", IfMissing::kCreate);
    each.happen();
    EXPECT_EQ(standin::StoreHoldsOnlyItsTables(), each.isOwn);
  }
}

}  // namespace
