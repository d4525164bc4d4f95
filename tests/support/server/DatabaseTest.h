#pragma once

#include "VokCliStl/DbDescMap.h"
#include "support/server/ServerTest.h"

// A ServerTest with every database of the server open in `databases_`, and no calls left to take.
class DatabaseTest : public ServerTest {
 protected:
  explicit DatabaseTest(const std::vector<standin::Database>& databases = standin::StandardDatabases())
      : ServerTest(databases) {
    OpenDatabases();
  }
  ~DatabaseTest() override { DbStructCache.clear(); }

  // Starts over with another store. References into `databases_` end here.
  void RestartWith(const std::vector<standin::Database>& databases) {
    RestartServer(databases);
    OpenDatabases();
  }

  DbDescMap databases_;

 private:
  void OpenDatabases() {
    databases_.Clear();
    EXPECT_TRUE(databases_.OpenAll());
    TakeCalls();
  }
};
