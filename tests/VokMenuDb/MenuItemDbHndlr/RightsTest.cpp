#include "StoredMenuTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MenuRightsTest : public StoredMenuTest {
 protected:
  Ids Allowed() const {
    Ids ids;
    for (int32_t id = kFile; id <= kOther; ++id) {
      if (menu_.IsIdAllowed(id)) ids.push_back(id);
    }
    return ids;
  }

  static Texts RightsOf(int32_t userId) {
    return Stored("CMD_ID", "RIGHTS", "APU_ID = " + std::to_string(userId));
  }
  static Texts Enabled() { return Stored("CMD_ID", "COMMANDS", "APP_ID = 1 AND CMD_ENABLED & 1"); }
};

TEST_F(MenuRightsTest, AllowsConstantCommandsAndEnabledOnesWithARight) {
  EXPECT_THAT(Allowed(), ElementsAre(kFile, kOpen, kRecent, kHelp));
  menu_.RightsHandler().AddLink(kOtherUser, /*thisIsRole=*/false);
  menu_.SetEnabled(kOpen, /*on=*/false, /*withChildren=*/false, /*dropRights=*/false);
  EXPECT_THAT(Allowed(), ElementsAre(kFile, kRecent, kLastFile, kHelp));
  menu_.RightsHandler().SetUserId(kNoId);
  EXPECT_THAT(Allowed(), ElementsAre(kRecent, kHelp));
}

TEST_F(MenuRightsTest, AGrantClimbsPastConstantAncestorsAndARevokeDescends) {
  UserRightDbHndlr other(databases_, kApp, 9);
  EXPECT_TRUE(menu_.SetRight(other, "file.recent.last%open", /*grant=*/true, /*withChildren=*/false,
                             /*byRawShortName=*/true));
  EXPECT_THAT(RightsOf(9), ElementsAre("1", "5"));

  EXPECT_TRUE(menu_.SetRight(kFile, /*grant=*/true, /*withChildren=*/true));
  EXPECT_THAT(RightsOf(kUser), ElementsAre("1", "2", "3", "4", "5"));
  EXPECT_TRUE(
      menu_.SetRight("FILE.RECENT", /*grant=*/false, /*withChildren=*/false, /*byRawShortName=*/false));
  EXPECT_THAT(RightsOf(kUser), ElementsAre("1", "2", "3"));
  EXPECT_THAT(Allowed(), ElementsAre(kFile, kOpen, kSave, kRecent, kHelp));
}

TEST_F(MenuRightsTest, UnknownPathsAreSkipped) {
  EXPECT_FALSE(menu_.SetRights(Paths{"NONE", "FILE.SAVE"}, /*grant=*/true, /*withChildren=*/false,
                               /*byRawShortName=*/false, /*failOnUnknown=*/true));
  EXPECT_TRUE(menu_.SetRights(Paths{"FILE.RECENT.LAST", "NONE"}, /*grant=*/true, /*withChildren=*/false,
                              /*byRawShortName=*/false, /*failOnUnknown=*/false));
  EXPECT_THAT(RightsOf(kUser), ElementsAre("1", "2", "3", "5"));
}

TEST_F(MenuRightsTest, RefusalsWriteNothing) {
  EXPECT_FALSE(menu_.SetRight("NONE", /*grant=*/true, /*withChildren=*/true, /*byRawShortName=*/false));
  EXPECT_FALSE(menu_.SetEnabled("NONE", /*on=*/false, /*withChildren=*/true, /*dropRights=*/true));
  EXPECT_FALSE(
      menu_.SetEnabled(Paths{"FILE", "NONE"}, /*on=*/false, /*withChildren=*/true, /*dropRights=*/true));
  EXPECT_RAISES(menu_.SetRights(Ids{kSave, kUnknown}, /*grant=*/true, /*withChildren=*/false), VokExceptMenu,
                kCommandMissing, {"99"});
  menu_.RightsHandler().Clear();
  EXPECT_FALSE(menu_.SetRight(kSave, /*grant=*/true, /*withChildren=*/false));
  EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(MenuRightsTest, OnlyAListSwitchesConstantAncestorsOn) {
  EXPECT_TRUE(menu_.SetEnabled("FILE", /*on=*/false, /*withChildren=*/false, /*dropRights=*/false));
  EXPECT_THAT(Enabled(), IsEmpty());
  EXPECT_TRUE(menu_.SetEnabled(kLastFile, /*on=*/true, /*withChildren=*/false, /*dropRights=*/true));
  EXPECT_THAT(Enabled(), ElementsAre("1", "5"));
  EXPECT_TRUE(menu_.SetEnabled(Paths{"FILE.RECENT.LAST"}, /*on=*/true, /*withChildren=*/false,
                               /*dropRights=*/false));
  EXPECT_THAT(Enabled(), ElementsAre("1", "4", "5"));
  EXPECT_THAT(RightsOf(kOtherUser), ElementsAre("2", "5"));
}

TEST_F(MenuRightsTest, SwitchingOffCanDropEveryonesRights) {
  EXPECT_TRUE(menu_.SetEnabled(Ids{kRecent, kUnknown, kLastFile}, /*on=*/false, /*withChildren=*/false,
                               /*dropRights=*/true));
  EXPECT_THAT(TakeCalls(),
              ElementsAre("BeginTransaction R_WRITE", "BeginTransaction R_WRITE", "DefineKey RIGHTS.CMD_ID",
                          "FindListOr RIGHTS.CMD_ID", "DelRec RIGHTS", "DefineKey COMMANDS.CMD_ID",
                          "ModRec COMMANDS", "ModRec COMMANDS", "EndTransaction commit"));
  EXPECT_THAT(Stored("APU_ID, CMD_ID", "RIGHTS"), ElementsAre("7|1", "7|2", "8|2"));
  EXPECT_THAT(Enabled(), ElementsAre("1", "2", "3"));
}

}  // namespace
