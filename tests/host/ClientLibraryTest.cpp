/*
 * Loads the client library into a function table, calls through it and unloads it again, comparing
 * the entries bound in the table with those that the function list marks as called. A counter in
 * the library's store shows whether a table reached a new store or one already in use.
 */
#include "support/BoundEntries.h"
#include "support/server/ServerTest.h"

namespace {

using ServerExports = ServerTest;

// Those whose parameters have names.
std::vector<std::string> CalledEntries() {
  std::vector<std::string> called;
// The parameter list is examined as text: one that ends in a bare "int32_t)" is skipped, while
// "int32_t length)" counts. Giving a last parameter a name therefore changes the expected list and
// its size.
#define NOTE_IF_CALLED(field, name, bytes, parameters) \
  if (!std::string_view(#parameters).ends_with("int32_t)")) called.emplace_back(#field);
  VOK_SERVER_FUNCTIONS(NOTE_IF_CALLED)
  return called;
}

bool IsLibraryLoaded() { return GetModuleHandleA("vokdbcli.dll") != nullptr; }

int32_t NextId(const SrvFunctionTable& table) {
  int32_t id = 0;
  EXPECT_EQ(table.pfGetNextId(ServerTest::kHandler, "Counter", &id), kSuccess);
  return id;
}

TEST_F(ServerExports, AHostHasEveryFunctionThatTheLibraryCalls) {
  EXPECT_EQ(CalledEntries().size(), 53u);
  EXPECT_EQ(BoundEntries(SrvFunctions), CalledEntries());
}

TEST_F(ServerExports, TheClientLibraryServesATableUntilItIsUnloaded) {
  EXPECT_EQ(NextId(SrvFunctions), 1);

  SrvFunctionTable table(/*load=*/false);
  EXPECT_FALSE(IsLibraryLoaded());
  ASSERT_TRUE(table.Load());
  EXPECT_EQ(BoundEntries(table), CalledEntries());
  EXPECT_EQ(NextId(table), 1);  // It has a store of its own.
  // A second Load keeps the library and its store, so the counter goes on to 2, and a single
  // Unload is still enough afterwards.
  ASSERT_TRUE(table.Load());
  EXPECT_EQ(NextId(table), 2);

  table.Unload();
  EXPECT_THAT(BoundEntries(table), testing::IsEmpty());
  EXPECT_FALSE(IsLibraryLoaded());

  // The temporary table lives until the end of this statement, so the library is gone again by the
  // next one.
  EXPECT_EQ(NextId(SrvFunctionTable(/*load=*/true)), 1);
  EXPECT_FALSE(IsLibraryLoaded());
}

}  // namespace
