/*
 * Tests how the menu handler walks its tree of commands: down to children, up through ancestors,
 * and along dotted paths. The sample tree is changed by adding, updating and deleting commands or
 * by writing through a stored pointer, and the same queries are then asked again. Broken chains,
 * loops and very deep trees are covered too. Most tables with a change function run as one
 * sequence on one menu, so a step relies on those before it.
 */
#include <functional>
#include <optional>

#include "VokUtils/MenuItemHndlr/SampleMenu.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MenuModelTree : public SampleMenu {
 protected:
  IdList Ancestors(int32_t id, int32_t stopId, bool includeSelf) const {
    // GetAncestors replaces the list's contents; if the null entry stayed, Ids would dereference
    // it.
    ItemList items = {nullptr};
    const bool any = menu_.GetAncestors(id, items, stopId, includeSelf, /*raise=*/true);
    EXPECT_EQ(any, !items.empty());
    return Ids(items);
  }

  std::string Path(int32_t id) const {
    return menu_.PathText(id, 0, /*raise=*/false, /*byRawShortName=*/false);
  }
};

TEST_F(MenuModelTree, AppendsChildrenInFilingOrMenuOrder) {
  // The 99 shows that ids are appended. A path is matched without regard to its case, and one that
  // leads nowhere gives the top-level commands. HELP has no children, yet its call returns true
  // with 99 in the list, so true does not prove that an id was added.
  const struct {
    const char* path;
    bool sortByOrder, recursive, byRawShortName;
    IdList ids;
  } cases[] = {
      {"", true, true, false, {99, 2, 1, 3, 6, 4, 5}},
      {"file", false, false, false, {99, 4, 3, 5}},
      {"file%raw", true, false, true, {99, 3, 4, 5}},
      {"unknown", false, false, false, {99, 1, 2}},
      {"help", false, true, false, {99}},
  };
  for (const auto& c : cases) {
    IdList ids = {99};
    EXPECT_TRUE(menu_.GetChildIds(c.path, ids, c.sortByOrder, c.recursive, c.byRawShortName));
    EXPECT_EQ(ids, c.ids) << c.path;
  }
  ItemList items;
  EXPECT_FALSE(menu_.GetChildren(2, items, /*sortByOrder=*/true, /*recursive=*/true));
}

TEST_F(MenuModelTree, SeesTheSiblingsOfANewCommandAsTheyAreNow) {
  // A subclass asks before it files a command: whether one bears its display part, and which order is last.
  struct Menu : MenuItemHandler {
    using MenuItemHandler::HighestChildOrder;
  } menu;
  const auto file = [&](int32_t id, int32_t parentId, int32_t order) {
    CommandRec item = Command(id, parentId, "C" + std::to_string(id));
    item.order = order;
    return item;
  };
  const auto add = [&](int32_t id, int32_t parentId, int32_t order) {
    // The arguments are captured by value because the step runs in the loop below, long after this
    // helper has returned; only the menu is shared by reference.
    return [=, &menu] { menu.AddItem(file(id, parentId, order), /*raise=*/true); };
  };
  const auto update = [&](int32_t id, int32_t parentId, int32_t order) {
    return [=, &menu] { menu.UpdateItem(file(id, parentId, order), /*raise=*/true); };
  };
  const auto inPlace = [&](int32_t id, const std::function<void(CommandRec&)>& change) {
    return [=, &menu] { change(*menu.GetItem(id, /*raise=*/true)); };
  };
  using Highest = std::optional<int32_t>;
  // Parents 1 and 2 are never filed here, yet commands can be filed under them. Order and display
  // part are read live, so in-place edits count at once. A parentId changed in place does not
  // refile the command: 11 still counts under 1, which keeps 5 as its highest order, and 2 stays
  // at 2.
  const struct {
    const char* step;
    std::function<void()> change;
    Highest underOne, underTwo;
    int32_t namesake;  // Of C13 under 1; 0 for none
  } steps[] = {
      {"no children", [] {}, std::nullopt, std::nullopt, 0},
      {"one", add(11, 1, 5), 5, std::nullopt, 0},
      {"a lower one", add(12, 1, 3), 5, std::nullopt, 0},
      {"a higher one", add(13, 1, 7), 7, std::nullopt, 13},
      {"one elsewhere", add(14, 2, 2), 7, 2, 13},
      {"the highest lowered", update(13, 1, 1), 5, 2, 13},
      {"another raised", update(12, 1, 9), 9, 2, 13},
      {"the highest moved away", update(12, 2, 9), 5, 9, 13},
      {"and back", update(12, 1, 6), 6, 2, 13},
      {"the highest deleted", [&] { menu.DeleteItem(12, /*raise=*/true); }, 5, 2, 13},
      {"an order raised in place", inPlace(13, [](CommandRec& item) { item.order = 8; }), 8, 2, 13},
      {"and lowered", inPlace(13, [](CommandRec& item) { item.order = 0; }), 5, 2, 13},
      {"an earlier one renamed in place", inPlace(11, [](CommandRec& item) { item.displayPart = "C13"; }), 5,
       2, 11},
      {"moved in place", inPlace(11, [](CommandRec& item) { item.parentId = 2; }), 5, 2, 11},
      {"all deleted", [&] { menu.DeleteAll(); }, std::nullopt, std::nullopt, 0},
  };
  for (const auto& step : steps) {
    step.change();
    const CommandRec* namesake = menu.FindChild(1, "C13", /*raise=*/false, /*byRawShortName=*/false);
    EXPECT_EQ(menu.HighestChildOrder(1), step.underOne) << step.step;
    EXPECT_EQ(menu.HighestChildOrder(2), step.underTwo) << step.step;
    EXPECT_EQ(namesake != nullptr ? namesake->id : 0, step.namesake) << step.step;
  }
}

TEST_F(MenuModelTree, FindsAChildByTheDisplayPartThatItBearsNow) {
  Add(7, 1, "OPEN");
  // Siblings may share a display part, and the one filed first is found; deleting 3 therefore
  // uncovers 7. UpdateItem refiles a command under its new parent, whereas writing parentId
  // through the pointer leaves it findable only where it was filed.
  const struct {
    const char* step;
    std::function<void()> change;
    int32_t parentId;
    const char* name;
    int32_t found;  // 0 for none
  } steps[] = {
      {"the first of two namesakes", [] {}, 1, "OPEN", 3},
      {"the second, once the first is deleted", [&] { menu_.DeleteItem(3, /*raise=*/true); }, 1, "OPEN", 7},
      {"a command renamed", [&] { menu_.UpdateItem(Command(7, 1, "RECENT"), /*raise=*/true); }, 1, "OPEN", 0},
      {"by its new name", [] {}, 1, "RECENT", 7},
      {"a command moved", [&] { menu_.UpdateItem(Command(7, 2, "RECENT"), /*raise=*/true); }, 1, "RECENT", 0},
      {"under its new parent", [] {}, 2, "RECENT", 7},
      {"a command renamed in place", [&] { Item(4)->displayPart = "STORE"; }, 1, "SAVE", 0},
      {"by its new part at once", [] {}, 1, "STORE", 4},
      {"and after its update", [&] { menu_.UpdateItem(*Item(4), /*raise=*/true); }, 1, "STORE", 4},
      {"a command moved in place", [&] { Item(4)->parentId = 2; }, 2, "STORE", 0},
      {"where it was filed", [] {}, 1, "STORE", 4},
      {"a namesake under another parent", [&] { Add(8, 2, "ABOUT"); }, 1, "ABOUT", 0},
      {"the first of two late namesakes",
       [&] {
         Add(9, 1, "NEW");
         Add(10, 1, "NEW");
       },
       1, "NEW", 9},
  };
  for (const auto& step : steps) {
    step.change();
    const CommandRec* found =
        menu_.FindChild(step.parentId, step.name, /*raise=*/false, /*byRawShortName=*/false);
    EXPECT_EQ(found != nullptr ? found->id : 0, step.found) << step.step;
  }
}

TEST(MenuModelChangedInPlace, ACommandRenamedThroughItsPointerBearsItsNewPartAtOnce) {
  MenuItemHandler menu;
  CommandRec item;
  item.id = 1;
  item.displayPart = "A";
  // AddItem returns a pointer to the stored record, so a write through it reaches name and path
  // lookups without a call to UpdateItem.
  CommandRec* held = menu.AddItem(item, /*raise=*/true);
  held->displayPart = "B";
  EXPECT_EQ(menu.FindChild(kTopLevel, "B", /*raise=*/false, /*byRawShortName=*/false), held);
  EXPECT_FALSE(menu.IsChildNameFree(kTopLevel, "B", kNoId, nullptr));
  EXPECT_EQ(menu.FindByPath("b", /*raise=*/false, /*byRawShortName=*/false), held);
  EXPECT_TRUE(menu.IsChildNameFree(kTopLevel, "A", kNoId, nullptr));
}

TEST_F(MenuModelTree, CollectsByFlagThroughMatchingCommandsOnly) {
  Item(3)->enabled = true;
  ItemList items;
  // A command whose flag differs hides its whole subtree: 6 is not enabled but lies below 3, which
  // is, so neither is listed. The second call appends 1 and 2 to the same list.
  EXPECT_TRUE(menu_.CollectByFlag(0, /*value=*/false, &CommandRec::enabled, items, /*recursive=*/true));
  EXPECT_TRUE(menu_.CollectByFlag(0, /*value=*/false, &CommandRec::enabled, items, /*recursive=*/false));
  EXPECT_THAT(Ids(items), ElementsAre(1, 4, 5, 2, 1, 2));
}

TEST_F(MenuModelTree, AnswersWhoIsAboveAndBelowWhom) {
  EXPECT_TRUE(menu_.HasParent(6));
  EXPECT_FALSE(menu_.HasParent(1) || menu_.HasParent(9));
  for (const bool flag : {false, true}) {
    // With no ids, "all" holds and "any" does not. Of 1 and 2 only 1 has children, so there the
    // answers are reversed.
    EXPECT_EQ(menu_.HaveChildren({}, /*all=*/flag), flag);
    EXPECT_EQ(menu_.HaveChildren({1, 2}, /*all=*/flag), !flag);
    EXPECT_TRUE(menu_.HaveChildren({1, 3}, /*all=*/flag));
    EXPECT_EQ(menu_.IsInSubtree("file", 6, /*recursive=*/flag), flag);
    EXPECT_TRUE(menu_.IsInSubtree(1, 3, /*recursive=*/flag));
    EXPECT_FALSE(menu_.IsInSubtree(1, 1, /*recursive=*/flag));
    // An unknown path has no subtree here, although GetChildIds takes it for the top level.
    EXPECT_FALSE(menu_.IsInSubtree("unknown", 1, /*recursive=*/flag));
  }
}

TEST_F(MenuModelTree, ListsAncestorsFromTheTopOrTheStopDown) {
  EXPECT_THAT(Ancestors(6, 0, /*includeSelf=*/true), ElementsAre(1, 3, 6));
  // A stop command that is not on the chain, such as 2, has no effect; one that is on it becomes
  // the first entry.
  EXPECT_THAT(Ancestors(6, 2, /*includeSelf=*/false), ElementsAre(1, 3));
  EXPECT_THAT(Ancestors(6, 3, /*includeSelf=*/false), ElementsAre(3));
  EXPECT_THAT(Ancestors(6, 6, /*includeSelf=*/false), IsEmpty());
  EXPECT_THAT(Ancestors(0, 0, /*includeSelf=*/true), IsEmpty());

  Item(3)->constant = true;
  IdList ids;
  EXPECT_TRUE(menu_.GetAncestorIds(6, ids, 0, /*includeSelf=*/false, /*raise=*/true));
  // Unlike GetAncestors, both id forms append. This one leaves out the constant command 3, so 1
  // and 6 follow the 1 and 3 already there.
  EXPECT_TRUE(menu_.GetNonConstantAncestorIds(6, ids, 0, /*includeSelf=*/true, /*raise=*/true));
  EXPECT_THAT(ids, ElementsAre(1, 3, 1, 6));
}

TEST_F(MenuModelTree, WritesAndFindsPaths) {
  EXPECT_EQ(Path(6), "FILE.OPEN.LAST");
  EXPECT_EQ(menu_.PathText(6, 3, /*raise=*/true, /*byRawShortName=*/true), "OPEN%RAW.LAST%RAW");
  EXPECT_EQ(menu_.PathText(0, 0, /*raise=*/true, /*byRawShortName=*/false), "");
  EXPECT_EQ(menu_.FindByPath("File.open.LAST", /*raise=*/true, /*byRawShortName=*/false), Item(6));
  EXPECT_EQ(menu_.FindByPath("open%raw.last%raw", 1, /*raise=*/true, /*byRawShortName=*/true), Item(6));
  // An empty path names no command and gives null even when asked to raise.
  EXPECT_EQ(menu_.FindByPath("", 1, /*raise=*/true, /*byRawShortName=*/false), nullptr);

  Add(7, 2, "Mixed");
  Add(8, 2, "");
  // The empty part after the dot is a name like any other and finds the command whose display part
  // is empty.
  EXPECT_EQ(menu_.FindByPath("help.", /*raise=*/true, /*byRawShortName=*/false), Item(8));
  // The path is matched in upper case but stored names are taken as they are, so "Mixed" cannot be
  // reached by path. "open" fails because a path starts at the top level unless a parent is given.
  for (const char* path : {"Help.Mixed", "file..open", "open"}) {
    ExpectFailure({903, {path}},
                  [&](bool raise) { return menu_.FindByPath(path, raise, /*byRawShortName=*/false); });
  }
  // FindChild compares case, so "open" does not find OPEN.
  ExpectFailure({900, {"1", "open"}},
                [&](bool raise) { return menu_.FindChild(1, "open", raise, /*byRawShortName=*/false); });
}

TEST_F(MenuModelTree, AMissingCommandEndsOrFailsAChain) {
  menu_.DeleteItem(1, /*raise=*/true);
  const Raised missing = {900, {"1"}};
  ItemList items;
  ExpectFailure(missing,
                [&](bool raise) { return menu_.GetAncestors(1, items, 0, /*includeSelf=*/true, raise); });
  // Command 6 exists but its grandparent 1 does not. The quiet call still returns true and leaves
  // 3, the part of the chain that it could reach.
  ExpectFailure(
      missing, [&](bool raise) { return menu_.GetAncestors(6, items, 0, /*includeSelf=*/false, raise); },
      true);
  ExpectFailure(missing, [&](bool raise) { return menu_.PathItems(1, items, raise); });
  // The failed PathItems calls left the list from the previous call untouched.
  EXPECT_THAT(Ids(items), ElementsAre(3));
  // PathItems raises only for the command asked for; a missing ancestor just ends the path, even
  // with raise set.
  EXPECT_TRUE(menu_.PathItems(6, items, /*raise=*/true));
  EXPECT_THAT(Ids(items), ElementsAre(3, 6));

  ExpectFailure(missing, [&](bool raise) { return menu_.PathText(1, 0, raise, /*byRawShortName=*/false); });
  // Path passes raise as false, yet PathText still raises when an ancestor is missing. The flag
  // covers only the command itself, as the quiet call for 1 shows.
  EXPECT_EQ(RAISED(VokExceptMenu, Path(6)), missing);
}

TEST_F(MenuModelTree, EveryWalkEndsOnALoop) {
  // This closes the ring 1, 6, 3, 1, and the next line makes 2 its own parent. A walk stops before
  // it meets a command twice: from 3 it goes to 6, 1, 4 and 5 and skips 3 itself.
  menu_.UpdateItem(Command(1, 6, "FILE"), /*raise=*/true);
  menu_.UpdateItem(Command(2, 2, "HELP"), /*raise=*/true);
  EXPECT_THAT(Below(3), ElementsAre(6, 1, 4, 5));
  EXPECT_THAT(Below(2), IsEmpty());
  EXPECT_FALSE(menu_.IsInSubtree(1, 2, /*recursive=*/true));
  EXPECT_THAT(Ancestors(4, 0, /*includeSelf=*/true), ElementsAre(3, 6, 1, 4));
  EXPECT_THAT(Ancestors(1, 0, /*includeSelf=*/false), ElementsAre(3, 6));
  EXPECT_EQ(Path(2), "HELP");
  ItemList items;
  menu_.PathItems(6, items, /*raise=*/true);
  EXPECT_THAT(Ids(items), ElementsAre(1, 3, 6));

  // A default record is its own parent.
  Add(0, 0, "ZERO");
  Add(7, 0, "NEXT");
  // Id 0 doubles as the top level, so command 0 is listed below it, but a path still ends there
  // and leaves out "ZERO".
  EXPECT_THAT(Below(0), ElementsAre(0, 7));
  EXPECT_EQ(Path(7), "NEXT");
}

TEST_F(MenuModelTree, WalksAVeryDeepChain) {
  constexpr int32_t kDepth = 100000;
  menu_.DeleteAll();
  // Each command hangs below the one before, so a walk that recursed once per level could exhaust
  // the stack. The upper half is constant; deleting the rest removes one chain of 50000 below
  // command 50000.
  for (int32_t id = 1; id <= kDepth; ++id) Add(id, id - 1, "X")->constant = id <= kDepth / 2;
  EXPECT_EQ(Below(0).size(), size_t{kDepth});
  EXPECT_EQ(menu_.FindByPath(Path(kDepth), /*raise=*/true, /*byRawShortName=*/false), Item(kDepth));
  menu_.DeleteNonConstant();
  EXPECT_EQ(Named("X").size(), size_t{kDepth / 2});
}

}  // namespace
