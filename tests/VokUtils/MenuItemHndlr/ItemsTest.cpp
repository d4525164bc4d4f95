/*
 * Drives the operations on single commands: adding, updating, deleting, composing a record, and
 * asking whether a name is taken. The tests start from the fixture's tree, which Below(0) lists
 * depth first as 1, 4, 3, 6, 5, 2: commands 4, 3 and 5 stand under 1, and 6 under 3. The model
 * files a command by parent and by display part, apart from the record itself, so a change is
 * checked in the record and in both filings. The last test makes an update fail at one allocation
 * after another and expects the old state each time.
 */
#include "VokUtils/MenuItemHndlr/SampleMenu.h"
#include "support/failing/FailingAllocation.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using MenuModelItems = SampleMenu;

TEST_F(MenuModelItems, FailWithACodeOrQuietly) {
  ItemList items;
  ExpectFailure({901, {"NEW"}}, [&](bool raise) { return menu_.AddItem(Command(2, 1, "NEW"), raise); });
  ExpectFailure({900, {"9"}}, [&](bool raise) { return menu_.UpdateItem(Command(9, 1, "NEW"), raise); });
  ExpectFailure({900, {"9"}}, [&](bool raise) { return menu_.DeleteItem(9, raise); });
  ExpectFailure({900, {"9"}}, [&](bool raise) { return menu_.GetItem(9, raise); });
  ExpectFailure({900, {"9"}}, [&](bool raise) { return menu_.SetItemTexts(9, "", "", "", raise); });
  ExpectFailure(
      {900, {"9"}},
      [&](bool raise) {
        return menu_.GetItemsByIds({5, 9, 2}, items, raise);
      },
      true);
  // The unknown id 9 leaves no gap: the commands that were found stand in the order asked for.
  EXPECT_THAT(Ids(items), ElementsAre(5, 2));
  EXPECT_THAT(Below(0), ElementsAre(1, 4, 3, 6, 5, 2));
  EXPECT_EQ(VokExceptMenu(914, {}).ResourceId(), 20914);
}

TEST_F(MenuModelItems, AnUpdateRefilesOnlyWhatChanged) {
  const CommandRec* held = Item(4);
  // Only the display part changes, so 4 keeps its first place under parent 1 but goes behind 5
  // among the commands named QUIT.
  EXPECT_TRUE(menu_.UpdateItem(Command(4, 1, "QUIT"), /*raise=*/true));
  EXPECT_THAT(Below(1), ElementsAre(4, 3, 6, 5));
  EXPECT_THAT(Named("SAVE"), IsEmpty());
  EXPECT_THAT(Named("QUIT"), ElementsAre(5, 4));
  // The pointer was taken before the update, so the record must be changed where it lies and not
  // replaced.
  EXPECT_TRUE(*held == Command(4, 1, "QUIT"));

  // The reverse case: the parent changes from 1 to 3 and the part stays, so 5 goes last under 3
  // but keeps its place ahead of 4 in QUIT.
  menu_.UpdateItem(Command(5, 3, "QUIT"), /*raise=*/true);
  EXPECT_THAT(Below(3), ElementsAre(6, 5));
  EXPECT_THAT(Named("QUIT"), ElementsAre(5, 4));
}

TEST_F(MenuModelItems, DeletingTakesTheParametersButNotTheChildren) {
  menu_.AddParameter({1, 3, "A", ""}, /*raise=*/true);
  EXPECT_TRUE(menu_.DeleteItem(3, /*raise=*/true));
  EXPECT_FALSE(menu_.HasItem(3) || menu_.HasParameter(1));
  // Command 6 is still filed under 3, but the walk from the top can no longer reach it because 3
  // is gone.
  EXPECT_THAT(Below(0), ElementsAre(1, 4, 5, 2));
  EXPECT_THAT(Below(3), ElementsAre(6));
  EXPECT_THAT(Named("OPEN"), IsEmpty());
}

TEST_F(MenuModelItems, IndexesFollowCommandsChangedThroughTheirPointers) {
  *Item(4) = Command(4, 2, "ABOUT");
  // The item passed is the held record itself, so comparing the two would show no change. Only the
  // keys that 4 was filed with tell that it must leave parent 1 and SAVE.
  menu_.UpdateItem(*Item(4), /*raise=*/true);
  EXPECT_THAT(Below(0), ElementsAre(1, 3, 6, 5, 2, 4));
  EXPECT_THAT(Named("SAVE"), IsEmpty());
  EXPECT_THAT(Named("ABOUT"), ElementsAre(4));

  *Item(5) = Command(1, 0, "HELP");
  // Without an update the record stays in its old place under 1 and merely reads as id 1. The walk
  // goes down by the id it was filed with, 5; going down by the new id 1 would list the children
  // of 1 again.
  EXPECT_THAT(Below(0), ElementsAre(1, 3, 6, 1, 2, 4));
  // The id it was filed with still deletes it, and its entries under parent 1 and QUIT must go
  // although the record now names neither.
  menu_.DeleteItem(5, /*raise=*/true);
  EXPECT_THAT(Below(0), ElementsAre(1, 3, 6, 2, 4));
  EXPECT_THAT(Named("QUIT"), IsEmpty());
  EXPECT_THAT(Named("HELP"), ElementsAre(2));
  EXPECT_FALSE(MenuItemHandler(menu_).HasItem(5));
}

TEST_F(MenuModelItems, MakeItemKeepsWhatOnlyTheModelKnows) {
  // These three texts are no arguments of MakeItem, which has to fetch them from the held command
  // with the same id.
  menu_.SetItemTexts(4, "one", "two", "Ctrl+S", /*raise=*/true);
  CommandRec expected = Command(4, 2, "GOX");
  expected.moduleId = 7;
  expected.iconId = 8;
  expected.order = 9;
  expected.rawShortName = "GO%TO%X";
  expected.linkPart = "TO";
  expected.name = "Go";
  expected.extraText1 = "one";
  expected.extraText2 = "two";
  expected.shortcut = "Ctrl+S";

  // One bit at a time, from 1 to 128, so that two flags swapped in either overload would show.
  for (int32_t word = 1; word <= 128; word *= 2) {
    UnpackItemFlags(word, expected);
    const CommandRec& e = expected;
    CommandRec made;
    // The target is the very record that the texts are fetched from, so filling it must not lose
    // them. This overload also splits the raw name: GO%TO%X gives the link part TO and the display
    // part GOX.
    EXPECT_TRUE(menu_.MakeItem(*Item(4), 4, 2, 7, 8, 9, "GO%TO%X", "Go", word) == expected);
    EXPECT_TRUE(menu_.MakeItem(made, 4, 2, 7, 8, 9, "GOX", "Go", "TO", "GO%TO%X", e.constant, e.showInMenu,
                               e.showInObar, e.enabled, e.newSegment, e.canLink, e.isLink,
                               e.abstract) == expected);
  }
  // No command has the id 99, so the shortcut left in the target from before must be emptied.
  EXPECT_EQ(menu_.MakeItem(expected, 99, 0, 0, 0, 0, "", "", 0).shortcut, "");
}

TEST_F(MenuModelItems, ShortNamesAreTakenInUpperCaseByOtherCommands) {
  Add(7, 2, "SAVE")->canLink = true;
  Add(8, 2, "Mixed");
  // This id equals kNoId, yet the command must still count as taking its name: kNoId excepts
  // nobody.
  Add(-1, 2, "ODD");
  EXPECT_TRUE(menu_.ShortNameTaken("save", 4));
  EXPECT_TRUE(menu_.ShortNameTaken("odd", kNoId));
  EXPECT_FALSE(menu_.ShortNameTaken("quit", 5));
  // The name asked for becomes MIXED, while the stored part stays Mixed and so is never met.
  EXPECT_FALSE(menu_.ShortNameTaken("Mixed", kNoId));
  EXPECT_TRUE(menu_.ShortNameTakenUnder(1, "save", 7));
  EXPECT_FALSE(menu_.ShortNameTakenUnder(1, "save", 4));
  EXPECT_FALSE(menu_.ShortNameTakenUnder(1, "last", kNoId));
  EXPECT_TRUE(menu_.LinkableShortNameTaken("save", 4));
  EXPECT_FALSE(menu_.LinkableShortNameTaken("save", 7));

  CommandRec* found = nullptr;
  EXPECT_FALSE(menu_.IsChildNameFree(2, "Mixed", kNoId, nullptr));
  // The name is free because its only holder is the excepted command, which is reported all the
  // same.
  EXPECT_TRUE(menu_.IsChildNameFree(2, "Mixed", 8, &found));
  EXPECT_EQ(found, Item(8));
  // Here the name is compared as given, so "save" misses the SAVE of command 7, and the pointer
  // left by the call before is reset.
  EXPECT_TRUE(menu_.IsChildNameFree(2, "save", kNoId, &found));
  EXPECT_EQ(found, nullptr);
}

TEST_F(MenuModelItems, AnUpdateThatFailsAtAnyAllocationChangesNothing) {
  // Longer than a string keeps without allocating.
  const std::string part = "A DISPLAY PART THAT NEEDS ITS OWN BLOCK";
  // Parent, display part and name all change, so both filings and two long texts are at stake in
  // one update.
  CommandRec moved = Command(4, 3, part);
  moved.name = "A name that needs its own block too";
  const CommandRec before = *Item(4);
  int failures = 0;
  // Each round lets one more allocation succeed, until the update runs through without a failure.
  for (int64_t spared = 0;; ++spared) {
    const bool failed = FailingAllocation::FailsIn(spared, [&] { menu_.UpdateItem(moved, /*raise=*/true); });
    if (!failed) break;
    ++failures;
    EXPECT_EQ(*Item(4), before) << spared;
    EXPECT_THAT(Below(0), ElementsAre(1, 4, 3, 6, 5, 2)) << spared;
    EXPECT_THAT(Named("SAVE"), ElementsAre(4)) << spared;
    EXPECT_THAT(Named(part), IsEmpty()) << spared;
    // A lookup by parent and name must find the old entry too, not only the lists.
    EXPECT_EQ(menu_.FindChild(1, "SAVE", /*raise=*/false, /*byRawShortName=*/false), Item(4)) << spared;
  }
  // The copy of each long text, and the entries under the new parent and the new display part.
  EXPECT_GE(failures, 4);
  EXPECT_EQ(*Item(4), moved);
  EXPECT_THAT(Below(0), ElementsAre(1, 3, 6, 4, 5, 2));
  EXPECT_THAT(Named(part), ElementsAre(4));
  EXPECT_EQ(menu_.FindChild(3, part, /*raise=*/false, /*byRawShortName=*/false), Item(4));
}

}  // namespace
