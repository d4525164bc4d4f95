#pragma once

#include <gmock/gmock.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "VokCliStl/FunctionLoader.h"
#include "server/Server.h"

// A test with a fresh stand-in server in memory behind SrvFunctions; server/Server.h says how it behaves.
//
//   class ShopTest : public ServerTest {
//    protected:
//     ShopTest() : ServerTest({standin::SystemDatabase(), Shop()}) {}
//   };
//
// The server is there before the members of a derived fixture are made. When they are gone, the test fails
// unless every server block was freed exactly once and no transaction is open. A test may empty or replace
// entries of SrvFunctions, and need not put them back.
class ServerTest : public testing::Test {
 public:
  using Rows = standin::Rows;
  using Texts = std::vector<std::string>;

  // The handler of a client that was given none.
  static constexpr int32_t kHandler = 10014;

  // Starts over with another store, after the same checks as at the end of the test.
  static void RestartServer(const std::vector<standin::Database>& databases = standin::StandardDatabases());

  // The dictionary image of a declared database.
  static std::vector<uint8_t> DictionaryOf(const std::string& database);

  // The calls since the last take, in order; with `part`, just those that contain it. pfFreePtr is never
  // listed, counted or made to fail. A call is its entry without "pf", then the texts and numbers that it
  // passes by value (lengths aside), with records and keys by name, and last any handler other than kHandler:
  //
  //   "BeginTransaction R_WRITE"   "EndTransaction commit"   "EndTransaction rollback"
  //   "DefineKey RIGHTS.CMD_ID"    "DefineKey RIGHTS"        "FindList RIGHTS.APPAPU"
  //   "NewRec DBUSER"              "GetNextId SYSDB_DBUSER"  "OpenDbExA 19 SYSDB 0"
  //   "TruncateFile -1"            "DelBlob 3"               "LockRecord RIGHTS 1 @7"
  static Texts TakeCalls(const std::string& part = "");

  // Each makes one call return the status without reaching the server, so that a failed commit or rollback
  // leaves the transaction open. Several failures can be pending.
  //
  // The n-th call from now, counted from 1.
  static void FailCall(int n, int32_t status);
  // The n-th from now of the calls that begin with these words: "NewRec", "NewRec RIGHTS", "EndTransaction
  // commit".
  static void FailNext(const std::string& call, int32_t status, int n = 1);
  // Drops the pending failures. True when there were any.
  static bool CancelFailures();

  // Runs SQL on the store. Columns left out of an INSERT are 0 or empty.
  static Rows Sql(const std::string& sql) { return standin::RunSql(sql); }
  // The same with each row as one text, "1|Open|0".
  static Texts SqlLines(const std::string& sql);
  // The rows of every table of the store, the counters and blobs among them.
  static std::map<std::string, Rows> Snapshot();

  static Texts ServerLog() { return standin::Log(); }

  // Called with true before each call that reaches the server, its listing included, and with false after it,
  // until it is set to null; restarts keep it. A test of failed allocations spares the server's with it.
  static void SetServerCallHook(void (*hook)(bool entering));

 protected:
  explicit ServerTest(const std::vector<standin::Database>& databases = standin::StandardDatabases());
  ~ServerTest() override;
};
