/*
 * Drives a handler that keeps a tree of menu commands both in memory and in database tables, and
 * checks that the two agree after a write. Results are read from the model, from the rows
 * themselves, from the log of database calls, or through a second handler opened afresh. The
 * earlier tests settle what each operation writes and refuses; the later ones let calls, commits
 * and allocations fail, or call back into the handler from inside its own transaction. A question
 * that recurs is whether the handler still knows which names the rows hold after a refusal, a
 * rollback or a change made in place.
 */
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "StoredMenuTest.h"
#include "support/failing/FailingAllocation.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MenuCommandsTest : public StoredMenuTest {
 protected:
  // The stored children of FILE, which the model must agree with.
  Texts FileMenu() {
    MenuItemHandler::ItemList items;
    menu_.GetChildren(kFile, items, /*sortByOrder=*/true, /*recursive=*/false);
    Texts held;
    for (const CommandRec* item : items) {
      held.push_back(std::to_string(item->order) + "|" + item->rawShortName);
    }
    const Texts stored = Stored("CMD_ORDER, CMD_SHORTNAME", "COMMANDS", "CMD_CMD_ID = 1");
    EXPECT_EQ(held, stored);
    return stored;
  }

  static Texts StoredIds() { return Stored("CMD_ID", "COMMANDS", "APP_ID = 1"); }

  // Gives the held command another short name, as callers may.
  CommandRec& RenameInPlace(int32_t id, const std::string& name) {
    // Writes through the pointer that the model hands out, so the handler is not told and the row
    // keeps the old name. Both name fields are set because the display part is what a check for
    // duplicates compares, while the raw name is what gets stored.
    CommandRec& item = *menu_.GetItem(id, /*raise=*/true);
    item.rawShortName = item.displayPart = name;
    return item;
  }

  // How many rows under the parent hold the display part.
  static size_t RowsNamed(int32_t parentId, const std::string& displayPart) {
    // Compares the first half of the split name, as the handler's own check goes by the display
    // part and not by the whole stored text.
    return std::ranges::count_if(
        Stored("CMD_SHORTNAME", "COMMANDS", "CMD_CMD_ID = " + std::to_string(parentId)),
        [&](const std::string& name) { return SplitShortNamePair(name).first == displayPart; });
  }
};

TEST_F(MenuCommandsTest, ANewCommandReadsBackWhole) {
  CommandRec item;
  menu_.MakeItem(item, kUnknown, kHelp, kEditor, kFolder, 5, "ABOUT%OPEN", "About", /*flags=*/0xB5);
  item.shortcut = "F1";
  const CommandRec* held = menu_.SaveNewItem(item, /*raise=*/true);
  EXPECT_THAT(TakeCalls(), ElementsAre("BeginTransaction ITEM_I", "GetNextId APPRIGHT_COMMANDS",
                                       "NewRec COMMANDS", "EndTransaction commit"));
  // Two of the values handed in are replaced. Id 99 gives way to the one from the counter, and
  // order 5 becomes 1, since a new command directly follows the siblings that are there.
  item.id = kNewId;
  item.order = 1;
  EXPECT_EQ(*held, item);
  EXPECT_EQ(*Fresh().GetItem(kNewId, /*raise=*/true), item);
}

TEST_F(MenuCommandsTest, InsertingMakesRoomAmongTheSiblings) {
  // RECENT stood third and moves to fourth, which is the single ModRec in the list below. OPEN and
  // SAVE stay in front and are not written.
  menu_.SaveNewItem(NewItem(kFile, "CLOSE", 3), /*raise=*/true);
  EXPECT_THAT(TakeCalls(), ElementsAre("BeginTransaction ITEM_I", "GetNextId APPRIGHT_COMMANDS",
                                       "DefineKey COMMANDS.CMD_ID", "BeginTransaction CMD_POS",
                                       "DefineKey COMMANDS.CMD_ID", "FindRec COMMANDS", "ModRec COMMANDS",
                                       "NewRec COMMANDS", "EndTransaction commit"));
  // Order 0 means the end, so EXIT gets 5 behind RECENT. NEW then asks for 1 and pushes all five
  // one place down.
  menu_.SaveNewItem(NewItem(kFile, "EXIT", 0), /*raise=*/true);
  menu_.SaveNewItem(NewItem(kFile, "NEW", 1), /*raise=*/true);
  EXPECT_THAT(FileMenu(), ElementsAre("1|NEW", "2|OPEN", "3|SAVE", "4|CLOSE", "5|RECENT", "6|EXIT"));
}

TEST_F(MenuCommandsTest, OrderZeroPutsACommandAfterTheSiblingsAsTheyAreNow) {
  // The steps build on each other, so each menu lists what all the steps up to then have left.
  const struct {
    const char* step;
    std::function<void()> change;
    Texts menu;
  } steps[] = {
      {"after the stored ones",
       [&] { menu_.SaveNewItem(NewItem(kFile, "A", 0), /*raise=*/true); },
       {"1|OPEN", "2|SAVE", "3|RECENT", "4|A"}},
      {"after an insert moved them",
       [&] {
         menu_.SaveNewItem(NewItem(kFile, "B", 1), /*raise=*/true);
         menu_.SaveNewItem(NewItem(kFile, "C", 0), /*raise=*/true);
       },
       {"1|B", "2|OPEN", "3|SAVE", "4|RECENT", "5|A", "6|C"}},
      {"a command moved from where the table has it",
       [&] {
         CommandRec open = Item(kOpen);
         open.order = 9;
         // Puts OPEN at 9 in the model while its row still says 2. Saved with order 0 it lands at
         // 7, one past C, so its own 9 does not count, and the place it leaves at 2 is not closed
         // up.
         menu_.UpdateItem(open, /*raise=*/true);
         open.order = 0;
         Save(open);
       },
       {"1|B", "3|SAVE", "4|RECENT", "5|A", "6|C", "7|OPEN"}},
  };
  for (const auto& step : steps) {
    step.change();
    EXPECT_EQ(FileMenu(), step.menu) << step.step;
  }
}

TEST_F(MenuCommandsTest, OrderZeroReadsAnOrderChangedInPlace) {
  EXPECT_EQ(menu_.SaveNewItem(NewItem(kFile, "A", 0), /*raise=*/true)->order, 4);
  // Changed behind the handler's back. The next command gets 10 and not 5, so the highest order
  // has to be read from the held commands and not from a remembered count.
  menu_.GetItem(kSave, /*raise=*/true)->order = 9;
  EXPECT_EQ(menu_.SaveNewItem(NewItem(kFile, "B", 0), /*raise=*/true)->order, 10);
}

TEST_F(MenuCommandsTest, ACommandRenamedInPlaceTakesItsNewNameFromANewCommand) {
  CommandRec& help = *menu_.GetItem(kHelp, /*raise=*/true);
  // The row still says HELP, so the refusals below can rest on the model alone, and they need no
  // database call.
  help.rawShortName = help.displayPart = "EXIT";
  TakeCalls();
  EXPECT_RAISES(menu_.SaveNewItem(NewItem(kTopLevel, "EXIT", 0), /*raise=*/true), VokExceptBaseArg,
                kEntryExists, {"EXIT"});
  EXPECT_EQ(menu_.SaveNewItem(NewItem(kTopLevel, "EXIT", 0), /*raise=*/false), nullptr);
  EXPECT_THAT(TakeCalls(), IsEmpty());
  EXPECT_EQ(menu_.FindByPath("EXIT", /*raise=*/true, /*byRawShortName=*/false), &help);
}

TEST_F(MenuCommandsTest, ANameThatTheRowsHoldIsRefusedThoughTheModelNoLongerShowsIt) {
  const auto saveNew = [&](int32_t parentId, const std::string& name) {
    return [=, this](bool raise) { return menu_.SaveNewItem(NewItem(parentId, name, 0), raise) != nullptr; };
  };
  const auto saving = [&](const CommandRec& item) {
    return [=, this](bool raise) {
      return menu_.SaveItem(item, /*raiseMissing=*/true, /*raiseDuplicate=*/raise, /*positioned=*/false);
    };
  };
  const struct {
    // Brings about the situation and returns the write to be refused, which then runs twice: once
    // raising and once quiet.
    const char* what;
    std::function<std::function<bool(bool)>()> attempt;
    Raised refusal;
  } cases[] = {
      {"a new namesake of a command renamed in place",
       [&] {
         // The model shows X now, but the row still says OPEN. Saving a second OPEN would give the
         // table two under one parent.
         RenameInPlace(kOpen, "X");
         return saveNew(kFile, "OPEN");
       },
       {kEntryExists, {"FILE.OPEN"}}},
      {"a rename into the name of a command renamed away in place",
       [&] {
         // Copied, so that the second rename in place does not touch it. In the model the two
         // commands have exchanged names by the end, while each row still holds its old one, so
         // either save runs into the other's row.
         const CommandRec renamed = RenameInPlace(kSave, "OPEN");
         EXPECT_RAISES(Save(renamed), VokExceptBaseArg, kDuplicateName, {"FILE.OPEN"});
         return saving(RenameInPlace(kOpen, "SAVE"));
       },
       {kDuplicateName, {"FILE.SAVE"}}},
      {"a move next to a row of the name",
       [&] {
         RenameInPlace(kOpen, "X");
         CommandRec help = Item(kHelp);
         // Names are unique within a parent, so the move brings HELP among new siblings, where the
         // row of OPEN still has its old name.
         help.parentId = kFile;
         help.rawShortName = help.displayPart = "OPEN";
         return saving(help);
       },
       {kDuplicateName, {"FILE.OPEN"}}},
      {"a new namesake of a command whose erasure was rolled back",
       [&] {
         // FILE takes its child OPEN along, so the second id is no longer found and the whole is
         // rolled back. The row of FILE is there again and its name counts.
         EXPECT_RAISES(menu_.EraseItems({kFile, kOpen}, /*raise=*/true), VokExceptMenu, kCommandMissing,
                       {"2"});
         return saveNew(kTopLevel, "FILE");
       },
       {kEntryExists, {"FILE"}}},
      {"a new namesake of a command whose rename was rolled back",
       [&] {
         CommandRec* open = menu_.GetItem(kOpen, /*raise=*/true);
         CommandRec* save = menu_.GetItem(kSave, /*raise=*/true);
         RenameInPlace(kOpen, "X");
         RenameInPlace(kSave, "OPEN");
         // Saved last, and not held.
         CommandRec stranger = NewItem(kFile, "Z", 3);
         stranger.id = kUnknown;
         // Inside the transaction the rows become X and OPEN, which frees the name SAVE for a
         // moment. The unknown id 99 then rolls both back, and SAVE is taken again. Anything noted
         // during the transaction has to be undone with it.
         EXPECT_RAISES(
             menu_.ReorderChildren(kFile, MenuItemHandler::ItemList{open, save, &stranger}, /*raise=*/true),
             VokExceptBaseArg, kEntryMissing, {"ID", "99"});
         return saveNew(kFile, "SAVE");
       },
       {kEntryExists, {"FILE.SAVE"}}},
      {"a new namesake of a command whose move was rolled back",
       [&] {
         menu_.GetItem(kOpen, /*raise=*/true)->parentId = kHelp;
         RenameInPlace(kRecent, "SAVE");
         // OPEN is written first and moves under HELP, then RECENT fails because SAVE has its new
         // name. The rollback returns OPEN to FILE, so its name is taken there once more.
         EXPECT_RAISES(menu_.ReorderChildren(kFile, Ids{kOpen, kSave, kRecent}, /*raise=*/true),
                       VokExceptBaseArg, kDuplicateName, {"FILE.SAVE"});
         return saveNew(kFile, "OPEN");
       },
       {kEntryExists, {"FILE.OPEN"}}},
  };
  // Can be read once for all the cases, because each starts from the same restored tables and its
  // preparation leaves no lasting change.
  const auto stored = Stored("CMD_ID, CMD_CMD_ID, CMD_SHORTNAME", "COMMANDS");
  for (const auto& example : cases) {
    SCOPED_TRACE(example.what);
    RestartWithParts({});
    const std::function<bool(bool)> attempt = example.attempt();
    EXPECT_EQ(RAISED(VokExceptBaseArg, attempt(/*raise=*/true)), example.refusal);
    EXPECT_FALSE(attempt(/*raise=*/false));
    EXPECT_EQ(Stored("CMD_ID, CMD_CMD_ID, CMD_SHORTNAME", "COMMANDS"), stored);
  }
}

TEST_F(MenuCommandsTest, ANameThatARowHoldsIsRefusedWhateverTheModelHolds) {
  const auto save = [&](CommandRec item) {
    return [=, this](bool raise) {
      return menu_.SaveItem(item, /*raiseMissing=*/true, /*raiseDuplicate=*/raise, /*positioned=*/false);
    };
  };
  const auto saveNewFile = [&](bool raise) {
    return menu_.SaveNewItem(NewItem(kTopLevel, "FILE", 0), raise) != nullptr;
  };
  const struct {
    const char* what;
    std::function<std::function<bool(bool)>()> attempt;
    Raised refusal;
  } cases[] = {
      {"a new namesake after the model was cleared",
       [&] {
         // An empty model says nothing about the rows, so a name that it does not show cannot be
         // taken as free.
         menu_.ClearModel(/*keepConstant=*/false);
         return saveNewFile;
       },
       {kEntryExists, {"FILE"}}},
      {"a rename after the model was cleared",
       [&] {
         CommandRec renamed = Item(kSave);
         menu_.ClearModel(/*keepConstant=*/false);
         // Puts back the one command that is to be renamed. Its sibling OPEN is then known from
         // its row alone.
         menu_.AddItem(renamed, /*raise=*/true);
         renamed.rawShortName = renamed.displayPart = "OPEN";
         return save(renamed);
       },
       {kDuplicateName, {"FILE.OPEN"}}},
      {"a new namesake after another model was assigned",
       [&] {
         MenuItemHandler help;
         help.AddItem(Item(kHelp), /*raise=*/true);
         // The model now comes from a handler that holds just HELP, but the rows of this handler's
         // database are the same as before.
         menu_.AssignModel(help);
         return saveNewFile;
       },
       {kEntryExists, {"FILE"}}},
      {"a new namesake in a copy of a handler whose model was cleared",
       [&] {
         menu_.ClearModel(/*keepConstant=*/false);
         const MenuItemDbHandler copy(menu_);
         // The copy was taken while the model was empty. Copying it back must not turn names that
         // the handler has yet to read into free ones.
         menu_.CopyFrom(copy);
         return saveNewFile;
       },
       {kEntryExists, {"FILE"}}},
      {"a new namesake of a command that the model refused",
       [&] {
         // The model holds the id that the counter gives next.
         CommandRec held = NewItem(kHelp, "HELD", 0);
         held.id = kNewId;
         menu_.AddItem(held, /*raise=*/true);
         // Null in spite of the raise flag: the row is written, but the model refuses the command,
         // since it holds that id already. The name NEW now lives in the table alone.
         EXPECT_EQ(menu_.SaveNewItem(NewItem(kFile, "NEW", 0), /*raise=*/true), nullptr);
         return [this](bool raise) { return menu_.SaveNewItem(NewItem(kFile, "NEW", 0), raise) != nullptr; };
       },
       {kEntryExists, {"FILE.NEW"}}},
  };
  for (const auto& example : cases) {
    SCOPED_TRACE(example.what);
    RestartWithParts({});
    const std::function<bool(bool)> attempt = example.attempt();
    // Taken after the preparation, unlike in the test before, because one of the cases writes a
    // row on purpose.
    const auto stored = Stored("CMD_ID, CMD_CMD_ID, CMD_SHORTNAME", "COMMANDS");
    EXPECT_EQ(RAISED(VokExceptBaseArg, attempt(/*raise=*/true)), example.refusal);
    EXPECT_FALSE(attempt(/*raise=*/false));
    EXPECT_EQ(Stored("CMD_ID, CMD_CMD_ID, CMD_SHORTNAME", "COMMANDS"), stored);
  }
}

TEST_F(MenuCommandsTest, AWriteThatFailsAtAnyAllocationLeavesEveryRowKnown) {
  const struct {
    const char* what;
    std::function<void()> prepare;
    std::function<void()> write;
    Texts names;  // Under FILE, each of which a row or the model must hold once afterwards.
  } cases[] = {
      {"a new command among its siblings",
       [] {},
       [&] { menu_.SaveNewItem(NewItem(kFile, "NEW", 2), /*raise=*/true); },
       {"NEW"}},
      {"a rename",
       [] {},
       [&] {
         CommandRec save = Item(kSave);
         save.rawShortName = save.displayPart = "NEW";
         Save(save);
       },
       {"NEW", "SAVE"}},
      {"renames in a reorder",
       [&] {
         RenameInPlace(kOpen, "NEW");
         RenameInPlace(kSave, "OPEN");
       },
       [&] {
         // The order of the writes matters as well: OPEN's row has to become NEW before SAVE's row
         // can take the name OPEN.
         menu_.ReorderChildren(kFile, Ids{kRecent, kOpen, kSave}, /*raise=*/true);
       },
       {"NEW", "OPEN", "SAVE"}},
      {"renames rolled back",
       [&] {
         RenameInPlace(kOpen, "NEW");
         RenameInPlace(kSave, "OPEN");
       },
       [&] {
         // Saved last, and not held.
         CommandRec stranger = NewItem(kFile, "Z", 3);
         stranger.id = kUnknown;
         const MenuItemHandler::ItemList items = {menu_.GetItem(kOpen, /*raise=*/true),
                                                  menu_.GetItem(kSave, /*raise=*/true), &stranger};
         menu_.ReorderChildren(kFile, items, /*raise=*/true);
       },
       {"NEW", "OPEN", "SAVE"}},
  };
  // The client's allocations fail, as they would with the server in a program of its own.
  SetServerCallHook(&FailingAllocation::Spare);
  for (const auto& example : cases) {
    int failures = 0;
    // Lets one more allocation succeed in each round, until the write gets through without a
    // failure. Every allocation that the write makes is thus the failing one once.
    for (int64_t spared = 0;; ++spared) {
      SCOPED_TRACE(std::string(example.what) + ", allocation " + std::to_string(spared));
      RestartWithParts({});
      // The model's names are translations, which the rows must not take.
      menu_.SetLanguage("DE");
      example.prepare();
      const bool failed = FailingAllocation::FailsIn<std::exception>(spared, [&] { example.write(); });
      bool isSound = true;
      for (const std::string& name : example.names) {
        // Tries to save each name again. If the handler knows of a holder, it refuses; if the name
        // really is free, it adds a row. Two rows afterwards mean that it had lost track of one.
        menu_.SaveNewItem(NewItem(kFile, name, 0), /*raise=*/false);
        const size_t rows = RowsNamed(kFile, name);
        const bool isHeldOnce =
            rows == 1 || (rows == 0 && !menu_.IsChildNameFree(kFile, name, kNoId, nullptr));
        // No row is right as well when the model alone has the name, as with NEW, which OPEN got
        // in place before a reorder that then failed.
        EXPECT_TRUE(isHeldOnce) << rows << " rows of " << name;
        isSound &= isHeldOnce;
      }
      // OPEN shows its German name in the model. Saved as it is, the row must keep "Open", which
      // fails if the handler forgot that the name is a translation.
      menu_.SaveItem(Item(kOpen), /*raiseMissing=*/true, /*raiseDuplicate=*/false, /*positioned=*/false);
      const Texts openName = Stored("CMD_NAME", "COMMANDS", "CMD_ID = 2");
      EXPECT_THAT(openName, ElementsAre("Open"));
      isSound &= openName == Texts{"Open"};
      // One report of a case is enough.
      if (!failed || !isSound) break;
      ++failures;
    }
    // Guards against a loop that ends in its first round because no allocation was made to fail.
    EXPECT_GT(failures, 0) << example.what;
  }
  SetServerCallHook(nullptr);
}

TEST_F(MenuCommandsTest, ATableThatHoldsANameTwiceLoadsButGetsNoThird) {
  // Written past the handler, which would refuse it. Loading has to cope with such a table, since
  // a menu that cannot be opened cannot be put right either.
  Sql("INSERT INTO APPRIGHT_COMMANDS (CMD_ID, CMD_CMD_ID, APP_ID, MON_ID, ICO_ID, CMD_ORDER, CMD_SHORTNAME, "
      "CMD_NAME, CMD_ENABLED) VALUES (8,1,1,-1,-1,4,'OPEN','Again',1)");
  ASSERT_TRUE(menu_.LoadMenu());
  EXPECT_EQ(menu_.SaveNewItem(NewItem(kFile, "OPEN", 0), /*raise=*/false), nullptr);

  CommandRec first = Item(kOpen);
  first.name = "Opened";
  // The short name is unchanged, so its twin does not stand in the way of saving another field.
  EXPECT_TRUE(Save(first));
  CommandRec second = Item(8);
  second.rawShortName = second.displayPart = "CLOSE";
  // Renaming one of the two to a free name is allowed, and that is how the clash can be resolved.
  EXPECT_TRUE(Save(second));
  EXPECT_THAT(Stored("CMD_SHORTNAME", "COMMANDS", "CMD_CMD_ID = 1"),
              ElementsAre("CLOSE", "OPEN", "RECENT", "SAVE"));
}

TEST_F(MenuCommandsTest, RefusalsRaiseOnRequestAndWriteNothing) {
  EXPECT_RAISES(menu_.SaveNewItem(NewItem(kFile, "SAVE", 0), /*raise=*/true), VokExceptBaseArg, kEntryExists,
                {"FILE.SAVE"});
  EXPECT_EQ(menu_.SaveNewItem(NewItem(kFile, "SAVE", 0), /*raise=*/false), nullptr);

  CommandRec twin = Item(kOpen);
  // The raw name still says OPEN. The display part alone is enough for the refusal.
  twin.displayPart = "SAVE";
  EXPECT_RAISES(Save(twin), VokExceptBaseArg, kDuplicateName, {"FILE.SAVE"});
  EXPECT_FALSE(menu_.SaveItem(twin, /*raiseMissing=*/true, /*raiseDuplicate=*/false, /*positioned=*/false));
  const CommandRec stranger = NewItem(kFile, "NEW", 0);
  EXPECT_RAISES(Save(stranger), VokExceptBaseArg, kEntryMissing, {"ID", "0"});
  EXPECT_FALSE(
      menu_.SaveItem(stranger, /*raiseMissing=*/false, /*raiseDuplicate=*/true, /*positioned=*/false));

  // The list has to name every child: two are given and three are held.
  EXPECT_RAISES(menu_.ReorderChildren(kFile, Ids{kSave, kOpen}, /*raise=*/true), VokExceptBaseArg,
                kSizeMismatch, {"2/3"});
  EXPECT_FALSE(menu_.ReorderChildren(kFile, Ids{kSave, kOpen}, /*raise=*/false));
  // Raises even though raise is false, and reports the unknown id and not the wrong count, so the
  // ids are looked up before the list is measured.
  EXPECT_RAISES(menu_.ReorderChildren(kFile, Ids{kUnknown}, /*raise=*/false), VokExceptMenu, kCommandMissing,
                {"99"});
  EXPECT_RAISES(menu_.EraseItem(kUnknown, /*raise=*/true, /*batch=*/false), VokExceptMenu, kCommandMissing,
                {"99"});
  EXPECT_FALSE(menu_.EraseItem(kUnknown, /*raise=*/false, /*batch=*/false));
  EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(MenuCommandsTest, SavesOnlyAChange) {
  EXPECT_TRUE(Save(*menu_.GetItem(kOpen, /*raise=*/true)));
  EXPECT_THAT(TakeCalls(), IsEmpty());

  CommandRec item = Item(kOpen);
  // SAVE is free under HELP, although FILE has a child of that name.
  item.parentId = kHelp;
  item.rawShortName = item.displayPart = "SAVE";
  EXPECT_TRUE(Save(item));
  // The second save finds the row up to date, so the calls below show one transaction and not two.
  EXPECT_TRUE(Save(item));
  EXPECT_THAT(TakeCalls(), ElementsAre("BeginTransaction ITEM_U", "DefineKey COMMANDS.CMD_ID",
                                       "ModRec COMMANDS", "EndTransaction commit"));
  EXPECT_EQ(*menu_.FindByPath("HELP.SAVE", /*raise=*/true, /*byRawShortName=*/false), item);
  EXPECT_EQ(*Fresh().GetItem(kOpen, /*raise=*/true), item);
}

TEST_F(MenuCommandsTest, SavesACommandThatWasChangedInPlace) {
  CommandRec& recent = *menu_.GetItem(kRecent, /*raise=*/true);
  recent.name = "Lately";
  // The argument is the held record itself, so comparing it with the model would show no
  // difference. The handler has to compare with what the row holds.
  EXPECT_TRUE(Save(recent));
  menu_.SetItemIcon(kRecent, kFolder);
  EXPECT_TRUE(Save(recent));
  EXPECT_THAT(Stored("CMD_NAME, ICO_ID", "COMMANDS", "CMD_ID = 4"), ElementsAre("Lately|21"));

  recent.order = 1;
  EXPECT_TRUE(Save(recent));
  EXPECT_THAT(FileMenu(), ElementsAre("1|RECENT", "2|OPEN", "3|SAVE"));

  CommandRec& open = *menu_.GetItem(kOpen, /*raise=*/true);
  // The model now has the very order that the next call asks for, but the rows still have the old
  // one. The reorder must write them all the same.
  std::swap(open.order, recent.order);
  EXPECT_TRUE(menu_.ReorderChildren(kFile, Ids{kOpen, kRecent, kSave}, /*raise=*/true));
  EXPECT_THAT(FileMenu(), ElementsAre("1|OPEN", "2|RECENT", "3|SAVE"));

  open.rawShortName = open.displayPart = "SAVE";
  EXPECT_RAISES(Save(open), VokExceptBaseArg, kDuplicateName, {"FILE.SAVE"});
}

TEST_F(MenuCommandsTest, ATranslationNeverReplacesTheStoredName) {
  menu_.SetLanguage("DE");
  menu_.SetLanguage("HU");
  // The model shows "Megnyit" and the row holds "Open". The difference comes from the language and
  // not from the caller, so it is no change to save.
  EXPECT_TRUE(Save(Item(kOpen)));
  EXPECT_THAT(TakeCalls("ModRec"), IsEmpty());
  // Switching off and on again writes the rows of FILE and its children, a second way by which a
  // translated name could reach them.
  EXPECT_TRUE(menu_.SetEnabled(kFile, /*on=*/false, /*withChildren=*/true, /*dropRights=*/false));
  EXPECT_TRUE(menu_.SetEnabled(kFile, /*on=*/true, /*withChildren=*/true, /*dropRights=*/false));
  EXPECT_EQ(Item(kOpen).name, "Megnyit");
  EXPECT_THAT(Stored("CMD_NAME", "COMMANDS", "CMD_ID IN (2, 3)"), ElementsAre("Open", "Save"));

  CommandRec renamed = Item(kOpen);
  // Matches neither the translation nor the stored name, so it is the caller's own change and is
  // written even while a language is set.
  renamed.name = "Load";
  EXPECT_TRUE(Save(renamed));
  EXPECT_THAT(Stored("CMD_NAME", "COMMANDS", "CMD_ID = 2"), ElementsAre("Load"));
}

TEST_F(MenuCommandsTest, NamesReadOutsideASwitchOfTheLanguageAreNotTakenForTheModels) {
  menu_.SetLanguage("DE");
  // Another program renames OPEN in German after the model took its name.
  Sql("UPDATE APPRIGHT_COMMANDNAMES SET CMN_NAME = 'Oeffnen' WHERE NYV_ID = 'DE' AND CMN_CMD_ID = 2");
  std::map<int32_t, std::string> names;
  // Reads into the caller's map and leaves the model alone. If the handler took "Oeffnen" for the
  // name it shows, the "Offnen" in the model would look like a change and be saved over "Open".
  EXPECT_TRUE(menu_.ReadLanguageNames(names, menu_.GetLanguage()));
  EXPECT_EQ(names.at(kOpen), "Oeffnen");
  EXPECT_EQ(Item(kOpen).name, "Offnen");
  EXPECT_TRUE(Save(Item(kOpen)));
  EXPECT_THAT(Stored("CMD_NAME", "COMMANDS", "CMD_ID = 2"), ElementsAre("Open"));
}

TEST_F(MenuCommandsTest, AMovedCommandTakesNothingFromItsSiblingsRows) {
  standin::Database appRight = standin::AppRightDatabase();
  // A column that the handler does not know, so it can survive only if each row is read before it
  // is written.
  standin::Named(appRight.records, "COMMANDS").fields.push_back(standin::Text("NOTE", 20));
  menu_.Close();
  RestartWith({standin::SystemDatabase(), appRight});
  Sql("INSERT INTO APPRIGHT_COMMANDS (CMD_ID, APP_ID, CMD_ORDER, CMD_SHORTNAME, NOTE) VALUES "
      "(1,1,1,'FILE',''), (6,1,2,'HELP','of help')");
  menu_.Open(&databases_, kApp, kNoId, "");

  CommandRec file = Item(kFile);
  file.order = 2;
  // FILE moves to 2 and pushes HELP, so two rows are written in one go. Their notes must neither
  // be lost nor pass from one to the other.
  EXPECT_TRUE(Save(file));
  EXPECT_THAT(Stored("CMD_ID, NOTE", "COMMANDS"), ElementsAre("1|", "6|of help"));
}

TEST_F(MenuCommandsTest, SavingACommandWhoseRowIsGoneRaisesAndRollsBack) {
  Sql("DELETE FROM APPRIGHT_COMMANDS WHERE CMD_ID = 4");
  const auto before = Snapshot();
  CommandRec item = Item(kRecent);
  // Asks for the first place, which means moving siblings too. The absent row makes the save fail,
  // and the snapshot shows that none of those moves remains.
  item.order = 1;
  EXPECT_RAISES(Save(item), DbDescError, kNotFound, {"COMMANDS"});
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(MenuCommandsTest, ReordersIntoEveryPermutation) {
  Ids ids = {kOpen, kSave, kRecent};
  // Starts from ascending ids, which is the stored order, and so runs through the other five
  // arrangements. It ends when the sequence wraps round to the first.
  while (std::ranges::next_permutation(ids).found) {
    EXPECT_TRUE(menu_.ReorderChildren(kFile, ids, /*raise=*/true));
    EXPECT_THAT(FileMenu(), ElementsAre("1|" + Item(ids[0]).rawShortName, "2|" + Item(ids[1]).rawShortName,
                                        "3|" + Item(ids[2]).rawShortName));
    EXPECT_EQ(TakeCalls().front(), "BeginTransaction ORD_CMD");
  }
}

TEST_F(MenuCommandsTest, EraseItemTakesParametersAndRightsAlongButNotChildren) {
  // Rights and parameters go before the command's own row, all under the transaction that CMD_DEL
  // begins. OPEN has two parameters, and the third DelRec PARAMETERS finds none left.
  EXPECT_TRUE(menu_.EraseItem(kOpen, /*raise=*/true, /*batch=*/false));
  EXPECT_THAT(
      TakeCalls(),
      ElementsAre("BeginTransaction CMD_DEL", "BeginTransaction R_WRITE", "DefineKey RIGHTS.CMD_ID",
                  "FindList RIGHTS.CMD_ID", "DelRec RIGHTS", "DelRec RIGHTS", "DefineKey COMMANDS.CMD_ID",
                  "DefineKey PARAMETERS.CMD_ID", "DelRec PARAMETERS", "DelRec PARAMETERS",
                  "DelRec PARAMETERS", "DelRec COMMANDS", "EndTransaction commit"));
  EXPECT_TRUE(menu_.EraseItem(kRecent, /*raise=*/true, /*batch=*/false));

  EXPECT_THAT(StoredIds(), ElementsAre("1", "3", "5", "6"));
  EXPECT_THAT(Stored("PRM_ID", "PARAMETERS"), ElementsAre("33", "34"));
  EXPECT_THAT(Stored("APU_ID, CMD_ID", "RIGHTS"), ElementsAre("7|1", "8|5"));
  EXPECT_FALSE(menu_.HasItem(kOpen) || menu_.HasParameter(kOpenMode));
  // LAST outlives its parent and still names it. Callers that want the whole branch gone use
  // EraseItems.
  EXPECT_EQ(Item(kLastFile).parentId, kRecent);
}

TEST_F(MenuCommandsTest, EraseItemsTakesTheDescendantsAlong) {
  EXPECT_TRUE(menu_.EraseItems({kFile}, /*raise=*/true));
  EXPECT_THAT(StoredIds(), ElementsAre("6"));
  EXPECT_THAT(Stored("PRM_ID", "PARAMETERS"), ElementsAre("34"));
  EXPECT_THAT(Stored("CMD_ID", "RIGHTS"), IsEmpty());
}

TEST_F(MenuCommandsTest, EraseItemsMissesADescendantThatWasListedToo) {
  // RECENT takes its child LAST along, so LAST is no longer found when its own turn comes. With
  // raise set, this undoes the erasure of RECENT as well, and all six rows stay.
  EXPECT_RAISES(menu_.EraseItems({kRecent, kLastFile}, /*raise=*/true), VokExceptMenu, kCommandMissing,
                {"5"});
  EXPECT_EQ(StoredIds().size(), 6u);

  // The rollback restored the rows and not the model, so the commands are loaded again before the
  // second attempt.
  menu_.LoadMenu();
  // Without raise the answer is false too, but what was erased stays erased: 4 and 5 are gone.
  // False therefore does not mean that nothing happened.
  EXPECT_FALSE(menu_.EraseItems({kRecent, kLastFile}, /*raise=*/false));
  EXPECT_THAT(StoredIds(), ElementsAre("1", "2", "3", "6"));
}

TEST_F(MenuCommandsTest, AFailureAtAnyCallLeavesTheTablesAsTheyWere) {
  const std::map<std::string, std::function<void()>> writes = {
      {"insert", [&] { menu_.SaveNewItem(NewItem(kFile, "NEW", 1), /*raise=*/true); }},
      {"reorder",
       [&] {
         menu_.ReorderChildren(kFile, Ids{kRecent, kSave, kOpen}, /*raise=*/true);
       }},
      {"erase one", [&] { menu_.EraseItem(kOpen, /*raise=*/true, /*batch=*/false); }},
      {"erase tree", [&] { menu_.EraseItems({kFile}, /*raise=*/true); }},
      {"erase module",
       [&] { menu_.EraseModule(kEditor, /*clearReferences=*/true, /*raise=*/true, /*positioned=*/false); }},
      {"switch off",
       [&] { menu_.SetEnabled(kFile, /*on=*/false, /*withChildren=*/true, /*dropRights=*/true); }},
  };
  for (const auto& [name, write] : writes) {
    RestartWithParts({});
    const auto before = Snapshot();
    // Fails the first call, then the second, and so on, until the write needs fewer calls than
    // that and succeeds.
    for (int call = 1;; ++call) {
      SCOPED_TRACE(name + ", call " + std::to_string(call));
      // Loads the model again from the tables, as the failed round before may have left it ahead
      // of them.
      menu_.SelectApp(kApp, kUser, "", /*force=*/true);
      FailCall(call, kOutOfMemory);
      try {
        write();
        // True while the ordered failure is still waiting, which means that the write ended before
        // reaching it. False would mean that the call did fail and nobody passed the error on.
        ASSERT_TRUE(CancelFailures()) << "the failure was swallowed";
        break;
      } catch (const DbDescError& error) {
        ASSERT_EQ(error.GetErrCode(), kOutOfMemory);
        ASSERT_FALSE(standin::HasOpenTransaction());
        ASSERT_EQ(Snapshot(), before);
      }
    }
    // The round that succeeded must have changed something; otherwise the comparisons above would
    // hold for a write that does nothing.
    EXPECT_NE(Snapshot(), before);
  }
}

TEST_F(MenuCommandsTest, ACommitAndARollbackThatBothFailLeaveTheRowsToBeReadAgain) {
  const struct {
    const char* what;
    std::function<void()> write;
    // For the first two cases the failed write itself put the name into a row, so it is taken. For
    // the erasure the row is gone and the name is free.
    const char* name;  // Under FILE, saved as a new command afterwards.
    bool isFree;
  } cases[] = {
      {"a new command", [&] { menu_.SaveNewItem(NewItem(kFile, "NEW", 0), /*raise=*/true); }, "NEW", false},
      {"a rename",
       [&] {
         CommandRec save = Item(kSave);
         save.rawShortName = save.displayPart = "NEW";
         Save(save);
       },
       "NEW", false},
      {"an erasure", [&] { menu_.EraseItem(kOpen, /*raise=*/true, /*batch=*/false); }, "OPEN", true},
  };
  for (const auto& example : cases) {
    SCOPED_TRACE(example.what);
    RestartWithParts({});
    FailNext("EndTransaction commit", kOutOfMemory);
    // The rollback fails after the commit, so the transaction stays open with its changes still
    // visible inside it. The handler cannot tell from the error which rows stand.
    FailNext("EndTransaction rollback", kOutOfMemory);
    EXPECT_RAISES(example.write(), DbDescError, kOutOfMemory);
    // The rows that the transaction holds are read again.
    EXPECT_EQ(menu_.SaveNewItem(NewItem(kFile, example.name, 0), /*raise=*/false) != nullptr, example.isFree);
    ASSERT_TRUE(standin::HasOpenTransaction());
    // Ended by the test, since the handler could not. One row must have the name: the one from the
    // failed write, or the new OPEN in place of the erased one.
    menu_.GetDbDesc()->EndTransaction(/*commit=*/true);
    EXPECT_EQ(RowsNamed(kFile, example.name), 1u);
  }
}

// Calls back into itself while it erases or saves a command, inside the write's transaction.
class ReenteringMenu : public MenuItemDbHandler {
 public:
  using MenuItemDbHandler::MenuItemDbHandler;

  bool DeleteItem(int32_t id, bool raise) override {
    // Runs before the model drops the command, whereas onUpdate runs after the model has taken the
    // change.
    if (onDelete) onDelete(*this);
    return MenuItemDbHandler::DeleteItem(id, raise);
  }
  bool UpdateItem(const CommandRec& item, bool raise) override {
    const bool updated = MenuItemDbHandler::UpdateItem(item, raise);
    if (onUpdate) onUpdate(*this);
    return updated;
  }

  // Does nothing while empty. The tests empty the callbacks again before they look at the result,
  // so that their own writes do not call back.
  std::function<void(MenuItemDbHandler&)> onDelete;
  std::function<void(MenuItemDbHandler&)> onUpdate;
};

TEST_F(MenuCommandsTest, ARollbackAfterTheRowsWereReadAgainInsideLeavesThemToBeReadAgain) {
  const struct {
    const char* what;
    std::function<void(ReenteringMenu&)> prepare;
    std::function<void(MenuItemDbHandler&)> onDelete;
  } cases[] = {
      {"a reload", [](ReenteringMenu&) {}, [](MenuItemDbHandler& menu) { menu.LoadMenu(); }},
      {"a new command, while the notes were stale",
       [&](ReenteringMenu& menu) {
         // A commit and then its rollback that fail leave the notes stale, and the transaction open.
         FailNext("EndTransaction commit", kOutOfMemory);
         FailNext("EndTransaction rollback", kOutOfMemory);
         EXPECT_EQ(RAISED(DbDescError, menu.SaveNewItem(NewItem(kTopLevel, "TOOLS", 0), /*raise=*/true)).code,
                   kOutOfMemory);
         // Ends the transaction that the two failures left open, so that the erasure below begins
         // one of its own. The notes are still stale at that point.
         menu.GetDbDesc()->EndTransaction(/*commit=*/true);
       },
       [this](MenuItemDbHandler& menu) { menu.SaveNewItem(NewItem(kHelp, "ABOUT", 0), /*raise=*/false); }},
  };
  for (const auto& example : cases) {
    SCOPED_TRACE(example.what);
    RestartWithParts({});
    ReenteringMenu menu(&databases_, kApp, kUser, "");
    example.prepare(menu);
    menu.onDelete = example.onDelete;
    // LAST stands twice in the list, and its second erasure rolls back the whole.
    EXPECT_RAISES(menu.EraseItems({kRecent, kLastFile}, /*raise=*/true), VokExceptMenu, kCommandMissing,
                  {"5"});
    menu.onDelete = nullptr;
    // Were the notes from inside the transaction kept, RECENT would seem free and get a second
    // row.
    EXPECT_RAISES(menu.SaveNewItem(NewItem(kFile, "RECENT", 0), /*raise=*/true), VokExceptBaseArg,
                  kEntryExists, {"FILE.RECENT"});
    EXPECT_EQ(RowsNamed(kFile, "RECENT"), 1u);
  }
}

TEST_F(MenuCommandsTest, AnOverrideThatClosesOrReopensTheHandlerInsideItsTransactionLeavesItWhole) {
  // The description that the handler is opened on again, of this client or of another one, which has a
  // connection of its own; none where it is left closed.
  using Reopening = std::function<DbDesc*(DbDescMap & others)>;
  const struct {
    const char* what;
    // Empty for the reload that fails, while a function that returns nullptr stands for a plain
    // close. The callback below tells the cases apart by this.
    Reopening reopenOn;
    // What each erasure of RECENT raises, and whether its row stays: EraseItems, then EraseItem.
    int32_t raised[2];
    // The results can differ within a case. With the handler moved to the other connection,
    // EraseItems meets the lock and RECENT stays, while EraseItem finishes and the row goes.
    bool recentStays[2];
  } cases[] = {
      {"a close", [](DbDescMap&) { return nullptr; }, {0, 0}, {false, false}},
      {"a reopening on the map's description",
       [&](DbDescMap&) { return &databases_.Get("AppRight"); },
       {0, 0},
       {false, false}},
      // Whose writes the server refuses while this one's transaction lasts.
      {"a reopening on another connection's description",
       [](DbDescMap& others) { return &others.Get("AppRight"); },
       {kLockedByOther, 0},
       {true, false}},
      {"a reload that fails", nullptr, {kOutOfMemory, kOutOfMemory}, {true, true}},
  };
  // Gives 0 for a call that raises nothing, so that success and the error codes fit into one
  // table.
  const auto codeOf = [](const std::function<void()>& call) {
    try {
      call();
    } catch (const VokExceptBase& error) {
      return error.GetErrCode();
    }
    return 0;
  };
  for (const auto& example : cases) {
    for (const bool batch : {true, false}) {
      SCOPED_TRACE(std::string(example.what) + (batch ? ", EraseItems" : ", EraseItem"));
      RestartWithParts({});
      DbDescMap others;
      // Another handler number gives this map a connection of its own, apart from that of
      // databases_.
      others.SetDbHandler(kHandler + 1);
      ASSERT_TRUE(others.OpenAll());
      DbDesc* const reopened = example.reopenOn ? example.reopenOn(others) : nullptr;
      // Owns its copy of the description, which a close frees.
      ReenteringMenu menu(&databases_, kApp, kUser, "");
      menu.onDelete = [&, done = false](MenuItemDbHandler& inside) mutable {
        // RECENT and its child LAST are both deleted, so the callback may run twice, but it is to
        // close or reopen the handler just once.
        if (std::exchange(done, true)) return;
        if (reopened != nullptr) {
          inside.Open(reopened, kApp, kUser, "");
        } else if (example.reopenOn) {
          inside.Close();
        } else {
          FailNext("FindList COMMANDS", kOutOfMemory);
          inside.LoadMenu();
        }
      };
      const int32_t raised = codeOf([&] {
        if (batch) {
          menu.EraseItems({kRecent}, /*raise=*/false);
        } else {
          menu.EraseItem(kRecent, /*raise=*/false, /*batch=*/false);
        }
      });
      menu.onDelete = nullptr;
      // The flag picks the column: EraseItems at index 0 and EraseItem at index 1.
      EXPECT_EQ(raised, example.raised[!batch]);
      // Ended on the connection that began it, and not on the one that the handler has now.
      EXPECT_FALSE(standin::HasOpenTransaction());
      EXPECT_EQ(RowsNamed(kFile, "RECENT"), example.recentStays[!batch] ? 1u : 0u);
      // Closed, or open as the override left it.
      EXPECT_EQ(menu.GetDbDesc(), reopened);
      if (reopened != nullptr) {
        EXPECT_TRUE(menu.IsOpen());
        // The reopened handler has to be fully usable, which a write shows better than IsOpen
        // does.
        EXPECT_NE(menu.SaveNewItem(NewItem(kTopLevel, "TOOLS", 0), /*raise=*/true), nullptr);
        EXPECT_THAT(Stored("CMD_ID", "COMMANDS", "CMD_SHORTNAME = 'TOOLS'"), ElementsAre("101"));
      } else {
        EXPECT_FALSE(menu.IsOpen());
        EXPECT_RAISES(menu.SaveNewItem(NewItem(kTopLevel, "TOOLS", 0), /*raise=*/true), DbDescError,
                      kNoDatabase);
        EXPECT_THAT(Stored("CMD_ID", "COMMANDS", "CMD_SHORTNAME = 'TOOLS'"), IsEmpty());
      }
    }
  }
}

TEST_F(MenuCommandsTest, AReorderGoesOnAfterAnOverrideLoadedTheMenuAgainInside) {
  ReenteringMenu menu(&databases_, kApp, kUser, "");
  // The reload frees the records that the reorder was given.
  menu.onUpdate = [done = false](MenuItemDbHandler& inside) mutable {
    // Reloads on the first update and not on later ones. The rest of the reorder then meets new
    // records, so it cannot go on with the pointers it started from and has to find the commands
    // by id.
    if (!std::exchange(done, true)) inside.LoadMenu();
  };
  EXPECT_TRUE(menu.ReorderChildren(kFile, Ids{kSave, kRecent, kOpen}, /*raise=*/true));
  menu.onUpdate = nullptr;
  EXPECT_THAT(Stored("CMD_ORDER, CMD_SHORTNAME", "COMMANDS", "CMD_CMD_ID = 1"),
              ElementsAre("1|SAVE", "2|RECENT", "3|OPEN"));
  // The rows were checked above; the reloaded model has to show the new order as well.
  MenuItemHandler::ItemList children;
  menu.GetChildren(kFile, children, /*sortByOrder=*/true, /*recursive=*/false);
  ASSERT_EQ(children.size(), 3u);
  EXPECT_EQ(children[0]->id, kSave);
  EXPECT_EQ(children[1]->id, kRecent);
  EXPECT_EQ(children[2]->id, kOpen);
}

TEST_F(MenuCommandsTest, ALanguageSwitchInsideATransactionThatRollsBackLeavesEveryRowItsOwnName) {
  const struct {
    const char* before;
    const char* inside;
    const char* openName;  // As the model shows it afterwards: the rollback leaves the model switched.
  } cases[] = {
      {"", "DE", "Offnen"}, {"", "HU", "Megnyit"}, {"DE", "HU", "Megnyit"}, {"HU", "DE", "Offnen"},
      {"DE", "", "Open"},   {"HU", "", "Open"},    {"DE", "DE", "Offnen"},  {"", "", "Open"},
  };
  for (const auto& example : cases) {
    SCOPED_TRACE(std::string("from '") + example.before + "' to '" + example.inside + "'");
    RestartWithParts({});
    ReenteringMenu menu(&databases_, kApp, kUser, example.before);
    // Switches while the erasure is still in progress, so the later rollback covers rows that were
    // read under either language.
    menu.onDelete = [&](MenuItemDbHandler& inside) { inside.SetLanguage(example.inside); };
    // LAST stands twice in the list, and its second erasure rolls back the whole.
    EXPECT_RAISES(menu.EraseItems({kRecent, kLastFile}, /*raise=*/true), VokExceptMenu, kCommandMissing,
                  {"5"});
    menu.onDelete = nullptr;
    EXPECT_EQ(menu.GetItem(kOpen, /*raise=*/true)->name, example.openName);
    TakeCalls();
    // Leaves out RECENT and LAST, on which the erasure had already worked.
    for (const int32_t id : {kFile, kOpen, kSave, kHelp}) {
      EXPECT_TRUE(menu.SaveItem(*menu.GetItem(id, /*raise=*/true), /*raiseMissing=*/true,
                                /*raiseDuplicate=*/true, /*positioned=*/false));
    }
    // Each command was saved just as the model shows it. A ModRec here would mean that the handler
    // took a translated name such as "Offnen" for a change and wrote it over "Open".
    EXPECT_THAT(TakeCalls("ModRec"), IsEmpty());
    EXPECT_THAT(Stored("CMD_NAME", "COMMANDS", "CMD_ID IN (1, 2, 3, 6)"),
                ElementsAre("File", "Help", "Open", "Save"));
  }
}

TEST_F(MenuCommandsTest, ALanguageSwitchThatFailsAtAnyAllocationLeavesEveryRowItsOwnName) {
  // Longer than a short string's room, so that each name allocates.
  const auto storeLongNames = [] {
    Sql("UPDATE APPRIGHT_COMMANDNAMES SET CMN_NAME = CMN_NAME || ', the long form';"
        "INSERT INTO APPRIGHT_COMMANDNAMES (NYV_ID, APP_ID, CMN_CMD_ID, CMN_NAME) VALUES "
        "('DE',1,1,'Datei, the long form'), ('HU',1,1,'Fajl, the long form'), "
        "('HU',1,3,'Mentes, the long form'), ('DE',1,4,'Zuletzt, the long form')");
  };
  const Texts german = {"Datei, the long form", "Offnen, the long form", "Sichern, the long form",
                        "Zuletzt, the long form"};
  // RECENT has no Hungarian name here, so it keeps the German one that it showed before the
  // switch.
  const Texts hungarian = {"Fajl, the long form", "Megnyit, the long form", "Mentes, the long form",
                           "Zuletzt, the long form"};
  const Ids ids = {kFile, kOpen, kSave, kRecent};
  const auto heldNames = [&] {
    Texts names;
    for (const int32_t id : ids) names.push_back(Item(id).name);
    return names;
  };
  SetServerCallHook(&FailingAllocation::Spare);
  int failures = 0;
  for (int64_t spared = 0;; ++spared) {
    SCOPED_TRACE("allocation " + std::to_string(spared));
    RestartWithParts({});
    storeLongNames();
    menu_.SetLanguage("DE");
    const bool failed = FailingAllocation::FailsIn(spared, [&] { menu_.SetLanguage("HU"); });
    // As it was, or switched.
    EXPECT_EQ(heldNames(), menu_.GetLanguage() == "HU" ? hungarian : german) << menu_.GetLanguage();
    // Saves every command under its translated name, whichever language won, and the rows must
    // still hold the untranslated ones.
    for (const int32_t id : ids) Save(Item(id));
    const Texts stored = Stored("CMD_NAME", "COMMANDS", "CMD_ID IN (1, 2, 3, 4)");
    EXPECT_THAT(stored, ElementsAre("File", "Open", "Recent", "Save"));
    // Also stops at the first wrong result, since the following rounds would most likely repeat
    // it.
    if (!failed || stored != Texts{"File", "Open", "Recent", "Save"}) break;
    ++failures;
  }
  EXPECT_GT(failures, 0);
  SetServerCallHook(nullptr);
}

TEST_F(MenuCommandsTest, ALanguageSwitchAfterAReloadThatFailedLeavesEveryRowItsOwnName) {
  SetServerCallHook(&FailingAllocation::Spare);
  int failures = 0;
  for (int64_t spared = 0;; ++spared) {
    SCOPED_TRACE("allocation " + std::to_string(spared));
    RestartWithParts({});
    const bool failed = FailingAllocation::FailsIn(spared, [&] { menu_.LoadMenu(); });
    // A reload that fails closes the handler, which has no names to switch to until it is opened again.
    if (failed) {
      // The handler prefers being closed to holding part of a menu, and the next call then fails
      // with a plain error.
      EXPECT_FALSE(menu_.IsOpen());
      EXPECT_RAISES(menu_.SetLanguage("DE"), DbDescError, kNoDatabase);
      EXPECT_TRUE(menu_.Open(&databases_, kApp, kUser, ""));
      ++failures;
    }
    menu_.SetLanguage("DE");
    for (const int32_t id : {kOpen, kSave}) {
      // Makes sure that the names really are translated. With the stored names still in the model,
      // the saves would prove nothing.
      EXPECT_NE(Item(id).name, id == kOpen ? "Open" : "Save");
      EXPECT_TRUE(Save(Item(id)));
    }
    EXPECT_THAT(Stored("CMD_NAME", "COMMANDS", "CMD_ID IN (2, 3)"), ElementsAre("Open", "Save"));
    // Ends after the first round without a failed allocation, or as soon as a check has failed.
    if (!failed || HasFailure()) break;
  }
  EXPECT_GT(failures, 0);
  SetServerCallHook(nullptr);
}

}  // namespace
