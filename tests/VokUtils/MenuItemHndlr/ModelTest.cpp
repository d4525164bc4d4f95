/*
 * Tests the operations that touch the whole model: copying, assigning, clearing, and switching the
 * language. The fixture adds a module, a parameter, an icon and a language to the sample tree, so
 * that each test can see which of them survive. A mocked subclass shows which virtual methods
 * these operations go through, and supplies the names that a language switch reads.
 */
#include "VokUtils/MenuItemHndlr/SampleMenu.h"
#include "support/failing/FailingAllocation.h"

namespace {

using testing::_;
using testing::ElementsAre;
using testing::IsEmpty;

using Names = std::map<int32_t, std::string>;

// The mocked methods do nothing unless told to, so assigning to a Subclass brings over the
// commands but stores no parameters. The using declaration lets the tests call AddLanguageName.
class Subclass : public MenuItemHandler {
 public:
  using MenuItemHandler::AddLanguageName;
  MOCK_METHOD(void, ClearModel, (bool), (override));
  MOCK_METHOD(bool, DeleteParametersOf, (int32_t), (override));
  MOCK_METHOD(ParameterRec*, AddParameter, (const ParameterRec&, bool), (override));
  MOCK_METHOD(bool, ReadLanguageNames, (Names&, const std::string&), (override));
  MOCK_METHOD(bool, IsItemAllowed, (const CommandRec*), (const, override));
};

class MenuModelAsAWhole : public SampleMenu {
 protected:
  MenuModelAsAWhole() {
    menu_.AddModule(1, "MAIN", /*raise=*/true);
    menu_.AddParameter({1, 3, "KEPT", ""}, /*raise=*/true);
    menu_.AddIcon({1, "ICON"}, /*raise=*/true);
    menu_.StoreLanguage("HU");
  }
};

TEST_F(MenuModelAsAWhole, ACopyHasItsOwnCommandsParametersAndModulesOnly) {
  const MenuItemHandler copy(menu_);
  menu_.ClearModel(/*keepConstant=*/false);
  EXPECT_TRUE(menu_.IsEmpty());
  EXPECT_FALSE(menu_.HasChildren(0) || menu_.HasModule(1) || menu_.HasParameter(1) || menu_.HasIcon(1));
  EXPECT_FALSE(menu_.HasParameterName(3, "KEPT", kNoId));
  EXPECT_THAT(Named("FILE"), IsEmpty());
  EXPECT_EQ(menu_.GetLanguage(), "HU");
  // Icons and the language are not copied, while the cleared original keeps its language.
  EXPECT_FALSE(copy.HasIcon(1));
  EXPECT_EQ(copy.GetLanguage(), "");

  // Assigning must replace what is held, so this command has to be gone afterwards.
  Add(9, 0, "STALE");
  menu_.AssignModel(copy);
  EXPECT_THAT(Below(0), ElementsAre(1, 4, 3, 6, 5, 2));
  EXPECT_TRUE(menu_.HasModule(1) && menu_.HasParameterName(3, "KEPT", kNoId));
}

TEST_F(MenuModelAsAWhole, AssigningItToItselfLosesNothing) {
  const CommandRec* held = Item(6);
  // Clearing the target first would empty the source as well, and the held pointer would dangle.
  menu_.AssignModel(menu_);
  EXPECT_EQ(held->displayPart, "LAST");
  EXPECT_THAT(Below(0), ElementsAre(1, 4, 3, 6, 5, 2));
  EXPECT_TRUE(menu_.HasIcon(1));
}

TEST_F(MenuModelAsAWhole, KeepsOnlyUnbrokenChainsOfConstantCommands) {
  Item(3)->constant = true;
  Add(7, 4, "UNDER")->constant = true;
  menu_.AddParameter({2, 7, "GONE", ""}, /*raise=*/true);
  menu_.ClearModel(/*keepConstant=*/true);
  // Commands 3 and 7 are constant but their parents are not, so no chain starts at the top. With
  // nothing to keep, nothing is deleted.
  EXPECT_THAT(Below(0), ElementsAre(1, 4, 7, 3, 6, 5, 2));

  Item(1)->constant = true;
  menu_.ClearModel(/*keepConstant=*/true);
  // Now 1 and 3 form a chain. Command 7 still goes, with its parameter, because its parent 4 is
  // not constant.
  EXPECT_THAT(Below(0), ElementsAre(1, 3));
  EXPECT_FALSE(menu_.HasItem(7) || menu_.HasParameter(2));
  EXPECT_TRUE(menu_.HasModule(1) && menu_.HasParameter(1) && menu_.HasIcon(1));
}

TEST_F(MenuModelAsAWhole, ASubclassTakesPartInItsOperations) {
  // Strict, so that a call to a mocked method that is not expected below fails the test.
  testing::StrictMock<Subclass> subclass;
  const testing::InSequence inOrder;
  EXPECT_CALL(subclass, ClearModel(false));
  EXPECT_CALL(subclass, AddParameter(_, true));
  subclass.AssignModel(menu_);

  // A command that is not found reaches the override as null, and its answer stands.
  EXPECT_CALL(subclass, IsItemAllowed(nullptr)).Times(3).WillRepeatedly(testing::Return(true));
  EXPECT_TRUE(subclass.IsIdAllowed(9) && subclass.IsPathAllowed("X") && subclass.IsShortNameAllowed("X"));

  // The deletions run in ascending id, not in tree order, and skip the constant command 1.
  for (const int32_t id : {2, 3, 4, 5, 6}) EXPECT_CALL(subclass, DeleteParametersOf(id));
  subclass.GetItem(1, /*raise=*/true)->constant = true;
  subclass.DeleteNonConstant();
}

TEST_F(MenuModelAsAWhole, ALanguageRenamesTheCommandsThatItHasNamesFor) {
  Item(1)->name = "File";
  Item(2)->name = "Help";
  testing::NiceMock<Subclass> subclass;
  subclass.AssignModel(menu_);
  // The failed read comes first: after a good one the name would already be Datei, and ignoring
  // the names could not be told from using them.
  for (const bool found : {false, true}) {
    EXPECT_CALL(subclass, ReadLanguageNames(IsEmpty(), "DE")).WillOnce([&](Names& names, const std::string&) {
      // No command has the ids 0 and 9, so their names must be passed over.
      names = {{0, "Keins"}, {1, "Datei"}, {9, "Nichts"}};
      return found;
    });
    subclass.SetLanguage("DE");
    EXPECT_EQ(subclass.GetLanguage(), "DE");
    EXPECT_EQ(subclass.GetItem(1, /*raise=*/true)->name, found ? "Datei" : "File");
    EXPECT_EQ(subclass.GetItem(2, /*raise=*/true)->name, "Help");
  }
}

// Each switch reads its names into the entries of the one before, and finds the commands held by then.
TEST_F(MenuModelAsAWhole, EachLanguageNamesTheCommandsHeldAtItsSwitch) {
  testing::NiceMock<Subclass> subclass;
  subclass.AssignModel(menu_);
  const auto switchTo = [&](const std::string& language,
                            const std::vector<std::pair<int32_t, std::string>>& read) {
    // The map must arrive empty at every switch, even though entries of the last one are used
    // again.
    EXPECT_CALL(subclass, ReadLanguageNames(IsEmpty(), language))
        .WillOnce([&](Names& names, const std::string&) {
          for (const auto& [id, name] : read) EXPECT_TRUE(subclass.AddLanguageName(names, id, name).second);
          // Id 1 is in each list read, so this add must be refused and leave the first name
          // standing.
          const auto [first, added] = subclass.AddLanguageName(names, 1, "Twice");
          EXPECT_FALSE(added);
          EXPECT_NE(first->second, "Twice");
          return true;
        });
    subclass.SetLanguage(language);
    std::vector<std::string> named;
    for (int32_t id = 1; id <= 7; ++id) {
      if (subclass.HasItem(id))
        named.push_back(std::to_string(id) + subclass.GetItem(id, /*raise=*/true)->name);
    }
    return named;
  };
  EXPECT_THAT(switchTo("DE", {{1, "Datei"}, {2, "Hilfe"}, {4, "Sichern"}}),
              ElementsAre("1Datei", "2Hilfe", "3", "4Sichern", "5", "6"));
  subclass.DeleteItem(2, /*raise=*/true);
  // The names come out of id order, one belongs to the deleted command 2, and one is longer than
  // the entry held before. Command 4 is not named and keeps Sichern.
  EXPECT_THAT(switchTo("EN", {{2, "Help"}, {1, "The menu of the files, with a long name"}}),
              ElementsAre("1The menu of the files, with a long name", "3", "4Sichern", "5", "6"));
  subclass.AddItem(Command(7, 1, "NEW"), /*raise=*/true);
  EXPECT_THAT(switchTo("DE", {{1, "Datei"}, {3, "Offnen"}, {7, "Neu"}}),
              ElementsAre("1Datei", "3Offnen", "4Sichern", "5", "6", "7Neu"));
}

// A spare entry serves a name without allocating: the first look serves one of the two, and the second finds
// none once they have been let go.
TEST_F(MenuModelAsAWhole, EmptyingTheModelLetsGoOfTheSpareNameEntries) {
  testing::NiceMock<Subclass> subclass;
  subclass.AssignModel(menu_);
  EXPECT_CALL(subclass, ReadLanguageNames(IsEmpty(), "DE")).WillOnce([](Names& names, const std::string&) {
    names = {{1, "Datei"}, {2, "Hilfe"}};
    return true;
  });
  subclass.SetLanguage("DE");
  const auto addsWithoutAllocating = [&] {
    // Made before allocations begin to fail, since some standard libraries allocate even for an
    // empty map.
    Names names;
    const FailingAllocation failing(0);
    try {
      subclass.AddLanguageName(names, 1, "X");
    } catch (const std::bad_alloc&) {
    }
    return !failing.Failed();
  };
  EXPECT_TRUE(addsWithoutAllocating());
  // ClearModel is a mock here and would let go of nothing.
  subclass.DeleteAll();
  EXPECT_FALSE(addsWithoutAllocating());
}

}  // namespace
