#pragma once

#include "VokUtils/MenuItemHndlr.h"
#include "support/Raises.h"

// A menu whose commands are filed in this order; the numbers are id and order.
//
//   FILE 1 2
//     SAVE 4 5
//     OPEN 3 1
//       LAST 6 1
//     QUIT 5 5
//   HELP 2 1
class SampleMenu : public testing::Test {
 protected:
  using IdList = MenuItemHandler::IdList;
  using ItemList = MenuItemHandler::ItemList;

  SampleMenu() {
    Add(1, 0, "FILE")->order = 2;
    Add(4, 1, "SAVE")->order = 5;
    Add(3, 1, "OPEN")->order = 1;
    Add(6, 3, "LAST")->order = 1;
    Add(5, 1, "QUIT")->order = 5;
    Add(2, 0, "HELP")->order = 1;
  }

  static CommandRec Command(int32_t id, int32_t parentId, const std::string& displayPart) {
    CommandRec item;
    item.id = id;
    item.parentId = parentId;
    item.displayPart = displayPart;
    item.rawShortName = displayPart + "%RAW";
    return item;
  }

  static IdList Ids(const ItemList& items) {
    IdList ids;
    for (const CommandRec* item : items) ids.push_back(item->id);
    return ids;
  }

  // The operation takes the raise flag.
  template <class Operation, class Result = std::invoke_result_t<Operation, bool>>
  static void ExpectFailure(const Raised& raised, Operation operation, const Result& quietResult = {}) {
    EXPECT_EQ(RAISED(VokExceptMenu, operation(true)), raised);
    EXPECT_EQ(operation(false), quietResult) << raised;
  }

  CommandRec* Add(int32_t id, int32_t parentId, const std::string& displayPart) {
    return menu_.AddItem(Command(id, parentId, displayPart), /*raise=*/true);
  }

  CommandRec* Item(int32_t id) const { return menu_.GetItem(id, /*raise=*/true); }

  // Depth first, in filing order.
  IdList Below(int32_t parentId) const {
    IdList ids;
    menu_.GetChildIds(parentId, ids, /*sortByOrder=*/false, /*recursive=*/true);
    return ids;
  }

  IdList Named(const std::string& displayPart) const {
    ItemList items = {nullptr};
    menu_.GetItemsByShortName(displayPart, items);
    return Ids(items);
  }

  MenuItemHandler menu_;
};
