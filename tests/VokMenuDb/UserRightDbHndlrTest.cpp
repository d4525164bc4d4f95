#include "VokMenuDb/UserRightDbHndlr.h"

#include <functional>
#include <string>

#include "support/Raises.h"
#include "support/failing/FailingAllocation.h"
#include "support/server/DatabaseTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Ids = std::vector<int32_t>;

constexpr int32_t kApp = 1;
constexpr int32_t kOtherApp = 2;
constexpr int32_t kUser = 7;
constexpr int32_t kRole = 20;
constexpr int32_t kOtherUser = 8;

// In kApp the user has command 1, and is a member of kRole and 21. kRole is itself a member of 22.
class StoredRightsTest : public DatabaseTest {
 protected:
  StoredRightsTest() {
    Sql("INSERT INTO APPRIGHT_USERLINK (APP_ID, APU_ID, ROLE_ID) VALUES "
        "(1,7,20), (1,7,21), (1,20,22), (2,7,22);"
        "INSERT INTO APPRIGHT_RIGHTS (APP_ID, APU_ID, CMD_ID) VALUES "
        "(1,7,1), (1,20,2), (1,21,2), (1,21,3), (1,22,4), (2,7,9)");
    rights_.Open(databases_, kApp, kUser);
    opening_ = TakeCalls();
  }

  static Ids Held(const UserRightHndlr& rights) {
    Ids ids;
    rights.ListRights(ids, /*directOnly=*/false);
    return ids;
  }

  static Texts RowsOf(int32_t holder) {
    return SqlLines("SELECT APP_ID, CMD_ID FROM APPRIGHT_RIGHTS WHERE APU_ID = " + std::to_string(holder) +
                    " ORDER BY 1, 2");
  }

  static Texts Links() {
    return SqlLines("SELECT APP_ID, APU_ID, ROLE_ID FROM APPRIGHT_USERLINK ORDER BY 1, 2, 3");
  }

  UserRightDbHndlr rights_;
  Texts opening_;
};

TEST_F(StoredRightsTest, LoadsTheUsersOwnRightsAndThoseOfItsRoles) {
  EXPECT_THAT(opening_, ElementsAre("FindList USERLINK.APPAPU", "FindListOr RIGHTS.APPAPU"));
  EXPECT_TRUE(rights_.IsLoaded());
  EXPECT_THAT(Held(rights_), ElementsAre(1, 2, 3));
  EXPECT_FALSE(rights_.IsInheritedRight(1));
  EXPECT_THAT(*rights_.FindRight(2), testing::FieldsAre(2, kUser, kRole, kApp));
}

TEST_F(StoredRightsTest, SelectReloadsOnlyWhatChangesOrIsForced) {
  EXPECT_TRUE(rights_.Select(kNoId, kNoId, /*force=*/false));
  EXPECT_TRUE(rights_.SetUser(kUser));
  EXPECT_THAT(TakeCalls(), IsEmpty());

  EXPECT_TRUE(rights_.Select(kOtherApp, kNoId, /*force=*/false));
  EXPECT_THAT(Held(rights_), ElementsAre(9));

  EXPECT_TRUE(rights_.Select(kNoId, kNoId, /*force=*/true));
  EXPECT_EQ(rights_.AppId(), kOtherApp);
  EXPECT_EQ(rights_.UserId(), kNoId);
  EXPECT_TRUE(rights_.IsLoaded());
  EXPECT_THAT(Held(rights_), IsEmpty());
}

TEST_F(StoredRightsTest, WithoutAppIdEveryRowServesEveryApplication) {
  rights_.Close();
  RestartWith(standin::StandardDatabases({.linkAppId = false}));
  rights_.Open(databases_, kApp, kRole);
  EXPECT_FALSE(rights_.HasLinkAppId());
  EXPECT_TRUE(rights_.SetRight(5, /*grant=*/true));
  EXPECT_TRUE(rights_.AddLink(kUser, /*thisIsRole=*/true));
  Ids members;
  EXPECT_TRUE(rights_.ListLinks(members, /*thisIsRole=*/true));
  EXPECT_THAT(members, ElementsAre(kUser));

  const UserRightDbHndlr other(databases_, kOtherApp, kUser);
  ASSERT_THAT(Held(other), ElementsAre(5));
  EXPECT_THAT(*other.FindRight(5), testing::FieldsAre(5, kUser, kRole, kNoId));
}

TEST_F(StoredRightsTest, SingleWritesTellWhetherTheyChangedARowAndReload) {
  EXPECT_FALSE(rights_.AddUserLink(kUser, kRole));
  EXPECT_THAT(TakeCalls(), ElementsAre("DefineKey USERLINK.LINK", "FindRec USERLINK",
                                       "FindList USERLINK.APPAPU", "FindListOr RIGHTS.APPAPU"));
  EXPECT_TRUE(rights_.AddLink(22, /*thisIsRole=*/false));
  EXPECT_TRUE(rights_.RemoveLink(21, /*thisIsRole=*/false));
  EXPECT_FALSE(rights_.RemoveLink(kRole, /*thisIsRole=*/true));
  EXPECT_TRUE(rights_.SetRight(5, /*grant=*/true));
  EXPECT_FALSE(rights_.SetRight(5, /*grant=*/true));
  EXPECT_TRUE(rights_.SetRight(1, /*grant=*/false));
  EXPECT_FALSE(rights_.SetRight(2, /*grant=*/false));

  EXPECT_THAT(Held(rights_), ElementsAre(2, 4, 5));
  EXPECT_THAT(Links(), ElementsAre("1|7|20", "1|7|22", "1|20|22", "2|7|22"));
  EXPECT_THAT(TakeCalls("Transaction"), IsEmpty());
}

TEST_F(StoredRightsTest, ListsOfLinksAreWrittenOnEitherSide) {
  rights_.SetUser(kRole);
  EXPECT_TRUE(rights_.AddLinks({8, 9, kUser}, /*thisIsRole=*/true));
  EXPECT_THAT(TakeCalls("Transaction"), ElementsAre("BeginTransaction UR_WRITE", "EndTransaction commit"));
  EXPECT_FALSE(rights_.AddLinks({22}, /*thisIsRole=*/false));
  EXPECT_TRUE(rights_.RemoveLinks({8, 99}, /*thisIsRole=*/true));
  EXPECT_TRUE(rights_.RemoveLinks({22}, /*thisIsRole=*/false));

  Ids ids = {99};
  EXPECT_TRUE(rights_.ListLinks(ids, /*thisIsRole=*/true));
  EXPECT_THAT(ids, ElementsAre(kUser, 9));
  EXPECT_FALSE(rights_.ListLinks(ids, /*thisIsRole=*/false));
  EXPECT_THAT(Links(), ElementsAre("1|7|20", "1|7|21", "1|9|20", "2|7|22"));
}

TEST_F(StoredRightsTest, SetRightsTakesEachIdOnceAndARevokeReportsTheLast) {
  EXPECT_TRUE(rights_.SetRights({5, 1, 5}, /*grant=*/true));
  EXPECT_THAT(TakeCalls(),
              ElementsAre("BeginTransaction R_WRITE", "DefineKey RIGHTS.APUCMD", "FindRec RIGHTS",
                          "NewRec RIGHTS", "FindRec RIGHTS", "EndTransaction commit",
                          "FindList USERLINK.APPAPU", "FindListOr RIGHTS.APPAPU"));
  EXPECT_FALSE(rights_.SetRights({1, 99}, /*grant=*/false));
  EXPECT_TRUE(rights_.SetRights({99, 5, 99}, /*grant=*/false));
  EXPECT_THAT(RowsOf(kUser), ElementsAre("2|9"));
}

TEST_F(StoredRightsTest, ErasesEveryonesRightsWithoutReloading) {
  EXPECT_TRUE(rights_.EraseRightsOfCommand(2));
  EXPECT_THAT(TakeCalls(),
              ElementsAre("BeginTransaction R_WRITE", "DefineKey RIGHTS.CMD_ID", "FindList RIGHTS.CMD_ID",
                          "DelRec RIGHTS", "DelRec RIGHTS", "EndTransaction commit"));
  EXPECT_TRUE(rights_.EraseRightsOfCommands({1, 9, 99, 1}));
  EXPECT_FALSE(rights_.EraseRightsOfCommands({}));
  EXPECT_THAT(SqlLines("SELECT APU_ID, CMD_ID FROM APPRIGHT_RIGHTS"),
              testing::UnorderedElementsAre("21|3", "22|4"));
  EXPECT_THAT(Held(rights_), ElementsAre(1, 2, 3));
}

TEST_F(StoredRightsTest, AFailedWriteRollsBackOnlyItsOwnTransaction) {
  FailNext("NewRec", kOutOfMemory, 2);
  EXPECT_RAISES(rights_.SetRights({5, 6}, /*grant=*/true), DbDescError, kOutOfMemory, {"RIGHTS"});
  EXPECT_THAT(RowsOf(kUser), ElementsAre("1|1", "2|9"));

  databases_.BeginTransaction("OUTER", /*raiseIfActive=*/true);
  FailNext("NewRec", kOutOfMemory, 2);
  EXPECT_RAISES(rights_.SetRights({5, 6}, /*grant=*/true), DbDescError, kOutOfMemory, {"RIGHTS"});
  databases_.EndTransaction(/*commit=*/true);
  EXPECT_THAT(RowsOf(kUser), ElementsAre("1|1", "1|5", "2|9"));
}

TEST_F(StoredRightsTest, InsertsTheRowAskedForOnADescriptionThatClearsItsImage) {
  DbDesc& borrowed = databases_.Get("AppRight");
  UserRightDbHndlr rights(&borrowed, kApp, 8);
  EXPECT_TRUE(rights.SetRight(4, /*grant=*/true));
  EXPECT_TRUE(rights.SetRights({5, 6}, /*grant=*/true));
  EXPECT_TRUE(rights.AddLinks({kRole}, /*thisIsRole=*/false));

  EXPECT_THAT(RowsOf(8), ElementsAre("1|4", "1|5", "1|6"));
  EXPECT_THAT(Links(), testing::Contains("1|8|20"));
  EXPECT_THAT(borrowed.GetOptions("RIGHTS"), ElementsAre(RecOptClearOnNotFound));
}

TEST_F(StoredRightsTest, ReopensForTheSameUserOnItsOwnDescription) {
  EXPECT_TRUE(rights_.Open(rights_.GetDbDesc(), kApp, kUser));
  EXPECT_THAT(Held(rights_), ElementsAre(1, 2, 3));
}

TEST_F(StoredRightsTest, AClosedHandlerRaises) {
  rights_.Close();
  EXPECT_EQ(rights_.GetDbDesc(), nullptr);
  EXPECT_RAISES(rights_.ReloadRights(), DbDescError, kNoDatabase);
  EXPECT_RAISES(rights_.LoadRightsOf({kUser}), DbDescError, kNoDatabase);
  EXPECT_RAISES(rights_.AddUserLink(kUser, kRole), DbDescError, kNoDatabase);
  EXPECT_RAISES(rights_.SetRight(1, /*grant=*/true), DbDescError, kNoDatabase);
  EXPECT_RAISES(rights_.EraseRightsOfCommand(1), DbDescError, kNoDatabase);
}

TEST_F(StoredRightsTest, AnOpeningOrASelectionThatFailsAtAnyAllocationLeavesTheHandlerClosed) {
  const struct {
    const char* what;
    std::function<void()> open;
    // Once the call succeeded: the row that a grant of 5 writes, and the rights then held.
    const char* grantedRow;
    Ids held;
  } cases[] = {
      {"opening on the databases", [&] { rights_.Open(databases_, kOtherApp, kOtherUser); }, "2|8", {5}},
      {"opening on a description",
       [&] { rights_.Open(&databases_.Get("AppRight"), kOtherApp, kOtherUser); },
       "2|8",
       {5}},
      {"Select", [&] { rights_.Select(kOtherApp, kOtherUser, /*force=*/false); }, "2|8", {5}},
      {"SetUser", [&] { rights_.SetUser(kOtherUser); }, "1|8", {5}},
      {"a forced Select of the same user",
       [&] { rights_.Select(kApp, kUser, /*force=*/true); },
       "1|7",
       {1, 2, 3, 5}},
  };
  // The client's allocations fail, as they would with the server in a program of its own.
  const Texts links = Links();
  SetServerCallHook(&FailingAllocation::Spare);
  for (const auto& example : cases) {
    int failures = 0;
    for (int64_t spared = 0;; ++spared) {
      SCOPED_TRACE(std::string(example.what) + ", allocation " + std::to_string(spared));
      rights_.Open(databases_, kApp, kUser);
      const bool failed = FailingAllocation::FailsIn(spared, [&] { example.open(); });
      if (failed) {
        // Closed as by Close: the user and the application of before stay selected.
        EXPECT_EQ(rights_.GetDbDesc(), nullptr);
        EXPECT_FALSE(rights_.IsLoaded() || rights_.HasLinkAppId());
        EXPECT_THAT(Held(rights_), IsEmpty());
        EXPECT_EQ(rights_.AppId(), kApp);
        EXPECT_EQ(rights_.UserId(), kUser);
        EXPECT_RAISES(rights_.SetRight(5, /*grant=*/true), DbDescError, kNoDatabase);
        EXPECT_RAISES(rights_.AddLink(kRole, /*thisIsRole=*/false), DbDescError, kNoDatabase);
        EXPECT_THAT(SqlLines("SELECT APP_ID, APU_ID FROM APPRIGHT_RIGHTS WHERE CMD_ID = 5"), IsEmpty());
        EXPECT_EQ(Links(), links);
      } else {
        EXPECT_TRUE(rights_.IsLoaded() && rights_.HasLinkAppId());
        EXPECT_TRUE(rights_.SetRight(5, /*grant=*/true));
        EXPECT_EQ(Held(rights_), example.held);
        EXPECT_THAT(SqlLines("SELECT APP_ID, APU_ID FROM APPRIGHT_RIGHTS WHERE CMD_ID = 5"),
                    ElementsAre(example.grantedRow));
        Sql("DELETE FROM APPRIGHT_RIGHTS WHERE CMD_ID = 5");
      }
      if (!failed || HasFailure()) break;
      ++failures;
    }
    EXPECT_GT(failures, 0) << example.what;
  }
  SetServerCallHook(nullptr);
}

TEST_F(StoredRightsTest, AReloadThatFailsAtAnyAllocationLeavesTheRightsUnloaded) {
  SetServerCallHook(&FailingAllocation::Spare);
  int failures = 0;
  for (int64_t spared = 0;; ++spared) {
    SCOPED_TRACE("allocation " + std::to_string(spared));
    const bool failed = FailingAllocation::FailsIn(spared, [&] { rights_.ReloadRights(); });
    EXPECT_EQ(rights_.IsLoaded(), !failed);
    EXPECT_EQ(Held(rights_), failed ? Ids() : Ids({1, 2, 3}));
    if (!failed || HasFailure()) break;
    ++failures;
  }
  EXPECT_GT(failures, 0);
  SetServerCallHook(nullptr);
}

}  // namespace
