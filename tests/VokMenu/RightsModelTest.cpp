/*
 * Checks how UserRightHndlr stores one right per command and tells those granted by the user from
 * those inherited through a role. The sample has two of each kind; the tests then add, overwrite,
 * delete and clear rights and watch whether the role is still known.
 */
#include "VokMenu/UserRightHndlr.h"
#include "support/Raises.h"

namespace {

using testing::ElementsAre;

constexpr int32_t kUser = 5;
constexpr int32_t kRole = 8;

class RightsModel : public testing::Test {
 protected:
  RightsModel() {
    // Added out of order, so the sorted lists below can't come from the order of adding.
    for (const auto& [command, granter] : {std::pair(30, kUser), {10, kRole}, {40, kRole}, {20, kUser}}) {
      model_.AddRight({command, kUser, granter, 1}, /*raise=*/true);
    }
  }

  UserRightHndlr model_;
};

TEST_F(RightsModel, TellsDirectRightsFromInheritedOnes) {
  // Command 99 was not added, and -1 stands for no granter.
  for (const auto& [command, granter] : {std::pair(30, kUser), {10, kRole}, {99, -1}}) {
    EXPECT_EQ(model_.HasRight(command), granter != -1);
    EXPECT_EQ(model_.IsInheritedRight(command), granter == kRole);
    EXPECT_EQ(model_.RightGrantedBy(command), granter);
    EXPECT_EQ(model_.HasRightsGrantedThrough(granter), granter == kRole);
  }
  // The 99 in each container must be gone afterwards, as ListRights replaces what it finds.
  std::vector<int32_t> all = {99};
  std::set<int32_t> direct = {99};
  EXPECT_TRUE(model_.ListRights(all, /*directOnly=*/false));
  EXPECT_TRUE(model_.ListRights(direct, /*directOnly=*/true));
  EXPECT_THAT(all, ElementsAre(10, 20, 30, 40));
  EXPECT_THAT(direct, ElementsAre(20, 30));
}

TEST_F(RightsModel, KeepsTheFirstRightOfACommand) {
  EXPECT_RAISES(model_.AddRight({30, kUser, 9, 1}, /*raise=*/true), VokExceptBaseArg, 15, {"30"});
  EXPECT_EQ(model_.AddRight({30, kUser, 9, 1}, /*raise=*/false), nullptr);
  EXPECT_EQ(model_.RightGrantedBy(30), kUser);
  // The refused right must not leave its granter 9 behind.
  EXPECT_FALSE(model_.HasRightsGrantedThrough(9));
}

TEST_F(RightsModel, ARoleGoesWithItsLastRightEvenIfThatWasChanged) {
  EXPECT_TRUE(model_.DeleteRight(10, /*raise=*/true));
  EXPECT_TRUE(model_.HasRightsGrantedThrough(kRole));
  *model_.FindRight(40) = {20, kUser, kUser, 1};
  // Right 40 now claims to be command 20, granted by the user. Deletion must still go by the filed
  // command and role: role 8 loses its last right, and the real command 20 stays.
  EXPECT_TRUE(model_.DeleteRight(40, /*raise=*/true));
  EXPECT_FALSE(model_.HasRightsGrantedThrough(kRole));
  EXPECT_TRUE(model_.HasRight(20));
  EXPECT_RAISES(model_.DeleteRight(40, /*raise=*/true), VokExceptBaseArg, 8, {"40"});
  EXPECT_FALSE(model_.DeleteRight(40, /*raise=*/false));
}

TEST_F(RightsModel, ClearingKeepsTheUserAndTheApplication) {
  // The values before anything is set: user -1 and application 0.
  EXPECT_EQ(std::pair(model_.UserId(), model_.AppId()), std::pair(-1, 0));
  model_.SetUserId(kUser);
  model_.SetAppId(1);
  model_.Clear();
  std::vector<int32_t> ids = {99};
  EXPECT_FALSE(model_.ListRights(ids, /*directOnly=*/false));
  EXPECT_FALSE(model_.HasRightsGrantedThrough(kRole));
  EXPECT_EQ(std::pair(model_.UserId(), model_.AppId()), std::pair(kUser, 1));
}

}  // namespace
