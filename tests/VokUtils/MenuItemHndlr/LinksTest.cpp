/*
 * Checks how links find the command they stand for, when they count as broken, which names clash,
 * and which commands are allowed. A link names its target by display part, and the target is the
 * first command filed under that part that has canLink set. The fixture adds one link that works
 * and two that fail for different reasons, and the tests switch flags through the held pointers.
 */
#include "VokUtils/MenuItemHndlr/SampleMenu.h"

namespace {

using testing::ElementsAre;

class MenuModelLinks : public SampleMenu {
 protected:
  MenuModelLinks() {
    // A second SAVE beside command 4, which comes first but cannot be linked to.
    Add(7, 2, "SAVE")->canLink = true;
    AddLink(10, "SOUND", "SAVE");
    AddLink(11, "UNLINKABLE", "QUIT");
    AddLink(12, "DANGLING", "NOTHING");
  }

  void AddLink(int32_t id, const char* displayPart, const char* linkPart) {
    Add(id, 2, displayPart)->isLink = true;
    Item(id)->linkPart = linkPart;
  }
};

TEST_F(MenuModelLinks, StandForTheFirstLinkableCommandOfTheirLinkPart) {
  Add(8, 2, "SAVE")->canLink = true;
  // Of the three commands named SAVE, 4 is passed over as not linkable, and 7 was filed before 8.
  EXPECT_EQ(menu_.Resolve(10, /*raise=*/true), Item(7));
  EXPECT_EQ(menu_.Resolve(4, /*raise=*/true), Item(4));
  EXPECT_FALSE(menu_.IsBrokenLink(10, /*raise=*/true) || menu_.IsBrokenLink(4, /*raise=*/true));
  EXPECT_EQ(menu_.LinkableId("SAVE"), 7);
  EXPECT_EQ(menu_.LinkableId("save"), -1);
  ExpectFailure({902, {"QUIT"}}, [&](bool raise) { return menu_.FindLinkable("QUIT", raise); });
}

TEST_F(MenuModelLinks, AreBrokenWithoutATarget) {
  // The argument raised depends on how far the search came: QUIT has a namesake that is not
  // linkable, so its part is named; nothing is called NOTHING, so the link's own part is named; 99
  // is no command, so the id is.
  const std::pair<int32_t, const char*> cases[] = {{11, "QUIT"}, {12, "DANGLING"}, {99, "99"}};
  for (const auto& c : cases) {
    const Raised raised = {900, {c.second}};
    ExpectFailure(raised, [&](bool raise) { return menu_.LinkTarget(c.first, raise); });
    ExpectFailure(raised, [&](bool raise) { return menu_.Resolve(c.first, raise); });
    ExpectFailure(
        raised, [&](bool raise) { return menu_.IsBrokenLink(c.first, raise); }, true);
  }
  // The broken links are chosen before any goes, so a link to one of them stays.
  Item(12)->canLink = true;
  AddLink(13, "CHAINED", "DANGLING");
  menu_.DeleteBrokenLinks();
  // Command 13 pointed at 12 and has just lost its target, but it had one when the choice was
  // made.
  EXPECT_THAT(Below(2), ElementsAre(7, 10, 13));
}

TEST_F(MenuModelLinks, ALinkableCommandClashesWithNamesakesThatAreNoLinks) {
  ItemList items;
  EXPECT_FALSE(menu_.FindShortNameClashes(4, &items));
  EXPECT_TRUE(menu_.FindShortNameClashes(7, &items));
  // The command asked about is listed along with its namesake.
  EXPECT_THAT(Ids(items), ElementsAre(4, 7));
  Item(4)->isLink = true;
  EXPECT_FALSE(menu_.FindShortNameClashes(7, nullptr));
  EXPECT_RAISES(menu_.FindShortNameClashes(99, nullptr), VokExceptMenu, 900, {"99"});
}

TEST_F(MenuModelLinks, ConstantAndEnabledCommandsAreAllowed) {
  // IsChildAllowed finds the parent among the linkable commands, so without this flag HELP would
  // raise 902 as FILE does below.
  Item(2)->canLink = true;
  // The third flag is the counter-check: being shown in the menu allows nothing.
  for (const auto flag : {&CommandRec::constant, &CommandRec::enabled, &CommandRec::showInMenu}) {
    const bool allowed = flag != &CommandRec::showInMenu;
    Item(7)->*flag = true;
    EXPECT_EQ(menu_.IsIdAllowed(7), allowed);
    EXPECT_EQ(menu_.IsPathAllowed("help.save"), allowed);
    EXPECT_EQ(menu_.IsShortNameAllowed("SAVE"), allowed);
    EXPECT_EQ(menu_.IsChildAllowed("HELP", "SAVE"), allowed);
    Item(7)->*flag = false;
  }
  // An unknown command is simply not allowed here, whereas IsChildAllowed raises.
  EXPECT_FALSE(menu_.IsIdAllowed(99) || menu_.IsPathAllowed("X") || menu_.IsShortNameAllowed("X"));
  EXPECT_RAISES(menu_.IsChildAllowed("FILE", "SAVE"), VokExceptMenu, 902, {"FILE"});
  EXPECT_RAISES(menu_.IsChildAllowed("HELP", "X"), VokExceptMenu, 900, {"2", "X"});
}

}  // namespace
