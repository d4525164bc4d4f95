// Long random runs of the stored menu's writes, of changes in place and of changes to the model alone, with
// every query compared after every step to plain lists, the orders that the writes choose compared to a plain
// renumbering, and the table's rows compared to plain ones, in which no parent ever gets a second row of one
// display part. Now and then a commit and its rollback fail, and so does an allocation in Close, an opening
// or CopyFrom.

#include <climits>
#include <map>
#include <optional>
#include <set>

#include "StoredMenuTest.h"
#include "VokUtils/MenuItemHndlr/SameAnswers.h"
#include "support/failing/FailingAllocation.h"

namespace {

using same_answers::Random;

constexpr int kSteps = 150;
constexpr int32_t kMissingId = 99;

// The parameter is the seed.
class StoredMenuAgainstPlainLists : public StoredMenuTest, public testing::WithParamInterface<uint32_t> {
 protected:
  using ItemList = MenuItemHandler::ItemList;

  StoredMenuAgainstPlainLists() {
    Reload();
    // The client's allocations fail, as they would with the server in a program of its own.
    SetServerCallHook(&FailingAllocation::Spare);
  }
  ~StoredMenuAgainstPlainLists() override { SetServerCallHook(nullptr); }

  // What the rows of COMMANDS hold, as far as the orders, renamings and moves go.
  struct Row {
    int32_t order;
    std::string rawShortName;
    int32_t parentId;
  };

  bool IsAllowed(const CommandRec* item) const {
    const UserRightDbHndlr& rights = menu_.RightsHandler();
    return item != nullptr &&
           (item->constant || (item->enabled && rights.UserId() != kNoId && rights.HasRight(item->id)));
  }

  void Reload() {
    menu_.LoadMenu();
    Refill();
  }

  // After the model took the rows, which come in the order of their ids.
  void Refill() {
    ClearPlain();
    for (int32_t id = 1; id <= kNewId + newCommands_; ++id)
      EXPECT_EQ(menu_.HasItem(id), rows_.contains(id)) << id;
    for (const auto& [id, row] : rows_) {
      CommandRec* item = menu_.GetItem(id, /*raise=*/false);
      ASSERT_NE(item, nullptr) << id;
      plain_.Add(item);
      rows_[id] = {item->order, item->rawShortName, item->parentId};
      filedParts_[id] = item->displayPart;
    }
  }

  // The lowest id other than ownId whose row holds one of the names that the record is filed by, or would be
  // read back by, under the record's parent; a row that keeps its own place there does not count. By a walk
  // through every row, of rows_ or of the given ones.
  int32_t StoredNamesake(const CommandRec& item, int32_t ownId) const {
    return StoredNamesake(item, ownId, rows_);
  }
  static int32_t StoredNamesake(const CommandRec& item, int32_t ownId, const std::map<int32_t, Row>& rows) {
    const auto own = rows.find(ownId);
    for (const std::string& part : {item.displayPart, SplitShortNamePair(item.rawShortName).first}) {
      if (own != rows.end() && own->second.parentId == item.parentId &&
          SplitShortNamePair(own->second.rawShortName).first == part) {
        continue;
      }
      for (const auto& [id, row] : rows) {
        if (id != ownId && row.parentId == item.parentId &&
            SplitShortNamePair(row.rawShortName).first == part)
          return id;
      }
    }
    return kNoId;
  }

  // The path of a command as the rows hold it, when they hold all of it.
  std::optional<std::string> StoredPath(int32_t id) const {
    std::string path;
    for (int steps = 0; id != kTopLevel; ++steps) {
      const auto row = rows_.find(id);
      if (row == rows_.end() || steps > static_cast<int>(rows_.size())) return std::nullopt;
      const std::string part = SplitShortNamePair(row->second.rawShortName).first;
      path = path.empty() ? part : part + "." + path;
      id = row->second.parentId;
    }
    return path;
  }

  // Sees the refusal by the rows with its code and path where the rows give all of the path, and otherwise
  // only its result.
  template <class Save>
  bool ExpectRefusedBy(int32_t holder, int32_t code, Save save) {
    const std::optional<std::string> path = StoredPath(holder);
    if (!path) return save(/*raise=*/false);
    EXPECT_EQ(RAISED(VokExceptBaseArg, save(/*raise=*/true)), (Raised{code, {*path}}));
    return false;
  }

  // Every row of the application, beside the plain ones, and no two of one display part under one parent.
  void ExpectStoredRows() {
    std::set<std::pair<std::string, std::string>> places;
    std::map<int32_t, Row> stored;
    for (const Texts& row :
         Sql("SELECT CMD_ID, CMD_CMD_ID, CMD_SHORTNAME FROM APPRIGHT_COMMANDS WHERE APP_ID = " +
             std::to_string(kApp))) {
      EXPECT_TRUE(places.emplace(row[1], SplitShortNamePair(row[2]).first).second)
          << "a second " << row[2] << " under " << row[1];
      stored[std::stoi(row[0])] = {0, row[2], std::stoi(row[1])};
    }
    EXPECT_EQ(stored.size(), rows_.size());
    EXPECT_THAT(SqlLines("SELECT CMD_ID FROM APPRIGHT_COMMANDS WHERE APP_ID NOT IN (1, 2)"),
                testing::IsEmpty());
    for (const auto& [id, row] : rows_) {
      const auto found = stored.find(id);
      if (found == stored.end()) {
        ADD_FAILURE() << "no row " << id;
        continue;
      }
      EXPECT_EQ(found->second.rawShortName, row.rawShortName) << id;
      EXPECT_EQ(found->second.parentId, row.parentId) << id;
    }
  }

  // Of a command that has its row.
  int32_t HeldId(Random& random) const {
    MenuItemHandler::IdList ids = plain_.Ids();
    std::erase_if(ids, [&](int32_t id) { return modelOnly_.contains(id); });
    return ids.empty() ? kMissingId : random.Of(ids);
  }

  void Remove(int32_t id) {
    plain_.Remove(id);
    modelOnly_.erase(id);
  }

  void ClearPlain() {
    plain_.Clear();
    modelOnly_.clear();
  }

  int32_t ParentId(Random& random) const {
    const int32_t kind = random.Below(10);
    return kind < 3 ? kTopLevel : kind < 9 ? HeldId(random) : kMissingId;
  }

  // Another child filed under the record's parent with its display part, for a command renamed in place.
  CommandRec* Twin(const CommandRec& item) const {
    for (CommandRec* child : plain_.Children(item.parentId, /*sortByOrder=*/false, /*recursive=*/false)) {
      if (child->id != item.id && child->displayPart == item.displayPart) return child;
    }
    return nullptr;
  }

  // The orders that making room at `order` under the parent gives to its children, by the rule that the
  // writes follow: with order 0 the command goes last, and otherwise the children are renumbered from 1
  // around it. The command itself, when among them, reads as `heldOrder`.
  struct Renumbering {
    int32_t order;
    std::map<CommandRec*, int32_t> siblings;
  };
  Renumbering Renumber(int32_t parentId, int32_t order, CommandRec* held, int32_t heldOrder) const {
    Renumbering result{order, {}};
    if (held != nullptr && heldOrder == order) return result;
    const int32_t current = held != nullptr ? std::exchange(held->order, heldOrder) : 0;
    if (!plain_.HasChildren(parentId)) {
      result.order = 1;
    } else if (order == 0) {
      result.order = static_cast<int32_t>(static_cast<uint32_t>(*plain_.HighestChildOrder(parentId)) + 1);
    } else {
      int32_t i = 0;
      for (CommandRec* sibling : plain_.Children(parentId, /*sortByOrder=*/true, /*recursive=*/false)) {
        if (++i == order) ++i;
        result.siblings[sibling] = i;
      }
    }
    if (held != nullptr) held->order = current;
    return result;
  }

  // The model took the renumbering; the rows of the siblings whose order changed follow.
  void ExpectRenumbered(const Renumbering& expected, const CommandRec* held,
                        const std::map<CommandRec*, int32_t>& ordersBefore) {
    for (const auto& [sibling, order] : expected.siblings) {
      if (sibling == held) continue;
      EXPECT_EQ(sibling->order, order) << sibling->id;
      // A command of the model alone moves the row of its id, if there is one.
      if (ordersBefore.at(sibling) != order && rows_.contains(sibling->id)) rows_[sibling->id].order = order;
    }
  }

  static std::map<CommandRec*, int32_t> OrdersOf(const Renumbering& renumbering) {
    std::map<CommandRec*, int32_t> orders;
    for (CommandRec* sibling : std::views::keys(renumbering.siblings)) orders[sibling] = sibling->order;
    return orders;
  }

  std::string SaveNew(Random& random) {
    CommandRec item;
    const int32_t order = random.Of(std::vector<int32_t>{0, 0, 1, 2, 3, INT_MAX});
    menu_.MakeItem(item, 0, ParentId(random), kNoId, kNoId, order, random.Of(same_answers::kRawShortNames),
                   "New", random.Below(256));
    CommandRec* namesake = nullptr;
    const bool isFree = plain_.IsChildNameFree(item.parentId, item.displayPart, kNoId, namesake);
    const int32_t holder = isFree ? StoredNamesake(item, kNoId) : kNoId;
    // The model may hold the id that the row gets, which the renumbering then takes for the new command's.
    const int32_t id = kNewId + newCommands_;
    CommandRec* taken = plain_.Item(id);
    const Renumbering expected =
        Renumber(item.parentId, item.order, taken, taken != nullptr ? taken->order : 0);
    const auto ordersBefore = OrdersOf(expected);
    CommandRec* held = nullptr;
    // The row is written, and stays in the open transaction, which is then committed here; the model does not
    // take the command.
    const bool endFails = isFree && holder == kNoId && random.Chance(10);
    if (holder != kNoId) {
      ExpectRefusedBy(holder, kEntryExists,
                      [&](bool raise) { return menu_.SaveNewItem(item, raise) != nullptr; });
    } else if (endFails) {
      FailEndOfTransaction(/*commit=*/true);
      EXPECT_EQ(RAISED(DbDescError, menu_.SaveNewItem(item, /*raise=*/false)).code, kOutOfMemory);
      CommitOpenTransaction();
    } else {
      held = menu_.SaveNewItem(item, /*raise=*/false);
    }
    const bool isWritten = isFree && holder == kNoId;
    EXPECT_EQ(held != nullptr, isWritten && taken == nullptr && !endFails);
    if (held != nullptr) {
      EXPECT_EQ(held->id, id);
      EXPECT_EQ(held->order, expected.order);
      plain_.Add(held);
      filedParts_[id] = held->displayPart;
    }
    if (isWritten) {
      ExpectRenumbered(expected, held != nullptr ? held : taken, ordersBefore);
      rows_[id] = {expected.order, item.rawShortName, item.parentId};
      ++newCommands_;
    }
    return "save new " + item.rawShortName + " under " + std::to_string(item.parentId) + " at " +
           std::to_string(order) + (endFails ? ", its commit and rollback failing" : "");
  }

  std::string Save(Random& random) {
    const int32_t id = HeldId(random);
    CommandRec* held = plain_.Item(id);
    if (held == nullptr) return "nothing to save";
    CommandRec item = *held;
    item.name = "Saved " + std::to_string(++savedNames_);
    if (random.Chance(50)) {
      item.rawShortName = random.Of(same_answers::kRawShortNames);
      SplitShortName(item.rawShortName, item.displayPart, item.linkPart);
    }
    if (random.Chance(40)) item.parentId = ParentId(random);
    if (random.Chance(50)) item.order = random.Below(5);

    const bool isRenamed = rows_.at(id).rawShortName != item.rawShortName;
    const CommandRec* twin =
        isRenamed ? Twin(item) : plain_.FindChild(item.parentId, item.displayPart, /*byRawShortName=*/false);
    const bool isTwinned = twin != nullptr && twin->id != id;
    const int32_t holder = isTwinned ? kNoId : StoredNamesake(item, id);
    const bool isRefused = isTwinned || holder != kNoId;
    const Renumbering expected = Renumber(item.parentId, item.order, held, rows_.at(id).order);
    const auto ordersBefore = OrdersOf(expected);
    const auto save = [&](bool raise) {
      return menu_.SaveItem(item, /*raiseMissing=*/true, /*raiseDuplicate=*/raise, /*positioned=*/false);
    };
    EXPECT_EQ(holder != kNoId ? ExpectRefusedBy(holder, kDuplicateName, save) : save(/*raise=*/false),
              !isRefused);
    if (!isRefused) {
      EXPECT_EQ(held->order, expected.order);
      ExpectRenumbered(expected, held, ordersBefore);
      item.order = expected.order;
      EXPECT_EQ(*held, item);
      plain_.Update(item);
      rows_[id] = {item.order, item.rawShortName, item.parentId};
      filedParts_[id] = item.displayPart;
    }
    return "save " + std::to_string(id);
  }

  std::string Reorder(Random& random) {
    const int32_t parentId = ParentId(random);
    ItemList children = plain_.Children(parentId, /*sortByOrder=*/false, /*recursive=*/false);
    std::shuffle(children.begin(), children.end(), std::mt19937(random.Below(1000)));
    // Where a child was moved or given another display part in place, or shares its display part in the model
    // or in the rows, the saves go elsewhere or fail halfway: then only the rows are compared. Each child is
    // saved in turn, and is checked against the rows of the children saved before it, which hold what was
    // changed in place.
    std::map<int32_t, Row> saved = rows_;
    const bool isPlain = std::ranges::all_of(children, [&](const CommandRec* child) {
      if (modelOnly_.contains(child->id)) return false;
      const bool isRenamed = saved.at(child->id).rawShortName != child->rawShortName;
      const CommandRec* twin =
          isRenamed ? Twin(*child) : plain_.FindChild(parentId, child->displayPart, /*byRawShortName=*/false);
      const bool isSaved = child->parentId == parentId && child->displayPart == filedParts_.at(child->id) &&
                           (twin == nullptr || twin == child) &&
                           StoredNamesake(*child, child->id, saved) == kNoId;
      saved[child->id] = {0, child->rawShortName, child->parentId};
      return isSaved;
    });
    if (!isPlain) {
      try {
        menu_.ReorderChildren(parentId, children, /*raise=*/true);
      } catch (const VokExceptBase&) {
      }
      Reload();
      return "reorder, then reload, under " + std::to_string(parentId);
    }
    // Each child is saved at its place in turn, from its row's order, and makes room there as a new order
    // does.
    const ItemList filed = plain_.Children(parentId, /*sortByOrder=*/false, /*recursive=*/false);
    std::map<const CommandRec*, int32_t> orders;
    for (const CommandRec* child : filed) orders[child] = rows_.at(child->id).order;
    int32_t place = 0;
    for (const CommandRec* child : children) {
      if (orders[child] != ++place) {
        ItemList sorted = filed;
        std::ranges::stable_sort(sorted, {}, [&](const CommandRec* sibling) { return orders[sibling]; });
        int32_t order = 0;
        for (const CommandRec* sibling : sorted) {
          if (++order == place) ++order;
          orders[sibling] = order;
        }
      }
      orders[child] = place;
    }
    EXPECT_TRUE(menu_.ReorderChildren(parentId, children, /*raise=*/true));
    for (const CommandRec* child : children) {
      EXPECT_EQ(child->order, orders[child]) << child->id;
      // The saves write what was changed in place too.
      rows_[child->id] = {orders[child], child->rawShortName, child->parentId};
    }
    return "reorder under " + std::to_string(parentId);
  }

  // A descendant among the ids stands twice in the list to erase, and its second erase fails: without raise
  // the call goes on and commits, with raise it ends and rolls back, and the model keeps what it erased.
  std::string EraseWithDescendants(Random& random) {
    MenuItemHandler::IdList ids = {HeldId(random)};
    if (random.Chance(50)) ids.push_back(HeldId(random));
    const ItemList below = plain_.Children(ids.front(), /*sortByOrder=*/false, /*recursive=*/true);
    if (!below.empty() && random.Chance(50)) ids.push_back(random.Of(below)->id);
    MenuItemHandler::IdList doomed = ids;
    for (const int32_t id : ids) {
      for (const CommandRec* child : plain_.Children(id, /*sortByOrder=*/false, /*recursive=*/true))
        doomed.push_back(child->id);
    }
    const bool raise = random.Chance(50);
    // The rollback fails, and the erasures stay in the open transaction, which is then committed here.
    const bool rollbackFails = raise && random.Chance(20);
    std::set<int32_t> erased;
    std::optional<int32_t> failed;
    for (const int32_t id : doomed) {
      if (plain_.Item(id) != nullptr && !erased.contains(id)) {
        erased.insert(id);
      } else if (!failed) {
        failed = id;
        if (raise) break;
      }
    }
    const bool isRolledBack = raise && failed && !rollbackFails;
    if (raise && failed) {
      if (rollbackFails) FailEndOfTransaction(/*commit=*/false);
      EXPECT_EQ(RAISED(VokExceptMenu, menu_.EraseItems(ids, raise)),
                (Raised{kCommandMissing, {std::to_string(*failed)}}));
      if (rollbackFails) CommitOpenTransaction();
    } else {
      EXPECT_EQ(menu_.EraseItems(ids, raise), !failed);
    }
    for (const int32_t id : erased) {
      plain_.Remove(id);
      if (!isRolledBack) rows_.erase(id);
    }
    return "erase " + std::to_string(ids.size()) + " with descendants" +
           (isRolledBack      ? ", rolled back"
            : raise && failed ? ", its rollback failing"
                              : "");
  }

  // A command of the model alone, under the id that the counter gives next: the row that the next save of a
  // new command writes is then refused by the model.
  std::string AddToModelAlone(Random& random) {
    CommandRec item;
    menu_.MakeItem(item, kNewId + newCommands_, kTopLevel, kNoId, kNoId, random.Below(4),
                   random.Of(same_answers::kRawShortNames), "Model", random.Below(256));
    CommandRec* held = menu_.AddItem(item, /*raise=*/false);
    EXPECT_EQ(held != nullptr, plain_.Item(item.id) == nullptr);
    if (held != nullptr) {
      plain_.Add(held);
      modelOnly_.insert(item.id);
      filedParts_[item.id] = held->displayPart;
    }
    return "add " + item.rawShortName + " to the model alone as " + std::to_string(item.id);
  }

  // Makes the next end of a transaction fail, and with a commit the rollback after it too, so that the
  // transaction stays open.
  static void FailEndOfTransaction(bool commit) {
    if (commit) FailNext("EndTransaction commit", kOutOfMemory);
    FailNext("EndTransaction rollback", kOutOfMemory);
  }

  void CommitOpenTransaction() {
    ASSERT_TRUE(standin::HasOpenTransaction());
    EXPECT_FALSE(CancelFailures());
    menu_.GetDbDesc()->EndTransaction(/*commit=*/true);
  }

  // Close, an opening or a copy of the rows' handler, with an allocation failing. A failed one leaves the
  // handler as it was, or closed, which must write nothing, and which is opened again; one that succeeds
  // holds what the rows hold.
  std::string FailToReopen(Random& random) {
    const int32_t kind = random.Below(3);
    std::optional<MenuItemDbHandler> source;
    if (kind == 2) source.emplace(Fresh());
    bool failed = false;
    {
      const FailingAllocation failing(random.Below(kind == 0 ? 4 : 400));
      try {
        if (kind == 0) {
          menu_.Close();
        } else if (kind == 1) {
          menu_.Open(&databases_, kApp, kUser, "");
        } else {
          menu_.CopyFrom(*source);
        }
      } catch (const std::bad_alloc&) {
      }
      failed = failing.Failed();
    }
    const char* const what = kind == 0 ? "close" : kind == 1 ? "open" : "copy";
    if (menu_.IsOpen()) {
      if (failed) {
        // A copy that fails before it changes anything leaves the handler as it was, with the same records.
        bool isAsItWas = menu_.AppId() == kApp;
        for (const int32_t id : plain_.Ids())
          isAsItWas &= menu_.GetItem(id, /*raise=*/false) == plain_.Item(id);
        if (isAsItWas) return std::string(what) + ", which fails and changes nothing";
        ADD_FAILURE() << what << " failed and left the handler open, but not as it was";
        Reload();
        return what;
      }
      Refill();
      return std::string(what) + ", which succeeds";
    }
    EXPECT_TRUE(menu_.IsEmpty() && menu_.AppId() == kNoId) << what;
    CommandRec item;
    menu_.MakeItem(item, 0, kTopLevel, kNoId, kNoId, 0, "CLOSED", "Closed", /*flags=*/1);
    EXPECT_EQ(RAISED(DbDescError, menu_.SaveNewItem(item, /*raise=*/false)).code, kNoDatabase);
    EXPECT_TRUE(menu_.Open(&databases_, kApp, kUser, ""));
    Refill();
    return std::string(what) + (failed ? ", which fails" : "") + ", then open";
  }

  std::string Step(Random& random) {
    const int32_t kind = random.Below(100);
    if (kind < 25) return SaveNew(random);
    if (kind < 45) return Save(random);
    if (kind < 48) return EraseWithDescendants(random);
    if (kind < 50) {
      const int32_t id = random.Chance(90) ? HeldId(random) : kMissingId;
      const bool isHeld = plain_.Item(id) != nullptr;
      // The model and the open transaction both lose the command, as when the commit succeeds.
      const bool endFails = isHeld && random.Chance(10);
      plain_.Remove(id);
      if (endFails) {
        FailEndOfTransaction(/*commit=*/true);
        EXPECT_EQ(RAISED(DbDescError, menu_.EraseItem(id, /*raise=*/false, /*batch=*/false)).code,
                  kOutOfMemory);
        CommitOpenTransaction();
      } else {
        EXPECT_EQ(menu_.EraseItem(id, /*raise=*/false, /*batch=*/false), isHeld);
      }
      rows_.erase(id);
      return "erase " + std::to_string(id) + (endFails ? ", its commit and rollback failing" : "");
    }
    if (kind < 56) return Reorder(random);
    if (kind < 60) {
      Reload();
      return "load";
    }
    if (kind < 62) {
      // Saves the held records, which may have been changed in place, and may fail halfway.
      const int32_t id = HeldId(random);
      try {
        menu_.SetEnabled(id, random.Chance(50), random.Chance(50), /*dropRights=*/false);
      } catch (const VokExceptBase&) {
      }
      Reload();
      return "enable, then reload, " + std::to_string(id);
    }
    if (kind < 64) return FailToReopen(random);
    if (kind < 90) {
      if (CommandRec* held = plain_.Item(HeldId(random))) random.ChangeInPlace(*held);
      return "change in place";
    }
    // The next three change the model alone: the rows stay, and so do the names that they hold.
    if (kind < 91) {
      menu_.ClearModel(/*keepConstant=*/false);
      ClearPlain();
      return "clear the model";
    }
    if (kind < 92) {
      if (random.Chance(50)) {
        menu_.AssignModel(MenuItemHandler());
        ClearPlain();
        return "assign an empty model";
      }
      menu_.AssignModel(Fresh());
      Refill();
      return "assign the model of the rows";
    }
    if (kind < 95) return AddToModelAlone(random);
    if (kind < 97) {
      for (const int32_t doomed : plain_.NonConstantIds()) Remove(doomed);
      menu_.ClearModel(/*keepConstant=*/true);
      return "keep the constant ones";
    }
    for (const int32_t doomed : plain_.BrokenLinkIds()) Remove(doomed);
    menu_.DeleteBrokenLinks();
    return "delete broken links";
  }

  PlainMenu plain_;
  // The commands that the model alone holds. They have no row of their own, though one may have their id.
  std::set<int32_t> modelOnly_;
  // The display part that the model filed each command under.
  std::map<int32_t, std::string> filedParts_;
  std::map<int32_t, Row> rows_ = {{kFile, {}},   {kOpen, {}},     {kSave, {}},
                                  {kRecent, {}}, {kLastFile, {}}, {kHelp, {}}};
  int32_t newCommands_ = 0;
  int savedNames_ = 0;  // Each save gives a new name, so that it always writes.
};

TEST_P(StoredMenuAgainstPlainLists, AnswersAndOrdersAlikeAfterEveryStep) {
  Random random(GetParam());
  for (int step = 0; step < kSteps; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    SCOPED_TRACE(Step(random));
    same_answers::ExpectSameAnswers(menu_, plain_, [&](const CommandRec* item) { return IsAllowed(item); });
    ExpectStoredRows();
    if (HasFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, StoredMenuAgainstPlainLists, testing::Range(1u, 31u));
// A seed whose reorder saves a child renamed in place before a sibling of the same display part.
INSTANTIATE_TEST_SUITE_P(Found, StoredMenuAgainstPlainLists, testing::Values(123u));

}  // namespace
